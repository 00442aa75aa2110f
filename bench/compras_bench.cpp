// The purchase import list on the embedded database with the installed structure: 100,000
// products, each with a barcode row, and a note of 990 items whose barcodes are registered.
// - TfrProdutoCompraImporta::Carregar (the NF-e reader's load, three parametrised look-ups at
//   most per item, the list arithmetic and the spread of the difference), next to the reader's
//   load of the same file plus 990 bare indexed barcode SELECTs in the same run. Aim: within 2x.
#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/products/uniDataProduto.h"
#include "business/screens/purchases/formProdutoCompraImporta.h"
#include "case/libCase.h"
#include "core/libAjustes.h"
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

constexpr int kProdutos = 100000;
constexpr int kItens = 990;

struct TCompraBenchDatabase {
    QTemporaryDir Dir;
    platform::data::TFbSQLConnection Connection;
    TOvZeosFirebirdManager Manager;
    TCaseDBManager CaseManager{&Manager};
    QString Nota;

    TCompraBenchDatabase()
    {
        benchvenda::PrepareInstallation({"produto.xml", "produtogtin.xml", "pessoa.xml", "empresa.xml"});
        SetParams({QStringLiteral("TOOLS")});
        const QString path = Dir.filePath(QStringLiteral("compra.fdb"));
        benchvenda::CreateDatabase(Connection, path,
                                   {"tb_ajuste.sql", "tb_empresa.sql", "tb_pessoa.sql", "tb_produto.sql",
                                    "tb_produtogtin.sql", "tb_produtoestoque.sql"});
        Connection.ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
            "INSERT INTO PRODUTO (PRO_UUID, PRO_CODBARRAS, PRO_DESCRICAO, PRO_ATIVO, PRO_EST_LOTE) VALUES ('P' || :I, "
            "'' || (7890000000000 + :I), 'PRODUTO ' || :I, 1, 0); "
            "INSERT INTO PRODUTOGTIN (PRG_UUID, PRO_UUID, PRG_GTINCOM, PRG_GTINTRIB) VALUES ('G' || :I, 'P' || :I, "
            "'' || (7890000000000 + :I), '' || (7890000000000 + :I)); I = I + 1; END END")
                                     .arg(kProdutos));
        // the installed indexes of the two tables, built once over the loaded rows
        for (const QString& line : benchvenda::Installed(QStringLiteral("database.txt")).split(u'\n'))
            if (line.startsWith(QLatin1String("INDEX;SQL;CREATE;")) &&
                (line.contains(QLatin1String(" PRODUTO ")) || line.contains(QLatin1String(" PRODUTOGTIN "))))
                Connection.ExecuteDirect(line.section(u';', 3).trimmed());
        Connection.Disconnect();
        Manager.Database = path;
        Manager.SetConnection(&Connection);
        Manager.ApplyConfig();
        Manager.ConnectionOpen(false);
        SetDBMainManager(&Manager);
        Ajustes().Reset();
        Ajustes().Start();
        // the note: items spread over the register, every one with a registered barcode
        doda::TNFe nfe;
        nfeescrita::PreencherNFe(nfe, 55, 4.00, kItens);
        for (int i = 0; i < kItens; ++i) {
            doda::TProd& p = *(*nfe.det)[i]->prod;
            p.cEAN = p.cEANTrib = QString::number(7890000000000LL + qint64(i) * (kProdutos / kItens));
        }
        Nota = Dir.filePath(QStringLiteral("nota.xml"));
        QFile f(Nota);
        if (f.open(QIODevice::WriteOnly)) f.write(nfeescrita::Escrever(nfe).toUtf8());
    }
};

TCompraBenchDatabase& Database()
{
    static TCompraBenchDatabase db;
    return db;
}

void BM_CompraImportaLista990Itens(benchmark::State& state)
{
    TCompraBenchDatabase& b = Database();
    for (auto _ : state) {
        TfrProdutoCompraImporta tela(&b.CaseManager);
        tela.XMLFileName = b.Nota;
        benchmark::DoNotOptimize(tela.Carregar());
        if (tela.ListaImporta.Dataset()->RecordCount() != kItens) state.SkipWithError("a lista não tem todos os itens");
    }
}
BENCHMARK(BM_CompraImportaLista990Itens)->Unit(benchmark::kMillisecond);

void BM_CompraLeituraMais990SelectsBare(benchmark::State& state)
{
    TCompraBenchDatabase& b = Database();
    for (auto _ : state) {
        doda::TDODaNFe nfe;
        nfe.Documentos->CarregarArquivo(b.Nota);
        const doda::TNFe& nota = *nfe.Documentos->GetItem(0)->NFe;
        auto q = b.Manager.CreateQuery(QStringLiteral("SELECT FIRST 1 P.PRO_UUID FROM PRODUTOGTIN G JOIN PRODUTO P ON "
                                                      "P.PRO_UUID = G.PRO_UUID WHERE G.PRG_GTINCOM = :V"),
                                       true, true);
        for (int i = 0; i < nota.det->Count(); ++i) {
            q->Close();
            q->ParamByName(QStringLiteral("V")).SetAsString((*nota.det)[i]->prod->cEAN);
            q->Open();
            benchmark::DoNotOptimize(q->IsEmpty());
        }
        q->Close();
    }
}
BENCHMARK(BM_CompraLeituraMais990SelectsBare)->Unit(benchmark::kMillisecond);

} // namespace
