#include "launcher/Arvelo.h"
#include "support/required.h"
#include "support/scoped_state.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>
#include "support/test_paths.h"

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

const QString Pkexec = QStringLiteral("/usr/bin/pkexec");

// Gives a file or folder to the user "nobody" (needs root).
void GiveAway(const QString& path)
{
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid), 0) << path.toStdString();
}

// A launcher folder with "lancador.txt" and a program "alvo".
struct Site {
    QTemporaryDir tmp;
    QString dir = tmp.path();

    Site() { MakeProgram(dir + "/alvo"); }
    void MakeProgram(const QString& path, QFile::Permissions mode = Mode755) { WriteFile(path, "#!/bin/sh\n", mode); }
    void Config(const QByteArray& bytes, QFile::Permissions mode = Mode644)
    {
        WriteFile(dir + "/lancador.txt", bytes, mode);
    }
    TArvelo Launcher() const
    {
        TArvelo launcher(dir);
        launcher.SetElevationCommand({Pkexec});
        return launcher;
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

TEST(ArveloPrepare, ParametersThenOwnArgumentsFollowTheProgramBehindTheElevationCommand)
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
        ASSERT_EQ(launcher.Prepare(c.own), TArveloExit::Started) << launcher.ErrorMessage().toStdString();
        EXPECT_TRUE(launcher.ErrorMessage().isEmpty());
        EXPECT_EQ(launcher.Command(), QStringList({Pkexec, site.dir + "/alvo"}) + c.expected);
    }
}

TEST(ArveloPrepare, ProgramComesFirstWithoutElevationCommand)
{
    Site site;
    site.Config("alvo\n-x 'a b'\n");
    TArvelo launcher(site.dir);
    launcher.SetElevationCommand({});
    ASSERT_EQ(launcher.Prepare({"TOOLS"}), TArveloExit::Started) << launcher.ErrorMessage().toStdString();
    EXPECT_EQ(launcher.Command(), (QStringList{site.dir + "/alvo", "-x", "a b", "TOOLS"}));
}

TEST(ArveloPrepare, RelativeProgramIsTakenFromTheLauncherFolderNeverTheCurrentOne)
{
    Site site;
    QTemporaryDir elsewhere;
    // Decoys in the current folder under the same names.
    WriteFile(elsewhere.path() + "/alvo", "#!/bin/sh\n", Mode755);
    WriteFile(elsewhere.path() + "/sub/alvo", "#!/bin/sh\n", Mode755);
    site.MakeProgram(site.dir + "/sub/alvo");
    const QString absolute = elsewhere.path() + "/absoluto";
    WriteFile(absolute, "#!/bin/sh\n", Mode755);

    const testsupport::WorkingDirGuard inElsewhere(elsewhere.path());
    ASSERT_EQ(QDir::current(), QDir(elsewhere.path()));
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
        EXPECT_EQ(launcher.Prepare({}), TArveloExit::Started) << launcher.ErrorMessage().toStdString();
        EXPECT_EQ(launcher.Command(), (QStringList{Pkexec, c.expected}));
    }
    // Present only in the current folder: not found.
    WriteFile(elsewhere.path() + "/so-aqui", "#!/bin/sh\n", Mode755);
    site.Config("so-aqui\n");
    TArvelo launcher = site.Launcher();
    EXPECT_EQ(launcher.Prepare({}), TArveloExit::NoProgram);
}

