// The sale case on an embedded database: the total formula and its rounding, the item sums with and
// without the per-item rounding setting, the saving rules (payments against the total, returns,
// delivery municipality), the discount spread over the items in one transaction, the tip item, the
// product rule on a status change, the employee restriction of the lists and the change stamps.
#include "business/entities/sales/sales_db.h"

#include "case/libCaseItems.h"
#include "ui/libDialogs.h"

#include <QThread>
#include <cmath>

using namespace ordavo;

namespace {

class VendaTest : public casetest::SalesDbTest {
protected:
    void Settings(const QString& key, const QString& value)
    {
        Setting(key, value);
        Ajustes().Reset();
        Ajustes().Start();
    }
    int Count(const QString& sql) { return int(Number(sql)); }
};

TEST_F(VendaTest, TotalIsSubtotalLessReturnsAndDiscountPlusIncreaseFreightAndTaxRounded)
{
    struct Case {
        double Subtotal, Abatimento, Desconto, Acrescimo, Frete, Fiscal, Total;
    };
    const Case cases[] = {
        {100.00, 0, 10.00, 0, 5.00, 1.234, 96.23},
        {10.00, 0, 0, 0, 0, 0.005, 10.01},    // half a cent goes away from zero
        {0, 5.00, 0, 0, 0, 0, -5.00},          // only returned items: a return
        {20.00, 0, 2.50, 1.25, 0, 0.004, 18.75},
    };
    AddVenda();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Total);
        ASSERT_TRUE(venda->DataObject()->Edit());
        venda->SetValueFloat(QStringLiteral("VEN_SUBTOTAL"), c.Subtotal);
        venda->SetValueFloat(QStringLiteral("VEN_ABATIMENTO"), c.Abatimento);
        venda->SetValueFloat(QStringLiteral("VEN_DESCONTO"), c.Desconto);
        venda->SetValueFloat(QStringLiteral("VEN_ACRESCIMO"), c.Acrescimo);
        venda->SetValueFloat(QStringLiteral("VEN_FRETE"), c.Frete);
        venda->SetValueFloat(QStringLiteral("VEN_ACRESCIMOFISCAL"), c.Fiscal);
        venda->AjustaTotal(false);
        EXPECT_DOUBLE_EQ(venda->GetValueFloat(QStringLiteral("VEN_TOTAL")), c.Total);
        venda->DataObject()->Cancel();
    }
}

TEST_F(VendaTest, ItemSumsRoundEachItemOnlyWithTheSetting)
{
    const QString p = AddProduto(QStringLiteral("PARAFUSO"));
    const QString devolvido = AddProduto(QStringLiteral("PORCA"));
    for (const auto& [ajuste, subtotal] : {std::pair{"1", 1.00}, std::pair{"0", 0.999}}) {
        SCOPED_TRACE(ajuste);
        Settings(QStringLiteral("cfgArredondarDescontoAcrescimo"), QString::fromLatin1(ajuste));
        const QString v = AddVenda({{QStringLiteral("VEN_FRETE"), QStringLiteral("2")}});
        AddItem(v, p, 3, 0.333, {{QStringLiteral("VEI_CUSTO"), QStringLiteral("0.1")}});
        AddItem(v, devolvido, -2, 1.50, {{QStringLiteral("VEI_DESCONTO"), QStringLiteral("0.25")}});
        venda->AplicaTotal(false);
        Open(v);
        EXPECT_NEAR(venda->GetValueFloat(QStringLiteral("VEN_SUBTOTAL")), subtotal, 1e-9);
        EXPECT_NEAR(venda->GetValueFloat(QStringLiteral("VEN_QTDE")), 3, 1e-9);
        EXPECT_NEAR(venda->GetValueFloat(QStringLiteral("VEN_CUSTO")), 0.3, 1e-9);
        // the returned item counts at its net unit price: 2 x 1.25
        EXPECT_NEAR(venda->GetValueFloat(QStringLiteral("VEN_ABATIMENTO")), 2.50, 1e-9);
        EXPECT_NEAR(venda->GetValueFloat(QStringLiteral("VEN_TOTAL")), std::round((subtotal - 2.5 + 2) * 100) / 100, 1e-9);
    }
}

