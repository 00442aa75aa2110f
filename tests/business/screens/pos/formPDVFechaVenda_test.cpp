// The closing of a sale at the counter, offscreen on an embedded database with an open till shift:
// the closing window (payments with change, the confirmation rule, removing payments, the quick
// buttons, discount and freight posted at once) and the closing action that turns the comanda
// into a sale and leaves the change on the counter's total box.
#include "business/screens/pos/pdv_tela.h"

#include "business/screens/pos/formPDVComandas.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace ordavo;

namespace {

using FechaVendaTest = casetest::PDVTelaTest;

TEST_F(FechaVendaTest, CashWithChangeClosesTheComandaIntoASaleAndShowsTheChange)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    DuasLinhas();
    const QString venda = Venda();
    DialogTestEnd();
    DialogTestBegin();
    DialogTestAnswer(mrOk, QStringLiteral("50,00"));
    QStringList resumo;
    bool aberta = false;
    // the window is modal: it is driven from inside its own event loop
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TfrPDVFechaVenda*>(QApplication::activeModalWidget());
        aberta = f != nullptr;
        if (!f) return;
        QTest::keyClick(f, Qt::Key_D);
        resumo = Resumo(*f);
        QTest::keyClick(f, Qt::Key_Return);
        if (f->isVisible()) f->reject();
    });
    tela->AcaoExecuta(QStringLiteral("BTFECHAVENDA"));
    ASSERT_TRUE(aberta);
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Informe o valor pago:")});
    EXPECT_EQ(resumo, (QStringList{QStringLiteral("VALOR DOS PRODUTOS=R$ 37,40"), QStringLiteral("DESCONTO (F3)=R$ 0,00"),
                                   QStringLiteral("ACRÉSCIMO (F4)=R$ 0,00"), QStringLiteral("FRETE (F5)=R$ 0,00"),
                                   QStringLiteral("TOTAL DA VENDA=R$ 37,40"), QStringLiteral("PAGAMENTO EM DINHEIRO=R$ 50,00"),
                                   QStringLiteral("TOTAL PAGO=R$ 50,00"), QStringLiteral("TROCO=R$ 12,60")}));
    EXPECT_EQ(Value(QStringLiteral("SELECT VEN_STATUS FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(venda)),
              QStringLiteral("itemVenda"));
    EXPECT_EQ(Number(QStringLiteral("SELECT VEN_TROCO FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(venda)), 12.6);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PDVLOG WHERE PDL_DETALHES = 'FINALIZANDO A VENDA'")), 1);
    // the counter is back on its default comanda, empty, with the change in the total box
    EXPECT_NE(Venda(), venda);
    EXPECT_EQ(CaseVenda().GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA")), 12);
    EXPECT_EQ(tela->lbTotalTitle->text(), QStringLiteral("ÚLTIMO TROCO"));
    EXPECT_EQ(tela->lbTotalValue->text(), QStringLiteral("R$ 12,60"));
    Digita(QStringLiteral("789"));
    EXPECT_EQ(tela->lbTotalTitle->text(), QStringLiteral("TOTAL"));
}

TEST_F(FechaVendaTest, ClosingRefusalsChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    DialogTestEnd();
    DialogTestBegin();
    tela->AcaoExecuta(QStringLiteral("BTFECHAVENDA"));
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Não é possível fechar uma venda sem produtos!")});

    Digita(QStringLiteral("789"));
    TPDVTelaServices s;
    s.InternetProbe = [](const QString&) { return true; };
    s.NFeEmUso = [] { return true; };
    SetPDVTelaServices(s);
    ASSERT_TRUE(CaseVenda().VendaParaConsumidor());
    DialogTestEnd();
    DialogTestBegin();
    tela->AcaoExecuta(QStringLiteral("BTFECHAVENDA"));
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Não é possível finalizar uma venda para consumidor quando o sistema está "
                                                    "configurado para emitir NF-e pelo PDV!")});
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDA WHERE VEN_STATUS = 'itemVenda'")), 0);
}

