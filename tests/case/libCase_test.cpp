// The case model and its screen definition file.
#include "case/case_support.h"
#include "platform/base/Exceptions.h"
#include "ui/libDialogs.h"

#include <QDir>
#include <QFile>
#include "support/test_paths.h"

using namespace ordavo;
using casetest::Fixture;

namespace {

QStringList FieldNames(const TCaseForm& c)
{
    QStringList names;
    for (const auto& f : c.Fields) names << f->FIELDNAME;
    return names;
}

class CaseLoadTest : public casetest::CaseInstall {};

// ---------------------------------------------------------------------------------------------
// Definition file

TEST_F(CaseLoadTest, ListsStopAtTheirFirstChildThatIsNoItem)
{
    struct Row {
        const char* file;
        QStringList fields;
        int errorEntries;
    };
    const Row rows[] = {
        {"coluna.xml", {"A", "B"}, 0},
        {"comment.xml", {"A", "B"}, 0},
        // The bad WIDTH stops the reading: C is there up to its WIDTH, D and what follows are not.
        {"badwidth.xml", {"A", "B", "C"}, 1},
        {"badbool.xml", {"A"}, 1},
        {"malformed.xml", {}, 1},
        // a document type (and the entities it could declare) is refused like malformed XML
        {"dtd.xml", {}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        errors.clear();
        TCaseForm c;
        c.DefinitionFile = Fixture(QString::fromLatin1(row.file));
        c.Start();
        EXPECT_TRUE(c.Loaded);
        EXPECT_TRUE(c.Started);
        EXPECT_EQ(FieldNames(c), row.fields);
        EXPECT_EQ(errors.size(), row.errorEntries) << errors.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(Dialogs().isEmpty()) << Dialogs().join(QStringLiteral(" | ")).toStdString();
    }
}

TEST_F(CaseLoadTest, BadIntegerKeepsWhatWasReadBeforeIt)
{
    TCaseForm c;
    c.DefinitionFile = Fixture(QStringLiteral("badwidth.xml"));
    c.Start();
    ASSERT_EQ(c.Fields.size(), 3u);
    EXPECT_EQ(c.Fields[0]->WIDTH, 120);
    EXPECT_EQ(c.Fields[1]->WIDTH, -5);
    EXPECT_EQ(c.Fields[2]->DISPLAYNAME, QString());
    EXPECT_EQ(c.TABLENAME, QString());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("'abc'"))) << errors[0].toStdString();
}

TEST_F(CaseLoadTest, OptionsNeedTheirSemicolon)
{
    TCaseForm c;
    c.DefinitionFile = Fixture(QStringLiteral("options.xml"));
    c.Start();
    ASSERT_EQ(c.Fields.size(), 3u);
    EXPECT_EQ(c.Fields[0]->OPTIONS.ToText(), QStringLiteral("cfoShowInGridDefault;"));
    EXPECT_FALSE(c.Fields[0]->Has(TCaseFieldOption::cfoShowInGrid));
    EXPECT_TRUE(c.Fields[1]->OPTIONS.IsEmpty());
    EXPECT_EQ(c.Fields[2]->OPTIONS.ToText(), QStringLiteral("cfoRequired;cfoShowInGrid;cfoShowInInput;"));
}

TEST_F(CaseLoadTest, MissingFileAndWrongRootAreReportedOncePerCase)
{
    QFile::copy(Fixture(QStringLiteral("wrongroot.xml")), FileDirEstrutura() + QStringLiteral("raiz.xml"));
    struct Row {
        const char* definition;
        const char* message;
    };
    const Row rows[] = {
        {"x.xml", "Não foi possível encontrar o arquivo x.xml!"},
        {"raiz.xml", "Não foi possível encontrar o arquivo raiz.xml!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.definition);
        DialogTestEnd();
        DialogTestBegin();
        TCaseForm c;
        c.DefinitionFile = QString::fromUtf8(row.definition);
        c.Start();
        c.Load();
        EXPECT_TRUE(c.Loaded);
        EXPECT_TRUE(c.Fields.empty());
        EXPECT_TRUE(c.ID.isEmpty());
        const auto shown = DialogTestShown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].Message, QString::fromUtf8(row.message));
        EXPECT_EQ(shown[0].Kind, dkError);
    }
}

