// The open comandas at the counter, offscreen on an embedded database: the card colours by age,
// renumbering (a merge into an open comanda of the new number), and the comanda that the counter
// reopens when the window closes.
#include "business/screens/pos/pdv_tela.h"

#include "business/screens/pos/formPDVComandas.h"

#include <QPushButton>

using namespace ordavo;

namespace {

using ComandasTest = casetest::PDVTelaTest;

TEST(PDVComandaCorTest, AgeBandsCountWholeMinutes)
{
    const struct {
        qint64 Segundos;
        int Faixa;
        const char* Fundo;
    } cases[] = {{10 * 60, 0, "#D9ECFF"},      {10 * 60 + 59, 0, "#D9ECFF"}, {11 * 60, 1, "#E7FFC1"},
                 {30 * 60 + 59, 2, "#FFFFCC"}, {31 * 60, 3, "#FFEBD7"},      {120 * 60, 4, "#FFD7D7"},
                 {121 * 60, 5, "#FFDDFF"},     {-11 * 60, 1, "#E7FFC1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Segundos);
        const TPDVComandaCor cor = PDVComandaCor(c.Segundos);
        EXPECT_EQ(cor.Faixa, c.Faixa);
        EXPECT_EQ(cor.Icone, 50 + c.Faixa);
        EXPECT_STREQ(cor.Fundo, c.Fundo);
    }
}

TEST_F(ComandasTest, RenumberingIntoAnOpenComandaMergesAndEscReopensTheComandaOnScreen)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    tela->AbreComanda(5, false);
    Digita(QStringLiteral("789"));
    const QString cinco = Venda();
    tela->AbreComanda(7, false);
    Digita(QStringLiteral("555"));
    const QString sete = Venda();
    tela->AbreComanda(12, false);
    Digita(QStringLiteral("789"));

    TfrPDVComandas comandas(tela.get());
    comandas.Agora = [] { return QDateTime(QDate(2026, 1, 10), QTime(12, 0)); };
    comandas.show();
    QApplication::processEvents();
    EXPECT_EQ(comandas.ComandaEscolhida, 12);
    platform::data::TDataSet* ds = CaseVenda().DataObject()->ReadDataset();
    ASSERT_TRUE(ds->Locate(QStringLiteral("VEN_NUMEROCOMANDA"), 5));
    Exec(QStringLiteral("UPDATE VENDA SET VEN_DATA = '2026-01-10', VEN_HORA = '11:49:00' WHERE VEN_UUID = ") + DBQuotedStr(cinco));
    CaseVenda().DataObject()->RefreshRow();
    const QStringList cartao = comandas.TextosCartao();
    ASSERT_EQ(cartao.size(), 3);
    EXPECT_EQ(cartao[0], QStringLiteral("COMANDA 5"));
    EXPECT_TRUE(cartao[1].startsWith(QStringLiteral("10/01/2026 11:49 (11 mins.)\nCLIENTE: "))) << cartao[1].toStdString();

    Novo();
    DialogTestAnswer(mrOk, QStringLiteral("7"));
    DialogTestAnswer(mrYes);
    comandas.btTroca->click();
    EXPECT_TRUE(Dialogs().contains(QStringLiteral("A comanda 7 já existe, deseja prosseguir?\nCaso prossiga o sistema combinará "
                                                  "os produtos de ambas as comandas, mantendo somente a 7.")))
        << Dialogs().join(u'|').toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(cinco)), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDAITEM WHERE VEN_UUID = ") + DBQuotedStr(sete)), 2);
    EXPECT_EQ(Number(QStringLiteral("SELECT VEN_TOTAL FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(sete)), 37.4);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PDVLOG WHERE PDL_DETALHES = 'TROCANDO NÚMERO DA COMANDA PARA 7'")), 1);

    // a search, then Esc: the comanda that was on screen comes back
    comandas.edBusca->setText(QStringLiteral("nada disso"));
    comandas.Busca();
    QTest::keyClick(&comandas, Qt::Key_Escape);
    EXPECT_FALSE(comandas.isVisible());
    EXPECT_EQ(CaseVenda().GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA")), 12);
    EXPECT_EQ(CaseVenda().GetValueStr(QStringLiteral("VEN_STATUS")), QStringLiteral("itemComanda"));
}

TEST_F(ComandasTest, PlainRenumberingAndSelection)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    tela->AbreComanda(5, false);
    Digita(QStringLiteral("789"));
    const QString cinco = Venda();
    tela->AbreComanda(12, false);
    TfrPDVComandas comandas(tela.get());
    comandas.show();
    QApplication::processEvents();
    ASSERT_TRUE(CaseVenda().DataObject()->ReadDataset()->Locate(QStringLiteral("VEN_NUMEROCOMANDA"), 5));
    Novo();
    DialogTestAnswer(mrOk, QStringLiteral("8"));
    comandas.btTroca->click();
    EXPECT_EQ(Value(QStringLiteral("SELECT VEN_NUMEROCOMANDA FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(cinco)), QStringLiteral("8"));
    ASSERT_TRUE(CaseVenda().DataObject()->ReadDataset()->Locate(QStringLiteral("VEN_NUMEROCOMANDA"), 8));
    QTest::keyClick(&comandas, Qt::Key_F2);
    EXPECT_EQ(comandas.ComandaEscolhida, 8);
    EXPECT_EQ(Venda(), cinco);
}

TEST_F(ComandasTest, PerEmployeeReportCountsOpenComandasOnly)
{
    ASSERT_NO_FATAL_FAILURE(Abre());
    const QString recibo = ReceiptFile();
    DuasLinhas();
    tela->AbreComanda(7, false);
    Digita(QStringLiteral("789"));
    for (const char* status : {"itemVenda", "itemOrcamento"})
        AddVenda({{QStringLiteral("VEN_STATUS"), QString::fromLatin1(status)}, {QStringLiteral("VEN_TOTAL"), QStringLiteral("500")},
                  {QStringLiteral("PDV_UUID"), turno}});
    Exec(QStringLiteral("UPDATE VENDA SET PDV_UUID = ") + DBQuotedStr(turno));
    Novo();
    DialogTestAnswer(mrOk, QStringLiteral("CUPOM"));
    CaseVenda().ImprimeComandasAbertas(true);
    const QString texto = ReadFile(recibo);
    EXPECT_TRUE(texto.contains(QStringLiteral("ANA CAIXA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("R$ 47,30"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("500"))) << texto.toStdString();
}

} // namespace
