// The data module's global event hook on cases over an embedded database made from the installed
// structure: the operation log, permissions, the point-of-sale rules, the sharing, the default
// values, the company and employee of new records, the synchronisation field, the speed log and
// the import switches, all through case events.
#include "app/datamodule.h"
#include "business/entities/structure_db.h"
#include "business/entities/sales/uniDataPDV.h"
#include "core/libAjustes.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/entities/uniDataLogSIS.h"
#include "business/entities/uniDataLogSpeed.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libDBManager.h"
#include "case/libCaseField.h"
#include "case/libCaseItems.h"
#include "core/libDB.h"
#include "core/libfiles.h"
#include "core/uniSegmentos.h"
#include "platform/base/Exceptions.h"
#include "ui/libDialogs.h"

#include <QFile>
#include "support/test_paths.h"

using namespace ordavo;

namespace {

const QString kEmpresa = QStringLiteral("IDDEFAULT");
const QString kFuncionario = QStringLiteral("FUNC-1");

QString HookFixture(const QString& name)
{
    return testsupport::SourceDir() + QStringLiteral("/tests/fixtures/hook/") + name;
}

// The program-wide cases the hook works through start again on this test's database.
void RestartGlobals()
{
    for (TCaseForm* c : std::initializer_list<TCaseForm*>{&CaseEmpresa(), &CaseLogSIS(), &CaseLogSpeed()}) {
        c->SetDataObject(nullptr);
        c->Started = false;
    }
    CaseMainManager(); // refreshed to the current main manager
}

class HookTest : public casetest::StructureDbTest {
protected:
    void SetUp() override
    {
        casetest::StructureDbTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Structure({"tb_usuariologado.sql", "tb_ajuste.sql", "tb_empresa.sql", "tb_usuario.sql",
                                           "tb_funcionario.sql", "tb_logsis.sql", "tb_logspeed.sql", "tb_semaforo.sql", "tr_logsis_sessao.sql", "tr_logspeed_sessao.sql"}));
        ASSERT_NO_FATAL_FAILURE(Installed({"empresa.xml", "logsis.xml", "logspeed.xml"}));
        Definition(HookFixture(QStringLiteral("movimento.xml")));
        Definition(HookFixture(QStringLiteral("semaforo.xml")));
        Exec(QStringLiteral("CREATE TABLE MOVIMENTO (MOV_UUID VARCHAR(36) NOT NULL PRIMARY KEY, MOV_NOME VARCHAR(50), "
                            "MOV_CIDADE VARCHAR(50), ESTADO VARCHAR(2), MOV_CIDADE2 VARCHAR(50), MOV_TIPO VARCHAR(5), "
                            "MOV_HORA TIMESTAMP, EMP_UUID VARCHAR(36), FUN_UUID VARCHAR(36), PDV_UUID VARCHAR(36), "
                            "FOR_UUID VARCHAR(36), SINCRO_DATAHORA TIMESTAMP)"));
        Exec(QStringLiteral("ALTER TABLE SEMAFORO ADD SINCRO_DATAHORA TIMESTAMP"));
        Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_COMPARTILHA) VALUES ('IDDEFAULT', "
                            "'PADRAO', 'itemParcial1')"));
        Setting(QStringLiteral("cfgLogApagarDias"), QStringLiteral("15"));
        // the session row the login leaves
        Exec(QStringLiteral("INSERT INTO USUARIOLOGADO (USU_UUID, EMP_UUID) VALUES ('USU-1', 'IDDEFAULT')"));
        TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return kEmpresa; };
        SetEmpresaServices(empresa);
        TTrataEventoServices services;
        services.FuncionarioLogado = [] { return kFuncionario; };
        // These cases carry a shift key; the till gate has a test of its own below.
        services.TemPDV = [](TCaseForm&) { return false; };
        SetTrataEventoServices(services);
        SetDBMainManager(db.Manager.get());
        RestartGlobals();
        InstallTrataEvento();
    }
    void TearDown() override
    {
        SetTrataEvento({});
        ResetTrataEventoServices();
        SetDBMainManager(nullptr);
        RestartGlobals();
        TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return QString(); };
        SetEmpresaServices(empresa);
        ExportBlocked = false;
        CaseEmpresa().Enabled = true;
        casetest::StructureDbTest::TearDown();
    }
    std::unique_ptr<casetest::TTestCase> Open(const QString& definition)
    {
        auto c = std::make_unique<casetest::TTestCase>(definition, &manager);
        c->Start();
        return c;
    }
    // The LOGSIS rows as "operation|module".
    QStringList Logged()
    {
        QStringList rows;
        auto q = manager.OpenQuery(QStringLiteral("SELECT LOS_OPERACAO, LOS_MODULO FROM LOGSIS ORDER BY LOS_HORA"));
        for (; !q->Eof(); q->Next()) rows << q->Fields()[0].AsString() + u'|' + q->Fields()[1].AsString();
        return rows;
    }
    // Raises the event on the case; false when the hook stopped it (silent abort).
    static bool Raise(TCaseForm& c, TCaseEventCode code, int phase, TCaseObject* obj = nullptr,
                      const QString& name = QString())
    {
        try {
            c.DoEvent(name.isEmpty() ? c.ID : name, code, phase, obj ? obj : &c);
            return true;
        } catch (const platform::EAbort&) {
            return false;
        }
    }
};

