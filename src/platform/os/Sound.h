#pragma once
// Asynchronous playback of a WAV file, the stand-in for the system's sound call: the file is handed
// to the first sound player found on the path ("paplay", then "aplay") as a detached process, so
// the caller never waits. Without a player nothing is heard.
#include <QString>

namespace platform {

// True when a player was started for the file.
bool PlaySoundAsync(const QString& path);

} // namespace platform
