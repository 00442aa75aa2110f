#include "launcher/Arvelo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

using namespace ordavo;

namespace {

constexpr QFile::Permissions Mode644 = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions Mode755 = Mode644 | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

void WriteFile(const QString& path, const QByteArray& bytes, QFile::Permissions mode)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
    f.close();
    ASSERT_TRUE(QFile::setPermissions(path, mode)) << path.toStdString();
}

// A launcher folder: "lancador.txt", a target program "alvo" and a recorder script that writes
// the arguments it was started with, one "[arg]" a line, to "argv.txt".
struct Site {
    QTemporaryDir tmp;
    QString dir = tmp.path();
    QString out = dir + "/argv.txt";
    QString recorder = dir + "/recorder.sh";

    Site()
    {
        MakeRecorder(recorder);
        MakeRecorder(dir + "/alvo");
    }
    void MakeRecorder(const QString& path, QFile::Permissions mode = Mode755)
    {
        WriteFile(path,
                  "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" + out.toUtf8() +
                      ".tmp'\nmv '" + out.toUtf8() + ".tmp' '" + out.toUtf8() + "'\n",
                  mode);
    }
    void Config(const QByteArray& bytes, QFile::Permissions mode = Mode644)
    {
        WriteFile(dir + "/lancador.txt", bytes, mode);
    }
    TArvelo Launcher() const
    {
        TArvelo launcher(dir);
        launcher.SetElevationCommand({recorder});
        return launcher;
    }
    // What the recorder got; empty when it did not run within a few seconds.
    QStringList Recorded()
    {
        if (!QTest::qWaitFor([&] { return QFile::exists(out); }, 5000)) return {"<not started>"};
        QFile f(out);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList args;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts))
            args << line.mid(1, line.size() - 2);
        QFile::remove(out);
        return args;
    }
};

} // namespace

TEST(ArveloSplitParameters, QuotesKeepBlanksInsideOneArgument)
{
    const struct {
        QString text;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"-x", {"-x"}},
        {"  a   b\tc ", {"a", "b", "c"}},
        {"\"a b\" c", {"a b", "c"}},
        {"'a b' \"c  d\"", {"a b", "c  d"}},
        {"'say \"hi\"' \"it's\"", {"say \"hi\"", "it's"}},
        {"x\"y z\"w", {"xy zw"}},
        {"\"\" ''", {"", ""}},
        {"a \"rest of line", {"a", "rest of line"}},
        {"DELAY=5 'C:\\Arquivos de Programas\\x'", {"DELAY=5", "C:\\Arquivos de Programas\\x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitParameters(c.text), c.expected) << c.text.toStdString();
}

TEST(ArveloRun, ParametersThenOwnArgumentsReachTheElevatedProgramInOrder)
{
    const struct {
        const char* config;
        QStringList own;
        QStringList expected; // after the program path
    } cases[] = {
        {"alvo\n", {"TOOLS", "SECURE"}, {"TOOLS", "SECURE"}},
        {"alvo\n-x\n", {}, {"-x"}},
        {"alvo", {}, {}},
        {"alvo\r\n-x \"a b\" 'c d'\r\nlinha ignorada\r\n", {"TOOLS", "e f"}, {"-x", "a b", "c d", "TOOLS", "e f"}},
        {"alvo\r-y\rignorada", {"PDV"}, {"-y", "PDV"}},
        {"\xEF\xBB\xBF" "alvo\n-b\n", {}, {"-b"}},
    };
    Site site;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        site.Config(c.config);
        TArvelo launcher = site.Launcher();
        ASSERT_EQ(launcher.Run(c.own), TArveloExit::Started) << launcher.ErrorMessage().toStdString();
        EXPECT_TRUE(launcher.ErrorMessage().isEmpty());
        EXPECT_EQ(site.Recorded(), QStringList{site.dir + "/alvo"} + c.expected);
    }
}

TEST(ArveloRun, StartsTheProgramDirectlyWithoutElevationCommand)
{
    Site site;
    site.Config("alvo\n-x 'a b'\n");
    TArvelo launcher(site.dir);
    launcher.SetElevationCommand({});
    ASSERT_EQ(launcher.Run({"TOOLS"}), TArveloExit::Started) << launcher.ErrorMessage().toStdString();
    EXPECT_EQ(site.Recorded(), (QStringList{"-x", "a b", "TOOLS"}));
}

TEST(ArveloRun, RelativeProgramIsTakenFromTheLauncherFolderNeverTheCurrentOne)
{
    Site site;
    QTemporaryDir elsewhere;
    // Decoys in the current folder under the same names.
    WriteFile(elsewhere.path() + "/alvo", "#!/bin/sh\n", Mode755);
    WriteFile(elsewhere.path() + "/sub/alvo", "#!/bin/sh\n", Mode755);
    site.MakeRecorder(site.dir + "/sub/alvo");
    const QString absolute = elsewhere.path() + "/absoluto";
    WriteFile(absolute, "#!/bin/sh\n", Mode755);

    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const struct {
        QString line1, expected;
    } cases[] = {
        {"alvo", site.dir + "/alvo"},
        {"./sub/alvo", site.dir + "/sub/alvo"},
        {absolute, absolute},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line1.toStdString());
        site.Config(c.line1.toUtf8() + "\n");
        TArvelo launcher = site.Launcher();
        EXPECT_EQ(launcher.Run({}), TArveloExit::Started) << launcher.ErrorMessage().toStdString();
        EXPECT_EQ(site.Recorded(), QStringList{c.expected});
    }
    // Present only in the current folder: not found.
    WriteFile(elsewhere.path() + "/so-aqui", "#!/bin/sh\n", Mode755);
    site.Config("so-aqui\n");
    TArvelo launcher = site.Launcher();
    EXPECT_EQ(launcher.Run({}), TArveloExit::NoProgram);
    QDir::setCurrent(previous);
}

