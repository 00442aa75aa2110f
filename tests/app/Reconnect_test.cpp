// The program's reconnection against a real Firebird server on 127.0.0.1: a client station starts
// on a database the server holds, the server is killed under it and started again; the timer's
// attempts show nothing while it is away, and afterwards the lists stand on their records and the
// session is registered on the new attachment.
#include "app/datamodule.h"
#include "app/fresh_install.h"
#include "support/initial_code_prompt.h"
#include "app/libApplication.h"
#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/people/uniDataUsuario.h"
#include "case/libCaseData.h"
#include "core/libApplication.h"
#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "core/libfiles.h"
#include "platform/data/DataSet.h"
#include "platform/data/SQLConnection.h"
#include "support/fb_server.h"
#include "support/required.h"
#include "ui/libDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ordavo;
using testsupport::TTestServer;

namespace {

class ReconnectTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        DialogTestEnd();
        form.reset();
        ApplicationEnd();
        SetAccessCodePrompt({});
        FileDirDone();
        FileSetExeDir(QString());
    }
    QStringList Shown()
    {
        QStringList list;
        for (const TDialogShown& d : DialogTestShown()) list << d.Message;
        return list;
    }

    std::unique_ptr<QWidget> form;
};

} // namespace

TEST_F(ReconnectTest, ServerStoppedAndStartedAgainBringsTheRecordsAndTheSessionBack)
{
    ORDAVO_REQUIRE(!TTestServer::ServerProgram().isEmpty(), "the Firebird server program is not installed");
    apptest::FreshInstall install;
    ASSERT_TRUE(install.ok);
    ASSERT_TRUE(install.PutDatabase());
    QTemporaryDir serverDir;
    ASSERT_TRUE(serverDir.isValid());
    TTestServer server(serverDir.path(), TTestServer::RandomPassword());
    ORDAVO_REQUIRE(server.Start(), "the Firebird server did not start: " + server.Error().toStdString());

    // a client station whose database lives on the server
    const QString file = serverDir.path() + QStringLiteral("/DBGESTAO.FDB");
    ASSERT_TRUE(QFile::rename(install.root + QStringLiteral("/Dados/DBGESTAO.FDB"), file));
    ASSERT_TRUE(QFile::remove(install.root + QStringLiteral("/Configura/servidor.ini")));
    FileSetExeDir(install.root + QStringLiteral("/Bin"));
    FileDirInit();
    {
        TOvZeosFirebirdManager settings;
        settings.Database = server.DatabaseName(file);
        settings.Host = QStringLiteral("127.0.0.1");
        settings.UserName = QStringLiteral("SYSDBA");
        settings.Password = server.Password();
        settings.SaveConnectionToFile();
    }
    SetParams({});
    SetAccessCodePrompt(testsupport::InitialCodePrompt());
    int failure = 0;
    form = ApplicationStart(&failure);
    ASSERT_TRUE(form) << failure << " " << install.Read(QStringLiteral("Logs/inicializa.txt")).toStdString();
    DialogTestBegin();

    TdmDados* dm = dmDados();
    TOvAbstractManager* m = DBMainManager();
    // really over the network, to the server that is killed below
    EXPECT_EQ(DBGetValueString(m, QStringLiteral("SELECT TRIM(MON$REMOTE_PROTOCOL) FROM MON$ATTACHMENTS "
                                                 "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION")),
              QStringLiteral("TCPv4"));
    const QString sessao = DBGetValueString(m, QStringLiteral("SELECT USU_UUID || '|' || EMP_UUID || '|' || "
                                                              "COALESCE(FUN_UUID, '-') FROM USUARIOLOGADO"));
    ASSERT_FALSE(sessao.isEmpty());
    for (int i = 1; i <= 45; ++i)
        ASSERT_TRUE(m->ExecuteSQL(QStringLiteral("INSERT INTO PESSOA (PES_UUID, PES_NOME, EMP_UUID) VALUES ('P%1', "
                                                 "'PESSOA %1', 'IDDEFAULT')")
                                      .arg(i, 3, 10, QChar(u'0'))));
    TCaseForm& pessoas = CasePessoa();
    pessoas.Start();
    pessoas.OpenDataset(QString(), QStringLiteral("ORDER BY PES_UUID"));
    platform::data::TDataSet* ds = pessoas.DataObject()->ReadDataset();
    ds->SetRecNo(37);
    ASSERT_EQ(ds->RecNo(), 37);
    const QString key = pessoas.GetValueStr(QStringLiteral("PES_UUID"));
    ASSERT_TRUE(dm->tmReconecta.isActive());

    // the server goes away: every tick tries again, silently, and keeps the timer going
    server.Stop();
    for (int tick = 0; tick < 2; ++tick) {
        dm->Reconecta();
        EXPECT_FALSE(dm->zConnection->Connected());
        EXPECT_TRUE(dm->tmReconecta.isActive());
    }
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join(u'\n').toStdString();

    // back on its port: the next tick reconnects
    ASSERT_TRUE(server.Restart()) << server.Error().toStdString();
    dm->Reconecta();
    ASSERT_TRUE(dm->zConnection->Connected());
    EXPECT_TRUE(dm->tmReconecta.isActive());
    ds = pessoas.DataObject()->ReadDataset();
    ASSERT_TRUE(ds->Active());
    EXPECT_EQ(ds->RecNo(), 37);
    EXPECT_EQ(pessoas.GetValueStr(QStringLiteral("PES_UUID")), key);
    EXPECT_EQ(DBGetValueString(m, QStringLiteral("SELECT USU_UUID || '|' || EMP_UUID || '|' || COALESCE(FUN_UUID, '-') "
                                                 "FROM USUARIOLOGADO")),
              sessao);
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join(u'\n').toStdString();
}
