// Bradesco and Banco do Brasil files of 10,000 slips: the Bradesco CNAB 400 remittance (each slip
// with its NF-e key: 444-column records) and the Banco do Brasil CNAB 240 remittance, and a return
// of each read back. Targets: within 2x of BM_BoletoRemessaCNAB400 and BM_BoletoRetornoCNAB400
// (the base layout) of the same run.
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
    boleto.Cedente().Convenio = QStringLiteral("1234567");
    for (int i = 0; i < kTitulos; ++i) {
        TDODaTitulo& t = boleto.ListadeBoletos(i);
        t.SetCarteira(QStringLiteral("17"));
        t.SetNossoNumero(QString::number(i + 1));
        t.ListaDadosNFe().New().ChaveNFe = QStringLiteral("3225021122233300018155001%1").arg(i, 19, 10, QLatin1Char('0'));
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

void BM_BradescoRemessaCNAB400NFe(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto, TDODaTipoCobranca::cobBradesco);
    for (auto _ : state) benchmark::DoNotOptimize(Remessa(boleto, TDODaLayoutRemessa::c400));
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_BradescoRemessaCNAB400NFe)->Unit(benchmark::kMillisecond);

void BM_BradescoRetornoCNAB400(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto, TDODaTipoCobranca::cobBradesco);
    QByteArray arquivo;
    const QString header = TDODaRegistroCNAB(QStringLiteral("h"), 400)
                               .Fixo(1, 19, QStringLiteral("02RETORNO01COBRANCA"))
                               .Num(20, 46, boleto.Cedente().CodigoCedente, QStringLiteral("c"))
                               .Brancos(47, 76)
                               .Fixo(77, 79, QStringLiteral("237"))
                               .Brancos(80, 400)
                               .Texto();
    arquivo += header.toLatin1() + "\r\n";
    for (int i = 0; i < kTitulos; ++i) {
        const TDODaTitulo& t = boleto.ListadeBoletos(i);
        TDODaRegistroCNAB r(QStringLiteral("d"), 400);
        r.Fixo(1, 1, QStringLiteral("1")).Brancos(2, 25).Fixo(26, 29, QStringLiteral("1234"))
            .Fixo(30, 36, QStringLiteral("1234567")).Brancos(37, 37).Alfa(38, 62, t.SeuNumero, QStringLiteral("s"))
            .Brancos(63, 70).Num(71, 82, t.NossoNumero() + u'0', QStringLiteral("n")).Brancos(83, 108)
            .Fixo(109, 110, QStringLiteral("06")).Data(111, 116, t.Vencimento(), QStringLiteral("o"))
            .Alfa(117, 126, t.NumeroDocumento, QStringLiteral("d")).Brancos(127, 146)
            .Data(147, 152, t.Vencimento(), QStringLiteral("v")).Valor(153, 165, t.ValorDocumento(), QStringLiteral("v"))
            .Brancos(166, 253).Valor(254, 266, t.ValorDocumento(), QStringLiteral("p")).Brancos(267, 318)
            .Fixo(319, 320, QStringLiteral("00")).Brancos(321, 394).Num(395, 400, i + 2, QStringLiteral("q"));
        arquivo += r.Texto().toLatin1() + "\r\n";
    }
    arquivo += (QStringLiteral("9") + QString(399, u' ')).toLatin1() + "\r\n";
    Ler(state, boleto, arquivo);
}
BENCHMARK(BM_BradescoRetornoCNAB400)->Unit(benchmark::kMillisecond);

void BM_BrasilRemessaCNAB240(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto, TDODaTipoCobranca::cobBancoDoBrasil);
    for (auto _ : state) benchmark::DoNotOptimize(Remessa(boleto, TDODaLayoutRemessa::c240));
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_BrasilRemessaCNAB240)->Unit(benchmark::kMillisecond);

void BM_BrasilRetornoCNAB240(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto, TDODaTipoCobranca::cobBancoDoBrasil);
    // The remittance's headers and trailers marked as a return, with a segment T and U per slip.
    const QList<QByteArray> remessa = Remessa(boleto, TDODaLayoutRemessa::c240).split('\n');
    QByteArray retorno = remessa.at(0) + '\n' + remessa.at(1) + '\n';
    retorno[142] = '2';
    for (int i = 0; i < kTitulos; ++i) {
        const TDODaTitulo& t = boleto.ListadeBoletos(i);
        TDODaRegistroCNAB seg(QStringLiteral("t"), 240);
        seg.Fixo(1, 8, QStringLiteral("00100013")).Num(9, 13, 2 * i + 1, QStringLiteral("q")).Fixo(14, 17, QStringLiteral("T 06"))
            .Brancos(18, 37).Fixo(38, 44, QStringLiteral("1234567")).Num(45, 54, t.NossoNumero(), QStringLiteral("n"))
            .Brancos(55, 57).Fixo(58, 58, QStringLiteral("7")).Alfa(59, 73, t.NumeroDocumento, QStringLiteral("d"))
            .Data(74, 81, t.Vencimento(), QStringLiteral("v")).Valor(82, 96, t.ValorDocumento(), QStringLiteral("v"))
            .Brancos(97, 105).Alfa(106, 130, t.SeuNumero, QStringLiteral("s")).Brancos(131, 198).Zeros(199, 213)
            .Brancos(214, 240);
        retorno += seg.Texto().toLatin1() + "\r\n";
        TDODaRegistroCNAB u(QStringLiteral("u"), 240);
        u.Fixo(1, 8, QStringLiteral("00100013")).Num(9, 13, 2 * i + 2, QStringLiteral("q")).Fixo(14, 17, QStringLiteral("U 06"))
            .Zeros(18, 77).Valor(78, 92, t.ValorDocumento(), QStringLiteral("p")).Valor(93, 107, t.ValorDocumento(), QStringLiteral("r"))
            .Zeros(108, 137).Data(138, 145, t.Vencimento(), QStringLiteral("o")).Data(146, 153, t.Vencimento(), QStringLiteral("c"))
            .Brancos(154, 240);
        retorno += u.Texto().toLatin1() + "\r\n";
    }
    const int n = static_cast<int>(remessa.size());
    retorno += remessa.at(n - 3) + '\n' + remessa.at(n - 2) + '\n';
    Ler(state, boleto, retorno);
}
BENCHMARK(BM_BrasilRetornoCNAB240)->Unit(benchmark::kMillisecond);

} // namespace
