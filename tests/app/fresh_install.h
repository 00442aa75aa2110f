#pragma once
// A fresh installation folder for the program's real start: the installation tree of the source
// (settings, structure scripts, screen definitions, images) copied under a temporary folder with an
// empty "Bin" and no database, and child processes of the test program that run the start-up there.
#include "support/child_process.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "support/test_paths.h"

namespace apptest {

inline const char* InstallVariable() { return "ORDAVO_TEST_FRESH_INSTALL"; }

// Copies the source's installation tree into `root` (Bin stays empty).
inline bool CopyInstallTree(const QString& root)
{
    const QString source = testsupport::SourceDir() + QStringLiteral("/install");
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = root + file.mid(source.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(file, target)) return false;
    }
    return QDir().mkpath(root + QStringLiteral("/Bin"));
}

class FreshInstall {
public:
    QTemporaryDir tmp;
    QString root;  // the installation folder (no trailing "/")

    // The tree, with "segmento.ini" naming `segmento` when it is not empty.
    explicit FreshInstall(const QString& segmento = QStringLiteral("gsComercio"))
    {
        root = tmp.path() + QStringLiteral("/Sistema");
        ok = CopyInstallTree(root);
        if (!segmento.isEmpty()) Put(QStringLiteral("Configura/segmento.ini"), "[PADRAO]\r\nsegmento=" + segmento.toUtf8() + "\r\n");
    }
    bool ok = false;

    void Put(const QString& rel, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(root + u'/' + rel).absolutePath());
        QFile f(root + u'/' + rel);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    }
    QString Read(const QString& rel) const
    {
        QFile f(root + u'/' + rel);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    bool Exists(const QString& rel) const { return QFileInfo::exists(root + u'/' + rel); }

    // Puts a database made by an earlier first start of this segment into "Dados" (the tests that
    // are not about the first start skip the database's creation); false when none could be made.
    bool PutDatabase(const QString& segmento = QStringLiteral("gsComercio")) const;

    // Runs a child role in this installation; its exit code, -1 when it did not end in time.
    // `output` receives what it wrote.
    int Run(const char* role, QString& output, int timeoutMs = 30000, const QStringList& extraEnv = {}) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("FIREBIRD"));
        env.insert(QString::fromLatin1(InstallVariable()), root);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const QString& pair : extraEnv) env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        testsupport::StartChild(p, role);
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished(2000);
            output = QString::fromUtf8(p.readAll());
            return -1;
        }
        output = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    }
};

// A database as the first start in TOOLS mode leaves it, made once per structure and segment and
// kept in the build tree ("ToolsStart" is the start-up test's role); empty when it cannot be made.
inline QString TemplateDatabase(const QString& segmento)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(segmento.toUtf8());
    for (const char* folder : {"/install/SQL", "/install/Update", "/install/Configura"}) {
        QDirIterator it(testsupport::SourceDir() + QLatin1String(folder), QDir::Files);
        QStringList files;
        while (it.hasNext()) files << it.next();
        files.sort();
        for (const QString& f : files) {
            QFile file(f);
            if (file.open(QIODevice::ReadOnly)) hash.addData(file.readAll());
        }
    }
    const QString path = testsupport::BinaryDir() + QStringLiteral("/tests/app/dbgestao-") +
                         QString::fromLatin1(hash.result().toHex().left(12)) + QStringLiteral(".fdb");
    if (QFileInfo::exists(path)) return path;
    FreshInstall maker(segmento);
    QString output;
    if (!maker.ok || maker.Run("ToolsStart", output, 30000) != 0) return QString();
    // written under a name of its own, then renamed: parallel tests never see half a file
    const QString part = path + QStringLiteral(".") + QString::number(QCoreApplication::applicationPid());
    if (!QFile::copy(maker.root + QStringLiteral("/Dados/DBGESTAO.FDB"), part)) return QString();
    if (!QFile::rename(part, path)) QFile::remove(part);
    return QFileInfo::exists(path) ? path : QString();
}

inline bool FreshInstall::PutDatabase(const QString& segmento) const
{
    const QString source = TemplateDatabase(segmento);
    if (source.isEmpty()) return false;
    QDir().mkpath(root + QStringLiteral("/Dados"));
    const QString target = root + QStringLiteral("/Dados/DBGESTAO.FDB");
    return QFile::copy(source, target) &&
           QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace apptest