TEST_F(HookTest, OpeningAListLogsTheAccessAndABlockedInsertLogsNothing)
{
    // a real entity: the companies case over its installed definition
    TCaseEmpresa empresa(&manager);
    ASSERT_TRUE(empresa.ExecuteView());
    ASSERT_EQ(Logged(), QStringList{"ACESSAR|Empresas"});
    const QString detalhe = Value(QStringLiteral("SELECT LOS_DETALHES FROM LOGSIS"));
    EXPECT_EQ(detalhe.section(QStringLiteral("\r\n"), 1), QStringLiteral("REALIZOU ACESSO AO MÓDULO"));
    EXPECT_TRUE(detalhe.startsWith(QStringLiteral("IP: "))) << detalhe.toStdString();
    EXPECT_EQ(Value(QStringLiteral("SELECT EMP_UUID FROM LOGSIS")), kEmpresa);

    // the users module bars insertion: the hook answers true and nothing is logged
    TTrataEventoServices services;
    services.EventBlocked = [](TCaseForm&, TCaseEventCode code, int, TCaseObject*) {
        return code == TCaseEventCode::cevInsert;
    };
    SetTrataEventoServices(services);
    Exec(QStringLiteral("DELETE FROM LOGSIS"));
    EXPECT_TRUE(datamodule::TrataEvento(empresa, empresa.ID, TCaseEventCode::cevInsert, cepBefore, &empresa));
    EXPECT_FALSE(Raise(empresa, TCaseEventCode::cevInsert, cepBefore));
    EXPECT_TRUE(Raise(empresa, TCaseEventCode::cevEdit, cepBefore));
    EXPECT_EQ(Logged(), QStringList{"ALTERAR|Empresas"});

    // an error inside the permission check cancels the event and is logged
    services.EventBlocked = [](TCaseForm&, TCaseEventCode, int, TCaseObject*) -> bool {
        throw platform::Exception(QStringLiteral("falha ao ler as permissões"));
    };
    SetTrataEventoServices(services);
    EXPECT_FALSE(Raise(empresa, TCaseEventCode::cevEdit, cepBefore));
    EXPECT_EQ(Logged(), QStringList{"ALTERAR|Empresas"});
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.last().contains(QStringLiteral("falha ao ler as permissões")));
}

