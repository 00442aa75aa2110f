// The SQL layer against the raw Firebird calls on the same statements, in one run: a 100,000-row
// query opened and scrolled end to end (every column read), and 10,000 single-row inserts posted in
// one transaction.
#include "BenchFirebird.h"
#include "platform/data/FbSQLConnection.h"
#include "platform/data/SQLQuery.h"
#include "platform/data/firebird/FbConnection.h"
#include "platform/data/firebird/FbStatement.h"
#include "platform/data/firebird/FbTransaction.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

using namespace platform::data;

namespace {

using benchfb::InsertRows;
using benchfb::QueryRows;

const QString SelectSql = QStringLiteral("SELECT ID, NOME, VALOR, DIA FROM BIG");

struct TSqlBenchDatabase {
    QTemporaryDir Dir;
    TFbSQLConnection Db;

    TSqlBenchDatabase()
    {
        benchfb::PrepareRoot();
        Db.Settings.Database = Dir.filePath(QStringLiteral("sqlbench.fdb"));
        Db.CreateDatabase();
        Db.ExecuteScript(benchfb::CreateTables);
        Db.ExecuteDirect(benchfb::FillBig);
    }
};

TSqlBenchDatabase& Database()
{
    static TSqlBenchDatabase db;
    return db;
}

void BM_SQLQueryOpenScroll(benchmark::State& state)
{
    TSqlBenchDatabase& b = Database();
    for (auto _ : state) {
        TSQLQuery q(&b.Db, SelectSql);
        q.Open();
        TField& id = q.Fields()[0];
        TField& nome = q.Fields()[1];
        TField& valor = q.Fields()[2];
        TField& dia = q.Fields()[3];
        int rows = 0;
        for (; !q.Eof(); q.Next()) {
            benchmark::DoNotOptimize(id.AsVariant());
            benchmark::DoNotOptimize(nome.AsVariant());
            benchmark::DoNotOptimize(valor.AsVariant());
            benchmark::DoNotOptimize(dia.AsVariant());
            ++rows;
        }
        if (rows != QueryRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * QueryRows);
}
BENCHMARK(BM_SQLQueryOpenScroll)->Unit(benchmark::kMillisecond);

// Raw fetch on a read-write (0) or read-only (1) read-committed transaction; 2: read-only and
// every row kept in memory as the query does (the part of the query's cost that is storage).
void BM_SQLQueryRawFetch(benchmark::State& state)
{
    TSqlBenchDatabase& b = Database();
    const bool keep = state.range(0) == 2;
    for (auto _ : state) {
        TFbTransaction tr(b.Db.Raw(), {TFbIsolation::ReadCommitted, state.range(0) != 0});
        TFbStatement sel(tr, SelectSql);
        sel.Execute();
        std::vector<std::vector<QVariant>> kept;
        int rows = 0;
        while (sel.Fetch()) {
            if (keep) {
                std::vector<QVariant> row;
                row.reserve(4);
                for (int c = 0; c < 4; ++c) row.push_back(sel.Value(c));
                kept.push_back(std::move(row));
            } else {
                for (int c = 0; c < 4; ++c) benchmark::DoNotOptimize(sel.Value(c));
            }
            ++rows;
        }
        tr.Commit();
        if (rows != QueryRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * QueryRows);
}
BENCHMARK(BM_SQLQueryRawFetch)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The time to the first row of the large query (it reads on demand).
void BM_SQLQueryOpenFirstRow(benchmark::State& state)
{
    TSqlBenchDatabase& b = Database();
    for (auto _ : state) {
        TSQLQuery q(&b.Db, SelectSql);
        q.Open();
        benchmark::DoNotOptimize(q.Fields()[1].AsVariant());
    }
}
BENCHMARK(BM_SQLQueryOpenFirstRow)->Unit(benchmark::kMicrosecond);

void BM_SQLQueryPostInserts(benchmark::State& state)
{
    TSqlBenchDatabase& b = Database();
    const QString nome = QStringLiteral("Produto de teste com acentuação");
    for (auto _ : state) {
        TSQLQuery q(&b.Db, QStringLiteral("SELECT FIRST 0 ID, NOME, VALOR, DIA FROM INS"));
        q.InsertSQL = QStringLiteral("INSERT INTO INS (ID, NOME, VALOR, DIA) VALUES (:ID, :NOME, :VALOR, :DIA)");
        q.Open();
        TField& id = q.Fields()[0];
        TField& n = q.Fields()[1];
        TField& valor = q.Fields()[2];
        TField& dia = q.Fields()[3];
        b.Db.StartTransaction();
        for (int i = 0; i < InsertRows; ++i) {
            q.Append();
            id.SetAsInteger(i);
            n.SetAsString(nome);
            valor.SetAsCurrency(platform::Currency::FromRaw(i * 12345LL));
            dia.SetAsDate(QDate(2024, 1, 1).addDays(i % 365));
            q.Post();
        }
        b.Db.Commit();
    }
    state.SetItemsProcessed(state.iterations() * InsertRows);
}
BENCHMARK(BM_SQLQueryPostInserts)->Unit(benchmark::kMillisecond);

void BM_SQLQueryRawInserts(benchmark::State& state)
{
    TSqlBenchDatabase& b = Database();
    const QString nome = QStringLiteral("Produto de teste com acentuação");
    for (auto _ : state) {
        TFbTransaction tr(b.Db.Raw());
        TFbStatement ins(tr, QStringLiteral("INSERT INTO INS (ID, NOME, VALOR, DIA) VALUES (:ID, :NOME, :VALOR, :DIA)"));
        for (int i = 0; i < InsertRows; ++i) {
            ins.SetParam(0, i);
            ins.SetParam(1, nome);
            ins.SetParam(2, QVariant::fromValue(platform::Currency::FromRaw(i * 12345LL)));
            ins.SetParam(3, QDate(2024, 1, 1).addDays(i % 365));
            ins.Execute();
        }
        tr.Commit();
    }
    state.SetItemsProcessed(state.iterations() * InsertRows);
}
BENCHMARK(BM_SQLQueryRawInserts)->Unit(benchmark::kMillisecond);

} // namespace