TEST_F(FechaVendaTest, ConfirmingAcceptsHalfACentEitherWayOrAQuote)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    DuasLinhas();
    struct Case {
        const char* Pago; // VEF_VALOR
        bool Orcamento;
        bool Fecha;
    } cases[] = {
        {"37.3950", false, true},  // 0,0050 missing
        {"37.4050", false, true},  // 0,0050 over
        {"37.3949", false, false}, // 0,0051 missing
        {"37.3949", true, true},
        {nullptr, true, true},     // a quote with no payment
        {nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Pago ? c.Pago : "-") + (c.Orcamento ? " quote" : ""));
        Exec(QStringLiteral("DELETE FROM VENDAFORMA"));
        if (c.Pago)
            Exec(QStringLiteral("INSERT INTO VENDAFORMA (VEF_UUID, VEN_UUID, FOR_UUID, VEF_VALOR, VEF_TROCO) VALUES ('P1', ") +
                 DBQuotedStr(Venda()) + QStringLiteral(", 'IDDINHEIRO', ") + QString::fromLatin1(c.Pago) + QStringLiteral(", 0)"));
        DialogTestEnd();
        DialogTestBegin();
        auto f = Fecha();
        f->ckOrcamento->setChecked(c.Orcamento);
        f->btFinaliza->click();
        EXPECT_EQ(f->result() == QDialog::Accepted, c.Fecha);
        EXPECT_EQ(Dialogs(), c.Fecha ? QStringList()
                                     : QStringList{QStringLiteral("O total das formas de pagamento difere do valor da venda, "
                                                                  "revise as formas de pagamento antes de finalizar!")});
    }
}

TEST_F(FechaVendaTest, RemovingTakesTheLineOrTheLastPayment)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    DuasLinhas();
    DialogTestEnd();
    DialogTestBegin();
    auto f = Fecha();
    f->btRemover->click();
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Nenhuma forma de pagamento para remover!")});

    const QString vale = AddForma(QStringLiteral("VALE"));
    AddPagamento(Venda(), QStringLiteral("IDDINHEIRO"), 10);
    AddPagamento(Venda(), vale, 5);
    f->UpdateValues();
    // a total line is current: the last payment goes
    f->Resumo.Dataset()->First();
    QTest::keyClick(f.get(), Qt::Key_R);
    EXPECT_EQ(Value(QStringLiteral("SELECT LIST(FOR_UUID) FROM VENDAFORMA")), QStringLiteral("IDDINHEIRO"));
    EXPECT_TRUE(Resumo(*f).contains(QStringLiteral("FALTA=R$ 27,40")));
    EXPECT_TRUE(Resumo(*f).contains(QStringLiteral("ABATIMENTOS=R$ 0,00")) == false);
}

TEST_F(FechaVendaTest, QuickButtonsTakeMarkedFormsOrTheBuiltInOnes)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    DuasLinhas();
    {
        auto f = Fecha();
        EXPECT_EQ(f->FormaBotao1, CaseFormaPaga().GetUUIDDinheiro());
        EXPECT_EQ(f->FormaBotao2, CaseFormaPaga().GetUUIDCredito());
        EXPECT_EQ(f->FormaBotao3, CaseFormaPaga().GetUUIDVale());
        EXPECT_TRUE(f->btForma1->text().endsWith(QStringLiteral(" - D")));
    }
    const QString pix = AddForma(QStringLiteral("CHEQUE"), {{QStringLiteral("FOR_BOTAO"), QStringLiteral("2")},
                                                           {QStringLiteral("FOR_TECLA"), QStringLiteral("q")}});
    auto f = Fecha();
    EXPECT_EQ(f->FormaBotao2, pix);
    EXPECT_EQ(f->btForma2->text(), QStringLiteral("CHEQUE - C"));
    // a form's own key adds a payment with it
    DialogTestEnd();
    DialogTestBegin();
    DialogTestAnswer(mrOk, QStringLiteral("7,40"));
    QTest::keyClick(f.get(), Qt::Key_Q);
    EXPECT_EQ(Value(QStringLiteral("SELECT FOR_UUID FROM VENDAFORMA")), pix);
    // a disabled button's letter does nothing and reaches no control
    f->FormaBotao1.clear();
    f->AjustaInterface();
    EXPECT_FALSE(f->btForma1->isEnabled());
    DialogTestEnd();
    DialogTestBegin();
    DialogTestAnswer(mrOk, QStringLiteral("30,00"));
    QTest::keyClick(f.get(), Qt::Key_D);
    EXPECT_EQ(Pagamentos(), 1);
    EXPECT_TRUE(DialogTestShown().isEmpty());
}

