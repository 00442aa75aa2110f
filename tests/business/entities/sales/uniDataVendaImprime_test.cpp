// Printing of a sale on an embedded database: the sale document as a text receipt (compared byte
// for byte) and as a page report (read back with pdftotext), the tip of an open comanda, the
// kitchen order over the kitchen printers by sector (marked printed only when a printer took the
// job), the production order and labels by segment, and the cutting-project file.
#include "business/entities/sales/pdv_db.h"

#include "business/entities/sales/uniDataVendaItem.h"
#include "core/uniSegmentos.h"
#include "platform/base/traced.h"
#include "support/required.h"
#include "ui/libDialogs.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

using namespace ordavo;

namespace {

const QString kCupom = QStringLiteral("cupom");

// Collects the errors that the traced routines report.
class ErrosRegistrados : public platform::TraceSink {
public:
    ErrosRegistrados() : FAnterior(platform::CurrentTraceSink()) { platform::SetTraceSink(this); }
    ~ErrosRegistrados() override { platform::SetTraceSink(FAnterior); }
    bool entriesEnabled() const override { return false; }
    void enter(const QString&, int, const QString&) override {}
    void leave(const QString&, int, const QString&) override {}
    void error(const QString&, int, const QString&, const QString& message) override { Mensagens << message; }
    QStringList Mensagens;

private:
    platform::TraceSink* FAnterior;
};

class ImprimeTest : public casetest::PDVDbTest {
protected:
    void SetUp() override
    {
        casetest::PDVDbTest::SetUp();
        segmento = seg_atual();
        seg_setatual(TGestaoSegmento::gsComercio);
        formato = ReportDefaultPageType;
    }
    void TearDown() override
    {
        seg_setatual(segmento);
        ReportDefaultPageType = formato;
        casetest::PDVDbTest::TearDown();
    }
    void Settings(const QString& key, const QString& value)
    {
        Setting(key, value);
        Ajustes().Reset();
        Ajustes().Start();
    }
    // A sale with its items' totals written as given and the sale's totals recomputed.
    QString Venda(std::map<QString, QString> columns = {})
    {
        columns.try_emplace(QStringLiteral("VEN_STATUS"), QStringLiteral("itemVenda"));
        columns.try_emplace(QStringLiteral("VEN_NUMERO"), QStringLiteral("57"));
        columns.try_emplace(QStringLiteral("VEN_DATA"), QStringLiteral("2026-03-05"));
        return AddVenda(columns);
    }
    QString Item(const QString& v, const QString& produto, double qtde, double valor, const QString& grupo = QString(),
                 std::map<QString, QString> columns = {})
    {
        const double desconto = columns.count(QStringLiteral("VEI_DESCONTO")) ? columns[QStringLiteral("VEI_DESCONTO")].toDouble() : 0;
        columns[QStringLiteral("VEI_TOTAL")] = QString::number(qtde * (valor - desconto), 'f', 4);
        if (!grupo.isEmpty()) columns[QStringLiteral("VEI_AGRUPA")] = grupo;
        return AddItem(v, produto, qtde, valor, columns);
    }
    void Totais(const QString& v)
    {
        Open(v);
        venda->AplicaTotal(false);
        Open(v);
    }
    QString Printed(const QString& file)
    {
        const QString text = ReadFile(file);
        QFile::remove(file);
        return text;
    }
    // Kitchen printer n: text style to its own file, with the sectors and whether it takes part.
    QString Cozinha(int n, const QString& setores, bool ativo)
    {
        const QString ini = QStringLiteral("cupom_cozinha%1.ini").arg(n);
        const QString file = tmp.filePath(QStringLiteral("cozinha%1.txt").arg(n));
        IniSaveString(ini, kCupom, QStringLiteral("printername"), file);
        IniSaveString(ini, kCupom, QStringLiteral("style"), QStringLiteral("csTextDirect"));
        IniSaveInteger(ini, kCupom, QStringLiteral("paperwidth"), 40);
        IniSaveString(ini, kCupom, QStringLiteral("setores"), setores);
        IniSaveBool(ini, kCupom, QStringLiteral("setorativo"), ativo);
        return file;
    }
    QStringList Impressos(const QString& v)
    {
        QStringList nomes;
        auto q = db.Manager->CreateQuery(QStringLiteral("SELECT P.PRO_DESCRICAO FROM VENDAITEM I JOIN PRODUTO P ON "
                                                        "P.PRO_UUID = I.PRO_UUID WHERE I.VEI_IMPRESSOCOZINHA = 1 AND "
                                                        "I.VEN_UUID = ") +
                                             DBQuotedStr(v) + QStringLiteral(" ORDER BY 1"),
                                         true, true);
        for (q->Open(); !q->Eof(); q->Next()) nomes << q->Fields()[0].AsString();
        return nomes;
    }

