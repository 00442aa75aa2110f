#pragma once
// Comparing produced bytes with an expected ("golden") file kept under tests/fixtures.
//
// ExpectGolden(file, bytes) fails the test when the bytes differ from the file, naming the file,
// the line and column (1-based, in bytes) of the first difference and the two bytes found there.
// A missing expected file fails too. With ORDAVO_UPDATE_GOLDEN=1 in the environment the file is
// (re)written from the bytes instead, for a developer to review in the diff; CI never sets it.
#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace testsupport {

// The folder of a fixture family: tests/fixtures/<family> in the source tree.
QString FixtureRoot(const QString& family);

// The names of the folders of a fixture family, sorted: one test case each.
std::vector<std::string> FixtureFolders(const QString& family);

// Where two byte strings first differ, as "line L, column C: expected "x", got "y"" (empty if equal).
QString FirstDifference(const QByteArray& expected, const QByteArray& actual);

void ExpectGolden(const QString& file, const QByteArray& bytes);

} // namespace testsupport
