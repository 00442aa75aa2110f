// The NF-e document model: a 990-item document with every tax-reform group filled is built, its
// tax-reform groups are written (items and totals) and it is freed, as a whole. Target: under
// 20 ms. "model_mb" is the heap the built document holds (target: under 16 MB). Run beside
// BM_DFeXmlWrite100Items (--benchmark_filter='NFeModel|DFeXml') to see the model's cost next to
// the XML layer's; BM_NFeModel990ItemsBuildFree gives the model's own share.
#include "doda/dfe/base/DODaDFeRTCXmlWriter.h"
#include "doda/dfe/nfe/DODaNFeClasses.h"

#include <malloc.h>

#include <benchmark/benchmark.h>

namespace {

using namespace doda;

class EscritorRTC : public TDFeRTCXmlWriter {
public:
    bool MontarDocumento() override { return true; }
};

void PreencherItem(TDetCollectionItem& det, int n)
{
    det.prod->nItem = n;
    det.prod->cProd = QString::number(1000 + n);
    det.prod->xProd = QStringLiteral("Produto %1").arg(n);
    det.prod->SetCFOP(QStringLiteral("5102"));
    det.prod->qCom = 2;
    det.prod->vUnCom = 10.5;
    det.prod->vProd = Currency(21);
    det.DFeReferenciado->chaveAcesso = QStringLiteral("35250711222333000181550010000001231123456784");
    det.DFeReferenciado->nItem = n % 999 + 1;

    TgIS& is = *det.imposto->IS;
    is.CSTIS = QStringLiteral("000");
    is.cClassTribIS = QStringLiteral("000001");
    is.vBCIS = 21;
    is.pIS = 1;
    is.uTrib = QStringLiteral("UN");
    is.qTrib = 2;
    is.vIS = 0.21;

    TIBSCBS& g = *det.imposto->IBSCBS;
    g.CST = TCSTIBSCBS::cst000;
    g.cClassTrib = QStringLiteral("000001");
    TgIBSCBS& v = *g.gIBSCBS;
    v.vBC = 21;
    v.vIBS = 0.03;
    for (TgDif* dif : {v.gIBSUF->gDif.get(), v.gIBSMun->gDif.get(), v.gCBS->gDif.get()}) {
        dif->pDif = 10;
        dif->vDif = 0.01;
    }
    for (TgDevTrib* dev : {v.gIBSUF->gDevTrib.get(), v.gIBSMun->gDevTrib.get(), v.gCBS->gDevTrib.get()}) {
        dev->pDevTrib = 5;
        dev->vDevTrib = 0.01;
    }
    for (TgRed* red : {v.gIBSUF->gRed.get(), v.gIBSMun->gRed.get(), v.gCBS->gRed.get()}) {
        red->pRedAliq = 60;
        red->pAliqEfet = 0.04;
    }
    v.gIBSUF->pIBSUF = 0.1;
    v.gIBSUF->vIBSUF = 0.02;
    v.gIBSMun->pIBSMun = 0.05;
    v.gIBSMun->vIBSMun = 0.01;
    v.gCBS->pCBS = 0.9;
    v.gCBS->vCBS = 0.19;
    v.gCBS->gALCZFMCBS->pAliqEfetRegCBS = 0.9;
    v.gCBS->gALCZFMCBS->vTribRegCBS = 0.19;
    v.gTribRegular->CSTReg = TCSTIBSCBS::cst200;
    v.gTribRegular->cClassTribReg = QStringLiteral("200001");
    v.gTribCompraGov->pAliqIBSUF = 0.1;
    TgIBSCBSMono& m = *g.gIBSCBSMono;
    m.gIBSMonoAdRem->gMonoPadrao->qBCMono = 2;
    m.gIBSMonoAdValorem->gMonoPadrao->vBCMono = 21;
    m.gCBSMonoAdRem->gMonoReten->qBCMonoReten = 2;
    m.gCBSMonoAdValorem->gMonoRet->vCBSMonoRet = 0.1;
    m.vTotIBSMonoItem = 0.1;
    g.gTransfCred->vIBS = 0.1;
    g.gAjusteCompet->competApur = QDate(2025, 7, 1);
    g.gEstornoCred->vIBSEstCred = 0.01;
    g.gCredPresOper->cCredPres = TcCredPres::cp01;
    g.gCredPresOper->vBCCredPres = 21;
    g.gCredPresOper->gIBSCredPres->pCredPres = 1;
    g.gCredPresOper->gCBSCredPres->pCredPres = 1;
    g.gCredPresIBSZFM->tpCredPresIBSZFM = TTpCredPresIBSZFM::tcpBensCapital;
}

std::unique_ptr<TNFe> Documento990()
{
    auto nfe = std::make_unique<TNFe>();
    nfe->ide->gCompraGov->tpEnteGov = TtpEnteGov::tcgUniao;
    nfe->ide->gCompraGov->pRedutor = 5;
    nfe->ide->gCompraGov->refDFeAnt->New()->refDFeAnt = QStringLiteral("35250711222333000181550010000001231123456784");
    nfe->ide->gPagAntecipado->refNFe->New()->refNFe = QStringLiteral("35250711222333000181550010000001231123456784");
    for (int n = 1; n <= 990; ++n) PreencherItem(*nfe->det->New(), n);
    nfe->total->ISTot->vIS = 207.9;
    nfe->total->IBSCBSTot->vBCIBSCBS = 20790;
    nfe->total->IBSCBSTot->gIBS->vIBS = 29.7;
    nfe->total->IBSCBSTot->gCBS->vCBS = 188.1;
    nfe->total->IBSCBSTot->gMono->vIBSMono = 9.9;
    nfe->total->IBSCBSTot->gEstornoCred->vIBSEstCred = 9.9;
    return nfe;
}

void BM_NFeModel990ItemsBuildWriteFree(benchmark::State& state)
{
    {
        const size_t antes = mallinfo2().uordblks;
        auto nfe = Documento990();
        state.counters["model_mb"] = static_cast<double>(mallinfo2().uordblks - antes) / (1024.0 * 1024.0);
    }
    EscritorRTC w;
    for (auto _ : state) {
        auto nfe = Documento990();
        w.GerarGCompraGov(*nfe->ide->gCompraGov);
        auto raiz = w.CriarElemento(QStringLiteral("infNFe"));
        raiz->AnexarFilho(w.GerarGPagAntecipado(*nfe->ide->gPagAntecipado));
        for (const TDetCollectionItem* det : *nfe->det) {
            auto item = w.CriarElemento(QStringLiteral("det"));
            item->AnexarFilho(w.GerarDFeReferenciado(*det->DFeReferenciado));
            item->AnexarFilho(w.GerarIS(*det->imposto->IS));
            item->AnexarFilho(w.GerarIBSCBS(*det->imposto->IBSCBS));
            raiz->AnexarFilho(std::move(item));
        }
        raiz->AnexarFilho(w.GerarISTot(*nfe->total->ISTot));
        raiz->AnexarFilho(w.GerarIBSCBSTot(*nfe->total->IBSCBSTot));
        w.Documento().SetRaiz(std::move(raiz));
        benchmark::DoNotOptimize(w.Documento().Raiz());
        nfe.reset();
    }
}
BENCHMARK(BM_NFeModel990ItemsBuildWriteFree)->Unit(benchmark::kMillisecond);

// The model alone: the same document built and freed, nothing written.
void BM_NFeModel990ItemsBuildFree(benchmark::State& state)
{
    for (auto _ : state) {
        auto nfe = Documento990();
        benchmark::DoNotOptimize(nfe->det->Count());
    }
}
BENCHMARK(BM_NFeModel990ItemsBuildFree)->Unit(benchmark::kMillisecond);

} // namespace
