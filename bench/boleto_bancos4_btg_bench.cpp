// BTG Pactual files of 10,000 slips: the CNAB 240 remittance (segments P and Q, and R for a fine,
// per slip) and a return of a segment T and U per slip read back by the shared CNAB 240 reader with
// the bank's columns. Target: within 2x of BM_BoletoRemessaCNAB400 and BM_BoletoRetornoCNAB400
// (the base layout) of the same run.
#include "BenchBoleto.h"

#include "doda/banking/boleto/DODaRegistroCNAB.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

using namespace doda;

constexpr int kTitulos = benchboleto::Titulos;

void Preparar(TDODaBoleto& boleto)
{
    benchboleto::Preparar(boleto, QStringLiteral("T%1"));
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBTGPactual);
    boleto.Cedente().Convenio = QStringLiteral("123456");
    boleto.Cedente().SetAgencia(QStringLiteral("1"));
    boleto.Cedente().SetConta(QStringLiteral("1234567"));
    for (int i = 0; i < kTitulos; ++i) {
        TDODaTitulo& t = boleto.ListadeBoletos(i);
        t.SetCarteira(QStringLiteral("1"));
        t.SetNossoNumero(QString::number(i + 1));
        if (i % 2 == 0)
            t.PercentualMulta = 2;
    }
}

QByteArray Remessa(TDODaBoleto& boleto)
{
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(1, buffer);
    return buffer.data();
}

void BM_BTGPactualRemessaCNAB240(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto);
    for (auto _ : state) benchmark::DoNotOptimize(Remessa(boleto));
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_BTGPactualRemessaCNAB240)->Unit(benchmark::kMillisecond);

void BM_BTGPactualRetornoCNAB240(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto);
    // The remittance's headers and trailers marked as a return, with a segment T and U per slip.
    const QList<QByteArray> remessa = Remessa(boleto).split('\n');
    QByteArray retorno = remessa.at(0) + '\n' + remessa.at(1) + '\n';
    retorno[142] = '2';
    for (int i = 0; i < kTitulos; ++i) {
        const TDODaTitulo& t = boleto.ListadeBoletos(i);
        TDODaRegistroCNAB seg(QStringLiteral("t"), 240);
        seg.Fixo(1, 8, QStringLiteral("20800013")).Num(9, 13, 2 * i + 1, QStringLiteral("q"))
            .Fixo(14, 17, QStringLiteral("T 06")).Brancos(18, 37)
            .Alfa(38, 48, t.NossoNumero(), QStringLiteral("n")).Brancos(49, 57).Fixo(58, 58, QStringLiteral("1"))
            .Alfa(59, 73, t.NumeroDocumento, QStringLiteral("d"))
            .Data(74, 81, t.Vencimento(), QStringLiteral("v")).Valor(82, 96, t.ValorDocumento(), QStringLiteral("v"))
            .Brancos(97, 105).Alfa(106, 130, t.SeuNumero, QStringLiteral("s"))
            .Brancos(131, 148).Alfa(149, 188, t.Sacado().NomeSacado, QStringLiteral("p")).Brancos(189, 198)
            .Zeros(199, 213).Fixo(214, 217, QStringLiteral("0304")).Brancos(218, 240);
        retorno += seg.Texto().toLatin1() + "\r\n";
        TDODaRegistroCNAB u(QStringLiteral("u"), 240);
        u.Fixo(1, 8, QStringLiteral("20800013")).Num(9, 13, 2 * i + 2, QStringLiteral("q"))
            .Fixo(14, 17, QStringLiteral("U 06")).Zeros(18, 77).Valor(78, 92, t.ValorDocumento(), QStringLiteral("p"))
            .Valor(93, 107, t.ValorDocumento(), QStringLiteral("r")).Zeros(108, 137)
            .Data(138, 145, t.Vencimento(), QStringLiteral("o")).Data(146, 153, t.Vencimento(), QStringLiteral("c"))
            .Brancos(154, 240);
        retorno += u.Texto().toLatin1() + "\r\n";
    }
    const int n = static_cast<int>(remessa.size());
    retorno += remessa.at(n - 3) + '\n' + remessa.at(n - 2) + '\n';
    // The payee is taken from the file: the benchmark measures the reading of the slips.
    boleto.LeCedenteRetorno = true;
    for (auto _ : state) {
        QBuffer buffer(&retorno);
        buffer.open(QIODevice::ReadOnly);
        boleto.LerRetorno(&buffer);
        benchmark::DoNotOptimize(boleto.ListadeBoletosCount());
    }
    if (boleto.ListadeBoletosCount() != kTitulos)
        state.SkipWithError("return file not read whole");
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_BTGPactualRetornoCNAB240)->Unit(benchmark::kMillisecond);

} // namespace
