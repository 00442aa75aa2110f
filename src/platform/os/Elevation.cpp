#include "platform/os/Elevation.h"
#include "platform/os/Processes.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool IsRoot()
{
    return ::geteuid() == 0;
}

QStringList ElevationCommand()
{
    if (IsRoot()) return {};
    return {QStringLiteral("/usr/bin/pkexec")};
}

PathTrust PathTrustOf(const QString& path, bool followLinks)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (native.isEmpty() || ::lstat(native.constData(), &st) != 0) return PathTrust::Missing;
    if (S_ISLNK(st.st_mode)) {
        if (!followLinks) return PathTrust::Link;
        if (::stat(native.constData(), &st) != 0) return PathTrust::Missing;
    }
    if (st.st_uid != 0 && st.st_uid != ::getuid()) return PathTrust::ForeignOwner;
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return PathTrust::WritableByOthers;
    return PathTrust::Trusted;
}

bool IsExecutableFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    return !native.isEmpty() && ::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(native.constData(), X_OK) == 0;
}

bool ExecReplace(const QStringList& argv, QString* error)
{
    if (argv.isEmpty() || !argv.first().startsWith(u'/')) {
        if (error) *error = QStringLiteral("nenhum programa indicado por caminho absoluto");
        return false;
    }
    ExecArgv exec(argv);
    std::vector<char*>& args = exec.args;
    std::fflush(nullptr);
    ::execv(args.front(), args.data());
    const int code = errno;
    if (error) *error = QString::fromLocal8Bit(std::strerror(code));
    return false;
}

} // namespace platform
