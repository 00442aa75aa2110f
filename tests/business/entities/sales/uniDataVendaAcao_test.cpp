// A sale action stays whole on an embedded database: an item and the sale's totals are written
// together or not at all (a failing step, a killed station), an action made of several commands
// is undone as a whole when one of them fails, two stations opening one comanda number make one
// comanda, the database refuses a second open comanda with one number for one company, the sale
// number cannot go below the highest one used, and a new installation rounds each item before
// the sale's total.
#include "business/entities/sales/pdv_db.h"

#include "business/entities/uniDataEmpresa.h"
#include "case/libCaseManager.h"
#include "core/libDBManager.h"
#include "core/libfiles.h"
#include "platform/data/FbSQLConnection.h"
#include "support/child_process.h"
#include "ui/libDialogs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <iostream>
#include <string>

using namespace ordavo;
using platform::Currency;

namespace {

// What a second station of a test is told: the installation, the database file, the sale and the
// product it works on, and the file whose appearance starts it.
const char* const kRaiz = "ORDAVO_TEST_VENDA_RAIZ";
const char* const kBanco = "ORDAVO_TEST_VENDA_BANCO";
const char* const kVenda = "ORDAVO_TEST_VENDA_CHAVE";
const char* const kProduto = "ORDAVO_TEST_VENDA_PRODUTO";
const char* const kSinal = "ORDAVO_TEST_VENDA_SINAL";

QString Ambiente(const char* nome)
{
    return qEnvironmentVariable(nome);
}

// A station of its own process on the test's installation and database, as the program opens it.
struct TEstacao {
    platform::data::TFbSQLConnection Conexao;
    TOvZeosFirebirdManager Banco;

    TEstacao()
    {
        FileSetExeDir(QDir::cleanPath(Ambiente(kRaiz) + QStringLiteral("/Bin")));
        FileDirInit();
        Conexao.Settings.Database = Ambiente(kBanco);
        Conexao.Settings.User = QStringLiteral("SYSDBA");
        Banco.Database = Ambiente(kBanco);
        Banco.SetConnection(&Conexao);
        Banco.ApplyConfig();
        Banco.ConnectionOpen(false);
        SetDBMainManager(&Banco);
        Ajustes().Start();
        TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return QStringLiteral("IDDEFAULT"); };
        SetEmpresaServices(empresa);
        // the company of new records, as the data module's hook fills it
        SetTrataEvento([](TCaseForm& sender, const QString&, TCaseEventCode code, int phase, TCaseObject*) {
            if (code == TCaseEventCode::cevDefaultValues && phase == cepAfter && sender.FieldByName(QStringLiteral("EMP_UUID")) &&
                sender.GetValueStr(QStringLiteral("EMP_UUID")).isEmpty())
                sender.SetValueStr(QStringLiteral("EMP_UUID"), QStringLiteral("IDDEFAULT"));
            return false;
        });
    }
};

// The case manager of a station that stops for good right after the item's row was written:
// it says so on its output and waits for a line that never comes.
class TParaAposItem : public TCaseDBManager {
public:
    using TCaseDBManager::TCaseDBManager;
    void ExecuteSQL(const QString& sql) override
    {
        TCaseDBManager::ExecuteSQL(sql);
        if (!sql.startsWith(QLatin1String("INSERT INTO VENDAITEM"))) return;
        std::cout << "ITEM GRAVADO" << std::endl;
        std::string linha;
        std::getline(std::cin, linha);
    }
};

int Falha(const QString& porque)
{
    std::cerr << porque.toStdString() << std::endl;
    return 1;
}

} // namespace

