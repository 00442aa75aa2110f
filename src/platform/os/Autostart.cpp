#include "platform/os/Autostart.h"

#include "platform/base/Exceptions.h"
#include "platform/os/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {

QMutex g_lock;
QString g_dir;

} // namespace

QString AutostartDir()
{
    QMutexLocker lock(&g_lock);
    if (!g_dir.isEmpty()) return g_dir;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

void SetAutostartDir(const QString& dir)
{
    QMutexLocker lock(&g_lock);
    g_dir = dir;
}

QString AutostartFile(const QString& entry)
{
    QString name = entry.trimmed();
    if (name.isEmpty() || name.startsWith(u'.'))
        throw Exception(QStringLiteral("Nome de entrada de inicialização inválido: \"%1\"").arg(entry));
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) c = u'_';
    return AutostartDir() + u'/' + name + QStringLiteral(".desktop");
}

void AutostartWrite(const QString& entry, const QStringList& argv)
{
    const QString path = AutostartFile(entry);
    if (!QDir().mkpath(AutostartDir()))
        throw Exception(QStringLiteral("Não foi possível criar a pasta \"%1\"").arg(AutostartDir()));
    TDesktopEntry desktop;
    desktop.name = entry.trimmed();
    desktop.argv = argv;
    desktop.extraLines << QStringLiteral("X-GNOME-Autostart-enabled=true");
    DesktopEntryWrite(path, desktop, false);
}

void AutostartRemove(const QString& entry)
{
    const QString path = AutostartFile(entry);
    QFile file(path);
    if (file.exists() && !file.remove())
        throw Exception(QStringLiteral("Não foi possível apagar \"%1\": %2").arg(path, file.errorString()));
}

bool AutostartExists(const QString& entry)
{
    return QFile::exists(AutostartFile(entry));
}

QStringList AutostartCommand(const QString& entry)
{
    const QString path = AutostartFile(entry);
    return DesktopEntryCommand(path);
}

} // namespace platform
