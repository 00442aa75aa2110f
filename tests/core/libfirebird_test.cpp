#include "core/libfirebird.h"

#include "support/db_fixture.h"
#include "support/fb_test_root.h"
#include "support/temp_install.h"

#include "core/libDBManager.h"
#include "core/libfiles.h"
#include "platform/base/Exceptions.h"
#include "platform/data/FbSQLConnection.h"
#include "platform/os/FirebirdTools.h"
#include "platform/os/Services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using namespace ordavo;

namespace {

const QString kBackupFailed = QStringLiteral("O backup falhou, interrompendo processo!");
const QString kInUse = QStringLiteral("O banco de dados está em uso, impossível executar restauração!");

// The values of table T, in order, joined by ",".
QString Rows(const QString& path)
{
    platform::data::TFbSQLConnection connection;
    TOvZeosFirebirdManager manager;
    manager.Database = path;
    manager.SetConnection(&connection);
    manager.ApplyConfig();
    manager.ConnectionOpen(false);
    QString out;
    {
        auto q = manager.CreateQuery(QStringLiteral("SELECT X FROM T ORDER BY X"), false, true);
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) out += (out.isEmpty() ? QString() : QStringLiteral(",")) + q->Fields()[0].AsVariant().toString();
    }
    manager.ConnectionClose();
    return out;
}

class FirebirdTest : public testsupport::TempInstall {
protected:
    void SetUp() override
    {
        TempInstall::SetUp();
        testsupport::FbTestRoot();
        // No service manager is asked: the server is looked for in the candidate folders only.
        platform::SetSystemctlCommand(tmp.filePath(QStringLiteral("no-systemctl")));
        TFirebirdScreens screens;
        screens.Busy = [this](bool on) { busy += on ? 1 : -1; maxBusy = std::max(maxBusy, busy); };
        screens.Progress = [this](const QString& text) { progress << text; };
        screens.Question = [this](const QString& m) { questions << m; return answer; };
        screens.QuestionWarn = [this](const QString& m) { warnings << m; return answer; };
        screens.Information = [this](const QString& m) { information << m; };
        screens.OpenFile = [this](const QString& file) { opened = QString::fromUtf8(Bytes(file)); };
        SetFirebirdScreens(screens);
        SetFirebirdCandidateFolders(QString());
        dbPath = tmp.filePath(QStringLiteral("Dados/DBGESTAO.FDB"));
        QDir().mkpath(tmp.filePath(QStringLiteral("Dados")));
        SetFirebirdDatabasePath(dbPath);
    }
    void TearDown() override
    {
        SetFirebirdScreens({});
        SetFirebirdCandidateFolders(QString());
        SetFirebirdDatabasePath(QString());
        SetFirebirdInstanceName(QStringLiteral("DefaultInstance"));
        platform::SetSystemctlCommand(QString());
        platform::SetServicesListFile(QString());
        TempInstall::TearDown();
    }

