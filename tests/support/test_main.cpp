// Test entry point: a QApplication exists for every test (screens run offscreen). Started with a
// child role (child_process.h), the program runs that role instead of the tests.
#include "support/child_process.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (const int child = testsupport::RunChildRole(argc, argv); child >= 0) return child;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
