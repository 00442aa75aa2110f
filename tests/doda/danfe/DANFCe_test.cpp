// The NFC-e receipt (DANFCe) and its print component, read back from the PDF it writes.
#include "DANFeLayoutsTeste.h"

#include "doda/dfe/nfe/print/DODaNFeDANFCeFortes.h"

#include <QBuffer>
#include <QFileInfo>

using namespace danfeteste;
using namespace doda;

namespace {

class DANFCe : public ::testing::Test {
protected:
    Componente comp;
    TDODaNFeDANFCeFortes danfce;
    TNFe doc;

    void SetUp() override
    {
        Documento(doc, 65);
        danfce.SetDODaNFe(&comp.nfe);
        danfce.SetPathPDF(comp.dir.path());
        danfce.MostraStatus = false;
    }
    QString Pdf(TNFe& d)
    {
        danfce.ImprimirDANFEPDF(&d);
        return danfce.ArquivoPDF();
    }
};

TEST_F(DANFCe, ReceiptIs80mmWideAndAsLongAsItsContent)
{
    REQUER_FERRAMENTAS();
    const QString um = Pdf(doc);
    TNFe longo;
    Documento(longo, 65, 30, 124);
    const QString trinta = Pdf(longo);
    EXPECT_EQ(Info(um, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_EQ(Info(trinta, QStringLiteral("Pages")), QStringLiteral("1"));
    const auto [largura, altura] = TamanhoPagina(um);
    EXPECT_NEAR(largura, 80 / 25.4 * 72, 0.5);
    EXPECT_GT(TamanhoPagina(trinta).second, altura + 29 * 8) << "each item adds its line";
    EXPECT_EQ(TDODaNFeDANFCeFortes::LarguraPapelMM(302), 80);
}

TEST_F(DANFCe, HomologationNoticesItemsTotalsAndPayment)
{
    REQUER_FERRAMENTAS();
    const QString t = Palavras(TextoPDF(Pdf(doc)));
    for (const char* esperado : {"DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA", "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO",
                                 "SEM VALOR FISCAL", "CNPJ: 11.222.333/0001-81 EMPRESA TESTE LTDA", "001 001 PRODUTO 1",
                                 "QTD. TOTAL DE ITENS 001", "VALOR TOTAL R$ 21,00", "FORMA DE PAGAMENTO", "Dinheiro 21,00",
                                 "Protocolo de Autorização: 135260000012345", "Data de Autorização 17/12/2026 10:31:05",
                                 "NFC-e nº 000000123 Série 001 17/12/2026 10:30:00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
    // Homologation text twice: the notice band and the fiscal message.
    EXPECT_EQ(t.count(QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO")), 2);
    EXPECT_LT(t.indexOf(QStringLiteral("PRODUTO 1")), t.indexOf(QStringLiteral("VALOR TOTAL R$")));
    EXPECT_LT(t.indexOf(QStringLiteral("Consulte pela Chave de Acesso em")), t.indexOf(QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO")));
}

TEST_F(DANFCe, ConsumerLineByTheRecipientGiven)
{
    REQUER_FERRAMENTAS();
    struct Caso {
        const char* cnpjcpf;
        const char* estrangeiro;
        const char* esperado;
    };
    const Caso casos[] = {
        {"", "", "CONSUMIDOR NÃO IDENTIFICADO"},
        {"12345678909", "", "CONSUMIDOR CPF: 123.456.789-09"},
        {"11222333000181", "", "CONSUMIDOR CNPJ: 11.222.333/0001-81"},
        {"12345678909", "AB123456", "CONSUMIDOR Id. Estrangeiro: AB123456"},
    };
    for (const Caso& c : casos) {
        doc.dest->CNPJCPF = QString::fromLatin1(c.cnpjcpf);
        doc.dest->idEstrangeiro = QString::fromLatin1(c.estrangeiro);
        doc.dest->xNome = QString::fromLatin1(*c.cnpjcpf ? "JOANA DA SILVA" : "");
        const QString t = Palavras(TextoPDF(Pdf(doc)));
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.esperado))) << c.esperado << "\n" << t.toStdString();
        EXPECT_EQ(t.contains(QStringLiteral("JOANA DA SILVA")), *c.cnpjcpf != 0) << c.esperado;
    }
}

TEST_F(DANFCe, QrCodeDecodesToTheComponentsText)
{
    REQUER_FERRAMENTAS();
    const QString pdf = Pdf(doc);
    const QString esperado = comp.nfe.MontarQRCode(doc);
    EXPECT_TRUE(Simbolos(pdf).contains(QStringLiteral("QR-Code:") + esperado)) << Simbolos(pdf).join(u'\n').toStdString();
    // The document's own QR text wins over the built one.
    doc.infNFeSupl->qrCode = QStringLiteral("https://sefaz.teste/qrcode?p=PROPRIO");
    EXPECT_TRUE(Simbolos(Pdf(doc)).contains(QStringLiteral("QR-Code:https://sefaz.teste/qrcode?p=PROPRIO")));
}

TEST_F(DANFCe, NotSentNotAuthorisedAndContingencyMarks)
{
    REQUER_FERRAMENTAS();
    const QString chave = FormatarChaveEmBlocos(Chave(doc));
    EXPECT_TRUE(TextoPDF(Pdf(doc)).contains(chave));

    doc.protNFe->cStat = 0;
    doc.protNFe->nProt.clear();
    QString t = Palavras(TextoPDF(Pdf(doc)));
    EXPECT_TRUE(t.contains(QStringLiteral("NFC-E NÃO ENVIADA PARA SEFAZ"))) << t.toStdString();
    EXPECT_FALSE(t.contains(chave));
    EXPECT_FALSE(t.contains(QStringLiteral("Protocolo de Autorização")));
    EXPECT_TRUE(t.contains(QStringLiteral("Via Empresa")));

    doc.ide->tpEmis = TDODaTipoEmissao::teOffLine;
    danfce.ViaConsumidor = true;
    t = Palavras(TextoPDF(Pdf(doc)));
    EXPECT_TRUE(t.contains(QStringLiteral("EMITIDA EM CONTINGÊNCIA"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Pendente de Autorização")));
    EXPECT_TRUE(t.contains(QStringLiteral("Via Consumidor")));
    EXPECT_FALSE(t.contains(QStringLiteral("NFC-E NÃO ENVIADA"))) << "only a normal issue is marked as not sent";
}

TEST_F(DANFCe, ItemAdjustmentsShowTheNetValueOnTheLastLine)
{
    REQUER_FERRAMENTAS();
    TProd& p = *doc.det->GetItem(0)->prod;
    p.vDesc = platform::Currency(1);
    p.vFrete = platform::Currency(2);
    const QString t = Palavras(TextoPDF(Pdf(doc)));
    EXPECT_TRUE(t.contains(QStringLiteral("Desconto -1,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Frete +2,00 Valor Líquido 22,00"))) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Valor Líquido")), 1);
}

TEST_F(DANFCe, OneAndTwoLineItemsKeepTheWholeDescription)
{
    REQUER_FERRAMENTAS();
    TProd& p = *doc.det->GetItem(0)->prod;
    p.xProd = QStringLiteral("CAFE TORRADO E MOIDO EXTRAFORTE EMBALAGEM A VACUO PACOTE DE QUINHENTOS GRAMAS");
    for (bool umaLinha : {true, false}) {
        if (umaLinha) danfce.SetImprimeEmUmaLinha(true);
        else danfce.SetImprimeEmDuasLinhas(true);
        const QString t = Palavras(TextoPDF(Pdf(doc)));
        for (const QString& palavra : p.xProd.split(u' '))
            EXPECT_TRUE(t.contains(palavra)) << umaLinha << " " << palavra.toStdString() << "\n" << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("21,00")));
    }
}

TEST_F(DANFCe, TotalsPrintEvenWithoutPayments)
{
    REQUER_FERRAMENTAS();
    doc.pag->Clear();
    const QString t = Palavras(TextoPDF(Pdf(doc)));
    EXPECT_TRUE(t.contains(QStringLiteral("VALOR TOTAL R$ 21,00"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("FORMA DE PAGAMENTO")));
}

TEST_F(DANFCe, SummaryAndCancellationReceiptsPrintNoItems)
{
    REQUER_FERRAMENTAS();
    danfce.ImprimirDANFEResumidoPDF(&doc);
    QString t = Palavras(TextoPDF(danfce.ArquivoPDF()));
    EXPECT_FALSE(t.contains(QStringLiteral("PRODUTO 1")));
    EXPECT_TRUE(t.contains(QStringLiteral("VALOR TOTAL R$ 21,00")));

    danfce.ImprimirEVENTOPDF(&doc);
    t = Palavras(TextoPDF(danfce.ArquivoPDF()));
    EXPECT_TRUE(t.contains(QStringLiteral("DOCUMENTO CANCELADO"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL")));
    EXPECT_TRUE(t.contains(QStringLiteral("Número 000000123 - Série 001")));
    EXPECT_FALSE(t.contains(QStringLiteral("PRODUTO 1")));
    EXPECT_TRUE(Simbolos(danfce.ArquivoPDF()).contains(QStringLiteral("QR-Code:") + comp.nfe.MontarQRCode(doc)));
}

TEST_F(DANFCe, PdfNamesAndEveryFileOfSeveralDocuments)
{
    danfce.ImprimirDANFEPDF(&doc);
    EXPECT_EQ(danfce.ArquivoPDF(), QDir(comp.dir.path()).filePath(Chave(doc) + QStringLiteral("-nfe.pdf")));
    EXPECT_TRUE(QFileInfo::exists(danfce.ArquivoPDF()));

    for (int n : {201, 202, 203}) Documento(*comp.nfe.Documentos->Add()->NFe, 65, 1, n);
    danfce.ImprimirDANFEPDF();
    const QStringList arquivos = danfce.ArquivoPDF().split(QStringLiteral("\r\n"));
    ASSERT_EQ(arquivos.size(), 3) << danfce.ArquivoPDF().toStdString();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(QFileInfo(arquivos[i]).fileName(), Chave(*comp.nfe.Documentos->GetItem(i)->NFe) + QStringLiteral("-nfe.pdf"));
        EXPECT_TRUE(QFileInfo::exists(arquivos[i]));
    }
    EXPECT_EQ(danfce.IndiceDocumento, 0);

    danfce.SetNomeDocumento(QStringLiteral("cupom"));
    danfce.ImprimirDANFEPDF(&doc);
    EXPECT_EQ(danfce.ArquivoPDF(), QDir(comp.dir.path()).filePath(QStringLiteral("cupom.pdf")));
}

TEST_F(DANFCe, StreamPrinterPathAndJobTitles)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    danfce.ImprimirDANFEPDF(&buffer, &doc);
    EXPECT_TRUE(buffer.data().startsWith("%PDF"));
    EXPECT_THROW(danfce.ImprimirDANFEPDF(static_cast<QIODevice*>(nullptr), &doc), EDODaNFeException);

    std::vector<std::pair<QString, int>> recebidos;
    danfce.OnImprimirRelatorios = [&](const std::vector<const platform::report::TReport*>& r) {
        for (const auto* rel : r) recebidos.push_back({rel->Title, rel->PageCount()});
    };
    danfce.ImprimirDANFE(&doc);
    danfce.ImprimirEVENTO(&doc);
    ASSERT_EQ(recebidos.size(), 2u);
    EXPECT_EQ(recebidos[0].first, Chave(doc) + QStringLiteral("-nfe.xml"));
    EXPECT_EQ(recebidos[1].first, Chave(doc) + QStringLiteral("-cancelado-nfe.xml"));
    EXPECT_EQ(recebidos[0].second, 1);
}

TEST_F(DANFCe, ErrorsAreReportedAndNothingIsListed)
{
    EXPECT_THROW(
        {
            try {
                danfce.ImprimirINUTILIZACAO(&doc);
            } catch (const EDODaNFeException& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("não implementado em: TDODaNFeDANFCeFortes")))
                    << e.what();
                throw;
            }
        },
        EDODaNFeException);

    TDODaNFeDANFCeFortes solto;
    EXPECT_THROW(solto.ImprimirDANFEPDF(), EDODaNFeException);

    // A folder that is a file: the PDF cannot be written, the failure reaches the caller.
    QFile ocupado(comp.Caminho(QStringLiteral("ocupado")));
    ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly));
    ocupado.close();
    danfce.SetPathPDF(comp.Caminho(QStringLiteral("ocupado/sub")));
    EXPECT_ANY_THROW(danfce.ImprimirDANFEPDF(&doc));
    EXPECT_TRUE(danfce.ArquivoPDF().isEmpty());

    // A key that is not 44 digits and a missing protocol still print, with their marks.
    danfce.SetPathPDF(comp.dir.path());
    doc.infNFe->Id = QStringLiteral("NFe123");
    doc.protNFe->cStat = 0;
    doc.protNFe->nProt.clear();
    danfce.SetNomeDocumento(QStringLiteral("curta"));
    EXPECT_NO_THROW(danfce.ImprimirDANFEPDF(&doc));
    EXPECT_TRUE(QFileInfo::exists(danfce.ArquivoPDF()));
}

} // namespace
