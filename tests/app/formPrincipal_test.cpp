// The main window after the program's real start on a fresh installation (the login answered by
// the users module's prompt): modules by segment, caption, module grid, permissions, notices,
// dashboard, system message, the clean-up of the logs and the application-wide error handler.
#include "app/datamodule.h"
#include "app/formPrincipal.h"
#include "app/fresh_install.h"
#include "support/initial_code_prompt.h"
#include "app/libApplication.h"
#include "app/uniDataExecutaSql.h"
#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/people/uniDataUsuario.h"
#include "case/libCaseData.h"
#include "platform/data/DataSet.h"
#include "platform/data/SQLConnection.h"
#include "business/screens/dialogs/formSobre.h"
#include "case/libCaseForm.h"
#include "core/libAjustes.h"
#include "core/libApplication.h"
#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "core/liblog.h"
#include "core/libsofthouse.h"
#include "core/uniDataSistema.h"
#include "core/uniSegmentos.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace ordavo;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.ok);
        ASSERT_TRUE(install.PutDatabase());
        Prepare();
        FileSetExeDir(install.root + QStringLiteral("/Bin"));
        SetParams({});
        SetAccessCodePrompt(testsupport::InitialCodePrompt());
        int failure = 0;
        form = ApplicationStart(&failure);
        ASSERT_TRUE(form) << failure;
        window = dynamic_cast<TfrPrincipal*>(form.get());
        ASSERT_TRUE(window);
        DialogTestBegin();
    }
    void TearDown() override
    {
        DialogTestEnd();
        form.reset();
        ApplicationEnd();
        ResetAvisoSources();
        SetAccessCodePrompt({});
        FileDirDone();
        FileSetExeDir(QString());
    }
    // Files put in the installation before the start.
    virtual void Prepare() {}
    TOvAbstractManager* M() { return DBMainManager(); }
    QStringList Shown()
    {
        QStringList list;
        for (const TDialogShown& d : DialogTestShown()) list << d.Message;
        return list;
    }
    QString Codes()
    {
        return window->ModuleCodesShown();
    }

    apptest::FreshInstall install;
    std::unique_ptr<QWidget> form;
    TfrPrincipal* window = nullptr;
};

} // namespace

TEST_F(MainWindowTest, ModuleButtonsFollowTheSegment)
{
    window->show();
    EXPECT_EQ(Codes(), QStringLiteral("TWZXUVY"));
    seg_setatual(TGestaoSegmento::gsPonto);
    window->InterfaceCreateModules();
    EXPECT_EQ(Codes(), QStringLiteral("Z[\\]j"));
}

TEST_F(MainWindowTest, CaptionNamesTheStationAndTheModuleGridHasThreeOrFourColumns)
{
    window->show();
    const QString caption = window->Caption();
    EXPECT_TRUE(caption.startsWith(soft_getsoftware() + QStringLiteral(" / versão ") + QString::fromLatin1(SisVersaoTexto) +
                                   QStringLiteral(" / SERVIDOR / ")))
        << caption.toStdString();
    QFile::remove(install.root + QStringLiteral("/Configura/servidor.ini"));
    EXPECT_TRUE(window->Caption().contains(QStringLiteral(" / TERMINAL / "))) << window->Caption().toStdString();
    // no software name: the title starts with the version
    QFile::remove(install.root + QStringLiteral("/Configura/softhouse.ini"));
    EXPECT_TRUE(window->Caption().startsWith(QStringLiteral("versão "))) << window->Caption().toStdString();

    struct Case {
        int width, count, columns, rows;
    };
    for (const Case& c : {Case{1040, 22, 4, 6}, Case{700, 22, 3, 8}, Case{2000, 22, 4, 6}, Case{300, 0, 3, 0}}) {
        const TModuleGrid g = ModuleGrid(c.width, c.count);
        EXPECT_EQ(g.Columns, c.columns) << c.width;
        EXPECT_EQ(g.Rows, c.rows) << c.width;
    }
    // the window lays its buttons out by its own panel's width
    EXPECT_EQ(window->Grid().Columns, ModuleGrid(window->pnModuloInterno->width(), 7).Columns);
}