    TGestaoSegmento segmento{};
    TOvReportPageType formato{};
};

// ---------------------------------------------------------------------------------------------
// The sale document

TEST_F(ImprimeTest, ReceiptGroupsItemsWithSubtotalsAndListsTotalsAndPayments)
{
    const QString cupom = ReceiptFile();
    Exec(QStringLiteral("UPDATE PESSOA SET PES_NOME = 'MARIA', PES_DOCCPF = '12345678909' WHERE PES_UUID = 'IDDEFAULT'"));
    const QString a1 = AddProduto(QStringLiteral("PAO"), {{QStringLiteral("PRO_CODBARRAS"), QStringLiteral("11")}, {QStringLiteral("PRO_UNIDADE"), QStringLiteral("UN")}});
    const QString a2 = AddProduto(QStringLiteral("LEITE"), {{QStringLiteral("PRO_CODBARRAS"), QStringLiteral("12")}, {QStringLiteral("PRO_UNIDADE"), QStringLiteral("UN")}});
    const QString b = AddProduto(QStringLiteral("CAFE"), {{QStringLiteral("PRO_CODBARRAS"), QStringLiteral("13")}, {QStringLiteral("PRO_UNIDADE"), QStringLiteral("UN")}});
    const QString s = AddProduto(QStringLiteral("BALA"), {{QStringLiteral("PRO_CODBARRAS"), QStringLiteral("14")}, {QStringLiteral("PRO_UNIDADE"), QStringLiteral("UN")}});
    const QString v = Venda();
    Item(v, s, 1, 3, QString(), {{QStringLiteral("VEI_OBS"), QStringLiteral("SEM PAPEL")}});
    Item(v, b, 1, 7.5, QStringLiteral("B"), {{QStringLiteral("VEI_DESCONTO"), QStringLiteral("0.5")}});
    Item(v, a1, 2, 5, QStringLiteral("A"));
    Item(v, a2, 1, 5, QStringLiteral("A"));
    const QString dinheiro = AddForma(QStringLiteral("DINHEIRO"));
    AddPagamento(v, dinheiro, 30, 4.5);
    Totais(v);
    venda->ImprimirVenda(false, true, false, QString());
    const QString esperado = QStringLiteral(
        "   DAV - DOCUMENTO AUXILIAR DE VENDA    \n"
        "               NUMERO 57                \n"
        "----------------------------------------\n"
        "CLIENTE: MARIA                          \n"
        "DATA: 05/03/2026                        \n"
        "NUMERO: 57                              \n"
        "CPF/CNPJ: 12345678909                   \n"
        "----------------------------------------\n"
        "PRODUTO                                 \n"
        "     QTDE X UNIT. - DESC           TOTAL\n"
        "----------------------------------------\n"
        "A                                       \n"
        "001 - 11 - PAO                          \n"
        "             2 UN x 5,00           10,00\n"
        "002 - 12 - LEITE                        \n"
        "             1 UN x 5,00            5,00\n"
        "                      Subtotal: R$ 15,00\n"
        "B                                       \n"
        "003 - 13 - CAFE                         \n"
        "       1 UN x 7,50 -0,50            7,00\n"
        "                       Subtotal: R$ 7,00\n"
        "004 - 14 - BALA                         \n"
        "             1 UN x 3,00            3,00\n"
        "obs.: SEM PAPEL                         \n"
        "----------------------------------------\n"
        "total de itens: 5                       \n"
        "       (=) SUBTOTAL:            R$ 25,50\n"
        "       (-) DESCONTO:             R$ 0,50\n"
        "          (=) TOTAL:            R$ 25,00\n"
        "           DINHEIRO:            R$ 30,00\n"
        "              TROCO:             R$ 4,50\n");
    EXPECT_EQ(Printed(cupom), esperado);
    EXPECT_TRUE(Dialogs().isEmpty());
}

TEST_F(ImprimeTest, SecondCopyFollowsTheSetting)
{
    const QString cupom = ReceiptFile();
    const QString p = AddProduto(QStringLiteral("PAO"));
    const QString v = Venda();
    Item(v, p, 1, 4.5);
    Totais(v);
    venda->ImprimirVenda(false, true, false, QString());
    const QString uma = Printed(cupom);
    ASSERT_FALSE(uma.isEmpty());
    Settings(QStringLiteral("cfgImprimeDAV2Vias"), QStringLiteral("1"));
    venda->ImprimirVenda(false, true, false, QString());
    EXPECT_EQ(Printed(cupom), uma + uma);
}

TEST_F(ImprimeTest, TitleFollowsTheStatusAndItsSetting)
{
    const QString cupom = ReceiptFile();
    struct Case {
        const char* Status;
        const char* Ajuste;
        const char* Valor;
        const char* Titulo;
    } cases[] = {{"itemOrcamento", "cfgImpTitVendaOrcamento", "", "DAV - DOCUMENTO AUXILIAR DE VENDA"},
                 {"itemOrcamento", "cfgImpTitVendaOrcamento", "ORCAMENTO", "ORCAMENTO"},
                 {"itemVenda", "cfgImpTitVendaFinalizada", "PEDIDO DE VENDA", "PEDIDO DE VENDA"},
                 {"itemReserva", "cfgImpTitVendaReserva", "  ", "DAV - DOCUMENTO AUXILIAR DE VENDA"},
                 {"itemCancelado", "cfgImpTitVendaCancelada", "CANCELADA", "CANCELADA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Status) + " '" + c.Valor + "'");
        Settings(QString::fromLatin1(c.Ajuste), QString::fromLatin1(c.Valor));
        Venda({{QStringLiteral("VEN_STATUS"), QString::fromLatin1(c.Status)}});
        venda->ImprimirVenda(false, true, false, QString());
        const QStringList linhas = Printed(cupom).split(u'\n');
        // the title is the first line, centred
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_EQ(linhas.first().trimmed(), QString::fromLatin1(c.Titulo));
        EXPECT_EQ(linhas.value(1).trimmed(), QStringLiteral("NUMERO 57"));
    }
}

TEST_F(ImprimeTest, TotalsOfZeroAreLeftOut)
{
    const QString cupom = ReceiptFile();
    const QString v = Venda({{QStringLiteral("VEN_TOTAL"), QStringLiteral("20")}});
    AddPagamento(v, AddForma(QStringLiteral("PIX")), 20);
    Open(v);
    venda->ImprimirVenda(false, true, false, QString());
    const QString texto = Printed(cupom);
    const QString totais = texto.mid(texto.indexOf(QStringLiteral("total de itens")));
    EXPECT_EQ(totais.split(u'\n', Qt::SkipEmptyParts).mid(1),
              (QStringList{QStringLiteral("          (=) TOTAL:            R$ 20,00"),
                           QStringLiteral("                PIX:            R$ 20,00")}));
}

TEST_F(ImprimeTest, OpenComandaPrintsItsTipAndLeavesNoTipItem)
{
    const QString cupom = ReceiptFile();
    const QString p = AddProduto(QStringLiteral("PIZZA"));
    AddProduto(QStringLiteral("GORJETA"), {{QStringLiteral("PRO_IDINTERNO"), QStringLiteral("IDGORJETA")}});
    const QString v = Venda({{QStringLiteral("VEN_STATUS"), QStringLiteral("itemComanda")},
                             {QStringLiteral("VEN_NUMEROCOMANDA"), QStringLiteral("12")},
                             {QStringLiteral("VEN_GORJETA"), QStringLiteral("10")}});
    Item(v, p, 1, 50);
    Totais(v);
    venda->ImprimirVenda(false, true, false, QString());
    const QString texto = Printed(cupom);
    EXPECT_TRUE(texto.contains(QStringLiteral("GORJETA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("NUMERO 12"))) << texto.toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDAITEM WHERE VEN_UUID = ") + DBQuotedStr(v)), 1);
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("SELECT VEN_TOTAL FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(v)), 50.0);
}

QString PdfText(const QString& pdf, const QStringList& opcoes = {})
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
            QStringList{QStringLiteral("-layout")} + opcoes + QStringList{pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral("[ \\t]+")),
                                                                 QStringLiteral(" "));
}

TEST_F(ImprimeTest, PageReportOfACancelledSaleCarriesTheWatermark)
{
    ORDAVO_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                   "pdftotext (poppler-utils) is not installed");
    ReportDefaultPageType = TOvReportPageType::rptInteira;
    const QString a = AddProduto(QStringLiteral("PAO"), {{QStringLiteral("PRO_CODBARRAS"), QStringLiteral("11")}, {QStringLiteral("PRO_UNIDADE"), QStringLiteral("UN")}});
    const QString b = AddProduto(QStringLiteral("CAFE"), {{QStringLiteral("PRO_CODBARRAS"), QStringLiteral("13")}, {QStringLiteral("PRO_UNIDADE"), QStringLiteral("UN")}});
    struct Case {
        const char* Status;
        bool Omite;
    } cases[] = {{"itemCancelado", false}, {"itemVenda", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Status);
        Settings(QStringLiteral("cfgOmiteAcrescimoDAV"), c.Omite ? QStringLiteral("1") : QStringLiteral("0"));
        const QString v = Venda({{QStringLiteral("VEN_STATUS"), QString::fromLatin1(c.Status)}});
        Item(v, a, 2, 5, QStringLiteral("A"));
        Item(v, b, 1, 7, QStringLiteral("B"), {{QStringLiteral("VEI_OBS"), QStringLiteral("BEM QUENTE")}});
        Totais(v);
        const QString pdf = tmp.filePath(QStringLiteral("venda.pdf"));
        QFile::remove(pdf);
        venda->ImprimirVenda(false, true, false, pdf);
        const QString texto = PdfText(pdf);
        // the watermark is the page's only diagonal text
        QString diagonal = texto;
        for (const QChar ch : PdfText(pdf, {QStringLiteral("-nodiag")}))
            if (!ch.isSpace()) diagonal.remove(diagonal.indexOf(ch), 1);
        // (the page header's date label also falls out of the diagonal-free reading)
        diagonal.remove(QRegularExpression(QStringLiteral("[^A-Z]")));
        std::sort(diagonal.begin(), diagonal.end());
        QString cancelado = c.Omite ? QString() : QStringLiteral("CANCELADO");
        std::sort(cancelado.begin(), cancelado.end());
        EXPECT_EQ(diagonal, cancelado);
        EXPECT_EQ(texto.contains(QStringLiteral("ACRÉSCIMO")), !c.Omite) << texto.toStdString();
        for (const char* parte : {"11 - PAO", "Subtotal: R$ 10,00", "13 - CAFE", "obs.: BEM QUENTE", "Subtotal: R$ 7,00",
                                  "total de itens: 3", "(=) TOTAL:"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(parte))) << parte << "\n" << texto.toStdString();
    }
}

