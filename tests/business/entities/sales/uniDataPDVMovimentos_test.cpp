// The till's records on an embedded database: drawer movements (receipt title and rows, the
// print decision, the drawer pulse, the shift a movement takes), the cancellation receipt, the
// till log (numbers, product marker, length, quotes, no sale) and the comanda blocks. Receipts go
// to a file through the receipt printer's plain-text style and are compared byte for byte.
#include "business/entities/sales/pdv_db.h"

#include "business/entities/sales/uniDataVendaItem.h"
#include "business/reports/libReportCupom.h"
#include "support/format_guard.h"
#include "ui/libDialogs.h"

using namespace ordavo;

namespace {

class MovimentoTest : public casetest::PDVDbTest {
protected:
    void SetUp() override
    {
        casetest::PDVDbTest::SetUp();
        IniSaveBool(QStringLiteral("impressao.ini"), QStringLiteral("geral"), QStringLiteral("imprime_gaveta"), true);
        IniSaveBool(QStringLiteral("impressao.ini"), QStringLiteral("geral"), QStringLiteral("imprime_cancelapdv"), true);
        IniSaveInteger(QStringLiteral("impressao.ini"), QStringLiteral("geral"), QStringLiteral("confirma"), 1);
        TVendaServices v;
        v.AcionarGaveta = [this](bool force) { pulsos << force; };
        SetVendaServices(v);
    }
    // A drawer movement saved through the case (credit/debit "NULL" stays empty).
    bool Movimento(const QString& credito, const QString& debito, const QString& historico = QStringLiteral("TROCO"))
    {
        TCasePDVGaveta& g = CasePDVGaveta();
        g.Start();
        g.OpenDataset(QStringLiteral("WHERE 1 = 0"));
        g.DoEvent(g.ID, TCaseEventCode::cevInsert, cepBefore, &g); // as the list's insert raises it
        g.DataObject()->Append();
        g.SetDefaultValues();
        g.SetValueStr(QStringLiteral("FOR_UUID"), QStringLiteral("IDDINHEIRO"));
        g.SetValueStr(QStringLiteral("PDG_HISTORICO"), historico);
        if (credito != QLatin1String("NULL")) g.SetValueFloat(QStringLiteral("PDG_CREDITO"), credito.toDouble());
        if (debito != QLatin1String("NULL")) g.SetValueFloat(QStringLiteral("PDG_DEBITO"), debito.toDouble());
        return Save(g);
    }
    QList<bool> pulsos;
};

QString Receipt(const QStringList& lines)
{
    QString text;
    for (const QString& l : lines) text += l + u'\n';
    return text;
}

QString Pad(const QString& left, const QString& right, int width = 40)
{
    // 40% / 60% columns, the value right-aligned
    const int a = 16, b = width - a;
    return left.leftJustified(a, u' ', true) + right.rightJustified(b, u' ', true);
}

TEST_F(MovimentoTest, DrawerReceiptTitleAndRows)
{
    const QString pdv = AddPDV(QStringLiteral("F1"), 0);
    Login();
    const QString arquivo = ReceiptFile();
    struct Case {
        const char* Credito;
        const char* Debito;
        const char* Titulo;
        bool LinhaCredito, LinhaDebito;
    } cases[] = {{"50", "NULL", "SUPRIMENTO", true, false}, {"10", "10", "SANGRIA", true, true},
                 {"0", "0", "SANGRIA", true, true},         {"NULL", "25", "SANGRIA", false, true},
                 {"5", "0", "SUPRIMENTO", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Credito) + "/" + c.Debito);
        QFile::remove(arquivo);
        ASSERT_TRUE(Movimento(QString::fromLatin1(c.Credito), QString::fromLatin1(c.Debito)));
        TCasePDVGaveta& g = CasePDVGaveta();
        EXPECT_EQ(g.GetValueStr(QStringLiteral("PDV_UUID")), pdv);
        // no company lines: the centred title and a separator
        const QString titulo = QString::fromLatin1(c.Titulo);
        const int falta = 40 - int(titulo.size());
        QStringList esperado{QString(falta / 2, u' ') + titulo + QString(falta - falta / 2, u' '), QString(40, u'-')};
        esperado << Pad(QStringLiteral("DATA:"), g.GetValueDisplay(QStringLiteral("PDG_DATA")))
                 << Pad(QStringLiteral("HORA:"), g.GetValueDisplay(QStringLiteral("PDG_HORA")))
                 << Pad(QStringLiteral("FORMA:"), QStringLiteral("DINHEIRO"))
                 << Pad(QStringLiteral("HISTORICO:"), QStringLiteral("TROCO"))
                 << Pad(QStringLiteral("FUNCIONARIO:"), QStringLiteral("ANA CAIXA"));
        if (c.LinhaCredito) esperado << Pad(QStringLiteral("CREDITO:"), g.GetValueDisplay(QStringLiteral("PDG_CREDITO")));
        if (c.LinhaDebito) esperado << Pad(QStringLiteral("DEBITO:"), g.GetValueDisplay(QStringLiteral("PDG_DEBITO")));
        for (int i = 0; i < 3; ++i) esperado << QString(40, u' ');
        const QString sublinhado = QStringLiteral("________________________");
        esperado << QStringLiteral("  ") + QString((36 - 24) / 2, u' ') + sublinhado + QString((36 - 24) / 2, u' ') +
                        QStringLiteral("  ");
        esperado << QStringLiteral("  ") + QString((36 - 10) / 2, u' ') + QStringLiteral("ASSINATURA") +
                        QString((36 - 10) / 2, u' ') + QStringLiteral("  ");
        EXPECT_EQ(ReadFile(arquivo), Receipt(esperado));
    }
    EXPECT_EQ(pulsos, QList<bool>(std::size(cases), false)); // the drawer opens on each insert
}