TEST_F(CaseLoadTest, DefinitionIsFoundInTheEstruturaFolder)
{
    ASSERT_TRUE(QFile::copy(Fixture(QStringLiteral("coluna.xml")), FileDirEstrutura() + QStringLiteral("coluna.xml")));
    TCaseForm c;
    c.DefinitionFile = QStringLiteral("coluna.xml");
    c.Start();
    EXPECT_EQ(c.ID, QStringLiteral("COLUNA"));
    EXPECT_TRUE(Dialogs().isEmpty());
}

TEST_F(CaseLoadTest, BlankDefinitionIsNotLookedFor)
{
    TCaseForm c;
    c.DefinitionFile = QStringLiteral("  ");
    c.Start();
    EXPECT_FALSE(c.Loaded);
    EXPECT_TRUE(c.Started);
    EXPECT_TRUE(Dialogs().isEmpty());
}

TEST_F(CaseLoadTest, EveryElementReachesItsMember)
{
    TCaseForm c;
    c.DefinitionFile = Fixture(QStringLiteral("full.xml"));
    c.Start();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(c.ID, QStringLiteral("PEDIDO"));
    EXPECT_EQ(c.FORMNAME, QStringLiteral("Pedidos de venda")); // given twice: the last one
    EXPECT_EQ(c.TABLENAME, QStringLiteral("PEDIDO"));
    EXPECT_EQ(c.KEYFIELD, QStringLiteral("PED_UUID"));
    EXPECT_EQ(c.IMAGEFIELD, QStringLiteral("PED_FOTO"));
    EXPECT_EQ(c.IMAGEDISPLAYFIELD, QStringLiteral("PED_NOME"));
    EXPECT_EQ(c.OPTIONS.ToText(), QStringLiteral("cfooShowInTaskBar;"));
    EXPECT_EQ(c.VISIBLEBUTTONS.ToText(), QStringLiteral("cfbInsert;cfbDelete;"));
    EXPECT_EQ(c.SQL, QStringLiteral("SELECT * FROM PEDIDO WHERE PED_VALOR > 0 AND PED_DESCONTO < 5 AND PED_X < 1"));
    EXPECT_EQ(c.BaseSQL, c.SQL);

    // Two FIELDLIST elements add up.
    ASSERT_EQ(FieldNames(c), (QStringList{"PED_UUID", "PED_NOME", "PED_ATIVO", "PED_OBS"}));
    const TCaseField& key = *c.Fields[0];
    EXPECT_EQ(key.FIELDTYPE, TCaseFieldType::cftLookup); // element and value in small letters
    EXPECT_EQ(key.OPTIONS.ToText(), QStringLiteral("cfoCreateUUID;cfoReadOnly;"));
    EXPECT_TRUE(key.LISTFORCESELECTEDRECORD);
    const TCaseField& name = *c.Fields[1];
    EXPECT_EQ(name.FIELDTYPE, TCaseFieldType::cftBoolean); // "lookup" is no identifier
    EXPECT_EQ(name.FIELDNAMEVIEW, QStringLiteral("PES_NOME"));
    EXPECT_EQ(name.GetID(), QStringLiteral("PES_NOME"));
    EXPECT_EQ(name.HINT, QStringLiteral("linha 1\r\nlinha 2\r\nlinha 3"));
    EXPECT_EQ(name.LISTITEMS, (QStringList{"ABERTO", "FECHADO"}));
    EXPECT_EQ(name.LISTVALUES, (QStringList{"A", "", "F"}));
    EXPECT_FALSE(name.LISTFORCESELECTEDRECORD);
    EXPECT_EQ(name.LISTSQL, QStringLiteral("SELECT PES_UUID, PES_NOME FROM PESSOA"));
    EXPECT_EQ(name.ListBaseSQL, name.LISTSQL);
    EXPECT_EQ(name.HEIGHT, 40);
    EXPECT_EQ(name.DISPLAYNAME, QStringLiteral("Cliente"));
    const TCaseField& active = *c.Fields[2];
    EXPECT_EQ(active.ID, QStringLiteral("PED_ATIVO")); // an empty ID takes the field name
    EXPECT_EQ(active.GetBoolFormat(), QStringLiteral("0;1;-;"));
    EXPECT_FALSE(active.LISTFORCESELECTEDRECORD);

    ASSERT_EQ(c.Searches.size(), 1u);
    EXPECT_EQ(c.Searches[0]->SEARCHTYPE, TCaseSearchType::cstAlert);
    EXPECT_EQ(c.Searches[0]->SQLFILTER, QStringLiteral("WHERE A = 1"));
    EXPECT_EQ(c.Searches[0]->BaseSQLFILTER, QStringLiteral("WHERE A = 1"));
    EXPECT_EQ(c.Searches[0]->BaseSQLCOUNT, QStringLiteral("SELECT COUNT(*) FROM PEDIDO WHERE A = 1"));
    ASSERT_EQ(c.Actions.size(), 2u);
    EXPECT_EQ(c.Actions[0]->ACTIONTYPE, TCaseActionType::catBottom);
    EXPECT_EQ(c.Actions[0]->DISPLAYTEXT, QStringLiteral("Boleto"));
    EXPECT_EQ(c.Actions[1]->ACTIONTYPE, TCaseActionType::catTop); // unknown identifier
    ASSERT_EQ(c.Reports.size(), 1u);
    EXPECT_EQ(c.Reports[0]->REPORTTYPE, TCaseReportType::crtLista);
    EXPECT_EQ(c.Reports[0]->FIELDLIST, QStringLiteral("PED_NOME;"));
    ASSERT_EQ(c.GridColors.size(), 1u);
    EXPECT_EQ(c.GridColors[0]->COLORTYPE, TCaseGridColorType::cgcRed);
    EXPECT_EQ(c.GridColors[0]->CONDITION, QStringLiteral("(PED_ATIVO = '0')"));
    ASSERT_EQ(c.Deletes.size(), 1u);
    EXPECT_EQ(c.Deletes[0]->MODULENAME, QStringLiteral("Vendas"));
    ASSERT_EQ(c.Subdetails.size(), 1u);
    EXPECT_EQ(c.Subdetails[0]->DETAILLINKFIELD, QStringLiteral("PEI_UUID"));
    EXPECT_EQ(c.Subdetails[0]->SubCase, nullptr);

    for (const auto& f : c.Fields) {
        EXPECT_TRUE(f->Active);
        EXPECT_EQ(f->Owner, &c);
    }
}

