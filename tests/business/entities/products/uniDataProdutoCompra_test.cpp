// Purchases on an embedded database: the spreading of discount and surcharge over the items, the
// header totals from the saved items, packs and units, the foreign-currency value, deliveries and
// their stock, and the printouts (title and number lines, the receipt, the DANFE refusal).
#include "business/entities/products/purchases_db.h"
#include "business/reports/libReport.h"
#include "core/libinifile.h"
#include "support/golden.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"

#include <QDoubleSpinBox>

using namespace ordavo;

namespace {

class CompraTest : public casetest::PurchasesDbTest {
protected:
    TCaseProdutoCompra& Compra()
    {
        TCaseProdutoCompra& c = CaseProdutoCompra();
        c.Start();
        return c;
    }
    double Item(const QString& compra, int n, const QString& coluna)
    {
        return Number(QStringLiteral("SELECT %1 FROM PRODUTOCOMPRAITEM WHERE PCI_UUID = '%2-%3'")
                          .arg(coluna, compra.right(30))
                          .arg(n));
    }
    void Sai(TCaseForm& c, const QString& campo) { c.DoEvent(campo, TCaseEventCode::cevControlExit, cepAfter, &c); }
};

TEST_F(CompraTest, DiscountAndSurchargeSpreadOverTheItemsOnce)
{
    const QString a = AddProduto(QStringLiteral("1"), QStringLiteral("A"));
    const QString b = AddProduto(QStringLiteral("2"), QStringLiteral("B"));
    const QString compra = AddCompra(QStringLiteral("itemOrcamento"), {{a, 10, 10}, {b, 20, 5}});
    // every rewrite of the items is counted
    Exec(QStringLiteral("CREATE TABLE CONTA (N INTEGER)"));
    Exec(QStringLiteral("CREATE TRIGGER TR_CONTA FOR PRODUTOCOMPRAITEM AFTER UPDATE AS BEGIN INSERT INTO CONTA VALUES (1); "
                        "END"));
    TCaseProdutoCompra& c = Compra();
    c.OpenDataset(QStringLiteral("WHERE PRODUTOCOMPRA.PCO_UUID = '") + compra + u'\'');
    ASSERT_TRUE(c.DataObject()->Edit());
    c.SetValueFloat(QStringLiteral("PCO_DESCONTO"), 10);
    Sai(c, QStringLiteral("PCO_DESCONTO"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(Item(compra, 1, QStringLiteral("PCI_DESCONTO")), 0.5);
    EXPECT_DOUBLE_EQ(Item(compra, 2, QStringLiteral("PCI_DESCONTO")), 0.25);
    EXPECT_DOUBLE_EQ(c.GetValueFloat(QStringLiteral("PCO_TOTAL")), 190);
    const int escritas = Count(QStringLiteral("SELECT COUNT(*) FROM CONTA"));
    EXPECT_EQ(escritas, 2);
    Sai(c, QStringLiteral("PCO_DESCONTO"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM CONTA")), escritas) << "leaving again rewrites nothing";
    // a surcharge back to 0 clears the items' surcharges; freight counts in the total only
    c.SetValueFloat(QStringLiteral("PCO_ACRESCIMO"), 10);
    Sai(c, QStringLiteral("PCO_ACRESCIMO"));
    EXPECT_DOUBLE_EQ(Item(compra, 2, QStringLiteral("PCI_ACRESCIMO")), 0.25);
    c.SetValueFloat(QStringLiteral("PCO_ACRESCIMO"), 0);
    c.SetValueFloat(QStringLiteral("PCO_FRETE"), 7.5);
    Sai(c, QStringLiteral("PCO_ACRESCIMO"));
    Sai(c, QStringLiteral("PCO_FRETE"));
    EXPECT_DOUBLE_EQ(Item(compra, 1, QStringLiteral("PCI_ACRESCIMO")), 0);
    EXPECT_DOUBLE_EQ(c.GetValueFloat(QStringLiteral("PCO_TOTAL")), 197.5);
    c.DataObject()->Cancel();

    // no products: the factor is 0 whatever the items carried
    const QString vazia = AddCompra(QStringLiteral("itemOrcamento"), {{a, 1, 0}});
    Exec(QStringLiteral("UPDATE PRODUTOCOMPRAITEM SET PCI_DESCONTO = 3 WHERE PCO_UUID = '") + vazia + u'\'');
    c.OpenDataset(QStringLiteral("WHERE PRODUTOCOMPRA.PCO_UUID = '") + vazia + u'\'');
    ASSERT_TRUE(c.DataObject()->Edit());
    c.SetValueFloat(QStringLiteral("PCO_DESCONTO"), 5);
    Sai(c, QStringLiteral("PCO_DESCONTO"));
    EXPECT_DOUBLE_EQ(Item(vazia, 1, QStringLiteral("PCI_DESCONTO")), 0);
    c.DataObject()->Cancel();
}

TEST_F(CompraTest, SavingAnItemTotalsTheHeaderBeingEdited)
{
    const QString a = AddProduto(QStringLiteral("1"), QStringLiteral("A"));
    const QString compra = AddCompra(QStringLiteral("itemOrcamento"), {{a, 10, 10}});
    Exec(QStringLiteral("UPDATE PRODUTOCOMPRA SET PCO_FRETE = 2 WHERE PCO_UUID = '") + compra + u'\'');
    TCaseProdutoCompra& c = Compra();
    c.OpenDataset(QStringLiteral("WHERE PRODUTOCOMPRA.PCO_UUID = '") + compra + u'\'');
    ASSERT_TRUE(c.DataObject()->Edit());
    TCaseProdutoCompraItem& itens = *c.CaseItens;
    int passo = 0;
    try {
        itens.Start();
        passo = 1;
        itens.OpenDataset(QStringLiteral("WHERE PRODUTOCOMPRAITEM.PCO_UUID = '") + compra + u'\'');
        passo = 2;
        ASSERT_TRUE(itens.DataObject()->Append());
    } catch (const platform::EAbort&) {
        FAIL() << passo << LastDialog().toStdString() << errors.join(u'|').toStdString();
    }
    itens.SetDefaultValues();
    itens.SetValueStr(QStringLiteral("PCO_UUID"), compra);
    itens.SetValueStr(QStringLiteral("PRO_UUID"), a);
    itens.SetValueFloat(QStringLiteral("PCI_QTDE"), 2);
    itens.SetValueFloat(QStringLiteral("PCI_VALOR"), 7.5);
    itens.SetValueFloat(QStringLiteral("PCI_DESCONTO"), 0.5);
    itens.SetValueFloat(QStringLiteral("PCI_ACRESCIMO"), 1);
    try {
        ASSERT_TRUE(itens.ExecuteSave());
    } catch (const platform::EAbort&) {
        FAIL() << LastDialog().toStdString() << errors.join(u'|').toStdString();
    }
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("SELECT PCI_UNITARIO FROM PRODUTOCOMPRAITEM WHERE PCI_VALOR = 7.5")), 8);
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("SELECT PCI_TOTAL FROM PRODUTOCOMPRAITEM WHERE PCI_VALOR = 7.5")), 16);
    EXPECT_DOUBLE_EQ(c.GetValueFloat(QStringLiteral("PCO_PRODUTOS")), 115);
    EXPECT_DOUBLE_EQ(c.GetValueFloat(QStringLiteral("PCO_DESCONTO")), 1);
    EXPECT_DOUBLE_EQ(c.GetValueFloat(QStringLiteral("PCO_ACRESCIMO")), 2);
    EXPECT_DOUBLE_EQ(c.GetValueFloat(QStringLiteral("PCO_TOTAL")), 118);
    c.DataObject()->Cancel();
}

TEST_F(CompraTest, PacksUnitsAndForeignCurrency)
{
    const QString caixa = AddProduto(QStringLiteral("1"), QStringLiteral("CAIXA"), {{"PRO_EST_LOTE", "12"}});
    const QString solto = AddProduto(QStringLiteral("2"), QStringLiteral("SOLTO"));
    TCaseProdutoCompraItem& itens = CaseProdutoCompraItem();
    itens.Start();
    itens.OpenDataset(QStringLiteral("WHERE 1 = 0"));
    ASSERT_TRUE(itens.DataObject()->Append());
    itens.SetValueStr(QStringLiteral("PRO_UUID"), caixa);
    itens.SetValueFloat(QStringLiteral("PCI_QTDELOTE"), 2);
    itens.SetValueFloat(QStringLiteral("PCI_VALORLOTE"), 30);
    itens.LoteToUnidade();
    EXPECT_DOUBLE_EQ(itens.GetValueFloat(QStringLiteral("PCI_QTDE")), 24);
    EXPECT_DOUBLE_EQ(itens.GetValueFloat(QStringLiteral("PCI_VALOR")), 2.5);
    itens.SetValueFloat(QStringLiteral("PCI_QTDE"), 30);
    itens.UnidadeToLote();
    EXPECT_DOUBLE_EQ(itens.GetValueFloat(QStringLiteral("PCI_QTDELOTE")), 2.5);
    EXPECT_DOUBLE_EQ(itens.GetValueFloat(QStringLiteral("PCI_VALORLOTE")), 30);
    // a pack of 7 at 10.00: each unit 1.4286 (halves go to the even neighbour)
    Exec(QStringLiteral("UPDATE PRODUTO SET PRO_EST_LOTE = 7 WHERE PRO_UUID = '") + caixa + u'\'');
    itens.SetValueFloat(QStringLiteral("PCI_VALORLOTE"), 10);
    itens.LoteToUnidade();
    EXPECT_DOUBLE_EQ(itens.GetValueFloat(QStringLiteral("PCI_VALOR")), 1.4286);
    // no pack size: one to one
    itens.SetValueStr(QStringLiteral("PRO_UUID"), solto);
    itens.SetValueFloat(QStringLiteral("PCI_QTDELOTE"), 3);
    itens.SetValueFloat(QStringLiteral("PCI_VALORLOTE"), 4);
    itens.LoteToUnidade();
    EXPECT_DOUBLE_EQ(itens.GetValueFloat(QStringLiteral("PCI_QTDE")), 3);
    EXPECT_DOUBLE_EQ(itens.GetValueFloat(QStringLiteral("PCI_VALOR")), 4);
    // 10 in a currency at 5.4321
    DialogTestAnswer([](TOvForm& f) {
        qobject_cast<QDoubleSpinBox*>(f.GetControl(QStringLiteral("edCotacao")))->setValue(5.4321);
        qobject_cast<QDoubleSpinBox*>(f.GetControl(QStringLiteral("edValor")))->setValue(10);
        return int(mrOk);
    });
    itens.CalcularMoeda(false);
    EXPECT_DOUBLE_EQ(itens.GetValueFloat(QStringLiteral("PCI_VALOR")), 54.321);
    EXPECT_DOUBLE_EQ(itens.GetValueFloat(QStringLiteral("PCI_VALORLOTE")), 54.321);
    itens.DataObject()->Cancel();
    // the measure calculator is refused for a product measured by nothing
    ASSERT_TRUE(itens.DataObject()->Append());
    itens.SetValueStr(QStringLiteral("PRO_UUID"), solto);
    itens.CalcularMedida();
    EXPECT_EQ(LastDialog(), QStringLiteral("Este produto não tem cálculo de área!"));
    itens.DataObject()->Cancel();
}

TEST_F(CompraTest, DeliveriesRaiseTheStockAndReverse)
{
    const QString a = AddProduto(QStringLiteral("1"), QStringLiteral("A"));
    const QString b = AddProduto(QStringLiteral("2"), QStringLiteral("B"));
    const QString c = AddProduto(QStringLiteral("3"), QStringLiteral("C"));
    const QString compra = AddCompra(QStringLiteral("itemFinalizado"), {{a, 10, 1}, {b, 5, 2}, {c, 2, 3}});
    TCaseConsultaProdutoCompraEntrega& entrega = CaseConsultaProdutoCompraEntrega();
    entrega.Start();
    entrega.OpenDataset(QString(), QStringLiteral("ORDER BY PRO_DESCRICAO"));
    ASSERT_EQ(entrega.GetValueStr(QStringLiteral("PRO_DESCRICAO")), QStringLiteral("A"))
        << Count(QStringLiteral("SELECT COUNT(*) FROM VW_PRODUTO_COMPRAENTREGA")) << errors.join(u'|').toStdString();
    struct Caso {
        const char* Qtde;
        const char* Mensagem;
    };
    const Caso casos[] = {{"0", "É necessário informar quantidade maior que zero!"},
                          {"-1", "É necessário informar quantidade maior que zero!"},
                          {"10,5", "A quantidade não pode ser superior ao que falta ser entregue!"},
                          {"4", "Entrega registrada com sucesso!"}};
    for (const Caso& k : casos) {
        DialogTestAnswer(mrOk, QString::fromLatin1(k.Qtde));
        entrega.EntregaItem();
        EXPECT_EQ(LastDialog(), QString::fromUtf8(k.Mensagem)) << k.Qtde;
    }
    EXPECT_DOUBLE_EQ(Estoque(a), 4);
    EXPECT_DOUBLE_EQ(entrega.GetValueFloat(QStringLiteral("FALTAENTREGAR")), 6);

    DialogTestAnswer(mrYes);
    entrega.EntregaTudo();
    EXPECT_EQ(LastDialog(),
              QStringLiteral("Entrega registrada com sucesso, foram registradas as entregas de 3 produto(s)!"));
    EXPECT_DOUBLE_EQ(Estoque(a), 10);
    EXPECT_DOUBLE_EQ(Estoque(b), 5);
    EXPECT_DOUBLE_EQ(Estoque(c), 2);
    DialogTestAnswer(mrYes);
    entrega.EntregaTudo();
    EXPECT_EQ(LastDialog(), QStringLiteral("Não há nenhum item pendente de entrega!"));

    // reversing: refused while deliveries are automatic, naming the setting
    Setting(QStringLiteral("cfgProdutoCompraEntregaAuto"), QStringLiteral("1"));
    // the setting's code, as the installed settings list gives it
    Exec(QStringLiteral("UPDATE AJUSTE SET AJU_IDCONFIG = 'C0135' WHERE AJU_UUID = 'cfgProdutoCompraEntregaAuto'"));
    Ajustes().Reset();
    Ajustes().Start();
    entrega.Estorna();
    EXPECT_EQ(LastDialog(), QStringLiteral("O sistema está configurado para fazer a entrega automática das compras. Nesta "
                                           "situação ele não permite estornar entregas.\r\nÉ possível ajustar isso "
                                           "alterando a configuração código C0135 em \"ajustes globais\"."));
    Setting(QStringLiteral("cfgProdutoCompraEntregaAuto"), QStringLiteral("0"));
    Ajustes().Reset();
    Ajustes().Start();
    DialogTestAnswer(mrYes);
    entrega.Estorna();
    EXPECT_EQ(LastDialog(), QStringLiteral("Estorno registrado com sucesso!"));
    EXPECT_DOUBLE_EQ(Estoque(a), 0);
    // a cancelled purchase keeps nothing in stock; automatic delivery fills a finished one
    Exec(QStringLiteral("UPDATE PRODUTOCOMPRA SET PCO_STATUS = 'itemCancelado' WHERE PCO_UUID = '") + compra + u'\'');
    EXPECT_DOUBLE_EQ(Estoque(b), 0);
    Setting(QStringLiteral("cfgProdutoCompraEntregaAuto"), QStringLiteral("1"));
    Exec(QStringLiteral("UPDATE PRODUTOCOMPRA SET PCO_STATUS = 'itemFinalizado' WHERE PCO_UUID = '") + compra + u'\'');
    EXPECT_DOUBLE_EQ(Estoque(a), 10);
    EXPECT_DOUBLE_EQ(Estoque(b), 5);
}

TEST_F(CompraTest, PrintoutTitlesNumbersReceiptAndDanfeRefusal)
{
    EXPECT_EQ(TCaseProdutoCompra::TituloCompra(QStringLiteral("itemOrcamento")), QStringLiteral("COMPRA/COTAÇÃO"));
    Setting(QStringLiteral("cfgImpTitCompraOrcamento"), QStringLiteral("COTAÇÃO DE PREÇOS"));
    Ajustes().Reset();
    Ajustes().Start();
    EXPECT_EQ(TCaseProdutoCompra::TituloCompra(QStringLiteral("itemOrcamento")), QStringLiteral("COTAÇÃO DE PREÇOS"));
    EXPECT_EQ(TCaseProdutoCompra::TituloCompra(QStringLiteral("itemFinalizado")), QStringLiteral("COMPRA/COTAÇÃO"));
    EXPECT_EQ(TCaseProdutoCompra::LinhaNumero(QStringLiteral("123")), QStringLiteral("NÚMERO 0000123"));
    EXPECT_EQ(TCaseProdutoCompra::LinhaNumero(QString()), QString());

    const QString fornecedor = AddFornecedor(QStringLiteral("DISTRIBUIDORA SUL"), QStringLiteral("11222333000181"));
    const QString a = AddProduto(QStringLiteral("1"), QStringLiteral("ARROZ 5KG"));
    const QString compra = AddCompra(QStringLiteral("itemOrcamento"), {{a, 3, 12.5}}, fornecedor);
    Exec(QStringLiteral("UPDATE PRODUTOCOMPRA SET PCO_NUMERO = 123, PCO_DATA = '2026-12-17' WHERE PCO_UUID = '") + compra +
         u'\'');
    const QString arquivo = tmp.filePath(QStringLiteral("cupom.txt"));
    IniSaveString(QStringLiteral("cupom_padrao.ini"), QStringLiteral("cupom"), QStringLiteral("printername"), arquivo);
    IniSaveString(QStringLiteral("cupom_padrao.ini"), QStringLiteral("cupom"), QStringLiteral("style"),
                  QStringLiteral("csTextDirect"));
    IniSaveInteger(QStringLiteral("cupom_padrao.ini"), QStringLiteral("cupom"), QStringLiteral("paperwidth"), 40);
    ReportDefaultPageType = TOvReportPageType::rptCupom;
    TCaseProdutoCompra& c = Compra();
    c.OpenDataset(QStringLiteral("WHERE PRODUTOCOMPRA.PCO_UUID = '") + compra + u'\'');
    DialogTestAnswer(mrOk);
    c.DoEvent(QStringLiteral("RELCOMPRA"), TCaseEventCode::cevReport, cepBefore, &c);
    ReportDefaultPageType = TOvReportPageType::rptInteira;
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    QFile recibo(arquivo);
    ASSERT_TRUE(recibo.open(QIODevice::ReadOnly));
    testsupport::ExpectGolden(testsupport::FixtureRoot(QStringLiteral("compras")) + QStringLiteral("/cupom-compra.txt"),
                              recibo.readAll());

    c.DoEvent(QStringLiteral("RELDANFE"), TCaseEventCode::cevReport, cepBefore, &c);
    EXPECT_EQ(LastDialog(), QStringLiteral("A compra está sem xml, não foi importada de uma nota fiscal!\r\n"
                                           "O DANFE só pode ser impresso quando a compra é importada via xml de nota do "
                                           "fornecedor!"));
    c.OpenDataset(QStringLiteral("WHERE 1 = 0"));
    c.DoEvent(QStringLiteral("RELQTIQUETA1"), TCaseEventCode::cevReport, cepBefore, &c);
    EXPECT_EQ(LastDialog(), QStringLiteral("Nenhuma compra selecionada!"));
}

} // namespace
