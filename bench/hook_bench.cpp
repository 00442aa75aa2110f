// The global event hook's cost on a case list of 100,000 rows on the embedded database: the list
// opened and scrolled end to end (two scroll events per row) by a case whose handler passes every
// event to the hook, with the neutral hook and with the data module's real hook in the same run.
// Aim: the real hook at most 10 % slower.
#include "app/datamodule.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/entities/uniDataLogSIS.h"
#include "business/entities/uniDataLogSpeed.h"
#include "case/libCase.h"
#include "core/libDBManager.h"
#include "core/libfiles.h"
#include "platform/data/FbSQLConnection.h"
#include "BenchFirebird.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "support/test_paths.h"

namespace {

using namespace ordavo;

constexpr int kRows = 100000;

QString Installed(const char* file)
{
    QFile f(testsupport::SourceDir() + QStringLiteral("/install/SQL/") + QString::fromLatin1(file));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

// A case as every entity builds it: its handler hands each event to the global hook first.
class TBenchCase : public TCaseForm {
public:
    void Start() override
    {
        if (Started) return;
        OnEvent = [](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
            CaseGlobalEvent(sender, name, code, phase, obj);
        };
        TCaseForm::Start();
    }
};

struct THookBenchDatabase {
    QTemporaryDir Dir;
    platform::data::TFbSQLConnection Connection;
    TOvZeosFirebirdManager Manager;
    TCaseDBManager CaseManager{&Manager};
    TBenchCase Case;

    THookBenchDatabase()
    {
        benchfb::PrepareRoot();
        const QString path = Dir.filePath(QStringLiteral("hook.fdb"));
        Connection.Settings.Database = path;
        Connection.Settings.User = QStringLiteral("SYSDBA");
        Connection.CreateDatabase();
        for (const char* f : {"tb_usuariologado.sql", "tb_ajuste.sql", "tb_empresa.sql", "tb_logsis.sql",
                              "tb_logspeed.sql", "tr_logsis_sessao.sql", "tr_logspeed_sessao.sql"})
            Connection.ExecuteDirect(Installed(f));
        Connection.ExecuteScript(QStringLiteral(
            "CREATE TABLE CLIENTE (CLI_ID INTEGER NOT NULL PRIMARY KEY, CLI_NOME VARCHAR(60), "
            "CLI_CIDADE VARCHAR(40), CLI_DATA DATE, CLI_VALOR NUMERIC(18,4), EMP_UUID VARCHAR(36), "
            "SINCRO_DATAHORA TIMESTAMP);"
            "INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_COMPARTILHA) VALUES ('IDDEFAULT', 'PADRAO', 'itemTotal');"
            "INSERT INTO AJUSTE (AJU_UUID, AJU_VALOR) VALUES ('cfgLogApagarDias', '15');"));
        Connection.ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100000) DO BEGIN "
            "INSERT INTO CLIENTE (CLI_ID, CLI_NOME, CLI_CIDADE, CLI_DATA, CLI_VALOR, EMP_UUID) VALUES (:I, "
            "'Cliente Ana ' || :I, 'Cidade ' || MOD(:I, 500), DATEADD(MOD(:I, 3650) DAY TO DATE '2020-01-01'), "
            ":I * 1.25, 'IDDEFAULT'); I = I + 1; END END"));
        Connection.Disconnect();
        Manager.Database = path;
        Manager.SetConnection(&Connection);
        Manager.ApplyConfig();
        Manager.ConnectionOpen(false);
        SetDBMainManager(&Manager);
        CaseMainManager();
        // the installed screen definitions of the logs the real hook writes
        FileSetExeDir(benchfb::Installation() + QStringLiteral("/Bin"));
        FileDirInit();
        for (const char* d : {"logsis.xml", "logspeed.xml", "empresa.xml"})
            QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Estrutura/") + QString::fromLatin1(d),
                        FileDirEstrutura() + QString::fromLatin1(d));
        TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return QStringLiteral("IDDEFAULT"); };
        SetEmpresaServices(empresa);

        Case.ID = Case.TABLENAME = QStringLiteral("CLIENTE");
        Case.FORMNAME = QStringLiteral("Clientes");
        Case.KEYFIELD = QStringLiteral("CLI_ID");
        Case.SQL = Case.BaseSQL = QStringLiteral("SELECT CLIENTE.* FROM CLIENTE");
        Case.Manager = &CaseManager;
        const struct {
            const char* Name;
            TCaseFieldType Type;
        } fields[] = {{"CLI_ID", TCaseFieldType::cftNumeric},   {"CLI_NOME", TCaseFieldType::cftText},
                      {"CLI_CIDADE", TCaseFieldType::cftText},  {"CLI_DATA", TCaseFieldType::cftDate},
                      {"CLI_VALOR", TCaseFieldType::cftNumeric}, {"EMP_UUID", TCaseFieldType::cftText}};
        for (const auto& spec : fields) {
            TCaseField* f = Case.AddField();
            f->FIELDNAME = QString::fromLatin1(spec.Name);
            f->TABLENAME = Case.TABLENAME;
            f->FIELDTYPE = spec.Type;
            f->SetOptions(TCaseFieldOptions::FromText(QStringLiteral("cfoShowInGrid;cfoShowInSearch;cfoShowInInput;")));
        }
        Case.Start();
    }
};

THookBenchDatabase& Database()
{
    static THookBenchDatabase db;
    return db;
}

// Arg 0: the neutral hook; 1: the data module's hook.
void BM_HookCaseListScroll(benchmark::State& state)
{
    THookBenchDatabase& b = Database();
    if (state.range(0) == 1) InstallTrataEvento();
    else SetTrataEvento({});
    state.SetLabel(state.range(0) == 1 ? "data module hook" : "neutral hook");
    for (auto _ : state) {
        b.Case.DoEvent(TCaseEventCode::cevView, cepBefore);
        b.Case.OpenDataset(QString(), QStringLiteral("ORDER BY CLI_ID"));
        platform::data::TDataSet* list = b.Case.DataObject()->ReadDataset();
        int rows = 0;
        for (; !list->Eof(); list->Next()) {
            benchmark::DoNotOptimize(b.Case.GetKeyValue());
            ++rows;
        }
        if (rows != kRows) state.SkipWithError("wrong row count");
    }
    SetTrataEvento({});
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_HookCaseListScroll)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
