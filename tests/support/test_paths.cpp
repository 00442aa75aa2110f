#include "support/test_paths.h"

namespace testsupport {

QString SourceDir()
{
    return QStringLiteral(ORDAVO_TEST_SOURCE_DIR);
}

QString BinaryDir()
{
    return QStringLiteral(ORDAVO_TEST_BINARY_DIR);
}

} // namespace testsupport
