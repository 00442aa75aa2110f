#pragma once
// Sounds of the message dialogs and monitors: WAV files of the installation's "Sons" folder
// ("info.wav", "warning.wav", "error.wav", "question.wav", "alert.wav"), played asynchronously.
// A missing file, or a system without a sound player, is silent.
#include <QString>

namespace ordavo {

void snd_play(const QString& fileName);

} // namespace ordavo
