#include "platform/os/Processes.h"

#include "platform/os/Elevation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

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

ExecArgv::ExecArgv(const QStringList& argv)
{
    bytes.reserve(argv.size());
    for (const QString& arg : argv) bytes.push_back(QFile::encodeName(arg));
    for (QByteArray& b : bytes) args.push_back(b.data());
    args.push_back(nullptr);
}

bool StartWatched(const QStringList& argv, ChildEnded ended, QString* error)
{
    if (argv.isEmpty() || argv.first().isEmpty()) {
        if (error) *error = QStringLiteral("nenhum programa indicado");
        return false;
    }
    ExecArgv exec(argv);
    std::vector<char*>& args = exec.args;
    pid_t pid = 0;
    const int code = ::posix_spawnp(&pid, args.front(), nullptr, nullptr, args.data(), environ);
    if (code != 0) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(code));
        return false;
    }
    // The child stays this process's own: its end is collected here, so it never lingers as a
    // zombie and its outcome reaches the caller.
    std::thread([pid, ended = std::move(ended)] {
        int status = 0;
        pid_t got = 0;
        do {
            got = ::waitpid(pid, &status, 0);
        } while (got < 0 && errno == EINTR);
        if (got != pid || !ended) return;
        if (WIFEXITED(status)) ended(WEXITSTATUS(status), true);
        else if (WIFSIGNALED(status)) ended(WTERMSIG(status), false);
    }).detach();
    return true;
}

} // namespace platform
