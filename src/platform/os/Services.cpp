#include "platform/os/Services.h"

#include "platform/base/Exceptions.h"

#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {

namespace {

QMutex g_lock;
QString g_systemctl;

const QString& NotAvailable()
{
    static const QString text = QStringLiteral("Gerenciador de serviços não disponível neste sistema");
    return text;
}

void CheckUnitName(const QString& unit)
{
    // systemd unit names: letters, digits and ":-_.\@"; never an option.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9:_.\\\\@][A-Za-z0-9:_.\\\\@-]*$"));
    if (!valid.match(unit).hasMatch())
        throw Exception(QStringLiteral("Nome de serviço inválido: \"%1\"").arg(unit));
}

struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

Result RunSystemctl(const QStringList& arguments)
{
    QString program = SystemctlCommand();
    if (!program.contains(u'/')) program = QStandardPaths::findExecutable(program);
    if (program.isEmpty()) throw Exception(NotAvailable());
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(10000)) throw Exception(NotAvailable() + QStringLiteral(" (") + process.errorString() + u')');
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(1000);
        throw Exception(NotAvailable() + QStringLiteral(" (sem resposta)"));
    }
    Result result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return result;
}

// An answer with no output and a failing exit code means systemctl could not reach systemd
// ("System has not been booted with systemd", "Failed to connect to bus").
[[noreturn]] void ThrowUnreachable(const Result& result)
{
    QString text = NotAvailable();
    const QString reason = result.err.section(u'\n', 0, 0).trimmed();
    if (!reason.isEmpty()) text += QStringLiteral(" (") + reason + u')';
    throw Exception(text);
}

} // namespace

QString SystemctlCommand()
{
    QMutexLocker lock(&g_lock);
    return g_systemctl.isEmpty() ? QStringLiteral("systemctl") : g_systemctl;
}

void SetSystemctlCommand(const QString& program)
{
    QMutexLocker lock(&g_lock);
    g_systemctl = program;
}

bool ServiceActive(const QString& unit)
{
    CheckUnitName(unit);
    const Result result = RunSystemctl({QStringLiteral("is-active"), QStringLiteral("--"), unit});
    const QString state = result.out.trimmed();
    if (state.isEmpty() && result.exitCode != 0) ThrowUnreachable(result);
    return state == QLatin1String("active");
}

QString ServiceProgram(const QString& unit)
{
    CheckUnitName(unit);
    const Result result = RunSystemctl({QStringLiteral("show"), QStringLiteral("--property=LoadState"),
                                        QStringLiteral("--property=ExecStart"), QStringLiteral("--"), unit});
    if (result.out.trimmed().isEmpty() && result.exitCode != 0) ThrowUnreachable(result);
    QString loadState, execStart;
    const QStringList lines = result.out.split(u'\n');
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("LoadState="))) loadState = line.mid(10).trimmed();
        else if (line.startsWith(QLatin1String("ExecStart=")) && execStart.isEmpty()) execStart = line.mid(10);
    }
    if (loadState != QLatin1String("loaded")) return {};
    // "{ path=/usr/sbin/fbguard ; argv[]=/usr/sbin/fbguard -daemon ; ignore_errors=no ; ... }"
    const qsizetype start = execStart.indexOf(QLatin1String("path="));
    if (start < 0) return {};
    const qsizetype from = start + 5;
    const qsizetype end = execStart.indexOf(QLatin1String(" ;"), from);
    return (end < 0 ? execStart.mid(from) : execStart.mid(from, end - from)).trimmed();
}

} // namespace platform
