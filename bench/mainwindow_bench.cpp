// The main window: the start of the process up to the main window shown on an existing database
// (aim: under 1.5 s) against the connection and structure check alone, and the refresh cycle of the
// main window (aim: under 200 ms) against its notice counts alone.
#include "BenchFirebird.h"
#include "support/initial_code_prompt.h"
#include "app/datamodule.h"
#include "app/formPrincipal.h"
#include "app/libApplication.h"
#include "business/entities/people/uniDataUsuario.h"
#include "core/libApplication.h"
#include "core/libDBManager.h"
#include "core/libDBScript.h"
#include "core/libfiles.h"
#include "core/libfirebird.h"
#include "platform/data/FbSQLConnection.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include "support/test_paths.h"

namespace {

// The run's installation with the installation tree and a first start made (the database exists).
bool PrepareInstallation()
{
    static bool ready = [] {
        const QString root = benchfb::Installation();
        const QString source = testsupport::SourceDir() + QStringLiteral("/install");
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = root + file.mid(source.size());
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::remove(target);
            QFile::copy(file, target);
        }
        QFile seg(root + QStringLiteral("/Configura/segmento.ini"));
        if (seg.open(QIODevice::WriteOnly)) seg.write("[PADRAO]\r\nsegmento=gsComercio\r\n");
        seg.close();
        ordavo::FileSetExeDir(root + QStringLiteral("/Bin"));
        ordavo::SetAccessCodePrompt(testsupport::InitialCodePrompt());
        ordavo::SetParams({});
        std::unique_ptr<QWidget> first = ordavo::ApplicationStart();
        const bool ok = first != nullptr;
        first.reset();
        ordavo::ApplicationEnd();
        return ok;
    }();
    return ready;
}

void BM_StartToMainWindow(benchmark::State& state)
{
    if (!PrepareInstallation()) {
        state.SkipWithError("the first start failed");
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<QWidget> form = ordavo::ApplicationStart();
        if (!form) {
            state.SkipWithError("start failed");
            break;
        }
        form->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.get());
        form.reset();
        ordavo::ApplicationEnd();
    }
}
BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// The part of the start the database itself costs: connect and check the structure for updates.
void BM_ConnectAndStructureCheck(benchmark::State& state)
{
    if (!PrepareInstallation()) {
        state.SkipWithError("the first start failed");
        return;
    }
    for (auto _ : state) {
        platform::data::TFbSQLConnection connection;
        ordavo::TOvZeosFirebirdManager manager;
        manager.Database = ordavo::FirebirdDatabasePath();
        manager.SetConnection(&connection);
        manager.IsServer = true;
        manager.Connect(0, false);
        ordavo::TOvDBScript script(&manager);
        script.UpdateDatabase();
        benchmark::DoNotOptimize(connection.Connected());
    }
}
BENCHMARK(BM_ConnectAndStructureCheck)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MainWindowRefresh(benchmark::State& state)
{
    if (!PrepareInstallation()) {
        state.SkipWithError("the first start failed");
        return;
    }
    std::unique_ptr<QWidget> form = ordavo::ApplicationStart();
    auto* window = dynamic_cast<ordavo::TfrPrincipal*>(form.get());
    if (!window) {
        state.SkipWithError("no main window");
        return;
    }
    window->show();
    QApplication::processEvents();
    for (auto _ : state) {
        window->RefreshCycle();
        QApplication::processEvents();
    }
    form.reset();
    ordavo::ApplicationEnd();
}
BENCHMARK(BM_MainWindowRefresh)->Unit(benchmark::kMillisecond);

// The database work of a refresh: the notice counts alone.
void BM_NoticeCounts(benchmark::State& state)
{
    if (!PrepareInstallation()) {
        state.SkipWithError("the first start failed");
        return;
    }
    std::unique_ptr<QWidget> form = ordavo::ApplicationStart();
    if (!form) {
        state.SkipWithError("start failed");
        return;
    }
    for (auto _ : state) {
        int total = 0;
        for (const ordavo::TAvisoSource& s : ordavo::AvisoSources()) total += s.Count();
        benchmark::DoNotOptimize(total);
    }
    form.reset();
    ordavo::ApplicationEnd();
}
BENCHMARK(BM_NoticeCounts)->Unit(benchmark::kMillisecond);

} // namespace
