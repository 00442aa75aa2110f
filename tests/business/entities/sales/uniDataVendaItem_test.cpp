// The sale items on an embedded database: the counter's one-statement insert (package rounding,
// NULL for empty texts, quoted texts, decimal point whatever the format), the quantity step with
// the package and the product rule, the zero-quantity refusal, and the quantity from measures.
#include "business/entities/sales/sales_db.h"

#include "business/entities/sales/uniDataVendaItemSub.h"
#include "support/format_guard.h"

using namespace ordavo;
using platform::Currency;

namespace {

class VendaItemTest : public casetest::SalesDbTest {
protected:
    void Settings(const QString& key, const QString& value)
    {
        Setting(key, value);
        Ajustes().Reset();
        Ajustes().Start();
    }
    TCaseVendaItem& Itens(const QString& v)
    {
        TCaseVendaItem& itens = *venda->VendaItem;
        itens.Start();
        itens.OpenDataset(QStringLiteral("WHERE VENDAITEM.VEN_UUID = ") + DBQuotedStr(v), QStringLiteral("ORDER BY VEI_SEQ"));
        return itens;
    }
    QString Coluna(const QString& v, const QString& coluna)
    {
        return Value(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM VENDAITEM WHERE VEN_UUID = '") + v + u'\'');
    }
};

TEST_F(VendaItemTest, AddingWritesOneRowAndRecomputesTheSale)
{
    FormatGuard formats;
    platform::DefaultFormatSettings().DecimalSeparator = u',';
    const QString p = AddProduto(QStringLiteral("SUCO"));
    struct Case {
        QString Agrupa, Obs, Gtin;
        double Qtde;
    };
    const Case cases[] = {
        {QString(), QString(), QString(), 1.5},
        {QStringLiteral("MESA 1"), QStringLiteral("SEM AÇÚCAR D'ÁGUA"), QStringLiteral("GTIN-1"), 2},
    };
    for (const Case& c : cases) {
        const QString v = AddVenda();
        ASSERT_TRUE(venda->VendaItem->AdicionaProduto(p, c.Gtin, c.Agrupa, c.Obs, c.Qtde, Currency(2.5), Currency(0.5), Currency(0.1)));
        auto q = manager.OpenQuery(QStringLiteral("SELECT VEI_AGRUPA, VEI_OBS, PRG_UUID, VEI_QTDE, VEI_VALOR, VEI_DESCONTO, "
                                                  "VEI_ACRESCIMO FROM VENDAITEM WHERE VEN_UUID = '") + v + u'\'');
        ASSERT_FALSE(q->IsEmpty());
        for (int i = 0; i < 3; ++i) {
            const QString esperado = i == 0 ? c.Agrupa : i == 1 ? c.Obs : c.Gtin;
            EXPECT_EQ(q->Fields()[i].IsNull(), esperado.isEmpty()) << i;
            EXPECT_EQ(q->Fields()[i].AsString(), esperado);
        }
        EXPECT_DOUBLE_EQ(q->Fields()[3].AsFloat(), c.Qtde);
        EXPECT_DOUBLE_EQ(q->Fields()[4].AsFloat(), 2.50);
        EXPECT_DOUBLE_EQ(q->Fields()[5].AsFloat(), 0.50);
        EXPECT_DOUBLE_EQ(q->Fields()[6].AsFloat(), 0.10);
        Open(v);
        EXPECT_NEAR(venda->GetValueFloat(QStringLiteral("VEN_TOTAL")), std::round(c.Qtde * 2.10 * 100) / 100, 1e-9);
    }
    // a given key is used
    const QString v = AddVenda();
    ASSERT_TRUE(venda->VendaItem->AdicionaProduto(p, QString(), QString(), QString(), 1, Currency(1), Currency(0), Currency(0),
                                                  QStringLiteral("CHAVE-DO-ITEM")));
    EXPECT_EQ(Coluna(v, QStringLiteral("VEI_UUID")), QStringLiteral("CHAVE-DO-ITEM"));
}

TEST_F(VendaItemTest, PackagesRoundTheQuantityAndTheRuleSeesWhatIsReallyAdded)
{
    Settings(QStringLiteral("cfgProdutoEstoqueNegativoGeral"), QStringLiteral("itemBloquear"));
    const QString p = AddProduto(QStringLiteral("OVOS"), {{QStringLiteral("PRO_REG_VENDAUNIDADES"), QStringLiteral("6")},
                                                          {QStringLiteral("PRO_EST_ATUAL"), QStringLiteral("100")}});
    const QString v = AddVenda();
    ASSERT_TRUE(venda->VendaItem->AdicionaProduto(p, QString(), QString(), QString(), 4, Currency(1), Currency(0), Currency(0)));
    EXPECT_EQ(Coluna(v, QStringLiteral("VEI_QTDE")), QStringLiteral("6"));
    TCaseVendaItem& itens = Itens(v);
    itens.SomaQtdeProduto(1);
    EXPECT_EQ(Coluna(v, QStringLiteral("VEI_QTDE")), QStringLiteral("12"));
    Open(v);
    EXPECT_DOUBLE_EQ(venda->GetValueFloat(QStringLiteral("VEN_TOTAL")), 12.00);

    // with 15 in stock, 12 held by this comanda: +1 adds a whole package of 6, which the stock refuses
    Exec(QStringLiteral("UPDATE PRODUTO SET PRO_EST_ATUAL = 15 WHERE PRO_UUID = '") + p + u'\'');
    const auto shown = Dialogs().size();
    Itens(v).SomaQtdeProduto(1);
    EXPECT_EQ(Coluna(v, QStringLiteral("VEI_QTDE")), QStringLiteral("12"));
    ASSERT_EQ(Dialogs().size(), shown + 1);
    EXPECT_TRUE(LastDialog().startsWith(QStringLiteral("Erro ao alterar produto!\r\n"))) << LastDialog().toStdString();
}

TEST_F(VendaItemTest, AStepBelowAThousandthChangesNothingSilently)
{
    const QString p = AddProduto(QStringLiteral("QUEIJO"));
    struct Case {
        double Passo, Qtde;
    };
    for (const Case& c : {Case{-1, 1}, Case{-0.5, 0.5}, Case{2, 3}}) {
        SCOPED_TRACE(c.Passo);
        const QString v = AddVenda();
        AddItem(v, p, 1, 4.00);
        const auto shown = Dialogs().size();
        Itens(v).SomaQtdeProduto(c.Passo);
        EXPECT_DOUBLE_EQ(Number(QStringLiteral("SELECT VEI_QTDE FROM VENDAITEM WHERE VEN_UUID = '") + v + u'\''), c.Qtde);
        EXPECT_EQ(Dialogs().size(), shown);
    }
}

TEST_F(VendaItemTest, SavingAnItemOfQuantityZeroIsRefused)
{
    const QString p = AddProduto(QStringLiteral("PAO"));
    const QString v = AddVenda();
    AddItem(v, p, 2, 1.00);
    TCaseVendaItem& itens = Itens(v);
    ASSERT_TRUE(itens.DataObject()->Edit());
    itens.SetValueFloat(QStringLiteral("VEI_QTDE"), 0);
    EXPECT_FALSE(Save(itens));
    EXPECT_EQ(LastDialog(), QStringLiteral("A quantidade não pode ser zero!"));
    EXPECT_EQ(Coluna(v, QStringLiteral("VEI_QTDE")), QStringLiteral("2"));

    ASSERT_TRUE(Itens(v).DataObject()->Edit());
    itens.SetValueFloat(QStringLiteral("VEI_QTDE"), 3);
    EXPECT_TRUE(Save(itens));
    EXPECT_EQ(Coluna(v, QStringLiteral("VEI_TOTAL")), QStringLiteral("3"));
}

TEST_F(VendaItemTest, MeasuresGiveTheQuantityWithTheirRounding)
{
    struct Case {
        const char* Regra;
        const char* Arredonda;
        double Pecas, Largura, Altura, Qtde;
    };
    const Case cases[] = {
        {"itemArea", "item005", 2, 1.234, 0.5, 1.25},  {"itemArea", "itemNenhum", 2, 1.234, 0.5, 1.234},
        {"itemArea", "item005", 1, 0.96, 1, 1.00},      {"itemArea", "item010", 1, 2.301, 1, 2.40},
        {"itemLinear", "item010", 1, 1.01, 0.5, 3.20}, {"itemNenhum", "item005", 2, 1.234, 0.5, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Regra) + " " + c.Arredonda + " " + std::to_string(c.Largura));
        Settings(QStringLiteral("cfgVendaArredondaMedida"), QString::fromLatin1(c.Arredonda));
        const QString p = AddProduto(QStringLiteral("VIDRO"), {{QStringLiteral("PRO_REG_CALCULO"), QString::fromLatin1(c.Regra)}});
        const QString v = AddVenda();
        AddItem(v, p, 7, 1.00);
        TCaseVendaItem& itens = Itens(v);
        ASSERT_TRUE(itens.DataObject()->Edit());
        itens.SetValueFloat(QStringLiteral("VEI_PECAS"), c.Pecas);
        itens.SetValueFloat(QStringLiteral("VEI_LARGURA"), c.Largura);
        itens.SetValueFloat(QStringLiteral("VEI_ALTURA"), c.Altura);
        itens.DoEvent(QStringLiteral("VEI_ALTURA"), TCaseEventCode::cevControlExit, cepAfter, nullptr);
        EXPECT_NEAR(itens.GetValueFloat(QStringLiteral("VEI_QTDE")), c.Qtde, 1e-9);
        // the rounded measures are only used for the quantity
        EXPECT_DOUBLE_EQ(itens.GetValueFloat(QStringLiteral("VEI_LARGURA")), c.Largura);
        itens.DataObject()->Cancel();
    }
}

} // namespace