TEST_F(FechaVendaTest, AutomaticCashPromptOnlyWhenNothingWasPaid)
{
    Settings(QStringLiteral("cfgPDVAutoFechaDinheiro"), QStringLiteral("1"));
    ASSERT_NO_FATAL_FAILURE(Abre());
    DuasLinhas();
    DialogTestEnd();
    DialogTestBegin();
    DialogTestAnswer(mrOk, QStringLiteral("20,00"));
    { auto f = Fecha(); }
    EXPECT_EQ(DialogTestShown().size(), 1);
    EXPECT_EQ(Pagamentos(), 1);
    // reopened after a partial payment: no prompt
    DialogTestEnd();
    DialogTestBegin();
    auto f = Fecha();
    EXPECT_TRUE(DialogTestShown().isEmpty());
    EXPECT_TRUE(Resumo(*f).contains(QStringLiteral("FALTA=R$ 17,40")));
}

TEST_F(FechaVendaTest, DiscountAndFreightArePostedAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    DuasLinhas();
    DialogTestEnd();
    DialogTestBegin();
    auto f = Fecha();
    DialogTestAnswer([](TOvForm& d) {
        DialogTestSetValue(d, QStringLiteral("ctvalue"), QStringLiteral("2,40"));
        return mrOk;
    });
    QTest::keyClick(f.get(), Qt::Key_F3);
    EXPECT_EQ(Value(QStringLiteral("SELECT VEN_DESCONTO || '/' || VEN_TOTAL FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(Venda())),
              QStringLiteral("2.4000/35.00"));
    EXPECT_TRUE(Resumo(*f).contains(QStringLiteral("TOTAL DA VENDA=R$ 35,00")));

    // pick-up at the till takes no freight
    auto frete = [](const QString& entrega, const QString& valor) {
        DialogTestAnswer([=](TOvForm& d) {
            DialogTestSetValue(d, QStringLiteral("cbEntrega"), entrega);
            DialogTestSetValue(d, QStringLiteral("edFrete"), valor);
            return mrOk;
        });
    };
    frete(QStringLiteral("NO CAIXA"), QStringLiteral("5,00"));
    QTest::keyClick(f.get(), Qt::Key_F5);
    EXPECT_TRUE(Dialogs().contains(QStringLiteral("Para retirada no caixa o valor do frete deve ser zero!")));
    EXPECT_EQ(Number(QStringLiteral("SELECT COALESCE(VEN_FRETE, 0) FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(Venda())), 0);
    frete(QStringLiteral("ENTREGAR"), QStringLiteral("5,00"));
    QTest::keyClick(f.get(), Qt::Key_F5);
    EXPECT_EQ(Value(QStringLiteral("SELECT VEN_ENTREGA || '/' || VEN_FRETE || '/' || VEN_TOTAL FROM VENDA WHERE VEN_UUID = ") +
                    DBQuotedStr(Venda())),
              QStringLiteral("itemEntrega/5.0000/40.00"));
    EXPECT_TRUE(Resumo(*f).contains(QStringLiteral("FRETE (F5)=R$ 5,00")));
}

// The closing window and the open comandas for a person to look at (scripts/screenshot-fechamento).
TEST_F(FechaVendaTest, DISABLED_Screenshot)
{
    const QString pasta = qEnvironmentVariable("ORDAVO_SCREENSHOT");
    ASSERT_FALSE(pasta.isEmpty());
    QDir().mkpath(pasta);
    ASSERT_NO_FATAL_FAILURE(Abre());
    for (int comanda : {5, 7, 9, 12}) {
        tela->AbreComanda(comanda, false);
        DuasLinhas();
    }
    const QString agora = QStringLiteral("'2026-01-10', VEN_HORA = '%1'");
    const std::pair<int, const char*> horas[] = {{5, "11:55:00"}, {7, "11:45:00"}, {9, "11:20:00"}, {12, "09:30:00"}};
    for (const auto& [comanda, hora] : horas)
        Exec(QStringLiteral("UPDATE VENDA SET VEN_DATA = ") + agora.arg(QString::fromLatin1(hora)) +
             QStringLiteral(" WHERE VEN_NUMEROCOMANDA = ") + QString::number(comanda));
    tela->AbreComanda(12, false);
    AddPagamento(Venda(), QStringLiteral("IDDINHEIRO"), 20);
    {
        TfrPDVFechaVenda f(tela.get());
        f.show();
        QTest::qWait(200);
        EXPECT_TRUE(f.grab().save(pasta + QStringLiteral("/fechamento.png")));
        f.reject();
    }
    TfrPDVComandas comandas(tela.get());
    comandas.Agora = [] { return QDateTime(QDate(2026, 1, 10), QTime(12, 0)); };
    comandas.show();
    QTest::qWait(200);
    EXPECT_TRUE(comandas.grab().save(pasta + QStringLiteral("/comandas.png")));
}

} // namespace