TEST_F(CaseLoadTest, LoadFromFileReplacesTheLists)
{
    TCaseForm c;
    c.DefinitionFile = Fixture(QStringLiteral("full.xml"));
    c.Start();
    EXPECT_TRUE(c.LoadFromFile(Fixture(QStringLiteral("coluna.xml"))));
    EXPECT_EQ(FieldNames(c), (QStringList{"A", "B"}));
    EXPECT_TRUE(c.Searches.empty());
    EXPECT_FALSE(c.LoadFromFile(Fixture(QStringLiteral("wrongroot.xml"))));
    EXPECT_EQ(FieldNames(c), (QStringList{"A", "B"}));
}

TEST_F(CaseLoadTest, PersonalConfigurationRewritesFieldsWhenScreensOpen)
{
    TCaseForm c;
    c.DefinitionFile = Fixture(QStringLiteral("full.xml"));
    c.Start();
    testsupport::TempInstall::Put(FileDirConfigura() + QStringLiteral("personal_case.xml"), R"(<?xml version="1.0"?>
<config>
  <field formid="pedido" fieldid="PED_OBS" prop="height" value=" "/>
  <FIELD FORMID="PEDIDO" FIELDID="PES_NOME" PROP="HEIGHT" VALUE="40"/>
  <FIELD FORMID="PEDIDO" FIELDID="PED_ATIVO" PROP="height" VALUE="25"/>
  <FIELD FORMID="OUTRO" FIELDID="PED_OBS" PROP="DISPLAYNAME" VALUE="Outro caso"/>
  <FIELD FORMID="PEDIDO" FIELDID="NAO_EXISTE" PROP="DISPLAYNAME" VALUE="x"/>
  <OUTRO FORMID="PEDIDO" FIELDID="PED_OBS" PROP="HINT" VALUE="x"/>
  <FIELD FORMID="PEDIDO" FIELDID="PED_OBS" PROP="DISPLAYNAME" VALUE="Notas [#LB#]"/>
  <FIELD FORMID="PEDIDO" FIELDID="PED_OBS" PROP="OPTIONS" VALUE="cfoRequired;cfoUpperCase"/>
  <FIELD FORMID="PEDIDO" FIELDID="PED_OBS" PROP="LISTITENS" VALUE="UM&#13;&#10;DOIS"/>
  <FIELD FORMID="PEDIDO" FIELDID="PED_OBS" PROP="LISTFORCESELECTEDRECORD" VALUE="false"/>
</config>
)");
    c.Fields[3]->HEIGHT = 70;
    c.DoEvent(TCaseEventCode::cevSearch, cepBefore); // not a screen that reloads it
    EXPECT_EQ(c.Fields[2]->HEIGHT, 0);
    c.DoEvent(TCaseEventCode::cevView, cepBefore);
    EXPECT_EQ(c.Fields[3]->HEIGHT, 70); // blank VALUE leaves it
    EXPECT_EQ(c.Fields[1]->HEIGHT, 40); // found by its view name
    EXPECT_EQ(c.Fields[2]->HEIGHT, 25);
    EXPECT_EQ(c.Fields[3]->DISPLAYNAME, QStringLiteral("Notas [#LB#]")); // taken literally
    EXPECT_EQ(c.Fields[3]->HINT, QString());
    EXPECT_EQ(c.Fields[3]->OPTIONS.ToText(), QStringLiteral("cfoRequired;"));
    EXPECT_EQ(c.Fields[3]->LISTITEMS, (QStringList{"UM", "DOIS"}));
    EXPECT_FALSE(c.Fields[3]->LISTFORCESELECTEDRECORD);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(CaseLoadTest, TheCompanyDefinitionLoads)
{
    ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Estrutura/empresa.xml"),
                            FileDirEstrutura() + QStringLiteral("empresa.xml")));
    TCaseForm c;
    c.DefinitionFile = QStringLiteral("empresa.xml");
    c.Start();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(Dialogs().isEmpty());
    EXPECT_EQ(c.ID, QStringLiteral("EMPRESA"));
    EXPECT_EQ(c.TABLENAME, QStringLiteral("EMPRESA"));
    EXPECT_EQ(c.KEYFIELD, QStringLiteral("EMP_UUID"));
    EXPECT_EQ(c.IMAGEFIELD, QStringLiteral("EMP_FOTO"));
    EXPECT_EQ(c.VISIBLEBUTTONS.ToText(), QStringLiteral("cfbInsert;cfbEdit;cfbDelete;"));
    const QStringList columns = QStringLiteral(
        "EMP_UUID EMP_FANTASIA EMP_DOCCNPJ EMP_IDINTERNO EMP_ATIVO EMP_COMPARTILHA EMP_FOTO EMP_LINHA1 EMP_LINHA2 "
        "EMP_LINHA3 EMP_LINHA4 EMP_ENDLOG EMP_ENDNUM EMP_ENDCOM EMP_ENDBAI EMP_ENDMUN EMP_ENDUF EMP_ENDCEP "
        "EMP_ENDMUNCOD EMP_ICMS_MUN EMP_ICMS_UF EMP_ICMS_MUNCOD EMP_ENDPAIS EMP_ENDPAISCOD EMP_REGIME EMP_REGIMECTE "
        "EMP_REGIMEISS EMP_NFSE_REGIMEESPECIAL EMP_NFSE_OPTANTESN EMP_NFSE_REGAPTRIBSN EMP_RAZAO EMP_DOCIE "
        "EMP_DOCIEST EMP_DOCIM EMP_DOCCNAE EMP_DOCSUFRAMA EMP_DOCRG EMP_ENDFONE EMP_EMAIL EMP_RESNOME EMP_RESCPF "
        "EMP_SEGMENTO EMP_NFCE_CSC EMP_NFCE_IDCSC EMP_IBPT_TOKEN EMP_NSUDISTDFE EMP_NUMERO EMP_AUTORIZA_TERMO "
        "EMP_AUTORIZA_PUBLICA").split(u' ');
    for (const QString& column : columns) {
        TCaseField* f = c.FieldByName(column);
        ASSERT_NE(f, nullptr) << column.toStdString();
        EXPECT_EQ(f->TABLENAME, QStringLiteral("EMPRESA"));
        EXPECT_FALSE(f->DISPLAYNAME.isEmpty()) << column.toStdString();
    }
    EXPECT_EQ(c.Fields.size(), std::size_t(columns.size()));
    EXPECT_TRUE(c.FieldByName(QStringLiteral("EMP_ENDCEP"))->Has(TCaseFieldOption::cfoCEP));
    EXPECT_TRUE(c.FieldByName(QStringLiteral("EMP_DOCCNPJ"))->Has(TCaseFieldOption::cfoCnpjCpf));
    EXPECT_TRUE(c.FieldByName(QStringLiteral("EMP_ENDLOG"))->Has(TCaseFieldOption::cfoShowButton));
    EXPECT_EQ(c.FieldByName(QStringLiteral("EMP_FOTO"))->FIELDTYPE, TCaseFieldType::cftImage);
    const TCaseField* cte = c.FieldByName(QStringLiteral("EMP_REGIMECTE"));
    EXPECT_EQ(cte->LISTVALUES, (QStringList{"crtSimplesNacional", "crtSimplesExcessoReceita", "crtRegimeNormal",
                                            "crtSimplesNacionalMEI"}));
    EXPECT_EQ(cte->LISTITEMS.size(), 4);
    EXPECT_EQ(c.FieldByName(QStringLiteral("EMP_SEGMENTO"))->LISTVALUES.size(), 18);
    EXPECT_EQ(c.FindByID(QStringLiteral("DOCUMENTO"), 4), 2);
}

