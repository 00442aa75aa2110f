#pragma once
// A request to end from outside the program: SIGTERM (a shutdown, `kill`) is turned into a call on
// the user-interface thread, from its event loop (modal windows' loops included), where the
// program can end the normal way. And a display that goes away (the X server ends or the
// connection breaks) ends the process at once with `exitCode`, before the windowing library's own
// exit runs the static destructors under the threads that still use them.
#include <QObject>
#include <functional>

namespace platform {

// `onRequest` runs on `context`'s thread each time the signal arrives. False when the signal could
// not be routed (the default action, ending the process, stays).
bool InstallTerminationRequest(QObject* context, std::function<void()> onRequest);

// Watches the windowing library's messages for a lost display connection; `note` gets the message
// (it must not use the display) before the process ends.
void InstallDisplayLossEnd(int exitCode, std::function<void(const QString&)> note = {});

} // namespace platform
