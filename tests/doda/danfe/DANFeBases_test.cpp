// The shared print settings and texts: PDF folder and name rules, number formatting, logo loading,
// text fitting, the link between the print component and the NF-e component, and the texts every
// DANFE layout prints alike.
#include "DANFeTeste.h"
#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/nfe/print/DODaDFeReportFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFCeFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"
#include "support/message_of.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace doda;
using namespace danfeteste;
using platform::Currency;

namespace {

Currency Valor(const char* texto) { return Currency::FromString(QString::fromLatin1(texto), u'.'); }

} // namespace

// ---- PDF folder and file name ---------------------------------------------------------------------

TEST(DANFeRelatorio, PdfFolderAndNameRules)
{
    struct Caso {
        const char* nome;
        const char* pathPDF;        // assigned first (nullptr: not assigned)
        const char* nomeDocumento;  // assigned next
        const char* pastaEsperada;
        const char* nomeEsperado;
    } casos[] = {
        {"full file name splits", "/tmp/saida/nota.pdf", nullptr, "/tmp/saida/", "nota.pdf"},
        {"folder gets a delimiter", "  /tmp/saida  ", nullptr, "/tmp/saida/", ""},
        {"bare name gets .pdf", nullptr, "danfe", "", "danfe.pdf"},
        {"name keeps its extension", nullptr, "danfe.PDF", "", "danfe.PDF"},
        {"name with folder moves the folder", "/tmp/a", "/tmp/b/x", "/tmp/b/", "x.pdf"},
        {"bare folder changes only the folder", nullptr, "/tmp/c/", "/tmp/c/", ""},
    };
    for (const Caso& c : casos) {
        TDODaDFeReport r;
        if (c.pathPDF) r.SetPathPDF(QString::fromUtf8(c.pathPDF));
        if (c.nomeDocumento) r.SetNomeDocumento(QString::fromUtf8(c.nomeDocumento));
        EXPECT_EQ(r.PathPDFArmazenado(), QString::fromUtf8(c.pastaEsperada)) << c.nome;
        EXPECT_EQ(r.NomeDocumento(), QString::fromUtf8(c.nomeEsperado)) << c.nome;
    }
    TDODaDFeReport r;
    r.SetNomeDocumento(QStringLiteral("primeiro"));
    r.SetNomeDocumento(QString());
    EXPECT_EQ(r.NomeDocumento(), QStringLiteral("primeiro.pdf")) << "an empty name keeps the stored one";
    EXPECT_EQ(r.PathPDF(), TDODaDFeReport::PastaAplicacao() + QStringLiteral("pdf/"));
    r.UsaSeparadorPathPDF = true;
    EXPECT_EQ(r.PathPDF(), TDODaDFeReport::PastaAplicacao() + QStringLiteral("pdf/")) << "no NF-e component linked";
}

TEST(DANFeRelatorio, SettingsClampAndFormatting)
{
    TDODaDFeReport r;
    r.CasasDecimais().SetvUnCom(12);
    r.CasasDecimais().SetqCom(-1);
    r.SetNumCopias(3);
    r.SetNumCopias(-1);
    EXPECT_EQ(r.CasasDecimais().vUnCom(), 10);
    EXPECT_EQ(r.CasasDecimais().qCom(), 0);
    EXPECT_EQ(r.NumCopias(), 3);

    TDODaDFeReport f;
    struct Caso {
        double valor;
        bool forcar;
        const char* esperado;
    } casos[] = {{3, false, "3"}, {3, true, "3,00"}, {1234.5, false, "1.234,50"}, {-2.5, false, "-2,5"}};
    for (const Caso& c : casos) EXPECT_EQ(f.FormatarQuantidade(c.valor, c.forcar), QString::fromUtf8(c.esperado)) << c.valor;
    f.CasasDecimais().SetvUnCom(4);
    EXPECT_EQ(f.FormatarValorUnitario(10.5), QStringLiteral("10,5000"));
    f.CasasDecimais().Formato = TDetFormato::tdetMascara;
    f.CasasDecimais().MaskqCom = QStringLiteral(",0.000");
    EXPECT_EQ(f.FormatarQuantidade(2.25, false), QStringLiteral("2,250"));
    EXPECT_EQ(f.FormatarAliquota(18), QStringLiteral("18,00"));
}

