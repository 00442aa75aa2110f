// Sicoob and Santander files of 10,000 slips: the Sicoob CNAB 240 remittance (four segments a
// slip) and the Santander CNAB 400 remittance (a detail and a message record a slip), and a return
// of each read back. Targets: within 2x of BM_BoletoRemessaCNAB400 and BM_BoletoRetornoCNAB400
// (the base layout) of the same run.
#include "BenchBoleto.h"

#include "doda/banking/boleto/DODaRegistroCNAB.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

using namespace doda;

constexpr int kTitulos = benchboleto::Titulos;

void Preparar(TDODaBoleto& boleto, TDODaTipoCobranca tipo, const QString& carteira)
{
    benchboleto::Preparar(boleto, QStringLiteral("T%1"));
    boleto.Banco().SetTipoCobranca(tipo);
    TDODaCedente& c = boleto.Cedente();
    c.SetAgencia(QStringLiteral("3069"));
    c.CodigoCedente = QStringLiteral("123456");
    c.CodigoTransmissao = QStringLiteral("123400001234567");
    c.Modalidade = QStringLiteral("01");
    for (int i = 0; i < kTitulos; ++i) {
        TDODaTitulo& t = boleto.ListadeBoletos(i);
        t.SetCarteira(carteira);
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
    // The payee is taken from the file: the benchmark measures the reading, not the checks.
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

void BM_SicoobRemessaCNAB240(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto, TDODaTipoCobranca::cobBancoSicoob, QStringLiteral("1"));
    for (auto _ : state) benchmark::DoNotOptimize(Remessa(boleto, TDODaLayoutRemessa::c240));
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_SicoobRemessaCNAB240)->Unit(benchmark::kMillisecond);

void BM_SicoobRetornoCNAB240(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto, TDODaTipoCobranca::cobBancoSicoob, QStringLiteral("1"));
    // The remittance's headers and trailers marked as a return, with a segment T and U per slip.
    const QList<QByteArray> remessa = Remessa(boleto, TDODaLayoutRemessa::c240).split('\n');
    QByteArray retorno = remessa.at(0) + '\n' + remessa.at(1) + '\n';
    retorno[142] = '2';
    for (int i = 0; i < kTitulos; ++i) {
        const TDODaTitulo& t = boleto.ListadeBoletos(i);
        TDODaRegistroCNAB seg(QStringLiteral("t"), 240);
        seg.Fixo(1, 8, QStringLiteral("75600013")).Num(9, 13, 2 * i + 1, QStringLiteral("q")).Fixo(14, 17, QStringLiteral("T 06"))
            .Brancos(18, 39).Num(40, 46, t.NossoNumero(), QStringLiteral("n")).Brancos(47, 57).Fixo(58, 58, QStringLiteral("1"))
            .Alfa(59, 73, t.NumeroDocumento, QStringLiteral("d")).Data(74, 81, t.Vencimento(), QStringLiteral("v"))
            .Valor(82, 96, t.ValorDocumento(), QStringLiteral("v")).Brancos(97, 105).Alfa(106, 130, t.SeuNumero, QStringLiteral("s"))
            .Brancos(131, 132).Fixo(133, 148, QStringLiteral("2011222333000181")).Alfa(149, 188, t.Sacado().NomeSacado, QStringLiteral("p"))
            .Brancos(189, 198).Zeros(199, 213).Fixo(214, 215, QStringLiteral("03")).Brancos(216, 240);
        retorno += seg.Texto().toLatin1() + "\r\n";
        TDODaRegistroCNAB u(QStringLiteral("u"), 240);
        u.Fixo(1, 8, QStringLiteral("75600013")).Num(9, 13, 2 * i + 2, QStringLiteral("q")).Fixo(14, 17, QStringLiteral("U 06"))
            .Zeros(18, 77).Valor(78, 92, t.ValorDocumento(), QStringLiteral("p")).Valor(93, 107, t.ValorDocumento(), QStringLiteral("r"))
            .Zeros(108, 137).Data(138, 145, t.Vencimento(), QStringLiteral("o")).Data(146, 153, t.Vencimento(), QStringLiteral("c"))
            .Brancos(154, 240);
        retorno += u.Texto().toLatin1() + "\r\n";
    }
    const int n = static_cast<int>(remessa.size());
    retorno += remessa.at(n - 3) + '\n' + remessa.at(n - 2) + '\n';
    Ler(state, boleto, retorno);
}
BENCHMARK(BM_SicoobRetornoCNAB240)->Unit(benchmark::kMillisecond);

