#pragma once
// Arvelo, the launcher: reads "lancador.txt" beside its own executable (line 1 the program, line 2
// its fixed parameters), appends its own arguments and hands its process over to the elevation
// command (pkexec) with that program: nothing waits for it, and the one that started the launcher
// sees the outcome as the exit code (pkexec: 126 when the prompt is dismissed, 127 when the rights
// are refused or cannot be asked for). No shell is involved: line 2 is split into arguments here.
//
// Since the program runs with the administrator's rights, it is refused unless "lancador.txt"
// (never a symbolic link), the program and the folders of both can be changed only by root or
// by the user who runs the launcher, and line 1 never steps up a folder ("..").
#include <QString>
#include <QStringList>

namespace ordavo {

// Exit codes of the launcher.
enum class TArveloExit : int {
    Started = 0,        // the checks passed: the command may run (after Run, its own code counts)
    NoConfiguration = 1,// "lancador.txt" is missing or cannot be read
    NoProgram = 2,      // line 1 is empty, or names nothing that exists, a folder or a non-executable
    Unsafe = 3,         // refused: a linked "lancador.txt", ".." in line 1, or "lancador.txt",
                        // the program or a folder of theirs that another user may change
    StartFailed = 4,    // the elevation command or the program could not be started
};

class TArvelo {
public:
    // launcherDir: the folder of the launcher's executable; "lancador.txt" and relative program
    // names are looked up there only.
    explicit TArvelo(const QString& launcherDir);

    // The command put in front of the program to raise its rights (pkexec; empty when already
    // root: the program is started directly).
    void SetElevationCommand(const QStringList& command) { FElevation = command; }
    const QStringList& ElevationCommand() const { return FElevation; }

    // Reads and checks the configuration and builds Command(). arguments are the launcher's own
    // (without the executable), appended after line 2's parameters.
    TArveloExit Prepare(const QStringList& arguments);
    // What Run puts in place of the launcher: the elevation command, the program (its full
    // path, links resolved), line 2's parameters and the launcher's arguments.
    const QStringList& Command() const { return FCommand; }

    // One run: Prepare, then this process becomes Command(). Returns only when nothing started.
    TArveloExit Run(const QStringList& arguments);

    // Why the last Prepare or Run did not start anything: one line, empty otherwise.
    const QString& ErrorMessage() const { return FError; }

    const QString& ConfigPath() const { return FConfigPath; }

private:
    TArveloExit Fail(TArveloExit code, const QString& message);

    QString FDir;
    QString FConfigPath;
    QString FProgram;
    QStringList FParameters;
    QStringList FElevation;
    QStringList FCommand;
    QString FError;
};

// Splits a parameter line into arguments: blanks and tabs separate, double or single quotes keep
// blanks inside one argument (the quotes themselves are dropped; "" gives an empty argument; an
// unclosed quote runs to the end of the line).
QStringList SplitParameters(const QString& text);

// The launcher's main: becomes the started command, or returns the exit code and writes one line
// on stderr when nothing started.
int ArveloMain(int argc, char** argv);

} // namespace ordavo
