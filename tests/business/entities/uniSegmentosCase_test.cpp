// The segment map of the record screens on small definitions: which cases exist in a segment,
// which fields, actions, sub-records, reports and searches they offer, the captions and options
// of the contract's parties, and the screens closed only when a flag really changes.
#include "case/case_support.h"

#include "business/entities/uniSegmentosCase.h"
#include "case/libCaseField.h"
#include "case/libCaseItems.h"

#include <memory>
#include "support/test_paths.h"

using namespace ordavo;
using G = TGestaoSegmento;

namespace {

QString Definition(const QString& name)
{
    return testsupport::SourceDir() + QStringLiteral("/tests/fixtures/business/segmentos/") + name;
}

class SegmentoMapaTest : public casetest::CaseInstall {
protected:
    void SetUp() override
    {
        casetest::CaseInstall::SetUp();
        closes.clear();
        dashboard.clear();
        TSegmentoCaseServices services;
        services.CloseScreens = [this](TCaseForm& c, bool inputOnly) {
            closes << c.ID + (inputOnly ? QStringLiteral(":input") : QStringLiteral(":all"));
        };
        services.SetDashboard = [this](TCaseForm& c, const QString& name, bool visible) {
            dashboard << c.ID + u'.' + name + u'=' + (visible ? u'1' : u'0');
            return false;
        };
        SetSegmentoCaseServices(services);
    }
    void TearDown() override
    {
        seg_setatual(G::gsCasaNoturna);
        casetest::CaseInstall::TearDown();
    }
    // A case read from its definition, with every item as the definition has it.
    std::unique_ptr<TCaseForm> Case(const QString& file)
    {
        auto c = std::make_unique<TCaseForm>();
        EXPECT_TRUE(c->LoadFromFile(Definition(file)));
        return c;
    }
    static bool FieldOn(TCaseForm& c, const char* id)
    {
        for (auto& f : c.Fields)
            if (f->GetID() == QLatin1String(id)) return f->GetActive();
        ADD_FAILURE() << "no field " << id;
        return false;
    }
    template <class List>
    static bool ItemOn(List& list, const char* id)
    {
        for (auto& item : list)
            if (item->ID == QLatin1String(id)) return item->Active;
        ADD_FAILURE() << "no item " << id;
        return false;
    }
    static TCaseField* Field(TCaseForm& c, const char* id)
    {
        for (auto& f : c.Fields)
            if (f->GetID() == QLatin1String(id)) return f.get();
        return nullptr;
    }