TEST_F(HookTest, AuditEntriesByEventAndPhase)
{
    auto mov = Open(QStringLiteral("movimento.xml"));
    Exec(QStringLiteral("INSERT INTO MOVIMENTO (MOV_UUID, MOV_NOME, MOV_TIPO) VALUES ('M1', 'ANA', 'A')"));
    mov->OpenDataset();
    Exec(QStringLiteral("DELETE FROM LOGSIS"));
    TCaseAction* fechar = mov->Actions.front().get();
    TCaseReport* lista = mov->Reports.front().get();
    TCaseField* nome = mov->FieldByName(QStringLiteral("MOV_NOME"));
    const QString details = mov->GetRecordDetails();
    ASSERT_TRUE(details.contains(QStringLiteral("Nome = ANA")));
    struct Case {
        TCaseEventCode Code;
        int Phase;
        TCaseObject* Obj;
        QString Operacao; // empty: nothing logged
        QString Texto;
    };
    const QString crlf = QStringLiteral("\r\n");
    const Case cases[] = {
        {TCaseEventCode::cevView, cepAfter, nullptr, {}, {}},
        {TCaseEventCode::cevSearch, cepAfter, nullptr, "PESQUISAR", "FEZ UMA PESQUISA NO MÓDULO NO MÓDULO"},
        {TCaseEventCode::cevSearch, cepBefore, nullptr, {}, {}},
        {TCaseEventCode::cevExport, cepAfter, nullptr, "EXPORTAR", "USOU A FUNÇÃO DE EXPORTAR DADOS DO MÓDULO"},
        {TCaseEventCode::cevImportModule, cepAfter, nullptr, "IMPORTAR", "USOU A FUNÇÃO DE IMPORTAR DADOS MÓDULO: "},
        {TCaseEventCode::cevDelete, cepBefore, nullptr, "EXCLUIR",
         "EXCLUIU UM CADASTRO " + crlf + "DETALHES DO REGISTRO:" + crlf + details},
        {TCaseEventCode::cevSave, cepBefore, nullptr, {}, {}},
        {TCaseEventCode::cevSave, cepAfter, nullptr, "SALVAR",
         "SALVOU O CADASTRO " + crlf + "DETALHES DO REGISTRO:" + crlf + details},
        {TCaseEventCode::cevCancel, cepBefore, nullptr, "CANCELAR",
         "CANCELOU ALTERAÇÕES NO CADASTRO" + crlf + "DETALHES DO REGISTRO:" + crlf + details},
        {TCaseEventCode::cevEditFieldAll, cepAfter, nome, "ALTERAR CAMPOS DE VÁRIOS CADASTROS",
         "USOU A FUNÇÃO QUE ALTERA OS VALORES DE UM CAMPO EM VÁRIOS CADASTROS " + crlf + "CAMPO ALTERADO:Nome" + crlf +
             "NOVO VALOR: ANA"},
        {TCaseEventCode::cevAction, cepBefore, fechar, "AÇÃO",
         "EXECUTOU UMA AÇÃO / OPERAÇÃO DO MÓDULO" + crlf + "AÇÃO: Fechar movimento" + crlf +
             "DESCRIÇÃO: Fecha o movimento do dia."},
        {TCaseEventCode::cevReport, cepBefore, lista, "RELATÓRIO",
         "IMPRIMIU UM RELATÓRIO NO MÓDULO" + crlf + "RELATÓRIO: Lista de Movimentos"},
        {TCaseEventCode::cevDatasetScroll, cepBefore, nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        Exec(QStringLiteral("DELETE FROM LOGSIS"));
        EXPECT_TRUE(Raise(*mov, c.Code, c.Phase, c.Obj, c.Code == TCaseEventCode::cevAction ? fechar->ID : QString()));
        const QString label = TOvEnumHelper<TCaseEventCode>::Info().Identifiers()[int(c.Code)];
        if (c.Operacao.isEmpty()) {
            EXPECT_EQ(Logged(), QStringList()) << label.toStdString();
            continue;
        }
        EXPECT_EQ(Logged(), QStringList{c.Operacao + QStringLiteral("|Movimentos")}) << label.toStdString();
        EXPECT_EQ(Value(QStringLiteral("SELECT LOS_DETALHES FROM LOGSIS")).section(crlf, 1), c.Texto)
            << label.toStdString();
    }
    // no rows while the log is switched off
    Setting(QStringLiteral("cfgLogApagarDias"), QStringLiteral("0"));
    Exec(QStringLiteral("DELETE FROM LOGSIS"));
    EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevView, cepBefore));
    EXPECT_EQ(Logged(), QStringList());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(HookTest, ExportEntriesFollowTheBlockFileAtEveryModuleAccess)
{
    auto mov = Open(QStringLiteral("movimento.xml"));
    struct Case {
        const char* File; // created in "Configura" before the access; empty: none
        bool Blocked;
    };
    const Case cases[] = {{"", false}, {"blexp.txt", true}, {"", false}, {"blexp.ini", true}, {"blexp.xml", false}};
    for (const Case& c : cases) {
        for (const char* f : {"blexp.txt", "blexp.ini", "blexp.xml"}) QFile::remove(FileDirConfigura() + QString::fromLatin1(f));
        if (*c.File) Put(FileDirConfigura() + QString::fromLatin1(c.File), "1");
        EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevView, cepBefore));
        EXPECT_EQ(ExportBlocked, c.Blocked) << c.File;
        EXPECT_EQ(BloqueiaExportar(), c.Blocked) << c.File;
    }
}

