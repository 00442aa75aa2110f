#pragma once
// The one Firebird root of a test program: the client takes its root once per process, so every
// database test prepares it through here. It is the program's own installation root
// (the start-up's step), made in an installation folder that lives as long as the test program.
#include "core/libfirebird.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

inline void FbTestRoot()
{
    static QTemporaryDir installation;
    static const bool ready = [] {
        ordavo::FirebirdPrepareInstallationRoot(installation.path());
        return QDir(qEnvironmentVariable("FIREBIRD")) == QDir(ordavo::FirebirdRootFolder(installation.path()));
    }();
    ASSERT_TRUE(ready) << "the installation's Firebird root could not be prepared";
}

} // namespace testsupport
