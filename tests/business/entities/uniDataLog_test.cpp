// The three logs on an embedded database made from the installed structure: the operation log's
// rows (switch, size, quoting), the speed log's rows and stopwatch, and the details dialog of each
// log's screen.
#include "business/entities/structure_db.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/entities/uniDataLogDB.h"
#include "business/entities/uniDataLogSIS.h"
#include "business/entities/uniDataLogSpeed.h"
#include "case/libCaseItems.h"
#include "core/libDBManager.h"
#include "support/format_guard.h"
#include "ui/libDialogs.h"

#include <QCoreApplication>
#include <QPixmap>


using namespace ordavo;

namespace {

const QString kEmpresa = QStringLiteral("IDDEFAULT");

class LogTest : public casetest::StructureDbTest {
protected:
    void SetUp() override
    {
        casetest::StructureDbTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Structure({"tb_usuariologado.sql", "tb_ajuste.sql", "tb_empresa.sql", "tb_usuario.sql", "tb_funcionario.sql",
                                           "tb_logsis.sql", "tb_logspeed.sql", "tb_logdb.sql", "tr_logsis_sessao.sql", "tr_logspeed_sessao.sql",
                                           "tr_logdb_sessao.sql"}));
        ASSERT_NO_FATAL_FAILURE(Installed({"logsis.xml", "logspeed.xml", "logdb.xml"}));
        Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA) VALUES ('IDDEFAULT', 'PADRAO')"));
        Setting(QStringLiteral("cfgLogApagarDias"), QStringLiteral("15"));
        SetDBMainManager(db.Manager.get()); // the settings are read through it
        TEmpresaServices services;
        services.EmpresaLogada = [] { return kEmpresa; };
        SetEmpresaServices(services);
    }
    void TearDown() override
    {
        TEmpresaServices services;
        services.EmpresaLogada = [] { return QString(); };
        SetEmpresaServices(services);
        SetDBMainManager(nullptr);
        casetest::StructureDbTest::TearDown();
    }
};