// Rings up one item of the named product on the named sale and is killed between the item's row
// and the sale's totals.
ORDAVO_CHILD_ROLE(VendaRegistraItem)
{
    try {
        TEstacao estacao;
        TParaAposItem casos(&estacao.Banco);
        TCaseVenda venda(&casos);
        venda.Start();
        venda.OpenDataset(QStringLiteral("WHERE VENDA.VEN_UUID = ") + DBQuotedStr(Ambiente(kVenda)));
        venda.VendaItem->AdicionaProduto(Ambiente(kProduto), QString(), QString(), QString(), 1, Currency(2.5),
                                         Currency(0), Currency(0));
        return Falha(QStringLiteral("o item foi registrado sem parar"));
    } catch (const std::exception& e) {
        return Falha(QString::fromUtf8(e.what()));
    }
}

// Opens comanda 12 as soon as the start file exists and prints the key of the comanda it got.
ORDAVO_CHILD_ROLE(VendaAbreComanda12)
{
    try {
        TEstacao estacao;
        TCaseDBManager casos(&estacao.Banco);
        TCaseVenda venda(&casos);
        venda.Start();
        std::cout << "PRONTA" << std::endl;
        QDeadlineTimer limite(20000);
        while (!QFile::exists(Ambiente(kSinal))) {
            if (limite.hasExpired()) return Falha(QStringLiteral("o sinal não veio"));
            QThread::yieldCurrentThread();
        }
        venda.OpenComanda(12);
        std::cout << "CHAVE=" << venda.GetKeyValue().toStdString() << std::endl;
        return venda.GetKeyValue().isEmpty() ? Falha(QStringLiteral("nenhuma comanda aberta")) : 0;
    } catch (const std::exception& e) {
        return Falha(QString::fromUtf8(e.what()));
    }
}

namespace {

class VendaAcaoTest : public casetest::PDVDbTest {
protected:
    void SetUp() override
    {
        casetest::PDVDbTest::SetUp();
        Setting(QStringLiteral("cfgPDVAutoCancelaComanda"), QStringLiteral("0"));
        Ajustes().Reset();
        Ajustes().Start();
        SetTrataEvento([](TCaseForm& sender, const QString&, TCaseEventCode code, int phase, TCaseObject*) {
            if (code == TCaseEventCode::cevDefaultValues && phase == cepAfter && sender.FieldByName(QStringLiteral("EMP_UUID")) &&
                sender.GetValueStr(QStringLiteral("EMP_UUID")).isEmpty())
                sender.SetValueStr(QStringLiteral("EMP_UUID"), QStringLiteral("IDDEFAULT"));
            return false;
        });
    }
    // A second station of the test's installation and database, in its own process.
    void Estacao(QProcess& processo, const char* papel, const QString& venda = {}, const QString& produto = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kRaiz), root);
        env.insert(QString::fromLatin1(kBanco), db.Connection->Settings.Database);
        env.insert(QString::fromLatin1(kVenda), venda);
        env.insert(QString::fromLatin1(kProduto), produto);
        env.insert(QString::fromLatin1(kSinal), tmp.filePath(QStringLiteral("vai")));
        processo.setProcessEnvironment(env);
        testsupport::StartChild(processo, papel);
        ASSERT_TRUE(processo.waitForStarted(10000));
    }
    // Waits until the station printed the text; false when it ended or took too long.
    static bool Espera(QProcess& processo, const QByteArray& texto, QByteArray& saida)
    {
        QDeadlineTimer limite(20000);
        while (!saida.contains(texto)) {
            if (limite.hasExpired() || processo.state() == QProcess::NotRunning) return false;
            processo.waitForReadyRead(100);
            saida += processo.readAllStandardOutput();
        }
        return true;
    }
    // The item count and the sums of a sale as a new connection reads them.
    struct TSituacao {
        int Itens = 0;
        Currency SomaItens, Total;
    };
    TSituacao Situacao(const QString& v)
    {
        platform::data::TFbSQLConnection nova;
        nova.Settings = db.Connection->Settings;
        nova.Connect();
        auto q = nova.CreateQuery(QStringLiteral("SELECT (SELECT COUNT(*) FROM VENDAITEM I WHERE I.VEN_UUID = V.VEN_UUID), "
                                                 "(SELECT SUM(CAST(VEI_QTDE * VEI_VALOR AS NUMERIC(18,2))) FROM VENDAITEM I "
                                                 "WHERE I.VEN_UUID = V.VEN_UUID), V.VEN_TOTAL FROM VENDA V WHERE V.VEN_UUID = ") +
                                  DBQuotedStr(v));
        q->Open();
        TSituacao s;
        s.Itens = q->Fields()[0].AsInteger();
        s.SomaItens = q->Fields()[1].AsCurrency();
        s.Total = q->Fields()[2].AsCurrency();
        return s;
    }
    void Settings(const QString& key, const QString& value)
    {
        Setting(key, value);
        Ajustes().Reset();
        Ajustes().Start();
    }
    // Makes the sale's promotion step fail in the database.
    void PromocaoFalha()
    {
        Exec(QStringLiteral("CREATE EXCEPTION E_PROMO 'promoção indisponível'"));
        Exec(QStringLiteral("CREATE OR ALTER PROCEDURE SP_VENDAPROMO (PVENDA VARCHAR(36)) AS BEGIN EXCEPTION E_PROMO; END"));
    }
};

