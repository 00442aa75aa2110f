// Printed slips: 100 standard slips to PDF, with and without their barcode and Pix QR code, and
// the growth of the peak memory for 1,000 slips to PDF (pages are laid out as vector items, never
// kept as images).
#include "doda/banking/boleto/BancoTeste.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/DODaBoletoFC.h"
#include "doda/banking/boleto/DODaBoletoFCForm.h"
#include "platform/report/Report.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

namespace {

using namespace doda;

class TBancoImpressaoBench : public teste::TBancoTeste {
public:
    explicit TBancoImpressaoBench(TDODaBanco* owner) : TBancoTeste(owner) { Numero = 1; }
    QString MontarCampoLivre(const TDODaTitulo& t) override
    {
        return QStringLiteral("000000") + t.NossoNumero().right(9).rightJustified(9, u'0') + QStringLiteral("0000000017");
    }
};

void Preparar(TDODaBoleto& boleto, int titulos, bool pix)
{
    teste::PrepararBoleto(boleto);
    boleto.Banco().SetBancoClass(std::make_unique<TBancoImpressaoBench>(&boleto.Banco()));
    for (int i = 0; i < titulos; ++i) {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetCarteira(QStringLiteral("17"));
        t.SetNossoNumero(QString::number(i + 1));
        t.NumeroDocumento = QString::number(100000 + i);
        t.SetVencimento(QDate(2025, 3, 10).addDays(i % 60));
        t.SetValorDocumento(platform::Currency::FromRaw(1234500 + i * 100));
        t.Sacado().NomeSacado = QStringLiteral("Cliente Conceição %1").arg(i);
        t.Mensagem = QStringList{QStringLiteral("Não receber após 30 dias")};
        if (pix)
            t.QrCode().emv = QStringLiteral("00020101021226860014br.gov.bcb.pix2564pix.exemplo.com.br/qr/v2/cobv/%1"
                                            "5204000053039865802BR5913PADARIA SAO J6008CURITIBA62070503***6304ABCD")
                                 .arg(i);
    }
}

long PicoKB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// 100 slips of the standard layout to a PDF in memory, barcode and QR code included.
void BM_BoletoImpressaoPadrao100(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto, 100, true);
    TDODaBoletoFCRelatorio motor;
    motor.SetDODaBoleto(&boleto);
    for (auto _ : state) {
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        motor.GerarPDFEmStream(&buf);
        benchmark::DoNotOptimize(buf.data().size());
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_BoletoImpressaoPadrao100)->Unit(benchmark::kMillisecond);

// The same run without barcode and QR code (to see what they cost).
void BM_BoletoImpressaoPadrao100SemCodigos(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto, 100, false);
    TDODaBoletoFCRelatorio motor;
    motor.SetDODaBoleto(&boleto);
    QTemporaryDir dir;
    for (auto _ : state) {
        TDODaBoletoFCForm form(motor);
        auto rel = form.CriarRelatorio();
        for (const auto& filho : rel->Children())
            if (filho.Band)
                for (const auto& c : filho.Band->Controls())
                    if (dynamic_cast<platform::report::TReportBarcode*>(c.get())) c->Visible = false;
        rel->Prepare();
        rel->SaveToPDF(dir.filePath(QStringLiteral("sem.pdf")));
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_BoletoImpressaoPadrao100SemCodigos)->Unit(benchmark::kMillisecond);

// Growth of the peak resident memory for 1,000 slips to PDF (counter PicoMB).
void BM_BoletoImpressaoMemoria1000(benchmark::State& state)
{
    TDODaBoleto boleto;
    Preparar(boleto, 1000, true);
    TDODaBoletoFCRelatorio motor;
    motor.SetDODaBoleto(&boleto);
    const long antes = PicoKB();
    for (auto _ : state) {
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        motor.GerarPDFEmStream(&buf);
        benchmark::DoNotOptimize(buf.data().size());
    }
    state.counters["PicoMB"] = double(PicoKB() - antes) / 1024.0;
}
BENCHMARK(BM_BoletoImpressaoMemoria1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
