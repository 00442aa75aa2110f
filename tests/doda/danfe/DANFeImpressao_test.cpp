// The DANFE print component and its layouts rendered offscreen: the simplified and label DANFE,
// the event and number-voiding prints, the PDF files the component writes and the print job it
// hands over, read back with pdftotext, pdfinfo and zbarimg.
#include "DANFeTeste.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"
#include "platform/report/Report.h"
#include "support/message_of.h"
#include "support/required.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace doda;
using namespace danfeteste;
using platform::Currency;
using platform::report::TReport;

namespace {

const QString Chave = QStringLiteral("35261211222333000181550010000001231123456780");
const QString Chave2 = QStringLiteral("35261211222333000181550010000001241123456786");

QString Grade(const TReport& r)
{
    QStringList linhas;
    for (const QStringList& l : r.TextGrid()) linhas << l.join(u' ');
    return linhas.join(u'\n');
}

class DANFeImpressao : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TDODaNFe nfe;
    TDODaNFeDANFeRL danfe;
    TNFe* doc = nullptr;
    // what the last print run handed over instead of the printer
    std::vector<QString> impressos;
    int relatoriosImpressos = 0;

    void SetUp() override
    {
        ORDAVO_REQUIRE(Tem("pdftotext") && Tem("pdfinfo"), "poppler-utils not installed");
        ASSERT_TRUE(dir.isValid());
        doc = &Carregar(nfe, NFeAutorizada());
        danfe.SetDODaNFe(&nfe);
        danfe.SetPathPDF(dir.path());
        danfe.OnImprimirRelatorios = [this](const std::vector<const TReport*>& rels) {
            relatoriosImpressos = int(rels.size());
            impressos.clear();
            for (const TReport* r : rels) impressos.push_back(Grade(*r));
        };
    }

    // With ORDAVO_DANFE_AMOSTRAS naming a folder, the PDFs written are kept there to be looked at.
    void TearDown() override
    {
        const QString destino = qEnvironmentVariable("ORDAVO_DANFE_AMOSTRAS");
        if (destino.isEmpty()) return;
        QDir().mkpath(destino);
        const QString prefixo = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        for (const QFileInfo& f : QDir(dir.path()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            QFile::copy(f.filePath(), destino + u'/' + prefixo + u'-' + f.fileName());
    }

    QString ArquivoDe(const QString& chave) const { return dir.filePath(chave + QStringLiteral("-nfe.pdf")); }

    QString Pdf()
    {
        danfe.ImprimirDANFEPDF(doc);
        return danfe.ArquivoPDF();
    }
};

// ---- simplified DANFE and label ---------------------------------------------------------------------

TEST_F(DANFeImpressao, SimplifiedPrintsKeyProtocolAndDocumentInformation)
{
    ORDAVO_REQUIRE(Tem("zbarimg") && Tem("pdftoppm"), "zbar-tools not installed");
    danfe.SetTipoDANFE(TDODaTipoImpressao::tiSimplificado);
    const QString pdf = Pdf();
    EXPECT_EQ(pdf, ArquivoDe(Chave));
    const QString texto = Palavras(TextoPDF(pdf));
    for (const char* esperado : {"DANFE Simplificado da NF-e", "CHAVE DE ACESSO", "3526 1211 2223 3300 0181 5500 1000 0001 2311 2345 6780",
                                 "Protocolo de Autorização 135260000000001 17/12/2026", "EMPRESA TESTE LTDA",
                                 "RUA DAS FLORES, 100, CENTRO, SAO PAULO/ SP", "Número: 000.000.123 - Série: 001",
                                 "CLIENTE TESTE SA", "PRODUTO 1", "5102", "000", "2,00", "10,50", "21,00", "Qtde Total de Itens",
                                 "Informações Adicionais:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("HOMOLOGAÇÂO"))) << "an authorised normal document shows no status message";
    const QString info = InfoPDF(pdf);
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           DANFE - Nota fiscal nº 000.000.123"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Subject:         Número:000.000.123; Data de emissão: 17/12/2026; "
                                             "Destinatário: CLIENTE TESTE SA; CNPJ: 00000000000191; Valor total: 21,00")))
        << info.toStdString();
    EXPECT_EQ(Codigos(dir, pdf), QStringList{Chave});
}

TEST_F(DANFeImpressao, SimplifiedInstalmentsStatusAndLongAdditionalInformation)
{
    danfe.SetTipoDANFE(TDODaTipoImpressao::tiSimplificado);
    for (int i = 1; i <= 20; ++i) {
        TDupCollectionItem* d = doc->cobr->dup->New();
        d->nDup = QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0'));
        d->dVenc = QDate(2027, 1, 1).addMonths(i - 1);
        d->vDup = Currency(1);
    }
    doc->ide->tpAmb = TDODaTipoAmbiente::taHomologacao;
    QStringList palavras;
    for (int i = 0; palavras.join(u' ').size() < 3000; ++i) palavras << QStringLiteral("palavra%1").arg(i);
    doc->infAdic->infCpl = palavras.join(u' ');
    const QString texto = TextoPDF(Pdf());
    EXPECT_TRUE(texto.contains(QStringLiteral("D015"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("D016"))) << "rows 1 to 15 only";
    EXPECT_TRUE(texto.contains(QStringLiteral("01/03/2028")));
    EXPECT_TRUE(texto.contains(QStringLiteral("HOMOLOGAÇÂO - SEM VALOR FISCAL")));
    const QString corrido = Palavras(texto);
    for (const QString& p : palavras) ASSERT_TRUE(corrido.contains(p + u' ') || corrido.endsWith(p)) << p.toStdString();

    doc->ide->tpAmb = TDODaTipoAmbiente::taProducao;
    doc->protNFe->cStat = 204;
    doc->protNFe->xMotivo = QStringLiteral("Rejeição: Duplicidade de NF-e");
    EXPECT_TRUE(TextoPDF(Pdf()).contains(QStringLiteral("Rejeição: Duplicidade de NF-e")));
}

TEST_F(DANFeImpressao, SimplifiedLabelVariantPrintsNoItems)
{
    danfe.SetTipoDANFE(TDODaTipoImpressao::tiSimplificado);
    danfe.Etiqueta = true;
    danfe.Protocolo = QStringLiteral("PROTOCOLO INFORMADO");
    const QString texto = Palavras(TextoPDF(Pdf()));
    EXPECT_TRUE(texto.contains(QStringLiteral("DANFE Simplificado - Etiqueta"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("VALOR TOTAL DA NOTA FISCAL: 21,00")));
    EXPECT_TRUE(texto.contains(QStringLiteral("PROTOCOLO INFORMADO")));
    EXPECT_FALSE(texto.contains(QStringLiteral("135260000000001")));
    for (const char* ausente : {"PRODUTO 1", "Qtde Total de Itens", "Valor aprox. dos tributos", "V.Unit. (R$)"})
        EXPECT_FALSE(texto.contains(QString::fromUtf8(ausente))) << ausente;
}

TEST_F(DANFeImpressao, KeyWithANonDigitPrintsTwoBarcodesAndAnEmptyKeyPrintsNone)
{
    ORDAVO_REQUIRE(Tem("zbarimg") && Tem("pdftoppm"), "zbar-tools not installed");
    danfe.SetTipoDANFE(TDODaTipoImpressao::tiSimplificado);
    doc->infNFe->Id = QStringLiteral("NFe3526121122233300018155001000000123112345678X");
    const QString pdf = Pdf();
    QStringList codigos = Codigos(dir, pdf);
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("001000000123112345678X"), QStringLiteral("3526121122233300018155")}));

