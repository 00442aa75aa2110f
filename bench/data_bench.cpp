// Dataset costs: a till scrolls, searches and fills memory datasets of many rows.
#include "platform/base/Currency.h"
#include "platform/data/MemDataset.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform::data;

constexpr int kRows = 100000;

void DefineTable(TMemDataset& ds)
{
    ds.FieldDefs().Add(QStringLiteral("PRO_ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("PRO_NOME"), TFieldType::ftString, 60);
    ds.FieldDefs().Add(QStringLiteral("PRO_PRECO"), TFieldType::ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("PRO_DATA"), TFieldType::ftDate);
}

void FillTable(TMemDataset& ds, int rows)
{
    TField& id = ds.FieldByName(QStringLiteral("PRO_ID"));
    TField& nome = ds.FieldByName(QStringLiteral("PRO_NOME"));
    TField& preco = ds.FieldByName(QStringLiteral("PRO_PRECO"));
    TField& data = ds.FieldByName(QStringLiteral("PRO_DATA"));
    const QDate day(2024, 1, 1);
    for (int i = 0; i < rows; ++i) {
        ds.Append();
        id.SetAsInteger(i);
        nome.SetAsString(QStringLiteral("Produto número %1").arg(i));
        preco.SetAsCurrency(platform::Currency::FromRaw(i * 125));
        data.SetAsDate(day.addDays(i % 365));
        ds.Post();
    }
}

TMemDataset& SharedTable()
{
    static TMemDataset* ds = [] {
        auto* t = new TMemDataset;
        DefineTable(*t);
        t->Open();
        FillTable(*t, kRows);
        return t;
    }();
    return *ds;
}

// Append + four field assignments + Post, 100,000 times.
void BM_MemDatasetAppend100k(benchmark::State& state)
{
    for (auto _ : state) {
        TMemDataset ds;
        DefineTable(ds);
        ds.Open();
        FillTable(ds, kRows);
        benchmark::DoNotOptimize(ds.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_MemDatasetAppend100k)->Unit(benchmark::kMillisecond);

// Locate of the last record (a full scan) by integer key.
void BM_MemDatasetLocateInteger100k(benchmark::State& state)
{
    TMemDataset& ds = SharedTable();
    for (auto _ : state) benchmark::DoNotOptimize(ds.Locate(QStringLiteral("PRO_ID"), kRows - 1));
}
BENCHMARK(BM_MemDatasetLocateInteger100k)->Unit(benchmark::kMicrosecond);

// Locate of the last record by text, exact and case-insensitive prefix.
void BM_MemDatasetLocateText100k(benchmark::State& state)
{
    TMemDataset& ds = SharedTable();
    const QString key = QStringLiteral("Produto número %1").arg(kRows - 1);
    for (auto _ : state) benchmark::DoNotOptimize(ds.Locate(QStringLiteral("PRO_NOME"), key));
}
BENCHMARK(BM_MemDatasetLocateText100k)->Unit(benchmark::kMicrosecond);

void BM_MemDatasetLocatePartialCaseInsensitive100k(benchmark::State& state)
{
    TMemDataset& ds = SharedTable();
    const QString key = QStringLiteral("PRODUTO NÚMERO %1").arg(kRows - 1);
    const TLocateOptions options = TLocateOptions(TLocateOption::loCaseInsensitive) | TLocateOption::loPartialKey;
    for (auto _ : state) benchmark::DoNotOptimize(ds.Locate(QStringLiteral("PRO_NOME"), key, options));
}
BENCHMARK(BM_MemDatasetLocatePartialCaseInsensitive100k)->Unit(benchmark::kMicrosecond);

// First to Eof reading two fields of every record.
void BM_MemDatasetScroll100k(benchmark::State& state)
{
    TMemDataset& ds = SharedTable();
    TField& id = ds.FieldByName(QStringLiteral("PRO_ID"));
    TField& preco = ds.FieldByName(QStringLiteral("PRO_PRECO"));
    for (auto _ : state) {
        qint64 sum = 0;
        for (ds.First(); !ds.Eof(); ds.Next()) sum += id.AsInteger() + preco.AsCurrency().raw();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_MemDatasetScroll100k)->Unit(benchmark::kMillisecond);

} // namespace
