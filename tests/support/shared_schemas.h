#pragma once
// The official schemas the installation ships (install/Schemas of the checkout), as a fresh clone
// has them: no test depends on a folder beside the checkout.
#include <QDir>
#include <QString>
#include "support/test_paths.h"

namespace testsupport {

// The absolute path of install/Schemas/<package> (for example "nfe/PL_010_V1.30"), or empty when
// the checkout lacks it.
inline QString SharedSchemasFolder(const QString& package)
{
    const QDir dir(testsupport::SourceDir() + QStringLiteral("/install/Schemas/") + package);
    return dir.exists() ? dir.absolutePath() : QString();
}

} // namespace testsupport