TEST_F(LogTest, OperationLogRowsFollowTheSwitchAndKeepTheirTexts)
{
    TCaseLogSIS log(&manager);
    struct Case {
        const char* Dias; // "cfgLogApagarDias"
        int Rows;         // rows written by one call
    };
    const Case cases[] = {{"0", 0}, {"-3", 0}, {"", 0}, {"x", 0}, {"1", 1}, {"30", 1}};
    for (const Case& c : cases) {
        Setting(QStringLiteral("cfgLogApagarDias"), QString::fromLatin1(c.Dias));
        const int before = Count(QStringLiteral("SELECT COUNT(*) FROM LOGSIS"));
        log.AddLog(QStringLiteral("ACESSAR"), QStringLiteral("Empresas"), QStringLiteral("x"));
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM LOGSIS")) - before, c.Rows) << c.Dias;
    }

    // quotes reach the row unchanged; the detail starts with the addresses and a line break
    Exec(QStringLiteral("DELETE FROM LOGSIS"));
    log.AddLog(QStringLiteral("AÇÃO"), QStringLiteral("D'Ávila's"), QStringLiteral("it's '; DROP TABLE LOGSIS; --"));
    EXPECT_EQ(Value(QStringLiteral("SELECT LOS_MODULO FROM LOGSIS")), QStringLiteral("D'Ávila's"));
    EXPECT_EQ(Value(QStringLiteral("SELECT LOS_OPERACAO FROM LOGSIS")), QStringLiteral("AÇÃO"));
    const QString detalhes = Value(QStringLiteral("SELECT LOS_DETALHES FROM LOGSIS"));
    EXPECT_TRUE(detalhes.startsWith(QStringLiteral("IP: "))) << detalhes.toStdString();
    EXPECT_TRUE(detalhes.endsWith(QStringLiteral("\r\nit's '; DROP TABLE LOGSIS; --")));
    EXPECT_EQ(Value(QStringLiteral("SELECT EMP_UUID FROM LOGSIS")), kEmpresa);
    EXPECT_EQ(Value(QStringLiteral("SELECT LOS_UUID FROM LOGSIS")).size(), 36);
    EXPECT_FALSE(Value(QStringLiteral("SELECT LOS_DATA FROM LOGSIS")).isEmpty()) << "dated by the database";

    // a long detail is cut to 15000 characters, the "IP: " prefix included
    Exec(QStringLiteral("DELETE FROM LOGSIS"));
    log.AddLog(QStringLiteral("SALVAR"), QStringLiteral("Empresas"), QString(20000, u'é'));
    const QString longo = Value(QStringLiteral("SELECT LOS_DETALHES FROM LOGSIS"));
    EXPECT_EQ(longo.size(), 15000);
    EXPECT_TRUE(longo.startsWith(QStringLiteral("IP: ")));
    EXPECT_TRUE(longo.endsWith(u'é'));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(LogTest, AFailedWriteIsReportedAndNeverRaised)
{
    Exec(QStringLiteral("DROP TABLE LOGSIS"));
    Exec(QStringLiteral("DROP TABLE LOGSPEED"));
    TCaseLogSIS log(&manager);
    TCaseLogSpeed speed(&manager);
    EXPECT_NO_THROW(log.AddLog(QStringLiteral("ACESSAR"), QStringLiteral("Empresas"), QString()));
    EXPECT_NO_THROW(speed.GeraLog(QStringLiteral("Empresas"), QStringLiteral("SELECT 1"), 1.0));
    const QString all = errors.join(u'|');
    EXPECT_TRUE(all.contains(QStringLiteral("LOGSIS")) && all.contains(QStringLiteral("LOGSPEED"))) << all.toStdString();
}

TEST_F(LogTest, SpeedLogRowsAndStopwatch)
{
    FormatGuard guard;
    platform::DefaultFormatSettings().DecimalSeparator = u',';
    platform::DefaultFormatSettings().ThousandSeparator = u'.';
    TCaseLogSpeed speed(&manager);

    // the stopwatch: nothing measured without a start; a start runs until the end
    EXPECT_EQ(speed.EndLogTime(), 0.0);
    speed.StartLogTime();
    EXPECT_TRUE(speed.Running());
    const double measured = speed.EndLogTime();
    EXPECT_GE(measured, 0.0);
    EXPECT_FALSE(speed.Running());
    EXPECT_EQ(speed.EndLogTime(), 0.0);

    struct Case {
        QString Sql;
        double Seconds;
        QString StoredSql;
        const char* StoredSeconds;
    };
    const Case cases[] = {
        {QStringLiteral("SELECT * FROM PESSOA WHERE PES_NOME = 'ANA' AND PES_TIPO <> 'X'"), 0.25,
         QStringLiteral("SELECT * FROM PESSOA WHERE PES_NOME = \"ANA\" AND PES_TIPO <> \"X\""), "0.2500"},
        {QStringLiteral("SELECT 1 FROM RDB$DATABASE"), 1234.5, QStringLiteral("SELECT 1 FROM RDB$DATABASE"),
         "1234.5000"},
        {QString(), 0.0, QString(), "0.0000"},
    };
    for (const Case& c : cases) {
        Exec(QStringLiteral("DELETE FROM LOGSPEED"));
        speed.GeraLog(QStringLiteral("Estatística de Curva ABC"), c.Sql, c.Seconds);
        EXPECT_EQ(Value(QStringLiteral("SELECT LOS_SQL FROM LOGSPEED")), c.StoredSql);
        EXPECT_EQ(Value(QStringLiteral("SELECT CAST(LOS_SEGUNDOS AS VARCHAR(30)) FROM LOGSPEED")),
                  QString::fromLatin1(c.StoredSeconds));
        EXPECT_EQ(Value(QStringLiteral("SELECT LOS_MODULO FROM LOGSPEED")), QStringLiteral("Estatística de Curva ABC"));
    }
    // every call adds a row
    speed.GeraLog(QStringLiteral("A"), QStringLiteral("SELECT 1"), 0.5);
    speed.GeraLog(QStringLiteral("A"), QStringLiteral("SELECT 1"), 0.5);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM LOGSPEED")), 3);

    // a case's measurement names its form and stores its read SQL; no case, no row
    TCaseLogSIS sis(&manager);
    sis.OpenDataset();
    Exec(QStringLiteral("DELETE FROM LOGSPEED"));
    speed.GeraLog(&sis, 0.125);
    speed.GeraLog(static_cast<TCaseForm*>(nullptr), 1.0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM LOGSPEED")), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT LOS_MODULO FROM LOGSPEED")), QStringLiteral("Log do Sistema"));
    EXPECT_TRUE(Value(QStringLiteral("SELECT LOS_SQL FROM LOGSPEED")).contains(QStringLiteral("FROM LOGSIS")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// What the details dialog showed: its caption, and each control's name, caption and text.
struct Shown {
    QString Caption;
    QStringList Rows; // "name|caption|text"
};

Shown Detalhes(TCaseForm& caso)
{
    Shown shown;
    DialogTestAnswer([&shown, &caso](TOvForm& form) {
        for (const auto& c : form.Controls)
            shown.Rows << c->Name + u'|' + c->Caption + u'|' + form.GetValueStr(c->Name);
        // for a person to look at: ORDAVO_SCREENSHOT names the folder of the pictures
        const QString folder = qEnvironmentVariable("ORDAVO_SCREENSHOT");
        if (!folder.isEmpty() && form.Form) {
            form.Form->show();
            QCoreApplication::processEvents();
            form.Form->grab().save(folder + QStringLiteral("/detalhes_") + caso.ID.toLower() + QStringLiteral(".png"));
            form.Form->hide();
        }
        return int(mrOk);
    });
    TCaseAction* detalhes = caso.Actions.empty() ? nullptr : caso.Actions.front().get();
    caso.DoEvent(QStringLiteral("ADETALHES"), TCaseEventCode::cevAction, cepBefore, detalhes);
    const auto dialogs = DialogTestShown();
    if (!dialogs.isEmpty()) shown.Caption = dialogs.last().Caption;
    return shown;
}

TEST_F(LogTest, DetailsDialogShowsTheRowByLog)
{
    Exec(QStringLiteral("INSERT INTO USUARIO (USU_UUID, USU_NOME) VALUES ('U1', 'ANA')"));
    Exec(QStringLiteral("INSERT INTO FUNCIONARIO (FUN_UUID, FUN_NOME) VALUES ('F1', 'BRUNO')"));
    Exec(QStringLiteral("INSERT INTO LOGSIS (LOS_UUID, LOS_OPERACAO, LOS_MODULO, LOS_DETALHES, EMP_UUID, LOS_DATA, "
                        "LOS_HORA, USU_UUID, FUN_UUID) VALUES ('S1', 'SALVAR', 'Empresas', 'IP: 10.0.0.1' || "
                        "ASCII_CHAR(13) || ASCII_CHAR(10) || 'SALVOU', 'IDDEFAULT', '2025-03-05', '14:30:15', 'U1', 'F1')"));
    Exec(QStringLiteral("INSERT INTO LOGSPEED (LOS_UUID, LOS_MODULO, LOS_SQL, LOS_SEGUNDOS, LOS_DATA, LOS_HORA) VALUES "
                        "('P1', 'Vendas', 'SELECT \"A\" FROM VENDA', 0.25, '2025-03-05', '14:30:15')"));
    Exec(QStringLiteral("INSERT INTO LOGDB (LOD_UUID, LOD_DATA, LOD_HORA, LOD_IP, LOD_TABELA, LOD_TIPO, LOD_DETALHES, "
                        "EMP_UUID) VALUES ('D1', '2025-03-05', '14:30:15', '10.0.0.2', 'PESSOA', 'ALTERAÇÃO', "
                        "'PES_UUID=1', 'IDDEFAULT')"));
    TCaseLogSIS sis(&manager);
    TCaseLogSpeed speed(&manager);
    TCaseLogDB db(&manager);
    for (TCaseForm* c : std::initializer_list<TCaseForm*>{&sis, &speed, &db}) {
        c->OpenDataset();
        ASSERT_FALSE(c->GetKeyValue().isEmpty()) << c->ID.toStdString();
    }
    const QString data = sis.GetValueDisplay(QStringLiteral("LOS_DATA")) + QStringLiteral(" - ") +
                         sis.GetValueDisplay(QStringLiteral("LOS_HORA"));
    EXPECT_TRUE(data.contains(QStringLiteral("2025"))) << data.toStdString();

    Shown s = Detalhes(sis);
    EXPECT_EQ(s.Caption, QStringLiteral("Detalhes da Operação"));
    EXPECT_EQ(s.Rows, (QStringList{"edData|Data e Hora:|" + data, "edEmpresa|Empresa:|PADRAO", "edUsuario|Usuário:|ANA",
                                   "edFuncionario|Funcionário:|BRUNO", "edTabela|Módulo ou Tabela:|Empresas",
                                   "edOpera|Operação:|SALVAR", "memDet|Detalhes:|IP: 10.0.0.1\nSALVOU"}));

    s = Detalhes(speed);
    ASSERT_EQ(s.Rows.size(), 4);
    EXPECT_TRUE(s.Rows[0].startsWith(QStringLiteral("edData|Data e Hora:|"))) << s.Rows[0].toStdString();
    // the stored number as the regional format writes it
    const QString segundos = QStringLiteral("0") + platform::DefaultFormatSettings().DecimalSeparator + QStringLiteral("25");
    EXPECT_EQ(s.Rows.mid(1), (QStringList{"edModulo|Módulo:|Vendas", "edSegundos|Tempo em Segundos:|" + segundos,
                                          "memSql|Comando SQL:|SELECT \"A\" FROM VENDA"}));

    s = Detalhes(db);
    ASSERT_EQ(s.Rows.size(), 8);
    EXPECT_EQ(s.Rows.mid(1), (QStringList{"edEmpresa|Empresa:|PADRAO", "edUsuario|Usuário:|",
                                          "edFuncionario|Funcionário:|", "edIP|IP do Computador:|10.0.0.2",
                                          "edTabela|Módulo ou Tabela:|PESSOA", "edTipo|Operação:|ALTERAÇÃO",
                                          "memDet|Detalhes:|PES_UUID=1"}));

    // an empty list shows the dialog with empty values
    Exec(QStringLiteral("DELETE FROM LOGSIS"));
    sis.OpenDataset();
    s = Detalhes(sis);
    EXPECT_EQ(s.Caption, QStringLiteral("Detalhes da Operação"));
    EXPECT_EQ(s.Rows, (QStringList{"edData|Data e Hora:| - ", "edEmpresa|Empresa:|", "edUsuario|Usuário:|",
                                   "edFuncionario|Funcionário:|", "edTabela|Módulo ou Tabela:|", "edOpera|Operação:|",
                                   "memDet|Detalhes:|"}));
    // another action is not the details
    const auto shownBefore = DialogTestShown().size();
    sis.DoEvent(QStringLiteral("OUTRA"), TCaseEventCode::cevAction, cepBefore, nullptr);
    EXPECT_EQ(DialogTestShown().size(), shownBefore);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST(LogCasesGlobal, OneInstanceEachOverItsDefinition)
{
    EXPECT_EQ(&CaseLogSIS(), &CaseLogSIS());
    EXPECT_EQ(CaseLogSIS().DefinitionFile, QStringLiteral("logsis.xml"));
    EXPECT_EQ(CaseLogSpeed().DefinitionFile, QStringLiteral("logspeed.xml"));
    EXPECT_EQ(CaseLogDB().DefinitionFile, QStringLiteral("logdb.xml"));
    EXPECT_FALSE(CaseLogSpeed().Running());
}

} // namespace
