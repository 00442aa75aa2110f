// Bank files: a CNAB 400 remittance of 10,000 slips, and the same file read back as a return
// (on the test layout of the bank-file tests).
#include "doda/banking/boleto/BancoTeste.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include "platform/base/FormatSettings.h"

#include <QBuffer>
#include <QDate>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace doda;

constexpr int kTitulos = 10000;

void Preparar(TDODaBoleto& boleto)
{
    boleto.Banco().SetBancoClass(std::make_unique<teste::TBancoTeste>(&boleto.Banco()));
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria São João");
    c.CodigoCedente = QStringLiteral("12345");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("1234567"));
    c.ContaDigito = QStringLiteral("8");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2025, 2, 22), QTime(9, 0)); };
    const double vencimento = platform::DateTimeToPascal(QDate(2025, 3, 10));
    for (int i = 0; i < kTitulos; ++i) {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetCarteira(QStringLiteral("9"));
        t.SetNossoNumero(QString::number(i + 1));
        t.SeuNumero = QStringLiteral("T%1").arg(i);
        t.NumeroDocumento = QString::number(100000 + i);
        t.SetVencimento(vencimento + i % 60);
        t.SetValorDocumento(platform::Currency::FromRaw(1234500 + i * 100));
        t.Sacado().NomeSacado = QStringLiteral("Cliente Conceição %1").arg(i);
    }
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
