// The counter's operations on comandas, offscreen on an embedded database: cancelling items and
// comandas with their cancellation record, moving an item to another comanda, a quote that
// becomes a comanda, kits and grouping, the last sale of the shift, and the checks before a sale's
// fiscal note.
#include "business/screens/pos/pdv_tela.h"

#include "business/entities/sales/uniDataPDVCancela.h"
#include "case/formViewSearch.h"

using namespace ordavo;

namespace {

class OperacoesTest : public casetest::PDVTelaTest {
protected:
    // The picker lists what its search finds and takes the first row.
    static void EscolheOrcamento()
    {
        DialogTestAnswer([](TOvForm& f) {
            static_cast<TFormViewSearch&>(f).Search();
            return mrOk;
        });
    }
    QString Comanda(int numero)
    {
        return Value(QStringLiteral("SELECT VEN_UUID FROM VENDA WHERE VEN_STATUS = 'itemComanda' AND VEN_NUMEROCOMANDA = ") +
                     QString::number(numero));
    }
    double Total(const QString& venda)
    {
        return Number(QStringLiteral("SELECT VEN_TOTAL FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(venda));
    }
};

TEST_F(OperacoesTest, CancellingAnItemByItsTaxCodeWritesOneRecordAndPrintsIt)
{
    Exec(QStringLiteral("INSERT INTO PRODUTOGTIN (PRG_UUID, PRO_UUID, PRG_GTINCOM, PRG_GTINTRIB) VALUES ('G1', ") +
         DBQuotedStr(refri) + QStringLiteral(", '111', '7891')"));
    ASSERT_NO_FATAL_FAILURE(Abre());
    const QString recibo = ReceiptFile();
    IniSaveBool(QStringLiteral("impressao.ini"), QStringLiteral("geral"), QStringLiteral("imprime_cancelapdv"), true);
    IniSaveInteger(QStringLiteral("impressao.ini"), QStringLiteral("geral"), QStringLiteral("confirma"), 1);
    Digita(QStringLiteral("555"));
    const QString venda = Venda();
    AddItem(venda, refri, 1.5, 823.04, {{QStringLiteral("PRG_UUID"), QStringLiteral("G1")},
                                        {QStringLiteral("VEI_UNITARIO"), QStringLiteral("823.04")},
                                        {QStringLiteral("VEI_TOTAL"), QStringLiteral("1234.56")}});
    CaseVenda().GravaTotal(true);
    CaseVenda().OpenComanda(12);
    tela->AtualizaPanels();

    Novo();
    Escolhe("btCancelaItemCod");
    DialogTestAnswer(mrOk, QStringLiteral("7891"));
    DialogTestAnswer(mrYes);
    tela->AcaoExecuta(QStringLiteral("BTCANCELA"));
    EXPECT_TRUE(Dialogs().contains(QStringLiteral("Deseja cancelar/excluir o produto REFRI 2L?"))) << Dialogs().join(u'|').toStdString();
    EXPECT_EQ(Value(QStringLiteral("SELECT PDC_TIPO || '|' || PDC_DETALHES || '|' || PDC_COMANDA || '|' || PDC_QTDE || '|' || "
                                   "PDC_TOTAL FROM PDVCANCELA")),
              QStringLiteral("itemProduto|CANCELAMENTO DO ITEM REFRI 2L|12|1.5000|1234.5600"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDAITEM WHERE VEN_UUID = ") + DBQuotedStr(venda)), 1);
    EXPECT_EQ(Number(QStringLiteral("SELECT VEN_TOTAL FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(venda)), 27.5);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PDVLOG WHERE PDL_DETALHES STARTING WITH 'CANCELANDO/EXCLUINDO ITEM'")), 1);
    EXPECT_TRUE(ReadFile(recibo).contains(QStringLiteral("REFRI 2L"))) << ReadFile(recibo).toStdString();

    // a code of no item of this comanda
    Novo();
    Escolhe("btCancelaItemCod");
    DialogTestAnswer(mrOk, QStringLiteral("7891' OR '1'='1"));
    tela->AcaoExecuta(QStringLiteral("BTCANCELA"));
    EXPECT_EQ(Dialogs().last(), QStringLiteral("Produto não encontrado!"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PDVCANCELA")), 1);
}

TEST_F(OperacoesTest, CancellingAComandaNeedsItsCardPaymentsCancelledFirst)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    DuasLinhas();
    const QString venda = Venda();
    Exec(QStringLiteral("INSERT INTO VENDAFORMA (VEF_UUID, VEN_UUID, FOR_UUID, VEF_VALOR, VEF_TROCO, PAD_UUID) VALUES ('P1', ") +
         DBQuotedStr(venda) + QStringLiteral(", 'IDDINHEIRO', 10, 0, 'PAD1')"));
    tela->AbreComanda(12, false);
    Novo();
    Escolhe("btCancelaComanda");
    tela->AcaoExecuta(QStringLiteral("BTCANCELA"));
    EXPECT_EQ(Dialogs().last(), QStringLiteral("Foram feitos pagamentos em TEF ou PIX para esta venda, cancele os pagamentos "
                                               "antes de cancelar a venda!"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PDVCANCELA")), 0);

    Exec(QStringLiteral("DELETE FROM VENDAFORMA"));
    tela->AbreComanda(12, false);
    Novo();
    Escolhe("btCancelaComanda");
    DialogTestAnswer(mrYes);
    tela->AcaoExecuta(QStringLiteral("BTCANCELA"));
    EXPECT_EQ(Value(QStringLiteral("SELECT PDC_TIPO || '|' || PDC_COMANDA || '|' || PDC_QTDE || '|' || PDC_TOTAL FROM PDVCANCELA")),
              QStringLiteral("itemComanda|12|2.0000|37.4000"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(venda)), 0);
    EXPECT_NE(Venda(), venda);
}

TEST_F(OperacoesTest, TransferMovesTheItemAndRecomputesBothComandas)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    DuasLinhas();
    const QString origem = Venda();
    struct Case {
        const char* Destino;
        const char* Mensagem;
    } recusas[] = {{"12", "O número da comanda de destino informada é o mesmo da comanda atual!"},
                   {"0", "O número da comanda de destino deve ser superior a zero!"}};
    for (const Case& c : recusas) {
        SCOPED_TRACE(c.Destino);
        Novo();
        DialogTestAnswer(mrOk, QString::fromLatin1(c.Destino));
        DialogTestAnswer(mrYes);
        tela->AcaoExecuta(QStringLiteral("BTTRANSFERE"));
        // refused before the confirmation
        EXPECT_EQ(Dialogs().last(), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(DialogTestShown().size(), 2);
    }
    EXPECT_TRUE(Comanda(9).isEmpty());
    Novo();
    DialogTestAnswer(mrOk, QStringLiteral("9"));
    DialogTestAnswer(mrYes);
    tela->AcaoExecuta(QStringLiteral("BTTRANSFERE"));
    EXPECT_EQ(Dialogs().last(), QStringLiteral("Transferência de produto da comanda 12 para a comanda 9 efetuado com sucesso!"));
    const QString destino = Comanda(9);
    ASSERT_FALSE(destino.isEmpty());
    EXPECT_EQ(Total(destino), 27.5);
    EXPECT_EQ(Total(origem), 9.9);
    EXPECT_EQ(Venda(), origem);
}

TEST_F(OperacoesTest, AQuoteBecomesAComandaOnlyUnderAFreeNumber)
{
    const QString orcamento = AddVenda({{QStringLiteral("VEN_STATUS"), QStringLiteral("itemOrcamento")},
                                        {QStringLiteral("VEN_NUMERO"), QStringLiteral("77")}});
    AddItem(orcamento, pizza, 1, 27.5);
    ASSERT_NO_FATAL_FAILURE(Abre());
    Digita(QStringLiteral("789"));
    Novo();
    EscolheOrcamento(); // the quote on the list
    DialogTestAnswer(mrOk, QStringLiteral("12"));
    tela->AcaoExecuta(QStringLiteral("BTORCAMENTO"));
    EXPECT_EQ(Dialogs().last(), QStringLiteral("Já existe uma comanda aberta com esse número, processo interrompido!"));
    EXPECT_EQ(Value(QStringLiteral("SELECT VEN_STATUS FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(orcamento)),
              QStringLiteral("itemOrcamento"));
    EXPECT_EQ(CaseVenda().GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA")), 12);

    Novo();
    EscolheOrcamento();
    DialogTestAnswer(mrOk, QStringLiteral("30"));
    tela->AcaoExecuta(QStringLiteral("BTORCAMENTO"));
    EXPECT_EQ(Comanda(30), orcamento);
    EXPECT_EQ(Venda(), orcamento);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDAITEM WHERE VEN_UUID = ") + DBQuotedStr(orcamento)), 1);
}

TEST_F(OperacoesTest, KitRowsGiveTheirDiscountGroupedUnderTheKit)
{
    const QString bala = AddProduto(QStringLiteral("BALA"), {{QStringLiteral("PRO_VAL_VENDA2"), QStringLiteral("5.00")}});
    Exec(QStringLiteral("INSERT INTO PRODUTOKIT (PRK_UUID, PRK_DESCRICAO, PRO_UUID, PRK_QTDE, PRK_TABELA, PRK_DESCONTOTIPO, "
                        "PRK_DESCONTO) VALUES ('K1', 'FESTA', ") +
         DBQuotedStr(bala) + QStringLiteral(", 2, 2, 'itemPercentual', 10)"));
    Exec(QStringLiteral("INSERT INTO PRODUTOKIT (PRK_UUID, PRK_DESCRICAO, PRO_UUID, PRK_QTDE, PRK_DESCONTOTIPO, PRK_DESCONTO) "
                        "VALUES ('K2', 'FESTA', ") +
         DBQuotedStr(refri) + QStringLiteral(", 1, 'itemValor', 0.9)"));
    ASSERT_NO_FATAL_FAILURE(Abre());
    Novo();
    DialogTestAnswer(mrOk); // the first kit of the list
    tela->AcaoExecuta(QStringLiteral("BTKIT"));
    auto q = manager.OpenQuery(QStringLiteral("SELECT PRO_UUID, VEI_VALOR, VEI_DESCONTO, VEI_AGRUPA FROM VENDAITEM ORDER BY VEI_VALOR"));
    QStringList linhas;
    for (q->First(); !q->Eof(); q->Next())
        linhas << QString::number(q->Fields()[1].AsFloat(), 'f', 2) + u'/' + QString::number(q->Fields()[2].AsFloat(), 'f', 2) +
                      u'/' + q->Fields()[3].AsString();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("5.00/0.50/FESTA"), QStringLiteral("9.90/0.90/FESTA")}));
    EXPECT_EQ(Number(QStringLiteral("SELECT VEN_TOTAL FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(Venda())), 18);
}

TEST_F(OperacoesTest, GroupingScopeZeroTouchesOnlyUngroupedItems)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    DuasLinhas();
    Exec(QStringLiteral("UPDATE VENDAITEM SET VEI_AGRUPA = 'MESA' WHERE PRO_UUID = ") + DBQuotedStr(pizza));
    tela->AbreComanda(12, false);
    Novo();
    DialogTestAnswer([](TOvForm& f) {
        DialogTestSetValue(f, QStringLiteral("edKit"), QStringLiteral("bebidas"));
        return mrOk;
    });
    tela->AcaoExecuta(QStringLiteral("BTAGRUPA"));
    EXPECT_EQ(Value(QStringLiteral("SELECT LIST(VEI_AGRUPA, '/') FROM (SELECT VEI_AGRUPA FROM VENDAITEM ORDER BY VEI_AGRUPA)")),
              QStringLiteral("BEBIDAS/MESA"));
    // an empty name ungroups everything, after a question
    Novo();
    DialogTestAnswer([](TOvForm& f) {
        DialogTestSetValue(f, QStringLiteral("cbTipo"), QStringLiteral("TODOS OS PRODUTOS, INCLUINDO AGRUPADOS ANTERIORMENTE"));
        return mrOk;
    });
    DialogTestAnswer(mrYes);
    tela->AcaoExecuta(QStringLiteral("BTAGRUPA"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDAITEM WHERE VEI_AGRUPA IS NULL")), 2);
}

TEST_F(OperacoesTest, TheLastSaleIsTheShiftsAndGoesWithEverythingItHolds)
{
    const QString outro = AddPDV(QStringLiteral("F2"), 0, false, 2);
    const QString nossa = AddVenda({{QStringLiteral("VEN_STATUS"), QStringLiteral("itemVenda")},
                                    {QStringLiteral("VEN_NUMERO"), QStringLiteral("5")},
                                    {QStringLiteral("PDV_UUID"), turno}});
    const QString alheia = AddVenda({{QStringLiteral("VEN_STATUS"), QStringLiteral("itemVenda")},
                                     {QStringLiteral("VEN_NUMERO"), QStringLiteral("6")},
                                     {QStringLiteral("PDV_UUID"), outro}});
    AddItem(nossa, refri, 1, 9.9);
    AddPagamento(nossa, QStringLiteral("IDDINHEIRO"), 9.9);
    ASSERT_NO_FATAL_FAILURE(Abre());
    Exec(QStringLiteral("UPDATE VENDAFORMA SET PAD_UUID = 'PAD1'"));
    Novo();
    CaseVenda().AcaoCancelarUltimaVenda();
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Foram feitos pagamentos em TEF ou PIX para esta venda, cancele os pagamentos "
                                                    "antes de cancelar a venda!")});
    Exec(QStringLiteral("UPDATE VENDAFORMA SET PAD_UUID = NULL"));
    Novo();
    DialogTestAnswer(mrYes);
    CaseVenda().AcaoCancelarUltimaVenda();
    EXPECT_EQ(Dialogs(), (QStringList{QStringLiteral("Deseja cancelar/excluir a venda 5?"), QStringLiteral("Venda cancelada!")}));
    for (const char* tabela : {"VENDA", "VENDAITEM", "VENDAFORMA"})
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela) + QStringLiteral(" WHERE VEN_UUID = ") +
                        DBQuotedStr(nossa)),
                  0)
            << tabela;
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(alheia)), 1);
    Novo();
    CaseVenda().AcaoCancelarUltimaVenda();
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Nenhuma venda encontrada para cancelar!")});
}

TEST_F(OperacoesTest, FiscalNoteChecksComeBeforeAnyNote)
{
    const QString nota = QStringLiteral("NFE1");
    Exec(QStringLiteral("INSERT INTO NFE (NFE_UUID) VALUES ('NFE1')"));
    struct Case {
        const char* Status;
        const char* Total;
        int Modelo;
        bool Offline;
        bool ComNota;
        const char* Mensagem;
    } cases[] = {
        {"itemOrcamento", "10", 65, false, false, "Somente vendas (com status \"VENDA\") podem ter nota fiscal!"},
        {"itemVenda", "0", 65, false, false, "O total da venda não pode ser zero!"},
        {"itemVenda", "10", 55, true, false, "Somente NFC-e pode ser gerada em contingência off-line!"},
        {"itemVenda", "10", 65, true, false, "Este módulo ainda não está disponível nesta versão do sistema!"},
    };
    CaseListScreen = [](TCaseForm&) {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mensagem);
        const QString v = AddVenda({{QStringLiteral("VEN_STATUS"), QString::fromLatin1(c.Status)},
                                    {QStringLiteral("VEN_TOTAL"), QString::fromLatin1(c.Total)}});
        const QString item = AddItem(v, refri, 1, 10);
        if (c.ComNota) Exec(QStringLiteral("UPDATE VENDAITEM SET NFE_UUID = ") + DBQuotedStr(nota) + QStringLiteral(" WHERE VEI_UUID = ") + DBQuotedStr(item));
        CaseVenda().OpenDataset(QStringLiteral("WHERE VENDA.VEN_UUID = ") + DBQuotedStr(v));
        Novo();
        EXPECT_FALSE(CaseVenda().GeraNFe(c.Modelo, false, c.Offline));
        EXPECT_EQ(Dialogs(), QStringList{QString::fromUtf8(c.Mensagem)});
    }
    CaseListScreen = nullptr;
}

TEST_F(OperacoesTest, SaleScreenActionsCheckTheListBeforeAnyNote)
{
    Installed({"venda.xml"});
    const QString ana = QStringLiteral("PANA"), bia = QStringLiteral("PBIA");
    for (const QString& pessoa : {ana, bia})
        Insert(QStringLiteral("PESSOA"), {{QStringLiteral("PES_UUID"), pessoa}, {QStringLiteral("PES_NOME"), pessoa}});
    for (const QString& pessoa : {ana, ana, bia})
        AddVenda({{QStringLiteral("VEN_STATUS"), QStringLiteral("itemVenda")}, {QStringLiteral("VEN_TOTAL"), QStringLiteral("10")},
                  {QStringLiteral("PES_UUID"), pessoa}});
    TCaseVenda& venda = CaseVenda();
    venda.Start();
    struct Case {
        const char* Onde;
        const char* Nome;
        TCaseEventCode Codigo;
        const char* Mensagem;
    } cases[] = {
        {"VENDA.PES_UUID IS NOT NULL", "ANOTAS", TCaseEventCode::cevAction,
         "Todas as vendas na tela precisam ser do mesmo cliente para usar esta função!"},
        {"VENDA.PES_UUID = 'PANA'", "ANOTAS", TCaseEventCode::cevAction,
         "Deseja gerar uma NF-e para todas as vendas na tela?\r\nAVISO! o sistema não vai combinar produtos e formas de "
         "pagamento iguais, para que ele possa aplicar todas as regras de negócio de forma adequada. Desta forma, o "
         "procedimento pode gerar um nota relativamente grande caso tenham muitas vendas!"},
        {"VENDA.PES_UUID IS NOT NULL", "RELCUSTO", TCaseEventCode::cevReport,
         "Este módulo ainda não está disponível nesta versão do sistema!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nome);
        venda.OpenDataset(QStringLiteral("WHERE ") + QString::fromLatin1(c.Onde), QStringLiteral("ORDER BY VEN_NUMERO"));
        Novo();
        venda.DoEvent(QString::fromLatin1(c.Nome), c.Codigo, cepBefore, nullptr);
        ASSERT_FALSE(Dialogs().isEmpty());
        EXPECT_EQ(Dialogs().first(), QString::fromUtf8(c.Mensagem));
    }
}

} // namespace
