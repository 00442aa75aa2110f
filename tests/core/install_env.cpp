// The core test program runs in an installation folder of its own, so the logs and files the
// program writes beside itself never land in the build tree; a test with its own TempInstall
// comes back to it afterwards.
#include "support/temp_install.h"

namespace {

::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new testsupport::TempInstallEnvironment);

} // namespace
