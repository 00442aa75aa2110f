// The settings case on an embedded database made from the installed structure script, with the
// installed screen definition and settings definitions: the value field shaped per setting, the
// display-mode editor instead of the ordinary edit, restoring a default, the settings applied on
// save and at start-up, the receipt-details frame and the segment choice through the dialogs.
#include "case/case_db.h"

#include "business/entities/uniDataAjuste.h"
#include "business/reports/libReport.h"
#include "case/libCaseField.h"
#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "core/libfiles.h"
#include "core/uniSegmentos.h"
#include "platform/base/Exceptions.h"
#include "ui/libDialogs.h"

#include <QDir>
#include <QFile>
#include <QLayout>
#include <QWidget>
#include "support/test_paths.h"

using namespace ordavo;

namespace {

// Settings of every editor kind the screen reshapes.
const QByteArray kTipos = R"(<CONFIG>
  <AJUSTE><UUID>cfgHora</UUID><VALUE>08:00</VALUE><CASETYPE>cftTime</CASETYPE></AJUSTE>
  <AJUSTE><UUID>cfgSimNao</UUID><VALUE>0</VALUE><CASETYPE>cftBoolean</CASETYPE><BOOLFORMAT>0;1;NÃO;SIM;</BOOLFORMAT></AJUSTE>
  <AJUSTE><UUID>cfgLista</UUID><VALUE>itemB</VALUE><CASETYPE>cftCombo</CASETYPE><LISTITEMS>OPÇÃO A;OPÇÃO B;</LISTITEMS><LISTVALUES>itemA;itemB;</LISTVALUES></AJUSTE>
  <AJUSTE><UUID>cfgValor</UUID><VALUE>0</VALUE><CASETYPE>cftNumeric</CASETYPE><EXTRA>currency</EXTRA></AJUSTE>
  <AJUSTE><UUID>cfgQtdePerc</UUID><VALUE>0</VALUE><CASETYPE>cftNumeric</CASETYPE><EXTRA>QUANTITY PERCENT</EXTRA></AJUSTE>
  <AJUSTE><UUID>cfgData</UUID><CASETYPE>cftDate</CASETYPE></AJUSTE>
  <AJUSTE><UUID>cfgTexto</UUID><CASETYPE>cftMemo</CASETYPE></AJUSTE>
  <AJUSTE><UUID>cfgDesconhecido</UUID><CASETYPE>cftRelogio</CASETYPE></AJUSTE>
  <AJUSTE><UUID>cfgSemTipo</UUID></AJUSTE>
</CONFIG>)";

