// The sale totals and the counter's item insert on the embedded database with the installed
// structure.
// - TCaseVenda::AjustaTotal with the item sums on a sale of 1,000 items, next to the bare sums
//   query in the same run. Aim: under 5 ms a total.
// - TCaseVendaItem::AdicionaProduto (package rounding, product rule, insert, promotions procedure
//   with 100 promotions, totals posted) as one sale grows to 500 items, next to the bare INSERT.
//   Aim: under 10 ms an item.
#include "business/entities/finance/uniDataFormaPaga.h"
#include "business/entities/products/uniDataProduto.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaItem.h"
#include "business/entities/uniDataEmpresa.h"
#include "case/libCase.h"
#include "core/libAjustes.h"
#include "core/libApplication.h"
#include "core/libDBManager.h"
#include "core/libfiles.h"
#include "platform/data/FbSQLConnection.h"
#include "BenchFirebird.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "support/test_paths.h"

namespace {

using namespace ordavo;

QString Installed(const QString& name)
{
    QFile f(testsupport::SourceDir() + QStringLiteral("/install/SQL/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

struct TVendaBenchDatabase {
    QTemporaryDir Dir;
    platform::data::TFbSQLConnection Connection;
    TOvZeosFirebirdManager Manager;
    TCaseDBManager CaseManager{&Manager};
    std::unique_ptr<TCaseVenda> Venda;

    TVendaBenchDatabase()
    {
        benchfb::PrepareRoot();
        FileSetExeDir(benchfb::Installation() + QStringLiteral("/Bin"));
        FileDirInit();
        QDir().mkpath(FileDirEstrutura());
        for (const char* d : {"venda.xml", "vendaitem.xml", "vendaforma.xml", "vendacusto.xml", "vendaitemsub.xml",
                              "vendapeso.xml", "vendaimagem.xml", "formapaga.xml", "boletoconta.xml", "produto.xml",
                              "produtogtin.xml", "produtoempresa.xml", "empresa.xml", "pessoa.xml", "funcionario.xml"}) {
            QFile::remove(FileDirEstrutura() + QString::fromLatin1(d));
            QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Estrutura/") + QString::fromLatin1(d),
                        FileDirEstrutura() + QString::fromLatin1(d));
        }
        SetParams({QStringLiteral("TOOLS")});
        const QString path = Dir.filePath(QStringLiteral("venda.fdb"));
        Connection.Settings.Database = path;
        Connection.Settings.User = QStringLiteral("SYSDBA");
        Connection.CreateDatabase();
        for (const char* f : {"tb_ajuste.sql", "tb_empresa.sql", "tb_usuario.sql", "tb_funcionario.sql", "tb_pessoa.sql",
                              "tb_produto.sql", "tb_produtogtin.sql", "tb_produtoempresa.sql", "tb_produtopromo.sql",
                              "tb_produtoestoque.sql", "tb_boletoconta.sql", "tb_formapaga.sql", "tb_venda.sql",
                              "tb_vendaitem.sql", "tb_vendaforma.sql", "tb_vendacusto.sql", "tb_vendaitemsub.sql",
                              "tb_vendapeso.sql", "tb_vendaimagem.sql"})
            Connection.ExecuteDirect(Installed(QString::fromLatin1(f)));
        for (const QString& line : Installed(QStringLiteral("database.txt")).split(u'\n'))
            if (line.startsWith(QLatin1String("GENERATOR;SQL;CREATE;")) ||
                (line.startsWith(QLatin1String("INDEX;SQL;CREATE;")) && !line.contains(QLatin1String("PRODUTOESTOQUE"))))
                Connection.ExecuteDirect(line.section(u';', 3).trimmed());
        for (const char* f : {"ix_vei_venda.sql", "ix_vef_venda.sql", "ix_ven_status.sql", "ix_prm_desco.sql", "tr_venda_alterada.sql", "tr_vendaitem_seq.sql", "tr_vendaforma_alterada.sql",
                              "sp_vendapromo.sql", "sp_vendachecapagamento.sql", "dt_formapaga.sql"})
            Connection.ExecuteDirect(Installed(QString::fromLatin1(f)));
        Connection.ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN "
            "INSERT INTO PRODUTO (PRO_UUID, EMP_UUID, PRO_CODBARRAS, PRO_DESCRICAO, PRO_ATIVO, PRO_VAL_VENDA1, "
            "PRO_EST_ATUAL, PRO_REG_VENDAFRACIONA) VALUES ('P' || :I, 'IDDEFAULT', '' || (100000 + :I), 'PRODUTO ' || :I, "
            "1, 4.5, 1000000, 1); "
            "IF (I < 100) THEN INSERT INTO PRODUTOPROMO (PRM_UUID, PRO_UUID_VENDA, PRM_QTDE_VENDA, PRO_UUID_DESCO, "
            "PRM_QTDE_DESCO, PRM_TIPO, PRM_DESCONTO) VALUES ('M' || :I, 'P' || :I, 2, 'P' || :I, 1, 'itemPercentual', 5); "
            "I = I + 1; END END"));
        Connection.ExecuteDirect(QStringLiteral(
            "INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_ATIVO, EMP_COMPARTILHA) VALUES ('IDDEFAULT', 'M', 1, "
            "'itemTotal')"));
        Connection.ExecuteDirect(QStringLiteral(
            "INSERT INTO VENDA (VEN_UUID, EMP_UUID, PES_UUID, VEN_STATUS) VALUES ('GRANDE', 'IDDEFAULT', 'IDDEFAULT', "
            "'itemComanda')"));
        Connection.ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN "
            "INSERT INTO VENDAITEM (VEI_UUID, VEN_UUID, PRO_UUID, VEI_QTDE, VEI_VALOR, VEI_DESCONTO) VALUES ('I' || :I, "
            "'GRANDE', 'P' || MOD(:I, 1000), 1 + MOD(:I, 3), 4.5, 0.1); I = I + 1; END END"));
        Connection.Disconnect();
        Manager.Database = path;
        Manager.SetConnection(&Connection);
        Manager.ApplyConfig();
        Manager.ConnectionOpen(false);
        SetDBMainManager(&Manager);
        TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return QStringLiteral("IDDEFAULT"); };
        SetEmpresaServices(empresa);
        // the program-wide cases the sale reaches start on this database
        for (TCaseForm* c : std::initializer_list<TCaseForm*>{&CaseProduto(), &CaseFormaPaga()}) {
            c->SetDataObject(nullptr);
            c->Started = false;
            c->Fields.clear();
            c->Subdetails.clear();
            c->Searches.clear();
            c->Loaded = false;
            c->KeyFieldCache = nullptr;
        }
        Ajustes().Reset();
        Ajustes().Start();
        Venda = std::make_unique<TCaseVenda>(&CaseManager);
        Venda->Start();
    }
};

