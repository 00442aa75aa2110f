// The comandas of the sale case on an embedded database: opening by number (created once, then
// loaded), the default tip by number range, the open list searched by text (a bound parameter),
// the removal of an empty comanda, the customer's CPF, the permission states, and the finish
// under the stations' shared lock (two connections, a lock left taken, a refused post).
#include "business/entities/sales/pdv_db.h"

#include "business/entities/sales/uniDataVendaItem.h"
#include "core/uniDataSemaforo.h"
#include "core/uniDataSistema.h"
#include "ui/libDialogs.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace ordavo;

namespace {

class ComandaTest : public casetest::PDVDbTest {
protected:
    void SetUp() override
    {
        casetest::PDVDbTest::SetUp();
        SetDBMainManager(db.Manager.get());
        Settings(QStringLiteral("cfgPDVAutoCancelaComanda"), QStringLiteral("0"));
        // the company of new records, as the data module's hook fills it
        SetTrataEvento([](TCaseForm& sender, const QString&, TCaseEventCode code, int phase, TCaseObject*) {
            if (code == TCaseEventCode::cevDefaultValues && phase == cepAfter && sender.FieldByName(QStringLiteral("EMP_UUID")) &&
                sender.GetValueStr(QStringLiteral("EMP_UUID")).isEmpty())
                sender.SetValueStr(QStringLiteral("EMP_UUID"), QStringLiteral("IDDEFAULT"));
            return false;
        });
    }
    void Settings(const QString& key, const QString& value)
    {
        Setting(key, value);
        Ajustes().Reset();
        Ajustes().Start();
    }
    QStringList Listed()
    {
        QStringList numeros;
        platform::data::TDataSet* ds = venda->DataObject()->ReadDataset();
        for (ds->First(); !ds->Eof(); ds->Next()) numeros << venda->GetValueStr(QStringLiteral("VEN_NUMEROCOMANDA"));
        return numeros;
    }
};

TEST_F(ComandaTest, OpeningANumberCreatesItOnceWithItsDefaults)
{
    Settings(QStringLiteral("cfgPDVGorjetaPercentual"), QStringLiteral("10"));
    CaseProduto().Start();
    CaseProduto().TabelaPadrao = 2;
    venda->OpenComanda(12);
    const QString chave = venda->GetKeyValue();
    ASSERT_FALSE(chave.isEmpty());
    EXPECT_EQ(Value(QStringLiteral("SELECT VEN_STATUS || '/' || VEN_NUMEROCOMANDA || '/' || VEN_TABELA || '/' || VEN_GORJETA "
                                   "FROM VENDA")),
              QStringLiteral("itemComanda/12/2/10.0000"));
    venda->OpenComanda(12);
    EXPECT_EQ(venda->GetKeyValue(), chave);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDA")), 1);
    EXPECT_TRUE(venda->VendaItem->DataObject()->Active());
}

TEST_F(ComandaTest, DefaultTipByNumberRange)
{
    struct Case {
        const char *Ini, *Fim;
        int Numero;
        double Gorjeta;
    } cases[] = {{"1", "50", 51, 0}, {"1", "50", 50, 10}, {"1", "50", 1, 10}, {"5", "0", 4, 0}, {"0", "0", 999, 10}};
    Settings(QStringLiteral("cfgPDVGorjetaPercentual"), QStringLiteral("10"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Numero);
        Settings(QStringLiteral("cfgPDVGorjetaComandaIni"), QString::fromLatin1(c.Ini));
        Settings(QStringLiteral("cfgPDVGorjetaComandaFim"), QString::fromLatin1(c.Fim));
        EXPECT_EQ(TCaseVenda::GorjetaPadrao(c.Numero), platform::Currency(c.Gorjeta));
    }
}

TEST_F(ComandaTest, SearchTextListsMatchingOpenComandas)
{
    Exec(QStringLiteral("UPDATE PESSOA SET PES_NOME = 'CONSUMIDOR' WHERE PES_UUID = 'IDDEFAULT'"));
    AddVenda({{QStringLiteral("VEN_NUMEROCOMANDA"), QStringLiteral("7")}, {QStringLiteral("VEN_OBS"), QStringLiteral("MESA")}});
    AddVenda({{QStringLiteral("VEN_NUMEROCOMANDA"), QStringLiteral("8")}, {QStringLiteral("VEN_OBS"), QStringLiteral("BALCAO 7")}});
    AddVenda({{QStringLiteral("VEN_NUMEROCOMANDA"), QStringLiteral("9")}, {QStringLiteral("VEN_OBS"), QStringLiteral("abc")}});
    AddVenda({{QStringLiteral("VEN_NUMEROCOMANDA"), QStringLiteral("17")}, {QStringLiteral("VEN_STATUS"), QStringLiteral("itemVenda")}});
    struct Case {
        const char* Texto;
        QStringList Numeros;
    } cases[] = {{"7", {QStringLiteral("7"), QStringLiteral("8")}},
                 {"abc", {QStringLiteral("9")}},
                 {"", {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")}},
                 {"x' OR '1'='1", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Texto);
        venda->OpenComandasAbertas(QString::fromLatin1(c.Texto));
        EXPECT_EQ(Listed(), c.Numeros);
    }
}

TEST_F(ComandaTest, EmptyComandaIsRemovedWhenLeft)
{
    Settings(QStringLiteral("cfgPDVAutoCancelaComanda"), QStringLiteral("1"));
    const QString produto = AddProduto(QStringLiteral("SUCO"));
    venda->OpenComanda(3);
    const QString vazia = venda->GetKeyValue();
    venda->OpenComanda(4); // leaving 3
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(vazia)), 0);
    AddItem(venda->GetKeyValue(), produto, 1, 5);
    const QString cheia = venda->GetKeyValue();
    venda->OpenComanda(5);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(cheia)), 1);
    Settings(QStringLiteral("cfgPDVAutoCancelaComanda"), QStringLiteral("0"));
    const QString mantida = venda->GetKeyValue();
    venda->OpenComanda(6);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(mantida)), 1);
}

