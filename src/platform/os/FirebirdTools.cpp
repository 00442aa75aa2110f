#include "platform/os/FirebirdTools.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>

namespace platform {

namespace {
QMutex g_lock;
QString g_servicesFile;
} // namespace

QStringList FirebirdServerPrograms()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("firebird.exe"), QStringLiteral("fbserver.exe")};
#else
    return {QStringLiteral("firebird"), QStringLiteral("fbserver")};
#endif
}

QString FirebirdToolProgram(const QString& tool)
{
    const QString name = tool.trimmed().toLower();
#ifdef Q_OS_WIN
    return name + QStringLiteral(".exe");
#else
    if (name == QLatin1String("gstat")) return QStringLiteral("fbstat");
    if (name == QLatin1String("isql")) return QStringLiteral("isql-fb");
    return name;
#endif
}

QString ServicesListFile()
{
    QMutexLocker lock(&g_lock);
    if (!g_servicesFile.isEmpty()) return g_servicesFile;
#ifdef Q_OS_WIN
    const QString root = QString::fromLocal8Bit(qgetenv("SystemRoot"));
    return QDir::fromNativeSeparators(root) + QStringLiteral("/System32/drivers/etc/services");
#else
    return QStringLiteral("/etc/services");
#endif
}

void SetServicesListFile(const QString& path)
{
    QMutexLocker lock(&g_lock);
    g_servicesFile = path;
}

} // namespace platform
