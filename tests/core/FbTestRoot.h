#pragma once
// The one Firebird root of the core test program: the client takes its root once per process, so
// every core database test prepares it through here.
#include "platform/data/firebird/FbRoot.h"

#include <QTemporaryDir>

namespace coretest {

inline void FbTestRoot()
{
    static QTemporaryDir rootDir;
    static const bool ready = [] {
        platform::data::FirebirdPrepareRoot(rootDir.filePath(QStringLiteral("firebird")));
        return true;
    }();
    (void)ready;
}

} // namespace coretest
