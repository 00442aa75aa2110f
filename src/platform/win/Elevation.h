#pragma once
// Raised rights on this system: whether the process already has them, which files only their
// owner may change, and starting a program that outlives the caller (the "runas" verb's stand-in
// is pkexec).
#include <QString>
#include <QStringList>

namespace platform {

// True when the process runs with the administrator's rights (effective user root).
bool IsRoot();

// The command put before a program to start it with raised rights: "/usr/bin/pkexec", or an
// empty list when the process is already root (the program is then started directly).
QStringList ElevationCommand();

// True when path names a regular file (links followed) that neither its group nor other users may
// write to. False when the file cannot be examined.
bool OnlyOwnerMayWrite(const QString& path);

// True when path names a regular file (links followed) that this process may execute.
bool IsExecutableFile(const QString& path);

// Starts argv[0] with the arguments argv[1..], without a shell and without waiting for it; the
// program outlives the caller. False, with the reason in *error, when it could not be started.
bool StartDetached(const QStringList& argv, QString* error = nullptr);

} // namespace platform
