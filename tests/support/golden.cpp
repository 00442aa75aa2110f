#include "support/golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <gtest/gtest.h>
#include "support/test_paths.h"

namespace testsupport {

namespace {

// One byte as a reader sees it in a message: printable ASCII as is, the rest escaped.
QString Shown(const QByteArray& bytes, qsizetype at)
{
    if (at >= bytes.size()) return QStringLiteral("end of file");
    const unsigned char c = static_cast<unsigned char>(bytes[at]);
    QString text;
    if (c == '\r') text = QStringLiteral("\\r");
    else if (c == '\n') text = QStringLiteral("\\n");
    else if (c == '"' || c == '\\') text = QStringLiteral("\\") + QLatin1Char(char(c));
    else if (c >= 0x20 && c < 0x7F) text = QLatin1Char(char(c));
    else text = QStringLiteral("\\x") + QString::number(c, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool UpdateRequested()
{
    return qgetenv("ORDAVO_UPDATE_GOLDEN") == "1";
}

} // namespace

QString FixtureRoot(const QString& family)
{
    return testsupport::SourceDir() + QStringLiteral("/tests/fixtures/") + family;
}

std::vector<std::string> FixtureFolders(const QString& family)
{
    std::vector<std::string> names;
    const QStringList found = QDir(FixtureRoot(family)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : found) names.push_back(name.toStdString());
    return names;
}

QString FirstDifference(const QByteArray& expected, const QByteArray& actual)
{
    const qsizetype common = std::min(expected.size(), actual.size());
    qsizetype at = 0;
    while (at < common && expected[at] == actual[at]) ++at;
    if (at == common && expected.size() == actual.size()) return QString();
    const qsizetype lineStart = expected.lastIndexOf('\n', at - 1) + 1; // 0 when none before
    const qsizetype line = expected.left(at).count('\n') + 1;
    return QStringLiteral("line %1, column %2: expected %3, got %4")
        .arg(line)
        .arg(at - lineStart + 1)
        .arg(Shown(expected, at), Shown(actual, at));
}

void ExpectGolden(const QString& file, const QByteArray& bytes)
{
    if (UpdateRequested()) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            ADD_FAILURE() << file.toStdString() << ": could not write the expected file";
        return;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << file.toStdString()
                      << ": expected file missing (write it with ORDAVO_UPDATE_GOLDEN=1 and review it)";
        return;
    }
    const QString difference = FirstDifference(in.readAll(), bytes);
    if (!difference.isEmpty()) ADD_FAILURE() << file.toStdString() << ": " << difference.toStdString();
}

} // namespace testsupport
