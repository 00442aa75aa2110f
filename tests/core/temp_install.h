#pragma once
// A throw-away installation for the core tests: the program "lives" in <tmp>/Sistema/Bin, the
// folder table points under <tmp>/Sistema, and error dialogs are collected instead of shown.
#include "core/libfiles.h"
#include "core/liblog.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace coretest {

class TempInstall : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path() + QStringLiteral("/Sistema/");
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("Bin")));
        ordavo::FileSetExeDir(root + QStringLiteral("Bin"));
        ordavo::FileDirInit();
        ordavo::SetTraceErrorDialog([this](const QString& message, const QString&) { errors << message; });
    }
    void TearDown() override
    {
        ordavo::SetTraceErrorDialog({});
        ordavo::FileDirDone();
        ordavo::FileSetExeDir(QString());
    }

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

} // namespace coretest
