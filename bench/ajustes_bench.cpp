// 10,000 reads of one setting on the embedded database: through the settings with the cache in use
// (an enciphered connection), without it (one single-row query by key each), and the same
// single-row query run directly through the manager, for comparison.
#include "core/libAjustes.h"
#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "platform/data/FbSQLConnection.h"
#include "BenchFirebird.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace ordavo;

constexpr int kReads = 10000;

struct TAjustesBenchDatabase {
    QTemporaryDir Dir;
    platform::data::TFbSQLConnection Connection;
    TOvZeosFirebirdManager Manager;
    TOvAjustes Ajustes;

    TAjustesBenchDatabase()
    {
        benchfb::PrepareRoot();
        const QString path = Dir.filePath(QStringLiteral("ajustes.fdb"));
        Connection.Settings.Database = path;
        Connection.Settings.User = QStringLiteral("SYSDBA");
        Connection.CreateDatabase();
        Connection.ExecuteScript(QStringLiteral(
            "CREATE TABLE AJUSTE (AJU_UUID VARCHAR(100) NOT NULL, AJU_CATEGORIA VARCHAR(100), AJU_NOME VARCHAR(200), "
            "AJU_DETALHES BLOB SUB_TYPE TEXT, AJU_IDCONFIG VARCHAR(20), AJU_VALOR BLOB SUB_TYPE TEXT, "
            "AJU_PADRAO BLOB SUB_TYPE TEXT, AJU_LASTLOAD DATE, CONSTRAINT PK_AJUSTE PRIMARY KEY (AJU_UUID));"));
        Connection.ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 153) DO BEGIN "
            "INSERT INTO AJUSTE (AJU_UUID, AJU_VALOR) VALUES ('cfgAjuste' || :I, :I); I = I + 1; END END"));
        Connection.Disconnect();
        Manager.Database = path;
        Manager.SetConnection(&Connection);
        Manager.ApplyConfig();
        Manager.ConnectionOpen(false);
        Ajustes.Manager = &Manager;
        Ajustes.FileName = Dir.filePath(QStringLiteral("ajustes.xml"));
        // As many definitions as the program ships, the one read last in the file.
        QByteArray definitions = "<CONFIG>";
        for (int i = 0; i < 153; ++i)
            if (i != 42) definitions += "<AJUSTE><UUID>cfgAjuste" + QByteArray::number(i) + "</UUID></AJUSTE>";
        definitions += "<AJUSTE><UUID>cfgAjuste42</UUID><VALUE>0</VALUE></AJUSTE></CONFIG>";
        QFile file(Ajustes.FileName);
        if (file.open(QIODevice::WriteOnly)) file.write(definitions);
        file.close();
        Ajustes.Start();
    }
};

TAjustesBenchDatabase& Database()
{
    static TAjustesBenchDatabase db;
    return db;
}

void Reads(benchmark::State& state, bool cached)
{
    TAjustesBenchDatabase& b = Database();
    b.Manager.Encrypted = cached ? QStringLiteral("conexao-cifrada") : QString();
    const QString key = QStringLiteral("cfgAjuste42");
    for (auto _ : state) {
        for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(b.Ajustes.GetConfigValue(key));
    }
    if (b.Ajustes.GetConfigValue(key) != QLatin1String("42")) state.SkipWithError("wrong value");
    b.Manager.Encrypted.clear();
    state.SetItemsProcessed(state.iterations() * kReads);
}

void BM_GetConfigValueCached(benchmark::State& state)
{
    Reads(state, true);
}
BENCHMARK(BM_GetConfigValueCached)->Unit(benchmark::kMillisecond);

void BM_GetConfigValueUncached(benchmark::State& state)
{
    Reads(state, false);
}
BENCHMARK(BM_GetConfigValueUncached)->Unit(benchmark::kMillisecond);

void BM_GetConfigValueRawQuery(benchmark::State& state)
{
    TAjustesBenchDatabase& b = Database();
    const QString sql = QStringLiteral("SELECT AJU_VALOR FROM AJUSTE WHERE AJU_UUID = 'cfgAjuste42'");
    for (auto _ : state) {
        for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(DBGetValueString(&b.Manager, sql));
    }
    state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(BM_GetConfigValueRawQuery)->Unit(benchmark::kMillisecond);

} // namespace