TEST_F(VendaTest, SavingASaleChecksPaymentsReturnsAndDeliveryPlace)
{
    const QString dinheiro = QStringLiteral("IDDINHEIRO");
    const QString pagamento = QStringLiteral("Para o status \"VENDA\" é necessário que o total das formas de pagamento "
                                             "seja o mesmo da venda!\r\nAcesse a aba \"PAGAMENTO\" e confira as formas de "
                                             "pagamento, o valor total delas deve ser o mesmo da venda!");
    const QString devolucao = QStringLiteral("Esta venda está com valor negativo, indicando devolução, mas foi preenchida "
                                             "forma de pagamento para ela!\r\nRemova as formas de pagamento preenchidas "
                                             "para salvá-la!");
    const QString cidade = QStringLiteral("A cidade e/ou uf informada é inválida, corrija o cadastro para salvar!");
    struct Case {
        const char* Status;
        double Total;
        std::vector<double> Pagamentos;
        const char* Mun;
        const char* Uf;
        QString Erro;
    };
    const Case cases[] = {
        {"itemVenda", 10.00, {6.00, 4.004}, "", "", QString()},
        {"itemVenda", 10.00, {9.99}, "", "", pagamento},
        {"itemVenda", 10.00, {}, "", "", pagamento},
        {"itemVenda", -5.00, {}, "", "", QString()},
        {"itemVenda", -5.00, {1.00}, "", "", devolucao},
        {"itemOrcamento", 10.00, {}, "", "", QString()},
        {"itemOrcamento", 0, {}, "CIDADE QUE NAO EXISTE", "SP", cidade},
        {"itemOrcamento", 0, {}, "", "SP", cidade},
        {"itemOrcamento", 0, {}, "São Paulo", "SP", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Status) + " " + std::to_string(c.Total) + " " + c.Mun + "/" + c.Uf);
        const QString v = AddVenda({{QStringLiteral("VEN_STATUS"), QString::fromLatin1(c.Status)},
                                    {QStringLiteral("VEN_TOTAL"), QString::number(c.Total, 'f', 2)}});
        for (double p : c.Pagamentos) AddPagamento(v, dinheiro, p);
        Open(v);
        ASSERT_TRUE(venda->DataObject()->Edit());
        venda->SetValueStr(QStringLiteral("VEN_ENTREGA_ENDMUN"), QString::fromUtf8(c.Mun));
        venda->SetValueStr(QStringLiteral("VEN_ENTREGA_ENDUF"), QString::fromLatin1(c.Uf));
        const auto shown = Dialogs().size();
        EXPECT_EQ(Save(*venda), c.Erro.isEmpty());
        if (!c.Erro.isEmpty()) {
            ASSERT_GT(Dialogs().size(), shown);
            EXPECT_EQ(LastDialog(), c.Erro);
        }
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT VEN_ENTREGA_ENDMUNCOD FROM VENDA WHERE VEN_ENTREGA_ENDMUN = 'São Paulo'")),
              QStringLiteral("3550308"));
}

TEST_F(VendaTest, DiscountSpreadsOverTheItemsAndPostsTheTotalsInOneTransaction)
{
    const QString a = AddProduto(QStringLiteral("A"));
    const QString b = AddProduto(QStringLiteral("B"));
    const QString v = AddVenda();
    AddItem(v, a, 1, 10.00);
    AddItem(v, b, 2, 10.00);
    venda->AplicaTotal(false);
    Open(v);
    ASSERT_DOUBLE_EQ(venda->GetValueFloat(QStringLiteral("VEN_SUBTOTAL")), 30.00);
    ASSERT_TRUE(venda->DataObject()->Edit());
    venda->SetValueFloat(QStringLiteral("VEN_DESCONTO"), 10.00);
    venda->AplicaDescontoAcrescimo();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDAITEM WHERE VEI_DESCONTO = CAST(VEI_VALOR * 0.333333 AS "
                                   "NUMERIC(18,4)) AND VEN_UUID = '") + v + u'\''),
              2);
    Open(v);
    EXPECT_NEAR(venda->GetValueFloat(QStringLiteral("VEN_DESCONTO")), 9.9999, 1e-9);
    EXPECT_NEAR(venda->GetValueFloat(QStringLiteral("VEN_TOTAL")), 20.00, 1e-9);

    // a post the database refuses leaves the items' discount and the sale as they were
    Exec(QStringLiteral("CREATE EXCEPTION E_TESTE 'recusado'"));
    Exec(QStringLiteral("CREATE TRIGGER TR_TESTE FOR VENDA BEFORE UPDATE AS BEGIN IF (NEW.VEN_ACRESCIMO > 0) THEN "
                        "EXCEPTION E_TESTE; END"));
    ASSERT_TRUE(venda->DataObject()->Edit());
    venda->SetValueFloat(QStringLiteral("VEN_ACRESCIMO"), 3.00);
    venda->AplicaDescontoAcrescimo();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDAITEM WHERE VEI_ACRESCIMO <> 0")), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT VEN_ACRESCIMO FROM VENDA WHERE VEN_UUID = '") + v + u'\''),
              QStringLiteral("0"));
}

