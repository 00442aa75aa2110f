// Printed slips: the print engine's rules, the link with the slip component, and every layout
// rendered to PDF and read back the way a payer's bank reads it (pdftotext, pdfinfo, and zbarimg
// on the page rendered by pdftoppm).
#include "doda/banking/boleto/BancoTeste.h"
#include "doda/banking/boleto/DODaBancoClass.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/DODaBoletoFC.h"
#include "support/message_of.h"
#include "support/required.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace doda;
using platform::Currency;

namespace {

const QString CampoLivre = QStringLiteral("0000001234567000000000017");
const QString Linha001 = QStringLiteral("00190.00009 01234.567004 00000.000174 3 10000000012345");
const QString Barras001 = QStringLiteral("00193100000000123450000001234567000000000017");

// Bank 001 with a fixed free field (no bank unit needed).
class TBancoImpressao : public teste::TBancoTeste {
public:
    explicit TBancoImpressao(TDODaBanco* owner) : TBancoTeste(owner)
    {
        Numero = 1;
        Digito = 9;
        Nome = QStringLiteral("BANCO DO BRASIL");
    }
    QString CampoLivre = ::CampoLivre;
    QString MontarCampoLivre(const TDODaTitulo&) override { return CampoLivre; }
};

QString Rodar(const QString& programa, const QStringList& args, bool* ok = nullptr)
{
    QProcess p;
    p.start(programa, args);
    const bool fim = p.waitForFinished(20000);
    if (ok) *ok = fim && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool Tem(const char* programa) { return !QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty(); }

class Impressao : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TDODaBoleto boleto;
    TDODaBoletoFCRelatorio motor;
    TBancoImpressao* banco = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        auto layout = std::make_unique<TBancoImpressao>(&boleto.Banco());
        banco = layout.get();
        boleto.Banco().SetBancoClass(std::move(layout));
        TDODaCedente& c = boleto.Cedente();
        c.Nome = QStringLiteral("Padaria São João");
        c.CodigoCedente = QStringLiteral("12345");
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.Logradouro = QStringLiteral("Rua das Flores");
        c.NumeroRes = QStringLiteral("10");
        c.Bairro = QStringLiteral("Centro");
        c.Cidade = QStringLiteral("Curitiba");
        c.UF = QStringLiteral("PR");
        c.CEP = QStringLiteral("80000-000");
        boleto.Relogio = [] { return QDateTime(QDate(2025, 2, 1), QTime(10, 0)); };
        motor.SetDODaBoleto(&boleto);
        motor.SetDirLogo(dir.path() + QStringLiteral("/Logos"));
    }

    TDODaTitulo& Titulo(const QString& documento = QStringLiteral("1001"))
    {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetVencimento(QDate(2025, 2, 22));
        t.SetValorDocumento(Currency::FromString(QStringLiteral("123.45"), u'.'));
        t.NumeroDocumento = documento;
        t.DataDocumento = QDate(2025, 2, 1);
        t.SetCarteira(QStringLiteral("17"));
        t.SetNossoNumero(QStringLiteral("1234567"));
        t.LocalPagamento = QStringLiteral("Pagável em qualquer banco");
        t.Sacado().NomeSacado = QStringLiteral("Maria Pagadora");
        t.Sacado().CNPJCPF = QStringLiteral("52998224725");
        t.Sacado().Logradouro = QStringLiteral("Av. Brasil");
        t.Sacado().Cidade = QStringLiteral("Curitiba");
        return t;
    }

    QString Pdf(TDODaBolLayOut layout, const QString& nome = QStringLiteral("slip.pdf"))
    {
        motor.LayOut = layout;
        motor.SetNomeArquivo(dir.filePath(nome));
        return motor.GerarArquivoPDF();
    }