TEST(ArveloPrepare, RefusesWithOneLineAndBuildsNoCommand)
{
    const QFile::Permissions groupWritable = Mode644 | QFile::WriteGroup;
    const QFile::Permissions worldWritable = Mode644 | QFile::WriteOther;
    const QFile::Permissions openFolder = Mode755 | QFile::WriteGroup | QFile::WriteOther;
    const struct {
        const char* name;
        std::function<void(Site&)> setup;
        TArveloExit code;
        QString fragment;
        bool foreignOwner = false; // the setup gives a file or folder to another user (needs root)
    } cases[] = {
        {"no lancador.txt", [](Site&) {}, TArveloExit::NoConfiguration, "lancador.txt"},
        {"world-writable lancador.txt", [&](Site& s) { s.Config("alvo\n", worldWritable); }, TArveloExit::Unsafe,
         "lancador.txt"},
        {"group-writable lancador.txt", [&](Site& s) { s.Config("alvo\n", groupWritable); }, TArveloExit::Unsafe,
         "lancador.txt"},
        {"lancador.txt of another user",
         [](Site& s) {
             s.Config("alvo\n");
             GiveAway(s.dir + "/lancador.txt");
         },
         TArveloExit::Unsafe, "lancador.txt", true},
        {"linked lancador.txt",
         [](Site& s) {
             WriteFile(s.dir + "/real.txt", "alvo\n", Mode644);
             QFile::link(s.dir + "/real.txt", s.dir + "/lancador.txt");
         },
         TArveloExit::Unsafe, "link"},
        {"oversized lancador.txt", [](Site& s) { s.Config("alvo\n" + QByteArray(1 << 20, 'x')); },
         TArveloExit::NoConfiguration, "lancador.txt"},
        {"launcher folder open to all",
         [&](Site& s) {
             s.Config("alvo\n");
             QFile::setPermissions(s.dir, openFolder);
         },
         TArveloExit::Unsafe, "pasta"},
        {"group-writable launcher folder",
         [](Site& s) {
             s.Config("alvo\n");
             QFile::setPermissions(s.dir, Mode755 | QFile::WriteGroup);
         },
         TArveloExit::Unsafe, "pasta"},
        {"launcher folder of another user",
         [](Site& s) {
             s.Config("alvo\n");
             GiveAway(s.dir);
         },
         TArveloExit::Unsafe, "pasta", true},
        {"world-writable program",
         [](Site& s) {
             s.Config("alvo\n");
             s.MakeProgram(s.dir + "/alvo", Mode755 | QFile::WriteOther);
         },
         TArveloExit::Unsafe, "alvo"},
        {"group-writable program",
         [](Site& s) {
             s.Config("alvo\n");
             s.MakeProgram(s.dir + "/alvo", Mode755 | QFile::WriteGroup);
         },
         TArveloExit::Unsafe, "alvo"},
        {"program of another user",
         [](Site& s) {
             s.Config("alvo\n");
             GiveAway(s.dir + "/alvo");
         },
         TArveloExit::Unsafe, "alvo", true},
        {"program in a folder open to all",
         [&](Site& s) {
             s.MakeProgram(s.dir + "/bin/alvo");
             QFile::setPermissions(s.dir + "/bin", openFolder);
             s.Config("bin/alvo\n");
         },
         TArveloExit::Unsafe, "/bin"},
        {"program in a folder of another user",
         [](Site& s) {
             s.MakeProgram(s.dir + "/bin/alvo");
             GiveAway(s.dir + "/bin");
             s.Config("bin/alvo\n");
         },
         TArveloExit::Unsafe, "/bin", true},
        {"program linked into a folder open to all",
         [&](Site& s) {
             s.MakeProgram(s.dir + "/aberta/alvo");
             QFile::setPermissions(s.dir + "/aberta", openFolder);
             QFile::remove(s.dir + "/alvo");
             QFile::link(s.dir + "/aberta/alvo", s.dir + "/alvo");
             s.Config("alvo\n");
         },
         TArveloExit::Unsafe, "aberta"},
        // Each of these names an acceptable program, but through "..".
        {"program line stepping out and back",
         [](Site& s) { s.Config("../" + QFileInfo(s.dir).fileName().toUtf8() + "/alvo\n"); }, TArveloExit::Unsafe,
         ".."},
        {"program line stepping out", [](Site& s) { s.Config("../outside/rec.sh\n"); }, TArveloExit::Unsafe, ".."},
        {"program line with .. inside",
         [](Site& s) {
             QDir(s.dir).mkdir("sub");
             s.Config("sub/../alvo\n");
         },
         TArveloExit::Unsafe, ".."},
        {"absolute program line with ..",
         [](Site& s) { s.Config(s.dir.toUtf8() + "/../" + QFileInfo(s.dir).fileName().toUtf8() + "/alvo\n"); },
         TArveloExit::Unsafe, ".."},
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
             s.MakeProgram(s.dir + "/alvo", Mode644);
         },
         TArveloExit::NoProgram, "alvo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.foreignOwner && ::geteuid() != 0) {
            // Only root can give a file away; CI runs as root.
            if (OrdavoUnderCi()) ADD_FAILURE() << "needs root";
            continue;
        }
        Site site;
        c.setup(site);
        TArvelo launcher = site.Launcher();
        EXPECT_EQ(launcher.Prepare({"TOOLS"}), c.code);
        EXPECT_TRUE(launcher.ErrorMessage().contains(c.fragment)) << launcher.ErrorMessage().toStdString();
        EXPECT_FALSE(launcher.ErrorMessage().contains(u'\n'));
        EXPECT_TRUE(launcher.Command().isEmpty());
        QFile::setPermissions(site.dir, Mode755 | QFile::WriteOwner); // so the folder can be removed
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
        {"../fora/rec.sh\n", int(TArveloExit::Unsafe), ".."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        QTemporaryDir tmp;
        const QString exe = tmp.path() + "/Arvelo";
        ASSERT_TRUE(QFile::copy(testsupport::BinaryDir() + QStringLiteral("/bin/Arvelo"), exe));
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

namespace {

// A copy of the launcher in a folder of its own (mode 0755), beside "lancador.txt" naming a
// recorder script that writes its process id and its arguments, one a line, to "marca.txt".
struct Installed {
    QTemporaryDir tmp;
    QString dir = tmp.path();
    QString exe = dir + "/Arvelo";
    QString marker = dir + "/marca.txt";

    explicit Installed(const QByteArray& config)
    {
        QFile::copy(testsupport::BinaryDir() + QStringLiteral("/bin/Arvelo"), exe);
        QFile::setPermissions(exe, Mode755);
        QFile::setPermissions(dir, Mode755);
        WriteFile(dir + "/rec.sh",
                  "#!/bin/sh\n{ echo $$; printf '%s\\n' \"$@\"; } > '" + marker.toUtf8() + "'\nexit 5\n", Mode755);
        WriteFile(dir + "/lancador.txt", config, Mode644);
    }
    QStringList Marker() const
    {
        QFile f(marker);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
};

} // namespace

TEST(ArveloMain, RootBecomesTheProgramItself)
{
    // Root needs no elevation: the launcher's process turns into the program, which therefore
    // keeps its process id and hands its own exit code to whoever started the launcher.
    ORDAVO_REQUIRE(::geteuid() == 0, "starting without elevation needs root");
    Installed site("rec.sh\n-x 'a b'\n");
    QProcess p;
    p.start(site.exe, {"TOOLS", "e f"});
    ASSERT_TRUE(p.waitForStarted(10000));
    const qint64 pid = p.processId();
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 5) << p.readAllStandardError().toStdString();
    EXPECT_EQ(site.Marker(), (QStringList{QString::number(pid), "-x", "a b", "TOOLS", "e f"}));
}

TEST(ArveloMain, RefusedElevationExitsNonZeroAndStartsNothing)
{
    // A user without a graphical login to ask for the password: pkexec cannot grant the rights.
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    ORDAVO_REQUIRE(QFileInfo(Pkexec).isExecutable() && !setpriv.isEmpty() && ::geteuid() == 0,
                   "needs pkexec, setpriv and root (to run the launcher as the user nobody)");
    Installed site("rec.sh\nTOOLS\n");
    QProcess p;
    p.start(setpriv, {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--", site.exe, "SECURE"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // pkexec's own answers: 126 the prompt was dismissed, 127 the rights were not granted.
    EXPECT_TRUE(p.exitCode() == 126 || p.exitCode() == 127) << p.exitCode() << ": " << err.toStdString();
    EXPECT_FALSE(err.trimmed().isEmpty());
    EXPECT_FALSE(err.contains("dead parents")) << err.toStdString();
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(site.marker));
}


TEST(ArveloInstall, PolkitActionNamesTheInstalledProgramAndKeepsTheDisplay)
{
    // What the installation writes for pkexec: the action that lets the program Arvelo starts
    // open its window. pkexec matches it by the program's full path with links resolved.
    const QString cmake = QStandardPaths::findExecutable("cmake");
    ASSERT_FALSE(cmake.isEmpty());
    for (const QString& folder : {QStringLiteral("instalacao"), QStringLiteral("Sistema & <Cia>")}) {
        SCOPED_TRACE(folder.toStdString());
        QTemporaryDir tmp;
        const QString prefix = tmp.path() + u'/' + folder;
        QProcess p;
        p.start(cmake, {"--install", testsupport::BinaryDir(), "--component", "polkit", "--prefix", prefix});
        ASSERT_TRUE(p.waitForFinished(10000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

        const QString action = prefix + "/Bin/org.ordavo.arvelo.policy";
        const QFileInfo info(action);
        EXPECT_EQ(info.permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
        QFile f(action);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QString id;
        QMap<QString, QString> annotations, defaults;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const QString name = xml.name().toString();
            if (name == "action") id = xml.attributes().value("id").toString();
            else if (name == "annotate") {
                const QString key = xml.attributes().value("key").toString();
                annotations[key] = xml.readElementText();
            }
            else if (name.startsWith("allow_")) defaults[name] = xml.readElementText();
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(id, "org.ordavo.arvelo");
        EXPECT_EQ(annotations.value("org.freedesktop.policykit.exec.path"),
                  QFileInfo(prefix + "/Bin").canonicalFilePath() + "/Ordavo");
        EXPECT_EQ(annotations.value("org.freedesktop.policykit.exec.allow_gui"), "true");
        // Nobody runs it as root without the administrator's password.
        EXPECT_EQ(defaults, (QMap<QString, QString>{{"allow_any", "auth_admin"},
                                                    {"allow_inactive", "auth_admin"},
                                                    {"allow_active", "auth_admin"}}));
    }
}