TEST_F(ImprimeTest, EveryOperationNeedsASelectedSale)
{
    const QString padrao = QStringLiteral("Nenhuma venda selecionada, faça uma pesquisa antes!");
    seg_setatual(TGestaoSegmento::gsLanchonete);
    Open(QStringLiteral("NENHUMA"));
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { venda->ImprimirVenda(false, false, false, QString()); }, QStringLiteral("Nenhuma venda selecionada!")},
        {[&] { venda->ImprimeCozinha(); }, padrao},
        {[&] { venda->ImprimeOrdemProd(false); }, padrao},
        {[&] { venda->ImprimeEtiqueta(false); }, padrao},
        {[&] { venda->OptyWay(); }, padrao}};
    int n = 0;
    for (const auto& [acao, mensagem] : cases) {
        SCOPED_TRACE(n++);
        acao();
        EXPECT_EQ(LastDialog(), mensagem);
    }
    EXPECT_EQ(Dialogs().size(), n);
}

// ---------------------------------------------------------------------------------------------
// Kitchen

TEST_F(ImprimeTest, KitchenPrintersTakeTheirSectorsAndMarkWhatTheyPrinted)
{
    seg_setatual(TGestaoSegmento::gsLanchonete);
    const QString p1 = Cozinha(1, QStringLiteral("BAR, COZINHA"), true);
    const QString p2 = Cozinha(2, QString(), false);
    const QString p3 = Cozinha(3, QStringLiteral("PIZZA;DOCES"), true);
    auto produto = [&](const char* nome, const char* setor, const char* tipo = "itemFabricado") {
        return AddProduto(QString::fromLatin1(nome), {{QStringLiteral("PRO_TIPO"), QString::fromLatin1(tipo)},
                                                      {QStringLiteral("PRO_SETOR"), *setor ? QString::fromLatin1(setor)
                                                                                           : QStringLiteral("NULL")}});
    };
    const QString v = Venda({{QStringLiteral("VEN_NUMEROCOMANDA"), QStringLiteral("12")}});
    Item(v, produto("CHOPP", "bar"), 2, 9, QString(), {{QStringLiteral("VEI_OBS"), QStringLiteral("SEM ESPUMA")}});
    Item(v, produto("FEIJOADA", "Cozinha"), 1, 40);
    Item(v, produto("CALABRESA", "pizza"), 1, 30, QStringLiteral("PIZZA 1"));
    Item(v, produto("AGUA", ""), 1, 3);
    Item(v, produto("ARROZ", "AR"), 1, 3);
    Item(v, produto("REFRIGERANTE", "BAR", "itemRevenda"), 1, 6);
    Open(v);
    DialogTestAnswer(mrYes); // "Deseja imprimir o pedido na cozinha?"
    venda->ImprimeCozinha();
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Deseja imprimir o pedido na cozinha?")});
    const QString bar = Printed(p1);
    const QString pizza = Printed(p3);
    EXPECT_FALSE(QFile::exists(p2));
    for (const char* nome : {"CHOPP", "FEIJOADA", "obs.: SEM ESPUMA", "PEDIDO", "PRODUZIR", "COMANDA: 12"})
        EXPECT_TRUE(bar.contains(QString::fromLatin1(nome))) << nome << "\n" << bar.toStdString();
    for (const char* nome : {"CALABRESA", "AGUA", "ARROZ", "REFRIGERANTE"})
        EXPECT_FALSE(bar.contains(QString::fromLatin1(nome))) << nome;
    EXPECT_TRUE(pizza.contains(QStringLiteral("PIZZA 1"))) << pizza.toStdString();
    EXPECT_TRUE(pizza.contains(QStringLiteral("CALABRESA")));
    EXPECT_FALSE(pizza.contains(QStringLiteral("CHOPP")));
    EXPECT_EQ(Impressos(v), (QStringList{QStringLiteral("CALABRESA"), QStringLiteral("CHOPP"), QStringLiteral("FEIJOADA")}));

    // the station's printers without sector lists take every fabricated item
    Cozinha(2, QString(), true);
    Cozinha(3, QStringLiteral("   "), true);
    Exec(QStringLiteral("UPDATE VENDAITEM SET VEI_IMPRESSOCOZINHA = 0"));
    DialogTestAnswer(mrYes);
    venda->ImprimeCozinha();
    const QStringList fabricados{QStringLiteral("AGUA"), QStringLiteral("ARROZ"), QStringLiteral("CALABRESA"),
                                 QStringLiteral("CHOPP"), QStringLiteral("FEIJOADA")};
    EXPECT_EQ(Impressos(v), fabricados);
    for (const QString& f : {p2, p3}) {
        const QString texto = Printed(f);
        for (const QString& nome : fabricados) EXPECT_TRUE(texto.contains(nome)) << f.toStdString() << nome.toStdString();
    }
}