    static QString Texto(const QString& pdf, int pagina = 0)
    {
        QStringList args;
        if (pagina > 0) args << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
        return Rodar(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
    }

    static int Paginas(const QString& pdf)
    {
        const QString info = Rodar(QStringLiteral("pdfinfo"), {pdf});
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // Page size in whole millimetres, width x height, as pdfinfo reports it.
    static QString Tamanho(const QString& pdf, int pagina)
    {
        const QString info = Rodar(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                                              QString::number(pagina), pdf});
        const auto m = QRegularExpression(QStringLiteral("Page\\s+%1 size:\\s+([\\d.]+) x ([\\d.]+)").arg(pagina)).match(info);
        if (!m.hasMatch()) return QString();
        const auto mm = [](const QString& pt) { return QString::number(qRound(pt.toDouble() * 25.4 / 72)); };
        return mm(m.captured(1)) + u'x' + mm(m.captured(2));
    }

    // The symbols zbarimg reads on one page ("I2/5:..." / "QR-Code:...").
    QStringList Codigos(const QString& pdf, int pagina)
    {
        const QString base = dir.filePath(QStringLiteral("pagina%1").arg(pagina));
        bool ok = false;
        Rodar(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-f"),
                                           QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                                           QStringLiteral("-singlefile"), pdf, base},
              &ok);
        EXPECT_TRUE(ok);
        const QString saida = Rodar(QStringLiteral("zbarimg"), {QStringLiteral("-q"), base + QStringLiteral(".png")});
        return saida.split(u'\n', Qt::SkipEmptyParts);
    }

    bool Ferramentas() const { return Tem("pdftotext") && Tem("pdfinfo") && Tem("pdftoppm") && Tem("zbarimg"); }
};

#define REQUER_FERRAMENTAS() ORDAVO_REQUIRE(Ferramentas(), "pdftotext, pdfinfo, pdftoppm and zbarimg (poppler-utils, zbar-tools)")

QString Erro(const std::function<void()>& f) { return MessageOf<EDODaBoleto>(f); }

} // namespace

// ---------------------------------------------------------------------------------------------
// Engine rules

TEST_F(Impressao, FileNameRules)
{
    TDODaBoletoFCRelatorio livre;
    EXPECT_EQ(livre.NomeArquivo(), TDODaBoletoFCClass::PastaPrograma() + QStringLiteral("boleto"));
    livre.SetNomeArquivo(QStringLiteral("  carta.pdf "));
    EXPECT_EQ(livre.NomeArquivo(), TDODaBoletoFCClass::PastaPrograma() + QStringLiteral("carta.pdf"));
    livre.SetNomeArquivo(dir.path() + u'/');
    EXPECT_EQ(livre.NomeArquivo(), dir.path() + QStringLiteral("/boleto"));
    EXPECT_EQ(livre.DirLogo(), TDODaBoletoFCClass::PastaPrograma() + QStringLiteral("Logos"));
    livre.SetNumCopias(-3);
    EXPECT_EQ(livre.NumCopias(), 0);
}

TEST_F(Impressao, PdfExportChangesTheExtensionAndRestoresTheSettings)
{
    Titulo();
    motor.Filtro = TDODaBoletoFCFiltro::fiHTML;
    motor.PrinterName = QStringLiteral("fila");
    motor.SetNomeArquivo(dir.filePath(QStringLiteral("saida.txt")));
    const QString escrito = motor.GerarArquivoPDF();
    EXPECT_EQ(escrito, dir.filePath(QStringLiteral("saida.pdf")));
    EXPECT_TRUE(QFile::exists(escrito));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("saida.txt"))));
    EXPECT_EQ(motor.NomeArquivo(), escrito);
    EXPECT_EQ(motor.Filtro, TDODaBoletoFCFiltro::fiHTML);
    EXPECT_EQ(motor.PrinterName, QStringLiteral("fila"));
    EXPECT_TRUE(motor.MostrarPreview);
}

TEST_F(Impressao, IndividualExportTakesTheDigitsOfTheDocumentNumber)
{
    Titulo(QStringLiteral("A1"));
    Titulo(QStringLiteral("NF-12/3a"));
    const QString antes = dir.filePath(QStringLiteral("lote.pdf"));
    motor.SetNomeArquivo(antes);
    EXPECT_EQ(motor.GerarArquivoPDFIndividual(1), dir.filePath(QStringLiteral("lote_123.pdf")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("lote_123.pdf"))));
    EXPECT_EQ(motor.NomeArquivo(), antes);
    EXPECT_EQ(motor.IndiceTituloIndividual, -1);

    motor.CalcularNomeArquivoPDFIndividual = false;
    motor.SetNomeArquivo(dir.filePath(QStringLiteral("um.txt")));
    EXPECT_EQ(motor.GerarArquivoPDFIndividual(0), dir.filePath(QStringLiteral("um.pdf")));
}