TEST(DANFeRelatorio, PadSpaceAndFileNames)
{
    EXPECT_EQ(PadSpace(QStringLiteral("A|B|C"), 9), QStringLiteral("A   B   C"));
    EXPECT_EQ(PadSpace(QStringLiteral("A|B|C"), 8), QStringLiteral("A  B   C")) << "the remainder goes to the right";
    EXPECT_EQ(PadSpace(QStringLiteral("ABC"), 5), QStringLiteral("ABC  "));
    EXPECT_EQ(DefinirNomeArquivo(QStringLiteral("/p/"), QStringLiteral("K-nfe.pdf"), QString(), QStringLiteral("pdf")),
              QStringLiteral("/p/K-nfe.pdf"));
    EXPECT_EQ(DefinirNomeArquivo(QStringLiteral("/p"), QStringLiteral("K-nfe.pdf"), QStringLiteral(" meu "), QStringLiteral("pdf")),
              QStringLiteral("/p/meu.pdf"));
    EXPECT_EQ(DefinirNomeArquivo(QStringLiteral("/p/"), QStringLiteral("K"), QStringLiteral("/q/meu.txt"), QStringLiteral("pdf")),
              QStringLiteral("/q/meu.txt"));
}

// ---- report glue ----------------------------------------------------------------------------------

TEST(DANFeRelatorio, ExportarPdfErrors)
{
    QTemporaryDir dir;
    TDODaDFeReport r;
    TDFeFiltroPDF filtro;
    EXPECT_EQ(MessageOf<EDODaDFeException>([&] { TDFeReportFortes::ExportarPDF(filtro, r, QStringLiteral("   ")); }),
              QStringLiteral("Erro ao gerar PDF. Arquivo não informado"));
    QFile arquivo(dir.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    const QString pasta = dir.filePath(QStringLiteral("arquivo/sub"));
    EXPECT_EQ(MessageOf<EDODaDFeException>([&] { TDFeReportFortes::ExportarPDF(filtro, r, pasta + QStringLiteral("/x.pdf")); }),
              QStringLiteral("Erro ao gerar PDF. Diretório: ") + pasta + QStringLiteral(" não pode ser criado"));
    r.MostraStatus = false;
    TDFeReportFortes::ExportarPDF(filtro, r, QStringLiteral(" x.pdf "));
    EXPECT_EQ(filtro.FileName, TDODaDFeReport::PastaAplicacao() + QStringLiteral("x.pdf"));
    EXPECT_FALSE(filtro.MostrarProgresso);
    TDFeReportFortes::ExportarPDF(filtro, r, dir.filePath(QStringLiteral("nova/pasta/y.pdf")));
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("nova/pasta"))).exists()) << "missing parents are created";
}

TEST(DANFeRelatorio, PrinterSettingsFollowTheComponent)
{
    TDODaDFeReport r;
    r.Impressora = QStringLiteral("Balcao");
    r.SetNumCopias(0);
    r.MostraPreview = false;
    r.MostraSetup = true;
    r.MostraStatus = false;
    TDFeImpressao imp;
    imp.Duplex = true;
    TDFeReportFortes::AplicarImpressora(imp, r);
    EXPECT_TRUE(imp.MostrarDialogo);
    EXPECT_FALSE(imp.MostrarProgresso);
    EXPECT_TRUE(imp.Impressora.isEmpty()) << "0 copies leave printer, duplex and copies alone";
    EXPECT_TRUE(imp.Duplex);
    EXPECT_EQ(imp.Copias, 1);
    r.SetNumCopias(2);
    TDFeReportFortes::AplicarImpressora(imp, r);
    EXPECT_EQ(imp.Impressora, QStringLiteral("Balcao"));
    EXPECT_FALSE(imp.Duplex);
    EXPECT_EQ(imp.Copias, 2);
}

