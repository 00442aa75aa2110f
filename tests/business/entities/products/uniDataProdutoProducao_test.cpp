// Recipes, production entries and the production queries on an embedded database: the recipe
// rules, the measure text, the cost from the raw materials, the composition action, the cascade
// write-off of a production, the label-unit text and the weekday check of the generation; and the
// structure update of the purchase and production tables.
#include "business/entities/products/purchases_db.h"
#include "core/libDBScript.h"
#include "core/libcalc.h"
#include "core/libfiles.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"

#include <QDir>

using namespace ordavo;

namespace {

class ProducaoTest : public casetest::PurchasesDbTest {
protected:
    // A recipe line written through the case; false when a rule refused it.
    bool Linha(TCaseProdutoMateriaPrima& r, const QString& fabricado, const QString& material, double qtde)
    {
        r.OpenDataset(QStringLiteral("WHERE 1 = 0"));
        if (!r.DataObject()->Append()) return false;
        r.SetDefaultValues();
        r.SetValueStr(QStringLiteral("PRO_UUID_FABRICADO"), fabricado);
        r.SetValueStr(QStringLiteral("PRO_UUID_MATERIAL"), material);
        r.SetValueFloat(QStringLiteral("PRM_QTDE"), qtde);
        try {
            return r.ExecuteSave();
        } catch (const platform::EAbort&) {
            r.DataObject()->Cancel();
            return false;
        }
    }
};

TEST_F(ProducaoTest, RecipeRulesTextAndCost)
{
    const QString pao = AddProduto(QStringLiteral("1"), QStringLiteral("PAO"), {{"PRO_TIPO", "itemFabricado"}});
    const QString farinha = AddProduto(QStringLiteral("2"), QStringLiteral("FARINHA"),
                                       {{"PRO_UNIDADE", "G"}, {"PRO_VAL_CUSTO", "0.004"}, {"PRO_TIPO", "itemMateriaPrima"}});
    const QString sal = AddProduto(QStringLiteral("3"), QStringLiteral("SAL"),
                                   {{"PRO_UNIDADE", "KG"}, {"PRO_VAL_CUSTO", "2"}, {"PRO_TIPO", "itemMateriaPrima"}});
    TCaseProdutoMateriaPrima& r = CaseProdutoMateriaPrima();
    r.Start();
    EXPECT_FALSE(Linha(r, pao, pao, 1));
    EXPECT_EQ(LastDialog(), QStringLiteral("O produto selecionado é o mesmo que está sendo fabricado, selecione outro produto!"));
    ASSERT_TRUE(Linha(r, pao, farinha, 1500));
    EXPECT_EQ(Value(QStringLiteral("SELECT PRM_QTDETXT FROM PRODUTOMATERIAPRIMA WHERE PRO_UUID_MATERIAL = '") + farinha + u'\''),
              MedidaMultiplica(QStringLiteral("1500 G"), false, 1));
    EXPECT_TRUE(Value(QStringLiteral("SELECT PRM_QTDETXT FROM PRODUTOMATERIAPRIMA")).contains(QStringLiteral("KG")));
    EXPECT_FALSE(Linha(r, pao, farinha, 2));
    EXPECT_EQ(LastDialog(), QStringLiteral("O produto selecionado já estava na receita, não é possível adicionar duas vezes "
                                           "o mesmo item na receita!"));
    // another column of a line edits without the duplicate test; the material can change
    r.OpenDataset(QStringLiteral("WHERE PRODUTOMATERIAPRIMA.PRO_UUID_MATERIAL = '") + farinha + u'\'');
    ASSERT_TRUE(r.DataObject()->Edit());
    r.SetValueFloat(QStringLiteral("PRM_QTDE"), 1000);
    ASSERT_TRUE(r.ExecuteSave());
    r.OpenDataset(QStringLiteral("WHERE PRODUTOMATERIAPRIMA.PRO_UUID_MATERIAL = '") + farinha + u'\'');
    ASSERT_TRUE(r.DataObject()->Edit());
    r.SetValueStr(QStringLiteral("PRO_UUID_MATERIAL"), sal);
    r.SetValueFloat(QStringLiteral("PRM_QTDE"), 0.02);
    ASSERT_TRUE(r.ExecuteSave());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTOMATERIAPRIMA WHERE PRO_UUID_MATERIAL = '") + sal + u'\''), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTOMATERIAPRIMA")), 1);
    auto* o = dynamic_cast<TCaseOvDataObject*>(r.DataObject());
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->Object.ProtectKey) << "key protection is back after the post";
    ASSERT_TRUE(Linha(r, pao, farinha, 500));

    // the composition action: refused on resale, the title restored, then the cost from the materials
    const QString revenda = AddProduto(QStringLiteral("4"), QStringLiteral("REVENDA"));
    Open(revenda);
    produto->AcaoComposicao();
    EXPECT_EQ(LastDialog(), QStringLiteral("Somente produto do tipo fabricado pode ter composição!"));
    Open(pao);
    const QString titulo = r.FORMNAME;
    QString tituloNaLista;
    CaseListScreen = [&](TCaseForm& caso) { tituloNaLista = caso.FORMNAME; };
    produto->AcaoComposicao();
    CaseListScreen = nullptr;
    EXPECT_EQ(tituloNaLista, titulo + QStringLiteral(" - PAO"));
    EXPECT_EQ(r.FORMNAME, titulo);
    EXPECT_NEAR(Number(QStringLiteral("SELECT PRO_VAL_CUSTO FROM PRODUTO WHERE PRO_UUID = '") + pao + u'\''), 2.04, 1e-9);
}

