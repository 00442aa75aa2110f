#pragma once
// The one way the program ends on its own: the windows are closed and the event loops left, so
// that the start-up code that runs the main loop closes the screens, the cases and the database in
// order. A request from an event handler returns to it (the handler goes on); the ending happens
// from the event loop, until the main loop has been left:
//   - every modal window open is closed (the innermost first, again while new ones open);
//   - every top-level window is closed;
//   - every running event loop is told to end with `code`.
// Before the main loop runs (the log-in of the start-up), the modal windows closed make the
// start-up fail and end the program the same way. User-interface thread only.
namespace ordavo {

void ApplicationRequestEnd(int code = 0);

// True once an end was asked for.
bool ApplicationEnding();

// Called once the main loop has been left: the repeated passes stop and a later start (a test's)
// begins without an end asked for.
void ApplicationEndDone();

} // namespace ordavo