TEST(DANFeRelatorio, LogoFromFileFromBytesOrNothing)
{
    QTemporaryDir dir;
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString arquivo = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(img.save(arquivo));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");

    platform::report::TReportImage imagem;
    EXPECT_TRUE(TDFeReportFortes::LerLogo(imagem, arquivo));
    EXPECT_EQ(imagem.Picture.size(), QSize(8, 6));
    EXPECT_TRUE(TDFeReportFortes::LerLogo(imagem, QString::fromLatin1(bytes)));
    EXPECT_EQ(imagem.Picture.size(), QSize(8, 6));
    EXPECT_FALSE(TDFeReportFortes::LerLogo(imagem, QStringLiteral("nem arquivo nem imagem")));
    EXPECT_TRUE(imagem.Picture.isNull());
    EXPECT_FALSE(TDFeReportFortes::LerLogo(imagem, QStringLiteral("   ")));

    TExpandeLogoMarcaConfig cfg;
    imagem.Top = 7;
    TDFeReportFortes::AplicarLogoConfig(imagem, cfg);
    EXPECT_EQ(imagem.Top, 7) << "all zero: bounds left alone";
    EXPECT_TRUE(imagem.Stretch);
    cfg.Topo = 2;
    cfg.Largura = 50;
    TDFeReportFortes::AplicarLogoConfig(imagem, cfg);
    EXPECT_EQ(imagem.Top, 2);
    EXPECT_EQ(imagem.Width, 50);
}

TEST(DANFeRelatorio, TextFitting)
{
    platform::report::TReportFont fonte;
    fonte.Name = QStringLiteral("Liberation Sans");
    fonte.Size = 10;
    const QString texto = QStringLiteral("Total|R$ 10,00");
    const int largura = 200;
    const QString ajustado = TDFeReportFortes::AjustarTextoLargura(texto, largura, fonte);
    EXPECT_LT(platform::report::TextWidth(fonte, ajustado), largura);
    EXPECT_GE(platform::report::TextWidth(fonte, PadSpace(texto, int(ajustado.size()) + 1)), largura) << "the widest that fits";
    EXPECT_TRUE(ajustado.startsWith(QStringLiteral("Total ")) && ajustado.endsWith(QStringLiteral("R$ 10,00")));
    // a text already as wide as the target comes back at its own length
    EXPECT_EQ(TDFeReportFortes::AjustarTextoLargura(texto, 1, fonte), QStringLiteral("Total R$ 10,00"));

    platform::report::TReportLabel memo;
    memo.Font = fonte;
    memo.Font.Size = 12;
    memo.Text = QStringLiteral("Consulte pela Chave de Acesso em https://www.exemplo.gov.br/consulta");
    memo.Width = 150;
    TDFeReportFortes::AjustarTamanhoFonte(memo, 5);
    EXPECT_EQ(memo.Font.Size, 5) << "shrinks to the minimum when it never fits";
    memo.Font.Size = 12;
    memo.Width = int(platform::report::TextWidth(memo.Font, memo.Text)) - 20;
    TDFeReportFortes::AjustarTamanhoFonte(memo, 5);
    EXPECT_LT(memo.Font.Size, 12);
    EXPECT_LE(platform::report::TextWidth(memo.Font, memo.Text), memo.Width);
}

// ---- link and entry points ------------------------------------------------------------------------

TEST(DANFeComponente, LinksBothWaysAndFreeingClearsTheLink)
{
    TDODaNFe nfe;
    {
        TDODaNFeDANFeRL danfe;
        danfe.SetDODaNFe(&nfe);
        EXPECT_EQ(nfe.DANFE(), &danfe);
        TDODaNFeDANFeRL outro;
        nfe.SetDANFE(&outro);
        EXPECT_EQ(danfe.DODaNFe(), nullptr) << "linking another unlinks the former";
        EXPECT_EQ(outro.DODaNFe(), &nfe);
    }
    EXPECT_EQ(nfe.DANFE(), nullptr);

    TDODaDFe outroDocumento;
    TDODaNFeDANFeRL danfe;
    danfe.SetDODaNFe(&nfe);
    EXPECT_EQ(MessageOf<EDODaNFeException>([&] { danfe.SetDODaNFe(&outroDocumento); }),
              QStringLiteral("DODaDANFE.NFE deve ser do tipo TDODaNFe"));
    EXPECT_EQ(danfe.DODaNFe(), &nfe) << "the old link stays";
    {
        auto temporario = std::make_unique<TDODaNFe>();
        danfe.SetDODaNFe(temporario.get());
    }
    EXPECT_EQ(danfe.DODaNFe(), nullptr) << "freeing the NF-e component clears the link";
}

