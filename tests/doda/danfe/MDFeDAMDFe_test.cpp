// The DAMDFE and the MDF-e event report, written as PDF and read back with pdftotext and pdfinfo,
// and printed as one job.
// (The NF-e print helpers are not included: their model names would meet the MDF-e ones.)
#include "doda/dfe/mdfe/MDFeTeste.h"
#include "doda/dfe/mdfe/print/DODaMDFeDAMDFeRL.h"

using namespace mdfeteste;

namespace {

bool Tem(const char* programa) { return !QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty(); }

QString Saida(const QString& programa, const QStringList& args)
{
    QProcess p;
    p.start(programa, args);
    return p.waitForFinished(20000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

QString TextoPDF(const QString& pdf) { return Saida(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}); }
QString InfoPDF(const QString& pdf) { return Saida(QStringLiteral("pdfinfo"), {pdf}); }
QString Palavras(const QString& texto) { return texto.simplified(); }

TManifesto* NovoManifesto(TDODaMDFe& c, int numero)
{
    TManifesto* m = c.Manifestos->Add();
    PreencherRodoviario(*m->MDFe);
    m->MDFe->ide->nMDF = numero;
    m->GerarXML();
    return m;
}

} // namespace

TEST(MDFeDAMDFe, WithoutTheComponentOrWithThreeManifests)
{
    TDODaMDFeDAMDFeRL solto;
    MDFE_ESPERA_ERRO(EDODaMDFeException, solto.ImprimirDAMDFe(), "DAMDFe deve ser do tipo TDODaMDFe");

    TDODaMDFe c;
    TDODaMDFeDAMDFeRL d;
    c.SetDAMDFE(&d);
    int chamadas = 0;
    std::size_t relatorios = 0;
    d.OnImprimirRelatorios = [&](const std::vector<const platform::report::TReport*>& r) {
        ++chamadas;
        relatorios = r.size();
    };
    d.ImprimirDAMDFe(); // nothing loaded: nothing printed
    EXPECT_EQ(chamadas, 0);
    for (int n = 1; n <= 3; ++n) NovoManifesto(c, n);
    d.ImprimirDAMDFe();
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(relatorios, 3u);
}

TEST(MDFeDAMDFe, OnePdfPerManifestWithItsTitleAndMarks)
{
    ORDAVO_REQUIRE(Tem("pdftotext") && Tem("pdfinfo"), "poppler-utils not installed");
    QTemporaryDir dir;
    TDODaMDFe c;
    TDODaMDFeDAMDFeRL d;
    c.SetDAMDFE(&d);
    d.SetPathPDF(dir.path());
    TManifesto* primeiro = NovoManifesto(c, 123);
    TManifesto* segundo = NovoManifesto(c, 124);
    segundo->MDFe->ide->tpEmis = TDODaTipoEmissao::teContingencia;
    segundo->GerarXML();
    d.ImprimirDAMDFePDF();
    const QString pdf1 = dir.filePath(primeiro->NumID() + QStringLiteral("-mdfe.pdf"));
    const QString pdf2 = dir.filePath(segundo->NumID() + QStringLiteral("-mdfe.pdf"));
    ASSERT_TRUE(QFile::exists(pdf1));
    ASSERT_TRUE(QFile::exists(pdf2));
    EXPECT_EQ(d.ArquivoPDF(), pdf2);
    EXPECT_TRUE(InfoPDF(pdf1).contains(U("DAMDFe - MDFe nº 000.000.123"))) << InfoPDF(pdf1).toStdString();
    const QString texto1 = Palavras(TextoPDF(pdf1));
    EXPECT_TRUE(texto1.contains(U("MDF-E NÃO ENVIADO PARA SEFAZ"))) << texto1.toStdString();
    EXPECT_TRUE(texto1.contains(U("MODAL RODOVIÁRIO DE CARGA")));
    EXPECT_TRUE(texto1.contains(U(" FOLHA ")) && texto1.contains(U(" RJ 1/1 "))) << texto1.toStdString();
    const QString texto2 = Palavras(TextoPDF(pdf2));
    EXPECT_TRUE(texto2.contains(U("EMISSÃO EM CONTINGÊNCIA. Obrigatória a autorização em 168 horas após esta Emissão "
                                  "(10/03/2026 14:30)")))
        << texto2.toStdString();

    // Authorised in homologation: the environment mark instead of the not-sent one.
    primeiro->MDFe->procMDFe->cStat = 100;
    primeiro->MDFe->procMDFe->nProt = QStringLiteral("935260000000001");
    d.ImprimirDAMDFePDF(primeiro->MDFe.get());
    const QString texto = Palavras(TextoPDF(pdf1));
    EXPECT_TRUE(texto.contains(U("AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL")));
    EXPECT_TRUE(texto.contains(QStringLiteral("935260000000001")));
}

TEST(MDFeDAMDFe, EventReportsNamedByTheirEventAndTitledByTheKind)
{
    ORDAVO_REQUIRE(Tem("pdftotext") && Tem("pdfinfo"), "poppler-utils not installed");
    QTemporaryDir dir;
    TDODaMDFe c;
    TDODaMDFeDAMDFeRL d;
    c.SetDAMDFE(&d);
    d.SetPathPDF(dir.path());
    TManifesto* m = NovoManifesto(c, 123);
    auto novo = [&](TDODaTipoEvento tipo) {
        TInfEventoCollectionItem* item = c.EventoMDFe->Evento->New();
        item->InfEvento->chMDFe = QStringLiteral("MDFe") + m->NumID();
        item->InfEvento->tpEvento = tipo;
        item->InfEvento->nSeqEvento = 1;
        item->InfEvento->Id = QStringLiteral("ID") + TipoEventoToStr(tipo) + m->NumID() + QStringLiteral("01");
        item->RetInfEvento->chMDFe = m->NumID();
        return item;
    };
    novo(TDODaTipoEvento::teAlteracaoPagtoServMDFe);
    novo(TDODaTipoEvento::teEncerramentoFisco);
    d.ImprimirEVENTOPDF();
    const QStringList arquivos = d.ArquivoPDF().split(QStringLiteral("\r\n"));
    ASSERT_EQ(arquivos.size(), 2);
    EXPECT_TRUE(arquivos[0].endsWith(QStringLiteral("110118") + m->NumID() + QStringLiteral("01-procEventoMDFe.pdf")));
    EXPECT_TRUE(InfoPDF(arquivos[0]).contains(QStringLiteral("DAMDFe EVENTO - MDFe ") + m->NumID()));
    const QString texto = Palavras(TextoPDF(arquivos[0]));
    EXPECT_TRUE(texto.contains(U("ALTERAÇÃO DO PAG. DA OPERAÇÃO DE TRANSP."))) << texto.toStdString();
    // The manifest was matched through the key without its prefix.
    EXPECT_TRUE(texto.contains(U("MANIFESTO ELETRÔNICO DE DOCUMENTOS FISCAIS")));
    EXPECT_TRUE(Palavras(TextoPDF(arquivos[1])).contains(U("ENCERRAMENTO FISCO")));
}