    QStringList closes;
    QStringList dashboard;
};

TEST_F(SegmentoMapaTest, TimeClockKeepsTheHourItemsAndDropsPeople)
{
    seg_setatual(G::gsPonto);
    TCaseForm pessoa;
    pessoa.ID = QStringLiteral("PESSOA");
    seg_applycase(pessoa);
    EXPECT_FALSE(pessoa.Enabled);

    auto funcionario = Case(QStringLiteral("funcionario.xml"));
    seg_applycase(*funcionario);
    EXPECT_TRUE(funcionario->Enabled);
    EXPECT_TRUE(FieldOn(*funcionario, "FUN_VALORHORA"));
    EXPECT_TRUE(FieldOn(*funcionario, "FUN_TOLERAFALTA"));
    EXPECT_TRUE(ItemOn(funcionario->Subdetails, "HORARIO"));
    EXPECT_TRUE(ItemOn(funcionario->Actions, "ATURNO"));
    EXPECT_FALSE(ItemOn(funcionario->Actions, "ASALARIO"));
    EXPECT_FALSE(FieldOn(*funcionario, "FUN_CRECI"));
    EXPECT_FALSE(FieldOn(*funcionario, "FUN_COMISSAO"));
    EXPECT_TRUE(FieldOn(*funcionario, "FUN_NOME")); // not in the map

    // elsewhere the hour items go and the salary action comes back
    seg_setatual(G::gsComercio);
    seg_applycase(*funcionario);
    EXPECT_FALSE(FieldOn(*funcionario, "FUN_VALORHORA"));
    EXPECT_FALSE(ItemOn(funcionario->Subdetails, "HORARIO"));
    EXPECT_TRUE(ItemOn(funcionario->Actions, "ASALARIO"));
    EXPECT_TRUE(FieldOn(*funcionario, "FUN_COMISSAO"));
    seg_applycase(pessoa);
    EXPECT_TRUE(pessoa.Enabled);
}

TEST_F(SegmentoMapaTest, FleetFieldsByTheFiscalSideOfTheSegment)
{
    auto frota = Case(QStringLiteral("frota.xml"));
    seg_setatual(G::gsFrota);
    seg_applycase(*frota);
    EXPECT_TRUE(frota->Enabled);
    EXPECT_TRUE(FieldOn(*frota, "FRO_KMATUAL"));
    EXPECT_FALSE(FieldOn(*frota, "FRO_TIPOMDFE"));
    EXPECT_FALSE(FieldOn(*frota, "FRO_TARA"));
    EXPECT_FALSE(FieldOn(*frota, "FRO_PROP_RNTRC"));
    EXPECT_TRUE(ItemOn(frota->Actions, "ADESPESA"));

    seg_setatual(G::gsComercio); // MDF-e side
    seg_applycase(*frota);
    EXPECT_TRUE(frota->Enabled);
    EXPECT_FALSE(FieldOn(*frota, "FRO_KMATUAL"));
    EXPECT_TRUE(FieldOn(*frota, "FRO_TIPOMDFE"));
    EXPECT_TRUE(FieldOn(*frota, "FRO_PROP_RNTRC"));
    EXPECT_FALSE(ItemOn(frota->Actions, "ADESPESA"));

    seg_setatual(G::gsImobiliaria);
    seg_applycase(*frota);
    EXPECT_FALSE(frota->Enabled);
    TCaseForm fretamento;
    fretamento.ID = QStringLiteral("FRETAMENTO");
    seg_setatual(G::gsFrota);
    seg_applycase(fretamento);
    EXPECT_FALSE(fretamento.Enabled);
}

TEST_F(SegmentoMapaTest, ContractPartiesByTheSegment)
{
    struct Case {
        G Segmento;
        const char* Parte1;
        const char* Parte2;
        bool Required2;
        bool Fiador;
    };
    const Case cases[] = {
        {G::gsImobiliaria, "Cliente 1", "Cliente 2", false, true},
        {G::gsCobrancas, "Devedor", "Credor", true, false},
        {G::gsMensalidades, "Cliente", "Proprietário", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(seg_caption(c.Segmento).toStdString());
        auto contrato = this->Case(QStringLiteral("contrato.xml"));
        seg_setatual(c.Segmento);
        seg_applycase(*contrato);
        EXPECT_TRUE(contrato->Enabled);
        EXPECT_EQ(Field(*contrato, "PES_UUID1")->DISPLAYNAME, QString::fromUtf8(c.Parte1));
        EXPECT_EQ(Field(*contrato, "CLIENTE1")->DISPLAYNAME, QString::fromUtf8(c.Parte1));
        EXPECT_EQ(Field(*contrato, "CLIENTE2")->DISPLAYNAME, QString::fromUtf8(c.Parte2));
        EXPECT_EQ(Field(*contrato, "PES_UUID2")->Has(TCaseFieldOption::cfoRequired), c.Required2);
        EXPECT_EQ(FieldOn(*contrato, "PES_UUID_FIADOR1"), c.Fiador);
        EXPECT_EQ(FieldOn(*contrato, "IMO_UUID"), c.Fiador);
        EXPECT_EQ(FieldOn(*contrato, "PES_UUID2"), c.Segmento != G::gsMensalidades);
    }
    // the property agency's options are exactly "shown in the edit screen"
    auto contrato = this->Case(QStringLiteral("contrato.xml"));
    seg_setatual(G::gsImobiliaria);
    seg_applycase(*contrato);
    TCaseFieldOptions expected;
    expected.Include(TCaseFieldOption::cfoShowInInput);
    EXPECT_EQ(Field(*contrato, "PES_UUID2")->OPTIONS, expected);
}

TEST_F(SegmentoMapaTest, GroupsReportsSearchesAndDashboardItems)
{
    auto produto = Case(QStringLiteral("produto.xml"));
    seg_setatual(G::gsFrota); // products exist, the shop's items do not
    seg_applycase(*produto);
    EXPECT_TRUE(produto->Enabled);
    EXPECT_TRUE(FieldOn(*produto, "PRO_DESCRICAO"));
    EXPECT_FALSE(FieldOn(*produto, "PRO_FIS_NCM"));      // group "Fiscal", compared in capitals
    EXPECT_FALSE(FieldOn(*produto, "PRO_FIS_CFOPNFCE")); // group "fiscal"
    EXPECT_FALSE(FieldOn(*produto, "PRO_FIS_PIS"));
    EXPECT_FALSE(ItemOn(produto->Reports, "RELVALOR"));
    EXPECT_FALSE(ItemOn(produto->Searches, "SNCM"));
    EXPECT_TRUE(dashboard.contains(QStringLiteral("PRODUTO.TOPPRODUTOS=0")));

    seg_setatual(G::gsComercio);
    dashboard.clear();
    seg_applycase(*produto);
    EXPECT_TRUE(FieldOn(*produto, "PRO_FIS_NCM"));
    EXPECT_TRUE(ItemOn(produto->Reports, "RELVALOR"));
    EXPECT_TRUE(ItemOn(produto->Searches, "SNCM"));
    EXPECT_TRUE(dashboard.contains(QStringLiteral("PRODUTO.TOPPRODUTOSCATEG=1")));
}

TEST_F(SegmentoMapaTest, ScreensCloseOnlyWhenAFlagChanges)
{
    auto funcionario = Case(QStringLiteral("funcionario.xml"));
    seg_setatual(G::gsComercio);
    seg_applycase(*funcionario);
    EXPECT_FALSE(closes.isEmpty()); // the definition's hour fields were hidden
    closes.clear();
    seg_applycase(*funcionario);
    EXPECT_TRUE(closes.isEmpty());

    seg_setfield(*funcionario, QStringLiteral("FUN_NOME"), false);
    EXPECT_EQ(closes, QStringList{QStringLiteral("FUNCIONARIO:all")});
    closes.clear();
    seg_setaction(*funcionario, QStringLiteral("ATURNO"), true);
    EXPECT_EQ(closes, QStringList{QStringLiteral("FUNCIONARIO:input")});
    closes.clear();
    seg_setsubdetail(*funcionario, QStringLiteral("HORARIO"), true);
    EXPECT_EQ(closes, QStringList{QStringLiteral("FUNCIONARIO:all")});
    closes.clear();
    seg_setfield(*funcionario, QStringLiteral("NAOEXISTE"), false);
    seg_setaction(*funcionario, QStringLiteral("NAOEXISTE"), false);
    EXPECT_TRUE(closes.isEmpty());
}

TEST_F(SegmentoMapaTest, ACaseTheMapDoesNotNameKeepsEverything)
{
    for (const G segmento : {G::gsPonto, G::gsImobiliaria, G::gsComercio}) {
        seg_setatual(segmento);
        auto outro = Case(QStringLiteral("funcionario.xml"));
        outro->ID = QStringLiteral("NOVAENTIDADE");
        seg_applycase(*outro);
        EXPECT_TRUE(outro->Enabled);
        for (auto& f : outro->Fields) EXPECT_TRUE(f->GetActive()) << f->GetID().toStdString();
        for (auto& a : outro->Actions) EXPECT_TRUE(a->Active);
        for (auto& s : outro->Subdetails) EXPECT_TRUE(s->Active);
        // the keys are compared with their letter case
        outro->ID = QStringLiteral("funcionario");
        seg_applycase(*outro);
        EXPECT_TRUE(ItemOn(outro->Actions, "ASALARIO"));
        EXPECT_TRUE(FieldOn(*outro, "FUN_CRECI"));
    }
    EXPECT_TRUE(closes.isEmpty());
}

} // namespace
