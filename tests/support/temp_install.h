#pragma once
// A throw-away installation: the program "lives" in <tmp>/Sistema/Bin, the folder table points
// under <tmp>/Sistema, and error dialogs are collected instead of shown. TempInstall is one per
// test; TempInstallEnvironment one for a whole test program whose tests write beside the program.
#include "core/libfiles.h"
#include "core/liblog.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

class TempInstall : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path() + QStringLiteral("/Sistema/");
        ASSERT_NO_FATAL_FAILURE(Enter(root));
        ordavo::SetTraceErrorDialog([this](const QString& message, const QString&) { errors << message; });
    }
    void TearDown() override
    {
        ordavo::SetTraceErrorDialog({});
        Leave();
    }

public:
    // Points the program's folders under `root` (the program in root/Bin), and back.
    static void Enter(const QString& root)
    {
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Bin")));
        ordavo::FileSetExeDir(QDir::cleanPath(root + QStringLiteral("/Bin")));
        ordavo::FileDirInit();
    }
    // Back to the program's own folder, or to the whole program's installation when a
    // TempInstallEnvironment holds one.
    static void Leave()
    {
        ordavo::FileDirDone();
        ordavo::FileSetExeDir(QString());
        if (!ProgramRoot().isEmpty()) Enter(ProgramRoot());
    }
    static QString& ProgramRoot()
    {
        static QString root;
        return root;
    }

protected:

    static QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Put(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(path.left(path.lastIndexOf(u'/')));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir tmp;
    QString root;        // <tmp>/Sistema/
    QStringList errors;  // messages that reached the error dialog
};

class TempInstallEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        FRoot = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(FRoot->isValid());
        TempInstall::ProgramRoot() = FRoot->path() + QStringLiteral("/Sistema");
        TempInstall::Enter(TempInstall::ProgramRoot());
    }
    void TearDown() override
    {
        TempInstall::ProgramRoot().clear();
        TempInstall::Leave();
        FRoot.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> FRoot;
};

} // namespace testsupport