TEST(ArveloRun, RefusesWithOneLineAndStartsNothing)
{
    const QFile::Permissions groupWritable = Mode644 | QFile::WriteGroup;
    const QFile::Permissions worldWritable = Mode644 | QFile::WriteOther;
    const struct {
        const char* name;
        std::function<void(Site&)> setup;
        TArveloExit code;
        QString fragment;
    } cases[] = {
        {"no lancador.txt", [](Site&) {}, TArveloExit::NoConfiguration, "lancador.txt"},
        {"world-writable lancador.txt", [&](Site& s) { s.Config("alvo\n", worldWritable); }, TArveloExit::Unsafe,
         "lancador.txt"},
        {"group-writable lancador.txt", [&](Site& s) { s.Config("alvo\n", groupWritable); }, TArveloExit::Unsafe,
         "lancador.txt"},
        {"world-writable program",
         [](Site& s) {
             s.Config("alvo\n");
             s.MakeRecorder(s.dir + "/alvo", Mode755 | QFile::WriteOther);
         },
         TArveloExit::Unsafe, "alvo"},
        {"group-writable program",
         [](Site& s) {
             s.Config("alvo\n");
             s.MakeRecorder(s.dir + "/alvo", Mode755 | QFile::WriteGroup);
         },
         TArveloExit::Unsafe, "alvo"},
        {"missing program", [](Site& s) { s.Config("falta\n-x\n"); }, TArveloExit::NoProgram, "falta"},
        {"empty first line", [](Site& s) { s.Config("\n-x\n"); }, TArveloExit::NoProgram, "lancador.txt"},
        {"empty file", [](Site& s) { s.Config(""); }, TArveloExit::NoProgram, "lancador.txt"},
        {"program is a folder",
         [](Site& s) {
             QDir(s.dir).mkdir("pasta");
             s.Config("pasta\n");
         },
         TArveloExit::NoProgram, "pasta"},
        {"program not executable",
         [](Site& s) {
             s.Config("alvo\n");
             s.MakeRecorder(s.dir + "/alvo", Mode644);
         },
         TArveloExit::NoProgram, "alvo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Site site;
        c.setup(site);
        TArvelo launcher = site.Launcher();
        EXPECT_EQ(launcher.Run({"TOOLS"}), c.code);
        EXPECT_TRUE(launcher.ErrorMessage().contains(c.fragment)) << launcher.ErrorMessage().toStdString();
        EXPECT_FALSE(launcher.ErrorMessage().contains(u'\n'));
        EXPECT_FALSE(QFile::exists(site.out));
    }
}

TEST(ArveloRun, ElevationCommandThatCannotStartFails)
{
    Site site;
    site.Config("alvo\n");
    TArvelo launcher(site.dir);
    launcher.SetElevationCommand({site.dir + "/sem-pkexec"});
    EXPECT_EQ(launcher.Run({}), TArveloExit::StartFailed);
    EXPECT_TRUE(launcher.ErrorMessage().contains("sem-pkexec")) << launcher.ErrorMessage().toStdString();
}

TEST(ArveloMain, ExecutableExitsNonZeroWithOneLineOnStderr)
{
    const struct {
        const char* config; // null: no lancador.txt
        int code;
        QString fragment;
    } cases[] = {
        {nullptr, int(TArveloExit::NoConfiguration), "lancador.txt"},
        {"falta\n", int(TArveloExit::NoProgram), "falta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        QTemporaryDir tmp;
        const QString exe = tmp.path() + "/Arvelo";
        ASSERT_TRUE(QFile::copy(ORDAVO_TEST_BINARY_DIR "/bin/Arvelo", exe));
        ASSERT_TRUE(QFile::setPermissions(exe, Mode755));
        if (c.config) WriteFile(tmp.path() + "/lancador.txt", c.config, Mode644);
        QProcess p;
        p.start(exe, {"TOOLS"});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.code);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.endsWith(u'\n') && err.contains(c.fragment)) << err.toStdString();
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    }
}