TEST(DANFeComponente, EntryPointsNotBuiltNameTheClass)
{
    TDODaNFeDANFeRL danfe;
    EXPECT_EQ(MessageOf<EDODaNFeException>([&] { danfe.ImprimirDANFEResumido(); }),
              QStringLiteral("ImprimirDANFEResumido não implementado em: TDODaNFeDANFeRL"));
    EXPECT_EQ(MessageOf<EDODaNFeException>([&] { danfe.ImprimirCupomVerde(nullptr, QString(), QString()); }),
              QStringLiteral("ImprimirCupomVerde não implementado em: TDODaNFeDANFeRL"));
    TDODaNFeDANFCeFortes danfce;
    EXPECT_EQ(MessageOf<EDODaNFeException>([&] { danfce.ImprimirINUTILIZACAO(); }),
              QStringLiteral("ImprimirINUTILIZACAO não implementado em: TDODaNFeDANFCeFortes"));
    EXPECT_EQ(MessageOf<EDODaNFeException>([&] { danfce.ImprimirINUTILIZACAOPDF(); }),
              QStringLiteral("ImprimirINUTILIZACAOPDF não implementado em: TDODaNFeDANFCeFortes"));
    // without a linked NF-e component there is nothing to print from
    EXPECT_EQ(MessageOf<EDODaNFeException>([&] { danfe.ImprimirINUTILIZACAO(); }),
              QStringLiteral("Componente DODaNFe não atribuído"));
    EXPECT_EQ(MessageOf<EDODaNFeException>([&] { danfe.ImprimirDANFEPDF(static_cast<QIODevice*>(nullptr)); }),
              QStringLiteral("AStream precisa estar definido"));
}

TEST(DANFeComponente, SettingRules)
{
    TDODaNFeDANFeRL danfe;
    danfe.SetExibeEAN(true);
    EXPECT_FALSE(danfe.ExibeEAN()) << "portrait prints no EAN";
    danfe.SetTipoDANFE(TDODaTipoImpressao::tiPaisagem);
    danfe.SetExibeEAN(true);
    EXPECT_TRUE(danfe.ExibeEAN());
    danfe.SetTipoDANFE(TDODaTipoImpressao::tiRetrato);
    EXPECT_FALSE(danfe.ExibeEAN());

    danfe.SetTributosPercentualPersonalizado(12);
    EXPECT_EQ(danfe.TributosPercentualPersonalizado(), 0);
    danfe.SetTributosPercentual(TdfePercentualTributos::ptPersonalizado);
    danfe.SetTributosPercentualPersonalizado(12);
    EXPECT_EQ(danfe.PercentualTributos(1, 10, 20), 12);
    danfe.SetTributosPercentual(TdfePercentualTributos::ptValorNF);
    EXPECT_EQ(danfe.TributosPercentualPersonalizado(), 0);
    EXPECT_EQ(danfe.PercentualTributos(1, 10, 20), 5);

    TDODaNFeDANFCeFortes danfce;
    danfce.SetImprimeEmDuasLinhas(true);
    danfce.SetImprimeEmUmaLinha(true);
    EXPECT_TRUE(danfce.ImprimeEmUmaLinha());
    EXPECT_FALSE(danfce.ImprimeEmDuasLinhas());
    danfce.SetImprimeEmDuasLinhas(false);
    EXPECT_TRUE(danfce.ImprimeEmUmaLinha()) << "clearing one leaves the other";
}

// ---- texts ----------------------------------------------------------------------------------------

class DANFeTextos : public ::testing::Test {
protected:
    TDODaNFe nfe;
    TDODaNFeDANFeRL danfe;
    TNFe* doc = nullptr;
    TDetCollectionItem* item = nullptr;

    void SetUp() override
    {
        doc = &Carregar(nfe, NFeAutorizada());
        item = doc->det->GetItem(0);
    }
    void NFrefNovo(const QString& chave) { doc->ide->NFref->New()->refNFe = chave; }
};

