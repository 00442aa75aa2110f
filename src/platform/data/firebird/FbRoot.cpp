#include "platform/data/firebird/FbRoot.h"

#include "platform/data/firebird/FbClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <dlfcn.h>

namespace platform::data {

namespace {

bool IsEngineFolder(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo::exists(folder + QStringLiteral("/plugins"))
        && QFileInfo::exists(folder + QStringLiteral("/firebird.msg"));
}

// The folder of the loaded client library (".../lib/<arch>"), found without starting the client.
QString ClientLibraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&Firebird::fb_get_master_interface), &info) == 0 || !info.dli_fname) return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath();
}

void Link(const QString& target, const QString& link)
{
    const QFileInfo existing(link);
    if (existing.isSymLink() || existing.exists()) {
        if (existing.isSymLink() && existing.symLinkTarget() == target) return;
        if (!QFile::remove(link))
            throw platform::Exception(QStringLiteral("Não foi possível substituir ") + link);
    }
    if (!QFile::link(target, link))
        throw platform::Exception(QStringLiteral("Não foi possível criar o link ") + link);
}

} // namespace

QString FirebirdEngineFolder()
{
    QStringList candidates;
    const QString libFolder = ClientLibraryFolder();
    if (!libFolder.isEmpty()) candidates << libFolder + QStringLiteral("/firebird/3.0");
    candidates << QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0") << QStringLiteral("/usr/lib/firebird/3.0")
               << QStringLiteral("/opt/firebird");
    for (const QString& folder : candidates)
        if (IsEngineFolder(folder)) return folder;
    return {};
}

void FirebirdMakeRoot(const QString& folder, const QStringList& extraConfig)
{
    const QString root = QDir(folder).absolutePath();
    const QString engine = FirebirdEngineFolder();
    if (engine.isEmpty()) throw platform::Exception(QStringLiteral("Firebird não encontrado neste computador."));
    if (!QDir().mkpath(root)) throw platform::Exception(QStringLiteral("Não foi possível criar a pasta ") + root);

    for (const char* name : {"plugins", "intl", "firebird.msg", "plugins.conf"}) {
        const QString target = engine + QLatin1Char('/') + QLatin1String(name);
        if (QFileInfo::exists(target)) Link(QFileInfo(target).canonicalFilePath(), root + QLatin1Char('/') + QLatin1String(name));
    }

    QStringList lines{
        QStringLiteral("# Firebird settings of this installation."),
        QStringLiteral("# SuperClassic: the processes of this station share the embedded database files."),
        QStringLiteral("ServerMode = SuperClassic"),
        QStringLiteral("Providers = Engine12, Remote, Loopback"),
        QStringLiteral("UdfAccess = None"),
    };
    lines << extraConfig;
    QSaveFile conf(root + QStringLiteral("/firebird.conf"));
    if (!conf.open(QIODevice::WriteOnly)
        || conf.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0 || !conf.commit())
        throw platform::Exception(QStringLiteral("Não foi possível gravar ") + conf.fileName());
}

void FirebirdPrepareRoot(const QString& folder, const QStringList& extraConfig)
{
    const QString root = QDir(folder).absolutePath();
    if (fbclient::Started()) {
        if (QDir(QString::fromLocal8Bit(qgetenv("FIREBIRD"))).absolutePath() == root) return;
        throw EFirebirdRootEmUso(QStringLiteral("O cliente Firebird já foi iniciado com outra pasta: ") + root);
    }
    FirebirdMakeRoot(root, extraConfig);
    qputenv("FIREBIRD", QFile::encodeName(root));
}

} // namespace platform::data