TEST_F(VendaAcaoTest, AStationKilledBetweenTheItemAndTheTotalsLeavesNoHalfSale)
{
    const QString p = AddProduto(QStringLiteral("CAFE"));
    const QString v = AddVenda();
    QProcess estacao;
    ASSERT_NO_FATAL_FAILURE(Estacao(estacao, "VendaRegistraItem", v, p));
    QByteArray saida;
    ASSERT_TRUE(Espera(estacao, "ITEM GRAVADO", saida)) << QByteArray(saida + estacao.readAllStandardError()).toStdString();
    estacao.kill(); // SIGKILL
    ASSERT_TRUE(estacao.waitForFinished(10000));
    EXPECT_EQ(estacao.exitStatus(), QProcess::CrashExit);

    const TSituacao s = Situacao(v);
    if (s.Itens > 0) {
        EXPECT_EQ(s.Total, s.SomaItens);
    }
    EXPECT_EQ(s.Itens, 0) << "the item outlived the killed station's action";
    EXPECT_EQ(s.Total, Currency(0));
}

TEST_F(VendaAcaoTest, AFailingStepUndoesTheItemAndKeepsTheSaleAsItWas)
{
    const QString p = AddProduto(QStringLiteral("CHA"));
    const QString v = AddVenda();
    ASSERT_TRUE(venda->VendaItem->AdicionaProduto(p, QString(), QString(), QString(), 2, Currency(1.5), Currency(0), Currency(0)));
    PromocaoFalha();
    EXPECT_FALSE(venda->VendaItem->AdicionaProduto(p, QString(), QString(), QString(), 1, Currency(7), Currency(0), Currency(0)));
    TSituacao s = Situacao(v);
    EXPECT_EQ(s.Itens, 1);
    EXPECT_EQ(s.Total, Currency(3));
    EXPECT_EQ(venda->GetValueCurrency(QStringLiteral("VEN_TOTAL")), Currency(3)); // the screen shows what is stored

    // the quantity step of the counter: the item's new quantity goes with the failed totals
    TCaseVendaItem& itens = *venda->VendaItem;
    itens.OpenDataset(QStringLiteral("WHERE VENDAITEM.VEN_UUID = ") + DBQuotedStr(v));
    itens.SomaQtdeProduto(1);
    s = Situacao(v);
    EXPECT_EQ(Number(QStringLiteral("SELECT VEI_QTDE FROM VENDAITEM WHERE VEN_UUID = ") + DBQuotedStr(v)), 2.0);
    EXPECT_EQ(s.Total, Currency(3));
}