TEST_F(DANFeTextos, ItemTexts)
{
    danfe.QuebraLinhaEmDetalhamentos = false;
    danfe.ExibeInforAdicProduto = TinfAdcProd::infDescricao;
    item->infAdProd = QStringLiteral("A|B");
    EXPECT_EQ(danfe.TDODaDFeDANFeReport::ManterInfAdProd(*doc, 0), QStringLiteral(" - A - B"));
    danfe.ImprimeXPedNItemPed = true;
    item->prod->xPed = QStringLiteral("123");
    EXPECT_EQ(danfe.ManterXPedNItemPed(*doc, 0), QStringLiteral(" - N.Pedido = 123  N.Item = "));
    EXPECT_EQ(danfe.ManterDescricaoProduto(*doc, 0), QStringLiteral("PRODUTO 1 - A - B - N.Pedido = 123  N.Item = "));
    EXPECT_EQ(danfe.ManterDescricaoProduto(*doc, 5), QString());

    danfe.ImprimeCodigoEan = true;
    EXPECT_EQ(danfe.ManterCodigo(QStringLiteral(" SEM GTIN "), QStringLiteral(" 001 ")), QStringLiteral("001"));
    EXPECT_EQ(danfe.ManterCodigo(QStringLiteral("7891234567895"), QStringLiteral("001")), QStringLiteral("7891234567895"));
    EXPECT_EQ(danfe.ManterDocumentoComRotulo(QStringLiteral("52998224725")), QStringLiteral(" CPF: 529.982.247-25"));
    EXPECT_EQ(danfe.ManterDocumentoComRotulo(QStringLiteral("11222333000181")), QStringLiteral(" CNPJ: 11.222.333/0001-81"));

    EXPECT_EQ(danfe.ManterCstCsosn(TdfeCRT::crtSimplesNacional, TCSOSNIcms::csosn102, TCSTIcms::cst61), QStringLiteral("61"));
    EXPECT_EQ(danfe.ManterCstCsosn(TdfeCRT::crtSimplesNacional, TCSOSNIcms::csosn102, TCSTIcms::cst00), QStringLiteral("102"));
    EXPECT_EQ(danfe.ManterCstCsosn(TdfeCRT::crtRegimeNormal, TCSOSNIcms::csosn102, TCSTIcms::cst00), QStringLiteral("00"));
}

TEST_F(DANFeTextos, ItemValuesInMoney)
{
    item->prod->vProd = Valor("100.10");
    item->prod->vDesc = Valor("10.01");
    item->prod->vFrete = Valor("5");
    item->prod->vSeg = Valor("1");
    item->prod->vOutro = Valor("2");
    item->imposto->ICMS->vICMSDeson = Valor("3.03");
    danfe.ExibeICMSDesoneradoComoDesconto = true;
    EXPECT_EQ(danfe.CalcularValorItem(*doc, 0, viDesconto), Valor("87.06"));
    EXPECT_EQ(danfe.CalcularValorItem(*doc, 0, viSeguro), Valor("106.10")) << "either flag adds freight and insurance";
    EXPECT_EQ(danfe.CalcularValorItem(*doc, 0, viFrete | viSeguro | viOutro), Valor("108.10"));
    EXPECT_EQ(danfe.CalcularValorItem(*doc, 3, viDesconto), Currency());
    danfe.ImprimeTotalLiquido = true;
    EXPECT_EQ(danfe.ManterValorTotalItem(Valor("1234.5"), Valor("0.5")), QStringLiteral("1.234,00"));
}

