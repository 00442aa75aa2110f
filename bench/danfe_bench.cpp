// The DANFE and DANFCe layouts on the report engine: a portrait DANFE of 990 items written as PDF
// (pages per second; run it beside BM_ReportListToPdf, the engine's 1,000-row list report, with
// --benchmark_filter='ReportListToPdf|Danfe'), and a 100-item DANFCe receipt written as PDF.
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/print/DANFeRLRetrato.h"
#include "doda/dfe/nfe/print/DODaNFeDANFCeFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace doda;

using platform::Currency;

// An authorised document of the model: a São Paulo company selling `itens` items of 21.00 each
// (2 x 10.50, ICMS 18%) to a company, paid in cash.
void Documento(TNFe& d, int modelo, int itens)
{
    d.infNFe->versao = 4.00;
    TIde& ide = *d.ide;
    ide.cUF = 35;
    ide.cNF = 12345678;
    ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    ide.mod = modelo;
    ide.serie = 1;
    ide.nNF = 123;
    ide.dEmi = QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0));
    ide.tpNF = TTipoNFe::tnSaida;
    ide.tpEmis = TDODaTipoEmissao::teNormal;
    ide.tpAmb = TDODaTipoAmbiente::taHomologacao;
    for (TenderEmit* e : {static_cast<TenderEmit*>(d.emit->enderEmit.get()), static_cast<TenderEmit*>(d.dest->enderDest.get())}) {
        e->xLgr = QStringLiteral("RUA DAS FLORES");
        e->nro = QStringLiteral("100");
        e->xBairro = QStringLiteral("CENTRO");
        e->xMun = QStringLiteral("SAO PAULO");
        e->UF = QStringLiteral("SP");
        e->CEP = 1001000;
    }
    d.emit->CNPJCPF = QStringLiteral("11222333000181");
    d.emit->xNome = QStringLiteral("EMPRESA TESTE LTDA");
    d.emit->IE = QStringLiteral("110042490114");
    if (modelo == 55) {
        d.dest->CNPJCPF = QStringLiteral("00000000000191");
        d.dest->xNome = QStringLiteral("CLIENTE TESTE SA");
    }
    for (int i = 0; i < itens; ++i) {
        TDetCollectionItem& item = *d.det->New();
        TProd& p = *item.prod;
        p.nItem = i + 1;
        p.cProd = QString::number(1000 + i);
        p.xProd = QStringLiteral("PRODUTO DE TESTE NÚMERO %1").arg(i + 1);
        p.NCM = QStringLiteral("22030000");
        p.SetCFOP(QStringLiteral("5102"));
        p.uCom = p.uTrib = QStringLiteral("UN");
        p.qCom = p.qTrib = Currency(2);
        p.vUnCom = p.vUnTrib = 10.5;
        p.vProd = Currency(21);
        item.imposto->ICMS->vBC = Currency(21);
        item.imposto->ICMS->pICMS = Currency(18);
        item.imposto->ICMS->vICMS = Currency(3.78);
    }
    TICMSTot& t = *d.total->ICMSTot;
    t.vProd = t.vBC = t.vNF = Currency(21) * Currency(itens);
    t.vICMS = Currency(3.78) * Currency(itens);
    TpagCollectionItem& pag = *d.pag->New();
    pag.tPag = TdfeFormaPagamento::fpDinheiro;
    pag.vPag = t.vNF;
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
