// The product finder and the sale check on the embedded database with the installed structure.
// - The finder by code (TCaseProduto::LocalizaProduto, a non-interactive run) on 100,000 products
//   and 100,000 barcode rows, half the codes found as product codes and half as barcodes, next to
//   the same indexed SELECT through the raw Firebird layer in the same run. Aim: under 5 ms a code.
// - TCaseProduto::NegocioAutorizado with 1,000 open comandas holding the product and the general
//   and company stock rules both blocking. Aim: under 5 ms a check.
#include "business/entities/products/uniDataProduto.h"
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

struct TProdutoBenchDatabase {
    QTemporaryDir Dir;
    platform::data::TFbSQLConnection Connection;
    TOvZeosFirebirdManager Manager;
    TCaseDBManager CaseManager{&Manager};
    std::unique_ptr<TCaseProduto> Produto;

    TProdutoBenchDatabase()
    {
        benchfb::PrepareRoot();
        FileSetExeDir(benchfb::Installation() + QStringLiteral("/Bin"));
        FileDirInit();
        QDir().mkpath(FileDirEstrutura());
        for (const char* d : {"produto.xml", "produtogtin.xml", "produtoempresa.xml", "empresa.xml"}) {
            QFile::remove(FileDirEstrutura() + QString::fromLatin1(d));
            QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Estrutura/") + QString::fromLatin1(d),
                        FileDirEstrutura() + QString::fromLatin1(d));
        }
        SetParams({QStringLiteral("TOOLS")}); // not interactive: no pick list, no scale
        const QString path = Dir.filePath(QStringLiteral("produto.fdb"));
        Connection.Settings.Database = path;
        Connection.Settings.User = QStringLiteral("SYSDBA");
        Connection.CreateDatabase();
        for (const char* f : {"tb_ajuste.sql", "tb_empresa.sql", "tb_produto.sql", "tb_produtogtin.sql",
                              "tb_produtoempresa.sql", "tb_produtoestoque.sql"})
            Connection.ExecuteDirect(Installed(QString::fromLatin1(f)));
        for (const QString& line : Installed(QStringLiteral("database.txt")).split(u'\n'))
            if (line.startsWith(QLatin1String("INDEX;SQL;CREATE;")) && !line.contains(QLatin1String("PRODUTOESTOQUE")))
                Connection.ExecuteDirect(line.section(u';', 3).trimmed());
        Connection.ExecuteScript(QStringLiteral(
            "CREATE TABLE VENDA (VEN_UUID VARCHAR(36) NOT NULL PRIMARY KEY, VEN_STATUS VARCHAR(50), "
            "EMP_UUID VARCHAR(36));"
            "CREATE TABLE VENDAITEM (VEI_UUID VARCHAR(36) NOT NULL PRIMARY KEY, VEN_UUID VARCHAR(36), "
            "PRO_UUID VARCHAR(36), VEI_QTDE DOUBLE PRECISION);"
            "CREATE INDEX IDX_VEI_PRODUTO ON VENDAITEM (PRO_UUID);"));
        Connection.ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100000) DO BEGIN "
            "INSERT INTO PRODUTO (PRO_UUID, EMP_UUID, PRO_CODBARRAS, PRO_DESCRICAO, PRO_ATIVO, PRO_VAL_VENDA1, "
            "PRO_EST_ATUAL) VALUES ('P' || :I, 'IDDEFAULT', '' || (100000 + :I), 'PRODUTO ' || :I, 1, 4.5, 1000000);"
            "INSERT INTO PRODUTOGTIN (PRG_UUID, PRO_UUID, PRG_DATA, PRG_GTINCOM, PRG_QTDE) VALUES ('G' || :I, 'P' || "
            ":I, CURRENT_TIMESTAMP, '789' || (1000000000 + :I), 0); I = I + 1; END END"));
        Connection.ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN "
            "INSERT INTO VENDA VALUES ('V' || :I, 'itemComanda', 'IDDEFAULT');"
            "INSERT INTO VENDAITEM VALUES ('I' || :I, 'V' || :I, 'P7', 1); I = I + 1; END END"));
        Connection.ExecuteDirect(QStringLiteral(
            "INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_ATIVO, EMP_COMPARTILHA) VALUES ('IDDEFAULT', 'M', 1, "
            "'itemTotal')"));
        Connection.ExecuteDirect(QStringLiteral(
            "INSERT INTO AJUSTE (AJU_UUID, AJU_VALOR) VALUES ('cfgProdutoEstoqueNegativoGeral', 'itemBloquear')"));
        Connection.ExecuteDirect(QStringLiteral(
            "INSERT INTO AJUSTE (AJU_UUID, AJU_VALOR) VALUES ('cfgProdutoEstoqueNegativoEmpresa', 'itemBloquear')"));
        Connection.ExecuteDirect(QStringLiteral(
            "INSERT INTO PRODUTOEMPRESA (PRE_UUID, PRO_UUID, EMP_UUID, PRE_ESTOQUE) VALUES ('E7', 'P7', 'IDDEFAULT', "
            "100000)"));
        Connection.Disconnect();
        Manager.Database = path;
        Manager.SetConnection(&Connection);
        Manager.ApplyConfig();
        Manager.ConnectionOpen(false);
        SetDBMainManager(&Manager);
        TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return QStringLiteral("IDDEFAULT"); };
        SetEmpresaServices(empresa);
        Produto = std::make_unique<TCaseProduto>(&CaseManager);
        Produto->Start();
    }
};