void BM_SantanderRemessaCNAB400(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto, TDODaTipoCobranca::cobSantander, QStringLiteral("101"));
    for (auto _ : state) benchmark::DoNotOptimize(Remessa(boleto, TDODaLayoutRemessa::c400));
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_SantanderRemessaCNAB400)->Unit(benchmark::kMillisecond);

void BM_SantanderRetornoCNAB400(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto, TDODaTipoCobranca::cobSantander, QStringLiteral("101"));
    QByteArray arquivo;
    const QString header = TDODaRegistroCNAB(QStringLiteral("h"), 400)
                               .Fixo(1, 19, QStringLiteral("02RETORNO01COBRANCA"))
                               .Brancos(20, 46)
                               .Alfa(47, 76, boleto.Cedente().Nome, QStringLiteral("n"))
                               .Fixo(77, 79, QStringLiteral("033"))
                               .Brancos(80, 94)
                               .Fixo(95, 100, QStringLiteral("220225"))
                               .Brancos(101, 108)
                               .Fixo(109, 117, QStringLiteral("123456789"))
                               .Brancos(118, 400)
                               .Texto();
    arquivo += header.toLatin1() + "\r\n";
    for (int i = 0; i < kTitulos; ++i) {
        const TDODaTitulo& t = boleto.ListadeBoletos(i);
        TDODaRegistroCNAB r(QStringLiteral("d"), 400);
        r.Fixo(1, 17, QStringLiteral("10211222333000181")).Fixo(18, 29, QStringLiteral("306901234567"))
            .Brancos(30, 37).Alfa(38, 62, t.SeuNumero, QStringLiteral("s")).Num(63, 70, t.NossoNumero().right(7) + u'0', QStringLiteral("n"))
            .Brancos(71, 107).Fixo(108, 110, QStringLiteral("506")).Data(111, 116, t.Vencimento(), QStringLiteral("o"))
            .Alfa(117, 126, t.NumeroDocumento, QStringLiteral("d")).Brancos(127, 134).Fixo(135, 145, QStringLiteral("01001092   "))
            .Brancos(146, 146).Data(147, 152, t.Vencimento(), QStringLiteral("v")).Valor(153, 165, t.ValorDocumento(), QStringLiteral("v"))
            .Brancos(166, 173).Fixo(174, 175, QStringLiteral("01")).Zeros(176, 253)
            .Valor(254, 266, t.ValorDocumento(), QStringLiteral("p")).Zeros(267, 292).Brancos(293, 293)
            .Fixo(294, 294, QStringLiteral("N")).Brancos(295, 295).Data(296, 301, t.Vencimento(), QStringLiteral("c"))
            .Alfa(302, 337, t.Sacado().NomeSacado, QStringLiteral("p")).Brancos(338, 383).Fixo(384, 385, QStringLiteral("78"))
            .Brancos(386, 394).Num(395, 400, i + 2, QStringLiteral("q"));
        arquivo += r.Texto().toLatin1() + "\r\n";
    }
    arquivo += (QStringLiteral("9") + QString(399, u' ')).toLatin1() + "\r\n";
    Ler(state, boleto, arquivo);
}
BENCHMARK(BM_SantanderRetornoCNAB400)->Unit(benchmark::kMillisecond);

} // namespace