TEST_F(Impressao, LogoPrefersThePngAndLeavesThePictureWithoutOne)
{
    QDir().mkpath(motor.DirLogo());
    QImage png(20, 10, QImage::Format_RGB32);
    png.fill(Qt::red);
    QImage bmp(30, 10, QImage::Format_RGB32);
    bmp.fill(Qt::blue);
    QImage quadro(5, 5, QImage::Format_RGB32);
    quadro.fill(Qt::green);
    motor.CarregarLogo(quadro, 1);
    EXPECT_EQ(quadro.width(), 5) << "no logo file: the picture stays";
    EXPECT_TRUE(motor.NomeArquivoLogo().endsWith(QStringLiteral("/001.bmp")));
    ASSERT_TRUE(bmp.save(motor.DirLogo() + QStringLiteral("/001.bmp")));
    ASSERT_TRUE(png.save(motor.DirLogo() + QStringLiteral("/001.png")));
    EXPECT_TRUE(motor.NomeArquivoLogo().endsWith(QStringLiteral("/001.png")));
    motor.CarregarLogo(quadro, 1);
    EXPECT_EQ(quadro.width(), 20);
    int pedido = 0;
    motor.OnObterLogo = [&](QImage&, int numero) { pedido = numero; };
    motor.CarregarLogo(quadro, 1);
    EXPECT_EQ(pedido, 1);
}

TEST_F(Impressao, EngineErrors)
{
    TDODaBoletoFCRelatorio solto;
    QBuffer buf;
    EXPECT_EQ(Erro([&] { solto.Imprimir(); }), QStringLiteral("Componente não está associado a DODaBoleto"));
    EXPECT_EQ(Erro([&] { solto.GerarArquivoPDF(); }), QStringLiteral("Componente não está associado a DODaBoleto"));
    EXPECT_EQ(Erro([&] { motor.Imprimir(); }), QStringLiteral("Lista de Boletos está vazia"));
    EXPECT_EQ(Erro([&] { motor.ImprimirEmStream(nullptr); }), QStringLiteral("Stream não pode ser nulo"));
    EXPECT_EQ(Erro([&] { motor.ImprimirEmStream(&buf); }), QStringLiteral("Lista de Boletos está vazia"));
    motor.Filtro = TDODaBoletoFCFiltro::fiJPG;
    motor.SetNomeArquivo(dir.filePath(QStringLiteral("x.pdf")));
    EXPECT_EQ(Erro([&] { motor.GerarArquivoPDF(); }), QStringLiteral("Lista de Boletos está vazia"));
    EXPECT_EQ(motor.Filtro, TDODaBoletoFCFiltro::fiJPG) << "settings restored after a failed export";
}

// ---------------------------------------------------------------------------------------------
// The slip component's side

TEST_F(Impressao, ComponentPrintsThroughItsEngineAndTheLinkRunsBothWays)
{
    TDODaBoleto outro;
    EXPECT_EQ(Erro([&] { outro.Imprimir(); }), QStringLiteral("Nenhum componente \"DODaBoletoFC\" associado"));
    {
        TDODaBoletoFCRelatorio m2;
        outro.SetDODaBoletoFC(&m2);
        EXPECT_EQ(m2.DODaBoleto(), &outro);
        EXPECT_EQ(Erro([&] { outro.Imprimir(); }), QStringLiteral("Banco não definido, impossivel listar boleto"));
        // relinking the engine to another component unlinks the first one
        m2.SetDODaBoleto(&boleto);
        EXPECT_EQ(outro.DODaBoletoFC(), nullptr);
        EXPECT_EQ(boleto.DODaBoletoFC(), &m2);
        EXPECT_EQ(motor.DODaBoleto(), nullptr);
    }
    EXPECT_EQ(boleto.DODaBoletoFC(), nullptr) << "a freed engine leaves no dangling link";

    boleto.SetDODaBoletoFC(&motor);
    EXPECT_EQ(motor.DODaBoleto(), &boleto);
    int chamadas = 0;
    motor.OnImprimirRelatorio = [&](platform::report::TReport& r) { chamadas += r.PageCount(); };
    motor.MostrarPreview = false;
    Titulo();
    boleto.Imprimir();
    EXPECT_EQ(chamadas, 1);
    {
        auto comp = std::make_unique<TDODaBoleto>();
        motor.SetDODaBoleto(comp.get());
    }
    EXPECT_EQ(motor.DODaBoleto(), nullptr) << "a freed component leaves no dangling link";
}

// ---------------------------------------------------------------------------------------------
// Standard layout end to end

