#pragma once
// The splash window shown while the program starts: the first of "splash.jpg", "splash.jpeg",
// "splash.gif", "splash.png" in the installation's "Imagens" folder, with its transparency, in the
// middle of the screen, borderless and on top. Without a picture nothing is shown.
class QWidget;

namespace ordavo {

void splash_start();
void splash_finish();
bool SplashShown();
// The splash window while it is shown, else nullptr.
QWidget* SplashWindow();

} // namespace ordavo
