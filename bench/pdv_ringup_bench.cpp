// Ringing up one item by code on the counter window (TfrPDV::InterpretaCodigo: till log line,
// gate on the open shift, product look-up among 100,000 products, item insert with promotions and
// totals, comanda reload, log line, panel refresh), with the comanda growing to 200 items and then
// starting again on the next number; next to the bare product SELECT plus item INSERT through the
// raw Firebird layer on the same database. Aim: under 20 ms an item.
#include "business/entities/people/uniDataUsuario.h"
#include "business/entities/sales/uniDataPDV.h"
#include "business/entities/sales/uniDataPDVLog.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/screens/pos/formPDV.h"
#include "case/libCase.h"
#include "core/libAjustes.h"
#include "core/libApplication.h"
#include "core/libDBManager.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "platform/data/FbSQLConnection.h"
#include "platform/data/SQLQuery.h"
#include "ui/libForms.h"
#include "BenchFirebird.h"
#include "BenchVenda.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "support/test_paths.h"

namespace {

using namespace ordavo;

constexpr int kProdutos = 100000;
constexpr int kItensPorComanda = 200;

using benchvenda::Installed;

struct TRingupBench {
    QTemporaryDir Dir;
    platform::data::TFbSQLConnection Connection;
    TOvZeosFirebirdManager Manager;
    std::unique_ptr<TfrPDV> Tela;
    int Comanda = 1;
    int Itens = 0;
    int BareKeys = 0; // the bare item keys go on across repetitions

    TRingupBench()
    {
        benchvenda::PrepareInstallation({"venda.xml", "vendaitem.xml", "vendaforma.xml", "vendacusto.xml", "vendaitemsub.xml",
                                         "vendapeso.xml", "vendaimagem.xml", "formapaga.xml", "produto.xml", "produtogtin.xml",
                                         "produtoempresa.xml", "empresa.xml", "pessoa.xml", "funcionario.xml", "pdvlog.xml",
                                         "usuario.xml", "pdv.xml", "comandabloqueio.xml", "logspeed.xml"});
        QDir().mkpath(FileDirConfigura());
        QFile::remove(FileDirConfigura() + QStringLiteral("ajustes.xml"));
        QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Configura/ajustes.xml"),
                    FileDirConfigura() + QStringLiteral("ajustes.xml"));
        const QString path = Dir.filePath(QStringLiteral("ringup.fdb"));
        benchvenda::CreateDatabase(Connection, path,
                                   {"tb_sistema.sql", "tb_ajuste.sql", "tb_empresa.sql", "tb_usuario.sql", "tb_funcionario.sql",
                                    "tb_pessoa.sql", "tb_usuariologado.sql", "tb_semaforo.sql", "tb_produto.sql",
                                    "tb_produtogtin.sql", "tb_produtoempresa.sql", "tb_produtopromo.sql",
                                    "tb_produtotoquecateg.sql", "tb_formapaga.sql", "tb_venda.sql", "tb_vendaitem.sql",
                                    "tb_vendaforma.sql", "tb_vendacusto.sql", "tb_vendaitemsub.sql", "tb_vendapeso.sql",
                                    "tb_vendaimagem.sql", "tb_pdv.sql", "tb_pdvlog.sql", "tb_comandabloqueio.sql",
                                    "tb_logspeed.sql"});
        // the indexes as the structure script makes them, of the tables made here
        const QStringList tabelas{QStringLiteral("PRODUTO"), QStringLiteral("PRODUTOGTIN"), QStringLiteral("PRODUTOPROMO"),
                                  QStringLiteral("VENDA"), QStringLiteral("VENDAITEM"), QStringLiteral("VENDAFORMA"),
                                  QStringLiteral("PDV"), QStringLiteral("PDVLOG")};
        for (const QString& line : Installed(QStringLiteral("database.txt")).split(u'\n')) {
            QString sql;
            if (line.startsWith(QLatin1String("INDEX;FILE;CREATE;"))) sql = Installed(line.section(u';', 3).trimmed());
            else if (line.startsWith(QLatin1String("INDEX;SQL;CREATE;"))) sql = line.section(u';', 3).trimmed();
            const QString tabela = sql.section(QStringLiteral(" ON "), 1).section(u' ', 0, 0).trimmed();
            if (!sql.isEmpty() && tabelas.contains(tabela)) Connection.ExecuteDirect(sql);
        }
        benchvenda::RunInstalled(Connection, {"tr_venda_alterada.sql", "tr_vendaitem_seq.sql", "tr_vendaforma_alterada.sql",
                                              "tr_pdvlog_sessao.sql", "tr_logspeed_sessao.sql",
                                              "sp_vendapromo.sql"});
        Connection.ExecuteDirect(QStringLiteral(
            "INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_ATIVO, EMP_COMPARTILHA) VALUES ('IDDEFAULT', 'M', 1, "
            "'itemTotal')"));
        Connection.ExecuteDirect(QStringLiteral(
            "INSERT INTO PESSOA (PES_UUID, PES_NOME) VALUES ('IDDEFAULT', 'CONSUMIDOR')"));
        Connection.ExecuteDirect(QStringLiteral(
            "INSERT INTO FUNCIONARIO (FUN_UUID, FUN_NOME, FUN_ATIVO) VALUES ('F', 'ANA CAIXA', 1)"));
        Connection.ExecuteDirect(QStringLiteral(
            "INSERT INTO PDV (PDV_UUID, FUN_UUID, EMP_UUID, PDV_DATAABRE, PDV_HORAABRE, PDV_NUMEROCAIXA, PDV_COMANDA) "
            "VALUES ('PDV1', 'F', 'IDDEFAULT', CURRENT_DATE, '08:00', 1, 1)"));
        Connection.ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100000) DO BEGIN "
            "INSERT INTO PRODUTO (PRO_UUID, EMP_UUID, PRO_CODBARRAS, PRO_DESCRICAO, PRO_UNIDADE, PRO_TIPO, PRO_ATIVO, "
            "PRO_VAL_VENDA1, PRO_REG_VENDAFRACIONA) VALUES ('P' || :I, 'IDDEFAULT', '789' || LPAD(:I, 8, '0'), "
            "'PRODUTO ' || :I, 'UN', 'itemRevenda', 1, 4.5, 1); I = I + 1; END END"));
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
        TPDVServices pdv;
        pdv.BlockedModule = [](const QString&, bool) { return false; };
        pdv.LoggedUserKey = [] { return QStringLiteral("U"); };
        pdv.LoggedEmployeeKey = [] { return QStringLiteral("F"); };
        pdv.LoggedCompanyKey = [] { return QStringLiteral("IDDEFAULT"); };
        pdv.StartWord = [] { return QStringLiteral("PDV"); };
        SetPDVServices(pdv);
        TVendaServices venda;
        venda.LoggedEmployeeKey = [] { return QStringLiteral("F"); };
        venda.BlockedModule = [](const QString&, bool) { return false; };
        SetVendaServices(venda);
        TPDVTelaServices tela;
        tela.InternetProbe = [](const QString&) { return true; };
        SetPDVTelaServices(tela);
        Ajustes().Reset();
        Ajustes().Start();
        IniSaveBool(QStringLiteral("pdv.ini"), QStringLiteral("pdv"), QStringLiteral("pedecomanda"), false);
        DialogTestBegin(); // a dialog would stop the run: each is recorded and answered at once
        Tela = std::make_unique<TfrPDV>();
        Tela->resize(1280, 800);
        Tela->show();
        QApplication::processEvents();
    }
};

