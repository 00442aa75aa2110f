// NFS-e municipality codes: one million conversions each way over every municipality's codes, in a
// shuffled order. Target: under 50 ns per conversion (items per second above 20 M). The plain
// std::lower_bound over the same pairs, without making a text, is the yardstick of the same run.
#include "doda/nfse/DODaNFSeXConversao.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int kConversoes = 1000000;

std::vector<doda::TMunicipioTOM> Embaralhados()
{
    const auto tabela = doda::TabelaMunicipiosTOM();
    std::vector<doda::TMunicipioTOM> pares(tabela.begin(), tabela.end());
    std::shuffle(pares.begin(), pares.end(), std::mt19937(20240101));
    return pares;
}

void BM_NFSeTOMParaIBGE(benchmark::State& state)
{
    std::vector<QString> textos;
    for (const auto& m : Embaralhados()) textos.push_back(QStringLiteral("%1").arg(m.CodTOM, 4, 10, QLatin1Char('0')));
    for (auto _ : state) {
        for (int i = 0; i < kConversoes; ++i) {
            QString ibge = doda::CodTOMToCodIBGE(textos[std::size_t(i) % textos.size()]);
            benchmark::DoNotOptimize(ibge);
        }
    }
    state.SetItemsProcessed(state.iterations() * kConversoes);
}
BENCHMARK(BM_NFSeTOMParaIBGE)->Unit(benchmark::kMillisecond);

void BM_NFSeIBGEParaTOM(benchmark::State& state)
{
    const auto pares = Embaralhados();
    for (auto _ : state) {
        for (int i = 0; i < kConversoes; ++i) {
            QString tom = doda::CodIBGEToCodTOM(pares[std::size_t(i) % pares.size()].CodIBGE);
            benchmark::DoNotOptimize(tom);
        }
    }
    state.SetItemsProcessed(state.iterations() * kConversoes);
}
BENCHMARK(BM_NFSeIBGEParaTOM)->Unit(benchmark::kMillisecond);

// The yardstick: the search alone, giving the number.
void BM_NFSeIBGEParaTOMLowerBound(benchmark::State& state)
{
    const auto pares = Embaralhados();
    const auto tabela = doda::TabelaMunicipiosTOM();
    for (auto _ : state) {
        for (int i = 0; i < kConversoes; ++i) {
            const int codigo = pares[std::size_t(i) % pares.size()].CodIBGE;
            const auto m = std::lower_bound(tabela.begin(), tabela.end(), codigo,
                                            [](const doda::TMunicipioTOM& a, int c) { return a.CodIBGE < c; });
            int tom = m != tabela.end() && m->CodIBGE == codigo ? m->CodTOM : -1;
            benchmark::DoNotOptimize(tom);
        }
    }
    state.SetItemsProcessed(state.iterations() * kConversoes);
}
BENCHMARK(BM_NFSeIBGEParaTOMLowerBound)->Unit(benchmark::kMillisecond);

} // namespace