TEST_F(MainWindowTest, ProductStockAndSalesButtonsOpenTheirLists)
{
    window->show();
    ASSERT_TRUE(M()->ExecuteSQL(QStringLiteral("DELETE FROM LOGSIS")));
    const int before = window->Refreshes();
    for (const QChar code : {QChar(u'W'), QChar(u'i'), QChar(u'X')}) window->ModuleClick(code);
    // each list logs its access; none is "not available"
    EXPECT_EQ(DBGetFieldListValues(M(), QStringLiteral("SELECT LOS_MODULO FROM LOGSIS WHERE LOS_OPERACAO = "
                                                       "'ACESSAR' ORDER BY LOS_MODULO"))
                  .split(u'\n'),
              (QStringList{QStringLiteral("Produtos e Serviços"), QStringLiteral("Produtos e Serviços"),
                           QStringLiteral("Vendas")}));
    EXPECT_FALSE(Shown().contains(QStringLiteral("Este módulo ainda não está disponível nesta versão do sistema!")));
    EXPECT_EQ(window->Refreshes(), before + 3);
}

TEST_F(MainWindowTest, BlockedKeysOpenNothingAndRebuildNothing)
{
    window->show();
    // nobody unlocks the blocked keys
    SetAccessCodePrompt([](const QString&, QString&) { return false; });
    CaseUsuario().LoggedPermissions = QStringLiteral("{EST-ACESSO}{MAI-BANCODADOS}");
    const int before = window->Refreshes();
    window->ModuleClick(u'Y');
    window->itSQL->trigger();
    window->itConfigFirebird->trigger();
    window->itUsuariosConectados->trigger();
    window->itMemoriaUsada->trigger();
    window->itMemoriaUsadaSQL->trigger();
    EXPECT_EQ(window->Refreshes(), before);
    EXPECT_FALSE(ExecSQL().Window());
    // only the permission test's own message, once per command
    const QString denied = QStringLiteral("O usuário não tem permissão para acessar o módulo ou função!");
    EXPECT_EQ(Shown(), QStringList(6, denied));

    // a module of a later version says so and refreshes
    window->ModuleClick(u'g');
    EXPECT_EQ(Shown().mid(6), QStringList{QStringLiteral("Este módulo ainda não está disponível nesta versão do sistema!")});
    EXPECT_EQ(window->Refreshes(), before + 1);
}

TEST_F(MainWindowTest, NoticesShowTheSourcesWithAlertsInTableOrder)
{
    window->show();
    int counted = 0;
    auto source = [&counted](const char* name, int count) {
        TAvisoSource s;
        s.Name = QString::fromLatin1(name);
        const QString title = QStringLiteral("Título ") + s.Name;
        s.Title = [title] { return title; };
        s.Count = [&counted, count] {
            ++counted;
            return count;
        };
        s.Open = [] {};
        return s;
    };
    AvisoSources() = {source("A", 2), source("B", 0), source("C", 5)};
    window->InterfaceCreateAvisos();
    QStringList captions;
    for (QPushButton* b : window->AvisoButtons()) captions << b->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Título A (2)"), QStringLiteral("Título C (5)")}));
    EXPECT_TRUE(window->pnAvisoExterno->isVisible());
    EXPECT_EQ(counted, 3);

    IniSaveBool(QStringLiteral("diversos.ini"), QStringLiteral("avisos"), QStringLiteral("desativa_avisos"), true);
    window->InterfaceCreateAvisos();
    EXPECT_TRUE(window->AvisoButtons().isEmpty());
    EXPECT_FALSE(window->pnAvisoExterno->isVisible());
    EXPECT_EQ(counted, 3);
}