TEST_F(Impressao, StandardSlipReadsAsTheBankReadsIt)
{
    REQUER_FERRAMENTAS();
    Titulo();
    const QString pdf = Pdf(TDODaBolLayOut::lPadrao);
    EXPECT_EQ(Paginas(pdf), 1);
    EXPECT_EQ(Tamanho(pdf, 1), QStringLiteral("210x297"));
    const QString texto = Texto(pdf);
    for (const QString& s : {Linha001, QStringLiteral("Recibo do Pagador"), QStringLiteral("Autenticação Mecânica - Ficha de Compensação"),
                             QStringLiteral("123,45"), QStringLiteral("001-9"), QStringLiteral("22/02/2025"),
                             QStringLiteral("Padaria São João - CNPJ: 11.222.333/0001-81"), QStringLiteral("529.982.247-25")})
        EXPECT_TRUE(texto.contains(s)) << qPrintable(s);
    EXPECT_FALSE(texto.contains(QStringLiteral("CIP")));
    EXPECT_EQ(Codigos(pdf, 1), QStringList{QStringLiteral("I2/5:") + Barras001});
}

TEST_F(Impressao, BankDigitTenPrintsX)
{
    REQUER_FERRAMENTAS();
    banco->Digito = 10;
    Titulo();
    EXPECT_TRUE(Texto(Pdf(TDODaBolLayOut::lPadrao)).contains(QStringLiteral("001-X")));
}

TEST_F(Impressao, PixQrPrintsOncePerSlipWhereTheLayoutPutsIt)
{
    REQUER_FERRAMENTAS();
    const QString emv = QStringLiteral("00020101021226860014br.gov.bcb.pix2564pix.exemplo.com.br/qr/v2/cobv/"
                                       "9d36b84fc70b478fb95c12729b90ca255204000053039865802BR5913PADARIA SAO J"
                                       "6008CURITIBA62070503***6304ABCD");
    Titulo().QrCode().emv = emv;
    const QString qr = QStringLiteral("QR-Code:") + emv;

    const QString pix = Pdf(TDODaBolLayOut::lPadraoPIX, QStringLiteral("pix.pdf"));
    EXPECT_TRUE(Texto(pix).contains(QStringLiteral("Pague esta cobrança com PIX")));
    QStringList lidos = Codigos(pix, 1);
    EXPECT_EQ(lidos.count(qr), 1) << qPrintable(lidos.join(u'|'));
    EXPECT_TRUE(lidos.contains(QStringLiteral("I2/5:") + Barras001));

    const QString padrao = Pdf(TDODaBolLayOut::lPadrao, QStringLiteral("padrao.pdf"));
    lidos = Codigos(padrao, 1);
    EXPECT_EQ(lidos.count(qr), 1) << qPrintable(lidos.join(u'|'));
}

namespace {

// Square bar blocks on the prepared pages: the QR codes (barcodes are wide and low).
int QrDesenhados(const platform::report::TReport& rel)
{
    int n = 0;
    for (const auto& pagina : rel.Pages())
        for (const auto& item : pagina.Items)
            if (item.Kind == platform::report::TReportItem::TKind::ikBars && !item.Bars.empty() &&
                qAbs(item.Rect.width() - item.Rect.height()) < 1)
                ++n;
    return n;
}

} // namespace

TEST_F(Impressao, QrOnlyForASlipWithPixTextInEveryLayout)
{
    TDODaTitulo& t = Titulo();
    using L = TDODaBolLayOut;
    const struct {
        L layout;
        int comPix; // QR codes drawn for a slip with Pix text
    } casos[] = {{L::lPadrao, 1},     {L::lFatura, 1},        {L::lPadraoEntrega, 1}, {L::lPadraoEntrega2, 1},
                 {L::lPadraoPIX, 1},  {L::lCarne, 1},         {L::lReciboTopo, 1},    {L::lFaturaDetal, 1},
                 {L::lTermica80mm, 0}, {L::lPrestaServicos, 1}, {L::lCarneA5, 1}};
    for (const auto& c : casos) {
        motor.LayOut = c.layout;
        t.QrCode().emv.clear();
        EXPECT_EQ(QrDesenhados(*motor.PrepararRelatorio()), 0) << int(c.layout);
        t.QrCode().emv = QStringLiteral("  00020101021226860014br.gov.bcb.pix6304ABCD ");
        EXPECT_EQ(QrDesenhados(*motor.PrepararRelatorio()), c.comPix) << int(c.layout);
    }
}

