// The payments of a sale on an embedded database: adding a row (change only on the cash form,
// half a cent of tolerance elsewhere, the drawer, the database's payment check, forms that need a
// card or Pix transaction), the amounts paid and due, the change total and the pre-filled row.
#include "business/entities/sales/sales_db.h"

#include "ui/libDialogs.h"

using namespace ordavo;
using platform::Currency;

namespace {

class VendaPagamentoTest : public casetest::SalesDbTest {
protected:
    void SetUp() override
    {
        casetest::SalesDbTest::SetUp();
        TVendaServices s;
        s.TecladoNumerico = [this](const QString& titulo, double devido, double& valor) {
            titulos << titulo;
            devidos << devido;
            valor = digitado;
            return true;
        };
        s.AcionarGaveta = [this](bool force) { gavetas << force; };
        SetVendaServices(s);
    }
    // The rows of the sale as "value/change" with 4 decimals.
    QStringList Linhas(const QString& v)
    {
        QStringList r;
        auto q = manager.OpenQuery(QStringLiteral("SELECT VEF_VALOR, VEF_TROCO FROM VENDAFORMA WHERE VEN_UUID = '") + v +
                                   QStringLiteral("' ORDER BY VEF_VALOR"));
        for (q->First(); !q->Eof(); q->Next())
            r << QString::number(q->Fields()[0].AsFloat(), 'f', 4) + u'/' + QString::number(q->Fields()[1].AsFloat(), 'f', 4);
        return r;
    }
    double digitado = 0;
    QStringList titulos;
    QList<double> devidos;
    QList<bool> gavetas;
};

TEST_F(VendaPagamentoTest, ChangeOnlyOnTheCashFormOtherFormsTolerateHalfACent)
{
    const QString cartao = AddForma(QStringLiteral("CARTÃO MANUAL"));
    const QString excesso = QStringLiteral("O valor informado é superior ao que falta ser pago!\r\nO sistema só admite troco "
                                           "se a forma de pagamento usada for a forma dinheiro!");
    struct Case {
        bool Dinheiro;
        double Valor;
        QString Linha; // empty: refused
    };
    const Case cases[] = {
        {false, 10.004, QStringLiteral("10.0040/0.0040")},
        {false, 10.006, QString()},
        {false, 4.00, QStringLiteral("4.0000/0.0000")},
        {true, 15.00, QStringLiteral("15.0000/5.0000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Valor);
        const QString v = AddVenda({{QStringLiteral("VEN_TOTAL"), QStringLiteral("10.00")}});
        digitado = c.Valor;
        const auto shown = Dialogs().size();
        venda->AdicionarPagamento(c.Dinheiro ? QStringLiteral("IDDINHEIRO") : cartao, false, true);
        EXPECT_EQ(Linhas(v), c.Linha.isEmpty() ? QStringList() : QStringList{c.Linha});
        if (c.Linha.isEmpty()) {
            EXPECT_EQ(Dialogs().mid(shown), QStringList{excesso});
        }
        EXPECT_DOUBLE_EQ(devidos.last(), 10.00);
    }
    EXPECT_EQ(titulos.first(), QStringLiteral("Pagamento em CARTÃO MANUAL"));
    EXPECT_EQ(gavetas, QList<bool>{false}) << "the drawer opens (when automatic) for the cash form only";
}

TEST_F(VendaPagamentoTest, RefusalsLeaveThePaymentRowsUnchanged)
{
    const QString inativa = AddForma(QStringLiteral("CHEQUE"), {{QStringLiteral("FOR_ATIVO"), QStringLiteral("0")}});
    const QString tef = AddForma(QStringLiteral("CRÉDITO TEF"), {{QStringLiteral("FOR_TEF_TIPOPAGAMENTO"), QStringLiteral("itemCredito")}});
    const QString pix = AddForma(QStringLiteral("PIX"), {{QStringLiteral("FOR_PIX_PSP"), QStringLiteral("ppInter")}});
    struct Case {
        QString Forma;
        double Total, Valor;
        QString Mensagem;
    };
    const Case cases[] = {
        {inativa, 10, 5, QStringLiteral("A forma de pagamento informada não existe ou está inativa!")},
        // a card form goes to the terminal, which needs the station identified first
        {tef, 10, 5, QStringLiteral("É necessário preencher o nome da softhouse para utilizar TEF!")},
        {pix, 10, 5, kVendaPagamentoDigitalIndisponivel},
        {QStringLiteral("IDDINHEIRO"), 10, 0, QStringLiteral("O valor pago não pode ser menor ou igual a zero!")},
        {QStringLiteral("IDDINHEIRO"), 0, 5,
         QStringLiteral("O valor pago é igual ou superior ao da venda, não é preciso adicionar mais pagamentos!")},
        {QStringLiteral("IDCREDITO"), 10, 5,
         QStringLiteral("O crédito do cliente não pode ser usado pelo consumidor não identificado!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mensagem.toStdString());
        const QString v = AddVenda({{QStringLiteral("VEN_TOTAL"), QString::number(c.Total, 'f', 2)}});
        digitado = c.Valor;
        const auto shown = Dialogs().size();
        venda->AdicionarPagamento(c.Forma, false, true);
        EXPECT_EQ(Linhas(v), QStringList());
        EXPECT_EQ(Dialogs().mid(shown), QStringList{c.Mensagem});
    }
}

TEST_F(VendaPagamentoTest, ThePromptOffersTheAmountDueAndClearsTheLargeLayout)
{
    ResetVendaServices();
    const QString v = AddVenda({{QStringLiteral("VEN_TOTAL"), QStringLiteral("30.00")}});
    DialogTestAnswer(mrOk);
    venda->AdicionarPagamento(QStringLiteral("IDDINHEIRO"), false, false);
    EXPECT_EQ(Linhas(v), QStringList{QStringLiteral("30.0000/0.0000")});
    EXPECT_FALSE(DialogLargeInput);
    const QString w = AddVenda({{QStringLiteral("VEN_TOTAL"), QStringLiteral("30.00")}});
    DialogTestAnswer(mrCancel);
    venda->AdicionarPagamento(QStringLiteral("IDDINHEIRO"), false, false);
    EXPECT_EQ(Linhas(w), QStringList());
    EXPECT_FALSE(DialogLargeInput);
}

TEST_F(VendaPagamentoTest, PaidDueAndChangeTotals)
{
    const QString v = AddVenda({{QStringLiteral("VEN_TOTAL"), QStringLiteral("10.00")}});
    AddPagamento(v, QStringLiteral("IDDINHEIRO"), 12.00, 2.00);
    Open(v);
    EXPECT_EQ(venda->ValorPago(), Currency(10));
    EXPECT_EQ(venda->FaltaPagar(), Currency(0));

    const QString w = AddVenda({{QStringLiteral("VEN_TOTAL"), QStringLiteral("20.00")}});
    AddPagamento(w, QStringLiteral("IDDINHEIRO"), 10.00, 1.50);
    AddPagamento(w, QStringLiteral("IDDINHEIRO"), 5.00, 0.25);
    Open(w);
    EXPECT_EQ(venda->FaltaPagar(), Currency(20) - Currency(13.25));
    ASSERT_TRUE(venda->DataObject()->Edit());
    venda->VendaForma->Start();
    venda->VendaForma->AjustaTrocoTotal();
    EXPECT_DOUBLE_EQ(venda->GetValueFloat(QStringLiteral("VEN_TROCO")), 1.75);
    venda->DataObject()->Cancel();

    venda->OpenDataset(QStringLiteral("WHERE 1 = 0"));
    EXPECT_EQ(venda->ValorPago(), Currency(0));
    EXPECT_EQ(venda->FaltaPagar(), Currency(0));
}

TEST_F(VendaPagamentoTest, ANewRowStartsWithTheAmountDue)
{
    const QString v = AddVenda({{QStringLiteral("VEN_TOTAL"), QStringLiteral("30.00")}});
    TCaseVendaForma& formas = *venda->VendaForma;
    formas.Start();
    for (const auto& [typed, expected] : {std::pair{0.0, 30.0}, std::pair{12.5, 12.5}}) {
        formas.OpenDataset(QStringLiteral("WHERE VENDAFORMA.VEN_UUID = ") + DBQuotedStr(v));
        ASSERT_TRUE(formas.DataObject()->Append());
        formas.SetDefaultValues();
        formas.SetValueFloat(QStringLiteral("VEF_VALOR"), typed);
        formas.DoEvent(TCaseEventCode::cevInput, cepBefore);
        EXPECT_DOUBLE_EQ(formas.GetValueFloat(QStringLiteral("VEF_VALOR")), expected);
        formas.DataObject()->Cancel();
    }
}

} // namespace
