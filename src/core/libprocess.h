#pragma once
// Starting other programs (plainly, with raised rights, or capturing what they print) and asking
// whether a program is running.
//
// A command line is a program followed by its arguments, separated by blanks, where double quotes
// group a word with blanks ("\"/opt/fb/bin/gbak\" -b \"/dados/base.fdb\""); three double quotes in
// a row stand for one literal double quote. It is split into the program and its arguments and run
// without a shell. Programs show no console window here, so the hidden flag and the show codes
// have no effect.
#include <QString>

namespace ordavo {

// True when a running process's executable file name (without folder) equals the name, both
// trimmed and compared in upper case.
bool ProcessRunning(const QString& exeName);

// The product version of the file's version resource; empty for a blank path, a missing file or a
// file without one (this system's programs carry none); "Vazio" when reading it fails.
QString ProcessVersion(const QString& filePath);

// Runs the command line; a non-empty argument is passed as one further argument, whatever it
// holds. What the program prints is dropped. Returns when the program has ended (whatever `wait`
// says). A program that cannot be started is not reported.
void ProcessExecute(const QString& commandLine, const QString& argument, bool wait, bool hidden);
// Starts the command line as a new process; with `wait`, returns when it has ended (no time
// limit). What it prints goes to this program's output. A start failure is not reported.
void ProcessExecute(const QString& commandLine, bool wait, int showCode);
// Guards the call that would pick the second form with a text for `wait`.
void ProcessExecute(const QString&, const char*, bool) = delete;

// Runs the command line with each line of `parameterLines` as one further argument, and returns
// what it printed on its standard output, lines joined by CR LF; empty when it printed nothing.
// A program that cannot be started is reported and gives an empty text.
QString ProcessExecuteOutput(const QString& commandLine, const QString& parameterLines);

// Runs the program with raised rights (the system's elevation prompt, platform::RunAsCommand);
// `parameters` is split like a command line. With `wait`, returns when the started program has
// ended; a refused prompt or a failed start is not reported. Without `wait`, the elevation command
// stays this program's child (pkexec needs its caller alive) and returns at once; a failed start,
// a refused prompt or any other end with a code other than 0 is written as an error entry.
void ProcessExecuteAdmin(const QString& programFile, const QString& parameters, bool wait, int showCode);

} // namespace ordavo