TEST_F(ComandaTest, CustomerDocumentForTheFiscalNote)
{
    Settings(QStringLiteral("cfgPDVPedeCPFFiscal"), QStringLiteral("cpfAntes"));
    QStringList respostas;
    QStringList legendas;
    TVendaServices s;
    s.NFCeEmUso = [] { return true; };
    s.PedeTexto = [&](const QString& caption, const QString&, QString& value) {
        legendas << caption;
        if (respostas.isEmpty()) return false;
        value = respostas.takeFirst();
        return true;
    };
    SetVendaServices(s);
    // an invalid one first, then a CPF typed with dots and a dash
    respostas = {QStringLiteral("123"), QStringLiteral("529.982.247-25")};
    venda->OpenComanda(21);
    EXPECT_EQ(Value(QStringLiteral("SELECT VEN_CPFCNPJ FROM VENDA WHERE VEN_NUMEROCOMANDA = 21")), QStringLiteral("52998224725"));
    EXPECT_EQ(legendas, (QStringList{QStringLiteral("Abrindo Venda"), QStringLiteral("Abrindo Venda")}));
    EXPECT_TRUE(LastDialog().startsWith(QStringLiteral("O CPF/CNPJ preenchido é inválido!\r\nRetorno da validação: ")));
    // the customer's own registered CPF is not copied
    Exec(QStringLiteral("INSERT INTO PESSOA (PES_UUID, PES_NOME, PES_DOCCPF) VALUES ('P1', 'JOAO', '52998224725')"));
    venda->OpenComanda(22);
    ASSERT_TRUE(venda->DataObject()->Edit());
    venda->SetValueStr(QStringLiteral("PES_UUID"), QStringLiteral("P1"));
    respostas = {QStringLiteral("529.982.247-25")};
    venda->PedeCpfCliente(true);
    EXPECT_EQ(venda->GetValueStr(QStringLiteral("VEN_CPFCNPJ")), QString());
    venda->DataObject()->Cancel();
    // a setting for the finish asks nothing on opening
    Settings(QStringLiteral("cfgPDVPedeCPFFiscal"), QStringLiteral("cpfDepois"));
    legendas.clear();
    venda->OpenComanda(23);
    EXPECT_TRUE(legendas.isEmpty());
}

TEST_F(ComandaTest, PermissionStates)
{
    Exec(QStringLiteral("INSERT INTO COMANDABLOQUEIO (CBO_UUID, CBO_NUMERO, CBO_DATA, CBO_HORA, CBO_MOTIVO) VALUES ('B1', 40, "
                        "CURRENT_DATE, '10:00', 'X')"));
    bool restrito = true;
    TVendaServices s;
    s.BlockedModule = [&](const QString& key, bool) { return restrito && key == QLatin1String("PDV-ADICIONAL-COMANDAFUNCIONADIO"); };
    SetVendaServices(s);
    AddVenda({{QStringLiteral("VEN_NUMEROCOMANDA"), QStringLiteral("30")}, {QStringLiteral("FUN_UUID"), QStringLiteral("F2")}});
    QString mensagem, estado;
    venda->PodeAlterarComanda(30, mensagem, estado);
    EXPECT_EQ(estado, QStringLiteral("itemOutroUsuario"));
    // a number without an open comanda has no owner: it goes on to the blocks
    venda->PodeAlterarComanda(31, mensagem, estado);
    EXPECT_EQ(estado, QStringLiteral("itemLiberada"));
    EXPECT_TRUE(mensagem.isEmpty());
    venda->PodeAlterarComanda(40, mensagem, estado);
    EXPECT_EQ(estado, QStringLiteral("itemBloqueada"));
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("A comanda número 40 foi bloqueada em ")));
    // the comanda on screen, changed or finished at another station
    venda->OpenComanda(32);
    venda->PodeAlterarComanda(0, mensagem, estado);
    EXPECT_EQ(estado, QStringLiteral("itemLiberada"));
    Station2().ExecuteDirect(QStringLiteral("UPDATE VENDA SET VEN_OBS = 'OUTRA ESTACAO' WHERE VEN_NUMEROCOMANDA = 32"));
    venda->PodeAlterarComanda(0, mensagem, estado);
    EXPECT_EQ(estado, QStringLiteral("itemAlterada"));
    venda->OpenComanda(32);
    Station2().ExecuteDirect(QStringLiteral("UPDATE VENDA SET VEN_STATUS = 'itemVenda' WHERE VEN_NUMEROCOMANDA = 32"));
    Open(venda->GetKeyValue());
    venda->PodeAlterarComanda(0, mensagem, estado);
    EXPECT_EQ(estado, QStringLiteral("itemNaoEncontrada"));
    EXPECT_EQ(mensagem, QStringLiteral("A comanda não foi localizada, provavelmente já foi fechada ou cancelada por outro "
                                       "usuário!"));
}