TEST_F(ImprimeTest, AKitchenPrinterThatRefusesTheJobLeavesTheItemsToPrint)
{
    seg_setatual(TGestaoSegmento::gsLanchonete);
    struct Caso {
        const char* Estilo;
        QString Impressora;
    };
    const Caso casos[] = {
        {"csVisual", QStringLiteral("IMPRESSORA-QUE-NAO-EXISTE")},                        // a page report
        {"csTextDirect", tmp.filePath(QStringLiteral("pasta-que-nao-existe/cozinha.txt"))}, // raw text
    };
    const QString v = Venda({{QStringLiteral("VEN_NUMEROCOMANDA"), QStringLiteral("14")}});
    Item(v, AddProduto(QStringLiteral("PASTEL"), {{QStringLiteral("PRO_TIPO"), QStringLiteral("itemFabricado")}}), 1, 8);
    Open(v);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Estilo);
        const QString ini = QStringLiteral("cupom_cozinha1.ini");
        IniSaveString(ini, kCupom, QStringLiteral("printername"), c.Impressora);
        IniSaveString(ini, kCupom, QStringLiteral("style"), QString::fromLatin1(c.Estilo));
        DialogTestAnswer(mrYes);
        venda->ImprimeCozinha();
        EXPECT_EQ(Impressos(v), QStringList());
    }
}

