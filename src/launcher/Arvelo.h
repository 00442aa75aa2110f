#pragma once
// Arvelo, the launcher: reads "lancador.txt" beside its own executable (line 1 the program, line 2
// its fixed parameters), appends its own arguments and starts that program with raised rights,
// then ends without waiting for it. No shell is involved: line 2 is split into arguments here.
#include <QString>
#include <QStringList>

namespace ordavo {

// Exit codes of the launcher.
enum class TArveloExit : int {
    Started = 0,        // the program (or the elevation command in front of it) was started
    NoConfiguration = 1,// "lancador.txt" is missing or cannot be read
    NoProgram = 2,      // line 1 is empty, or names nothing that exists, a folder or a non-executable
    Unsafe = 3,         // "lancador.txt" or the program may be changed by group or other users
    StartFailed = 4,    // the elevation command or the program could not be started
};

class TArvelo {
public:
    // launcherDir: the folder of the launcher's executable; "lancador.txt" and relative program
    // names are looked up there only.
    explicit TArvelo(const QString& launcherDir);

    // The command put in front of the program to raise its rights (pkexec; empty when already
    // root: the program is started directly). Tests put a recorder here.
    void SetElevationCommand(const QStringList& command) { FElevation = command; }
    const QStringList& ElevationCommand() const { return FElevation; }

    // One run: read the configuration, build the argument list, start. arguments are the
    // launcher's own (without the executable), appended after line 2's parameters.
    TArveloExit Run(const QStringList& arguments);

    // Why the last run did not start anything: one line, empty after a start.
    const QString& ErrorMessage() const { return FError; }

    const QString& ConfigPath() const { return FConfigPath; }

private:
    TArveloExit Fail(TArveloExit code, const QString& message);

    QString FDir;
    QString FConfigPath;
    QString FProgram;
    QStringList FParameters;
    QStringList FElevation;
    QString FError;
};

// Splits a parameter line into arguments: blanks and tabs separate, double or single quotes keep
// blanks inside one argument (the quotes themselves are dropped; "" gives an empty argument; an
// unclosed quote runs to the end of the line).
QStringList SplitParameters(const QString& text);

// The launcher's main: returns the exit code and writes one line on stderr when nothing started.
int ArveloMain(int argc, char** argv);

} // namespace ordavo
