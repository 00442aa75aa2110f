// Test entry point of the layers without screens: a QCoreApplication only, so nothing in these
// tests can reach a widget or a window system. Started with a child role (child_process.h), the
// program runs that role instead of the tests.
#include "support/child_process.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (const int child = testsupport::RunChildRole(argc, argv); child >= 0) return child;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