// The notice sources of this version on a real installation: every case starts and counts its
// alerts without an error, in the order of the notices area.
TEST_F(MainWindowTest, DefaultNoticeSourcesCountOnARealInstallation)
{
    ResetAvisoSources();
    QStringList titles;
    for (const TAvisoSource& s : AvisoSources()) {
        EXPECT_GE(s.Count(), 0) << s.Name.toStdString();
        titles << s.Title();
    }
    EXPECT_EQ(titles, (QStringList{"Tabela IBPT", "NF-e / NFC-e", "PDV", "Entregas das Compras", "Produção",
                                   "Lotes dos Produtos", "Produtos e Serviços", "Compras", "Funcionários",
                                   "Clientes/Fornecedores"}));
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join(u'|').toStdString();
}

class DashboardTest : public MainWindowTest {
    void Prepare() override
    {
        install.Put(QStringLiteral("Estrutura/dashboard.xml"),
                    "<DASHBOARD><ITEMS><ITEM><ID>LUCRO</ID><NOME>Lucro</NOME>"
                    "<SQLCONSULTA>SELECT 1 FROM RDB$DATABASE</SQLCONSULTA></ITEM></ITEMS></DASHBOARD>");
    }
};

TEST_F(DashboardTest, DashboardAreaNeedsMoreThan670Pixels)
{
    ASSERT_TRUE(DBMainManager()->ExecuteSQL(QStringLiteral("UPDATE AJUSTE SET AJU_VALOR = '1' WHERE AJU_UUID = 'cfgDashboard'")));
    ASSERT_TRUE(Ajustes().DashBoardLiberado());
    window->show();
    window->setWindowState(Qt::WindowNoState);
    for (const auto& [height, shown] : {std::pair{670, false}, std::pair{671, true}}) {
        window->resize(1000, height);
        window->InterfaceDashboard();
        EXPECT_EQ(window->pnDashExterno->isVisible(), shown) << height;
    }
}

TEST_F(MainWindowTest, SystemMessagePopsUpOnTenDaysAndAgainWhenChanged)
{
    const QDate first(2026, 3, 1);
    int shown = 0;
    for (int day = 0; day < 11; ++day) shown += MensagemDiaria(QStringLiteral("MANUTENÇÃO"), first.addDays(day));
    EXPECT_EQ(shown, 10);
    EXPECT_FALSE(MensagemDiaria(QStringLiteral("MANUTENÇÃO"), first.addDays(11)));
    EXPECT_TRUE(MensagemDiaria(QStringLiteral("NOVA"), first.addDays(12)));
    EXPECT_EQ(IniLoadInteger(QStringLiteral("mensagemaviso.ini"), QStringLiteral("geral"),
                             QStringLiteral("ultima_contagem"), -1),
              1);
    EXPECT_FALSE(MensagemDiaria(QStringLiteral("NOVA"), first.addDays(12)));

    // the status strip joins the lines; the warning keeps them
    ASSERT_TRUE(M()->ExecuteSQL(QStringLiteral("UPDATE SISTEMA SET SIS_MENSAGEM = 'LINHA 1' || ASCII_CHAR(13) || "
                                               "ASCII_CHAR(10) || 'LINHA 2'")));
    window->InterfaceSetStatus(first.addDays(20));
    EXPECT_EQ(window->lbTextoPromo->text(), QStringLiteral("LINHA 1 LINHA 2"));
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("LINHA 1\r\nLINHA 2")});
}

