// The product case on an embedded database from the installed structure: the price arithmetic by
// the profit rule, the tax fields enabled by the situation, the NCM check, the duplicate-code
// check and the code button, the save checks of the tax-reform fields, the cost cascade and the
// tip product's protection.
#include "business/entities/products/products_db.h"
#include "business/entities/uniDataAjuste.h"
#include "case/libCaseItems.h"
#include "core/libinifile.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <cmath>

using namespace ordavo;

namespace {

class ProdutoTest : public casetest::ProductsDbTest {
protected:
    void Exit(const QString& field) { produto->DoEvent(field, TCaseEventCode::cevControlExit, cepAfter, produto.get()); }
    void Enter(const QString& field)
    {
        produto->DoEvent(field, TCaseEventCode::cevControlEnter, cepBefore, produto.get());
    }
    bool Enabled(const QString& field) { return !produto->FieldByName(field)->Has(TCaseFieldOption::cfoReadOnly); }
};

TEST_F(ProdutoTest, PricesAndProfitsFollowTheProfitRule)
{
    struct Case {
        const char* Regra;
        const char* Campo; // the field typed and left
        double Custo, Digitado;
        const char* Alvo;  // the field recomputed
        double Esperado;
    };
    const Case cases[] = {
        {"itemCusto", "PRO_VAL_LUCRO1", 10, 25, "PRO_VAL_VENDA1", 12.5},
        {"itemVenda", "PRO_VAL_LUCRO1", 10, 20, "PRO_VAL_VENDA1", 12.5},
        {"itemVenda", "PRO_VAL_LUCRO2", 10, 100, "PRO_VAL_VENDA2", 100000}, // taken as 99.99 %
        {"itemVenda", "PRO_VAL_LUCRO3", 10, -5, "PRO_VAL_VENDA3", 10},
        {"itemVenda", "PRO_VAL_VENDA1", 10, 12.5, "PRO_VAL_LUCRO1", 20},
        {"itemCusto", "PRO_VAL_VENDA3", 10, 12.5, "PRO_VAL_LUCRO3", 25},
        {"itemVenda", "PRO_VAL_VENDA4", 10, 10, "PRO_VAL_LUCRO4", 0},
        {"itemCusto", "PRO_VAL_MARKUPPERCENTUAL", 10, 30, "PRO_VAL_MARKUPVALOR", 13},
        {"itemCusto", "PRO_VAL_MARKUPVALOR", 10, 15, "PRO_VAL_MARKUPPERCENTUAL", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Regra) + " " + c.Campo);
        Setting(QStringLiteral("cfgRegraCalculoLucro"), QString::fromLatin1(c.Regra));
        NewRecord({{QStringLiteral("PRO_DESCRICAO"), QStringLiteral("X")}});
        produto->SetValueFloat(QStringLiteral("PRO_VAL_CUSTO"), c.Custo);
        produto->SetValueFloat(QString::fromLatin1(c.Campo), c.Digitado);
        Exit(QString::fromLatin1(c.Campo));
        EXPECT_NEAR(produto->GetValueFloat(QString::fromLatin1(c.Alvo)), c.Esperado, 1e-6);
        produto->DataObject()->Cancel();
    }

    // leaving a price recomputes all five profits; a table whose profit is 0 keeps its price
    Setting(QStringLiteral("cfgRegraCalculoLucro"), QStringLiteral("itemCusto"));
    NewRecord({{QStringLiteral("PRO_DESCRICAO"), QStringLiteral("X")}});
    produto->SetValueFloat(QStringLiteral("PRO_VAL_CUSTO"), 10);
    produto->SetValueFloat(QStringLiteral("PRO_VAL_VENDA1"), 11);
    produto->SetValueFloat(QStringLiteral("PRO_VAL_VENDA5"), 20);
    Exit(QStringLiteral("PRO_VAL_VENDA3"));
    EXPECT_NEAR(produto->GetValueFloat(QStringLiteral("PRO_VAL_LUCRO1")), 10, 1e-9);
    EXPECT_NEAR(produto->GetValueFloat(QStringLiteral("PRO_VAL_LUCRO5")), 100, 1e-9);
    produto->SetValueFloat(QStringLiteral("PRO_VAL_CUSTO"), 12);
    Exit(QStringLiteral("PRO_VAL_LUCRO3"));
    EXPECT_NEAR(produto->GetValueFloat(QStringLiteral("PRO_VAL_VENDA1")), 13.2, 1e-9);
    EXPECT_NEAR(produto->GetValueFloat(QStringLiteral("PRO_VAL_VENDA2")), 0, 1e-9);
    produto->DataObject()->Cancel();

