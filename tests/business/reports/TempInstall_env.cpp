// Every business test process runs in an installation folder of its own, so files the program
// writes beside itself ("Temp", "Configura", "Logs") never land in the build tree or meet the
// files of a test running at the same time.
#include "core/libfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class TempInstallEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        FRoot = std::make_unique<QTemporaryDir>();
        QDir(FRoot->path()).mkpath(QStringLiteral("Bin"));
        ordavo::FileSetExeDir(FRoot->path() + QStringLiteral("/Bin"));
        ordavo::FileDirInit();
    }
    void TearDown() override
    {
        ordavo::FileDirDone();
        ordavo::FileSetExeDir(QString());
        FRoot.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> FRoot;
};

::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new TempInstallEnvironment);

} // namespace