TEST_F(ImprimeTest, KitchenSelectionByItemGroupOrPrinterOne)
{
    const QString p1 = Cozinha(1, QStringLiteral("BAR"), false);
    const QString p2 = Cozinha(2, QStringLiteral("COZINHA"), true);
    const QString chopp = AddProduto(QStringLiteral("CHOPP"), {{QStringLiteral("PRO_TIPO"), QStringLiteral("itemFabricado")},
                                                               {QStringLiteral("PRO_SETOR"), QStringLiteral("BAR")}});
    const QString bolo = AddProduto(QStringLiteral("BOLO"), {{QStringLiteral("PRO_TIPO"), QStringLiteral("itemFabricado")},
                                                             {QStringLiteral("PRO_SETOR"), QStringLiteral("COZINHA")}});
    const QString suco = AddProduto(QStringLiteral("SUCO"), {{QStringLiteral("PRO_SETOR"), QStringLiteral("COZINHA")}});
    const QString v = Venda();
    Item(v, chopp, 1, 9, QStringLiteral("MESA"));
    const QString itemBolo = Item(v, bolo, 1, 9);
    const QString itemSuco = Item(v, suco, 1, 5, QStringLiteral("MESA"));
    Open(v);
    struct Case {
        QString Item, Grupo;
        bool Um;
        const char* Tudo;
        QStringList Primeira, Segunda;
    } cases[] = {
        {QString(), QString(), true, "0", {QStringLiteral("BOLO"), QStringLiteral("CHOPP")}, {}},
        {QString(), QStringLiteral("MESA"), false, "0", {}, {}},
        {QString(), QStringLiteral("MESA"), true, "0", {QStringLiteral("CHOPP")}, {}},
        {itemBolo, QString(), false, "0", {}, {QStringLiteral("BOLO")}},
        {itemSuco, QString(), false, "1", {}, {QStringLiteral("SUCO")}},
        {QString(), QString(), false, "1", {}, {QStringLiteral("BOLO"), QStringLiteral("SUCO")}},
    };
    auto nomes = [&](const QString& file) {
        QStringList achados;
        const QString texto = Printed(file);
        for (const char* n : {"BOLO", "CHOPP", "SUCO"})
            if (texto.contains(QString::fromLatin1(n))) achados << QString::fromLatin1(n);
        return achados;
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        Settings(QStringLiteral("cfgImprimeTudoCozinha"), QString::fromLatin1(c.Tudo));
        DialogTestAnswer(mrYes);
        venda->ImprimeCozinhaInterno(c.Item, c.Grupo, c.Um, false);
        EXPECT_EQ(nomes(p1), c.Primeira);
        EXPECT_EQ(nomes(p2), c.Segunda);
    }
}

TEST_F(ImprimeTest, NothingPrintableIsSaidOnlyWhenAsked)
{
    Cozinha(1, QString(), true);
    const QString v = Venda();
    Item(v, AddProduto(QStringLiteral("SUCO")), 1, 5);
    Open(v);
    venda->ImprimeCozinhaInterno(QString(), QString(), false, true);
    EXPECT_TRUE(Dialogs().isEmpty());
    venda->ImprimeCozinhaInterno(QString(), QString(), false, false);
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Não é possível imprimir na cozinha porque não há produto do tipo "
                                                    "fabricado a ser impresso!")});
    // outside the food-service segments the whole-sale kitchen order does nothing
    venda->ImprimeCozinha();
    EXPECT_EQ(Dialogs().size(), 1);
}