TEST_F(HookTest, DefaultValuesOfTheSettingFillNewRecords)
{
    Setting(QStringLiteral("cfgValorPadrao"), QStringLiteral("  CIDADE=CURITIBA\r\n\r\nEstado=pr\n mov_tipo = B=C \nsem sinal de igual\n"));
    auto mov = Open(QStringLiteral("movimento.xml"));
    EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevView, cepBefore));
    // by DISPLAYNAME (a read-only one is left alone), by FIELDNAME with upper-case, the value kept
    // whole after the first "="
    EXPECT_EQ(mov->FieldByName(QStringLiteral("MOV_CIDADE"))->DEFAULTVALUE, QStringLiteral("CURITIBA"));
    EXPECT_EQ(mov->FieldByName(QStringLiteral("MOV_CIDADE2"))->DEFAULTVALUE, QString());
    EXPECT_EQ(mov->FieldByName(QStringLiteral("ESTADO"))->DEFAULTVALUE, QStringLiteral("PR"));
    EXPECT_EQ(mov->FieldByName(QStringLiteral("MOV_TIPO"))->DEFAULTVALUE, QStringLiteral(" B=C "));
    EXPECT_EQ(mov->FieldByName(QStringLiteral("MOV_NOME"))->DEFAULTVALUE, QString());

    // a new record starts with them, and with the session's company and employee
    mov->OpenDataset();
    ASSERT_TRUE(mov->DataObject()->Append());
    mov->SetDefaultValues();
    EXPECT_EQ(mov->GetValueStr(QStringLiteral("MOV_CIDADE")), QStringLiteral("CURITIBA"));
    EXPECT_EQ(mov->GetValueStr(QStringLiteral("ESTADO")), QStringLiteral("PR"));
    EXPECT_EQ(mov->GetValueStr(QStringLiteral("EMP_UUID")), kEmpresa);
    EXPECT_EQ(mov->GetValueStr(QStringLiteral("FUN_UUID")), kFuncionario);

    // the settings screen's own values are never touched
    auto ajuste = Open(QStringLiteral("movimento.xml"));
    ajuste->ID = QStringLiteral("AJUSTE");
    EXPECT_TRUE(Raise(*ajuste, TCaseEventCode::cevInput, cepBefore));
    EXPECT_EQ(ajuste->FieldByName(QStringLiteral("MOV_CIDADE"))->DEFAULTVALUE, QString());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(HookTest, NewRecordsGetTheSessionsCompanyAndEmployeeByCase)
{
    struct Case {
        const char* Id;
        bool Empresa, Funcionario;
    };
    const Case cases[] = {{"MOVIMENTO", true, true},  {"FUNCIONARIO", true, false}, {"PESSOA", true, false},
                          {"VENDAITEM", true, false}, {"EMPRESA", false, true},     {"HORARIO", true, false}};
    for (const Case& c : cases) {
        auto mov = Open(QStringLiteral("movimento.xml"));
        mov->ID = QString::fromLatin1(c.Id);
        mov->OpenDataset();
        ASSERT_TRUE(mov->DataObject()->Append()); // raises cevDatasetInsert after
        EXPECT_EQ(mov->GetValueStr(QStringLiteral("EMP_UUID")), c.Empresa ? kEmpresa : QString()) << c.Id;
        EXPECT_EQ(mov->GetValueStr(QStringLiteral("FUN_UUID")), c.Funcionario ? kFuncionario : QString()) << c.Id;
        mov->DataObject()->Cancel();
    }
    // a value already there stays
    auto mov = Open(QStringLiteral("movimento.xml"));
    mov->OpenDataset();
    ASSERT_TRUE(mov->DataObject()->Append());
    mov->SetValueStr(QStringLiteral("EMP_UUID"), QStringLiteral("OUTRA"));
    EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevDefaultValues, cepAfter));
    EXPECT_EQ(mov->GetValueStr(QStringLiteral("EMP_UUID")), QStringLiteral("OUTRA"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(HookTest, PointOfSaleLinkAndOpenSession)
{
    QStringList opened;
    TTrataEventoServices services;
    services.AbrirPDV = [&opened](const QString& where) { opened << where; };
    SetTrataEventoServices(services);
    auto mov = Open(QStringLiteral("movimento.xml"));
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevView, cepBefore));
    const int at = mov->FindByID(QStringLiteral("actLinkToPDV"), 0);
    ASSERT_GE(at, 0);
    EXPECT_EQ(mov->Actions.size(), 2u) << "added once";
    TCaseAction* link = mov->Actions[at].get();
    EXPECT_EQ(link->DISPLAYTEXT, QStringLiteral("Visualizar fechamento de caixa/pdv vinculado..."));
    EXPECT_EQ(link->ACTIONTYPE, TCaseActionType::catBottom);

    Exec(QStringLiteral("INSERT INTO MOVIMENTO (MOV_UUID, MOV_TIPO, PDV_UUID) VALUES ('M1', 'A', NULL)"));
    Exec(QStringLiteral("INSERT INTO MOVIMENTO (MOV_UUID, MOV_TIPO, PDV_UUID) VALUES ('M2', 'A', 'P''1')"));
    mov->OpenDataset(QStringLiteral("WHERE MOV_UUID = 'M1'"));
    EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevAction, cepBefore, link, link->ID));
    EXPECT_EQ(Dialogs().last(), QStringLiteral("Esse movimento não está vinculado a nenhum caixa!"));
    EXPECT_TRUE(opened.isEmpty());
    mov->OpenDataset(QStringLiteral("WHERE MOV_UUID = 'M2'"));
    EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevAction, cepBefore, link, link->ID));
    EXPECT_EQ(opened, QStringList{"WHERE PDV_UUID = 'P''1'"});

    // the point-of-sale sessions' own case gets no link
    auto pdv = Open(QStringLiteral("movimento.xml"));
    pdv->ID = QStringLiteral("PDV");
    EXPECT_TRUE(Raise(*pdv, TCaseEventCode::cevView, cepBefore));
    EXPECT_LT(pdv->FindByID(QStringLiteral("actLinkToPDV"), 0), 0);

    // records that need an open session: its refusal cancels the step and logs nothing
    services.TemPDV = [](TCaseForm& c) { return c.ID == QLatin1String("MOVIMENTO"); };
    services.TestaPDVAberto = [](TCaseForm&) { platform::Abort(); };
    SetTrataEventoServices(services);
    Exec(QStringLiteral("DELETE FROM LOGSIS"));
    for (TCaseEventCode code : {TCaseEventCode::cevView, TCaseEventCode::cevInput, TCaseEventCode::cevInsert,
                                TCaseEventCode::cevEdit, TCaseEventCode::cevDelete})
        EXPECT_TRUE(datamodule::TrataEvento(*mov, mov->ID, code, cepBefore, mov.get())) << int(code);
    EXPECT_FALSE(datamodule::TrataEvento(*mov, mov->ID, TCaseEventCode::cevSave, cepAfter, mov.get()));
    EXPECT_EQ(Logged(), QStringList{"SALVAR|Movimentos"});
    EXPECT_FALSE(datamodule::TrataEvento(*pdv, pdv->ID, TCaseEventCode::cevView, cepBefore, pdv.get()));
}

