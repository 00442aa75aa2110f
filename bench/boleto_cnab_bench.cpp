// The record builder and the column reader against plain references: 10,000 CNAB 400 records
// built field by field with TDODaRegistroCNAB next to the same text concatenated by hand, and read
// back with TDODaLinhaCNAB next to mid(). Target: at most 1.1 times the reference.
#include "doda/banking/boleto/DODaRegistroCNAB.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

using namespace doda;

constexpr int kRegistros = 10000;

QString Construir(int i)
{
    TDODaRegistroCNAB r(QStringLiteral("Detalhe"), 400);
    r.Fixo(1, 1, QStringLiteral("1"))
        .Num(2, 20, QStringLiteral("11222333000181"), QStringLiteral("CNPJ"))
        .Alfa(21, 45, QStringLiteral("T%1").arg(i), QStringLiteral("Seu número"))
        .Num(46, 56, i + 1, QStringLiteral("Nosso número"))
        .Data(57, 62, QDate(2025, 3, 10).addDays(i % 60), QStringLiteral("Vencimento"))
        .Valor(63, 75, platform::Currency::FromRaw(1234500 + i * 100), QStringLiteral("Valor"))
        .Brancos(76, 394)
        .Num(395, 400, i + 2, QStringLiteral("Sequência"));
    return r.Texto();
}

QString Concatenar(int i)
{
    return QStringLiteral("1") + QStringLiteral("11222333000181").rightJustified(19, u'0')
           + QStringLiteral("T%1").arg(i).leftJustified(25, u' ', true) + QString::number(i + 1).rightJustified(11, u'0')
           + QDate(2025, 3, 10).addDays(i % 60).toString(QStringLiteral("ddMMyy"))
           + QString::number(12345 + i).rightJustified(13, u'0') + QString(319, u' ')
           + QString::number(i + 2).rightJustified(6, u'0');
}

void BM_CnabRegistroConstrutor(benchmark::State& state)
{
    for (auto _ : state) {
        QStringList linhas;
        linhas.reserve(kRegistros);
        for (int i = 0; i < kRegistros; ++i) linhas.append(Construir(i));
        benchmark::DoNotOptimize(linhas.size());
    }
    state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_CnabRegistroConstrutor)->Unit(benchmark::kMillisecond);

void BM_CnabRegistroConcatenado(benchmark::State& state)
{
    for (auto _ : state) {
        QStringList linhas;
        linhas.reserve(kRegistros);
        for (int i = 0; i < kRegistros; ++i) linhas.append(Concatenar(i));
        benchmark::DoNotOptimize(linhas.size());
    }
    state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_CnabRegistroConcatenado)->Unit(benchmark::kMillisecond);

QStringList Linhas()
{
    QStringList linhas;
    for (int i = 0; i < kRegistros; ++i) linhas.append(Concatenar(i));
    return linhas;
}

void BM_CnabLeituraColunas(benchmark::State& state)
{
    const QStringList linhas = Linhas();
    for (auto _ : state) {
        qint64 soma = 0;
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            const TDODaLinhaCNAB l(linhas.at(i), i);
            soma += l.Valor(63, 75).raw() + l.Data(57, 62).day() + l.Alfa(21, 45).size() + l.Num(46, 56);
        }
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_CnabLeituraColunas)->Unit(benchmark::kMillisecond);

void BM_CnabLeituraMid(benchmark::State& state)
{
    const QStringList linhas = Linhas();
    for (auto _ : state) {
        qint64 soma = 0;
        for (const QString& l : linhas) {
            const QDate data(2000 + l.mid(60, 2).toInt(), l.mid(58, 2).toInt(), l.mid(56, 2).toInt());
            soma += l.mid(62, 13).toLongLong() * 100 + data.day() + l.mid(20, 25).size() + l.mid(45, 11).toInt();
        }
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_CnabLeituraMid)->Unit(benchmark::kMillisecond);

} // namespace