TEST_F(MovimentoTest, PrintDecisionAndTheReportFromTheList)
{
    AddPDV(QStringLiteral("F1"), 0);
    Login();
    const QString arquivo = ReceiptFile();
    IniSaveBool(QStringLiteral("impressao.ini"), QStringLiteral("geral"), QStringLiteral("imprime_gaveta"), false);
    ASSERT_TRUE(Movimento(QStringLiteral("20"), QStringLiteral("NULL")));
    EXPECT_FALSE(QFile::exists(arquivo));
    // the report asks (page format) and prints
    const auto before = DialogTestShown().size();
    DialogTestAnswer(mrOk);
    CasePDVGaveta().DoEvent(QStringLiteral("RELCOMPROVANTE"), TCaseEventCode::cevReport, cepBefore, nullptr);
    EXPECT_EQ(DialogTestShown().size(), before + 1);
    EXPECT_TRUE(ReadFile(arquivo).contains(QStringLiteral("SUPRIMENTO")));
}

TEST_F(MovimentoTest, DrawerPulseOnRequest)
{
    CasePDVGaveta().Start();
    CasePDVGaveta().DoEvent(QStringLiteral("ABREGAVETA"), TCaseEventCode::cevAction, cepBefore, nullptr);
    EXPECT_EQ(pulsos, QList<bool>{true});
    EXPECT_EQ(LastDialog(), QStringLiteral("Comando para abrir gaveta enviado!\r\nSe ela não abriu verifique as "
                                           "configurações locais!"));
}

TEST_F(MovimentoTest, AMovementTakesTheLoginShiftAndIsRefusedWithoutOne)
{
    IniSaveBool(QStringLiteral("impressao.ini"), QStringLiteral("geral"), QStringLiteral("imprime_gaveta"), false);
    // no shift open: refused, nothing stored
    Login();
    EXPECT_FALSE(Movimento(QStringLiteral("10"), QStringLiteral("NULL")));
    EXPECT_EQ(LastDialog(), kPDVGavetaSemPDV);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PDVGAVETA")), 0);
    // the global shift case holds nothing: the login's shift is taken
    const QString pdv = AddPDV(QStringLiteral("F1"), 0);
    Login();
    ASSERT_TRUE(Movimento(QStringLiteral("10"), QStringLiteral("NULL")));
    EXPECT_EQ(Value(QStringLiteral("SELECT PDV_UUID FROM PDVGAVETA")), pdv);
}

