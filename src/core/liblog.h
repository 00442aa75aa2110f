#pragma once
// The program's single diagnostic channel: routine entry and exit trace, error entries (shown,
// dumped to the unit's log file, or sent to a log memo in the unattended modes), and the start-up
// log "inicializa.txt". Server threads may trace too: the trace text and the call stack are kept per
// thread, and the shared files are written under one lock. A log file that cannot be read or
// written never stops the routine that reports: the reason goes to stderr and the run goes on.
#include <QString>
#include <functional>

namespace ordavo {

// Switches (module state). Read and written through these accessors; all thread-safe.
bool TraceBlocked();
void SetTraceBlocked(bool value);
bool TraceSilent();
void SetTraceSilent(bool value);
bool TraceRaise();
void SetTraceRaise(bool value);

// The log memo of the unattended modes: when set, every error entry appends its texts to it.
using TraceMemoSink = std::function<void(const QString& text)>;
void SetTraceMemo(TraceMemoSink memo);
bool HasTraceMemo();

// Where error entries are shown to the user (the error dialog, installed by the screen kit).
// Without one the texts go to stderr.
using TraceErrorDialog = std::function<void(const QString& message, const QString& details)>;
void SetTraceErrorDialog(TraceErrorDialog dialog);
// Shows a message through the installed error dialog (used by helpers that show their own errors).
void ShowErrorDialog(const QString& message, const QString& details = QString());

void TraceEnter(const QString& unit, const QString& line, const QString& routine);
void TraceLeave(const QString& unit, const QString& line, const QString& routine);
void TraceError(const QString& unit, const QString& line, const QString& routine, const QString& message,
                const QString& ignore = QString());
void TraceErrorSimple(const QString& unit, const QString& line, const QString& routine,
                      const QString& message, const QString& ignore = QString());
void TraceMessage(const QString& unit, const QString& line, const QString& routine, const QString& message);

// The calling thread's call stack and trace text.
QString TraceCallStack();
QString TraceBuffer();
// Empties the calling thread's trace text (after it was written elsewhere).
void TraceClearBuffer();
QString TraceUnitName(const QString& unit);
void TraceReset(); // empties the start-up text and the calling thread's texts (for tests)

// Start-up log: mode 0 first step, 1 the others, 2 the last (writes "inicializa.txt").
void StartupLog(const QString& message, int mode);
QString StartupText();
// Empty when the "Logs" folder takes the log files; otherwise the one-line reason naming
// "inicializa.txt" ("Não foi possível gravar o arquivo ...").
QString TraceLogProblem();

// Size caps in characters.
constexpr int TraceShortCap = 102400;
constexpr int TraceLongCap = 1024000;

namespace detail {
bool TraceInstallSink();
// Every unit that includes this header makes sure the trace facility receives the entries of
// the traced routine shape.
inline const bool traceSinkInstalled = TraceInstallSink();
} // namespace detail

} // namespace ordavo