TEST_F(DANFeTextos, ComplementaryInformationInOrder)
{
    TprocRefCollectionItem* p1 = doc->infAdic->procRef->New();
    p1->nProc = QStringLiteral("111");
    TprocRefCollectionItem* p2 = doc->infAdic->procRef->New();
    p2->nProc = QStringLiteral("222");
    p2->indProc = TdfeIndProc::ipJusticaFederal;
    EXPECT_EQ(danfe.ManterProcRef(*doc),
              QStringLiteral("PROCESSO OU ATO CONCESSÓRIO Nº: 111 - ORIGEM: SEFAZ|PROCESSO OU ATO CONCESSÓRIO Nº: 222 - ORIGEM: "
                             "JUSTIÇA FEDERAL| "));
    doc->infAdic->infAdFisco = QStringLiteral("FISCO\r\n");
    doc->infAdic->infCpl = QStringLiteral("Linha 1|Linha 2");
    doc->dest->ISUF = QStringLiteral("123456789");
    NFrefNovo(QStringLiteral("35261211222333000181550010000001231123456780"));
    NFrefNovo(QStringLiteral("35261211222333000181650010000001241123456781"));
    const QString texto = danfe.MontarInformacoesComplementares(*doc);
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 5) << texto.toStdString();
    EXPECT_EQ(linhas[0], QStringLiteral("INSCRIÇÃO SUFRAMA: 123456789"));
    EXPECT_EQ(linhas[1], QStringLiteral("NFe Ref.:(3526 1211 2223 3300 0181 5500 1000 0001 2311 2345 6780), "
                                        "NFCe Ref.:(3526 1211 2223 3300 0181 6500 1000 0001 2411 2345 6781)"));
    EXPECT_EQ(linhas[2], QStringLiteral("FISCO"));
    EXPECT_TRUE(texto.endsWith(QStringLiteral("Linha 1\r\nLinha 2")));
}

TEST_F(DANFeTextos, ContingencyAndProtocolLines)
{
    EXPECT_EQ(danfe.TextoContingencia(*doc), QString());
    EXPECT_EQ(danfe.TextoProtocoloAutorizacao(*doc), QString()) << "normal issue";
    doc->ide->tpEmis = TDODaTipoEmissao::teSVCAN;
    EXPECT_EQ(danfe.TextoContingencia(*doc),
              QStringLiteral("DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS|"));
    doc->ide->tpEmis = TDODaTipoEmissao::teContingencia;
    EXPECT_TRUE(danfe.MontarInformacoesComplementares(*doc).startsWith(
        QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO: 135260000000001 17/12/2026 ")));
    doc->ide->tpEmis = TDODaTipoEmissao::teDPEC;
    EXPECT_EQ(danfe.TextoContingencia(*doc),
              QStringLiteral("DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO BRASIL|"
                             "DATA/HORA INÍCIO:  |MOTIVO CONTINGÊNCIA:  |"));
}

TEST_F(DANFeTextos, ProductDetails)
{
    danfe.QuebraLinhaEmDetalhamentos = false;
    TveicProd& v = *item->prod->veicProd;
    v.xCor = QStringLiteral("AZUL");
    EXPECT_EQ(danfe.TextoDetalheVeiculo(*doc, 0), QString()) << "no chassis, no vehicle lines";
    v.chassi = QStringLiteral("9BWZZZ377VT004251");
    v.anoMod = 2026;
    EXPECT_TRUE(danfe.TextoDetalheVeiculo(*doc, 0).startsWith(
        QStringLiteral(" - CHASSI: 9BWZZZ377VT004251 - NOME DA COR: AZUL - NÚMERO DE SÉRIE:  - ")));

    TMedCollectionItem* med = item->prod->med->New();
    med->cProdANVISA = QStringLiteral("1234567890123");
    med->nLote = QStringLiteral("L1");
    med->vPMC = Valor("12.5");
    EXPECT_EQ(danfe.TextoDetalheMedicamento(*doc, 0), QStringLiteral(" - Registro ANVISA 1234567890123 - PMC: R$12,50 - "))
        << "version 4 prints no batch";

    danfe.ExibeTotalTributosItem = true;
    item->imposto->vTotTrib = Valor("4.20");
    EXPECT_EQ(danfe.TextoTributosItem(*doc, 0), QStringLiteral(" - Val Aprox Tributos: 4,20 (20,00%)"));
    EXPECT_EQ(danfe.TextoTributosItem(*doc, -1), QString());
}

TEST_F(DANFeTextos, PaymentsLine)
{
    danfe.ExibeCampoDePagamento = TdfeInformacoesDePagamento::eipAdicionais;
    danfe.QuebraLinhaEmDetalhamentos = false;
    TpagCollectionItem* p = doc->pag->New();
    p->tPag = TdfeFormaPagamento::fpPagamentoInstantaneo;
    p->vPag = Valor("5");
    const QString texto = danfe.TextoPagamentos(*doc);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Pagamento(s): (Dinheiro R$21,00, "))) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral(" R$5,00) - ")));
}