TEST_F(ImprimeTest, FailedKitchenJobLeavesItsItemsUnmarked)
{
    const QString bom = Cozinha(1, QStringLiteral("BAR"), true);
    Cozinha(2, QStringLiteral("COZINHA"), true);
    IniSaveString(QStringLiteral("cupom_cozinha2.ini"), kCupom, QStringLiteral("printername"),
                  tmp.filePath(QStringLiteral("sem-pasta/cozinha2.txt")));
    auto fabricado = [&](const char* nome, const char* setor) {
        return AddProduto(QString::fromLatin1(nome), {{QStringLiteral("PRO_TIPO"), QStringLiteral("itemFabricado")},
                                                      {QStringLiteral("PRO_SETOR"), QString::fromLatin1(setor)}});
    };
    const QString v = Venda();
    Item(v, fabricado("CHOPP", "BAR"), 1, 9);
    Item(v, fabricado("BOLO", "COZINHA"), 1, 9);
    Open(v);
    ErrosRegistrados erros;
    DialogTestAnswer(mrYes);
    venda->ImprimeCozinhaInterno(QString(), QString(), false, false);
    EXPECT_EQ(Impressos(v), QStringList{QStringLiteral("CHOPP")});
    EXPECT_TRUE(Printed(bom).contains(QStringLiteral("CHOPP")));
    ASSERT_EQ(erros.Mensagens.size(), 1);
    EXPECT_TRUE(erros.Mensagens.first().contains(QStringLiteral("sem-pasta"))) << erros.Mensagens.first().toStdString();
}

// ---------------------------------------------------------------------------------------------
// Production order and labels

TEST_F(ImprimeTest, ProductionOrderHeadsEachSectorOnceEmptySectorLast)
{
    const QString cupom = ReceiptFile();
    IniSaveBool(QStringLiteral("impressao.ini"), QStringLiteral("geral"), QStringLiteral("imprime_ordemprod"), true);
    IniSaveInteger(QStringLiteral("impressao.ini"), QStringLiteral("geral"), QStringLiteral("confirma"), 1);
    auto fabricado = [&](const char* nome, const char* setor) {
        return AddProduto(QString::fromLatin1(nome), {{QStringLiteral("PRO_TIPO"), QStringLiteral("itemFabricado")},
                                                      {QStringLiteral("PRO_SETOR"), *setor ? QString::fromLatin1(setor)
                                                                                           : QStringLiteral("NULL")},
                                                      {QStringLiteral("PRO_UNIDADE"), QStringLiteral("UN")}});
    };
    Exec(QStringLiteral("UPDATE PESSOA SET PES_NOME = 'MARIA' WHERE PES_UUID = 'IDDEFAULT'"));
    const QString v = Venda({{QStringLiteral("VEN_DATAPRODUZ"), QStringLiteral("2026-03-06")},
                             {QStringLiteral("VEN_DATAENTREGA"), QStringLiteral("2026-03-07")},
                             {QStringLiteral("VEN_HORAENTREGA"), QStringLiteral("10:30")}});
    Item(v, fabricado("PASTEL", ""), 3, 5);
    Item(v, fabricado("BOLO", "COZINHA"), 1, 40, QString(), {{QStringLiteral("VEI_OBS"), QStringLiteral("SEM GLUTEN")}});
    Item(v, fabricado("SUCO", "BAR"), 2, 6);
    Item(v, fabricado("TORTA", "COZINHA"), 1, 30);
    Item(v, AddProduto(QStringLiteral("AGUA"), {{QStringLiteral("PRO_SETOR"), QStringLiteral("BAR")}}), 1, 3);
    Open(v);

    // outside the food-service segments nothing is printed, even when asked
    venda->ImprimeOrdemProd(false);
    EXPECT_FALSE(QFile::exists(cupom));
    EXPECT_TRUE(Dialogs().isEmpty());

    seg_setatual(TGestaoSegmento::gsLanchonete);
    venda->ImprimeOrdemProd(true);
    const QString esperado = QStringLiteral(
        "           Ordem de Producao            \n"
        "----------------------------------------\n"
        "VENDA NR.: 57                           \n"
        "CLIENTE: MARIA                          \n"
        "----------------------------------------\n"
        "PRODUTO                                 \n"
        "        QTDE        FABRICACAO / ENTREGA\n"
        "----------------------------------------\n"
        "SETOR: BAR                              \n"
        "----------------------------------------\n"
        "SUCO                                    \n"
        "        2 UN06/03/2026 / 07/03/2026 10:3\n"
        "                                    0:00\n"
        "SETOR: COZINHA                          \n"
        "----------------------------------------\n"
        "BOLO                                    \n"
        "        1 UN06/03/2026 / 07/03/2026 10:3\n"
        "                                    0:00\n"
        "obs.: SEM GLUTEN                        \n"
        "TORTA                                   \n"
        "        1 UN06/03/2026 / 07/03/2026 10:3\n"
        "                                    0:00\n"
        "SETOR:                                  \n"
        "----------------------------------------\n"
        "PASTEL                                  \n"
        "        3 UN06/03/2026 / 07/03/2026 10:3\n"
        "                                    0:00\n");
    EXPECT_EQ(Printed(cupom), esperado);
    EXPECT_TRUE(Dialogs().isEmpty());

    // no sector at all: no heading; no fabricated item: nothing
    Exec(QStringLiteral("UPDATE PRODUTO SET PRO_SETOR = NULL"));
    venda->ImprimeOrdemProd(true);
    EXPECT_FALSE(Printed(cupom).contains(QStringLiteral("SETOR")));
    Exec(QStringLiteral("UPDATE PRODUTO SET PRO_TIPO = 'itemRevenda'"));
    venda->ImprimeOrdemProd(true);
    EXPECT_FALSE(QFile::exists(cupom));
    EXPECT_TRUE(Dialogs().isEmpty());
}