TEST_F(HookTest, RecordsWithFinancialEntriesAreKept)
{
    TTrataEventoServices services;
    services.PagamentoPodeAlterarExcluir = [](TCaseForm&) { return false; };
    SetTrataEventoServices(services);
    auto mov = Open(QStringLiteral("movimento.xml"));
    Exec(QStringLiteral("DELETE FROM LOGSIS"));
    EXPECT_FALSE(Raise(*mov, TCaseEventCode::cevDelete, cepBefore));
    EXPECT_EQ(Dialogs().last(), QStringLiteral("O usuário não está autorizado para alterar ou excluir registros que "
                                               "possuem lançamentos financeiros vinculados!\r\nEstes lançamentos "
                                               "incluem o fluxo de caixa, caixa do funcionário, boleto e saldo devedor "
                                               "dos clientes."));
    EXPECT_FALSE(Raise(*mov, TCaseEventCode::cevEdit, cepBefore));
    EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevInsert, cepBefore));
    EXPECT_EQ(Logged(), QStringList{"ADICIONAR|Movimentos"});
}

TEST_F(HookTest, SynchronisationFieldOnlyOnOrdinaryTablesWithTheColumn)
{
    auto mov = Open(QStringLiteral("movimento.xml"));
    TCaseField* f = mov->FieldByName(QStringLiteral("SINCRO_DATAHORA"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetID(), QStringLiteral("SINCRO_DATAHORA"));
    EXPECT_EQ(f->DISPLAYNAME, QStringLiteral("Data/Hora Alteração"));
    EXPECT_EQ(f->FIELDTYPE, TCaseFieldType::cftText);
    EXPECT_EQ(f->GROUP, QStringLiteral("GERAL"));
    EXPECT_EQ(f->OPTIONS.ToText(), QStringLiteral("cfoInternalCalc;"));
    EXPECT_EQ(f->TABLENAME, QStringLiteral("MOVIMENTO"));
    EXPECT_TRUE(f->HINT.startsWith(QStringLiteral("Data e hora da última alteração")));
    // a second start event adds no second one
    EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevStart, cepAfter));
    int count = 0;
    for (const auto& field : mov->Fields) count += field->FIELDNAME == QLatin1String("SINCRO_DATAHORA");
    EXPECT_EQ(count, 1);

    // a system table never gets it, although its table has the column
    auto semaforo = Open(QStringLiteral("semaforo.xml"));
    EXPECT_EQ(semaforo->FieldByName(QStringLiteral("SINCRO_DATAHORA")), nullptr);
    // nor does a table without the column
    Exec(QStringLiteral("ALTER TABLE MOVIMENTO DROP SINCRO_DATAHORA"));
    auto sem = Open(QStringLiteral("movimento.xml"));
    EXPECT_EQ(sem->FieldByName(QStringLiteral("SINCRO_DATAHORA")), nullptr);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(HookTest, SpeedLogTimesEveryDatasetOpening)
{
    auto mov = Open(QStringLiteral("movimento.xml"));
    Exec(QStringLiteral("DELETE FROM LOGSPEED"));
    mov->OpenDataset();
    mov->OpenDataset(QStringLiteral("WHERE MOV_NOME = 'D''ÁVILA'"));
    auto q = manager.OpenQuery(QStringLiteral("SELECT LOS_MODULO, LOS_SQL, LOS_SEGUNDOS FROM LOGSPEED"));
    QStringList rows;
    for (; !q->Eof(); q->Next()) {
        rows << q->Fields()[0].AsString();
        EXPECT_FALSE(q->Fields()[1].AsString().contains(u'\'')) << q->Fields()[1].AsString().toStdString();
        EXPECT_GE(q->Fields()[2].AsFloat(), 0.0);
    }
    EXPECT_EQ(rows, (QStringList{"Movimentos", "Movimentos"}));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM LOGSPEED WHERE LOS_SQL LIKE '%\"D\"\"ÁVILA\"%'")), 1);

    // an after phase of another name than the one timed writes nothing and clears the name
    Exec(QStringLiteral("DELETE FROM LOGSPEED"));
    datamodule::TrataEvento(*mov, QStringLiteral("A"), TCaseEventCode::cevDatasetOpen, cepBefore, mov.get());
    datamodule::TrataEvento(*mov, QStringLiteral("B"), TCaseEventCode::cevDatasetOpen, cepAfter, mov.get());
    datamodule::TrataEvento(*mov, QStringLiteral("A"), TCaseEventCode::cevDatasetOpen, cepAfter, mov.get());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM LOGSPEED")), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(HookTest, SharingRestrictsAModuleOnceHoweverOftenItOpens)
{
    auto kind = [](const char* id) {
        auto c = std::make_unique<TCaseForm>();
        c->Started = true;
        c->ID = c->TABLENAME = QString::fromLatin1(id);
        c->SQL = c->BaseSQL = QStringLiteral("SELECT ") + c->ID + QStringLiteral(".* FROM ") + c->ID;
        return c;
    };
    auto venda = kind("VENDA");
    auto pessoa = kind("PESSOA");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(datamodule::TrataEvento(*venda, venda->ID, TCaseEventCode::cevView, cepBefore, venda.get()));
        EXPECT_FALSE(datamodule::TrataEvento(*pessoa, pessoa->ID, TCaseEventCode::cevView, cepBefore, pessoa.get()));
    }
    EXPECT_EQ(venda->SQL.count(QStringLiteral("(VENDA.EMP_UUID = 'IDDEFAULT' )")), 1) << venda->SQL.toStdString();
    EXPECT_EQ(pessoa->SQL, pessoa->BaseSQL);

    // an isolated company: the built-in people stay visible only while the segment shares them
    Exec(QStringLiteral("UPDATE EMPRESA SET EMP_COMPARTILHA = 'itemIsolado'"));
    CaseEmpresa().DataObject()->Close();
    const TGestaoSegmento before = seg_atual();
    struct Case {
        TGestaoSegmento Segmento;
        bool Extra;
    };
    for (const Case& c : {Case{TGestaoSegmento::gsFrota, true}, Case{TGestaoSegmento::gsPonto, false},
                          Case{TGestaoSegmento::gsComercio, true}}) {
        seg_setatual(c.Segmento);
        EXPECT_FALSE(datamodule::TrataEvento(*pessoa, pessoa->ID, TCaseEventCode::cevView, cepBefore, pessoa.get()));
        EXPECT_TRUE(pessoa->SQL.contains(QStringLiteral("PESSOA.EMP_UUID = 'IDDEFAULT'"))) << pessoa->SQL.toStdString();
        EXPECT_EQ(pessoa->SQL.contains(QStringLiteral("OR PES_IDINTERNO IS NOT NULL")), c.Extra)
            << seg_caption(c.Segmento).toStdString();
    }
    seg_setatual(before);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(HookTest, TimeFormatsAndThePaymentFormsLookup)
{
    auto mov = Open(QStringLiteral("movimento.xml"));
    mov->OpenDataset();
    TCaseField* hora = mov->FieldByName(QStringLiteral("MOV_HORA"));
    TCaseField* forma = mov->FieldByName(QStringLiteral("FOR_UUID"));
    struct Case {
        const char* Setting;
        const char* Edit;
        const char* Display;
    };
    const Case cases[] = {{"mhHHNN", "HH:NN", "HH:NN"}, {"mhHHNNSS", "", "HH:NN:SS"}, {"", "", "HH:NN:SS"}};
    for (const Case& c : cases) {
        Setting(QStringLiteral("cfgMascaraHorarios"), QString::fromLatin1(c.Setting));
        Setting(QStringLiteral("cfgFormatoHorarios"), QString::fromLatin1(c.Setting));
        EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevUpdateControlInput, cepBefore, hora));
        EXPECT_EQ(hora->EDITFORMAT, QString::fromLatin1(c.Edit)) << c.Setting;
        EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevView, cepBefore));
        EXPECT_EQ(hora->GetFieldR()->DisplayFormat, QString::fromLatin1(c.Display)) << c.Setting;
    }

    // the special payment forms: the condition once when barred, not at all otherwise
    const QString cond = QStringLiteral(" AND FOR_ESPECIAL = 0");
    bool barred = true;
    TTrataEventoServices services;
    services.RemoveFormasEspeciais = [cond](const QString& sql) { return QString(sql).remove(cond); };
    services.BloqFormasEspeciais = [&barred, cond] { return barred ? cond : QString(); };
    SetTrataEventoServices(services);
    const QString base = forma->LISTSQL;
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevUpdateControlInput, cepBefore, forma));
    EXPECT_EQ(forma->LISTSQL, base + cond);
    barred = false;
    EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevUpdateControlInput, cepBefore, forma));
    EXPECT_EQ(forma->LISTSQL, base);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(HookTest, ImportsKeepTheCompaniesAndTheCompanyFieldUntouched)
{
    auto mov = Open(QStringLiteral("movimento.xml"));
    TCaseField* emp = mov->FieldByName(QStringLiteral("EMP_UUID"));
    struct Case {
        const char* Format;
        const char* ImportaEmpresa;
        bool Applies;
    };
    const Case cases[] = {{"XLSX", "", true}, {"CSV", "0", false}, {"csv", "1", true}};
    for (const Case& c : cases) {
        mov->ImportFormat = QString::fromLatin1(c.Format);
        Setting(QStringLiteral("cfgImportaEmpresa"), QString::fromLatin1(c.ImportaEmpresa));
        EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevImport, cepBefore));
        EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevImportModule, cepBefore));
        EXPECT_EQ(CaseEmpresa().Enabled, !c.Applies) << c.Format;
        EXPECT_EQ(emp->Has(TCaseFieldOption::cfoCalculated), c.Applies) << c.Format;
        EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevImportModule, cepAfter));
        EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevImport, cepAfter));
        EXPECT_TRUE(CaseEmpresa().Enabled) << c.Format;
        EXPECT_FALSE(emp->Has(TCaseFieldOption::cfoCalculated)) << c.Format;
    }
}

