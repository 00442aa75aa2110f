// A CNAB 400 remittance of 10,000 slips written by the component (fields made single-byte,
// every line composed, converted and checked for its width), against the same records joined
// as raw bytes. Target: the remittance under 110 ms.
#include "BenchBoleto.h"

#include <QBuffer>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

using namespace doda;

constexpr int kTitulos = benchboleto::Titulos;

void PrepararRemessa(TDODaBoleto& boleto)
{
    benchboleto::Preparar(boleto, QStringLiteral("Pedido ação %1"));
}

void BM_RemessaCNAB400Componente(benchmark::State& state)
{
    TDODaBoleto boleto;
    PrepararRemessa(boleto);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        boleto.GerarRemessaStream(1, buffer);
        benchmark::DoNotOptimize(buffer.data().size());
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_RemessaCNAB400Componente)->Unit(benchmark::kMillisecond);

// The floor: the layout builds the same records, which are joined as Latin-1 bytes with no
// composition, conversion or width check.
void BM_RemessaCNAB400LinhasBrutas(benchmark::State& state)
{
    TDODaBoleto boleto;
    PrepararRemessa(boleto);
    TDODaBanco& banco = boleto.Banco();
    for (auto _ : state) {
        QStringList linhas;
        banco.GerarHeaderRemessaCNAB400(1, linhas);
        for (int i = 0; i < kTitulos; ++i)
            banco.GerarDetalheRemessaCNAB400(boleto.ListadeBoletos(i), linhas);
        banco.GerarTrailerRemessaCNAB400(linhas);
        QByteArray bytes;
        for (const QString& l : linhas) {
            bytes += l.toLatin1();
            bytes += "\r\n";
        }
        benchmark::DoNotOptimize(bytes.size());
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_RemessaCNAB400LinhasBrutas)->Unit(benchmark::kMillisecond);

} // namespace
