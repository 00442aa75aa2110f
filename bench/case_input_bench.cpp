// The company edit screen: built for its installed definition (target under 150 ms) and shown
// again for the next record (target under 20 ms), on the embedded database.
#include "BenchFirebird.h"
#include "case/formCaseInput.h"
#include "case/libCase.h"
#include "core/libDBManager.h"
#include "core/libfiles.h"
#include "platform/data/FbSQLConnection.h"
#include "ui/libForms.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include "support/test_paths.h"

namespace {

using namespace ordavo;

struct TEditBench {
    platform::data::TFbSQLConnection Connection;
    TOvZeosFirebirdManager Manager;
    TCaseDBManager CaseManager{&Manager};
    TCaseForm Case;

    TEditBench()
    {
        benchfb::PrepareRoot();
        FileSetExeDir(benchfb::Installation() + QStringLiteral("/Bin"));
        FileDirInit();
        const QString definition = FileDirEstrutura() + QStringLiteral("empresa.xml");
        QFile::remove(definition);
        QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Estrutura/empresa.xml"), definition);
        TCaseForm d;
        d.LoadFromFile(definition);
        QStringList columns;
        for (const auto& f : d.Fields) {
            QString type = QStringLiteral("VARCHAR(200)");
            if (f->FIELDTYPE == TCaseFieldType::cftBoolean) type = QStringLiteral("SMALLINT");
            else if (f->FIELDTYPE == TCaseFieldType::cftDate) type = QStringLiteral("DATE");
            else if (f->FIELDTYPE == TCaseFieldType::cftNumeric) type = QStringLiteral("INTEGER");
            else if (f->FIELDTYPE == TCaseFieldType::cftImage) type = QStringLiteral("BLOB SUB_TYPE 0");
            if (f->FIELDNAME == d.KEYFIELD) type = QStringLiteral("VARCHAR(38) NOT NULL PRIMARY KEY");
            columns << f->FIELDNAME + u' ' + type;
        }
        const QString path = QDir(benchfb::Installation()).filePath(QStringLiteral("edicao.fdb"));
        QFile::remove(path);
        Connection.Settings.Database = path;
        Connection.Settings.User = QStringLiteral("SYSDBA");
        Connection.CreateDatabase();
        Connection.ExecuteScript(QStringLiteral("CREATE TABLE EMPRESA (") + columns.join(QStringLiteral(", ")) +
                                 QStringLiteral(");"));
        Connection.ExecuteDirect(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO) "
                                                "VALUES ('IDDEFAULT', 'PADRAO', 'EMPRESA PADRAO LTDA', 1)"));
        Connection.Disconnect();
        Manager.Database = path;
        Manager.SetConnection(&Connection);
        Manager.ApplyConfig();
        Manager.ConnectionOpen(false);
        Case.DefinitionFile = QStringLiteral("empresa.xml");
        Case.Manager = &CaseManager;
        Case.Start();
        Case.OpenDataset();
    }
};

TEditBench& Bench()
{
    static TEditBench b;
    return b;
}

void BM_EditScreenBuild(benchmark::State& state)
{
    TEditBench& b = Bench();
    b.Case.DataObject()->Edit();
    for (auto _ : state) {
        TCaseFormInput holder(b.Case);
        holder.Start();
        benchmark::DoNotOptimize(holder.Screen());
    }
    b.Case.DataObject()->Cancel();
}
BENCHMARK(BM_EditScreenBuild)->Unit(benchmark::kMillisecond);

void BM_EditScreenShowAgain(benchmark::State& state)
{
    TEditBench& b = Bench();
    DialogTestBegin();
    TCaseFormInput& holder = b.Case.InputHolder();
    b.Case.DataObject()->Edit();
    holder.Start();
    for (auto _ : state) {
        b.Case.DataObject()->Edit();
        holder.Start();
        DialogTestAnswer([](TOvForm& form) {
            form.Form->show();
            QApplication::processEvents();
            return mrCancel;
        });
        benchmark::DoNotOptimize(holder.Show());
    }
    DialogTestEnd();
}
BENCHMARK(BM_EditScreenShowAgain)->Unit(benchmark::kMillisecond);

} // namespace