TEST_F(Impressao, CipFieldsOnlyForTheCipBanks)
{
    REQUER_FERRAMENTAS();
    const struct {
        TDODaTipoCobranca tipo;
        bool cip;
    } casos[] = {{TDODaTipoCobranca::cobBradesco, true}, {TDODaTipoCobranca::cobBradescoSICOOB, true},
                 {TDODaTipoCobranca::cobBancoDoBrasil, false}};
    Titulo();
    for (const auto& caso : casos) {
        boleto.Banco().SetTipoCobranca(caso.tipo);
        auto layout = std::make_unique<TBancoImpressao>(&boleto.Banco());
        boleto.Banco().SetBancoClass(std::move(layout));
        boleto.Banco().CIP = QStringLiteral("777");
        const QString texto = Texto(Pdf(TDODaBolLayOut::lPadrao));
        EXPECT_EQ(texto.contains(QStringLiteral("CIP")), caso.cip) << int(caso.tipo);
        EXPECT_EQ(texto.contains(QStringLiteral("777")), caso.cip) << int(caso.tipo);
    }
}

TEST_F(Impressao, SingleSlipOfTheListPrintsAlone)
{
    REQUER_FERRAMENTAS();
    for (int i = 0; i < 5; ++i) Titulo(QStringLiteral("D%1").arg(i)).SetValorDocumento(Currency(i + 1));
    motor.IndiceTituloIndividual = 2;
    motor.CalcularNomeArquivoPDFIndividual = false;
    const QString pdf = Pdf(TDODaBolLayOut::lPadrao);
    EXPECT_EQ(Paginas(pdf), 1);
    const QString texto = Texto(pdf);
    const QString terceira = boleto.Banco().LinhaDigitavel(boleto.Banco().CodigoBarras44(boleto.ListadeBoletos(2)), boleto.ListadeBoletos(2));
    EXPECT_TRUE(texto.contains(terceira));
    for (int i : {0, 1, 3, 4}) {
        TDODaTitulo& t = boleto.ListadeBoletos(i);
        EXPECT_FALSE(texto.contains(boleto.Banco().LinhaDigitavel(boleto.Banco().CodigoBarras44(t), t))) << i;
    }
}

// ---------------------------------------------------------------------------------------------
// The other layouts

TEST_F(Impressao, CarneFitsThreeCouponsAPageAndNumbersTheInstallment)
{
    REQUER_FERRAMENTAS();
    for (int i = 0; i < 7; ++i) Titulo(QStringLiteral("C%1").arg(i));
    boleto.ListadeBoletos(0).Parcela = 2;
    boleto.ListadeBoletos(0).TotalParcelas = 12;
    const QString pdf = Pdf(TDODaBolLayOut::lCarne);
    EXPECT_EQ(Paginas(pdf), 3);
    const QString p1 = Texto(pdf, 1);
    EXPECT_TRUE(p1.contains(QStringLiteral("002 /")));
    EXPECT_TRUE(p1.contains(QStringLiteral("012")));
    EXPECT_EQ(Codigos(pdf, 3).size(), 1) << "the last page holds one coupon";

    const QString a5 = Pdf(TDODaBolLayOut::lCarneA5, QStringLiteral("a5.pdf"));
    EXPECT_EQ(Paginas(a5), 7);
    EXPECT_EQ(Tamanho(a5, 1), QStringLiteral("210x148"));
}

TEST_F(Impressao, ReceiptOnTopPrintsTwoSlipsAPageWithTheCutLine)
{
    REQUER_FERRAMENTAS();
    for (int i = 0; i < 3; ++i) Titulo(QStringLiteral("R%1").arg(i));
    boleto.Cedente().Modalidade = QStringLiteral("019");
    const QString pdf = Pdf(TDODaBolLayOut::lReciboTopo);
    EXPECT_EQ(Paginas(pdf), 2);
    for (int p : {1, 2}) EXPECT_TRUE(Texto(pdf, p).contains(QChar(0x2702))) << p;
    EXPECT_TRUE(Texto(pdf, 1).contains(QStringLiteral("17/19")));

    banco->Numero = 237;
    const QString outro = Texto(Pdf(TDODaBolLayOut::lReciboTopo, QStringLiteral("237.pdf")), 1);
    EXPECT_FALSE(outro.contains(QStringLiteral("17/19")));
    EXPECT_TRUE(outro.contains(QStringLiteral("17")));
}

namespace {

// Heights of the text boxes pdftotext -bbox gives for a word.
QList<double> AlturasDe(const QString& pdf, const QString& palavra)
{
    const QString html = Rodar(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<double> alturas;
    const QRegularExpression re(QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">%1</word>")
                                    .arg(QRegularExpression::escape(palavra)));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        alturas << m.captured(2).toDouble() - m.captured(1).toDouble();
    }
    return alturas;
}

} // namespace

