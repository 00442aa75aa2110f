#pragma once
// Command-line helpers: whether a start word was given, and a wait that keeps the screens alive.
#include <QString>
#include <QStringList>

namespace ordavo {

// The program's parameters (the command line without the program's own path). Until SetParams is
// called they are QCoreApplication::arguments() without its first item.
void SetParams(const QStringList& params);
QStringList Params();

// True when some parameter equals the word, letters compared in upper case (whole parameter).
bool FindParam(const QString& word);
// The 1-based position of the first parameter equal to the word in the same sense; -1 when none.
int FindParamNumber(const QString& word);

// Returns after at least `milliseconds` have passed, processing the pending events of the thread's
// event loop (timers, repaints, clicks) and sleeping 1 ms between passes. Zero or a negative time
// makes one pass. Handlers run during the wait may run other code, another AppWait included.
void AppWait(int milliseconds);

} // namespace ordavo
