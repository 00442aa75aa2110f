// Every business test process runs in an installation folder of its own, so files the program
// writes beside itself ("Temp", "Configura", "Logs") never land in the build tree or meet the
// files of a test running at the same time.
#include "support/temp_install.h"

namespace {

::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new testsupport::TempInstallEnvironment);

} // namespace