TEST_F(Impressao, DetailedInvoiceSizesTheAddressAndPrintsTheBackSide)
{
    REQUER_FERRAMENTAS();
    TDODaCedente& c = boleto.Cedente();
    c.Cidade = QStringLiteral("Xique");
    c.UF = QStringLiteral("BA");
    c.CEP = QStringLiteral("40000-000");
    c.Bairro = QStringLiteral("B");
    c.Complemento = QString();
    c.NumeroRes = QStringLiteral("1");
    // the payee address: street + " 1 " + "" + "  CEP: 40000-000,  B, Xique BA", 33 characters after the street
    c.Logradouro = QString(40, u'r');
    TDODaTitulo& t = Titulo();
    const QList<double> a73 = AlturasDe(Pdf(TDODaBolLayOut::lFaturaDetal, QStringLiteral("f73.pdf")), c.Logradouro);
    c.Logradouro = QString(41, u'r');
    const QList<double> a74 = AlturasDe(Pdf(TDODaBolLayOut::lFaturaDetal, QStringLiteral("f74.pdf")), c.Logradouro);
    // header, payer's receipt (the sized one), compensation form, in that order
    ASSERT_EQ(a73.size(), 3);
    ASSERT_EQ(a74.size(), 3);
    EXPECT_NEAR(a73[1] / a74[1], 9.0 / 8.0, 0.05);
    EXPECT_NEAR(a73[2], a74[2], 0.01) << "the other address fields keep their size";

    // no detail lines: one page with the receipt and form at its foot
    const QString sem = Pdf(TDODaBolLayOut::lFaturaDetal, QStringLiteral("sem.pdf"));
    EXPECT_EQ(Paginas(sem), 1);
    t.Detalhamento = QStringList{QStringLiteral("Mensalidade março")};
    t.ImprimirVerso = true;
    c.FantasiaCedente = QStringLiteral("Padaria Fantasia");
    const QString verso = Pdf(TDODaBolLayOut::lFaturaDetal, QStringLiteral("verso.pdf"));
    EXPECT_EQ(Paginas(verso), 2);
    EXPECT_TRUE(Texto(verso, 1).contains(QStringLiteral("Mensalidade março")));
    EXPECT_FALSE(Texto(verso, 1).contains(QStringLiteral("Padaria Fantasia")));
    EXPECT_TRUE(Texto(verso, 2).contains(QStringLiteral("Padaria Fantasia")));
    EXPECT_EQ(Codigos(verso, 1).filter(QStringLiteral("I2/5")).size(), 1);
}

TEST_F(Impressao, ServicesLayoutAddsTheSetInstructionLines)
{
    REQUER_FERRAMENTAS();
    TDODaTitulo& t = Titulo();
    t.Mensagem = QStringList{QStringLiteral("Mensagem do boleto")};
    t.Instrucao2 = QStringLiteral("Instrucao dois");
    const QString texto = Texto(Pdf(TDODaBolLayOut::lPrestaServicos));
    const int m = texto.indexOf(QStringLiteral("Mensagem do boleto"));
    const int i2 = texto.indexOf(QStringLiteral("Instrucao dois"));
    EXPECT_GE(m, 0);
    EXPECT_GT(i2, m);
    EXPECT_EQ(texto.count(QStringLiteral("Instrucao dois")), 1);
}

TEST_F(Impressao, ThermalPrintsOneSlipPerRollPageAndTheStubRepeatsTheForm)
{
    REQUER_FERRAMENTAS();
    for (int i = 0; i < 3; ++i) Titulo(QStringLiteral("T%1").arg(i));
    const QString pdf = Pdf(TDODaBolLayOut::lTermica80mm);
    EXPECT_EQ(Paginas(pdf), 3);
    EXPECT_EQ(Tamanho(pdf, 2), QStringLiteral("270x80"));
    EXPECT_EQ(Codigos(pdf, 3), QStringList{QStringLiteral("I2/5:") + Barras001});
    const QString texto = Texto(pdf, 1);
    for (const QString& s : {QStringLiteral("22/02/2025"), QStringLiteral("123,45"), boleto.Banco().NossoNumeroFormatado(boleto.ListadeBoletos(0))})
        EXPECT_GE(texto.count(s), 2) << qPrintable(s);
}

