// Slip numbers for a batch: barcode and typeable line of 100,000 slips.
#include "doda/banking/boleto/DODaBancoClass.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include "platform/base/FormatSettings.h"

#include <benchmark/benchmark.h>

namespace {

using namespace doda;

// A 25-digit free field from the slip's nosso número, the way bank layouts build theirs.
class TBancoBench : public TDODaBancoClass {
public:
    explicit TBancoBench(TDODaBanco* owner) : TDODaBancoClass(owner) { Numero = 1; }
    QString MontarCampoLivre(const TDODaTitulo& titulo) override
    {
        return QStringLiteral("000000") + titulo.NossoNumero() + QStringLiteral("0000000017");
    }
};

void BM_BoletoCodigoBarrasLinhaDigitavel(benchmark::State& state)
{
    constexpr int kTitulos = 100000;
    TDODaBoleto boleto;
    boleto.Banco().SetTamanhoMaximoNossoNum(9);
    TBancoBench banco(&boleto.Banco());
    const QDate vencimento(2025, 2, 22);
    for (int i = 0; i < kTitulos; ++i) {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetVencimento(vencimento.addDays(i % 365));
        t.SetValorDocumento(platform::Currency::FromRaw(1234500 + i * 100));
        t.SetNossoNumero(QString::number(i + 1));
    }
    for (auto _ : state) {
        for (int i = 0; i < kTitulos; ++i) {
            const TDODaTitulo& t = boleto.ListadeBoletos(i);
            const QString barras = banco.CodigoBarras44(t);
            benchmark::DoNotOptimize(banco.LinhaDigitavel(barras, &t));
        }
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_BoletoCodigoBarrasLinhaDigitavel)->Unit(benchmark::kMillisecond);

} // namespace