TEST_F(ImprimeTest, LabelsBySegmentSayTheyAreNotAvailableYet)
{
    const QString naoDisponivel = QStringLiteral("A impressão de etiquetas de produção ainda não está disponível!");
    const QString nenhum =
        QStringLiteral("Não há nenhum produto fabricado ou com medidas na venda para imprimir etiquetas de produção!");
    const QString bolo = AddProduto(QStringLiteral("BOLO"), {{QStringLiteral("PRO_TIPO"), QStringLiteral("itemFabricado")}});
    const QString vidro = AddProduto(QStringLiteral("VIDRO"));
    const QString comBolo = Venda();
    Item(comBolo, bolo, 1, 40);
    const QString comVidro = Venda();
    Item(comVidro, vidro, 1, 90, QString(), {{QStringLiteral("VEI_ALTURA"), QStringLiteral("2")},
                                             {QStringLiteral("VEI_LARGURA"), QStringLiteral("1")}});
    const QString semMedida = Venda();
    Item(semMedida, vidro, 1, 90, QString(), {{QStringLiteral("VEI_ALTURA"), QStringLiteral("2")}});
    struct Case {
        TGestaoSegmento Segmento;
        QString Venda;
        QString Mensagem;
    } cases[] = {{TGestaoSegmento::gsComercio, comBolo, QString()},
                 {TGestaoSegmento::gsLanchonete, comBolo, naoDisponivel},
                 {TGestaoSegmento::gsLanchonete, comVidro, nenhum},
                 {TGestaoSegmento::gsVidracaria, comVidro, naoDisponivel},
                 {TGestaoSegmento::gsVidracaria, semMedida, nenhum},
                 {TGestaoSegmento::gsVidracaria, comBolo, nenhum}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        seg_setatual(c.Segmento);
        Open(c.Venda);
        const qsizetype antes = Dialogs().size();
        DialogTestAnswer(mrYes); // "Deseja imprimir etiquetas da venda?"
        venda->ImprimeEtiqueta(false);
        const QStringList novos = Dialogs().mid(antes);
        if (c.Mensagem.isEmpty()) {
            EXPECT_TRUE(novos.isEmpty());
            DialogTestEnd();
            DialogTestBegin();
        } else {
            EXPECT_EQ(novos, (QStringList{QStringLiteral("Deseja imprimir etiquetas da venda?"), c.Mensagem}));
        }
    }
}

TEST_F(ImprimeTest, EverythingAfterASaleFollowsTheStationDecisions)
{
    const QString cupom = ReceiptFile();
    const QString cozinha = Cozinha(1, QString(), true);
    seg_setatual(TGestaoSegmento::gsLanchonete);
    const QString ini = QStringLiteral("impressao.ini"), geral = QStringLiteral("geral");
    IniSaveInteger(ini, geral, QStringLiteral("confirma"), 1);
    IniSaveBool(ini, geral, QStringLiteral("imprime_venda"), true);
    IniSaveBool(ini, geral, QStringLiteral("imprime_cozinha"), true);
    const QString v = Venda();
    Item(v, AddProduto(QStringLiteral("BOLO"), {{QStringLiteral("PRO_TIPO"), QStringLiteral("itemFabricado")}}), 1, 40);
    AddPagamento(v, AddForma(QStringLiteral("CREDIARIO"), {{QStringLiteral("FOR_IMPRESSAO1"), QStringLiteral("itemPromissoria")}}), 40);
    Totais(v);
    venda->ImprimeTudo();
    EXPECT_TRUE(Printed(cupom).contains(QStringLiteral("CREDIARIO")));
    EXPECT_TRUE(Printed(cozinha).contains(QStringLiteral("BOLO")));
    EXPECT_EQ(Impressos(v), QStringList{QStringLiteral("BOLO")});
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("A impressão dos documentos de pagamento da venda ainda não está "
                                                    "disponível!")});
    // with the decisions off nothing prints and nothing is asked
    IniSaveBool(ini, geral, QStringLiteral("imprime_venda"), false);
    IniSaveBool(ini, geral, QStringLiteral("imprime_cozinha"), false);
    Exec(QStringLiteral("UPDATE FORMAPAGA SET FOR_IMPRESSAO1 = NULL"));
    venda->ImprimeTudo();
    EXPECT_FALSE(QFile::exists(cupom));
    EXPECT_FALSE(QFile::exists(cozinha));
    EXPECT_EQ(Dialogs().size(), 1);
}

// ---------------------------------------------------------------------------------------------
// Cutting-project file