TEST_F(ProducaoTest, ProductionWritesOffTheMaterialsInCascade)
{
    const QString bolo = AddProduto(QStringLiteral("1"), QStringLiteral("BOLO"), {{"PRO_TIPO", "itemFabricado"}});
    const QString massa = AddProduto(QStringLiteral("2"), QStringLiteral("MASSA"), {{"PRO_TIPO", "itemFabricado"}});
    const QString ovo = AddProduto(QStringLiteral("3"), QStringLiteral("OVO"), {{"PRO_TIPO", "itemMateriaPrima"}});
    Exec(QStringLiteral("INSERT INTO PRODUTOMATERIAPRIMA (PRO_UUID_FABRICADO, PRO_UUID_MATERIAL, PRM_QTDE) VALUES ('%1', '%2', 0.5)")
             .arg(bolo, massa));
    Exec(QStringLiteral("INSERT INTO PRODUTOMATERIAPRIMA (PRO_UUID_FABRICADO, PRO_UUID_MATERIAL, PRM_QTDE) VALUES ('%1', '%2', 4)")
             .arg(massa, ovo));
    // the configured cascade choice is the default of the next entry
    Setting(QStringLiteral("cfgProdutoBaixaCascata"), QStringLiteral("1"));
    Ajustes().Reset();
    Ajustes().Start();
    TCaseProdutoProduzido& p = CaseProdutoProduzido();
    p.Start();
    p.OpenDataset(QStringLiteral("WHERE 1 = 0"));
    p.DoEvent(TCaseEventCode::cevInsert, cepBefore);
    ASSERT_TRUE(p.DataObject()->Append());
    p.SetDefaultValues();
    EXPECT_EQ(p.GetValueInteger(QStringLiteral("PRP_BAIXACASCATA")), 1);
    p.SetValueStr(QStringLiteral("PRO_UUID"), bolo);
    p.SetValueStr(QStringLiteral("EMP_UUID"), QStringLiteral("IDDEFAULT"));
    p.SetValueFloat(QStringLiteral("PRP_QTDE"), 10);
    ASSERT_TRUE(p.ExecuteSave());
    EXPECT_DOUBLE_EQ(Estoque(bolo), 10);
    EXPECT_DOUBLE_EQ(Estoque(massa), 0) << "in cascade the dough is made of its eggs";
    EXPECT_DOUBLE_EQ(Estoque(ovo), -20);
    // without cascade the dough itself is consumed; the entry's old movements go first
    Exec(QStringLiteral("UPDATE PRODUTOPRODUZIDO SET PRP_BAIXACASCATA = 0"));
    EXPECT_DOUBLE_EQ(Estoque(massa), -5);
    EXPECT_DOUBLE_EQ(Estoque(ovo), 0);
    // the recount rebuilds the same stock
    Open(bolo);
    DialogTestAnswer(mrNo);
    produto->AcaoRecontaEstoque();
    EXPECT_DOUBLE_EQ(Estoque(massa), -5);
    EXPECT_DOUBLE_EQ(Estoque(bolo), 10);
    EXPECT_NEAR(Number(QStringLiteral("SELECT CONSUMIDO FROM VW_PRODUTO_CONSUMO WHERE PRO_UUID = '") + massa + u'\''), 5,
                1e-9);
    // a production not carried out moves nothing
    Exec(QStringLiteral("UPDATE PRODUTOPRODUZIDO SET PRP_REALIZADA = 0"));
    EXPECT_DOUBLE_EQ(Estoque(bolo), 0);
    EXPECT_DOUBLE_EQ(Estoque(massa), 0);
}