// ---------------------------------------------------------------------------------------------
// Model

class CaseModelTest : public casetest::CaseInstall {};

TEST_F(CaseModelTest, RegistryHoldsEveryLiveCase)
{
    const std::size_t before = CaseRegistry().size();
    TCaseForm a;
    auto b = std::make_unique<TCaseForm>();
    a.ModuleInstance = 1;
    ASSERT_EQ(CaseRegistry().size(), before + 2);
    EXPECT_EQ(CaseRegistry()[before]->Case, &a);
    EXPECT_EQ(CaseRegistry()[before + 1]->Case, b.get());
    b.reset();
    ASSERT_EQ(CaseRegistry().size(), before + 1);
    EXPECT_EQ(CaseRegistry()[before]->Case, &a);
}

TEST_F(CaseModelTest, StartRunsOnceAndIgnoresReentry)
{
    TCaseForm c;
    c.DefinitionFile = Fixture(QStringLiteral("coluna.xml"));
    QList<QPair<TCaseEventCode, int>> events;
    int fieldsSeenBefore = -1;
    c.OnEvent = [&](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        events.append({code, phase});
        EXPECT_EQ(&sender, &c);
        EXPECT_EQ(obj, &c);
        if (phase == cepBefore) {
            EXPECT_TRUE(name.isEmpty()); // the ID comes with the definition
            fieldsSeenBefore = int(c.Fields.size());
        }
        sender.Start();
    };
    c.Start();
    c.Start();
    EXPECT_EQ(events, (QList<QPair<TCaseEventCode, int>>{{TCaseEventCode::cevStart, cepBefore},
                                                         {TCaseEventCode::cevStart, cepAfter}}));
    EXPECT_EQ(fieldsSeenBefore, 0);
    EXPECT_EQ(c.Fields.size(), 2u);
}