    // A closed database at dbPath whose table T holds the values.
    void MakeDatabase(std::initializer_list<int> values)
    {
        auto db = testsupport::TestDatabase::Create(dbPath);
        db.Exec(QStringLiteral("CREATE TABLE T (X INTEGER, PAD VARCHAR(200))"));
        for (int v : values)
            db.Exec(QStringLiteral("INSERT INTO T VALUES (%1, '%2')").arg(v).arg(QString(150, u'x')));
    }
    QString Sibling(const QString& ext) const { return tmp.filePath(QStringLiteral("Dados/DBGESTAO") + ext); }
    QStringList LogFiles(const QString& prefix) const
    {
        return QDir(FileDirLogs()).entryList({prefix + QStringLiteral("*.log")}, QDir::Files);
    }
    // A server folder whose "gbak" makes real backups but fails every restore after writing part of
    // the target; it records its command line as `ps` shows it while it runs (/proc) and the password it
    // received.
    QString FakeServerFailingRestore()
    {
        const QString folder = tmp.filePath(QStringLiteral("fakefb/"));
        Put(folder + QStringLiteral("firebird"), "");
        Put(folder + QStringLiteral("gbak"),
            "#!/bin/sh\n"
            "d=$(dirname \"$0\")\n"
            "tr '\\000' ' ' < /proc/$$/cmdline >> \"$d/args.txt\"; echo >> \"$d/args.txt\"\n"
            "printf '%s\\n' \"$ISC_USER:$ISC_PASSWORD\" >> \"$d/env.txt\"\n"
            "case \"$1\" in -b) exec /usr/bin/gbak \"$@\";; esac\n"
            "for a; do last=\"$a\"; done\n"
            "printf 'partial' > \"$last\"\n"
            "exit 1\n");
        QFile::setPermissions(folder + QStringLiteral("gbak"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        SetFirebirdCandidateFolders(folder);
        return folder;
    }

    QString dbPath;
    int busy = 0, maxBusy = 0;
    bool answer = true;
    QStringList progress, questions, warnings, information;
    QString opened;
};

// ---------------------------------------------------------------- finding the server

TEST_F(FirebirdTest, DirectoryIsTheLastQualifyingCandidateAsWritten)
{
    const QString a = tmp.filePath(QStringLiteral("fbA/"));
    const QString b = tmp.filePath(QStringLiteral("fbB"));
    const QString binOnly = tmp.filePath(QStringLiteral("fbBin/"));
    const QString empty = tmp.filePath(QStringLiteral("fbEmpty/"));
    const QString server = platform::FirebirdServerPrograms().first();
    const QString other = platform::FirebirdServerPrograms().last();
    Put(a + server, "x");
    Put(b + QStringLiteral("/") + other, "x");
    Put(binOnly + QStringLiteral("Bin/") + server, "x");
    QDir().mkpath(empty);

    struct Case {
        QString candidates, directory, executable;
        bool installed;
    } cases[] = {
        {a + u';' + b, b, b + u'/' + other, true},                      // both qualify: the second
        {b + QStringLiteral(";;  ;") + a, a, a + server, true},         // blanks skipped
        {binOnly, binOnly, binOnly, false},                             // only in "Bin": folder itself
        {a + u';' + empty + u';' + tmp.filePath("missing"), a, a + server, true},
        {empty, QString(), QString(), false},
        {QString(), QString(), QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.candidates.toStdString());
        SetFirebirdCandidateFolders(c.candidates);
        EXPECT_EQ(FirebirdDirectory(), c.directory);
        EXPECT_EQ(FirebirdExecutable(), c.executable);
        EXPECT_EQ(FirebirdInstalled(), c.installed);
    }
    EXPECT_FALSE(FirebirdRunning());
    EXPECT_EQ(FirebirdServiceName(), QStringLiteral("FirebirdServerDefaultInstance"));
    SetFirebirdInstanceName(QStringLiteral("KORVAN"));
    EXPECT_EQ(FirebirdServiceName(), QStringLiteral("FirebirdServerKORVAN"));
}

TEST_F(FirebirdTest, ToolsComeFromTheServerFolderElseTheSystem)
{
    EXPECT_TRUE(FirebirdToolPath(QStringLiteral("gbak")).endsWith(QStringLiteral("/gbak")));
    EXPECT_TRUE(QFileInfo(FirebirdToolPath(QStringLiteral("gstat"))).isExecutable());
    EXPECT_TRUE(QFileInfo(FirebirdToolPath(QStringLiteral("isql"))).isExecutable());
    const QString folder = FakeServerFailingRestore();
    EXPECT_EQ(FirebirdToolPath(QStringLiteral("gbak")), folder + QStringLiteral("gbak"));
    EXPECT_NE(FirebirdToolPath(QStringLiteral("gfix")), folder + QStringLiteral("gfix")); // not there: the system's
}

// ---------------------------------------------------------------- templates

TEST_F(FirebirdTest, TemplatesNeverPutTheCredentialsOnTheCommandLine)
{
    const QString password = FirebirdDefaults().Password;
    const QString db = QStringLiteral("/dados/minha base [USERNAME].fdb");
    struct Case {
        QString tpl;
        QStringList expected;
    } cases[] = {
        {FirebirdGbakBackup, {"-b", "-v", "-y", "/logs/g.log", db, "/b/c d.fbk"}},
        {FirebirdGbakRestoreCreate, {"-c", "-p", "16384", "-v", "-y", "/logs/g.log", "-use_", "/b/c d.fbk", db}},
        {FirebirdGfixMend, {"-mend", "-ignore", "-full", db}},
        {FirebirdGstatAnalise, {"-d", db}},
        {QStringLiteral("-x \"[logfile]\" -user [username] -pas [password] [Database]"), {"-x", "/logs/g.log", db}},
        {QStringLiteral("-owner [USERNAME]x"), {"-owner", "SYSDBAx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tpl.toStdString());
        const QStringList args = FirebirdTemplateArguments(c.tpl, "/logs/g.log", db, "/b/c d.fbk");
        EXPECT_EQ(args, c.expected);
        EXPECT_FALSE(args.join(u' ').contains(password));
    }
    EXPECT_THROW(FirebirdTemplateArguments(QStringLiteral("-pw=[PASSWORD]"), {}, db, {}), platform::Exception);
    EXPECT_THROW(FirebirdTemplateArguments(QStringLiteral("[PASSWORD]"), {}, db, {}), platform::Exception);
}

// ---------------------------------------------------------------- backup, restore, compaction, repair

TEST_F(FirebirdTest, BackupAndRestoreRoundTripWithGbak)
{
    MakeDatabase({1, 2, 3});
    const QString backup = tmp.filePath(QStringLiteral("copia.fbk"));
    ASSERT_TRUE(FirebirdBackup(backup)) << errors.join(u'\n').toStdString();
    EXPECT_GT(QFileInfo(backup).size(), 0);

    {
        platform::data::TFbSQLConnection c;
        c.Settings.Database = dbPath;
        c.Settings.User = QStringLiteral("SYSDBA");
        c.Connect();
        c.ExecuteDirect(QStringLiteral("DELETE FROM T WHERE X = 2"));
        c.ExecuteDirect(QStringLiteral("INSERT INTO T (X) VALUES (9)"));
        c.Disconnect();
    }
    EXPECT_EQ(Rows(dbPath), QStringLiteral("1,3,9"));
    ASSERT_TRUE(FirebirdRestore(backup)) << errors.join(u'\n').toStdString();
    EXPECT_EQ(Rows(dbPath), QStringLiteral("1,2,3"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(Sibling(QStringLiteral(".tmp"))));

    // Each run has its own log (gbak refuses an existing one), even within the same second.
    const QStringList logs = LogFiles(QStringLiteral("gbak_"));
    ASSERT_EQ(logs.size(), 2);
    for (const QString& log : logs) EXPECT_TRUE(Bytes(FileDirLogs() + log).contains("gbak:")) << log.toStdString();
    EXPECT_EQ(busy, 0);
    EXPECT_EQ(maxBusy, 1);
    EXPECT_FALSE(progress.filter(QStringLiteral("gbak:")).isEmpty());
}

TEST_F(FirebirdTest, FailedBackupLeavesDatabaseAndOldBackupUntouched)
{
    Put(dbPath, "isto não é um banco de dados");
    Put(Sibling(QStringLiteral(".fbk")), "OLD BACKUP");
    std::int32_t before = 0, after = 0;
    EXPECT_FALSE(FirebirdCompact(before, after));
    EXPECT_EQ(errors, QStringList{kBackupFailed});
    EXPECT_EQ(Bytes(dbPath), QByteArray("isto não é um banco de dados"));
    EXPECT_EQ(Bytes(Sibling(QStringLiteral(".fbk"))), QByteArray("OLD BACKUP"));
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(QFileInfo::exists(Sibling(QStringLiteral(".old"))));
    EXPECT_FALSE(QFileInfo::exists(Sibling(QStringLiteral(".tmp"))));
    EXPECT_FALSE(QFileInfo::exists(Sibling(QStringLiteral(".fbk.tmp"))));

    errors.clear();
    EXPECT_FALSE(FirebirdBackup(Sibling(QStringLiteral(".fbk"))));
    EXPECT_EQ(errors, QStringList{kBackupFailed});
    EXPECT_EQ(Bytes(Sibling(QStringLiteral(".fbk"))), QByteArray("OLD BACKUP"));
}

TEST_F(FirebirdTest, CompactionAndRepairRebuildTheDatabaseKeepingTheOldFile)
{
    for (const bool repair : {false, true}) {
        SCOPED_TRACE(repair ? "repair" : "compaction");
        QFile::remove(dbPath);
        MakeDatabase({5, 6});
        const QByteArray original = Bytes(dbPath);
        Put(Sibling(QStringLiteral(".fbk")), "STALE BACKUP");   // replaced by the fresh backup
        Put(Sibling(QStringLiteral(".old")), "STALE OLD COPY"); // replaced by the database
        std::int32_t before = 0, after = 0;
        const bool ok = repair ? FirebirdCorrect(before, after) : FirebirdCompact(before, after);
        ASSERT_TRUE(ok) << errors.join(u'\n').toStdString();
        EXPECT_EQ(before, original.size());
        EXPECT_EQ(after, QFileInfo(dbPath).size());
        EXPECT_GT(after, 0);
        EXPECT_EQ(Rows(dbPath), QStringLiteral("5,6"));
        // The previous file, kept as ".old", still opens with its data.
        EXPECT_EQ(QFileInfo(Sibling(QStringLiteral(".old"))).size(), original.size());
        EXPECT_EQ(Rows(Sibling(QStringLiteral(".old"))), QStringLiteral("5,6"));
        EXPECT_GT(QFileInfo(Sibling(QStringLiteral(".fbk"))).size(), 100);
        EXPECT_FALSE(QFileInfo::exists(Sibling(QStringLiteral(".tmp"))));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

TEST_F(FirebirdTest, FailedRestoreSwapsNothingAndPassesThePasswordOnlyInTheEnvironment)
{
    MakeDatabase({7});
    const QByteArray original = Bytes(dbPath);
    const QString folder = FakeServerFailingRestore();

    std::int32_t before = 0, after = 0;
    EXPECT_FALSE(FirebirdCompact(before, after));
    EXPECT_EQ(QFileInfo(dbPath).size(), original.size()); // not the half-made "partial" file
    EXPECT_EQ(Rows(dbPath), QStringLiteral("7"));
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(QFileInfo::exists(Sibling(QStringLiteral(".old"))));
    EXPECT_FALSE(QFileInfo::exists(Sibling(QStringLiteral(".tmp"))));
    EXPECT_TRUE(QFileInfo::exists(Sibling(QStringLiteral(".fbk")))); // the backup itself worked

    EXPECT_FALSE(FirebirdRestore(Sibling(QStringLiteral(".fbk"))));
    EXPECT_EQ(QFileInfo(dbPath).size(), original.size());
    EXPECT_EQ(Rows(dbPath), QStringLiteral("7"));

    const QString args = QString::fromUtf8(Bytes(folder + QStringLiteral("args.txt")));
    const QString password = FirebirdDefaults().Password;
    EXPECT_TRUE(args.contains(QStringLiteral("-rep"))) << args.toStdString();
    EXPECT_FALSE(args.contains(password));
    EXPECT_FALSE(args.contains(QStringLiteral("-pas")));
    const QStringList env = QString::fromUtf8(Bytes(folder + QStringLiteral("env.txt"))).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(env.size(), 3); // backup, restore of the compaction, restore
    for (const QString& e : env) EXPECT_EQ(e, QStringLiteral("SYSDBA:") + password);
}

TEST_F(FirebirdTest, AdministratorPasswordIsTheSetting)
{
    const TFirebirdDefaults saved = FirebirdDefaults();
    TFirebirdDefaults changed = saved;
    changed.Password = QStringLiteral("outra'senha");
    SetFirebirdDefaults(changed);
    MakeDatabase({1});
    const QString folder = FakeServerFailingRestore();
    EXPECT_TRUE(FirebirdBackup(tmp.filePath(QStringLiteral("x.fbk"))));
    SetFirebirdDefaults(saved);
    EXPECT_EQ(QString::fromUtf8(Bytes(folder + QStringLiteral("env.txt"))), QStringLiteral("SYSDBA:outra'senha\n"));
}

TEST_F(FirebirdTest, AdministratorPasswordSettingIsStoredEncipheredAndReadAtStart)
{
    const TFirebirdDefaults saved = FirebirdDefaults();
    FirebirdLoadSettings(); // no settings file: the built-in default stands
    EXPECT_EQ(FirebirdDefaults().Password, saved.Password);

    FirebirdSaveAdminPassword(QStringLiteral("nova'Senha#1"));
    const QString file = FileDirConfigura() + QStringLiteral("firebird.ini");
    EXPECT_FALSE(QString::fromUtf8(Bytes(file)).contains(QStringLiteral("nova'Senha#1")));
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    SetFirebirdDefaults(saved);
    FirebirdLoadSettings();
    EXPECT_EQ(FirebirdDefaults().Password, QStringLiteral("nova'Senha#1"));
    SetFirebirdDefaults(saved);
}

TEST_F(FirebirdTest, DatabaseHeldByAnotherProgramIsNotReplaced)
{
    MakeDatabase({1});
    const QByteArray original = Bytes(dbPath);
    QProcess holder;
    holder.start(QStringLiteral("flock"), {QStringLiteral("-x"), dbPath, QStringLiteral("sleep"), QStringLiteral("30")});
    ASSERT_TRUE(holder.waitForStarted());
    for (int i = 0; i < 100 && !FileInUse(dbPath); ++i) QThread::msleep(20);
    ASSERT_TRUE(FileInUse(dbPath));

    std::int32_t before = 77, after = 88;
    EXPECT_FALSE(FirebirdCorrect(before, after));
    EXPECT_EQ(before, 77);
    EXPECT_EQ(after, 88);
    EXPECT_FALSE(FirebirdCompact(before, after));
    EXPECT_FALSE(FirebirdRestore(tmp.filePath(QStringLiteral("qualquer.fbk"))));
    EXPECT_EQ(errors, (QStringList{kInUse, kInUse, kInUse}));
    EXPECT_TRUE(LogFiles(QStringLiteral("g")).isEmpty()); // no tool ran
    holder.kill();
    holder.waitForFinished();
    EXPECT_TRUE(Bytes(dbPath) == original) << "database changed";
    EXPECT_FALSE(QFileInfo::exists(Sibling(QStringLiteral(".fbk"))));
}

// ---------------------------------------------------------------- creation and analysis

TEST_F(FirebirdTest, CreateDatabaseMakesAUtf8FileWithLargePages)
{
    dbPath = tmp.filePath(QStringLiteral("Dados/it's new.fdb"));
    SetFirebirdDatabasePath(dbPath);
    FirebirdCreateDatabase();
    ASSERT_TRUE(QFileInfo(dbPath).isFile()) << errors.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(FileDirTemp() + QStringLiteral("criabase.sql")));

    platform::data::TFbSQLConnection c;
    TOvZeosFirebirdManager m;
    m.Database = dbPath;
    m.SetConnection(&c);
    m.ApplyConfig();
    m.ConnectionOpen(false);
    auto q = m.CreateQuery(QStringLiteral("SELECT MON$PAGE_SIZE, TRIM(RDB$CHARACTER_SET_NAME), TRIM(MON$OWNER) "
                                          "FROM MON$DATABASE CROSS JOIN RDB$DATABASE"),
                           false, true);
    q->Open();
    EXPECT_EQ(q->Fields()[0].AsVariant().toInt(), 16384);
    EXPECT_EQ(q->Fields()[1].AsVariant().toString(), QStringLiteral("UTF8"));
    EXPECT_EQ(q->Fields()[2].AsVariant().toString(), QStringLiteral("SYSDBA"));
    q.reset();
    m.ConnectionClose();
}

TEST_F(FirebirdTest, AnaliseTextSumsTheTablesOfGstat)
{
    const QString output = QStringLiteral(
        "Database \"/d/x.fdb\"\n"
        "Database header page information:\n"
        "\tPage size\t\t8192\n"
        "\tODS version\t\t12.0\n"
        "\n"
        "Analyzing database pages ...\n"
        "CLIENTE (128)\n"
        "    Primary pointer page: 160, Index root page: 161\n"
        "    Pointer pages: 1, data page slots: 3\n"
        "    Data pages: 3, average fill: 75%\n"
        "    Primary pages: 2, secondary pages: 1, swept pages: 0\n"
        "    Fill distribution:\n"
        "\t 0 - 19% = 1\n"
        "\n"
        "Log\n"
        "    Primary pointer page: 170, Index root page: 171\n"
        "    Data pages: 1, average fill: 10%\n"
        "    Primary pages: 1, secondary pages: 0, swept pages: 0\n"
        "\n"
        "Gstat completion time Wed Dec 16 20:23:08 2026\n");
    const QStringList lines = FirebirdAnaliseText(output).split(u'\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("TAMANHO DE PÁGINA DA BASE: 8192"));
    EXPECT_EQ(lines[1], QStringLiteral("TABELA: CLIENTE").leftJustified(60) + QStringLiteral("PÁGINAS: 3 (24,00KB)").leftJustified(30) +
                            QStringLiteral("PRIMÁRIAS: 2").leftJustified(20) + QStringLiteral("SECUNDÁRIAS: 1").leftJustified(20) +
                            QStringLiteral("PREEENCHIMENTO: 75%").leftJustified(20));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("TABELA: LOG ")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("PÁGINAS: 1 (8,00KB)")));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("TOTAL").leftJustified(60) + QStringLiteral("PÁGINAS: 4 (32,00KB)").leftJustified(30) +
                            QStringLiteral("PRIMÁRIAS: 3").leftJustified(20) + QStringLiteral("SECUNDÁRIAS: 1").leftJustified(20));

    try {
        FirebirdAnaliseText(QStringLiteral("Page size\t\t?\n"));
        ADD_FAILURE() << "no error for an unreadable page size";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível ler o tamanho de página (page size)!"));
    }
}

TEST_F(FirebirdTest, AnaliseOfARealDatabaseIsShownThenDeleted)
{
    MakeDatabase({1, 2, 3});
    FirebirdAnalise();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(opened.startsWith(QStringLiteral("TAMANHO DE PÁGINA DA BASE: 16384"))) << opened.toStdString();
    EXPECT_TRUE(opened.contains(QStringLiteral("TABELA: T "))) << opened.toStdString();
    EXPECT_EQ(information, QStringList{QStringLiteral("Gerado com sucesso, o arquivo txt foi aberto em sua tela e depois excluído!")});
    EXPECT_FALSE(QFileInfo::exists(FileDirTemp() + QStringLiteral("gstat_analise.txt")));

    opened.clear();
    information.clear();
    SetFirebirdDatabasePath(tmp.filePath(QStringLiteral("nada.fdb")));
    FirebirdAnalise();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Não foi possível extrair os dados usando gstat!")});
    EXPECT_TRUE(opened.isEmpty());
}

// ---------------------------------------------------------------- services and network

TEST_F(FirebirdTest, ServicesListAddsAndRemovesTheLineOfTheProgramsPort)
{
    const QString file = tmp.filePath(QStringLiteral("services"));
    platform::SetServicesListFile(file);
    FirebirdAddWindowsServiceList();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Arquivo \"") + file + QStringLiteral("\" não encontrado!")});

    const QByteArray original = "ftp\t\t21/tcp\ngds_db\t\t3050/tcp\t\t# InterBase Database Remote Protocol\n";
    Put(file, original);
    EXPECT_EQ(FirebirdServiceListIndex(QString::fromUtf8(original).split(u'\n'), 3067), -1);
    EXPECT_EQ(FirebirdServiceListIndex(QString::fromUtf8(original).split(u'\n'), 3050), 1);

    answer = false;
    FirebirdAddWindowsServiceList(); // declined: nothing written
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(Bytes(file), original);

    answer = true;
    FirebirdAddWindowsServiceList();
    EXPECT_EQ(questions.last(), QStringLiteral("Deseja adicionar o serviço do Firebird e sua porta na lista de serviços do Windows?"));
    EXPECT_EQ(Bytes(file), original + QStringLiteral("gds_db           3067/tcp                       # Serviço Firebird\n").toUtf8());

    FirebirdAddWindowsServiceList();
    EXPECT_EQ(warnings, QStringList{QStringLiteral("O serviço do Firebird já foi configurado anteriormente, deseja remover ele da lista?")});
    EXPECT_EQ(Bytes(file), original);
    EXPECT_EQ(information, (QStringList{QStringLiteral("Concluído com sucesso!"), QStringLiteral("Concluído com sucesso!")}));
}

TEST_F(FirebirdTest, ServiceControlAndFirewallSayWhenTheSystemHasNone)
{
    FirebirdStartService();
    FirebirdInstallService();
    FirebirdFirewall();
    ASSERT_EQ(errors.size(), 3);
    for (const QString& e : errors) EXPECT_TRUE(e.contains(QStringLiteral("não disponível neste sistema"))) << e.toStdString();
}

} // namespace
