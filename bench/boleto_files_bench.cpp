// Bank files: a CNAB 400 remittance of 10,000 slips, and the same file read back as a return.
#include "banking/boleto/DODaBancoClass.h"
#include "banking/boleto/DODaBancos.h"
#include "banking/boleto/DODaBoleto.h"

#include "platform/FormatSettings.h"

#include <QBuffer>
#include <QDate>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace doda;

constexpr int kTitulos = 10000;

void Put(QString& line, int col, const QString& text)
{
    line.replace(col - 1, text.size(), text);
}

// Bank 237's constants with a detail record laid out where the base return reader looks.
class TBancoArquivosBench : public TDODaBancoBradesco {
public:
    explicit TBancoArquivosBench(TDODaBanco* owner) : TDODaBancoBradesco(owner) {}
    void GerarDetalheRemessaCNAB400(TDODaTitulo& t, QStringList& linhas) override
    {
        using namespace DODaBoletoUtil;
        const TDODaCedente& c = t.DODaBoleto()->Cedente();
        QString l(400, u' ');
        Put(l, 1, QStringLiteral("102"));
        Put(l, 4, PadLeft(OnlyNumber(c.CNPJCPF()), 14, u'0'));
        Put(l, 22, PadLeft(t.Carteira(), 3, u'0'));
        Put(l, 26, c.Agencia());
        Put(l, 30, c.Conta());
        Put(l, 37, c.ContaDigito);
        Put(l, 38, PadRight(t.SeuNumero, 25));
        Put(l, 71, t.NossoNumero());
        Put(l, 109, QStringLiteral("06"));
        Put(l, 117, PadRight(t.NumeroDocumento, 10));
        Put(l, 147, platform::FormatDateTime(QStringLiteral("ddmmyy"), platform::PascalToDateTime(t.Vencimento())));
        Put(l, 153, IntToStrZero(CurrencyToCents(t.ValorDocumento()), 13));
        Put(l, 218, PadRight(t.Sacado().NomeSacado, 40));
        Put(l, 395, IntToStrZero(linhas.size() + 1, 6));
        linhas.append(l);
    }
};

void Preparar(TDODaBoleto& boleto)
{
    boleto.Banco().SetBancoClass(std::make_unique<TBancoArquivosBench>(&boleto.Banco()));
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