namespace {

TEST_F(VendaItemTest, CostsShowOnlyWhereTheSettingsShowThem)
{
    TCaseVendaItem& itens = *venda->VendaItem;
    itens.Start();
    TCaseVendaItemSub& componentes = *itens.VendaItemSub;
    componentes.Start();
    for (const char* mostra : {"1", "0"}) {
        SCOPED_TRACE(mostra);
        Settings(QStringLiteral("cfgVendaMostraCusto"), QString::fromLatin1(mostra));
        Settings(QStringLiteral("cfgVendaMostraComissao"), QString::fromLatin1(mostra));
        for (TCaseForm* caso : std::initializer_list<TCaseForm*>{venda.get(), &itens, &componentes})
            caso->DoEvent(TCaseEventCode::cevView, cepBefore);
        const bool sim = mostra[0] == '1';
        for (auto [caso, campo] : {std::pair<TCaseForm*, const char*>{venda.get(), "VEN_CUSTO"}, {&itens, "VEI_CUSTO"},
                                   {&itens, "VEI_COMISSAO"}, {&componentes, "VIS_CUSTO"}, {&componentes, "VIS_CUSTOTOTAL"}}) {
            TCaseField* f = caso->FieldByName(QString::fromLatin1(campo));
            ASSERT_NE(f, nullptr) << campo;
            EXPECT_EQ(f->Has(TCaseFieldOption::cfoShowInGrid), sim) << campo;
            EXPECT_EQ(f->Has(TCaseFieldOption::cfoShowInInput), sim) << campo;
        }
    }
}

} // namespace
