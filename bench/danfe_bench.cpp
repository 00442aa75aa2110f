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

void BM_DanfeRetrato990ItensPdf(benchmark::State& state)
{
    TNFe doc;
    Documento(doc, 55, 990);
    TDODaNFeDANFeRL danfe;
    danfe.MostraStatus = false;
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("danfe.pdf"));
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
    TNFe doc;
    Documento(doc, 65, 100);
    TDODaNFeDANFCeFortes danfce;
    danfce.MostraStatus = false;
    QTemporaryDir dir;
    danfce.SetPathPDF(dir.path());
    for (auto _ : state) danfce.ImprimirDANFEPDF(&doc);
}
BENCHMARK(BM_Danfce100ItensPdf)->Unit(benchmark::kMillisecond);

} // namespace
