// Raw Firebird access over the embedded engine: a prepared insert repeated in one transaction and
// a large query read to the end, through the layer and, for comparison, through bare fbclient calls.
#include "BenchFirebird.h"
#include "platform/data/firebird/FbConnection.h"
#include "platform/data/firebird/FbStatement.h"
#include "platform/data/firebird/FbTransaction.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <memory>

using namespace platform::data;

namespace {

using benchfb::InsertRows;
using benchfb::QueryRows;

// One database for the whole run: table BIG filled with QueryRows rows, table INS for the inserts.
struct TBenchDatabase {
    QTemporaryDir Dir;
    TFbConnection Db;
    TFbConnectParams Params;

    TBenchDatabase()
    {
        benchfb::PrepareRoot();
        Params.Database = Dir.filePath(QStringLiteral("bench.fdb"));
        Db.CreateDatabase(Params);
        Db.ExecuteScript(benchfb::CreateTables + QStringLiteral("COMMIT;"));
        Db.ExecuteDirect(benchfb::FillBig);
    }
};

TBenchDatabase& Database()
{
    static TBenchDatabase db;
    return db;
}

void BM_FbInsertPrepared(benchmark::State& state)
{
    TBenchDatabase& b = Database();
    const QString nome = QStringLiteral("Produto de teste com acentuação");
    for (auto _ : state) {
        TFbTransaction tr(b.Db);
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
BENCHMARK(BM_FbInsertPrepared)->Unit(benchmark::kMillisecond);

void BM_FbFetchAll(benchmark::State& state)
{
    TBenchDatabase& b = Database();
    for (auto _ : state) {
        TFbTransaction tr(b.Db, {TFbIsolation::ReadCommitted, true});
        TFbStatement sel(tr, QStringLiteral("SELECT ID, NOME, VALOR, DIA FROM BIG"));
        sel.Execute();
        int rows = 0;
        while (sel.Fetch()) {
            for (int c = 0; c < 4; ++c) benchmark::DoNotOptimize(sel.Value(c));
            ++rows;
        }
        if (rows != QueryRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * QueryRows);
}
BENCHMARK(BM_FbFetchAll)->Unit(benchmark::kMillisecond);

// ---- the same work through bare fbclient calls ----

struct TRaw {
    Firebird::IMaster* Master = Firebird::fb_get_master_interface();
    Firebird::IStatus* Status = Master->getStatus();
    Firebird::ThrowStatusWrapper St{Status};
    Firebird::IAttachment* Att = nullptr;

    TRaw()
    {
        Firebird::IXpbBuilder* dpb = Master->getUtilInterface()->getXpbBuilder(&St, Firebird::IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&St, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&St, isc_dpb_lc_ctype, "UTF8");
        Firebird::IProvider* provider = Master->getDispatcher();
        const QByteArray file = Database().Params.Database.toUtf8();
        Att = provider->attachDatabase(&St, file.constData(), dpb->getBufferLength(&St), dpb->getBuffer(&St));
        provider->release();
        dpb->dispose();
    }
    ~TRaw()
    {
        Att->detach(&St);
        Status->dispose();
    }
};

void BM_FbInsertPreparedRaw(benchmark::State& state)
{
    TRaw raw;
    auto& st = raw.St;
    const QByteArray nome = QStringLiteral("Produto de teste com acentuação").toUtf8();
    for (auto _ : state) {
        Firebird::ITransaction* tra = raw.Att->startTransaction(&st, 0, nullptr);
        Firebird::IStatement* stmt = raw.Att->prepare(
            &st, tra, 0, "INSERT INTO INS (ID, NOME, VALOR, DIA) VALUES (?, ?, ?, ?)", 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata* meta = stmt->getInputMetadata(&st);
        std::vector<unsigned char> buffer(meta->getMessageLength(&st));
        const unsigned o[4] = {meta->getOffset(&st, 0), meta->getOffset(&st, 1), meta->getOffset(&st, 2), meta->getOffset(&st, 3)};
        for (unsigned i = 0; i < 4; ++i) *reinterpret_cast<short*>(&buffer[meta->getNullOffset(&st, i)]) = 0;
        for (int i = 0; i < InsertRows; ++i) {
            *reinterpret_cast<ISC_LONG*>(&buffer[o[0]]) = i;
            *reinterpret_cast<unsigned short*>(&buffer[o[1]]) = static_cast<unsigned short>(nome.size());
            memcpy(&buffer[o[1] + 2], nome.constData(), size_t(nome.size()));
            *reinterpret_cast<ISC_INT64*>(&buffer[o[2]]) = i * 12345LL;
            *reinterpret_cast<ISC_DATE*>(&buffer[o[3]]) = ISC_DATE(QDate(2024, 1, 1).addDays(i % 365).toJulianDay() - 2400001);
            stmt->execute(&st, tra, meta, buffer.data(), nullptr, nullptr);
        }
        meta->release();
        stmt->free(&st);
        tra->commit(&st);
    }
    state.SetItemsProcessed(state.iterations() * InsertRows);
}
BENCHMARK(BM_FbInsertPreparedRaw)->Unit(benchmark::kMillisecond);

void BM_FbFetchAllRaw(benchmark::State& state)
{
    TRaw raw;
    auto& st = raw.St;
    for (auto _ : state) {
        Firebird::ITransaction* tra = raw.Att->startTransaction(&st, 0, nullptr);
        Firebird::IStatement* stmt =
            raw.Att->prepare(&st, tra, 0, "SELECT ID, NOME, VALOR, DIA FROM BIG", 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata* meta = stmt->getOutputMetadata(&st);
        std::vector<unsigned char> buffer(meta->getMessageLength(&st));
        const unsigned o[4] = {meta->getOffset(&st, 0), meta->getOffset(&st, 1), meta->getOffset(&st, 2), meta->getOffset(&st, 3)};
        Firebird::IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        int rows = 0;
        while (rs->fetchNext(&st, buffer.data()) == Firebird::IStatus::RESULT_OK) {
            // The same conversions the layer makes, so that the figures compare like with like.
            benchmark::DoNotOptimize(*reinterpret_cast<ISC_LONG*>(&buffer[o[0]]));
            const auto len = *reinterpret_cast<unsigned short*>(&buffer[o[1]]);
            benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(&buffer[o[1] + 2]), len));
            benchmark::DoNotOptimize(*reinterpret_cast<ISC_INT64*>(&buffer[o[2]]));
            benchmark::DoNotOptimize(QDate::fromJulianDay(*reinterpret_cast<ISC_DATE*>(&buffer[o[3]]) + 2400001));
            ++rows;
        }
        rs->close(&st);
        meta->release();
        stmt->free(&st);
        tra->commit(&st);
        if (rows != QueryRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * QueryRows);
}
BENCHMARK(BM_FbFetchAllRaw)->Unit(benchmark::kMillisecond);

} // namespace