TRingupBench& Bench()
{
    static TRingupBench b;
    // the window goes before the application object does
    static const bool fim = [] {
        qAddPostRoutine([] { Bench().Tela.reset(); });
        return true;
    }();
    (void)fim;
    return b;
}

QString Codigo(int n)
{
    return QStringLiteral("789") + QStringLiteral("%1").arg((n * 7919) % kProdutos, 8, 10, QLatin1Char('0'));
}

void BM_PDVRingUpByCode(benchmark::State& state)
{
    TRingupBench& b = Bench();
    int n = 0;
    for (auto _ : state) {
        if (b.Itens == kItensPorComanda) {
            state.PauseTiming();
            b.Tela->AbreComanda(++b.Comanda, false);
            b.Itens = 0;
            state.ResumeTiming();
        }
        b.Tela->InterpretaCodigo(Codigo(++n));
        ++b.Itens;
    }
    state.counters["itens_na_comanda"] = b.Itens;
    if (!DialogTestShown().isEmpty()) state.SkipWithError(DialogTestShown().last().Message.toStdString().c_str());
}
BENCHMARK(BM_PDVRingUpByCode)->Unit(benchmark::kMillisecond)->Iterations(2 * kItensPorComanda);

void BM_PDVRingUpBare(benchmark::State& state)
{
    TRingupBench& b = Bench();
    platform::data::TSQLQuery q(&b.Connection);
    q.SetSQL(QStringLiteral("SELECT PRO_UUID, PRO_VAL_VENDA1 FROM PRODUTO WHERE PRO_CODBARRAS = :C"));
    platform::data::TSQLQuery ins(&b.Connection);
    ins.SetSQL(QStringLiteral("INSERT INTO VENDAITEM (VEI_UUID, VEN_UUID, PRO_UUID, VEI_QTDE, VEI_VALOR) "
                              "VALUES (:K, 'BARE', :P, 1, :V)"));
    for (auto _ : state) {
        const int n = ++b.BareKeys;
        q.Close();
        q.ParamByName(QStringLiteral("C")).SetAsString(Codigo(n));
        q.Open();
        ins.ParamByName(QStringLiteral("K")).SetAsString(QStringLiteral("BARE") + QString::number(n));
        ins.ParamByName(QStringLiteral("P")).SetAsString(q.Fields()[0].AsString());
        ins.ParamByName(QStringLiteral("V")).SetAsFloat(q.Fields()[1].AsFloat());
        ins.ExecSQL();
    }
    q.Close();
}
BENCHMARK(BM_PDVRingUpBare)->Unit(benchmark::kMillisecond)->Iterations(2 * kItensPorComanda);

} // namespace