TEST_F(VendaTest, TipItemIsRebuiltFromTheTotalAndNeverGivenToAReturn)
{
    const QString p = AddProduto(QStringLiteral("PIZZA"));
    AddProduto(QStringLiteral("GORJETA"), {{QStringLiteral("PRO_IDINTERNO"), QStringLiteral("IDGORJETA")}});
    const QString v = AddVenda({{QStringLiteral("VEN_GORJETA"), QStringLiteral("10")}});
    AddItem(v, p, 1, 50.00);
    venda->AplicaTotal(false);
    Open(v);
    const QString gorjetas = QStringLiteral("SELECT COUNT(*) FROM VENDAITEM I JOIN PRODUTO P ON P.PRO_UUID = I.PRO_UUID "
                                            "WHERE P.PRO_IDINTERNO = 'IDGORJETA' AND I.VEN_UUID = '") + v + u'\'';
    const QString valor = QStringLiteral("SELECT I.VEI_VALOR FROM VENDAITEM I JOIN PRODUTO P ON P.PRO_UUID = I.PRO_UUID "
                                         "WHERE P.PRO_IDINTERNO = 'IDGORJETA' AND I.VEN_UUID = '") + v + u'\'';
    venda->AplicaGorjeta(true);
    EXPECT_EQ(Count(gorjetas), 1);
    EXPECT_DOUBLE_EQ(Number(valor), 5.00);
    Open(v);
    EXPECT_DOUBLE_EQ(venda->GetValueFloat(QStringLiteral("VEN_TOTAL")), 55.00);
    // again: the old tip goes first, so the new one is 10 % of 50, not of 55
    venda->AplicaGorjeta(true);
    EXPECT_EQ(Count(gorjetas), 1);
    EXPECT_DOUBLE_EQ(Number(valor), 5.00);
    venda->AplicaGorjeta(false);
    EXPECT_EQ(Count(gorjetas), 0);
    Open(v);
    EXPECT_DOUBLE_EQ(venda->GetValueFloat(QStringLiteral("VEN_TOTAL")), 50.00);

    const QString r = AddVenda({{QStringLiteral("VEN_GORJETA"), QStringLiteral("10")}});
    AddItem(r, p, -1, 50.00);
    venda->AplicaTotal(false);
    Open(r);
    venda->AplicaGorjeta(true);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDAITEM WHERE VEN_UUID = '") + r + u'\''), 1);
}

TEST_F(VendaTest, StatusChangeChecksEveryItemAndKeepsTheOldStatus)
{
    Setting(QStringLiteral("cfgProdutoAplicaRegraOrcamento"), QStringLiteral("0"));
    Settings(QStringLiteral("cfgProdutoEstoqueNegativoGeral"), QStringLiteral("itemBloquear"));
    const QString a = AddProduto(QStringLiteral("ARROZ"), {{QStringLiteral("PRO_EST_ATUAL"), QStringLiteral("0")}});
    const QString b = AddProduto(QStringLiteral("FEIJAO"), {{QStringLiteral("PRO_EST_ATUAL"), QStringLiteral("0")}});
    const QString v = AddVenda({{QStringLiteral("VEN_STATUS"), QStringLiteral("itemOrcamento")}});
    AddItem(v, a, 2, 5.00);
    AddItem(v, b, 3, 5.00);
    Open(v);
    ASSERT_TRUE(venda->DataObject()->Edit());
    venda->CaptureOldValues(false);
    venda->SetValueStr(QStringLiteral("VEN_STATUS"), QStringLiteral("itemReserva"));
    const auto shown = Dialogs().size();
    venda->DoEvent(QStringLiteral("VEN_STATUS"), TCaseEventCode::cevControlExit, cepAfter, nullptr);
    const QStringList mensagens = Dialogs().mid(shown);
    ASSERT_EQ(mensagens.size(), 2);
    for (const QString& m : mensagens)
        EXPECT_TRUE(m.startsWith(QStringLiteral("Erro ao alterar status, o status voltará para o anterior!\r\n"))) << m.toStdString();
    EXPECT_EQ(venda->GetValueStr(QStringLiteral("VEN_STATUS")), QStringLiteral("itemOrcamento"));
    venda->DataObject()->Cancel();
}

