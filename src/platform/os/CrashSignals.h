#pragma once
// The last word of a process that dies of a fault (invalid memory access, bus error, arithmetic
// fault, illegal instruction, abort): the access-violation record is appended to a log file and
// the process ends of the same signal, so that its exit status still shows what happened.
//
// Everything the handler needs (the file's path, the date-time pattern, the local time offset) is
// prepared when the handlers are installed; at the fault only async-signal-safe calls are made
// (open, write, close, clock_gettime, sigaction, raise). The handler runs on its own stack, so a
// stack overflow is recorded too. The record, with CR LF line ends:
//   "###### ERRO EM " + date and time (regional short date and long time pattern)
//   "sinal " + number + " (" + name + ")"
//   an empty line
//   "ERRO: Access violation at address " + 16 hexadecimal digits (zero for a signal that was sent
//   rather than caused by a faulting instruction)
#include <QString>

namespace platform {

// Installs (or re-points) the handlers of SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT; the record
// goes to `file` (created when missing, its folder must exist). The alternate stack belongs to the
// calling thread. False when the handlers could not be installed (or `file` is empty).
bool InstallCrashSignals(const QString& file);

// Puts the default actions back; no record is written from then on.
void RemoveCrashSignals();

} // namespace platform
