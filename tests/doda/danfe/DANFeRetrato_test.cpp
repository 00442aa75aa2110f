// The A4 DANFE in portrait and landscape, read back from the PDF its form writes.
#include "DANFeLayoutsTeste.h"

#include "doda/dfe/nfe/print/DANFeRLPaisagem.h"
#include "doda/dfe/nfe/print/DANFeRLRetrato.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

#include <QFileInfo>
#include <QImage>

using namespace danfeteste;
using namespace doda;
using platform::Currency;

namespace {

class DANFe : public ::testing::Test {
protected:
    Componente comp;
    TDODaNFeDANFeRL danfe;
    TNFe doc;
    int n = 0;

    void SetUp() override
    {
        comp.nfe.Configuracoes().Geral().SetModeloDF(TdfeModeloDF::moNFe);
        Documento(doc, 55);
        danfe.SetDODaNFe(&comp.nfe);
        danfe.MostraStatus = false;
    }
    template <class TForm = TfrlDANFeRLRetrato>
    QString Pdf(TNFe& d)
    {
        const QString arquivo = comp.Caminho(QStringLiteral("danfe%1.pdf").arg(++n));
        TfrlDANFeRL::SalvarPDF(TfrlDANFeRL::Fabrica<TForm>(), danfe, d, arquivo);
        return arquivo;
    }
};

TEST_F(DANFe, AuthorisedDocumentReadFromItsXml)
{
    REQUER_FERRAMENTAS();
    NotaFiscal* nf = comp.nfe.Documentos->Add();
    ASSERT_TRUE(nf->LerXML(nfecomp::Fixture(QStringLiteral("../dfe/nfe/nfe-assinada.xml"))));
    TNFe& lida = *nf->NFe;
    ASSERT_EQ(Chave(lida).size(), 44);
    lida.protNFe->cStat = 100;
    lida.protNFe->nProt = QStringLiteral("135250000098765");
    lida.protNFe->dhRecbto = QDateTime(QDate(2025, 7, 10), QTime(10, 21, 0));
    const QString pdf = Pdf(lida);
    const QString t = Palavras(TextoPDF(pdf));
    for (const char* esperado : {"PROTOCOLO DE AUTORIZAÇÃO DE USO", "135250000098765 10/07/2025 10:21:00", "Nº 000.000.123",
                                 "SÉRIE 001", "fl. 1/1", "EMPRESA DE TESTE LTDA", "NATUREZA DE OPERAÇÃO", "VENDA",
                                 "PRODUTO DE TESTE", "22030000", "5102", "VALOR TOTAL DA NOTA", "10,00",
                                 "AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL", "DADOS DO PRODUTO / SERVIÇOS",
                                 "Consulta de autenticidade no portal nacional da NF-e"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("NÃO ENVIADA")));
    EXPECT_TRUE(t.contains(FormatarChaveEmBlocos(Chave(lida))));
    EXPECT_TRUE(Simbolos(pdf, 1, true).contains(QStringLiteral("CODE-128:") + Chave(lida))) << Simbolos(pdf).join(u'\n').toStdString();
    EXPECT_EQ(Info(pdf, QStringLiteral("Title")), QStringLiteral("DANFE - Nota fiscal nº 000.000.123"));
    EXPECT_EQ(Info(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
}

TEST_F(DANFe, StatusMarksKeepTheKeyBarcodeReadable)
{
    REQUER_FERRAMENTAS();
    struct Caso {
        const char* nome;
        std::function<void(TNFe&, TDODaNFeDANFeRL&)> preparar;
        QStringList esperados;
        int vezes; // how often the first text prints
    };
    const std::vector<Caso> casos = {
        {"sem protocolo, produção",
         [](TNFe& d, TDODaNFeDANFeRL&) {
             d.protNFe->cStat = 0;
             d.protNFe->nProt.clear();
             d.ide->tpAmb = TDODaTipoAmbiente::taProducao;
         },
         {QStringLiteral("NF-E NÃO ENVIADA PARA SEFAZ"), QStringLiteral("NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL")}, 1},
        {"denegada", [](TNFe& d, TDODaNFeDANFeRL&) { d.protNFe->cStat = 302; }, {QStringLiteral("NF-e DENEGADA")}, 2},
        {"cancelada", [](TNFe&, TDODaNFeDANFeRL& c) { c.Cancelada = true; }, {QStringLiteral("NF-e CANCELADA")}, 2},
        {"cancelada pela SEFAZ", [](TNFe& d, TDODaNFeDANFeRL&) { d.protNFe->cStat = 135; }, {QStringLiteral("NF-e CANCELADA")}, 2},
    };
    for (const Caso& c : casos) {
        TNFe d;
        Documento(d, 55);
        TDODaNFeDANFeRL componente;
        componente.MostraStatus = false;
        c.preparar(d, componente);
        const QString arquivo = comp.Caminho(QStringLiteral("status%1.pdf").arg(++n));
        TfrlDANFeRL::SalvarPDF(TfrlDANFeRL::Fabrica<TfrlDANFeRLRetrato>(), componente, d, arquivo);
        const QString t = Palavras(TextoPDF(arquivo));
        for (const QString& e : c.esperados) EXPECT_TRUE(t.contains(e)) << c.nome << ": " << e.toStdString() << "\n" << t.toStdString();
        EXPECT_EQ(t.count(c.esperados.first()), c.vezes) << c.nome;
        EXPECT_EQ(t.contains(QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO")), c.vezes == 2) << c.nome;
        EXPECT_TRUE(Simbolos(arquivo, 1, true).contains(QStringLiteral("CODE-128:") + Chave(d))) << c.nome;
    }
}

TEST_F(DANFe, SecurityFormContingencyPrintsTheSecondBarcode)
{
    REQUER_FERRAMENTAS();
    doc.ide->tpEmis = TDODaTipoEmissao::teFSDA;
    doc.ide->dhCont = QDateTime(QDate(2026, 12, 17), QTime(9, 0, 0));
    doc.ide->xJust = QStringLiteral("FALHA NA COMUNICACAO COM A SEFAZ AUTORIZADORA");
    const QString pdf = Pdf(doc);
    const QString t = Palavras(TextoPDF(pdf));
    const QString contingencia = comp.nfe.GerarChaveContingencia(doc);
    ASSERT_EQ(contingencia.size(), 36);
    for (const QString& e : {QStringLiteral("DADOS DA NF-E"), FormatarChaveEmBlocos(contingencia),
                             QStringLiteral("DANFE em Contingência - Impresso em decorrência de problemas técnicos"),
                             QStringLiteral("Data / Hora da entrada em contingência: 17/12/2026 09:00:00 Motivo contingência: FALHA")})
        EXPECT_TRUE(t.contains(e)) << e.toStdString() << "\n" << t.toStdString();
    const QStringList simbolos = Simbolos(pdf, 1, true);
    EXPECT_TRUE(simbolos.contains(QStringLiteral("CODE-128:") + Chave(doc))) << simbolos.join(u'\n').toStdString();
    EXPECT_TRUE(simbolos.contains(QStringLiteral("CODE-128:") + contingencia)) << simbolos.join(u'\n').toStdString();
}

TEST_F(DANFe, ItemsContinueOnPagesWithTheHeaderOnly)
{
    REQUER_FERRAMENTAS();
    TNFe longo;
    Documento(longo, 55, 120);
    for (int i = 0; i < 5; ++i) {
        auto* dup = longo.cobr->dup->New();
        dup->nDup = QStringLiteral("%1").arg(i + 1, 3, 10, QChar(u'0'));
        dup->dVenc = QDate(2027, 1 + i, 10);
        dup->vDup = Currency(100 + i);
    }
    const QString pdf = Pdf(longo);
    const QStringList paginas = PaginasPDF(pdf);
    ASSERT_EQ(paginas.size(), 3) << Info(pdf, QStringLiteral("Pages")).toStdString();
    for (int p = 0; p < 3; ++p) {
        const QString t = Palavras(paginas[p]);
        EXPECT_TRUE(t.contains(QStringLiteral("fl. %1/3").arg(p + 1))) << p;
        EXPECT_EQ(t.contains(QStringLiteral("RECEBEMOS DE")), p == 0) << p;
        EXPECT_EQ(t.contains(QStringLiteral("DADOS ADICIONAIS")), p == 0) << p;
        EXPECT_EQ(t.contains(QStringLiteral("DESTINATÁRIO / REMETENTE")), p == 0) << p;
        EXPECT_EQ(t.contains(QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS")), p > 0) << p;
        EXPECT_TRUE(t.contains(FormatarChaveEmBlocos(Chave(longo)))) << p;
    }
    // Every item once, in order, across the pages.
    const QString todas = Palavras(paginas.join(u' '));
    qsizetype anterior = -1;
    for (int i = 1; i <= 120; ++i) {
        const QString item = QStringLiteral("PRODUTO %1 ").arg(i);
        EXPECT_EQ(todas.count(item), 1) << i;
        const qsizetype pos = todas.indexOf(item);
        EXPECT_GT(pos, anterior) << i;
        anterior = pos;
    }
    // Five duplicates fill two rows of four: the fifth lies below the first.
    const QStringList linhas = paginas[0].split(u'\n');
    int linha1 = -1, linha5 = -1;
    for (int i = 0; i < linhas.size(); ++i) {
        if (linhas[i].contains(QStringLiteral("10/01/2027"))) linha1 = i;
        if (linhas[i].contains(QStringLiteral("10/05/2027"))) linha5 = i;
    }
    EXPECT_GE(linha1, 0);
    EXPECT_EQ(linha5, linha1 + 1) << paginas[0].toStdString();
    EXPECT_TRUE(linhas[linha1].contains(QStringLiteral("10/04/2027")));
}

TEST_F(DANFe, LongComplementaryTextContinuesOnALaterPageWithEveryWord)
{
    REQUER_FERRAMENTAS();
    QStringList palavras;
    QString texto;
    for (int i = 1; texto.size() < 3000; ++i) {
        palavras << QStringLiteral("obs%1").arg(i, 4, 10, QChar(u'0'));
        texto = palavras.join(u' ');
    }
    doc.infAdic->infCpl = texto;
    const QString pdf = Pdf(doc);
    const QStringList paginas = PaginasPDF(pdf);
    ASSERT_GE(paginas.size(), 2);
    EXPECT_FALSE(paginas[0].contains(QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES")));
    EXPECT_TRUE(Palavras(paginas.mid(1).join(u' ')).contains(QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES")));
    EXPECT_TRUE(paginas[0].contains(palavras.first()));
    const QString todas = Palavras(paginas.join(u' '));
    for (const QString& p : palavras) EXPECT_EQ(todas.count(p), 1) << p.toStdString();

    // Asked to, the continuation starts on page 1 right after the items.
    danfe.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina = true;
    EXPECT_TRUE(PaginasPDF(Pdf(doc)).first().contains(QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES")));
}

TEST_F(DANFe, KeyThatIsNotFortyFourDigitsPrintsNoBarcode)
{
    REQUER_FERRAMENTAS();
    doc.infNFe->Id = QStringLiteral("NFe3525X");
    doc.protNFe->cStat = 0;
    doc.protNFe->nProt.clear();
    const QString pdf = Pdf(doc);
    const QString t = Palavras(TextoPDF(pdf));
    EXPECT_TRUE(t.contains(QStringLiteral("3525X")));
    EXPECT_TRUE(t.contains(QStringLiteral("NF-E NÃO ENVIADA PARA SEFAZ")));
    EXPECT_TRUE(Simbolos(pdf).isEmpty()) << Simbolos(pdf).join(u'\n').toStdString();
}

TEST_F(DANFe, LandscapeHasTheSameTextsBarcodeAndTheTurnedCanhoto)
{
    REQUER_FERRAMENTAS();
    danfe.SetTipoDANFE(TDODaTipoImpressao::tiPaisagem);
    // A percentage discount prints instead of the net total, and printing leaves the setting alone.
    danfe.ImprimeDescPorPercentual = true;
    danfe.ImprimeTotalLiquido = true;
    TNFe longo;
    Documento(longo, 55, 90);
    const QString pdf = Pdf<TfrlDANFeRLPaisagem>(longo);
    const auto [largura, altura] = TamanhoPagina(pdf);
    EXPECT_GT(largura, altura);
    const QStringList paginas = PaginasPDF(pdf);
    ASSERT_GE(paginas.size(), 2);
    const QString t = Palavras(paginas[0]);
    for (const char* esperado : {"PROTOCOLO DE AUTORIZAÇÃO DE USO", "135260000012345 17/12/2026 10:31:05", "Nº 000.000.123",
                                 "SÉRIE 1", "DANFE", "BASE CALC", "ICMS S.T.", "PERC.(%)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
    EXPECT_TRUE(Simbolos(pdf, 1, true).contains(QStringLiteral("CODE-128:") + Chave(longo)));
    // The turned canhoto is on page 1 only.
    EXPECT_TRUE(t.contains(QStringLiteral("RECEBEMOS DE EMPRESA TESTE LTDA"))) << t.toStdString();
    EXPECT_FALSE(Palavras(paginas[1]).contains(QStringLiteral("RECEBEMOS DE")));
    EXPECT_TRUE(Palavras(paginas[1]).contains(QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS")));
    EXPECT_TRUE(Simbolos(pdf, 2, true).contains(QStringLiteral("CODE-128:") + Chave(longo)));
    EXPECT_TRUE(danfe.ImprimeTotalLiquido);
}

TEST_F(DANFe, WatermarkOnBothLayoutsAndAGrowingBoxKeepsAShortTurnedTitle)
{
    REQUER_FERRAMENTAS();
    ASSERT_TRUE(Tem("pdfimages"));
    QImage marca(60, 40, QImage::Format_RGB32);
    marca.fill(Qt::lightGray);
    const QString arquivoMarca = comp.Caminho(QStringLiteral("marca.png"));
    ASSERT_TRUE(marca.save(arquivoMarca));
    // pdfimages -list prints two heading lines and one line per image drawn on page 1.
    auto imagens = [](const QString& pdf) {
        return Rodar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QStringLiteral("-f"), QStringLiteral("1"),
                                                   QStringLiteral("-l"), QStringLiteral("1"), pdf})
                   .split(u'\n', Qt::SkipEmptyParts)
                   .size();
    };
    for (const bool paisagem : {false, true}) {
        SCOPED_TRACE(paisagem ? "landscape" : "portrait");
        danfe.SetTipoDANFE(paisagem ? TDODaTipoImpressao::tiPaisagem : TDODaTipoImpressao::tiRetrato);
        danfe.MarcadAgua.clear();
        const QString sem = paisagem ? Pdf<TfrlDANFeRLPaisagem>(doc) : Pdf<TfrlDANFeRLRetrato>(doc);
        danfe.MarcadAgua = arquivoMarca;
        const QString com = paisagem ? Pdf<TfrlDANFeRLPaisagem>(doc) : Pdf<TfrlDANFeRLRetrato>(doc);
        EXPECT_EQ(imagens(com), imagens(sem) + 1);
        // The key barcode still reads with the watermark on the page.
        EXPECT_TRUE(Simbolos(com, 1, true).contains(QStringLiteral("CODE-128:") + Chave(doc)));
    }
    danfe.MarcadAgua.clear();
    danfe.SetTipoDANFE(TDODaTipoImpressao::tiPaisagem);
    EXPECT_FALSE(Palavras(TextoPDF(Pdf<TfrlDANFeRLPaisagem>(doc))).contains(QStringLiteral("ADIC.")));
    danfe.ExpandirDadosAdicionaisAuto = true;
    EXPECT_TRUE(Palavras(TextoPDF(Pdf<TfrlDANFeRLPaisagem>(doc))).contains(QStringLiteral("ADIC.")));
}

} // namespace