    // cost 0: entering or leaving any price or profit field changes nothing
    NewRecord({{QStringLiteral("PRO_DESCRICAO"), QStringLiteral("X")}});
    produto->SetValueFloat(QStringLiteral("PRO_VAL_CUSTO"), 0);
    produto->SetValueFloat(QStringLiteral("PRO_VAL_VENDA1"), 12.5);
    produto->SetValueFloat(QStringLiteral("PRO_VAL_LUCRO1"), 40);
    produto->SetValueFloat(QStringLiteral("PRO_VAL_LUCRO2"), 25);
    for (const char* f : {"PRO_VAL_VENDA1", "PRO_VAL_LUCRO1", "PRO_VAL_LUCRO2", "PRO_VAL_MARKUPVALOR",
                          "PRO_VAL_MARKUPPERCENTUAL"}) {
        Enter(QString::fromLatin1(f));
        Exit(QString::fromLatin1(f));
    }
    EXPECT_NEAR(produto->GetValueFloat(QStringLiteral("PRO_VAL_VENDA1")), 12.5, 1e-9);
    EXPECT_NEAR(produto->GetValueFloat(QStringLiteral("PRO_VAL_VENDA2")), 0, 1e-9);
    EXPECT_NEAR(produto->GetValueFloat(QStringLiteral("PRO_VAL_LUCRO1")), 40, 1e-9);
    produto->DataObject()->Cancel();
}

TEST_F(ProdutoTest, TaxFieldsFollowTheRegimeAndTheSituation)
{
    const QStringList icms{"PRO_FIS_ICMSMODBC",    "PRO_FIS_ICMSMODBCST",    "PRO_FIS_ICMSPICMS",
                           "PRO_FIS_ICMSREDBC",    "PRO_FIS_ICMSPMVAST",     "PRO_FIS_ICMSPREDBCST",
                           "PRO_FIS_ICMSPICMSST",  "PRO_FIS_ICMSPCREDSN",    "PRO_FIS_ICMSPFCP",
                           "PRO_FIS_ICMSPFCPST",   "PRO_FIS_ICMSPFCPSTRET",  "PRO_FIS_ICMSPREDBCEFET",
                           "PRO_FIS_ICMSPICMSEFET", "PRO_FIS_ICMSPDIF",      "PRO_FIS_ICMSVICMSDESON"};
    // normal regime: CSOSN closed and set to 400; cst60 opens exactly three rate fields
    NewRecord({{QStringLiteral("PRO_DESCRICAO"), QStringLiteral("X")},
               {QStringLiteral("EMP_UUID"), QStringLiteral("IDDEFAULT")},
               {QStringLiteral("PRO_FIS_ICMSCSOSN"), QStringLiteral("csosn101")},
               {QStringLiteral("PRO_FIS_ICMSPICMS"), QStringLiteral("18")},
               {QStringLiteral("PRO_FIS_ICMSCST"), QStringLiteral("cst60")}});
    Exit(QStringLiteral("PRO_FIS_ICMSCST"));
    EXPECT_FALSE(Enabled(QStringLiteral("PRO_FIS_ICMSCSOSN")));
    EXPECT_EQ(produto->GetValueStr(QStringLiteral("PRO_FIS_ICMSCSOSN")), QStringLiteral("csosn400"));
    QStringList abertos;
    for (const QString& f : icms)
        if (Enabled(f)) abertos << f;
    EXPECT_EQ(abertos, (QStringList{"PRO_FIS_ICMSPFCPSTRET", "PRO_FIS_ICMSPREDBCEFET", "PRO_FIS_ICMSPICMSEFET"}));
    EXPECT_EQ(produto->GetValueFloat(QStringLiteral("PRO_FIS_ICMSPICMS")), 0) << "a closed field takes its default";
    EXPECT_EQ(produto->GetValueStr(QStringLiteral("PRO_FIS_ICMSMODBC")), QStringLiteral("dbiValorOperacao"));
    produto->DataObject()->Cancel();

    // simple regime: CSOSN open and driving the ICMS fields; the CST-only fields follow the CST
    NewRecord({{QStringLiteral("PRO_DESCRICAO"), QStringLiteral("X")},
               {QStringLiteral("EMP_UUID"), QStringLiteral("FILIAL")},
               {QStringLiteral("PRO_FIS_ICMSCST"), QStringLiteral("cst15")},
               {QStringLiteral("PRO_FIS_ICMSCSOSN"), QStringLiteral("csosn101")},
               {QStringLiteral("PRO_FIS_IPISITUACAO"), QStringLiteral("ipi50")}});
    Exit(QStringLiteral("PRO_FIS_ICMSCSOSN"));
    EXPECT_TRUE(Enabled(QStringLiteral("PRO_FIS_ICMSCSOSN")));
    EXPECT_EQ(produto->GetValueStr(QStringLiteral("PRO_FIS_ICMSCSOSN")), QStringLiteral("csosn101"));
    abertos.clear();
    for (const QString& f : icms)
        if (Enabled(f)) abertos << f;
    EXPECT_EQ(abertos, QStringList{"PRO_FIS_ICMSPCREDSN"});
    EXPECT_TRUE(Enabled(QStringLiteral("PRO_FIS_PREDADREM")));
    EXPECT_TRUE(Enabled(QStringLiteral("PRO_FIS_IPIPIPI")));
    EXPECT_FALSE(Enabled(QStringLiteral("PRO_FIS_PISPPIS"))) << "an empty situation opens nothing";
    produto->DataObject()->Cancel();

    // the combo lists are the enumerations' identifiers; the CST list is the product's seventeen
    const TCaseField* cst = produto->FieldByName(QStringLiteral("PRO_FIS_ICMSCST"));
    ASSERT_EQ(cst->LISTVALUES.size(), 17);
    EXPECT_EQ(cst->LISTVALUES.first(), QStringLiteral("cstVazio"));
    EXPECT_EQ(cst->LISTVALUES.last(), QStringLiteral("cstPart90"));
    EXPECT_EQ(cst->LISTITEMS.size(), 17);
    EXPECT_TRUE(produto->FieldByName(QStringLiteral("PRO_FIS_PISSITUACAO"))->LISTVALUES.contains("pis99"));
}