TEST_F(ComandaTest, FinishingSetsChangeAndStatusUnderTheLock)
{
    const QString dinheiro = QStringLiteral("IDDINHEIRO");
    for (const bool orcamento : {false, true}) {
        SCOPED_TRACE(orcamento);
        venda->OpenComanda(orcamento ? 51 : 50);
        const QString v = venda->GetKeyValue();
        AddPagamento(v, dinheiro, 20, 1.5);
        AddPagamento(v, dinheiro, 10, 0.25);
        Open(v);
        venda->NaoImprimir = true;
        venda->FinishComanda(orcamento);
        EXPECT_EQ(Value(QStringLiteral("SELECT VEN_STATUS || '/' || VEN_TROCO FROM VENDA WHERE VEN_UUID = ") + DBQuotedStr(v)),
                  (orcamento ? QStringLiteral("itemOrcamento") : QStringLiteral("itemVenda")) + QStringLiteral("/1.7500"));
        EXPECT_TRUE(Semaforo(db.Manager.get(), QStringLiteral("itemVenda"), 0)); // freed
    }
}

TEST_F(ComandaTest, ALockLeftTakenIsTakenOverAndLogged)
{
    TVendaServices s;
    s.EsperaSemaforo = 1;
    SetVendaServices(s);
    venda->OpenComanda(60);
    // the other station took the lock and stopped
    platform::data::TFbSQLConnection& outra = Station2();
    outra.ExecuteDirect(QStringLiteral("UPDATE OR INSERT INTO SEMAFORO (SEM_ID, SEM_LIBERADO) VALUES ('itemVenda', 'itemNao') "
                                       "MATCHING (SEM_ID)"));
    venda->NaoImprimir = true;
    QElapsedTimer t;
    t.start();
    venda->FinishComanda(false);
    EXPECT_GE(t.elapsed(), 900);
    EXPECT_EQ(Value(QStringLiteral("SELECT VEN_STATUS FROM VENDA WHERE VEN_NUMEROCOMANDA = 60")), QStringLiteral("itemVenda"));
    EXPECT_TRUE(Semaforo(db.Manager.get(), QStringLiteral("itemVenda"), 0));
}

TEST_F(ComandaTest, ARefusedFinishFreesTheLockAndKeepsTheComanda)
{
    Exec(QStringLiteral("CREATE EXCEPTION E_RECUSA 'recusado'"));
    Exec(QStringLiteral("CREATE TRIGGER TR_RECUSA FOR VENDA BEFORE UPDATE AS BEGIN IF (NEW.VEN_STATUS = 'itemVenda') THEN "
                        "EXCEPTION E_RECUSA; END"));
    venda->OpenComanda(70);
    venda->NaoImprimir = true;
    EXPECT_ANY_THROW(venda->FinishComanda(false));
    EXPECT_EQ(Value(QStringLiteral("SELECT VEN_STATUS FROM VENDA WHERE VEN_NUMEROCOMANDA = 70")), QStringLiteral("itemComanda"));
    EXPECT_TRUE(Semaforo(db.Manager.get(), QStringLiteral("itemVenda"), 0));
}

TEST_F(ComandaTest, TwoStationsFinishingLoseNoPost)
{
    // station 2 holds the lock while this station finishes; it frees it half a second later
    venda->OpenComanda(80);
    venda->NaoImprimir = true;
    platform::data::TFbSQLConnection& outra = Station2();
    outra.ExecuteDirect(QStringLiteral("UPDATE OR INSERT INTO SEMAFORO (SEM_ID, SEM_LIBERADO) VALUES ('itemVenda', 'itemNao') "
                                       "MATCHING (SEM_ID)"));
    QTimer::singleShot(600, [&outra] {
        outra.ExecuteDirect(QStringLiteral("UPDATE VENDA SET VEN_STATUS = 'itemVenda' WHERE VEN_NUMEROCOMANDA = 81"));
        outra.ExecuteDirect(QStringLiteral("UPDATE SEMAFORO SET SEM_LIBERADO = 'itemSim' WHERE SEM_ID = 'itemVenda'"));
    });
    AddVenda({{QStringLiteral("VEN_NUMEROCOMANDA"), QStringLiteral("81")}});
    venda->OpenComanda(80);
    QElapsedTimer t;
    t.start();
    venda->FinishComanda(false);
    EXPECT_GE(t.elapsed(), 500);
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDA WHERE VEN_STATUS = 'itemVenda'")), 2);
}

} // namespace
