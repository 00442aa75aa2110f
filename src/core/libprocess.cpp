#include "core/libprocess.h"

#include "core/liblog.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/os/Processes.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

using platform::traced;

namespace ordavo {

namespace {

QStringList SplitCommandLine(const QString& commandLine)
{
    return QProcess::splitCommand(commandLine.trimmed());
}

// Starts argv and waits for its end; false when it could not be started.
bool RunAndWait(QProcess& process, const QStringList& argv)
{
    if (argv.isEmpty() || argv.first().isEmpty()) return false;
    process.setProgram(argv.first());
    process.setArguments(argv.mid(1));
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) return false;
    process.waitForFinished(-1);
    return true;
}

void StartDetached(const QStringList& argv)
{
    if (argv.isEmpty() || argv.first().isEmpty()) return;
    QProcess::startDetached(argv.first(), argv.mid(1));
}

// Starts argv on its own, or runs it to its end with the program's output passed through.
void StartOrRun(const QStringList& argv, bool wait)
{
    if (!wait) {
        StartDetached(argv);
        return;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    RunAndWait(process, argv);
}

} // namespace

bool ProcessRunning(const QString& exeName)
{
    return traced(false, [&] {
        const QString wanted = exeName.trimmed().toUpper();
        if (wanted.isEmpty()) return false;
        const QList<platform::ProcessEntry> processes = platform::ProcessList();
        for (const platform::ProcessEntry& process : processes)
            if (process.name.trimmed().toUpper() == wanted) return true;
        return false;
    });
}

QString ProcessVersion(const QString& filePath)
{
    // Version resources belong to Windows program files; the programs of this system (ELF) carry
    // none, so a blank path, a missing file and every existing file answer empty alike.
    return traced(QString(), [&] { return QString(); });
}

void ProcessExecute(const QString& commandLine, const QString& argument, bool wait, bool hidden)
{
    traced([&] {
        QStringList argv = SplitCommandLine(commandLine);
        if (!argument.isEmpty()) argv << argument;
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        RunAndWait(process, argv);
    });
}

void ProcessExecute(const QString& commandLine, bool wait, int showCode)
{
    traced([&] {
        StartOrRun(SplitCommandLine(commandLine), wait);
    });
}

QString ProcessExecuteOutput(const QString& commandLine, const QString& parameterLines)
{
    return traced(QString(), [&] {
        QStringList argv = SplitCommandLine(commandLine);
        if (!parameterLines.isEmpty()) {
            QString lines = parameterLines;
            lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            if (lines.endsWith(u'\n')) lines.chop(1);
            argv += lines.split(u'\n');
        }
        if (argv.isEmpty() || argv.first().isEmpty())
            throw platform::Exception(QStringLiteral("Nenhum programa indicado"));
        QProcess process;
        process.setStandardErrorFile(QProcess::nullDevice());
        if (!RunAndWait(process, argv))
            throw platform::Exception(QStringLiteral("Não foi possível executar \"%1\": %2")
                                          .arg(argv.first(), process.errorString()));
        QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
        output.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        QStringList lines = output.split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines.join(QStringLiteral("\r\n"));
    });
}

void ProcessExecuteAdmin(const QString& programFile, const QString& parameters, bool wait, int showCode)
{
    traced([&] {
        if (programFile.trimmed().isEmpty()) return;
        QStringList argv = platform::RunAsCommand();
        argv << programFile.trimmed();
        argv += SplitCommandLine(parameters);
        // The elevation command ends with the program it started (or at once when the prompt is
        // refused), so waiting for it is waiting for the program.
        if (wait) {
            StartOrRun(argv, true);
            return;
        }
        // Kept as this program's child, not detached: pkexec refuses a caller that has gone away,
        // and a refusal or a failed start is written as an error entry when it happens.
        const QString program = argv.first();
        const auto ended = [program](int code, bool normalExit) {
            if (normalExit && code == 0) return;
            const QString message = normalExit
                ? QStringLiteral("\"%1\" terminou com o código %2").arg(program).arg(code)
                : QStringLiteral("\"%1\" foi interrompido pelo sinal %2").arg(program).arg(code);
            try {
                TraceErrorSimple(QStringLiteral("libprocess"), QString::number(__LINE__),
                                 QStringLiteral("ProcessExecuteAdmin"), message);
            } catch (...) {
                // An error entry that raises has no caller to reach on this thread.
            }
        };
        QString why;
        if (!platform::StartWatched(argv, ended, &why))
            throw platform::Exception(QStringLiteral("Não foi possível executar \"%1\": %2").arg(program, why));
    });
}

} // namespace ordavo