TEST_F(ProdutoTest, NcmCheckMarksTheProduct)
{
    struct Case {
        const char* Ncm;
        int Flag;
    };
    const Case cases[] = {{"00", 1}, {"00000000", 1}, {"   ", -1}, {"", -1}, {"22030000", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ncm);
        NewRecord({{QStringLiteral("PRO_DESCRICAO"), QStringLiteral("X")},
                   {QStringLiteral("PRO_FIS_NCM"), QString::fromLatin1(c.Ncm)}});
        produto->ValidarNCM(false);
        EXPECT_EQ(produto->GetValueInteger(QStringLiteral("PRO_FLAG_NCM")), c.Flag);
        EXPECT_FALSE(produto->ValidandoNCM);
        produto->DataObject()->Cancel();
    }
    // with the approximate-tax table: a code of the installed table file is valid, another is not
    Setting(QStringLiteral("cfgNFECalculaTribAprox"), QStringLiteral("1"));
    QDir().mkpath(FileDirUpExe(1) + QStringLiteral("FISCAL"));
    QFile csv(FileDirUpExe(1) + QStringLiteral("FISCAL/ibpt.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;vigenciainicio;"
              "vigenciafim;chave;versao;fonte\n"
              "22030000;;0;Cervejas de malte;13,45;15,45;18,00;0,00;01/01/2026;31/12/2026;A1B2C3;26.1.A;IBPT\n");
    csv.close();
    for (const auto& [ncm, flag] : {std::pair{"22030000", 1}, std::pair{"99999999", 0}}) {
        NewRecord({{QStringLiteral("PRO_DESCRICAO"), QStringLiteral("X")},
                   {QStringLiteral("EMP_UUID"), QStringLiteral("IDDEFAULT")},
                   {QStringLiteral("PRO_CODBARRAS"), QString::fromLatin1(ncm)},
                   {QStringLiteral("PRO_FIS_NCM"), QString::fromLatin1(ncm)}});
        EXPECT_TRUE(Save());
        EXPECT_EQ(Count(QStringLiteral("SELECT PRO_FLAG_NCM FROM PRODUTO WHERE PRO_FIS_NCM = '") +
                        QString::fromLatin1(ncm) + u'\''),
                  flag)
            << ncm << errors.join(u'|').toStdString() << LastDialog().toStdString();
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT IBP_VERSAO FROM IBPT WHERE IBP_CODIGO = '22030000' AND IBP_UF = 'SP'")),
              QStringLiteral("26.1.A"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM IBPT WHERE IBP_CODIGO = '99999999'")), 0)
        << "a code the table does not know leaves no row";
    EXPECT_TRUE(LastDialog().startsWith(QStringLiteral("O código NCM/NBS informado não é válido!\r\nNCM/NBS: 99999999")));
}

TEST_F(ProdutoTest, DuplicateCodeIsRefusedOnTheEditScreenUnlessAllowed)
{
    AddProduto(QStringLiteral("7891000100103"), QStringLiteral("CAFÉ D'OURO"));
    const QString recusa = QStringLiteral("O sistema encontrou mais 1 produto(s) com o mesmo código de barras "
                                          "cadastrado(s)!\r\nPor favor, defina outro código para o produto!");
    NewRecord({{QStringLiteral("PRO_DESCRICAO"), QStringLiteral("OUTRO")},
               {QStringLiteral("PRO_CODBARRAS"), QStringLiteral("7891000100103")}});
    EXPECT_FALSE(Save());
    EXPECT_EQ(LastDialog(), recusa);

    // an import never checks; the setting allows repeated codes
    NewRecord({{QStringLiteral("PRO_DESCRICAO"), QStringLiteral("IMPORTADO")},
               {QStringLiteral("PRO_CODBARRAS"), QStringLiteral("7891000100103")}});
    produto->Importing = true;
    EXPECT_TRUE(Save());
    produto->Importing = false;
    Setting(QStringLiteral("cfgProdutoDuplicado"), QStringLiteral("1"));
    const auto shown = Dialogs().size();
    NewRecord({{QStringLiteral("PRO_DESCRICAO"), QStringLiteral("GRADE")},
               {QStringLiteral("PRO_CODBARRAS"), QStringLiteral("7891000100103")}});
    EXPECT_TRUE(Save());
    EXPECT_EQ(Dialogs().size(), shown);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTO WHERE PRO_CODBARRAS = '7891000100103'")), 3);

    // after a save the notice is information only
    Setting(QStringLiteral("cfgProdutoDuplicado"), QStringLiteral("0"));
    Open(Value(QStringLiteral("SELECT PRO_UUID FROM PRODUTO WHERE PRO_DESCRICAO = 'GRADE'")));
    EXPECT_TRUE(produto->CodigoEstaDuplicado(true));
    EXPECT_TRUE(LastDialog().endsWith(QStringLiteral("do contrário é recomendável usar um código diferente para o "
                                                     "produto.")));
    EXPECT_EQ(DialogTestShown().last().Kind, 0);
}

TEST_F(ProdutoTest, CodeButtonProposesTheNextNumericCode)
{
    NewRecord({{QStringLiteral("PRO_DESCRICAO"), QStringLiteral("X")}});
    produto->DoEvent(QStringLiteral("PRO_CODBARRAS"), TCaseEventCode::cevFieldButton, cepAfter, produto.get());
    EXPECT_EQ(produto->GetValueStr(QStringLiteral("PRO_CODBARRAS")), QStringLiteral("1")) << "no numeric code yet";
    produto->DataObject()->Cancel();
    for (const char* c : {"120", "95", "7891000100103", "A12", "999999X"}) AddProduto(QString::fromLatin1(c), "P");
    NewRecord({{QStringLiteral("PRO_DESCRICAO"), QStringLiteral("X")}});
    produto->DoEvent(QStringLiteral("PRO_CODBARRAS"), TCaseEventCode::cevFieldButton, cepAfter, produto.get());
    EXPECT_EQ(produto->GetValueStr(QStringLiteral("PRO_CODBARRAS")), QStringLiteral("121"));
    produto->DataObject()->Cancel();
}

TEST_F(ProdutoTest, TaxReformRatesNeedTheirSituationAndClass)
{
    struct Case {
        std::map<QString, QString> Valores;
        const char* Foco; // field named by the refusal; empty: saved
        const char* Inicio;
    };
    const char* seletivo = "Você preencheu a alíquota do imposto seletivo, preencha também o campo \"";
    const char* ibs = "Você preencheu a alíquota do IBS e/ou da CBS, preencha também o campo \"";
    const Case cases[] = {
        {{{"PRO_FIS_IS_PIS", "2"}}, "PRO_FIS_IS_CSTIS", seletivo},
        {{{"PRO_FIS_IS_PIS", "2"}, {"PRO_FIS_IS_CSTIS", "cstis000"}}, "PRO_FIS_IS_CCLASSTRIBIS", seletivo},
        {{{"PRO_FIS_IS_PIS", "2"}, {"PRO_FIS_IS_CSTIS", "cstis000"}, {"PRO_FIS_IS_CCLASSTRIBIS", "000001"}}, "", ""},
        {{{"PRO_FIS_CBS_PCBS", "0,9"}}, "PRO_FIS_IBSCBS_CST", ibs},
        {{{"PRO_FIS_REG_PALIQIBSMUN", "1"}, {"PRO_FIS_REG_CSTREG", "cst000"}}, "PRO_FIS_REG_CCLASSTRIBREG", ibs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Foco);
        NewRecord({{QStringLiteral("PRO_DESCRICAO"), QStringLiteral("X")},
                   {QStringLiteral("PRO_CODBARRAS"), QStringLiteral("TR") + QString::fromLatin1(c.Foco)}});
        for (const auto& [f, v] : c.Valores) produto->SetValueStr(f, v);
        const bool saved = Save();
        EXPECT_EQ(saved, QString::fromLatin1(c.Foco).isEmpty());
        if (saved) continue;
        const TCaseField* f = produto->FieldByName(QString::fromLatin1(c.Foco));
        EXPECT_EQ(LastDialog(), QString::fromUtf8(c.Inicio) + f->DISPLAYNAME + QStringLiteral("\"!"));
    }
}

TEST_F(ProdutoTest, TipProductCannotBeDeletedWhileTheTipIsOn)
{
    produto->CriaGorjeta();
    EXPECT_TRUE(LastDialog().startsWith(QStringLiteral("O sistema criará um produto \"GORJETA\"")));
    QString chave;
    produto->GetUUIDGorjeta(chave);
    ASSERT_FALSE(chave.isEmpty());
    EXPECT_EQ(Value(QStringLiteral("SELECT PRO_CODBARRAS FROM PRODUTO WHERE PRO_IDINTERNO = 'IDGORJETA'")),
              QStringLiteral("999999"));
    produto->CriaGorjeta(); // a second call creates nothing
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTO WHERE PRO_IDINTERNO = 'IDGORJETA'")), 1);

    for (const char* percentual : {"5", ""}) {
        SCOPED_TRACE(percentual);
        Setting(QStringLiteral("cfgPDVGorjetaPercentual"), QString::fromLatin1(percentual));
        Open(chave);
        DialogTestAnswer(mrYes);
        EXPECT_THROW(produto->ExecuteDelete(), platform::EAbort);
        EXPECT_TRUE(LastDialog().startsWith(QStringLiteral("O sistema está configurado para conceder gorjeta de ") +
                                            QString::fromLatin1(percentual) +
                                            QStringLiteral("% automaticamente ao fechar vendas no PDV, por isso não "
                                                           "pode remover este produto, que é necessário para "
                                                           "representar a gorjeta!\r\n")));
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTO WHERE PRO_IDINTERNO = 'IDGORJETA'")), 1);
    }
    Setting(QStringLiteral("cfgPDVGorjetaPercentual"), QStringLiteral("0"));
    Open(chave);
    DialogTestAnswer(mrYes);
    EXPECT_TRUE(produto->ExecuteDelete());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTO WHERE PRO_IDINTERNO = 'IDGORJETA'")), 0);
}

// Saving a tip percentage or the top-up switch in the settings creates the internal product it
// needs, once; a setting switched off or not saved creates none.
TEST_F(ProdutoTest, SavedTipAndTopUpSettingsCreateTheirProducts)
{
    ResetAjusteCaseServices();
    TCaseAjuste ajuste(&manager);
    struct Case {
        const char* Chave;
        const char* Valor;
        bool Salvo;
        const char* Interno;
        int Produtos;
    };
    const Case cases[] = {
        {"cfgPDVGorjetaPercentual", "10", false, "IDGORJETA", 0},
        {"cfgPDVGorjetaPercentual", "0", true, "IDGORJETA", 0},
        {"cfgPDVGorjetaPercentual", "10", true, "IDGORJETA", 1},
        {"cfgPDVGorjetaPercentual", "12", true, "IDGORJETA", 1},
        {"cfgPDVTEFRecarga", "0", true, "IDRECARGACELULAR", 0},
        {"cfgPDVTEFRecarga", "1", true, "IDRECARGACELULAR", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Chave) + "=" + c.Valor);
        ajuste.ApplyAjuste(QString::fromLatin1(c.Chave), QString::fromLatin1(c.Valor), c.Salvo);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTO WHERE PRO_IDINTERNO = '") +
                        QString::fromLatin1(c.Interno) + u'\''),
                  c.Produtos);
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT PRO_DESCRICAO FROM PRODUTO WHERE PRO_IDINTERNO = 'IDRECARGACELULAR'")),
              QStringLiteral("RECARGA DE CELULAR"));
}