TEST_F(VendaAcaoTest, ACommandThatFailsInsideAnActionUndoesTheWholeAction)
{
    const QString p = AddProduto(QStringLiteral("PAO"));
    const QString v = AddVenda();
    PromocaoFalha();
    // the item step reports its failure and answers false; the action around it must not keep
    // what it wrote before
    EXPECT_THROW(venda->Acao([&] {
        manager.ExecuteSQL(QStringLiteral("UPDATE VENDA SET VEN_OBS = 'ANTES DO ITEM' WHERE VEN_UUID = ") + DBQuotedStr(v));
        venda->VendaItem->AdicionaProduto(p, QString(), QString(), QString(), 1, Currency(1), Currency(0), Currency(0));
    }),
                 platform::EAbort);
    EXPECT_EQ(Value(QStringLiteral("SELECT COALESCE(VEN_OBS, '-') FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(v)),
              QStringLiteral("-"));
    EXPECT_EQ(Situacao(v).Itens, 0);
    // and the next action starts clean
    Exec(QStringLiteral("CREATE OR ALTER PROCEDURE SP_VENDAPROMO (PVENDA VARCHAR(36)) AS BEGIN END"));
    EXPECT_TRUE(venda->VendaItem->AdicionaProduto(p, QString(), QString(), QString(), 1, Currency(1), Currency(0), Currency(0)));
    EXPECT_EQ(Situacao(v).Total, Currency(1));
}

TEST_F(VendaAcaoTest, TwoStationsOpeningComanda12TogetherMakeOneComanda)
{
    QProcess a, b;
    ASSERT_NO_FATAL_FAILURE(Estacao(a, "VendaAbreComanda12"));
    ASSERT_NO_FATAL_FAILURE(Estacao(b, "VendaAbreComanda12"));
    QByteArray saidaA, saidaB;
    ASSERT_TRUE(Espera(a, "PRONTA", saidaA)) << a.readAllStandardError().toStdString();
    ASSERT_TRUE(Espera(b, "PRONTA", saidaB)) << b.readAllStandardError().toStdString();
    QFile sinal(tmp.filePath(QStringLiteral("vai")));
    ASSERT_TRUE(sinal.open(QIODevice::WriteOnly));
    sinal.close();
    ASSERT_TRUE(a.waitForFinished(20000));
    ASSERT_TRUE(b.waitForFinished(20000));
    saidaA += a.readAllStandardOutput();
    saidaB += b.readAllStandardOutput();
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    const QString chave = Value(QStringLiteral("SELECT VEN_UUID FROM VENDA WHERE VEN_NUMEROCOMANDA = 12"));
    EXPECT_EQ(Number(QStringLiteral("SELECT COUNT(*) FROM VENDA WHERE VEN_NUMEROCOMANDA = 12")), 1);
    EXPECT_TRUE(saidaA.contains(QByteArray("CHAVE=" + chave.toUtf8()))) << saidaA.toStdString();
    EXPECT_TRUE(saidaB.contains(QByteArray("CHAVE=" + chave.toUtf8()))) << saidaB.toStdString();
}

TEST_F(VendaAcaoTest, TheDatabaseRefusesASecondOpenComandaWithOneNumberForOneCompany)
{
    AddVenda({{QStringLiteral("VEN_NUMEROCOMANDA"), QStringLiteral("5")}});
    struct Caso {
        const char* Empresa;
        const char* Status;
        bool Aceita;
    };
    const Caso casos[] = {
        {"IDDEFAULT", "itemComanda", false}, // the same open comanda again
        {"IDDEFAULT", "itemVenda", true},    // a finished sale keeps its old comanda number
        {"IDDEFAULT", "itemOrcamento", true},
        {"OUTRA", "itemComanda", true},      // another company's comanda 5
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Empresa + std::string("/") + c.Status);
        const QString sql = QStringLiteral("INSERT INTO VENDA (VEN_UUID, EMP_UUID, VEN_STATUS, VEN_NUMEROCOMANDA) VALUES (") +
                            DBQuotedStr(Key(QStringLiteral("VEN"))) + QStringLiteral(", '") + QLatin1String(c.Empresa) +
                            QStringLiteral("', '") + QLatin1String(c.Status) + QStringLiteral("', 5)");
        if (c.Aceita) EXPECT_NO_THROW(Exec(sql));
        else EXPECT_THROW(Exec(sql), platform::data::ESQLError);
    }
    // once the first is finished, the number is free again
    Exec(QStringLiteral("UPDATE VENDA SET VEN_STATUS = 'itemVenda' WHERE VEN_NUMEROCOMANDA = 5 AND EMP_UUID = 'IDDEFAULT'"));
    EXPECT_NO_THROW(Exec(QStringLiteral("INSERT INTO VENDA (VEN_UUID, EMP_UUID, VEN_STATUS, VEN_NUMEROCOMANDA) VALUES ('NOVA', "
                                        "'IDDEFAULT', 'itemComanda', 5)")));
}

TEST_F(VendaAcaoTest, ANewInstallationRoundsEachItemBeforeTheSaleTotal)
{
    // the shipped default, as the start-up of a new database stores it: three items of 0.333 kg
    // at R$ 1.00
    ASSERT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM AJUSTE WHERE AJU_UUID = 'cfgArredondarDescontoAcrescimo'")),
              QStringLiteral("0"));
    TAjusteServices nova;
    nova.StructureChanged = [] { return true; };
    SetAjusteServices(nova);
    Ajustes().SetDefaultValues();
    nova.StructureChanged = [] { return false; };
    SetAjusteServices(nova);
    Ajustes().Reset();
    Ajustes().Start();
    const QString p = AddProduto(QStringLiteral("QUEIJO"));
    const QString v = AddVenda();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(venda->VendaItem->AdicionaProduto(p, QString(), QString(), QString(), 0.333, Currency(1), Currency(0),
                                                      Currency(0)));
    EXPECT_EQ(Situacao(v).Total, Currency(0.99));
    // an installation that keeps the old setting sums first
    Settings(QStringLiteral("cfgArredondarDescontoAcrescimo"), QStringLiteral("0"));
    venda->AplicaTotal(true);
    EXPECT_EQ(Situacao(v).Total, Currency(1));
}