TEST_F(CaseModelTest, InProgressBitIsSetBeforeAndClearedBeforeTheHandler)
{
    TCaseForm c;
    c.Start();
    QList<int> seen;
    c.OnEvent = [&](TCaseForm& sender, const QString&, TCaseEventCode, int, TCaseObject*) { seen << sender.InProgress; };
    c.DoEvent(TCaseEventCode::cevView, cepBefore);
    c.DoEvent(TCaseEventCode::cevSave, cepBefore);
    c.DoEvent(TCaseEventCode::cevView, cepAfter);
    c.DoEvent(TCaseEventCode::cevDelete, cepBefore); // no bit
    c.DoEvent(TCaseEventCode::cevSave, cepAfter);
    EXPECT_EQ(seen, (QList<int>{1, 33, 32, 32, 0}));
}

TEST_F(CaseModelTest, FindByIDLooksInTheNumberedList)
{
    TCaseForm c;
    c.DefinitionFile = Fixture(QStringLiteral("full.xml"));
    struct Row {
        const char* id;
        int list;
        int index;
    };
    const Row rows[] = {{"ABOLETO", 0, 0}, {"AOUTRA", 0, 1}, {"D1", 1, 0},      {"PED_ATIVO", 2, 2},
                        {"PES_NOME", 2, 1}, {"PED_NOME", 2, -1}, {"C1", 3, 0},   {"RELLISTA", 4, 0},
                        {"S1", 5, 0},       {"ITENS", 6, 0},    {"aboleto", 0, -1}, {"S1", 7, -1}};
    for (const Row& row : rows)
        EXPECT_EQ(c.FindByID(QString::fromLatin1(row.id), row.list), row.index) << row.id << " " << row.list;
    EXPECT_TRUE(c.Started); // FindByID starts the case
    EXPECT_EQ(c.FieldByName(QStringLiteral("PES_NOME")), c.Fields[1].get());
    EXPECT_EQ(c.FieldByName(QStringLiteral("PED_NOME")), c.Fields[1].get());
    EXPECT_EQ(c.FieldByName(QStringLiteral("ped_nome")), nullptr);
    EXPECT_EQ(c.FieldByName(QString()), nullptr);
}

