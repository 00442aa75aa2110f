#include "platform/win/Processes.h"

#include "platform/win/Elevation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

QString LastPart(QString path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash >= 0 ? path.mid(slash + 1) : path;
}

QString ProcessName(const QString& procDir)
{
    // The program file the process runs; readable for this user's processes (and all, as root).
    QString exe = QFileInfo(procDir + QStringLiteral("/exe")).symLinkTarget();
    if (!exe.isEmpty()) {
        // A program file replaced or removed while running is reported as "path (deleted)".
        const QString deleted = QStringLiteral(" (deleted)");
        if (exe.endsWith(deleted) && !QFileInfo::exists(exe)) exe.chop(deleted.size());
        return LastPart(exe);
    }
    QFile cmdline(procDir + QStringLiteral("/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = cmdline.read(4096);
        const qsizetype end = bytes.indexOf('\0');
        const QString first = QString::fromLocal8Bit(end >= 0 ? bytes.left(end) : bytes);
        if (!first.isEmpty()) return LastPart(first);
    }
    QFile comm(procDir + QStringLiteral("/comm"));
    if (comm.open(QIODevice::ReadOnly)) return QString::fromLocal8Bit(comm.readAll()).trimmed();
    return {};
}

QMutex g_runAsLock;
std::optional<QStringList> g_runAs;

} // namespace

QList<ProcessEntry> ProcessList()
{
    QList<ProcessEntry> list;
    const QDir proc(QStringLiteral("/proc"));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || pid <= 0) continue;
        ProcessEntry item;
        item.pid = pid;
        item.name = ProcessName(proc.filePath(entry));
        // A process that ended while the list was read has no name left: it is not running.
        if (!item.name.isEmpty()) list.append(item);
    }
    std::sort(list.begin(), list.end(), [](const ProcessEntry& a, const ProcessEntry& b) { return a.pid < b.pid; });
    return list;
}

QStringList RunAsCommand()
{
    QMutexLocker lock(&g_runAsLock);
    return g_runAs ? *g_runAs : ElevationCommand();
}

void SetRunAsCommand(const QStringList& command)
{
    QMutexLocker lock(&g_runAsLock);
    g_runAs = command;
}

void ResetRunAsCommand()
{
    QMutexLocker lock(&g_runAsLock);
    g_runAs.reset();
}

} // namespace platform