TEST_F(ProducaoTest, LabelUnitsAndWeekdayWarning)
{
    struct Caso {
        double Qtde;
        const char* Unidade;
        double Etiqueta;
        const char* UnidadeEtiqueta;
        const char* Texto;
    };
    const Caso casos[] = {{12, "KG", 2.5, "PCT", "12 KG (4,8 PCT)"},
                          {12, "KG", 0, "PCT", "12 KG"},
                          {12, "KG", 1, "PCT", "12 KG"},
                          {3, "", 2, "", "3 UN (1,5 UN)"}};
    for (const Caso& k : casos)
        EXPECT_EQ(TCaseConsultaProdutoProduzDia::Unidades(k.Qtde, QString::fromLatin1(k.Unidade), k.Etiqueta,
                                                         QString::fromLatin1(k.UnidadeEtiqueta)),
                  QString::fromUtf8(k.Texto));

    TCaseConsultaProdutoProdProgramada& g = CaseConsultaProdutoProdProgramada();
    g.Start();
    DialogTestAnswer(mrOk, QStringLiteral("SEGUNDA"));
    DialogTestAnswer(mrOk, QStringLiteral("20/12/2026")); // a Sunday
    DialogTestAnswer(mrNo);
    g.Gerar();
    const QList<TDialogShown> vistos = DialogTestShown();
    ASSERT_GE(vistos.size(), 1);
    EXPECT_EQ(vistos.last().Kind, 1) << "the warning-style question";
    EXPECT_TRUE(vistos.last().Message.endsWith(
        QStringLiteral("\r\nAVISO! A data de entrega selecionada (20/12/2026) não corresponde ao dia da semana selecionado.")))
        << vistos.last().Message.toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDA")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTOPRODUZIDO")), 0);

    // a Monday with one standing order: one sale and one production entry
    const QString cliente = AddFornecedor(QStringLiteral("PADARIA CENTRAL"));
    const QString pao = AddProduto(QStringLiteral("1"), QStringLiteral("PAO"), {{"PRO_TIPO", "itemFabricado"}, {"PRO_VAL_VENDA1", "0.5"}});
    Exec(QStringLiteral("INSERT INTO PRODUTOPRODPROGRAMADA (PPG_UUID, EMP_UUID, PES_UUID, PRO_UUID, PPG_DIASEMANA, "
                        "PPG_HORAENTREGA, PPG_DIASPRODUCAO, PPG_QTDE) VALUES ('G1', 'IDDEFAULT', '%1', '%2', 2, '07:00', 1, 40)")
             .arg(cliente, pao));
    DialogTestAnswer(mrOk, QStringLiteral("SEGUNDA"));
    DialogTestAnswer(mrOk, QStringLiteral("21/12/2026"));
    DialogTestAnswer(mrYes);
    g.Gerar();
    EXPECT_EQ(LastDialog(), QStringLiteral("Foram geradas 1 venda(s) e 1 produção(ões)!"));
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("SELECT VEN_TOTAL FROM VENDA")), 20);
    EXPECT_EQ(Value(QStringLiteral("SELECT VEN_DATAPRODUZ FROM VENDA")), QStringLiteral("20/12/2026"));
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("SELECT QUANTIDADE FROM VW_PRODUTO_PRODUZDIA")), 40);
}