TVendaBenchDatabase& Database()
{
    static TVendaBenchDatabase db;
    return db;
}

void BM_VendaAjustaTotal1000Itens(benchmark::State& state)
{
    TVendaBenchDatabase& b = Database();
    b.Venda->OpenDataset(QStringLiteral("WHERE VENDA.VEN_UUID = 'GRANDE'"));
    b.Venda->DataObject()->Edit();
    for (auto _ : state) {
        b.Venda->AjustaTotal(true);
        benchmark::DoNotOptimize(b.Venda->GetValueFloat(QStringLiteral("VEN_TOTAL")));
    }
    b.Venda->DataObject()->Cancel();
}
BENCHMARK(BM_VendaAjustaTotal1000Itens)->Unit(benchmark::kMillisecond);

void BM_VendaSomasBare1000Itens(benchmark::State& state)
{
    TVendaBenchDatabase& b = Database();
    for (auto _ : state) {
        auto q = b.CaseManager.OpenQuery(QStringLiteral(
            "SELECT SUM(IIF(VEI_QTDE > 0, VEI_QTDE * VEI_VALOR, 0)), SUM(IIF(VEI_QTDE > 0, VEI_QTDE * VEI_DESCONTO, 0)) "
            "FROM VENDAITEM WHERE VEN_UUID='GRANDE'"));
        benchmark::DoNotOptimize(q->Fields()[0].AsFloat());
    }
}
BENCHMARK(BM_VendaSomasBare1000Itens)->Unit(benchmark::kMillisecond);

// One sale grows by an item per iteration, up to 500 items.
void BM_VendaAdicionaProdutoAte500(benchmark::State& state)
{
    TVendaBenchDatabase& b = Database();
    int venda = 0;
    int itens = 500;
    for (auto _ : state) {
        if (itens == 500) {
            state.PauseTiming();
            const QString chave = QStringLiteral("CRESCE%1").arg(++venda);
            b.CaseManager.ExecuteSQL(QStringLiteral("INSERT INTO VENDA (VEN_UUID, EMP_UUID, PES_UUID, VEN_STATUS) VALUES "
                                                    "('") + chave + QStringLiteral("', 'IDDEFAULT', 'IDDEFAULT', 'itemComanda')"));
            b.Venda->OpenDataset(QStringLiteral("WHERE VENDA.VEN_UUID = '") + chave + u'\'');
            itens = 0;
            state.ResumeTiming();
        }
        if (!b.Venda->VendaItem->AdicionaProduto(QStringLiteral("P%1").arg(itens % 200), QString(), QString(), QString(), 1,
                                                 platform::Currency(4.5), platform::Currency(0),
                                                 platform::Currency(0))) {
            state.SkipWithError("not added");
            break;
        }
        ++itens;
    }
}
BENCHMARK(BM_VendaAdicionaProdutoAte500)->Unit(benchmark::kMillisecond)->Iterations(500);

void BM_VendaInsertBare(benchmark::State& state)
{
    TVendaBenchDatabase& b = Database();
    int i = 0;
    for (auto _ : state) {
        b.CaseManager.ExecuteSQL(QStringLiteral("INSERT INTO VENDAITEM (VEN_UUID, PRO_UUID, VEI_QTDE, VEI_VALOR) VALUES "
                                                "('GRANDE2', 'P%1', 1, 4.5)").arg(i++ % 1000));
    }
}
BENCHMARK(BM_VendaInsertBare)->Unit(benchmark::kMillisecond);

} // namespace
