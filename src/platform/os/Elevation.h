#pragma once
// Raised rights on this system: whether the process already has them, which files and folders
// only trusted users may change, and handing this process over to the elevation command (the
// "runas" verb's stand-in is pkexec).
#include <QString>
#include <QStringList>

namespace platform {

// True when the process runs with the administrator's rights (effective user root).
bool IsRoot();

// The command put before a program to start it with raised rights: "/usr/bin/pkexec", or an
// empty list when the process is already root (the program is then started directly).
QStringList ElevationCommand();

// Who may change a file or folder. Trusted: owned by root or by the user who runs this process
// (real user id), and writable neither by its group nor by other users.
enum class PathTrust {
    Trusted,
    Missing,          // cannot be examined
    Link,             // a symbolic link, where links are refused
    ForeignOwner,     // owned by another user
    WritableByOthers, // group or other users may write to it
};
// Examines path itself (followLinks false: a symbolic link gives Link) or what it leads to.
PathTrust PathTrustOf(const QString& path, bool followLinks);

// True when path names a regular file (links followed) that this process may execute.
bool IsExecutableFile(const QString& path);

// Replaces this process with argv[0] (an absolute path, no PATH search, no shell) and the
// arguments argv[1..]; the environment is kept. Returns only when that failed, false with the
// reason in *error.
bool ExecReplace(const QStringList& argv, QString* error = nullptr);

} // namespace platform