TEST_F(ProducaoTest, GenerationRefusesACreditCustomerWithoutRoomAndWritesNothing)
{
    // standing orders for Monday of two credit customers: 40 x 0.50 = 20.00 and 10 x 0.50 = 5.00
    const QString pao = AddProduto(QStringLiteral("1"), QStringLiteral("PAO"), {{"PRO_TIPO", "itemFabricado"}, {"PRO_VAL_VENDA1", "0.5"}});
    const QString central = AddFornecedor(QStringLiteral("PADARIA CENTRAL"));
    const QString esquina = AddFornecedor(QStringLiteral("BAR DA ESQUINA"));
    Exec(QStringLiteral("UPDATE PESSOA SET PES_COMPRAS = 'itemCredito', PES_SALDO = 0, PES_LIMITE = 100"));
    Exec(QStringLiteral("INSERT INTO PRODUTOPRODPROGRAMADA (PPG_UUID, EMP_UUID, PES_UUID, PRO_UUID, PPG_DIASEMANA, "
                        "PPG_HORAENTREGA, PPG_DIASPRODUCAO, PPG_QTDE) VALUES ('G1', 'IDDEFAULT', '%1', '%2', 2, '07:00', 0, 30)")
             .arg(central, pao));
    Exec(QStringLiteral("INSERT INTO PRODUTOPRODPROGRAMADA (PPG_UUID, EMP_UUID, PES_UUID, PRO_UUID, PPG_DIASEMANA, "
                        "PPG_HORAENTREGA, PPG_DIASPRODUCAO, PPG_QTDE) VALUES ('G2', 'IDDEFAULT', '%1', '%2', 2, '10:00', 0, 10)")
             .arg(central, pao));
    Exec(QStringLiteral("INSERT INTO PRODUTOPRODPROGRAMADA (PPG_UUID, EMP_UUID, PES_UUID, PRO_UUID, PPG_DIASEMANA, "
                        "PPG_HORAENTREGA, PPG_DIASPRODUCAO, PPG_QTDE) VALUES ('G3', 'IDDEFAULT', '%1', '%2', 2, '07:00', 0, 10)")
             .arg(esquina, pao));

    TCaseConsultaProdutoProdProgramada& g = CaseConsultaProdutoProdProgramada();
    g.Start();
    auto gerar = [&] {
        DialogTestAnswer(mrOk, QStringLiteral("SEGUNDA"));
        DialogTestAnswer(mrOk, QStringLiteral("21/12/2026"));
        DialogTestAnswer(mrYes);
        g.Gerar();
        return DialogTestShown().last();
    };
    struct Caso {
        const char* Saldo;   // of PADARIA CENTRAL, whose two deliveries of the day make 20.00
        const char* Limite;
        const char* Mensagem; // empty: generated
    };
    const Caso casos[] = {
        // the two sales of the day count together: 15 + 5 would pass each one alone
        {"0", "15", "O cliente PADARIA CENTRAL não possui saldo ou limite de crédito para a operação!\r\n"
                    "Disponível: R$ 15,00\r\nNecessário: R$ 20,00\r\nNenhuma venda ou produção foi gerada."},
        // exactly the total is not enough, as at the counter
        {"5", "15", "O cliente PADARIA CENTRAL não possui saldo ou limite de crédito para a operação!\r\n"
                    "Disponível: R$ 20,00\r\nNecessário: R$ 20,00\r\nNenhuma venda ou produção foi gerada."},
        {"-10", "30.01", ""},
    };
    for (const Caso& k : casos) {
        Exec(QStringLiteral("UPDATE PESSOA SET PES_SALDO = %1, PES_LIMITE = %2 WHERE PES_UUID = '%3'")
                 .arg(QLatin1String(k.Saldo), QLatin1String(k.Limite), central));
        const TDialogShown visto = gerar();
        if (*k.Mensagem) {
            EXPECT_EQ(visto.Kind, 2) << k.Limite;
            EXPECT_EQ(visto.Message, QString::fromUtf8(k.Mensagem));
            EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDA")), 0);
            EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VENDAFORMA")), 0);
            EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTOPRODUZIDO")), 0);
        } else {
            EXPECT_EQ(visto.Message, QStringLiteral("Foram geradas 3 venda(s) e 1 produção(ões)!"));
        }
    }

    // a customer who does not buy on credit is not checked
    Exec(QStringLiteral("DELETE FROM VENDAFORMA"));
    Exec(QStringLiteral("DELETE FROM VENDAITEM"));
    Exec(QStringLiteral("DELETE FROM VENDA"));
    Exec(QStringLiteral("DELETE FROM PRODUTOPRODUZIDO"));
    Exec(QStringLiteral("UPDATE PESSOA SET PES_COMPRAS = NULL, PES_SALDO = 0, PES_LIMITE = 0"));
    EXPECT_EQ(gerar().Message, QStringLiteral("Foram geradas 3 venda(s) e 1 produção(ões)!"));
}