class CorteTest : public ImprimeTest {
protected:
    // The message boxes shown (the file chooser is recorded too, without a kind).
    static QStringList Caixas()
    {
        QStringList caixas;
        for (const auto& d : DialogTestShown())
            if (d.Kind >= 0) caixas << d.Message;
        return caixas;
    }
    QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(CorteTest, MeasuredItemsGoToTheFixedWidthFile)
{
    Exec(QStringLiteral("UPDATE EMPRESA SET EMP_FANTASIA = 'VIDRAÇARIA ÁGUA CLARA DE SÃO JOSÉ DOS CAMPOS' "
                        "WHERE EMP_UUID = 'IDDEFAULT'"));
    Exec(QStringLiteral("UPDATE PESSOA SET PES_NOME = 'JOÃO DA SILVA SAURO' WHERE PES_UUID = 'IDDEFAULT'"));
    const QString vidro = AddProduto(QStringLiteral("VIDRO TEMPERADO\r\n8MM"), {{QStringLiteral("PRO_CODBARRAS"), QStringLiteral("789")}});
    const QString espelho = AddProduto(QString(200, u'E'), {{QStringLiteral("PRO_CODBARRAS"), QStringLiteral("790")}});
    const QString v = Venda();
    Item(v, vidro, 1, 100, QString(), {{QStringLiteral("VEI_ALTURA"), QStringLiteral("2.5")},
                                       {QStringLiteral("VEI_LARGURA"), QStringLiteral("1.2")},
                                       {QStringLiteral("VEI_PECAS"), QStringLiteral("2.6")}});
    Item(v, vidro, 1, 100); // not measured
    Item(v, espelho, 1, 100, QString(), {{QStringLiteral("VEI_ALTURA"), QStringLiteral("3")}});
    Open(v);
    const QString arquivo = tmp.filePath(QStringLiteral("projeto.ASC"));
    {
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write(QByteArray(5000, 'x'));
    }
    DialogTestAnswer(mrOk, arquivo);
    venda->OptyWay();
    EXPECT_TRUE(Caixas().isEmpty()) << Caixas().join(u'|').toStdString();
    const QByteArray bytes = Read(arquivo);
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const QList<QByteArray> linhas = bytes.left(bytes.size() - 2).split('\n');
    ASSERT_EQ(linhas.size(), 4);
    for (const QByteArray& l : linhas.mid(0, 3)) EXPECT_TRUE(l.endsWith('\r'));
    const QList<int> larguras{1241, 1241, 1026, 1026};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(linhas[i].size() - (i < 3 ? 1 : 0), larguras[i]) << i;
    auto campo = [&](int linha, int posicao, int largura) { return linhas[linha].mid(posicao - 1, largura); };
    // Windows-1252: one byte a character
    EXPECT_EQ(campo(0, 1, 32), QByteArray("VIDRA\xC7" "ARIA \xC1" "GUA CLARA DE S\xC3" "O JOS"));
    EXPECT_EQ(campo(0, 33, 26), QByteArray("05032026" "        " "       2" "V4"));
    EXPECT_EQ(campo(1, 1, 9), QByteArray("       2 "));
    const struct {
        int Posicao, Largura;
        const char* Primeiro;
        const char* Segundo;
    } campos[] = {{1, 16, "789             ", "790             "},
                  {17, 5, "    1", "    2"},
                  {22, 12, "JO\xC3O DA SILV", "JO\xC3O DA SILV"},
                  {34, 12, "000000000057", "000000000057"},
                  {46, 20, "        4.0       0Y", "        4.0       0Y"},
                  {66, 8, "       3", "       1"},
                  {82, 8, "  1200.0", "     0.0"},
                  {90, 8, "  2500.0", "  3000.0"},
                  {138, 15, "    0    0    0", "    0    0    0"},
                  {159, 19, "05032026000     0.0", "05032026000     0.0"},
                  {178, 45, "VENDA: 57 / PRODUTO: VIDRO TEMPERADO  8MM    ", nullptr},
                  {506, 33, "     0.0     0.0     0.0     0.0 ", "     0.0     0.0     0.0     0.0 "}};
    for (const auto& c : campos) {
        SCOPED_TRACE(c.Posicao);
        EXPECT_EQ(campo(2, c.Posicao, c.Largura), QByteArray(c.Primeiro));
        if (c.Segundo) {
            EXPECT_EQ(campo(3, c.Posicao, c.Largura), QByteArray(c.Segundo));
        }
    }
    EXPECT_EQ(campo(3, 178, 320), "VENDA: 57 / PRODUTO: " + QByteArray(200, 'E') + QByteArray(99, ' '));
    EXPECT_EQ(campo(3, 498, 8), QByteArray(8, ' '));
}

TEST_F(CorteTest, NoMeasuredItemCancelledChoiceOrUnwritableFile)
{
    const QString vidro = AddProduto(QStringLiteral("VIDRO"));
    const QString v = Venda();
    Item(v, vidro, 1, 100);
    Open(v);
    venda->OptyWay();
    EXPECT_EQ(LastDialog(), QStringLiteral("Não foi encontrado nenhum produto com medidas nesta venda para gerar o arquivo!"));

    Exec(QStringLiteral("UPDATE VENDAITEM SET VEI_LARGURA = 0.5"));
    Open(v);
    const qsizetype antes = Caixas().size();
    venda->OptyWay(); // the file choice cancelled
    EXPECT_EQ(Caixas().size(), antes);
    EXPECT_TRUE(QDir(tmp.path()).entryList({QStringLiteral("*.ASC")}).isEmpty());

    const QString arquivo = tmp.filePath(QStringLiteral("sem-pasta/projeto.ASC"));
    DialogTestAnswer(mrOk, arquivo);
    venda->OptyWay();
    EXPECT_TRUE(Caixas().last().startsWith(QStringLiteral("Não foi possível gravar o arquivo \"") + arquivo))
        << Caixas().last().toStdString();
    EXPECT_FALSE(QFile::exists(arquivo));
}

} // namespace
