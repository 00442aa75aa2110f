// The embedded engine in its two modes: the program's own Firebird root (SuperClassic, which lets
// the station's processes share the database file) against a root in Super mode (one process
// holds the file), each inserting InsertRows rows with a prepared statement in one transaction and
// reading QueryRows rows to the end. SuperClassic should stay within 20% of Super.
//
// The client takes its root once per process, so each mode runs in a copy of this program that
// prints its times; the benchmarks report them as their iteration times (manual time), and the
// SuperClassic ones add the ratio to Super as a counter.
#include "BenchFirebird.h"
#include "platform/data/firebird/FbConnection.h"
#include "platform/data/firebird/FbRoot.h"
#include "platform/data/firebird/FbStatement.h"
#include "platform/data/firebird/FbTransaction.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <vector>

using namespace platform::data;

namespace {

const char* const ModeVariable = "ORDAVO_BENCH_FB_MODE";
constexpr int Repetitions = 5;

struct TModeTimes {
    std::vector<double> Insert;  // seconds per repetition
    std::vector<double> Fetch;
    QString Error;
};

// In the copy: the root of the mode, a database with BIG filled, then the timed work.
int RunMode(const QString& mode)
{
    QTemporaryDir dir;
    if (mode == QLatin1String("SuperClassic")) {
        benchfb::PrepareRoot();  // the program's own root
    } else {
        const QString root = dir.filePath(QStringLiteral("super"));
        FirebirdMakeRoot(root);
        QFile conf(root + QStringLiteral("/firebird.conf"));
        if (!conf.open(QIODevice::ReadOnly)) return 2;
        QByteArray text = conf.readAll();
        conf.close();
        text.replace("ServerMode = SuperClassic", "ServerMode = Super");
        if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate) || conf.write(text) != text.size()) return 2;
        conf.close();
        qputenv("FIREBIRD", QFile::encodeName(root));
    }
    std::printf("root %s\n", qgetenv("FIREBIRD").constData());

    TFbConnectParams params;
    params.Database = dir.filePath(QStringLiteral("mode.fdb"));
    TFbConnection db;
    db.CreateDatabase(params);
    db.ExecuteScript(benchfb::CreateTables + QStringLiteral("COMMIT;"));
    db.ExecuteDirect(benchfb::FillBig);

    const QString nome = QStringLiteral("Produto de teste com acentuação");
    for (int r = 0; r < Repetitions; ++r) {
        QElapsedTimer timer;
        timer.start();
        TFbTransaction tr(db);
        TFbStatement ins(tr, QStringLiteral("INSERT INTO INS (ID, NOME, VALOR, DIA) VALUES (:ID, :NOME, :VALOR, :DIA)"));
        for (int i = 0; i < benchfb::InsertRows; ++i) {
            ins.SetParam(0, i);
            ins.SetParam(1, nome);
            ins.SetParam(2, QVariant::fromValue(platform::Currency::FromRaw(i * 12345LL)));
            ins.SetParam(3, QDate(2024, 1, 1).addDays(i % 365));
            ins.Execute();
        }
        tr.Commit();
        std::printf("insert %lld\n", static_cast<long long>(timer.nsecsElapsed()));
    }
    for (int r = 0; r < Repetitions; ++r) {
        QElapsedTimer timer;
        timer.start();
        TFbTransaction tr(db, {TFbIsolation::ReadCommitted, true});
        TFbStatement sel(tr, QStringLiteral("SELECT ID, NOME, VALOR, DIA FROM BIG"));
        sel.Execute();
        int rows = 0;
        while (sel.Fetch()) {
            for (int c = 0; c < 4; ++c) benchmark::DoNotOptimize(sel.Value(c));
            ++rows;
        }
        if (rows != benchfb::QueryRows) return 3;
        std::printf("fetch %lld\n", static_cast<long long>(timer.nsecsElapsed()));
    }
    std::fflush(stdout);
    return 0;
}

// The times of a mode, measured once per run by a copy of this program.
const TModeTimes& Times(const QString& mode)
{
    static std::map<QString, TModeTimes> cache;
    const auto found = cache.find(mode);
    if (found != cache.end()) return found->second;
    TModeTimes& times = cache[mode];
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("FIREBIRD"));
    env.insert(QString::fromLatin1(ModeVariable), mode);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        times.Error = QStringLiteral("the %1 run failed: %2").arg(mode, QString::fromLocal8Bit(child.readAllStandardError()));
        return times;
    }
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 2) continue;
        const double seconds = words[1].toDouble() / 1e9;
        if (words[0] == "insert") times.Insert.push_back(seconds);
        if (words[0] == "fetch") times.Fetch.push_back(seconds);
    }
    if (times.Insert.size() != Repetitions || times.Fetch.size() != Repetitions)
        times.Error = QStringLiteral("the %1 run reported no times").arg(mode);
    return times;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void Report(benchmark::State& state, const char* mode, bool fetch)
{
    const TModeTimes& times = Times(QString::fromLatin1(mode));
    if (!times.Error.isEmpty()) {
        state.SkipWithError(times.Error.toStdString().c_str());
        return;
    }
    const std::vector<double>& values = fetch ? times.Fetch : times.Insert;
    std::size_t i = 0;
    for (auto _ : state) state.SetIterationTime(values[i++ % values.size()]);
    state.SetItemsProcessed(state.iterations() * (fetch ? benchfb::QueryRows : benchfb::InsertRows));
    if (QLatin1String(mode) == QLatin1String("SuperClassic")) {
        const TModeTimes& super = Times(QStringLiteral("Super"));
        if (super.Error.isEmpty())
            state.counters["vs_super"] = Median(values) / Median(fetch ? super.Fetch : super.Insert);
    }
}

void BM_FbModeInsert(benchmark::State& state, const char* mode) { Report(state, mode, false); }
void BM_FbModeFetch(benchmark::State& state, const char* mode) { Report(state, mode, true); }

BENCHMARK_CAPTURE(BM_FbModeInsert, Super, "Super")->UseManualTime()->Iterations(Repetitions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FbModeInsert, SuperClassic, "SuperClassic")
    ->UseManualTime()->Iterations(Repetitions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FbModeFetch, Super, "Super")->UseManualTime()->Iterations(Repetitions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FbModeFetch, SuperClassic, "SuperClassic")
    ->UseManualTime()->Iterations(Repetitions)->Unit(benchmark::kMillisecond);

} // namespace

int benchfb::RunModeChild()
{
    const QString mode = qEnvironmentVariable(ModeVariable);
    if (mode.isEmpty()) return -1;
    try {
        return RunMode(mode);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