TEST_F(HookTest, AnEmptySessionIsRegisteredAgainBeforeAPost)
{
    int logins = 0;
    TTrataEventoServices services;
    services.LoginDatabase = [&logins] { ++logins; };
    SetTrataEventoServices(services);
    auto mov = Open(QStringLiteral("movimento.xml"));
    EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevDatasetPost, cepBefore));
    EXPECT_EQ(logins, 0);
    Exec(QStringLiteral("DELETE FROM USUARIOLOGADO"));
    EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevDatasetPost, cepBefore));
    EXPECT_TRUE(Raise(*mov, TCaseEventCode::cevDatasetPost, cepAfter));
    EXPECT_EQ(logins, 1);
}

// The program's own till-shift gate in the hook: a user who must have an open shift and opens none
// has the list and record events of a case with a shift key refused, with the gate's messages; the
// program goes on (it ends only at start-up and re-login, through TestaPDVAberto).
TEST_F(HookTest, TheTillGateRefusesTheEventWithoutEndingTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(Structure({"tb_pdv.sql", "tb_pdvtotal.sql", "tr_pdv_abertura.sql"}));
    ASSERT_NO_FATAL_FAILURE(Installed({"pdv.xml", "pdvtotal.xml"}));
    const QString ajustes = FileDirConfigura() + QStringLiteral("ajustes.xml");
    QFile::remove(ajustes);
    ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Configura/ajustes.xml"), ajustes));
    Setting(QStringLiteral("cfgPDVObrigatorio"), QStringLiteral("itemSempre"));
    Ajustes().Reset();
    Ajustes().Start();
    ResetTrataEventoServices(); // the program's own TemPDV and TestaPDVAberto
    TTrataEventoServices session;
    session.FuncionarioLogado = [] { return kFuncionario; };
    SetTrataEventoServices(session);
    CasePDV().SetDataObject(nullptr);
    CasePDV().Started = false;
    CasePDV().Fields.clear();
    CasePDV().Loaded = false;
    int encerrado = 0, dialogos = 0;
    TPDVServices pdv;
    pdv.LoggedUserKey = [] { return QStringLiteral("USU-1"); };
    pdv.LoggedEmployeeKey = [] { return kFuncionario; };
    pdv.Encerrar = [&] { ++encerrado; };
    pdv.AbreDialogo = [&](TCasePDV&) { ++dialogos; }; // cancelled
    SetPDVServices(pdv);
    auto mov = Open(QStringLiteral("movimento.xml"));
    EXPECT_TRUE(TCasePDV::TemPDV(*mov));
    EXPECT_TRUE(datamodule::TrataEvento(*mov, mov->ID, TCaseEventCode::cevView, cepBefore, mov.get()));
    EXPECT_EQ(encerrado, 0);
    EXPECT_EQ(dialogos, 1);
    EXPECT_TRUE(Dialogs().last().startsWith(QStringLiteral("O PDV do funcionário não está aberto!")));
    // with an open shift the event goes on
    Exec(QStringLiteral("INSERT INTO PDV (PDV_UUID, FUN_UUID) VALUES ('P1', 'FUNC-1')"));
    EXPECT_FALSE(datamodule::TrataEvento(*mov, mov->ID, TCaseEventCode::cevInsert, cepBefore, mov.get()));
    EXPECT_EQ(dialogos, 1);
    ResetPDVServices();
    Ajustes().Reset();
    CasePDV().SetDataObject(nullptr);
    CasePDV().Started = false;
    CasePDV().Fields.clear();
    CasePDV().Loaded = false;
}

} // namespace
