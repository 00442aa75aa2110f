// SPED Fiscal writing: a file of 100,000 registers rendered field by field, flushed in batches
// of 1000 lines and closed by block 9; and the same size built as a register tree (documents with
// items and summaries) written through the register descriptions, portion by portion.
//
// Target of the tree: at most 1.5 times the raw-line time, and a peak resident memory under 50 MB
// above the start (counter "peak_mb_above_start").
#include "doda/sped/efd/DODaSPEDFiscal.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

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

// A field of /proc/self/status in megabytes (0 where the system does not say).
double StatusMb(const char* campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray nome = QByteArray(campo) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(nome))
            return line.mid(nome.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Starts a new peak of resident memory (where the system allows it).
void ZeraPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// 10,000 C100 documents, each with eight C170 items and one C190 summary (100,000 registers),
// filled and written in portions of 1,000 documents.
void BM_SpedFiscal100kRegisterTree(benchmark::State& state)
{
    QTemporaryDir dir;
    const int documentos = int(state.range(0));
    double pico = 0;
    for (auto _ : state) {
        ZeraPico();
        const double inicio = StatusMb("VmRSS");
        doda::TDODaSPEDFiscal sped;
        sped.SetPath(dir.path());
        sped.SetArquivo(QStringLiteral("sped.txt"));
        sped.SetDT_INI(QDate(2024, 1, 1));
        sped.SetDT_FIN(QDate(2024, 1, 31));
        sped.Bloco_0()->Registro0000()->COD_VER = doda::TDODaVersaoLeiauteSPEDFiscal::vlVersao119;
        sped.Bloco_0()->Registro0002()->CLAS_ESTAB_IND = QStringLiteral("01");
        sped.IniciaGeracao();
        sped.GerarBloco_B();
        doda::TRegistroC001& c001 = *sped.Bloco_C()->RegistroC001();
        c001.IND_MOV = doda::TDODaIndicadorMovimento::imComDados;
        for (int d = 0; d < documentos; ++d) {
            doda::TRegistroC100& nota = *c001.RegistroC100()->New();
            nota.COD_PART = QStringLiteral("F%1").arg(d % 50);
            nota.COD_MOD = QStringLiteral("55");
            nota.SER = QStringLiteral("1");
            nota.NUM_DOC = QString::number(d + 1);
            nota.CHV_NFE = QStringLiteral("5324011122233300018155001%1").arg(d + 1, 19, 10, QLatin1Char('0'));
            nota.DT_DOC = QDate(2024, 1, 1 + d % 31);
            nota.DT_E_S = nota.DT_DOC;
            nota.VL_DOC = platform::Currency::FromRaw(8000000 + d);
            nota.VL_MERC = nota.VL_DOC;
            nota.VL_BC_ICMS = nota.VL_DOC;
            nota.VL_ICMS = platform::Currency::FromRaw(1440000);
            for (int i = 0; i < 8; ++i) {
                doda::TRegistroC170& item = *nota.RegistroC170()->New();
                item.NUM_ITEM = QString::number(i + 1);
                item.COD_ITEM = QStringLiteral("PROD%1").arg(i);
                item.DESCR_COMPL = QStringLiteral("Descrição do item");
                item.QTD = 12.5 + i;
                item.UNID = QStringLiteral("UN");
                item.VL_ITEM = platform::Currency::FromRaw(1000000 + i);
                item.CST_ICMS = QStringLiteral("000");
                item.CFOP = QStringLiteral("5102");
                item.VL_BC_ICMS = item.VL_ITEM;
                item.ALIQ_ICMS = 18;
                item.VL_ICMS = platform::Currency::FromRaw(180000);
                item.CST_PIS = QStringLiteral("01");
                item.ALIQ_PIS = platform::Currency::FromRaw(16500);
            }
            doda::TRegistroC190& resumo = *nota.RegistroC190()->New();
            resumo.CST_ICMS = QStringLiteral("000");
            resumo.CFOP = QStringLiteral("5102");
            resumo.ALIQ_ICMS = 18;
            resumo.VL_OPR = nota.VL_DOC;
            if (d % 1000 == 999)
                sped.GerarBloco_C(false);
        }
        sped.GerarBloco_9();
        benchmark::DoNotOptimize(sped.Bloco_9()->Registro9999()->QTD_LIN);
        pico = std::max(pico, StatusMb("VmHWM") - inicio);
    }
    state.counters["peak_mb_above_start"] = pico;
    state.SetItemsProcessed(state.iterations() * documentos * 10);
}
BENCHMARK(BM_SpedFiscal100kRegisterTree)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
