// The DANFE and DANFCe layouts on the report engine: a portrait DANFE of 990 items written as PDF
// (pages per second; run it beside BM_ReportListToPdf, the engine's 1,000-row list report, with
// --benchmark_filter='ReportListToPdf|Danfe'), and a 100-item DANFCe receipt written as PDF.
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/NFeEscritaComum.h"
#include "doda/dfe/nfe/print/DANFeRLRetrato.h"
#include "doda/dfe/nfe/print/DODaNFeDANFCeFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace doda;

void Documento(TNFe& d, int modelo, int itens)
{
    nfeescrita::PreencherNFe(d, modelo, 4.00, itens);
    d.infNFe->Id = QStringLiteral("NFe") + MontarChaveAcesso(d.ide->cUF, d.ide->dEmi, d.emit->CNPJCPF, modelo, d.ide->serie,
                                                            d.ide->nNF, 1, d.ide->cNF);
    d.protNFe->cStat = 100;
    d.protNFe->nProt = QStringLiteral("135260000012345");
    d.protNFe->dhRecbto = QDateTime(QDate(2026, 12, 17), QTime(10, 31, 5));
    d.infNFeSupl->qrCode = QStringLiteral("https://sefaz.teste/qrcode?p=") + ChaveSemPrefixo(d.infNFe->Id) +
                           QStringLiteral("|2|2|1|0123456789ABCDEF0123456789ABCDEF01234567");
    d.infNFeSupl->urlChave = QStringLiteral("https://sefaz.teste/consulta-nfce");
}

// A document of the model, the print component and a folder for its PDF.
template <class TComponente>
struct TCenario {
    TNFe doc;
    TComponente componente;
    QTemporaryDir dir;
    TCenario(int modelo, int itens)
    {
        Documento(doc, modelo, itens);
        componente.MostraStatus = false;
        componente.SetPathPDF(dir.path());
    }
};

void BM_DanfeRetrato990ItensPdf(benchmark::State& state)
{
    TCenario<TDODaNFeDANFeRL> c(55, 990);
    TNFe& doc = c.doc;
    TDODaNFeDANFeRL& danfe = c.componente;
    const QString arquivo = c.dir.filePath(QStringLiteral("danfe.pdf"));
    // The page count of the document (prepared once outside the timing).
    TfrlDANFeRLRetrato form;
    form.DocumentoNFe = &doc;
    form.DANFE = &danfe;
    form.RLNFe->Prepare();
    const int porDocumento = form.RLNFe->PageCount();
    long long paginas = 0;
    for (auto _ : state) {
        TfrlDANFeRL::SalvarPDF(TfrlDANFeRL::Fabrica<TfrlDANFeRLRetrato>(), danfe, doc, arquivo);
        paginas += porDocumento;
    }
    state.counters["pages"] = double(porDocumento);
    state.counters["pages_per_s"] = benchmark::Counter(double(paginas), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DanfeRetrato990ItensPdf)->Unit(benchmark::kMillisecond);

void BM_Danfce100ItensPdf(benchmark::State& state)
{
    TCenario<TDODaNFeDANFCeFortes> c(65, 100);
    for (auto _ : state) c.componente.ImprimirDANFEPDF(&c.doc);
}
BENCHMARK(BM_Danfce100ItensPdf)->Unit(benchmark::kMillisecond);

} // namespace