TEST_F(ProdutoTest, StockFollowsTheAdjustmentsAndACostChangeCascades)
{
    const QString p = AddProduto(QStringLiteral("10"), QStringLiteral("FARINHA"), {{"PRO_VAL_CUSTO", "2"}});
    Exec(QStringLiteral("INSERT INTO PRODUTOACERTO (PRO_UUID, EMP_UUID, PRA_ENTRADA, PRA_SAIDA) VALUES ('") + p +
         QStringLiteral("', 'IDDEFAULT', 10, 0)"));
    Exec(QStringLiteral("INSERT INTO PRODUTOACERTO (PRO_UUID, EMP_UUID, PRA_ENTRADA, PRA_SAIDA) VALUES ('") + p +
         QStringLiteral("', 'FILIAL', 0, 3)"));
    EXPECT_EQ(Number(QStringLiteral("SELECT PRO_EST_ATUAL FROM PRODUTO WHERE PRO_UUID = '") + p + u'\''), 7);
    EXPECT_EQ(Number(QStringLiteral("SELECT PRE_ESTOQUE FROM PRODUTOEMPRESA WHERE EMP_UUID = 'FILIAL'")), -3);
    Exec(QStringLiteral("UPDATE PRODUTOACERTO SET PRA_SAIDA = 1 WHERE EMP_UUID = 'FILIAL'"));
    Exec(QStringLiteral("DELETE FROM PRODUTOACERTO WHERE EMP_UUID = 'IDDEFAULT'"));
    EXPECT_EQ(Number(QStringLiteral("SELECT PRO_EST_ATUAL FROM PRODUTO WHERE PRO_UUID = '") + p + u'\''), -1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTOESTOQUE")), 1);

    // a recipe's cost follows its raw material's (the recipe table of the production module)
    const QString pao = AddProduto(QStringLiteral("11"), QStringLiteral("PÃO"), {{"PRO_TIPO", "itemFabricado"}});
    Exec(QStringLiteral("INSERT INTO PRODUTOMATERIAPRIMA (PRO_UUID_FABRICADO, PRO_UUID_MATERIAL, PRM_QTDE) VALUES ('") +
         pao + QStringLiteral("', '") + p + QStringLiteral("', 0.5)"));
    Open(p);
    ASSERT_TRUE(produto->DataObject()->Edit());
    produto->SetValueFloat(QStringLiteral("PRO_VAL_CUSTO"), 4);
    EXPECT_TRUE(Save());
    EXPECT_EQ(Number(QStringLiteral("SELECT PRO_VAL_CUSTO FROM PRODUTO WHERE PRO_UUID = '") + pao + u'\''), 2);
}

TEST_F(ProdutoTest, CestPickerOffersTheCodesOfTheNcm)
{
    IniSaveString(QStringLiteral("cest.ini"), QStringLiteral("22030000"), QStringLiteral("0302100"),
                  QStringLiteral("Cerveja; em garrafa"));
    IniSaveString(QStringLiteral("cest.ini"), QStringLiteral("22030000"), QStringLiteral("0302200"),
                  QStringLiteral("Chope"));
    IniSaveString(QStringLiteral("cest.ini"), QStringLiteral("22029900"), QStringLiteral("0300700"),
                  QStringLiteral("Bebida"));
    auto entra = [this](const char* ncm, const char* cest) {
        NewRecord({{QStringLiteral("PRO_DESCRICAO"), QStringLiteral("X")},
                   {QStringLiteral("PRO_FIS_NCM"), QString::fromLatin1(ncm)},
                   {QStringLiteral("PRO_FIS_CEST"), QString::fromLatin1(cest)}});
        Enter(QStringLiteral("PRO_FIS_CEST"));
        const QString r = produto->GetValueStr(QStringLiteral("PRO_FIS_CEST"));
        produto->DataObject()->Cancel();
        return r;
    };
    const auto before = DialogTestShown().size();
    EXPECT_EQ(entra("22029900", ""), QStringLiteral("0300700")) << "one code: taken without asking";
    EXPECT_EQ(DialogTestShown().size(), before);
    EXPECT_EQ(entra("22029900", "1234567"), QStringLiteral("1234567")) << "a filled CEST is never replaced";
    EXPECT_EQ(entra("99999999", ""), QString()) << "no section, nothing offered";
    QStringList oferecidos;
    DialogTestAnswer([&oferecidos](TOvForm& form) {
        auto* combo = form.Form->findChild<QComboBox*>();
        for (int i = 0; combo && i < combo->count(); ++i) oferecidos << combo->itemText(i);
        if (combo) combo->setCurrentIndex(1);
        return int(mrOk);
    });
    EXPECT_EQ(entra("22030000", ""), QStringLiteral("0302200"));
    ASSERT_GT(DialogTestShown().size(), before);
    EXPECT_EQ(oferecidos, (QStringList{"0302100 - Cerveja, em garrafa", "0302200 - Chope"}));
    EXPECT_EQ(DialogTestShown().last().Caption.toUpper(), QStringLiteral("INFORMAR O CEST"));
    EXPECT_EQ(entra("22030000", ""), QString()) << "cancelled";
}

} // namespace

