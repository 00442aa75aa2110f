// The NF-e record on the embedded database with the installed structure: one note of 990 items.
// - BM_NfeRegistro990ItensIdaEVolta: the note into the document model (DataSetToDoda) and the
//   document back into the note (DodaToDataset, which rewrites every sub-row in one transaction).
// - BM_NfeRegistro990ItensSelectBare: the bare SELECT of the same rows (the note and its items)
//   on the raw Firebird layer, in the same run. Aim: the first under 4 times the second.
#include "business/fiscal/records/nfe/uniDataNfe.h"
#include "case/libCase.h"
#include "case/libCaseData.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libApplication.h"
#include "core/libDBManager.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"
#include "doda/dfe/nfe/NFeEscritaComum.h"
#include "platform/data/SQLQuery.h"
#include "BenchVenda.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace ordavo;

constexpr int kNfeItens = 990;

struct TNfeBenchDatabase {
    QTemporaryDir Dir;
    platform::data::TFbSQLConnection Connection;
    TOvZeosFirebirdManager Manager;
    TCaseDBManager CaseManager{&Manager};
    std::unique_ptr<TCaseNfe> Nfe;
    QString Nota;

    TNfeBenchDatabase()
    {
        benchvenda::PrepareInstallation({"NFE.xml", "nfedet.xml", "nferef.xml", "nfevol.xml", "nfepag.xml", "nfedup.xml",
                                         "nfereboque.xml", "nfedetgcred.xml", "nfedetarma.xml", "nfedetdi.xml",
                                         "nfedetdiadi.xml", "nfedetexport.xml", "nfedetrastro.xml", "nfedetorigcomb.xml",
                                         "fiscalnumero.xml", "empresa.xml", "pessoa.xml", "produto.xml", "produtogtin.xml",
                                         "produtoempresa.xml", "ibpt.xml"});
        SetParams({QStringLiteral("TOOLS")});
        const QString path = Dir.filePath(QStringLiteral("nfe.fdb"));
        benchvenda::CreateDatabase(
            Connection, path,
            {"tb_sistema.sql", "tb_ajuste.sql", "tb_empresa.sql", "tb_usuario.sql", "tb_funcionario.sql", "tb_pessoa.sql",
             "tb_produto.sql", "tb_produtogtin.sql", "tb_produtoempresa.sql", "tb_ibpt.sql", "tb_fiscalnumero.sql",
             "tb_nfe.sql", "tb_nfedet.sql", "tb_nferef.sql", "tb_nfevol.sql", "tb_nfepag.sql", "tb_nfedup.sql",
             "tb_nfereboque.sql", "tb_nfedetgcred.sql", "tb_nfedetarma.sql", "tb_nfedetdi.sql", "tb_nfedetdiadi.sql",
             "tb_nfedetexport.sql", "tb_nfedetrastro.sql", "tb_nfedetorigcomb.sql"});
        benchvenda::RunInstalled(Connection, {"ix_nde_nfe.sql", "tr_nfedet_exclui.sql", "tr_nfedetdi_exclui.sql",
                                              "sp_fiscalnumero_gera.sql"});
        Connection.Disconnect();
        Manager.Database = path;
        Manager.SetConnection(&Connection);
        Manager.ApplyConfig();
        Manager.ConnectionOpen(false);
        SetDBMainManager(&Manager);
        Ajustes().Reset();
        Ajustes().Start();
        // the note, made from a 990-item document through the record itself
        Nfe = std::make_unique<TCaseNfe>(&CaseManager);
        Nfe->Start();
        Nfe->OpenDataset();
        doda::TDODaNFe componente;
        nfeescrita::PreencherNFe(*componente.Documentos->Add()->NFe, 55, 4.00, kNfeItens);
        Nfe->DataObject()->Append();
        Nfe->DodaToDataset(componente);
        Nfe->DataObject()->Post();
        Nota = Nfe->GetKeyValue();
        Nfe->OpenDataset(QStringLiteral("WHERE NFE_UUID = ") + DBQuotedStr(Nota));
    }
};

TNfeBenchDatabase& NfeBase()
{
    static TNfeBenchDatabase db;
    return db;
}

void BM_NfeRegistro990ItensIdaEVolta(benchmark::State& state)
{
    TNfeBenchDatabase& b = NfeBase();
    for (auto _ : state) {
        doda::TDODaNFe componente;
        b.Nfe->DataSetToDoda(componente);
        if (componente.Documentos->GetItem(0)->NFe->det->Count() != kNfeItens) state.SkipWithError("itens faltando");
        b.Nfe->DataObject()->Edit();
        b.Nfe->DodaToDataset(componente);
        b.Nfe->DataObject()->Post();
    }
}
BENCHMARK(BM_NfeRegistro990ItensIdaEVolta)->Unit(benchmark::kMillisecond);

// The first half alone: where the round trip's time goes.
void BM_NfeRegistro990ItensIda(benchmark::State& state)
{
    TNfeBenchDatabase& b = NfeBase();
    for (auto _ : state) {
        doda::TDODaNFe componente;
        b.Nfe->DataSetToDoda(componente);
        benchmark::DoNotOptimize(componente.Documentos->Count());
    }
}
BENCHMARK(BM_NfeRegistro990ItensIda)->Unit(benchmark::kMillisecond);

void BM_NfeRegistro990ItensSelectBare(benchmark::State& state)
{
    TNfeBenchDatabase& b = NfeBase();
    for (auto _ : state) {
        int linhas = 0;
        for (const char* sql : {"SELECT * FROM NFE WHERE NFE_UUID = :N", "SELECT * FROM NFEDET WHERE NFE_UUID = :N"}) {
            auto q = b.Manager.CreateQuery(QString::fromLatin1(sql), true, true);
            q->ParamByName(QStringLiteral("N")).SetAsString(b.Nota);
            q->Open();
            for (q->First(); !q->Eof(); q->Next()) {
                for (const auto& f : q->Fields()) benchmark::DoNotOptimize(f->AsVariant());
                ++linhas;
            }
        }
        if (linhas != kNfeItens + 1) state.SkipWithError("linhas faltando");
    }
}
BENCHMARK(BM_NfeRegistro990ItensSelectBare)->Unit(benchmark::kMillisecond);

} // namespace