TEST_F(CaseModelTest, SubdetailsLinkAndAreFoundDepthFirst)
{
    TCaseForm top, child, grandchild;
    top.ID = QStringLiteral("PEDIDO");
    child.ID = QStringLiteral("PEDIDOITEM");
    grandchild.ID = QStringLiteral("PEDIDOITEMLOTE");
    TCaseSubdetail* link = top.AddSubdetail(&child);
    link->ID = QStringLiteral("ITENS");
    child.AddSubdetail(&grandchild)->ID = QStringLiteral("LOTES");
    EXPECT_TRUE(child.Started);
    EXPECT_EQ(child.Master, &top);
    EXPECT_EQ(grandchild.Master, &child);
    EXPECT_EQ(link->Owner, &top);
    EXPECT_EQ(top.FindSubModule(QStringLiteral("ITENS")), link);
    EXPECT_EQ(top.FindSubModule(QStringLiteral("PEDIDOITEM")), link);
    EXPECT_EQ(top.FindSubModule(QStringLiteral("PEDIDOITEMLOTE")), child.Subdetails[0].get());
    EXPECT_EQ(top.FindSubModule(QStringLiteral("LOTES")), child.Subdetails[0].get());
    EXPECT_EQ(top.FindSubModule(QStringLiteral("NADA")), nullptr);
}

TEST_F(CaseModelTest, NewItemsAreActiveAndOwned)
{
    TCaseForm c;
    TCaseField* f = c.AddField();
    EXPECT_TRUE(f->Active);
    EXPECT_EQ(f->Owner, &c);
    EXPECT_TRUE(f->LISTFORCESELECTEDRECORD);
    EXPECT_EQ(f->GetBoolFormat(), QStringLiteral("0;1;-;"));
    EXPECT_TRUE(f->LISTITEMS.isEmpty());
    EXPECT_TRUE(f->LISTVALUES.isEmpty());
    TCaseAction* a = c.AddAction();
    EXPECT_TRUE(a->Active);
    EXPECT_EQ(a->Owner, &c);
    EXPECT_EQ(c.AddSearch()->Owner, &c);
    EXPECT_EQ(c.AddReport()->Owner, &c);
    EXPECT_EQ(c.AddGridColor()->Owner, &c);
    EXPECT_EQ(c.AddDelete()->Owner, &c);
}

} // namespace
