// The till on the embedded database with the installed structure.
// - TCaseVenda::OpenComanda by number among 100,000 sales with 1,000 open comandas (found, totals
//   re-posted, items, payments and weights opened), next to the indexed SELECT of the comanda
//   through the raw Firebird layer. Aim: under 10 ms a comanda.
// - TCasePDVLog::LancaLogAtual (marker, cut, the sale's figures, the insert with its bound details
//   and the trigger that fills the session columns), next to the bare INSERT. Aim: under 2 ms a
//   line.
#include "business/entities/sales/uniDataPDVLog.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/uniDataEmpresa.h"
#include "case/libCase.h"
#include "core/libAjustes.h"
#include "core/libApplication.h"
#include "core/libDBManager.h"
#include "core/libfiles.h"
#include "platform/data/FbSQLConnection.h"
#include "platform/data/SQLQuery.h"
#include "BenchFirebird.h"
#include "BenchVenda.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace ordavo;

using benchvenda::Installed;

struct TPDVBenchDatabase {
    QTemporaryDir Dir;
    platform::data::TFbSQLConnection Connection;
    TOvZeosFirebirdManager Manager;
    TCaseDBManager CaseManager{&Manager};
    std::unique_ptr<TCaseVenda> Venda;

    TPDVBenchDatabase()
    {
        benchvenda::PrepareInstallation({"venda.xml", "vendaitem.xml", "vendaforma.xml", "vendacusto.xml", "vendaitemsub.xml",
                                         "vendapeso.xml", "vendaimagem.xml", "formapaga.xml", "produto.xml", "empresa.xml",
                                         "pessoa.xml", "funcionario.xml", "pdvlog.xml", "usuario.xml"});
        SetParams({QStringLiteral("TOOLS")});
        const QString path = Dir.filePath(QStringLiteral("pdv.fdb"));
        benchvenda::CreateDatabase(Connection, path,
                                   {"tb_ajuste.sql", "tb_empresa.sql", "tb_usuario.sql", "tb_funcionario.sql", "tb_pessoa.sql",
                                    "tb_usuariologado.sql", "tb_produto.sql", "tb_produtopromo.sql", "tb_formapaga.sql",
                                    "tb_venda.sql", "tb_vendaitem.sql", "tb_vendaforma.sql", "tb_vendacusto.sql",
                                    "tb_vendaitemsub.sql", "tb_vendapeso.sql", "tb_vendaimagem.sql", "tb_pdvlog.sql"});
        benchvenda::RunInstalled(Connection, {"ix_vei_venda.sql", "ix_vef_venda.sql", "ix_ven_status.sql", "ix_ven_comanda.sql",
                                              "tr_venda_alterada.sql", "tr_vendaitem_seq.sql", "tr_vendaforma_alterada.sql",
                                              "tr_pdvlog_sessao.sql", "sp_vendapromo.sql"});
        Connection.ExecuteDirect(QStringLiteral(
            "INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_ATIVO, EMP_COMPARTILHA) VALUES ('IDDEFAULT', 'M', 1, "
            "'itemTotal')"));
        // 100,000 sales; every hundredth an open comanda (numbers 1 to 1,000) with three items
        Connection.ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100000) DO BEGIN "
            "INSERT INTO VENDA (VEN_UUID, EMP_UUID, PES_UUID, VEN_STATUS, VEN_NUMEROCOMANDA, VEN_TOTAL) VALUES ('V' || :I, "
            "'IDDEFAULT', 'IDDEFAULT', IIF(MOD(:I, 100) = 0, 'itemComanda', 'itemVenda'), IIF(MOD(:I, 100) = 0, :I / 100 + 1, "
            "MOD(:I, 1000) + 1), 10); "
            "IF (MOD(I, 100) = 0) THEN BEGIN "
            "INSERT INTO VENDAITEM (VEI_UUID, VEN_UUID, PRO_UUID, VEI_QTDE, VEI_VALOR) VALUES ('A' || :I, 'V' || :I, 'P', 1, 4); "
            "INSERT INTO VENDAITEM (VEI_UUID, VEN_UUID, PRO_UUID, VEI_QTDE, VEI_VALOR) VALUES ('B' || :I, 'V' || :I, 'P', 2, 3); "
            "INSERT INTO VENDAITEM (VEI_UUID, VEN_UUID, PRO_UUID, VEI_QTDE, VEI_VALOR) VALUES ('C' || :I, 'V' || :I, 'P', 1, 9); "
            "END I = I + 1; END END"));
        Connection.Disconnect();
        Manager.Database = path;
        Manager.SetConnection(&Connection);
        Manager.ApplyConfig();
        Manager.ConnectionOpen(false);
        Connection.ExecuteDirect(QStringLiteral(
            "INSERT INTO USUARIOLOGADO (USU_UUID, EMP_UUID, FUN_UUID, PDV_UUID) VALUES ('U', 'IDDEFAULT', 'F', 'PDV1')"));
        SetDBMainManager(&Manager);
        TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return QStringLiteral("IDDEFAULT"); };
        SetEmpresaServices(empresa);
        for (TCaseForm* c : std::initializer_list<TCaseForm*>{&CaseEmpresa(), &CasePDVLog()}) {
            c->SetDataObject(nullptr);
            c->Started = false;
            c->Fields.clear();
            c->Loaded = false;
            c->KeyFieldCache = nullptr;
        }
        Ajustes().Reset();
        Ajustes().Start();
        Venda = std::make_unique<TCaseVenda>(&CaseManager);
        Venda->Start();
    }
};

