#pragma once
// Opens a web address in the user's default browser. The opener can be replaced (tests record
// the addresses instead of starting a browser).
#include <QUrl>
#include <functional>

namespace ordavo {

// Opens the address; true when the opener took it.
bool OpenURL(const QUrl& url);
// Replaces the opener; an empty one restores the desktop's.
void SetURLOpener(std::function<bool(const QUrl& url)> opener);

} // namespace ordavo
