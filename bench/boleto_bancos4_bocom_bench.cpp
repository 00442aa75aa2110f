// BOCOM BBM files of 10,000 slips: the CNAB 400 remittance (record "1" of 444 columns with an
// invoice key and a message record per slip) and a return of bank 107 read back. Targets: within
// 2x of BM_BoletoRemessaCNAB400 and BM_BoletoRetornoCNAB400 (the base layout) of the same run.
#include "BenchBoleto.h"

#include "doda/banking/boleto/DODaRegistroCNAB.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

using namespace doda;

constexpr int kTitulos = benchboleto::Titulos;

void Preparar(TDODaBoleto& boleto)
{
    benchboleto::Preparar(boleto, QStringLiteral("B%1"));
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoBocomBBM);
    boleto.Cedente().CodigoCedente = QStringLiteral("4321");
    for (int i = 0; i < kTitulos; ++i) {
        TDODaTitulo& t = boleto.ListadeBoletos(i);
        t.SetCarteira(QStringLiteral("09"));
        t.SetNossoNumero(QString::number(i + 1));
        t.Mensagem = QStringList{QStringLiteral("Primeira"), QStringLiteral("Não receber após o vencimento")};
        t.ListaDadosNFe().New().ChaveNFe = QStringLiteral("3524011122233300018155001%1").arg(i, 19, 10, QLatin1Char('0'));
    }
}

void BM_BocomBBMRemessaCNAB400(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        boleto.GerarRemessaStream(1, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_BocomBBMRemessaCNAB400)->Unit(benchmark::kMillisecond);

void BM_BocomBBMRetornoCNAB400(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto);
    QByteArray arquivo = TDODaRegistroCNAB(QStringLiteral("h"), 400)
                             .Fixo(1, 19, QStringLiteral("02RETORNO01COBRANCA"))
                             .Brancos(20, 26)
                             .Num(27, 46, 4321, QStringLiteral("c"))
                             .Alfa(47, 76, boleto.Cedente().Nome, QStringLiteral("n"))
                             .Fixo(77, 94, QStringLiteral("107BRADESCO       "))
                             .Fixo(95, 100, QStringLiteral("220225"))
                             .Brancos(101, 394)
                             .Fixo(395, 400, QStringLiteral("000001"))
                             .Texto()
                             .toLatin1()
                         + "\r\n";
    for (int i = 0; i < kTitulos; ++i) {
        const TDODaTitulo& t = boleto.ListadeBoletos(i);
        TDODaRegistroCNAB d(QStringLiteral("d"), 400);
        d.Fixo(1, 17, QStringLiteral("10211222333000181"))
            .Zeros(18, 21)
            .Fixo(22, 37, QStringLiteral("0090123400123456"))
            .Alfa(38, 62, t.SeuNumero, QStringLiteral("s"))
            .Zeros(63, 70)
            .Num(71, 81, t.NossoNumero(), QStringLiteral("n"))
            .Brancos(82, 108)
            .Fixo(109, 116, QStringLiteral("06220225"))
            .Alfa(117, 126, t.NumeroDocumento, QStringLiteral("d"))
            .Brancos(127, 146)
            .Data(147, 152, t.Vencimento(), QStringLiteral("v"))
            .Valor(153, 165, t.ValorDocumento(), QStringLiteral("v"))
            .Fixo(166, 172, QStringLiteral("2371234"))
            .Brancos(173, 253)
            .Valor(254, 266, t.ValorDocumento(), QStringLiteral("p"))
            .Brancos(267, 318)
            .Zeros(319, 328)
            .Brancos(329, 394)
            .Num(395, 400, i + 2, QStringLiteral("q"));
        arquivo += d.Texto().toLatin1() + "\r\n";
    }
    arquivo += TDODaRegistroCNAB(QStringLiteral("t"), 400)
                   .Fixo(1, 1, QStringLiteral("9"))
                   .Brancos(2, 394)
                   .Num(395, 400, kTitulos + 2, QStringLiteral("q"))
                   .Texto()
                   .toLatin1()
               + "\r\n";
    // The payee is taken from the file: the benchmark measures the reading of the slips.
    boleto.LeCedenteRetorno = true;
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
BENCHMARK(BM_BocomBBMRetornoCNAB400)->Unit(benchmark::kMillisecond);

} // namespace
