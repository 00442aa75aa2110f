// Banese and CrediSIS files of 10,000 slips: the Banese CNAB 240 remittance (P, Q and R per slip)
// and the CrediSIS CNAB 400 remittance (detail and fine record per slip), and a return of each read
// back. Targets: within 2x of BM_BoletoRemessaCNAB400 and BM_BoletoRetornoCNAB400 (the base
// layout) of the same run.
#include "BenchBoleto.h"

#include "doda/banking/boleto/DODaRegistroCNAB.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

using namespace doda;

constexpr int kTitulos = benchboleto::Titulos;

void Preparar(TDODaBoleto& boleto, TDODaTipoCobranca tipo)
{
    benchboleto::Preparar(boleto, QStringLiteral("T%1"));
    boleto.Banco().SetTipoCobranca(tipo);
    boleto.Cedente().Convenio = QStringLiteral("123456");
    boleto.Cedente().CodigoCedente = QStringLiteral("12345678");
    for (int i = 0; i < kTitulos; ++i) {
        TDODaTitulo& t = boleto.ListadeBoletos(i);
        t.SetCarteira(QStringLiteral("1"));
        t.SetNossoNumero(QString::number(i + 1));
    }
}

QByteArray Remessa(TDODaBoleto& boleto, TDODaLayoutRemessa layout)
{
    boleto.LayoutRemessa = layout;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(1, buffer);
    return buffer.data();
}

void Ler(benchmark::State& state, TDODaBoleto& boleto, QByteArray& arquivo)
{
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

void BM_BaneseRemessaCNAB240(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto, TDODaTipoCobranca::cobBanese);
    for (auto _ : state) benchmark::DoNotOptimize(Remessa(boleto, TDODaLayoutRemessa::c240));
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_BaneseRemessaCNAB240)->Unit(benchmark::kMillisecond);

void BM_BaneseRetornoCNAB240(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto, TDODaTipoCobranca::cobBanese);
    // The remittance's headers and trailers marked as a return, with a segment T and U per slip.
    const QList<QByteArray> remessa = Remessa(boleto, TDODaLayoutRemessa::c240).split('\n');
    QByteArray retorno = remessa.at(0) + '\n' + remessa.at(1) + '\n';
    retorno[142] = '2';
    for (int i = 0; i < kTitulos; ++i) {
        const TDODaTitulo& t = boleto.ListadeBoletos(i);
        TDODaRegistroCNAB seg(QStringLiteral("t"), 240);
        seg.Fixo(1, 8, QStringLiteral("04700013")).Num(9, 13, 2 * i + 1, QStringLiteral("q"))
            .Fixo(14, 17, QStringLiteral("T 06")).Brancos(18, 39).Fixo(40, 41, QStringLiteral("01"))
            .Alfa(42, 56, t.NossoNumero(), QStringLiteral("n")).Brancos(57, 58)
            .Alfa(59, 69, t.NumeroDocumento, QStringLiteral("d")).Brancos(70, 73)
            .Data(74, 81, t.Vencimento(), QStringLiteral("v")).Valor(82, 96, t.ValorDocumento(), QStringLiteral("v"))
            .Fixo(97, 104, QStringLiteral("04700012")).Brancos(105, 105).Alfa(106, 130, t.SeuNumero, QStringLiteral("s"))
            .Brancos(131, 148).Alfa(149, 188, t.Sacado().NomeSacado, QStringLiteral("p")).Brancos(189, 198)
            .Zeros(199, 213).Fixo(214, 217, QStringLiteral("0301")).Brancos(218, 240);
        retorno += seg.Texto().toLatin1() + "\r\n";
        TDODaRegistroCNAB u(QStringLiteral("u"), 240);
        u.Fixo(1, 8, QStringLiteral("04700013")).Num(9, 13, 2 * i + 2, QStringLiteral("q"))
            .Fixo(14, 17, QStringLiteral("U 06")).Zeros(18, 77).Valor(78, 92, t.ValorDocumento(), QStringLiteral("p"))
            .Valor(93, 107, t.ValorDocumento(), QStringLiteral("r")).Zeros(108, 137)
            .Data(138, 145, t.Vencimento(), QStringLiteral("o")).Data(146, 153, t.Vencimento(), QStringLiteral("c"))
            .Brancos(154, 240);
        retorno += u.Texto().toLatin1() + "\r\n";
    }
    const int n = static_cast<int>(remessa.size());
    retorno += remessa.at(n - 3) + '\n' + remessa.at(n - 2) + '\n';
    Ler(state, boleto, retorno);
}
BENCHMARK(BM_BaneseRetornoCNAB240)->Unit(benchmark::kMillisecond);

void BM_CredisisRemessaCNAB400(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto, TDODaTipoCobranca::cobCrediSIS);
    for (auto _ : state) benchmark::DoNotOptimize(Remessa(boleto, TDODaLayoutRemessa::c400));
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_CredisisRemessaCNAB400)->Unit(benchmark::kMillisecond);

void BM_CredisisRetornoCNAB400(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto, TDODaTipoCobranca::cobCrediSIS);
    QByteArray arquivo;
    const QString header = TDODaRegistroCNAB(QStringLiteral("h"), 400)
                               .Fixo(1, 19, QStringLiteral("02RETORNO01COBRANCA"))
                               .Brancos(20, 26)
                               .Fixo(27, 46, QStringLiteral("1234001234567 123456"))
                               .Alfa(47, 76, boleto.Cedente().Nome, QStringLiteral("n"))
                               .Fixo(77, 79, QStringLiteral("097"))
                               .Brancos(80, 400)
                               .Texto();
    arquivo += header.toLatin1() + "\r\n";
    for (int i = 0; i < kTitulos; ++i) {
        const TDODaTitulo& t = boleto.ListadeBoletos(i);
        TDODaRegistroCNAB r(QStringLiteral("d"), 400);
        r.Fixo(1, 1, QStringLiteral("1")).Brancos(2, 37).Alfa(38, 62, t.SeuNumero, QStringLiteral("s"))
            .Num(63, 73, t.NossoNumero(), QStringLiteral("n")).Brancos(74, 80).Fixo(81, 82, QStringLiteral("01"))
            .Brancos(83, 106).Fixo(107, 110, QStringLiteral("0106")).Data(111, 116, t.Vencimento(), QStringLiteral("o"))
            .Alfa(117, 126, t.NumeroDocumento, QStringLiteral("d")).Brancos(127, 146)
            .Data(147, 152, t.Vencimento(), QStringLiteral("v")).Valor(153, 165, t.ValorDocumento(), QStringLiteral("v"))
            .Brancos(166, 175).Data(176, 181, t.Vencimento(), QStringLiteral("c")).Brancos(182, 253)
            .Valor(254, 266, t.ValorDocumento(), QStringLiteral("p")).Brancos(267, 394)
            .Num(395, 400, i + 2, QStringLiteral("q"));
        arquivo += r.Texto().toLatin1() + "\r\n";
    }
    arquivo += (QStringLiteral("9") + QString(399, u' ')).toLatin1() + "\r\n";
    Ler(state, boleto, arquivo);
}
BENCHMARK(BM_CredisisRetornoCNAB400)->Unit(benchmark::kMillisecond);

} // namespace