TProdutoBenchDatabase& Database()
{
    static TProdutoBenchDatabase db;
    return db;
}

QString Codigo(int i)
{
    // even: a product code; odd: a barcode of the barcode rows
    return i % 2 == 0 ? QString::number(100000 + (i * 7919) % 100000)
                      : QStringLiteral("789") + QString::number(1000000000 + (i * 7919) % 100000);
}

void BM_ProdutoFinderByCode(benchmark::State& state)
{
    TProdutoBenchDatabase& b = Database();
    int i = 0;
    for (auto _ : state) {
        TLocalizaProduto r;
        b.Produto->LocalizaProduto(Codigo(i++), 1, r);
        if (r.ProdutoUUID.isEmpty()) {
            state.SkipWithError((QStringLiteral("product not found: ") + r.Mensagem).toUtf8().constData());
            break;
        }
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ProdutoFinderByCode)->Unit(benchmark::kMillisecond);

// The same look-up as plain indexed SELECTs: the code, else the barcode row.
void BM_ProdutoRawSelectByCode(benchmark::State& state)
{
    TProdutoBenchDatabase& b = Database();
    int i = 0;
    for (auto _ : state) {
        const QString c = Codigo(i++);
        auto q = b.CaseManager.OpenQuery(QStringLiteral("SELECT PRO_UUID, PRO_VAL_VENDA1 FROM PRODUTO WHERE "
                                                        "PRO_CODBARRAS = '") + c + u'\'');
        if (q->IsEmpty())
            q = b.CaseManager.OpenQuery(QStringLiteral("SELECT P.PRO_UUID, P.PRO_VAL_VENDA1 FROM PRODUTOGTIN G JOIN "
                                                       "PRODUTO P ON P.PRO_UUID = G.PRO_UUID WHERE G.PRG_GTINCOM = '") +
                                        c + u'\'');
        if (q->IsEmpty()) state.SkipWithError("product not found");
        benchmark::DoNotOptimize(q->Fields()[0].AsString());
    }
}
BENCHMARK(BM_ProdutoRawSelectByCode)->Unit(benchmark::kMillisecond);

void BM_ProdutoNegocioAutorizado(benchmark::State& state)
{
    TProdutoBenchDatabase& b = Database();
    for (auto _ : state) {
        QString m;
        if (!b.Produto->NegocioAutorizado(QStringLiteral("P7"), QStringLiteral("IDDEFAULT"), QStringLiteral("opVenda"), 1,
                                          m))
            state.SkipWithError("refused");
    }
}
BENCHMARK(BM_ProdutoNegocioAutorizado)->Unit(benchmark::kMillisecond);

} // namespace