TPDVBenchDatabase& Database()
{
    static TPDVBenchDatabase db;
    return db;
}

void BM_PDVOpenComanda(benchmark::State& state)
{
    TPDVBenchDatabase& b = Database();
    int n = 0;
    for (auto _ : state) {
        b.Venda->OpenComanda(1 + (n++ * 37) % 1000);
        benchmark::DoNotOptimize(b.Venda->GetKeyValue());
    }
}
BENCHMARK(BM_PDVOpenComanda)->Unit(benchmark::kMillisecond);

void BM_PDVComandaSelectBare(benchmark::State& state)
{
    TPDVBenchDatabase& b = Database();
    platform::data::TSQLQuery q(&b.Connection);
    q.SetSQL(QStringLiteral("SELECT * FROM VENDA WHERE VEN_NUMEROCOMANDA = :N AND VEN_STATUS = 'itemComanda'"));
    int n = 0;
    for (auto _ : state) {
        q.Close();
        q.ParamByName(QStringLiteral("N")).SetAsInteger(1 + (n++ * 37) % 1000);
        q.Open();
        benchmark::DoNotOptimize(q.Fields()[0].AsString());
    }
    q.Close();
}
BENCHMARK(BM_PDVComandaSelectBare)->Unit(benchmark::kMillisecond);

void BM_PDVLancaLogAtual(benchmark::State& state)
{
    TPDVBenchDatabase& b = Database();
    b.Venda->OpenComanda(500);
    for (auto _ : state) CasePDVLog().LancaLogAtual(QStringLiteral("ADICIONANDO [PRODUTO] NA COMANDA"), b.Venda.get());
}
BENCHMARK(BM_PDVLancaLogAtual)->Unit(benchmark::kMillisecond);

void BM_PDVLogInsertBare(benchmark::State& state)
{
    TPDVBenchDatabase& b = Database();
    for (auto _ : state)
        b.Connection.ExecuteDirect(QStringLiteral("INSERT INTO PDVLOG (PDL_DETALHES, PDL_COMANDA, PDL_QTDE, PDL_TOTAL) "
                                                  "VALUES ('ADICIONANDO PRODUTO X NA COMANDA', 500, 4, 19)"));
}
BENCHMARK(BM_PDVLogInsertBare)->Unit(benchmark::kMillisecond);

} // namespace