TEST_F(MovimentoTest, CancellationReceipt)
{
    const QString pdv = AddPDV(QStringLiteral("F1"), 0);
    Login();
    const QString arquivo = ReceiptFile();
    Exec(QStringLiteral("INSERT INTO PDVCANCELA (PDC_UUID, PDC_TIPO, PDC_DETALHES, PDC_COMANDA, PDC_QTDE, PDC_TOTAL) VALUES "
                        "('C1', 'itemProduto', 'REFRIGERANTE LATA', 12, 2, 11.5)"));
    // the database filled date, time, shift, employee and user from the login row
    EXPECT_EQ(Value(QStringLiteral("SELECT PDV_UUID || FUN_UUID || USU_UUID || IIF(PDC_DATA = CURRENT_DATE, 'HOJE', '') FROM "
                                   "PDVCANCELA")),
              pdv + QStringLiteral("F1U1HOJE"));
    TCasePDVCancela& c = CasePDVCancela();
    c.Start();
    c.OpenDataset(QStringLiteral("WHERE PDC_UUID = 'C1'"));
    c.ImprimeCancelamento(true);
    const QString texto = ReadFile(arquivo);
    const QStringList linhas = texto.split(u'\n');
    ASSERT_GE(linhas.size(), 7);
    EXPECT_EQ(linhas.at(0), QString(14, u' ') + QStringLiteral("CANCELAMENTO") + QString(14, u' '));
    EXPECT_EQ(linhas.at(1), QString(40, u'-'));
    EXPECT_EQ(linhas.at(2), QString(QStringLiteral("DATA: ") + c.GetValueDisplay(QStringLiteral("PDC_DATA")) +
                                    QStringLiteral("  ") + c.GetValueDisplay(QStringLiteral("PDC_HORA")))
                                .leftJustified(40));
    EXPECT_EQ(linhas.at(3), QStringLiteral("DETALHES: REFRIGERANTE LATA").leftJustified(40));
    EXPECT_EQ(linhas.at(4), QStringLiteral("COMANDA: 12").leftJustified(40));
    EXPECT_EQ(linhas.at(5), QString(QStringLiteral("QUANTIDADE: ") + c.GetValueDisplay(QStringLiteral("PDC_QTDE"))).leftJustified(40));
    EXPECT_EQ(linhas.at(6), QString(QStringLiteral("VALOR TOTAL: ") + c.GetValueDisplay(QStringLiteral("PDC_TOTAL"))).leftJustified(40));
    // turned off: the automatic receipt is skipped
    QFile::remove(arquivo);
    IniSaveBool(QStringLiteral("impressao.ini"), QStringLiteral("geral"), QStringLiteral("imprime_cancelapdv"), false);
    c.ImprimeCancelamento(true);
    EXPECT_FALSE(QFile::exists(arquivo));
}

// ---------------------------------------------------------------------------------------------
// Till log

