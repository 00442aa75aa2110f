// Bank files: a CNAB 400 remittance of 10,000 slips, and the same file read back as a return
// (on the test layout of the bank-file tests).
#include "BenchBoleto.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

using namespace doda;

constexpr int kTitulos = benchboleto::Titulos;

void Preparar(TDODaBoleto& boleto)
{
    benchboleto::Preparar(boleto, QStringLiteral("T%1"));
}

QByteArray Remessa(TDODaBoleto& boleto)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(1, buffer);
    return buffer.data();
}

void BM_BoletoRemessaCNAB400(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto);
    for (auto _ : state) benchmark::DoNotOptimize(Remessa(boleto));
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_BoletoRemessaCNAB400)->Unit(benchmark::kMillisecond);

void BM_BoletoRetornoCNAB400(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto);
    // The payer's name lies where a return line carries its amounts: left out of the file read back.
    for (int i = 0; i < kTitulos; ++i)
        boleto.ListadeBoletos(i).Sacado().NomeSacado.clear();
    QByteArray arquivo = Remessa(boleto);
    arquivo.replace(0, 9, "02RETORNO");  // the remittance read back as the bank's answer
    for (auto _ : state) {
        QBuffer buffer(&arquivo);
        buffer.open(QIODevice::ReadOnly);
        boleto.LerRetorno(&buffer);
        benchmark::DoNotOptimize(boleto.ListadeBoletosCount());
    }
    if (boleto.ListadeBoletosCount() != kTitulos)
        state.SkipWithError("return file not read whole");
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_BoletoRetornoCNAB400)->Unit(benchmark::kMillisecond);

} // namespace
