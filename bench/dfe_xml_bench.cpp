// The XML layer of the fiscal documents: writing a 100-item document through the writer base and
// reading it back through the tree and the typed reads.
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/dfe/base/DODaXmlWriter.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

namespace {

class EscritorBench : public doda::TDODaXmlWriter {
public:
    std::unique_ptr<doda::TDODaXmlWriterOptions> CriarOpcoes() override
    {
        return std::make_unique<doda::TDODaXmlWriterOptions>();
    }
    bool MontarDocumento() override
    {
        using namespace doda;
        ListaDeAlertas.clear();
        auto raiz = CriarElemento(QStringLiteral("infNFe"));
        raiz->DefinirAtributo(QStringLiteral("Id"), QStringLiteral("NFe35240311222333000181550010000001231123456702"));
        raiz->AnexarFilho(EscreverCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), QStringLiteral("11222333000181")));
        for (int i = 1; i <= 100; ++i) {
            auto det = CriarElemento(QStringLiteral("det"));
            det->DefinirAtributo(QStringLiteral("nItem"), QString::number(i));
            auto prod = CriarElemento(QStringLiteral("prod"));
            prod->AnexarFilho(EscreverCampo(tcxTexto, QStringLiteral("I02"), QStringLiteral("cProd"), 1, 60, 1, QString::number(1000 + i)));
            prod->AnexarFilho(EscreverCampo(tcxTexto, QStringLiteral("I04"), QStringLiteral("xProd"), 1, 120, 1,
                                            QStringLiteral("Produto de teste número %1 – ação & cia").arg(i)));
            prod->AnexarFilho(EscreverCampo(tcxInteiro, QStringLiteral("I05"), QStringLiteral("NCM"), 2, 8, 1, 22030000));
            prod->AnexarFilho(EscreverCampo(tcxDecimal4, QStringLiteral("I10"), QStringLiteral("qCom"), 1, 15, 1, 1.5 * i));
            prod->AnexarFilho(EscreverCampo(tcxDecimal10, QStringLiteral("I10a"), QStringLiteral("vUnCom"), 1, 21, 1, 3.25));
            prod->AnexarFilho(EscreverCampo(tcxDecimal2, QStringLiteral("I11"), QStringLiteral("vProd"), 1, 15, 1, 4.875 * i));
            prod->AnexarFilho(EscreverCampo(tcxDataHora, QStringLiteral("I12"), QStringLiteral("dhFab"), 19, 19, 0,
                                            QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30))));
            det->AnexarFilho(std::move(prod));
            raiz->AnexarFilho(std::move(det));
        }
        Documento().SetRaiz(std::move(raiz));
        return true;
    }
};

QString Documento100()
{
    EscritorBench w;
    w.MontarDocumento();
    return w.Documento().GetTextoXml();
}

void BM_DFeXmlWrite100Items(benchmark::State& state)
{
    EscritorBench w;
    for (auto _ : state) {
        w.MontarDocumento();
        benchmark::DoNotOptimize(w.Documento().GetTextoXml());
    }
}
BENCHMARK(BM_DFeXmlWrite100Items)->Unit(benchmark::kMicrosecond);

void BM_DFeXmlRead100Items(benchmark::State& state)
{
    using namespace doda;
    const QString xml = Documento100();
    TDODaXmlDocument doc;
    for (auto _ : state) {
        doc.CarregarTexto(xml);
        double total = 0;
        for (TDODaXmlNode* det : doc.Raiz()->Filhos().BuscarTodosNomeLocal(QStringLiteral("det"))) {
            const TDODaXmlNode* prod = det->Filhos().BuscarNomeLocal(QStringLiteral("prod"));
            total += ConteudoDoNo(prod->Filhos().BuscarNomeLocal(QStringLiteral("vProd")), tcxDecimal2).toDouble();
            benchmark::DoNotOptimize(ConteudoDoNo(prod->Filhos().BuscarNomeLocal(QStringLiteral("xProd")), tcxTexto));
            benchmark::DoNotOptimize(ConteudoDoNo(prod->Filhos().BuscarNomeLocal(QStringLiteral("dhFab")), tcxDataHora));
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["bytes"] = static_cast<double>(xml.toUtf8().size());
}
BENCHMARK(BM_DFeXmlRead100Items)->Unit(benchmark::kMicrosecond);

} // namespace