TEST_F(VendaAcaoTest, TheSaleNumberNeverGoesBelowTheHighestUsedAndHasItsOwnPermission)
{
    AddVenda({{QStringLiteral("VEN_NUMERO"), QStringLiteral("40")}});
    Exec(QStringLiteral("ALTER SEQUENCE GEN_VENDA_NUMERO RESTART WITH 40"));
    QString bloqueada;
    QStringList pedidas;
    TVendaServices s;
    s.BlockedModule = [&](const QString& chave, bool) {
        pedidas << chave;
        return chave == bloqueada;
    };
    SetVendaServices(s);
    struct Caso {
        const char* Bloqueada;
        const char* Digitado;
        int Fica;
        bool Recusa;
    };
    const Caso casos[] = {
        {"", "39", 40, true},                       // below a number in use
        {"", "40", 40, false},
        {"", "55", 55, false},                      // a gap is allowed
        {"{VEN-SEQUENCIANUMERO}", "70", 55, false}, // without the permission nothing is asked
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Digitado);
        bloqueada = QString::fromLatin1(c.Bloqueada);
        pedidas.clear();
        const auto antes = Dialogs().size();
        if (bloqueada.isEmpty()) DialogTestAnswer(mrOk, QString::fromLatin1(c.Digitado));
        venda->DoEvent(QStringLiteral("VEN_NUMERO"), TCaseEventCode::cevFieldButton, cepBefore, nullptr);
        EXPECT_TRUE(pedidas.contains(QStringLiteral("{VEN-SEQUENCIANUMERO}")));
        EXPECT_EQ(Number(QStringLiteral("SELECT GEN_ID(GEN_VENDA_NUMERO, 0) FROM RDB$DATABASE")), c.Fica);
        if (c.Recusa) {
            EXPECT_EQ(LastDialog(),
                      QStringLiteral("O número da última venda não pode ser menor que o maior número já usado (40)!"));
        }
        if (!bloqueada.isEmpty()) {
            EXPECT_EQ(Dialogs().size(), antes);
        }
    }
}

} // namespace
