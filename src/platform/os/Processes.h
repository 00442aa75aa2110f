#pragma once
// The running programs of this machine (the stand-in for the process snapshot) and the command
// that starts a program with raised rights (the stand-in for the "runas" verb).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace platform {

struct ProcessEntry {
    qint64 pid = 0;
    // The executable's file name without folder ("sleep", "firebird"): the name of the program
    // file the process runs; where that cannot be read (another user's process), the last part of
    // its first command-line word; for kernel threads their task name.
    QString name;
};

// Every process of the system, in the order of their ids.
QList<ProcessEntry> ProcessList();

// The command put in front of a program to run it with raised rights. By default ElevationCommand()
// (pkexec, or nothing when the process already runs as root). SetRunAsCommand replaces it as
// given (an empty list starts programs directly); ResetRunAsCommand goes back to the default.
QStringList RunAsCommand();
void SetRunAsCommand(const QStringList& command);
void ResetRunAsCommand();

// Starts argv[0] (searched in PATH when it has no folder; no shell) with the arguments argv[1..]
// as a child of this process, without waiting for it. When the child ends, ended(exitCode,
// normalExit) runs on a thread of its own (normalExit false: ended by a signal, exitCode its
// number). False, with the reason in *error, when it could not be started; ended never runs then.
// The arguments in the file-name encoding, in the NULL-ended array exec and spawn take; the array
// points into the bytes, which must outlive it.
struct ExecArgv {
    explicit ExecArgv(const QStringList& argv);
    std::vector<QByteArray> bytes;
    std::vector<char*> args;
};
using ChildEnded = std::function<void(int exitCode, bool normalExit)>;
bool StartWatched(const QStringList& argv, ChildEnded ended, QString* error = nullptr);

} // namespace platform