TEST_F(MovimentoTest, LogNumbersArePlainSqlNumbersWhateverTheFormat)
{
    FormatGuard guard;
    platform::DefaultFormatSettings().DecimalSeparator = u',';
    platform::DefaultFormatSettings().ThousandSeparator = u'.';
    EXPECT_EQ(PDVLogNumero(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(PDVLogNumero(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(PDVLogNumero(10), QStringLiteral("10"));
    EXPECT_EQ(PDVLogNumero(-0.25), QStringLiteral("-0.25"));
    const QString pdv = AddPDV(QStringLiteral("F1"), 0);
    Login();
    CasePDVLog().LancaLog(QStringLiteral("ABRINDO COMANDA"), 7, 1.5, 1234.5);
    EXPECT_EQ(Value(QStringLiteral("SELECT PDL_DETALHES || '|' || PDL_COMANDA || '|' || CAST(PDL_QTDE AS DOUBLE PRECISION) || "
                                   "'|' || CAST(PDL_TOTAL AS DOUBLE PRECISION) || '|' || PDV_UUID || '|' || FUN_UUID || '|' "
                                   "|| USU_UUID || '|' || IIF(PDL_DATA = CURRENT_DATE, 'HOJE', '') FROM PDVLOG")),
              QStringLiteral("ABRINDO COMANDA|7|1.500000000000000|1234.500000000000|") + pdv + QStringLiteral("|F1|U1|HOJE"));
}

TEST_F(MovimentoTest, LogLineFromTheSale)
{
    Login();
    const QString produto = AddProduto(QStringLiteral("PASTEL DE QUEIJO"));
    const QString v = AddVenda({{QStringLiteral("VEN_NUMEROCOMANDA"), QStringLiteral("9")},
                                {QStringLiteral("VEN_QTDE"), QStringLiteral("3")},
                                {QStringLiteral("VEN_TOTAL"), QStringLiteral("27.5")}});
    AddItem(v, produto, 3, 9.1666);
    venda->VendaItem->Start();
    venda->VendaItem->OpenDataset(QStringLiteral("WHERE VENDAITEM.VEN_UUID = ") + DBQuotedStr(v));
    const QString acentos = QString(250, QChar(0x00E7)); // ç
    struct Case {
        QString Mensagem;
        QString Gravado;
    } cases[] = {
        {QStringLiteral("REMOVENDO [PRODUTO] DA COMANDA"), QStringLiteral("REMOVENDO PRODUTO PASTEL DE QUEIJO DA COMANDA")},
        {QStringLiteral("SO [produto] MINUSCULO"), QStringLiteral("SO [produto] MINUSCULO")},
        {QStringLiteral("[PRODUTO] e [produto]"), QStringLiteral("PRODUTO PASTEL DE QUEIJO e PRODUTO PASTEL DE QUEIJO")},
        {acentos, acentos.left(200)},
        {QStringLiteral("CLIENTE D'ÁVILA'); DELETE FROM PDVLOG; --"), QStringLiteral("CLIENTE D'ÁVILA'); DELETE FROM PDVLOG; --")},
    };
    for (const Case& c : cases) {
        Exec(QStringLiteral("DELETE FROM PDVLOG"));
        CasePDVLog().LancaLogAtual(c.Mensagem, venda.get());
        EXPECT_EQ(Value(QStringLiteral("SELECT PDL_DETALHES FROM PDVLOG")), c.Gravado);
        EXPECT_EQ(Value(QStringLiteral("SELECT PDL_COMANDA || '/' || CAST(PDL_QTDE AS INTEGER) || '/' || PDL_TOTAL FROM PDVLOG")),
                  QStringLiteral("9/3/27.5000"));
    }
    // the marker with no item list open stays as it is
    Exec(QStringLiteral("DELETE FROM PDVLOG"));
    venda->VendaItem->DataObject()->Close();
    CasePDVLog().LancaLogAtual(QStringLiteral("[PRODUTO]"), venda.get());
    EXPECT_EQ(Value(QStringLiteral("SELECT PDL_DETALHES FROM PDVLOG")), QStringLiteral("[PRODUTO]"));
    // no sale at hand: comanda, quantity and total 0
    Exec(QStringLiteral("DELETE FROM PDVLOG"));
    venda->DataObject()->Close();
    CasePDVLog().LancaLogAtual(QStringLiteral("SEM VENDA"), venda.get());
    EXPECT_EQ(Value(QStringLiteral("SELECT PDL_COMANDA || '/' || PDL_QTDE || '/' || PDL_TOTAL FROM PDVLOG")),
              QStringLiteral("0/0.0000/0.0000"));
}

// ---------------------------------------------------------------------------------------------
// Comanda blocks

TEST_F(MovimentoTest, BlockedComandaNumbers)
{
    Exec(QStringLiteral("INSERT INTO COMANDABLOQUEIO (CBO_UUID, CBO_NUMERO, CBO_DATA, CBO_HORA, CBO_MOTIVO) VALUES ('B1', 5, "
                        "'12/24/2026', '21:30:00', 'CARTAO PERDIDO')"));
    TCaseComandaBloqueio& b = CaseComandaBloqueio();
    QString mensagem = QStringLiteral("mensagem do chamador");
    EXPECT_FALSE(b.ComandaBloqueada(6, mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("mensagem do chamador"));
    EXPECT_FALSE(b.ComandaBloqueada(0, mensagem));
    EXPECT_TRUE(b.ComandaBloqueada(5, mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("A comanda número 5 foi bloqueada em ") + b.GetValueDisplay(QStringLiteral("CBO_DATA")) +
                            u' ' + b.GetValueDisplay(QStringLiteral("CBO_HORA")) +
                            QStringLiteral(" pelo motivo CARTAO PERDIDO!"));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("24/12/2026")));
}

} // namespace