TEST_F(VendaTest, BlockedUserSeesOnlyTheSalesOfTheLoginsEmployee)
{
    Exec(QStringLiteral("INSERT INTO FUNCIONARIO (FUN_UUID, FUN_NOME) VALUES ('F1', 'ANA')"));
    Exec(QStringLiteral("INSERT INTO FUNCIONARIO (FUN_UUID, FUN_NOME) VALUES ('F2', 'BETO')"));
    for (const char* f : {"F1", "F1", "F2"})
        AddVenda({{QStringLiteral("FUN_UUID"), QString::fromLatin1(f)}, {QStringLiteral("VEN_STATUS"), QStringLiteral("itemOrcamento")}});
    TVendaServices s;
    bool bloqueado = true;
    s.BlockedModule = [&bloqueado](const QString& key, bool) { return bloqueado && key == QLatin1String("{VEN-OUTROSFUNCIONARIOS}"); };
    s.LoggedEmployeeKey = [] { return QStringLiteral("F1"); };
    SetVendaServices(s);
    auto linhas = [this] {
        venda->OpenDataset();
        return venda->DataObject()->ReadDataset()->RecordCount();
    };
    // the restriction added twice selects the same rows
    for (int vez = 0; vez < 2; ++vez) venda->DoEvent(TCaseEventCode::cevAlertCount, cepBefore);
    EXPECT_EQ(linhas(), 2);
    const int orcamentos = venda->FindByID(QStringLiteral("ORCAMENTOS"), 5);
    ASSERT_GE(orcamentos, 0);
    const TCaseSearch& busca = *venda->Searches.at(std::size_t(orcamentos));
    EXPECT_EQ(Count(busca.SQLCOUNT), 2);
    venda->OpenDataset(busca.SQLFILTER);
    EXPECT_EQ(venda->DataObject()->ReadDataset()->RecordCount(), 2);

    venda = std::make_unique<TCaseVenda>(&manager);
    venda->Start();
    bloqueado = false;
    venda->DoEvent(TCaseEventCode::cevAlertCount, cepBefore);
    EXPECT_EQ(linhas(), 3);
}

TEST_F(VendaTest, DatabaseStampsEveryChangeNumbersSalesAndItems)
{
    const QString p = AddProduto(QStringLiteral("CAFE"));
    const QString v = AddVenda();
    const QString v2 = AddVenda();
    EXPECT_EQ(Number(QStringLiteral("SELECT VEN_NUMERO FROM VENDA WHERE VEN_UUID = '") + v2 + u'\'') -
                  Number(QStringLiteral("SELECT VEN_NUMERO FROM VENDA WHERE VEN_UUID = '") + v + u'\''),
              1);
    Open(v);
    EXPECT_FALSE(venda->VendaAlterada());
    QThread::msleep(5);
    Exec(QStringLiteral("UPDATE VENDA SET VEN_OBS = 'OUTRA ESTACAO' WHERE VEN_UUID = '") + v + u'\'');
    EXPECT_TRUE(venda->VendaAlterada());
    Open(v);
    EXPECT_FALSE(venda->VendaAlterada());
    QThread::msleep(5);
    AddItem(v, p, 1, 2.00);
    EXPECT_TRUE(venda->VendaAlterada()) << "an item written elsewhere changes the sale too";
    AddItem(v, p, 1, 2.00);
    EXPECT_EQ(Value(QStringLiteral("SELECT LIST(VEI_SEQ) FROM (SELECT VEI_SEQ FROM VENDAITEM WHERE VEN_UUID = '") + v +
                    QStringLiteral("' ORDER BY VEI_SEQ)")),
              QStringLiteral("1,2"));
}

} // namespace