TEST_F(MainWindowTest, CleanUpKeepsRetentionDaysAndDeletedKeysAtLeastTenDays)
{
    ASSERT_TRUE(M()->ExecuteSQL(QStringLiteral("UPDATE AJUSTE SET AJU_VALOR = '5' WHERE AJU_UUID = 'cfgLogApagarDias'")));
    ASSERT_EQ(GetConfigValue(QStringLiteral("cfgLogApagarDias")), QStringLiteral("5"));
    for (int age : {4, 6}) {
        ASSERT_TRUE(M()->ExecuteSQL(QStringLiteral("INSERT INTO LOGDB (LOD_UUID, LOD_DATA) VALUES ('L%1', CURRENT_DATE - %1)").arg(age)));
    }
    for (int age : {6, 11}) {
        ASSERT_TRUE(M()->ExecuteSQL(
            QStringLiteral("INSERT INTO SISTEMADELETE (SID_TABLE, SID_SQL, SID_DATAHORA) VALUES ('T', 'S%1', CURRENT_TIMESTAMP - %1)").arg(age)));
    }
    dmDados()->LimpaLogs();
    EXPECT_EQ(DBGetValueString(M(), QStringLiteral("SELECT LIST(LOD_UUID) FROM LOGDB WHERE LOD_UUID STARTING 'L'")),
              QStringLiteral("L4"));
    // (the start-up's own deletions, as of the initial access code, are recent and kept too)
    EXPECT_EQ(DBGetValueString(M(), QStringLiteral("SELECT LIST(SID_SQL) FROM SISTEMADELETE WHERE SID_TABLE = 'T'")),
              QStringLiteral("S6"));

    struct Case {
        const char* text;
        int blank, minimum, days;
    };
    for (const Case& c : {Case{"", 15, 0, 15}, Case{"5", 15, 0, 5}, Case{"5", 15, 10, 10}, Case{"1.000", 15, 0, 1000},
                          Case{"7,9", 15, 0, 7}, Case{"-3", 15, 0, -1}, Case{"abc", 15, 0, -1}, Case{"", -1, 0, -1}})
        EXPECT_EQ(DiasRetencao(QString::fromUtf8(c.text), c.blank, c.minimum), c.days) << c.text;
}

TEST_F(MainWindowTest, AccessViolationsGoToTheirFileAndNeverToTheScreen)
{
    apErrorsException(QStringLiteral("Access violation at address 0040A1B2"));
    const QStringList lines = install.Read(QStringLiteral("Logs/accessviolation.txt")).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("###### ERRO EM "))) << lines[0].toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("ERRO: Access violation at address 0040A1B2")));
    apErrorsException(QStringLiteral("TControl.InvalidatePreferredSize falhou"));
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join(u'\n').toStdString();
    apErrorsException(QStringLiteral("invalidatepreferredsize"));
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("invalidatepreferredsize")});
}

TEST_F(MainWindowTest, AboutBoxCopiesTitlesAndLinesButNotTheClosingNote)
{
    TFormSobre sobre;
    sobre.Execute();
    const QString text = QApplication::clipboard()->text();
    const QString bar = QString(28, u'=');
    EXPECT_TRUE(text.startsWith(bar + QStringLiteral("\r\nSoftware / Fornecedor\r\n") + bar + QStringLiteral("\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nInstalação: SERVIDOR\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Usuário Logado: ") + CaseUsuario().LoggedUserName));
    EXPECT_TRUE(text.contains(QStringLiteral("Banco de Dados: Firebird 3."))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("As informações foram copiadas")));
    EXPECT_EQ(text, sobre.Texto);
}

TEST_F(MainWindowTest, LostConnectionComesBackOnTheSameRecordsWithTheSession)
{
    TOvAbstractManager* m = M();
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
    ASSERT_FALSE(key.isEmpty());

    TdmDados* dm = dmDados();
    ASSERT_TRUE(dm->tmReconecta.isActive());
    dm->zConnection->NoteConnectionLost();
    dm->Reconecta();
    EXPECT_TRUE(dm->zConnection->Connected());
    EXPECT_TRUE(dm->tmReconecta.isActive());
    ds = pessoas.DataObject()->ReadDataset();
    EXPECT_TRUE(ds->Active());
    EXPECT_EQ(ds->RecNo(), 37);
    EXPECT_EQ(pessoas.GetValueStr(QStringLiteral("PES_UUID")), key);
    EXPECT_EQ(DBGetValueString(m, QStringLiteral("SELECT USU_UUID || '|' || FUN_UUID FROM USUARIOLOGADO")),
              QStringLiteral("IDDEFAULT|IDDEFAULT"));
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join(u'\n').toStdString();
}
