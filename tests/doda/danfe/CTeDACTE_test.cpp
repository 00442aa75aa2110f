// The DACTE, the CT-e event report and the voided-range report, written as PDF and read back with
// pdftotext, pdfinfo and zbarimg, and printed as one job.
#include "doda/dfe/cte/CTeTesteComum.h"
#include "doda/dfe/cte/DODaCTeComponente.h"
#include "doda/dfe/cte/DODaCTeConhecimentos.h"
#include "doda/dfe/cte/DODaCTeEnvEvento.h"
#include "doda/dfe/cte/DODaCTeInut.h"
#include "doda/dfe/cte/print/DODaCTeDACTeRL.h"
#include "platform/report/Report.h"
#include "support/message_of.h"
#include "support/required.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace cteteste;

namespace {

bool Tem(const char* programa) { return !QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty(); }

QString Saida(const QString& programa, const QStringList& args)
{
    QProcess p;
    p.start(programa, args);
    return p.waitForFinished(20000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

QString TextoPDF(const QString& pdf) { return Saida(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified(); }
QString InfoPDF(const QString& pdf) { return Saida(QStringLiteral("pdfinfo"), {pdf}); }
QString U(const char* t) { return QString::fromUtf8(t); }

Conhecimento* NovoDocumento(TDODaCTe& c, int numero)
{
    Conhecimento* doc = c.Conhecimentos->Add();
    PreencherRodo400(*doc->CTe);
    doc->CTe->ide->nCT = numero;
    doc->GerarXML();
    return doc;
}

struct DACTeTeste : ::testing::Test {
    QTemporaryDir dir;
    TDODaCTe c;
    TDODaCTeDACTeRL d;
    void SetUp() override
    {
        c.SetDACTE(&d);
        d.SetPathPDF(dir.path());
    }
};

} // namespace

TEST(CTeDACTE, WithoutTheComponentOrWithThreeDocuments)
{
    TDODaCTeDACTeRL solto;
    const QString m = MessageOf<EDODaCTeException>([&] { solto.ImprimirDACTE(); });
    EXPECT_TRUE(m.contains(QStringLiteral("DACTE deve ser do tipo TDODaCTe"))) << m.toStdString();
    TDODaCTe c;
    TDODaCTeDACTeRL d;
    c.SetDACTE(&d);
    int chamadas = 0;
    std::size_t relatorios = 0;
    d.OnImprimirRelatorios = [&](const std::vector<const platform::report::TReport*>& r) {
        ++chamadas;
        relatorios = r.size();
    };
    for (int n = 1; n <= 3; ++n) NovoDocumento(c, n);
    d.ImprimirDACTE();
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(relatorios, 3u);
    QIODevice* nenhum = nullptr;
    const QString s = MessageOf<EDODaCTeException>([&] { d.ImprimirDACTEPDF(nenhum); });
    EXPECT_TRUE(s.contains(QStringLiteral("AStream precisa estar definido")));
}

TEST_F(DACTeTeste, OnePdfPerDocumentWithItsTitleKeyAndMarks)
{
    ORDAVO_REQUIRE(Tem("pdftotext") && Tem("pdfinfo"), "poppler-utils not installed");
    Conhecimento* primeiro = NovoDocumento(c, 1234);
    primeiro->CTe->ide->tpAmb = TDODaTipoAmbiente::taHomologacao;
    primeiro->CTe->compl_->xObs = QStringLiteral("LINHA UM|LINHA DOIS&lt;BR&gt;LINHA TRES");
    primeiro->CTe->infCTeNorm->infCarga->infQ->GetItem(0)->cUnid = TUnidMed::uTON;
    primeiro->CTe->infCTeNorm->infCarga->infQ->GetItem(0)->qCarga = Currency(1.5);
    Conhecimento* segundo = NovoDocumento(c, 1235);
    segundo->CTe->ide->tpEmis = TDODaTipoEmissao::teFSDA;
    for (int i = 0; i < 60; ++i) segundo->CTe->infCTeNorm->infDoc->infNFe->New()->chave = ChaveTeste(55, 3000 + i);
    segundo->GerarXML();
    d.ImprimirDACTEPDF();
    const QString pdf1 = dir.filePath(primeiro->Chave() + QStringLiteral("-cte.pdf"));
    const QString pdf2 = dir.filePath(segundo->Chave() + QStringLiteral("-cte.pdf"));
    ASSERT_TRUE(QFile::exists(pdf1));
    ASSERT_TRUE(QFile::exists(pdf2));
    EXPECT_EQ(d.ArquivoPDF(), pdf2);
    EXPECT_TRUE(InfoPDF(pdf1).contains(U("DACTE - Conhecimento nº 000.001.234"))) << InfoPDF(pdf1).toStdString();
    const QString texto1 = TextoPDF(pdf1);
    EXPECT_TRUE(texto1.contains(U("CT-e NÃO ENVIADO, SEM VALOR FISCAL - HOMOLOGAÇÃO"))) << texto1.toStdString();
    EXPECT_TRUE(texto1.contains(QStringLiteral("1.500,0000 KG"))) << texto1.toStdString();
    EXPECT_TRUE(texto1.contains(QStringLiteral("LINHA UM LINHA DOIS LINHA TRES")));
    EXPECT_TRUE(texto1.contains(QStringLiteral("REMETENTE TESTE SA")));
    const QString texto2 = TextoPDF(pdf2);
    EXPECT_TRUE(texto2.contains(QStringLiteral("DADOS DO CT-E")));
    // The carried documents continue on a second sheet, and every sheet knows the count.
    EXPECT_TRUE(InfoPDF(pdf2).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << InfoPDF(pdf2).toStdString();
    EXPECT_TRUE(texto2.contains(QStringLiteral(" 1/2 ")) && texto2.contains(QStringLiteral(" 2/2 "))) << texto2.toStdString();
    EXPECT_TRUE(texto1.contains(QStringLiteral(" 1/1 ")));

    // The bar codes of the stub and the header decode to the key.
    if (Tem("zbarimg") && Tem("pdftoppm")) {
        Saida(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), QStringLiteral("-f"),
                                           QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf1,
                                           dir.filePath(QStringLiteral("pagina"))});
        QDir pasta(dir.path());
        const QStringList png = pasta.entryList({QStringLiteral("pagina*.png")});
        ASSERT_FALSE(png.isEmpty());
        const QString codigos = Saida(QStringLiteral("zbarimg"), {QStringLiteral("-q"), pasta.filePath(png.first())});
        EXPECT_TRUE(codigos.contains(QStringLiteral("CODE-128:") + primeiro->Chave())) << codigos.toStdString();
    }

    // Authorised: the protocol; cancelled: the mark; a CT-e OS titles itself so.
    primeiro->CTe->procCTe->cStat = 100;
    primeiro->CTe->procCTe->nProt = QStringLiteral("135260000000001");
    d.ImprimirDACTEPDF(primeiro->CTe.get());
    EXPECT_TRUE(TextoPDF(pdf1).contains(QStringLiteral("135260000000001")));
    d.Cancelada = true;
    d.ImprimirDACTEPDF(primeiro->CTe.get());
    EXPECT_TRUE(TextoPDF(pdf1).contains(U("CT-e CANCELADO")));
    d.Cancelada = false;
    primeiro->CTe->ide->mod = 67;
    d.ImprimirDACTEPDF(primeiro->CTe.get());
    const QString os = TextoPDF(pdf1);
    EXPECT_TRUE(os.contains(QStringLiteral("DACTE OS")) && os.contains(QStringLiteral("CT-E OS"))) << os.toStdString();
}

TEST_F(DACTeTeste, EventReportsAndTheVoidedRange)
{
    ORDAVO_REQUIRE(Tem("pdftotext") && Tem("pdfinfo"), "poppler-utils not installed");
    Conhecimento* doc = NovoDocumento(c, 1234);
    auto novo = [&](TDODaTipoEvento tipo) {
        TInfEventoCollectionItem* item = c.EventoCTe->Evento->New();
        item->InfEvento->chCTe = doc->Chave();
        item->InfEvento->tpEvento = tipo;
        item->InfEvento->nSeqEvento = 1;
        item->InfEvento->Id = QStringLiteral("ID") + TipoEventoToStr(tipo) + doc->Chave() + QStringLiteral("001");
        item->RetInfEvento->cStat = 135;
        return item;
    };
    novo(TDODaTipoEvento::teCCe)->InfEvento->detEvento->infCorrecao->New()->valorAlterado = QStringLiteral("FRETE");
    novo(TDODaTipoEvento::teVinculoPgto);
    d.ImprimirEVENTOPDF();
    const QStringList arquivos = d.ArquivoPDF().split(QStringLiteral("\r\n"));
    ASSERT_EQ(arquivos.size(), 2);
    EXPECT_TRUE(arquivos[0].endsWith(QStringLiteral("110110") + doc->Chave() + QStringLiteral("001-procEventoCTe.pdf")));
    EXPECT_TRUE(InfoPDF(arquivos[0]).contains(U("Evento - Conhecimento nº 000.001.234"))) << InfoPDF(arquivos[0]).toStdString();
    const QString cce = TextoPDF(arquivos[0]);
    EXPECT_TRUE(cce.contains(U("CONDIÇÕES DE USO"))) << cce.toStdString();
    EXPECT_TRUE(cce.contains(U("Evento: 000.000.001")));
    EXPECT_TRUE(cce.contains(U("CONHECIMENTO DE TRANSPORTE ELETRÔNICO")));
    EXPECT_TRUE(TextoPDF(arquivos[1]).contains(U("VINCULAÇÃO DO PAGAMENTO")));

    // The voided range shows the answer's values.
    TRetInutCTe& r = *c.InutCTe->RetInutCTe;
    c.InutCTe->IDInutilizacao = QStringLiteral("ID351122233300018157001000000010000000020");
    r.nCTIni = 10;
    r.nCTFin = 20;
    r.cStat = 102;
    r.xMotivo = QStringLiteral("Inutilizacao de numero homologado");
    d.ImprimirINUTILIZACAOPDF();
    EXPECT_TRUE(d.ArquivoPDF().endsWith(QStringLiteral("351122233300018157001000000010000000020-procInutCTe.pdf")));
    const QString inut = TextoPDF(d.ArquivoPDF());
    EXPECT_TRUE(inut.contains(QStringLiteral("10 a 20"))) << inut.toStdString();
    EXPECT_TRUE(inut.contains(QStringLiteral("102 - Inutilizacao de numero homologado")));
}