    doc->infNFe->Id.clear();
    doc->protNFe->nProt.clear();
    doc->protNFe->dhRecbto = QDateTime();
    doc->dest->xNome.clear();
    doc->dest->CNPJCPF.clear();
    const QString vazio = Pdf();
    EXPECT_EQ(QFileInfo(vazio).fileName(), QStringLiteral("-nfe.pdf"));
    EXPECT_TRUE(Codigos(dir, vazio).isEmpty());
    EXPECT_TRUE(TextoPDF(vazio).contains(QStringLiteral("DESTINATÁRIO")));
}

TEST_F(DANFeImpressao, LabelLayoutAndTheLaterStatusMessageWins)
{
    danfe.Etiqueta = true;  // with the portrait kind this is the label form
    doc->ide->tpAmb = TDODaTipoAmbiente::taHomologacao;
    danfe.ImprimirDANFECancelado(doc);
    EXPECT_FALSE(danfe.Cancelada);
    ASSERT_EQ(impressos.size(), 1u);
    const QString texto = impressos[0];
    for (const char* esperado : {"DANFE Etiqueta", "Chave de Acesso para Consulta", "NF-e CANCELADA", "Destinatário",
                                 "CPF/CNPJ: 00.000.000/0001-91", "Dados Adicionais"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("HOMOLOGAÇÂO"))) << "the cancelled mark replaces the homologation one";
}

// ---- the component's runs ----------------------------------------------------------------------------

