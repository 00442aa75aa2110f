#pragma once
// Whether another program holds a file: the stand-in for opening a file for reading and writing
// with no sharing allowed. Here a program that works on a file shows it by an advisory lock
// (a record lock or a whole-file lock), so that is what is tested.
#include <QString>

namespace platform {

// True when path names an existing file that this process cannot open for reading and writing,
// or on which another process holds a lock that conflicts with an exclusive one. False when the
// file does not exist or could be opened and is free (it is closed again at once, and no lock is
// left behind).
// Opening and closing the file drops the record locks that this process itself holds on it
// (a property of those locks): do not ask about files this process locks.
bool FileLockedByOther(const QString& path);

} // namespace platform