class ComprasEstruturaTest : public casetest::StructureDbTest {};

TEST_F(ComprasEstruturaTest, TheUpdateCreatesThePurchaseTablesOnceAndRunsAgainHarmlessly)
{
    // a database at the previous build: the product tables as they were, with a row
    ASSERT_NO_FATAL_FAILURE(Structure({"tb_sistema.sql"}));
    Exec(QStringLiteral("INSERT INTO SISTEMA (SIS_UUID, SIS_VERSAO1, SIS_VERSAO2, SIS_VERSAO3) VALUES ('S', 2026, 186, 1265)"));
    Exec(QStringLiteral("CREATE TABLE PRODUTO (PRO_UUID VARCHAR(36) NOT NULL PRIMARY KEY, PRO_DESCRICAO VARCHAR(100))"));
    Exec(QStringLiteral("CREATE TABLE PRODUTOESTOQUE (PRE_UUID VARCHAR(36) NOT NULL PRIMARY KEY, PRE_IDEXTERNO VARCHAR(60))"));
    Exec(QStringLiteral("CREATE INDEX IDX_PRE_IDEXTERNO ON PRODUTOESTOQUE (PRE_IDEXTERNO)"));
    Exec(QStringLiteral("INSERT INTO PRODUTO (PRO_UUID, PRO_DESCRICAO) VALUES ('P1', 'AGUA')"));
    QDir().mkpath(FileDirUpdate());
    // the update that brings the purchase tables (later updates of other tables may follow it)
    QString nome;
    for (const QString& f : QDir(testsupport::SourceDir() + QStringLiteral("/install/Update"))
                                .entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile arquivo(testsupport::SourceDir() + QStringLiteral("/install/Update/") + f);
        if (arquivo.open(QIODevice::ReadOnly) && arquivo.readAll().contains("CREATE TABLE PRODUTOCOMPRA ")) nome = f;
    }
    ASSERT_FALSE(nome.isEmpty());
    ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Update/") + nome, FileDirUpdate() + nome));
    TOvDBScript script(db.Manager.get());
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        script.RunUpdateFiles();
        EXPECT_EQ(errors, QStringList()) << errors.join(QStringLiteral("\n")).toStdString();
        EXPECT_EQ(Dialogs(), QStringList());
        for (const char* t : {"PRODUTOCOMPRA", "PRODUTOCOMPRAITEM", "PRODUTOMATERIAPRIMA", "PRODUTOKIT",
                              "PRODUTOPRODUZIDO", "PRODUTOPRODPROGRAMADA"})
            EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '") +
                            QString::fromLatin1(t) + u'\''),
                      QStringLiteral("1"))
                << t;
    }
    Exec(QStringLiteral("UPDATE PRODUTO SET PRO_CODFORNECEDOR = 'X', PRO_EST_LOTE = 12"));
    EXPECT_EQ(Value(QStringLiteral("SELECT PRO_DESCRICAO || '/' || PRO_CODFORNECEDOR || '/' || CAST(PRO_EST_LOTE AS INTEGER) FROM PRODUTO")),
              QStringLiteral("AGUA/X/12"));
    EXPECT_EQ(Value(QStringLiteral("SELECT NEXT VALUE FOR GEN_PRODUTOCOMPRA_NUMERO FROM RDB$DATABASE")), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                                   "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = 'PRODUTOESTOQUE' "
                                   "AND R.RDB$FIELD_NAME = 'PRE_IDEXTERNO'")),
              QStringLiteral("120"));
}

} // namespace