TEST_F(DANFeImpressao, EveryLoadedDocumentPrintsInOneJobAndEachPdfKeepsItsName)
{
    danfe.SetTipoDANFE(TDODaTipoImpressao::tiSimplificado);
    QString segundo = NFeAutorizada();
    segundo.replace(QStringLiteral("NFe") + Chave, QStringLiteral("NFe") + Chave2).replace(QStringLiteral("<nNF>123</nNF>"), QStringLiteral("<nNF>124</nNF>"));
    Carregar(nfe, segundo);

    danfe.ImprimirDANFE();
    ASSERT_EQ(relatoriosImpressos, 2);
    EXPECT_TRUE(impressos[0].contains(QStringLiteral("000.000.123")));
    EXPECT_TRUE(impressos[1].contains(QStringLiteral("000.000.124")));

    danfe.ImprimirDANFEPDF();
    EXPECT_EQ(danfe.ArquivoPDF(), ArquivoDe(Chave) + QStringLiteral("\r\n") + ArquivoDe(Chave2));
    EXPECT_TRUE(TextoPDF(ArquivoDe(Chave2)).contains(QStringLiteral("000.000.124")));
    EXPECT_EQ(danfe.IndiceDocumento, 0);

    danfe.SetNomeDocumento(QStringLiteral("minha-nota"));
    danfe.ImprimirDANFEPDF(doc);
    EXPECT_EQ(danfe.ArquivoPDF(), dir.filePath(QStringLiteral("minha-nota.pdf")));

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer.write("lixo anterior");
    danfe.ImprimirDANFEPDF(&buffer, doc);
    EXPECT_TRUE(buffer.data().startsWith("%PDF")) << "the stream is emptied first";
}

