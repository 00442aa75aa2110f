#pragma once
// The official schemas of the shared folder beside the checkout (a worktree one level further down
// finds the one beside the main checkout).
#include <QDir>
#include <QString>
#include "support/test_paths.h"

namespace testsupport {

// The absolute path of schemas/<package> (for example "nfe/PL_010_V1.30"), or empty when absent.
inline QString SharedSchemasFolder(const QString& package)
{
    for (const QString& base : {QString(testsupport::SourceDir() + QStringLiteral("/../shared/schemas/")),
                                QString(testsupport::SourceDir() + QStringLiteral("/../../shared/schemas/"))})
        if (QDir(base + package).exists()) return QDir(base + package).absolutePath();
    return QString();
}

} // namespace testsupport