class AjusteTest : public casetest::CaseDbTest {
protected:
    void SetUp() override
    {
        casetest::CaseDbTest::SetUp();
        Definition(testsupport::SourceDir() + QStringLiteral("/install/Estrutura/ajuste.xml"));
        QFile script(testsupport::SourceDir() + QStringLiteral("/install/SQL/tb_ajuste.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        Exec(QString::fromUtf8(script.readAll()).trimmed());
        SetDBMainManager(db.Manager.get());
        Ajustes().Reset();
        TAjusteServices core;
        core.StructureChanged = [] { return true; };
        SetAjusteServices(core);
        gGorjeta = gRecarga = 0;
        gEditor = {};
        gCriados.clear();
        gVinculados.clear();
        TAjusteCaseServices services;
        services.CriaProdutoGorjeta = [] { ++gGorjeta; };
        services.CriaProdutoRecarga = [] { ++gRecarga; };
        services.EditorModoExibicao = [](QString& text) { return gEditor ? gEditor(text) : false; };
        services.CriaFrameRecibo = [](QWidget* parent, const QString& key) -> QWidget* {
            gCriados << key;
            return new QWidget(parent);
        };
        services.VinculaFrameRecibo = [](QWidget* frame, TCaseForm&, const QString& key) {
            gVinculados << key + (frame ? QString() : QStringLiteral(" sem frame"));
        };
        SetAjusteCaseServices(services);
    }
    void TearDown() override
    {
        ajuste.reset();
        ResetAjusteCaseServices();
        Ajustes().Reset();
        SetDBMainManager(nullptr);
        SetSegmentoEscolha({});
        ClearSearchFields = false;
        ReportHeaderAlign = TOvReportHeader::rhLeft;
        DisplayModeCompact.clear();
        DisplayModeIgnoreForms.clear();
        casetest::CaseDbTest::TearDown();
    }
    // The settings case over the test database, the table filled from `definitions`.
    void Start(const QByteArray& definitions)
    {
        Put(QDir(FileDirConfigura()).filePath(QStringLiteral("ajustes.xml")), definitions);
        ajuste = std::make_unique<TCaseAjuste>(&manager);
        ajuste->SetDefaultValues();
        ASSERT_TRUE(ajuste->Started);
    }
    void StartInstalled()
    {
        Start(Bytes(testsupport::SourceDir() + QStringLiteral("/install/Configura/ajustes.xml")));
    }
    void Row(const QString& key)
    {
        ajuste->OpenDataset(QStringLiteral("WHERE AJU_UUID = ") + DBQuotedStr(key));
    }
    QString Stored(const QString& key)
    {
        return DBGetValueString(db.Manager.get(),
                                QStringLiteral("SELECT AJU_VALOR FROM AJUSTE WHERE AJU_UUID = ") + DBQuotedStr(key));
    }
    void SetStored(const QString& key, const QString& value)
    {
        Exec(QStringLiteral("UPDATE AJUSTE SET AJU_VALOR = ") + DBQuotedStr(value) +
             QStringLiteral(" WHERE AJU_UUID = ") + DBQuotedStr(key));
    }
    // Every further write to AJUSTE is refused by the database.
    void RefuseWrites()
    {
        Exec(QStringLiteral("CREATE EXCEPTION E_AJUSTE_BLOQUEADO 'ajuste bloqueado'"));
        Exec(QStringLiteral("CREATE TRIGGER TR_AJUSTE_BLOQUEIA FOR AJUSTE BEFORE UPDATE AS BEGIN "
                            "EXCEPTION E_AJUSTE_BLOQUEADO; END"));
    }
    bool Event(TCaseEventCode code, int phase, const QString& name = QString(), TCaseObject* obj = nullptr)
    {
        try {
            ajuste->DoEvent(name.isEmpty() ? ajuste->ID : name, code, phase, obj ? obj : ajuste.get());
            return true;
        } catch (const platform::EAbort&) {
            return false;
        }
    }

    static inline int gGorjeta = 0, gRecarga = 0;
    static inline std::function<bool(QString&)> gEditor;
    static inline QStringList gCriados, gVinculados;
    std::unique_ptr<TCaseAjuste> ajuste;
};

TEST_F(AjusteTest, TheValueFieldTakesTheKindListsAndFormatsOfItsSetting)
{
    Start(kTipos);
    struct Case {
        const char* Key;
        TCaseFieldType Type;
        const char* Mask;
        bool Quantity, Currency, Percent;
    };
    const Case cases[] = {
        {"cfgHora", TCaseFieldType::cftNoDBTime, "HH:MM", false, false, false},
        {"cfgValor", TCaseFieldType::cftNoDBNumeric, "", false, true, false},
        {"cfgSimNao", TCaseFieldType::cftNoDBBoolean, "", false, false, false},
        {"cfgQtdePerc", TCaseFieldType::cftNoDBNumeric, "", true, false, true},
        {"cfgLista", TCaseFieldType::cftCombo, "", false, false, false},
        {"cfgData", TCaseFieldType::cftNoDBDate, "", false, false, false},
        {"cfgTexto", TCaseFieldType::cftMemo, "", false, false, false},
        {"cfgDesconhecido", TCaseFieldType::cftNoDBText, "", false, false, false},
        {"cfgSemTipo", TCaseFieldType::cftNoDBText, "", false, false, false},
    };
    TCaseField* valor = ajuste->FieldByName(QStringLiteral("AJU_VALOR"));
    ASSERT_NE(valor, nullptr);
    for (const Case& c : cases) { // in this order each row follows one with other options
        SCOPED_TRACE(c.Key);
        Row(QString::fromLatin1(c.Key));
        ASSERT_TRUE(Event(TCaseEventCode::cevInput, cepBefore));
        EXPECT_EQ(valor->FIELDTYPE, c.Type);
        EXPECT_EQ(valor->EDITMASK, QString::fromLatin1(c.Mask));
        EXPECT_EQ(valor->Has(TCaseFieldOption::cfoQuantity), c.Quantity);
        EXPECT_EQ(valor->Has(TCaseFieldOption::cfoCurrency), c.Currency);
        EXPECT_EQ(valor->Has(TCaseFieldOption::cfoPercent), c.Percent);
        EXPECT_TRUE(valor->Has(TCaseFieldOption::cfoShowInInput));
    }
    Row(QStringLiteral("cfgLista"));
    Event(TCaseEventCode::cevInput, cepBefore);
    EXPECT_EQ(valor->LISTITEMS, (QStringList{"OPÇÃO A", "OPÇÃO B"}));
    EXPECT_EQ(valor->LISTVALUES, (QStringList{"itemA", "itemB"}));
    Row(QStringLiteral("cfgSimNao"));
    Event(TCaseEventCode::cevInput, cepBefore);
    EXPECT_EQ(valor->GetBoolFormatItem(3), QStringLiteral("SIM"));
    EXPECT_EQ(Stored(QStringLiteral("cfgLista")), QStringLiteral("itemB")); // the default, from the refresh
}

TEST_F(AjusteTest, DisplayModeIsEditedByItsEditorNeverByTheOrdinaryEdit)
{
    StartInstalled();
    QString compact, ignore;
    QString answer;
    gEditor = [&](QString& text) {
        compact = DisplayModeCompact;
        ignore = DisplayModeIgnoreForms;
        if (answer.isEmpty()) return false;
        text = answer;
        return true;
    };
    Row(QStringLiteral("cfgModoExibicao"));
    EXPECT_FALSE(Event(TCaseEventCode::cevEdit, cepBefore)); // cancelled
    EXPECT_TRUE(Stored(QStringLiteral("cfgModoExibicao")).isEmpty());
    EXPECT_EQ(compact.count(u'{'), 287);
    EXPECT_EQ(compact.count(u'}'), 287);
    EXPECT_TRUE(compact.startsWith(QStringLiteral("{CTE-CTE_COMPL_XCARACAD}{CTE-CTE_COMPL_XCARACSER}")));
    EXPECT_TRUE(compact.contains(QStringLiteral("{FUNCIONARIO-FUN_DEMISSAO}{HORARIO-HOR_INICIO3}")));
    EXPECT_TRUE(compact.endsWith(QStringLiteral("{PRODUTOCOMPRA-PCO_RESPONSAVEL}{PRODUTOCOMPRA-PCO_GARANTIA}")));
    EXPECT_EQ(ignore, QStringLiteral("{AJUSTE}{CONTRATOIRRF}{CTECARTA}{CTEINUTILIZA}{PRODUTOPRODPROGRAMADA}"
                                     "{DOCEMITIDO}{ETIQUETA}{ETIQUETALAYOUT}{FRETAMENTOFORMA}{FISCALNUMERO}{IBPT}"
                                     "{LOCAFORMA}{NFECARTA}{NFEINUTILIZA}{PRODUTOMATERIAPRIMA}{PRODUTOGTIN}"
                                     "{PRODUTOPROMO}{USUARIO}{VENDAFORMA}{VENDAIMAGEM}"));

    answer = QStringLiteral("{PESSOA-PES_SITE}");
    EXPECT_FALSE(Event(TCaseEventCode::cevEdit, cepBefore)); // confirmed: saved, the edit still aborted
    EXPECT_EQ(Stored(QStringLiteral("cfgModoExibicao")), answer);
    EXPECT_EQ(DisplayModeText, answer);
    EXPECT_FALSE(ajuste->DataObject()->Editing());

    // another row edits as usual
    Row(QStringLiteral("cfgCasasHoras"));
    EXPECT_TRUE(Event(TCaseEventCode::cevEdit, cepBefore));
}

TEST_F(AjusteTest, ADisplayModeTheDatabaseRefusesIsNotApplied)
{
    StartInstalled();
    DisplayModeText = QStringLiteral("{ANTES-X}");
    RefuseWrites();
    gEditor = [](QString& text) {
        text = QStringLiteral("{PESSOA-PES_SITE}");
        return true;
    };
    Row(QStringLiteral("cfgModoExibicao"));
    EXPECT_FALSE(Event(TCaseEventCode::cevEdit, cepBefore));
    EXPECT_EQ(DisplayModeText, QStringLiteral("{ANTES-X}"));
    EXPECT_TRUE(Stored(QStringLiteral("cfgModoExibicao")).isEmpty());
    ASSERT_FALSE(Dialogs().isEmpty());
    EXPECT_TRUE(Dialogs().last().contains(QStringLiteral("ajuste bloqueado"))) << Dialogs().last().toStdString();
    EXPECT_FALSE(ajuste->DataObject()->Editing());
}

TEST_F(AjusteTest, RestoringTheDefaultSavesItAppliesItAndRefreshesTheCache)
{
    StartInstalled();
    db.Manager->Encrypted = QStringLiteral("conexao-cifrada"); // the cache is in use
    SetStored(QStringLiteral("cfgLimiteLookup"), QStringLiteral("50"));
    EXPECT_EQ(Ajustes().GetConfigValue(QStringLiteral("cfgLimiteLookup")), QStringLiteral("50"));
    LookupLimit = 50;

    Row(QStringLiteral("cfgLimiteLookup"));
    DialogTestAnswer(mrNo);
    EXPECT_TRUE(Event(TCaseEventCode::cevAction, cepBefore, QStringLiteral("APADRAO")));
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Deseja restaurar o valor padrão deste campo?")});
    EXPECT_EQ(Stored(QStringLiteral("cfgLimiteLookup")), QStringLiteral("50"));

    DialogTestAnswer(mrYes);
    EXPECT_TRUE(Event(TCaseEventCode::cevAction, cepBefore, QStringLiteral("APADRAO")));
    EXPECT_EQ(Dialogs().mid(1), (QStringList{QStringLiteral("Deseja restaurar o valor padrão deste campo?"),
                                            QStringLiteral("Valor restaurado!")}));
    EXPECT_EQ(Stored(QStringLiteral("cfgLimiteLookup")), QStringLiteral("4000"));
    EXPECT_EQ(Ajustes().GetConfigValue(QStringLiteral("cfgLimiteLookup")), QStringLiteral("4000"));
    EXPECT_EQ(LookupLimit, 4000);
    EXPECT_EQ(ajuste->GetValueStr(QStringLiteral("AJU_VALOR")), QStringLiteral("4000"));
    db.Manager->Encrypted.clear();
}

TEST_F(AjusteTest, ARestoreTheDatabaseRefusesReportsTheErrorNotSuccess)
{
    StartInstalled();
    db.Manager->Encrypted = QStringLiteral("conexao-cifrada");
    SetStored(QStringLiteral("cfgLimiteLookup"), QStringLiteral("50"));
    EXPECT_EQ(Ajustes().GetConfigValue(QStringLiteral("cfgLimiteLookup")), QStringLiteral("50"));
    RefuseWrites();
    Row(QStringLiteral("cfgLimiteLookup"));
    DialogTestAnswer(mrYes);
    Event(TCaseEventCode::cevAction, cepBefore, QStringLiteral("APADRAO"));
    EXPECT_FALSE(Dialogs().contains(QStringLiteral("Valor restaurado!")));
    EXPECT_TRUE(Dialogs().last().contains(QStringLiteral("ajuste bloqueado"))) << Dialogs().last().toStdString();
    EXPECT_EQ(Stored(QStringLiteral("cfgLimiteLookup")), QStringLiteral("50"));
    EXPECT_EQ(Ajustes().GetConfigValue(QStringLiteral("cfgLimiteLookup")), QStringLiteral("50"));
    EXPECT_EQ(ajuste->GetValueStr(QStringLiteral("AJU_VALOR")), QStringLiteral("50"));
    db.Manager->Encrypted.clear();

    // no row selected
    Row(QStringLiteral("cfgNaoExiste"));
    Event(TCaseEventCode::cevAction, cepBefore, QStringLiteral("APADRAO"));
    EXPECT_EQ(Dialogs().last(), QStringLiteral("Nenhuma configuração selecionada!"));
}

TEST_F(AjusteTest, SettingsApplyOnSaveAndAtStartUp)
{
    StartInstalled();
    // at start-up: program-wide values, but no products created
    SetStored(QStringLiteral("cfgPDVGorjetaPercentual"), QStringLiteral("10"));
    SetStored(QStringLiteral("cfgLimparCamposPesquisa"), QStringLiteral("1"));
    SetStored(QStringLiteral("cfgReportCab"), QStringLiteral("rhRight"));
    SetStored(QStringLiteral("cfgLimiteLookup"), QStringLiteral("abc"));
    SetStored(QStringLiteral("cfgModoExibicao"), QStringLiteral("{PESSOA-PES_PAI}"));
    LookupLimit = 123;
    ajuste->ApplyAllAjustes();
    EXPECT_TRUE(ClearSearchFields);
    EXPECT_EQ(ReportHeaderAlign, TOvReportHeader::rhRight);
    EXPECT_EQ(LookupLimit, 0);
    EXPECT_EQ(DisplayModeText, QStringLiteral("{PESSOA-PES_PAI}"));
    EXPECT_EQ(gGorjeta, 0);

    // on save: the tip product when the percentage is not "0", and the cache
    db.Manager->Encrypted = QStringLiteral("conexao-cifrada");
    struct Case {
        const char* Key;
        const char* Value;
        int Gorjeta, Recarga;
    };
    const Case cases[] = {
        {"cfgPDVGorjetaPercentual", " 0 ", 0, 0},
        {"cfgPDVGorjetaPercentual", "5", 1, 0},
        {"cfgPDVTEFRecarga", "1", 1, 1},
        {"cfgLimiteLookup", "250", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        const QString key = QString::fromLatin1(c.Key);
        Row(key);
        ASSERT_TRUE(ajuste->DataObject()->Edit());
        ajuste->SetValueStr(QStringLiteral("AJU_VALOR"), QString::fromLatin1(c.Value));
        ASSERT_TRUE(ajuste->ExecuteSave());
        EXPECT_EQ(gGorjeta, c.Gorjeta);
        EXPECT_EQ(gRecarga, c.Recarga);
        SetStored(key, QStringLiteral("mudou em outra estação"));
        EXPECT_EQ(Ajustes().GetConfigValue(key), QString::fromLatin1(c.Value)); // from the cache
    }
    EXPECT_EQ(LookupLimit, 250);
    db.Manager->Encrypted.clear();
}

TEST_F(AjusteTest, ReceiptDetailSettingsGetTheFrame)
{
    StartInstalled();
    TCaseField* valor = ajuste->FieldByName(QStringLiteral("AJU_VALOR"));
    QWidget control;
    valor->ControlInput = &control;

    Row(QStringLiteral("cfgCasasHoras"));
    Event(TCaseEventCode::cevCreateControlInput, cepAfter, QStringLiteral("AJU_VALOR"), valor);
    EXPECT_TRUE(gCriados.isEmpty());

    Row(QStringLiteral("cfgDetContratoBoleto"));
    Event(TCaseEventCode::cevCreateControlInput, cepAfter, QStringLiteral("AJU_VALOR"), valor);
    EXPECT_EQ(gCriados, QStringList{QStringLiteral("cfgDetContratoBoleto")});
    EXPECT_EQ(valor->HEIGHT, 150);
    ASSERT_NE(control.layout(), nullptr);
    EXPECT_EQ(control.layout()->count(), 1);
    Event(TCaseEventCode::cevUpdateControlInput, cepAfter, QStringLiteral("AJU_VALOR"), valor);
    EXPECT_EQ(gVinculados, QStringList{QStringLiteral("cfgDetContratoBoleto")});
    valor->ControlInput = nullptr;
}

TEST_F(AjusteTest, InstalledDefinitionsNameFieldKindsTheScreenKnows)
{
    StartInstalled();
    EXPECT_EQ(ajuste->ID, QStringLiteral("AJUSTE"));
    EXPECT_GE(ajuste->FindByID(QStringLiteral("APADRAO"), 0), 0);
    for (const auto& item : Ajustes().Items)
        EXPECT_TRUE(TOvEnumHelper<TCaseFieldType>::FindEnum(item->CASETYPE)) << item->UUID.toStdString();
    EXPECT_EQ(Stored(QStringLiteral("cfgCasasHoras")), QStringLiteral("3"));
    EXPECT_EQ(Ajustes().GetTimeFormatPonto(), QStringLiteral(",0.###"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(AjusteTest, TheInstalledDialogsAskTheSegmentAndShowTheDiscountRefusal)
{
    InstallAjusteDialogs();
    QString id = QStringLiteral("x");
    DialogTestAnswer(mrCancel);
    EXPECT_FALSE(seg_selecionar(id));
    EXPECT_TRUE(id.isEmpty());
    ASSERT_EQ(DialogTestShown().size(), 1);
    EXPECT_EQ(DialogTestShown().last().Caption, QStringLiteral("Criar Nova Empresa"));

    DialogTestAnswer(mrOk, QStringLiteral("PIZZARIAS"));
    EXPECT_TRUE(seg_selecionar(id));
    EXPECT_EQ(id, QStringLiteral("gsPizzaria"));

    StartInstalled();
    SetStored(QStringLiteral("cfgLimiteDesconto"), QStringLiteral("10"));
    TAjusteServices blocked;
    blocked.BlockedModule = [](const QString&, bool) { return true; };
    SetAjusteServices(blocked);
    EXPECT_FALSE(ajuste->DescontoPermitido(platform::Currency(100), platform::Currency(0), platform::Currency(16)));
    TAjusteServices open;
    open.BlockedModule = [](const QString&, bool) { return false; };
    SetAjusteServices(open);
    EXPECT_TRUE(Dialogs().last().startsWith(QStringLiteral("Desconto acima do limite de 10% definido nas configurações!\r\n"
                                                           "É possível ajustar isso alterando a configuração código C")));
}

} // namespace