// The same rule on the edit screen, typed into its fields: what was typed is in the record when the
// field's exit rule reads it, so that neither field resets the other.
TEST_F(ProdutoTest, MarginAndPriceTypedOnTheScreenComputeEachOther)
{
    struct Case {
        const char* Regra;
        const char* Lucro;      // typed into "Lucro"
        const char* Valor;      // then shown in "Valor"
        const char* NovoValor;  // typed into "Valor" ("" for none)
        const char* NovoLucro;  // then shown in "Lucro"
    };
    const Case cases[] = {
        {"itemCusto", "25", "25,00", "30,00", "50%"},
        {"itemVenda", "25", "26,67", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Regra);
        Setting(QStringLiteral("cfgRegraCalculoLucro"), QString::fromLatin1(c.Regra));
        QString valor, lucro, custoComLetras;
        DialogTestAnswer([&](TOvForm& form) {
            form.Form->show();
            QApplication::setActiveWindow(form.Form);
            EXPECT_TRUE(QTest::qWaitForWindowActive(form.Form));
            auto edit = [&](const char* name) {
                TCaseField* f = produto->FieldByName(QString::fromLatin1(name));
                auto* e = f ? qobject_cast<QLineEdit*>(f->ControlInput.data()) : nullptr;
                EXPECT_NE(e, nullptr) << name;
                return e;
            };
            auto type = [&](const char* name, const QString& text) {
                QLineEdit* e = edit(name);
                if (!e) return;
                produto->FieldByName(QString::fromLatin1(name))->SetControlInputFocus();
                e->selectAll();
                QTest::keyClicks(e, text);
            };
            type("PRO_DESCRICAO", QStringLiteral("CAFE"));
            type("PRO_VAL_CUSTO", QStringLiteral("abc"));
            if (QLineEdit* e = edit("PRO_VAL_CUSTO")) custoComLetras = e->text();
            type("PRO_VAL_CUSTO", QStringLiteral("20,00"));
            type("PRO_VAL_LUCRO1", QString::fromLatin1(c.Lucro));
            produto->FieldByName(QStringLiteral("PRO_VAL_VENDA1"))->SetControlInputFocus();
            if (QLineEdit* e = edit("PRO_VAL_VENDA1")) valor = e->text();
            if (*c.NovoValor) {
                type("PRO_VAL_VENDA1", QString::fromLatin1(c.NovoValor));
                produto->FieldByName(QStringLiteral("PRO_VAL_CUSTO"))->SetControlInputFocus();
                if (QLineEdit* e = edit("PRO_VAL_LUCRO1")) lucro = e->text();
            }
            return mrCancel;
        });
        produto->ExecuteInsert();
        EXPECT_EQ(custoComLetras, QString()) << "letters are refused as typed";
        EXPECT_EQ(valor, QString::fromLatin1(c.Valor));
        EXPECT_EQ(lucro, QString::fromLatin1(c.NovoLucro));
    }
}
