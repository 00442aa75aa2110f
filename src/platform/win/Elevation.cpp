#include "platform/win/Elevation.h"

#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
bool StatFile(const QString& path, struct stat& st)
{
    const QByteArray native = QFile::encodeName(path);
    return !native.isEmpty() && ::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode);
}
} // namespace

bool IsRoot()
{
    return ::geteuid() == 0;
}

QStringList ElevationCommand()
{
    if (IsRoot()) return {};
    return {QStringLiteral("/usr/bin/pkexec")};
}

bool OnlyOwnerMayWrite(const QString& path)
{
    struct stat st {};
    return StatFile(path, st) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool IsExecutableFile(const QString& path)
{
    struct stat st {};
    return StatFile(path, st) && ::access(QFile::encodeName(path).constData(), X_OK) == 0;
}

bool StartDetached(const QStringList& argv, QString* error)
{
    if (argv.isEmpty() || argv.first().isEmpty()) {
        if (error) *error = QStringLiteral("nenhum programa indicado");
        return false;
    }
    QProcess process;
    process.setProgram(argv.first());
    process.setArguments(argv.mid(1));
    if (process.startDetached()) return true;
    if (error) *error = process.errorString();
    return false;
}

} // namespace platform