TEST_F(DANFeImpressao, PdfWriteErrorIsReported)
{
    danfe.SetTipoDANFE(TDODaTipoImpressao::tiSimplificado);
    QFile arquivo(dir.filePath(QStringLiteral("ocupado")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    danfe.SetPathPDF(dir.filePath(QStringLiteral("ocupado/pasta")));
    const QString msg = MessageOf<EDODaDFeException>([&] { danfe.ImprimirDANFEPDF(doc); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro ao gerar PDF. Diretório: "))) << msg.toStdString();
    EXPECT_TRUE(danfe.ArquivoPDF().isEmpty()) << "no name of a file not written";
}

// ---- events and voiding -----------------------------------------------------------------------------

class DANFeEventos : public DANFeImpressao {
protected:
    TInfEventoCollectionItem& Evento(TDODaTipoEvento tipo, const QString& chave = Chave)
    {
        TInfEventoCollectionItem* e = nfe.LoteEventos->Evento->New();
        e->InfEvento->tpEvento = tipo;
        e->InfEvento->chNFe = chave;
        e->InfEvento->Id = QStringLiteral("ID") + e->InfEvento->TipoEvento() + chave + QStringLiteral("01");
        e->InfEvento->dhEvento = QDateTime(QDate(2026, 12, 18), QTime(9, 0));
        e->InfEvento->nSeqEvento = 1;
        e->InfEvento->verEvento = QStringLiteral("1.00");
        e->RetInfEvento->cStat = 135;
        e->RetInfEvento->xMotivo = QStringLiteral("Evento registrado e vinculado a NF-e");
        e->RetInfEvento->nProt = QStringLiteral("135260000000099");
        e->RetInfEvento->dhRegEvento = QDateTime(QDate(2026, 12, 18), QTime(9, 1));
        return *e;
    }
    QString Id(const TInfEventoCollectionItem& e) const { return e.InfEvento->Id.mid(2); }
};

TEST_F(DANFeEventos, CorrectionLetterItemsOnTheirOwnLinesAndTheCorrectionOnANewPage)
{
    TInfEventoCollectionItem& e = Evento(TDODaTipoEvento::teCCe);
    e.InfEvento->detEvento->descEvento = QStringLiteral("Carta de Correcao");
    e.InfEvento->detEvento->SetxCondUso(QString());
    e.InfEvento->detEvento->xCorrecao = QStringLiteral("Onde se lê caixa|leia-se pacote");
    danfe.ImprimirEVENTOPDF();
    const QString pdf = dir.filePath(Id(e) + QStringLiteral("-procEventoNFe.pdf"));
    EXPECT_EQ(danfe.ArquivoPDF(), pdf);
    const QStringList paginas = PaginasPDF(pdf);
    ASSERT_EQ(paginas.size(), 2) << paginas.join(QStringLiteral("@@@")).toStdString();
    QStringList inicios;
    for (const QString& linha : paginas[0].split(u'\n')) {
        const QString t = linha.trimmed();
        for (const char* n : {"I -", "II -", "III -"})
            if (t.startsWith(QString::fromLatin1(n))) inicios << QString::fromLatin1(n);
    }
    EXPECT_EQ(inicios, (QStringList{QStringLiteral("I -"), QStringLiteral("II -"), QStringLiteral("III -")})) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("CONDIÇÕES DE USO")));
    EXPECT_FALSE(paginas[0].contains(QStringLiteral("Onde se lê")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Onde se lê caixa")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("leia-se pacote")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("EMITENTE")) && paginas[0].contains(QStringLiteral("CLIENTE TESTE SA")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("135 - Evento registrado e vinculado a NF-e")));
    EXPECT_TRUE(InfoPDF(pdf).contains(QStringLiteral("Title:           Evento - Nota fiscal nº 000.000.123")));
}

TEST_F(DANFeEventos, EpecCancellationAndAnEventWithoutItsDocument)
{
    TInfEventoCollectionItem& epec = Evento(TDODaTipoEvento::teEPECNFe);
    epec.InfEvento->detEvento->vNF = Currency(1234);
    TInfEventoCollectionItem& canc = Evento(TDODaTipoEvento::teCancelamento, Chave2);
    canc.InfEvento->detEvento->descEvento = QStringLiteral("Cancelamento");
    canc.InfEvento->detEvento->xJust = QStringLiteral("Venda desfeita a pedido do cliente");
    canc.RetInfEvento->cStat = 0;
    canc.RetInfEvento->dhRegEvento = QDateTime();
    danfe.ImprimirEVENTOPDF();
    const QStringList arquivos = danfe.ArquivoPDF().split(QStringLiteral("\r\n"));
    ASSERT_EQ(arquivos.size(), 2);

    const QString textoEpec = TextoPDF(arquivos[0]);
    EXPECT_EQ(textoEpec.count(QStringLiteral("EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC")), 2) << "heading and event band";
    EXPECT_TRUE(Palavras(textoEpec).contains(QStringLiteral("Valor da Nota : 1.234,00"))) << textoEpec.toStdString();
    EXPECT_EQ(PaginasPDF(arquivos[0]).size(), 1);

    const QString textoCanc = TextoPDF(arquivos[1]);
    EXPECT_TRUE(textoCanc.contains(QStringLiteral("JUSTIFICATIVA")));
    EXPECT_TRUE(textoCanc.contains(QStringLiteral("Venda desfeita a pedido do cliente")));
    EXPECT_FALSE(textoCanc.contains(QStringLiteral("CONDIÇÕES DE USO")));
    EXPECT_FALSE(textoCanc.contains(QStringLiteral("EMITENTE"))) << "its NF-e is not loaded";
    EXPECT_FALSE(textoCanc.contains(QStringLiteral("0 - "))) << "no status line for cStat 0";
    EXPECT_FALSE(textoCanc.contains(QStringLiteral("30/12/1899")));
    EXPECT_FALSE(InfoPDF(arquivos[1]).contains(QStringLiteral("Evento - Nota fiscal")));
}

TEST_F(DANFeEventos, VoidingPrintAndItsFooter)
{
    TinutNFe& inut = *nfe.PedidoInutilizacao;
    inut.Id = QStringLiteral("ID35261122233300018155001000000010000000020");
    TRetInutNFe& ret = *inut.retInutNFe;
    ret.cUF = 35;
    ret.ano = 26;
    ret.mod = 55;
    ret.serie = 1;
    ret.nNFIni = 10;
    ret.nNFFin = 20;
    ret.cStat = 102;
    ret.xMotivo = QStringLiteral("Inutilização de número homologado");
    ret.xJust = QStringLiteral("Falha no sistema|numeração pulada");
    ret.nProt = QStringLiteral("135260000000777");
    danfe.Sistema.clear();
    danfe.ImprimirINUTILIZACAOPDF();
    const QString pdf = dir.filePath(QStringLiteral("35261122233300018155001000000010000000020-procInutNFe.pdf"));
    EXPECT_EQ(danfe.ArquivoPDF(), pdf);
    const QString texto = TextoPDF(pdf);
    for (const char* esperado : {"INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E", "10 a 20", "102 - Inutilização de número homologado",
                                 "Falha no sistema", "numeração pulada", "PRODUÇÃO"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_TRUE(Palavras(texto).contains(Palavras(TDODaDFeReport::CreditoPadrao()))) << "neither Sistema nor Usuario";
    EXPECT_FALSE(texto.contains(QStringLiteral("EMITENTE")));
    EXPECT_FALSE(InfoPDF(pdf).contains(QStringLiteral("Inutilização - Nota fiscal"))) << "no document, no title";

    danfe.Usuario = QStringLiteral("maria");
    danfe.ImprimirINUTILIZACAOPDF(doc);
    const QString comNota = TextoPDF(pdf);
    EXPECT_TRUE(comNota.contains(QStringLiteral("maria")));
    EXPECT_FALSE(Palavras(comNota).contains(Palavras(TDODaDFeReport::CreditoPadrao())));
    EXPECT_TRUE(comNota.contains(QStringLiteral("EMPRESA TESTE LTDA")));
    EXPECT_TRUE(InfoPDF(pdf).contains(QStringLiteral("Title:           Inutilização - Nota fiscal nº 000.000.123")));
}

} // namespace
