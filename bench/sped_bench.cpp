// SPED Fiscal writing: a file of 100,000 registers rendered field by field, flushed in batches
// of 1000 lines and closed by block 9.
#include "doda/sped/efd/DODaSPEDFiscal.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_SpedFiscal100kRegisters(benchmark::State& state)
{
    QTemporaryDir dir;
    const int registros = int(state.range(0));
    for (auto _ : state) {
        doda::TDODaSPEDFiscal sped;
        sped.SetPath(dir.path());
        sped.SetArquivo(QStringLiteral("sped.txt"));
        sped.SetDT_INI(QDate(2024, 1, 1));
        sped.SetDT_FIN(QDate(2024, 1, 31));
        sped.Bloco_0()->Registro0002()->CLAS_ESTAB_IND = QStringLiteral("01");
        sped.IniciaGeracao();
        sped.GerarBloco_B();
        // Document lines of block C, written by its writer in portions.
        doda::TBloco_C& c = *sped.Bloco_C();
        c.RegistroC001()->IND_MOV = doda::TDODaIndicadorMovimento::imComDados;
        for (int i = 0; i < registros; ++i) {
            c.Add(c.LFill(QStringLiteral("C170")) + c.LFillInt(i + 1, 3) + c.LFill(QStringLiteral("PROD%1").arg(i))
                  + c.LFill(QStringLiteral("Descrição do item")) + c.LFillDec(12.5 + i % 7, 0, 5)
                  + c.LFill(QStringLiteral("UN")) + c.LFillDec(platform::Currency::FromRaw(1234567 + i))
                  + c.LFillDec(0.0, 0, 2, true) + c.LFill(QStringLiteral("000")) + c.LFillInt(5102, 4)
                  + c.LFillDate(QDate(2024, 1, 1 + i % 31)));
            if (i % 1000 == 999)
                sped.GerarBloco_C(false);
        }
        sped.GerarBloco_9();
        benchmark::DoNotOptimize(sped.Bloco_9()->Registro9999()->QTD_LIN);
    }
    state.SetItemsProcessed(state.iterations() * registros);
}
BENCHMARK(BM_SpedFiscal100kRegisters)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
