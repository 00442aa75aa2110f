#pragma once
// Where the checkout and the build folder are. The paths reach the programs through one small unit
// (test_paths.cpp) so that no other test object holds them: a clone at another path then compiles to
// the same objects, and the compiler cache serves them.
#include <QString>

namespace testsupport {

QString SourceDir();  // the checkout, without a final slash
QString BinaryDir();  // the build folder, without a final slash

} // namespace testsupport