// Renders every layout; with ORDAVO_RENDER_SLIPS_DIR set, page 1 of each is also kept there as a
// PNG for a person to look at (scripts/render-slips).
TEST_F(Impressao, EveryLayoutRendersItsPages)
{
    TDODaTitulo& t = Titulo();
    t.Mensagem = QStringList{QStringLiteral("Não aceitar após 30 dias")};
    t.PercentualMulta = 2;
    t.Detalhamento = QStringList{QStringLiteral("Serviço de manutenção  R$ 123,45")};
    t.Sacado().SacadoAvalista().NomeAvalista = QStringLiteral("Avalista Ltda");
    t.Sacado().SacadoAvalista().Pessoa = TDODaPessoa::pJuridica;
    t.Sacado().SacadoAvalista().CNPJCPF = QStringLiteral("11222333000181");
    t.QrCode().emv = QStringLiteral("00020101021226860014br.gov.bcb.pix2564pix.exemplo.com.br/qr/v2/abc5204000053039865802BR6304ABCD");
    motor.SoftwareHouse = QStringLiteral("Ordavo");
    const QString destino = qEnvironmentVariable("ORDAVO_RENDER_SLIPS_DIR");
    motor.OnImprimirRelatorio = [](platform::report::TReport&) {};
    const struct {
        TDODaBolLayOut layout;
        const char* nome;
        double largura, altura;
    } casos[] = {
        {TDODaBolLayOut::lPadrao, "padrao", 794, 1123},           {TDODaBolLayOut::lCarne, "carne", 794, 1123},
        {TDODaBolLayOut::lFatura, "fatura", 794, 1123},           {TDODaBolLayOut::lPadraoEntrega, "entrega", 794, 1123},
        {TDODaBolLayOut::lReciboTopo, "recibo-topo", 794, 1123},  {TDODaBolLayOut::lPadraoEntrega2, "entrega2", 794, 1123},
        {TDODaBolLayOut::lFaturaDetal, "fatura-detal", 794, 1123}, {TDODaBolLayOut::lTermica80mm, "termica", 1020, 302},
        {TDODaBolLayOut::lPadraoPIX, "pix", 794, 1123},           {TDODaBolLayOut::lPrestaServicos, "servicos", 794, 1123},
        {TDODaBolLayOut::lCarneA5, "carne-a5", 794, 559},
    };
    for (const auto& c : casos) {
        motor.LayOut = c.layout;
        auto rel = motor.PrepararRelatorio();
        ASSERT_EQ(rel->PageCount(), 1) << c.nome;
        EXPECT_NEAR(rel->Pages()[0].Width, c.largura, 2) << c.nome;
        EXPECT_NEAR(rel->Pages()[0].Height, c.altura, 2) << c.nome;
        if (!destino.isEmpty()) {
            QDir().mkpath(destino);
            EXPECT_TRUE(rel->RenderPage(0, 110).save(destino + u'/' + QString::fromLatin1(c.nome) + QStringLiteral(".png")));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Sound behaviours

TEST_F(Impressao, SlipWithoutAValidBarcodeIsNeverPrinted)
{
    Titulo(QStringLiteral("OK-1"));
    Titulo(QStringLiteral("SEM-2")).SetValorDocumento(Currency::FromString(QStringLiteral("123456789.00"), u'.'));
    const QString nome = dir.filePath(QStringLiteral("nada.pdf"));
    motor.SetNomeArquivo(nome);
    const QString erro = Erro([&] { motor.GerarArquivoPDF(); });
    EXPECT_TRUE(erro.contains(QStringLiteral("SEM-2"))) << qPrintable(erro);
    EXPECT_FALSE(QFile::exists(nome));
    boleto.ListadeBoletos(1).SetValorDocumento(Currency(1));
    banco->CampoLivre = QStringLiteral("123");
    EXPECT_TRUE(Erro([&] { motor.GerarArquivoPDF(); }).contains(QStringLiteral("OK-1")));
    EXPECT_FALSE(QFile::exists(nome));
}

TEST_F(Impressao, ZeroDatesPrintEmpty)
{
    REQUER_FERRAMENTAS();
    TDODaTitulo& t = Titulo();
    t.SetVencimento(QDate());
    t.DataDocumento = QDate();
    using L = TDODaBolLayOut;
    for (L l : {L::lPadrao, L::lCarne, L::lPadraoEntrega, L::lPadraoEntrega2, L::lCarneA5, L::lTermica80mm}) {
        const QString texto = Texto(Pdf(l, QStringLiteral("z%1.pdf").arg(int(l))));
        EXPECT_FALSE(texto.contains(QStringLiteral("1899"))) << int(l);
        EXPECT_FALSE(texto.contains(QStringLiteral("22/02/2025"))) << int(l);
        EXPECT_TRUE(texto.contains(QStringLiteral("Maria Pagadora"))) << int(l);
    }
}

TEST_F(Impressao, PrintingLeavesTheSlipAsItWas)
{
    TDODaTitulo& t = Titulo();
    t.SetCodigoMora(QStringLiteral("2"));
    t.ValorMoraJuros = 1.5;
    boleto.DirArqRemessa = dir.path();
    QBuffer antes, depois;
    antes.open(QIODevice::WriteOnly);
    depois.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(1, antes);
    Pdf(TDODaBolLayOut::lPadrao);
    EXPECT_EQ(t.CodigoMoraJuros, TDODaCodigoJuros::cjIsento);
    boleto.GerarRemessaStream(1, depois);
    EXPECT_EQ(antes.data(), depois.data());
}

TEST_F(Impressao, StreamOutputsWriteThePdf)
{
    REQUER_FERRAMENTAS();
    Titulo(QStringLiteral("S1"));
    Titulo(QStringLiteral("S2"));
    QBuffer todos, um, direto;
    todos.open(QIODevice::WriteOnly);
    um.open(QIODevice::WriteOnly);
    direto.open(QIODevice::WriteOnly);
    motor.GerarPDFEmStream(&todos);
    motor.GerarPDFIndividualEmStream(1, &um);
    motor.ImprimirEmStream(&direto);
    EXPECT_EQ(motor.IndiceTituloIndividual, -1);
    EXPECT_EQ(motor.Filtro, TDODaBoletoFCFiltro::fiNenhum);
    const auto paginas = [&](const QByteArray& dados) {
        const QString arq = dir.filePath(QStringLiteral("s.pdf"));
        QFile f(arq);
        f.open(QIODevice::WriteOnly);
        f.write(dados);
        f.close();
        return Paginas(arq);
    };
    EXPECT_TRUE(todos.data().startsWith("%PDF"));
    EXPECT_EQ(paginas(todos.data()), 2);
    EXPECT_EQ(paginas(um.data()), 1);
    EXPECT_EQ(paginas(direto.data()), 2);
}

TEST_F(Impressao, PdfPasswordIsRefusedAndAFailedRunKeepsTheOlderFile)
{
    Titulo();
    const QString nome = dir.filePath(QStringLiteral("velho.pdf"));
    {
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    motor.PdfSenha = QStringLiteral("segredo");
    motor.SetNomeArquivo(nome);
    EXPECT_TRUE(Erro([&] { motor.GerarArquivoPDF(); }).contains(QStringLiteral("PdfSenha")));
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(Erro([&] { motor.GerarPDFEmStream(&buf); }).contains(QStringLiteral("PdfSenha")));
    EXPECT_TRUE(buf.data().isEmpty());
    motor.PdfSenha.clear();
    banco->CampoLivre = QStringLiteral("x");
    EXPECT_FALSE(Erro([&] { motor.GerarArquivoPDF(); }).isEmpty());
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("antigo"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("velho.pdf")}) << "no temporary left behind";
}

TEST_F(Impressao, HtmlAndJpgExportsKeepTheirExtension)
{
    Titulo(QStringLiteral("H1"));
    Titulo(QStringLiteral("H2"));
    motor.SetNomeArquivo(dir.filePath(QStringLiteral("saida.pdf")));
    motor.GerarArquivoHTML();
    EXPECT_EQ(motor.NomeArquivo(), dir.filePath(QStringLiteral("saida.html")));
    QFile html(motor.NomeArquivo());
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_EQ(html.readAll().count("data:image/png;base64,"), 2);
    motor.GerarArquivoJPG();
    EXPECT_EQ(motor.NomeArquivo(), dir.filePath(QStringLiteral("saida.jpg")));
    QImage pagina1(dir.filePath(QStringLiteral("saida.jpg"))), pagina2(dir.filePath(QStringLiteral("saida_2.jpg")));
    EXPECT_EQ(pagina1.size(), QSize(794, 1123));
    EXPECT_EQ(pagina2.size(), QSize(794, 1123));
    EXPECT_EQ(motor.Filtro, TDODaBoletoFCFiltro::fiNenhum);
}
