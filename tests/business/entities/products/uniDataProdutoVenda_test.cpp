// The sale check and the product finder of the product case on an embedded database: stock net
// of open comandas, quantity limits, whole quantities, package sizes, and the finder's prefixes,
// scale labels, barcode rows, pick list and messages.
#include "business/entities/products/products_db.h"
#include "support/currency_gtest.h"
#include "business/entities/products/uniDataProdutoGTIN.h"
#include "case/case_view.h"
#include "core/libApplication.h"
#include "core/libinifile.h"
#include "core/libtext.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"

using namespace ordavo;

namespace {

class ProdutoVendaTest : public casetest::ProductsDbTest {
protected:
    void SetUp() override
    {
        casetest::ProductsDbTest::SetUp();
        SetParams({});
    }
    void TearDown() override
    {
        SetParams({});
        casetest::ProductsDbTest::TearDown();
    }
    void Comanda(const QString& produto, double qtde, const QString& empresa = QStringLiteral("IDDEFAULT"),
                 const QString& status = QStringLiteral("itemComanda"))
    {
        static int n = 0;
        const QString venda = QStringLiteral("V%1").arg(++n);
        Exec(QStringLiteral("INSERT INTO VENDA VALUES ('%1', '%2', '%3')").arg(venda, status, empresa));
        Exec(QStringLiteral("INSERT INTO VENDAITEM VALUES ('I%1', '%1', '%2', %3)").arg(venda, produto).arg(qtde));
    }
    bool Pode(const QString& p, double q, const QString& op = QStringLiteral("opVenda"),
              const QString& empresa = QStringLiteral("IDDEFAULT"))
    {
        mensagem.clear();
        return produto->NegocioAutorizado(p, empresa, op, q, mensagem);
    }
    TLocalizaProduto Busca(const QString& texto, int tabela = 1)
    {
        TLocalizaProduto r;
        produto->LocalizaProduto(texto, tabela, r);
        return r;
    }
    QString mensagem;
};

TEST_F(ProdutoVendaTest, StockCheckCountsOpenComandas)
{
    Setting(QStringLiteral("cfgProdutoEstoqueNegativoGeral"), QStringLiteral("itemBloquear"));
    Exec(QStringLiteral("UPDATE AJUSTE SET AJU_IDCONFIG = 'C0138' WHERE AJU_UUID = 'cfgProdutoEstoqueNegativoGeral'"));
    const QString p = AddProduto(QStringLiteral("1"), QStringLiteral("ARROZ"),
                                 {{"PRO_EST_ATUAL", "10"}, {"PRO_REG_VENDAFRACIONA", "1"}, {"PRO_UNIDADE", "KG"}});
    Comanda(p, 3);
    Comanda(p, 1, QStringLiteral("FILIAL"));
    Comanda(p, 50, QStringLiteral("IDDEFAULT"), QStringLiteral("itemFinalizada")); // not a comanda
    EXPECT_TRUE(Pode(p, 6));
    EXPECT_TRUE(mensagem.isEmpty());
    EXPECT_FALSE(Pode(p, 6.5));
    const QStringList linhas = mensagem.split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 9);
    EXPECT_EQ(linhas.at(0), QStringLiteral("O produto ARROZ não tem estoque geral suficiente para a operação!"));
    EXPECT_EQ(linhas.mid(2, 5), (QStringList{"Estoque atual: 10", "Reservado em comandas: 4", "Estoque disponível: 6",
                                             "Estoque requerido: 6,5", "Falta: 0,5"}));
    EXPECT_EQ(linhas.mid(7), (QStringList{"", "É possível ajustar isso alterando a configuração código C0138 em "
                                              "\"ajustes globais\"."}));

    // without reservations the two first detail lines are left out
    const QString q = AddProduto(QStringLiteral("2"), QStringLiteral("FEIJÃO"), {{"PRO_EST_ATUAL", "1"}});
    EXPECT_FALSE(Pode(q, 2));
    EXPECT_FALSE(mensagem.contains(QStringLiteral("Estoque atual: ")));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("\r\nEstoque disponível: 1\r\n")));

    // a manufactured product may go below zero with "itemPermitirFabricado"; a service is never tested
    Setting(QStringLiteral("cfgProdutoEstoqueNegativoGeral"), QStringLiteral("itemPermitirFabricado"));
    const QString f = AddProduto(QStringLiteral("3"), QStringLiteral("BOLO"), {{"PRO_TIPO", "itemFabricado"}});
    const QString s = AddProduto(QStringLiteral("4"), QStringLiteral("FRETE"), {{"PRO_TIPO", "itemServico"}});
    EXPECT_TRUE(Pode(f, 5));
    EXPECT_FALSE(Pode(q, 2));
    Setting(QStringLiteral("cfgProdutoEstoqueNegativoGeral"), QStringLiteral("itemBloquear"));
    EXPECT_TRUE(Pode(s, 5));

    // the company's stock and its own comandas
    Setting(QStringLiteral("cfgProdutoEstoqueNegativoGeral"), QString());
    Setting(QStringLiteral("cfgProdutoEstoqueNegativoEmpresa"), QStringLiteral("itemBloquear"));
    Exec(QStringLiteral("INSERT INTO PRODUTOACERTO (PRO_UUID, EMP_UUID, PRA_ENTRADA) VALUES ('") + p +
         QStringLiteral("', 'FILIAL', 2)"));
    EXPECT_TRUE(Pode(p, 1, QStringLiteral("opVenda"), QStringLiteral("FILIAL")));
    EXPECT_FALSE(Pode(p, 1.5, QStringLiteral("opVenda"), QStringLiteral("FILIAL")));
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("O produto ARROZ não tem estoque suficiente para a operação na "
                                                   "empresa selecionada!\r\n\r\nEstoque atual: 2\r\nReservado em "
                                                   "comandas: 1\r\n")));
}

TEST_F(ProdutoVendaTest, SaleRulesOfQuantity)
{
    const QString p = AddProduto(QStringLiteral("1"), QStringLiteral("OVO"),
                                 {{"PRO_REG_VENDAMINIMA", "2"}, {"PRO_REG_VENDAMAXIMA", "12"}, {"PRO_UNIDADE", "UN"},
                                  {"PRO_REG_VENDAFRACIONA", "1"}});
    struct Case {
        double Qtde;
        bool Ok;
        const char* Linha; // second line of the refusal
    };
    const Case cases[] = {{1.99999, true, ""},  {1.9999, false, "Mínimo permitido: 2 UN"},
                          {12.00001, true, ""}, {12.0001, false, "Máximo permitido: 12 UN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Qtde);
        EXPECT_EQ(Pode(p, c.Qtde), c.Ok);
        if (!c.Ok) {
            EXPECT_EQ(mensagem.section(QStringLiteral("\r\n"), 1), QString::fromUtf8(c.Linha));
        }
    }
    const QString inteiro = AddProduto(QStringLiteral("2"), QStringLiteral("PANELA"));
    EXPECT_FALSE(Pode(inteiro, 1.5));
    EXPECT_EQ(mensagem, QStringLiteral("O produto PANELA não pode ser vendido em quantidade fracionada!"));
    EXPECT_TRUE(Pode(inteiro, 1.5, QStringLiteral("opLoca")));
    EXPECT_TRUE(Pode(inteiro, 2.0000001));

    const QString materia = AddProduto(QStringLiteral("3"), QStringLiteral("TRIGO"), {{"PRO_TIPO", "itemMateriaPrima"}});
    EXPECT_FALSE(Pode(materia, 1));
    EXPECT_EQ(mensagem, QStringLiteral("Não é possível vender o produto TRIGO porque ele é matéria prima!"));
    EXPECT_TRUE(Pode(materia, 1, QStringLiteral("opLoca")));

    const QString inativo = AddProduto(QStringLiteral("4"), QStringLiteral("VELHO"), {{"PRO_ATIVO", "0"}});
    EXPECT_FALSE(Pode(inativo, 1));
    EXPECT_EQ(mensagem, QStringLiteral("O produto VELHO não está ativo!"));
    EXPECT_FALSE(Pode(QStringLiteral("NAO-EXISTE"), 1));
    EXPECT_TRUE(Pode(QStringLiteral("  "), 1));

    EXPECT_FALSE(produto->AplicarNegocioAutorizado(QStringLiteral("itemOrcamento")));
    EXPECT_TRUE(produto->AplicarNegocioAutorizado(QStringLiteral("itemComanda")));
    Setting(QStringLiteral("cfgProdutoAplicaRegraOrcamento"), QStringLiteral("1"));
    EXPECT_TRUE(produto->AplicarNegocioAutorizado(QStringLiteral("itemCancelado")));
}

TEST_F(ProdutoVendaTest, SaleCheckFailsClosedWhenItCannotRead)
{
    Setting(QStringLiteral("cfgProdutoEstoqueNegativoGeral"), QStringLiteral("itemBloquear"));
    const QString p = AddProduto(QStringLiteral("1"), QStringLiteral("ARROZ"), {{"PRO_EST_ATUAL", "10"}});
    Exec(QStringLiteral("DROP TABLE VENDAITEM"));
    EXPECT_FALSE(Pode(p, 1));
    EXPECT_FALSE(mensagem.isEmpty());
}

TEST_F(ProdutoVendaTest, PackageSizeRoundsUp)
{
    const QString caixa = AddProduto(QStringLiteral("1"), QStringLiteral("CERVEJA"), {{"PRO_REG_VENDAUNIDADES", "6"}});
    const QString solto = AddProduto(QStringLiteral("2"), QStringLiteral("PÃO"));
    const std::pair<double, double> cases[] = {{7, 12}, {6, 6}, {0.5, 6}, {12.0001, 18}};
    for (const auto& [q, esperado] : cases) EXPECT_DOUBLE_EQ(produto->AjustarEmbalagem(caixa, q), esperado) << q;
    EXPECT_DOUBLE_EQ(produto->AjustarEmbalagem(solto, 7), 7);
}

TEST_F(ProdutoVendaTest, FinderReadsPrefixesLabelsAndBarcodes)
{
    Setting(QStringLiteral("cfgPDVCodBalanca"), QStringLiteral("APPPPPPQQQQQA#"));
    const QString leite = AddProduto(QStringLiteral("789100"), QStringLiteral("LEITE"), {{"PRO_VAL_VENDA1", "4"}});
    const QString queijo = AddProduto(QStringLiteral("123"), QStringLiteral("QUEIJO"),
                                      {{"PRO_VAL_VENDA1", "40"}, {"PRO_REG_BALANCA", "itemEtiquetaPeso"}});
    struct Case {
        const char* Texto;
        QString Produto;
        double Qtde, Valor;
        const char* Codigo;
    };
    const Case cases[] = {
        {"3*789100", leite, 3, 4, "789100"},
        {"10/789100", leite, 2.5, 4, "789100"},
        {"789100", leite, 1, 4, "789100"},
        {"2000123001507", queijo, 0.15, 40, "123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Texto);
        const TLocalizaProduto r = Busca(QString::fromLatin1(c.Texto));
        EXPECT_TRUE(r.Mensagem.isEmpty()) << r.Mensagem.toStdString();
        EXPECT_EQ(r.ProdutoUUID, c.Produto);
        EXPECT_DOUBLE_EQ(r.Quantidade, c.Qtde);
        EXPECT_EQ(r.Valor, platform::Currency(c.Valor));
        EXPECT_EQ(r.Codigo, QString::fromLatin1(c.Codigo));
    }
    // a label with a total price of a unit-priced product
    Setting(QStringLiteral("cfgPDVCodBalanca"), QStringLiteral("APPPPPPQQQQQA"));
    const QString vela = AddProduto(QStringLiteral("124"), QStringLiteral("VELA"),
                                    {{"PRO_VAL_VENDA1", "4"}, {"PRO_REG_BALANCA", "itemEtiquetaUnidadePreco"}});
    TLocalizaProduto r = Busca(QStringLiteral("2000124012009"));
    EXPECT_EQ(r.ProdutoUUID, vela);
    EXPECT_DOUBLE_EQ(r.Quantidade, 3);
    EXPECT_EQ(r.Valor, platform::Currency(4));

    // not found: the typed code, and for a label the decoded code too
    r = Busca(QStringLiteral("5555"));
    EXPECT_TRUE(r.NaoEncontrado);
    EXPECT_EQ(r.Mensagem, QStringLiteral("Não foi encontrado nenhum produto com o código \"5555\" pesquisado!"));
    r = Busca(QStringLiteral("2000999001507"));
    EXPECT_TRUE(r.ProdutoUUID.isEmpty());
    EXPECT_EQ(r.Mensagem,
              QStringLiteral("Não foi encontrado nenhum produto com o código \"2000999001507\" ou \"999\" pesquisado!"));
    r = Busca(QStringLiteral("3X"));
    EXPECT_EQ(r.Mensagem, QStringLiteral("Não foi encontrado nenhum produto com o código \"\" pesquisado!"));
    r = Busca(QStringLiteral("1,5,5*789100"));
    EXPECT_EQ(r.Mensagem, QStringLiteral("Quantidade \"1,5,5\" inválida!"));

    // a barcode row of the product: its key and its quantity
    Exec(QStringLiteral("INSERT INTO PRODUTOGTIN (PRG_UUID, PRO_UUID, PRG_DATA, PRG_GTINCOM, PRG_QTDE) VALUES ('G1', '") +
         leite + QStringLiteral("', '2026-01-01 10:00', '17891000000012', 12)"));
    r = Busca(QStringLiteral("17891000000012"));
    EXPECT_EQ(r.ProdutoUUID, leite);
    EXPECT_EQ(r.GTINUUID, QStringLiteral("G1"));
    EXPECT_DOUBLE_EQ(r.Quantidade, 12);

    // an empty text: a message in the self-checkout, the search dialog in the main window
    SetParams({QStringLiteral("CHECKOUT")});
    r = Busca(QString());
    EXPECT_EQ(r.Mensagem, QStringLiteral("Informe um código para fazer a busca!"));
    SetParams({});
    const auto shown = DialogTestShown().size();
    r = Busca(QString()); // no answer scripted: the term dialog is cancelled
    ASSERT_GT(DialogTestShown().size(), shown);
    EXPECT_EQ(DialogTestShown().last().Caption, QStringLiteral("Localizar Produto"));
    EXPECT_TRUE(r.ProdutoUUID.isEmpty());
    EXPECT_TRUE(r.Mensagem.isEmpty());
}

TEST_F(ProdutoVendaTest, TextSearchPicksAndWeighs)
{
    const QString a = AddProduto(QStringLiteral("1"), QStringLiteral("MAÇÃ GALA"), {{"PRO_VAL_VENDA1", "9.9"}});
    AddProduto(QStringLiteral("2"), QStringLiteral("MAÇÃ FUJI"), {{"PRO_VAL_VENDA2", "8"}});
    // two rows: the pick list; cancelled it gives "X"
    TLocalizaProduto r = Busca(QStringLiteral("MAÇÃ"));
    EXPECT_EQ(r.Mensagem, QStringLiteral("X"));
    EXPECT_EQ(DialogTestShown().last().Caption, QStringLiteral("Selecione o Produto"));
    // confirmed, the case's current row is the product
    DialogTestAnswer([](TOvForm& form) {
        casetest::Snapshot(form.Form.data(), QStringLiteral("seleciona_produto.png"));
        return int(mrOk);
    });
    r = Busca(QStringLiteral("MAÇÃ"));
    EXPECT_FALSE(r.ProdutoUUID.isEmpty());
    EXPECT_DOUBLE_EQ(r.Quantidade, 1);
    r = Busca(QStringLiteral("GALA"));
    EXPECT_EQ(r.ProdutoUUID, a);
    EXPECT_EQ(r.Valor, platform::Currency(9.9));
    r = Busca(QStringLiteral("O'BRIEN"));
    EXPECT_TRUE(r.NaoEncontrado);
    EXPECT_EQ(r.Mensagem, QStringLiteral("Não foi encontrado nenhum produto com o termo \"O'BRIEN\" pesquisado!"));

    // a weighed product reads the scale (its test mode); a failed reading gives no product
    const QString uva = AddProduto(QStringLiteral("3"), QStringLiteral("UVA"), {{"PRO_REG_BALANCA", "itemPeso"}});
    const QString ini = QStringLiteral("balanca.ini");
    IniSaveString(ini, QStringLiteral("teste"), QStringLiteral("modoteste"), QStringLiteral("1"));
    IniSaveString(ini, QStringLiteral("teste"), QStringLiteral("pesoteste"), QStringLiteral("0.735"));
    r = Busca(QStringLiteral("UVA"));
    EXPECT_EQ(r.ProdutoUUID, uva);
    EXPECT_DOUBLE_EQ(r.Quantidade, 0.735);
    IniSaveString(ini, QStringLiteral("teste"), QStringLiteral("pesoteste"), QStringLiteral("0"));
    r = Busca(QStringLiteral("UVA"));
    EXPECT_TRUE(r.ProdutoUUID.isEmpty());
    EXPECT_EQ(r.Mensagem, QStringLiteral("Falha na leitura do peso da balança!"));
}

TEST_F(ProdutoVendaTest, BarcodeRowsForTheSaleLine)
{
    const QString p = AddProduto(QStringLiteral("1"), QStringLiteral("A"));
    const QString outro = AddProduto(QStringLiteral("2"), QStringLiteral("B"));
    TCaseProdutoGTIN gtin(&manager);
    EXPECT_TRUE(gtin.GetGTINForVenda(p).isEmpty());
    Exec(QStringLiteral("INSERT INTO PRODUTOGTIN (PRG_UUID, PRO_UUID, PRG_DATA, PRG_GTINCOM, PRG_CODIGO) VALUES "
                        "('VELHO', '%1', '2025-01-01', '789', 'X''1')").arg(p));
    Exec(QStringLiteral("INSERT INTO PRODUTOGTIN (PRG_UUID, PRO_UUID, PRG_DATA, PRG_GTINCOM, PRG_CODIGO) VALUES "
                        "('NOVO', '%1', '2026-01-01', '789', NULL)").arg(p));
    Exec(QStringLiteral("INSERT INTO PRODUTOGTIN (PRG_UUID, PRO_UUID, PRG_DATA, PRG_GTINCOM) VALUES "
                        "('ALHEIO', '%1', '2026-02-01', '555')").arg(outro));
    EXPECT_EQ(gtin.GetGTINForVenda(p), QStringLiteral("NOVO"));
    EXPECT_EQ(gtin.GetGTINForVenda(p, QStringLiteral("789")), QStringLiteral("VELHO"));
    EXPECT_EQ(gtin.GetGTINForVenda(p, QStringLiteral("X'1")), QStringLiteral("VELHO"));
    EXPECT_TRUE(gtin.GetGTINForVenda(p, QStringLiteral("555")).isEmpty());
    EXPECT_TRUE(gtin.GetGTINForVenda(p, QStringLiteral("' OR ''='")).isEmpty());
}

TEST(TextScaleLabel, DecodesByTheLayout)
{
    struct Case {
        const char* Label;
        const char* Layout;
        const char* Codigo;
        double Qtde, Valor;
    };
    const Case cases[] = {
        {"2000123001507", "APPPPPPQQQQQA#", "123", 0.15, 0},
        {"2000123001507", "APPPPPPQQQQQA", "123", 1.5, 0},
        {"2000123001507", "APPPPPPQQQQQA$", "123", 0, 1.5},
        {" 2001230001507 ", "APPPPPPQQQQQA", "123", 1.5, 0},
        {"2001230001507", "APPPPPPQQQQQAD", "1230", 1.5, 0},
        {"2000123001507", "APPPPPPQQQQQAE", "000123", 1.5, 0},
        {"2010203001507", "APPPPPPQQQQQA", "10203", 1.5, 0},
        {"200012300150", "APPPPPPQQQQQ", "", 0, 0},      // 12 characters
        {"2000123001507", "APPPPPPQQQQQ", "", 0, 0},     // mask of another length
        {"2000123001507", "appppppqqqqqa", "", 0, 0},    // lower case is no mask
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Label) + " " + c.Layout);
        QString codigo = QStringLiteral("x");
        double q = -1, v = -1;
        TextScaleLabel(QString::fromLatin1(c.Label), QString::fromLatin1(c.Layout), codigo, q, v);
        EXPECT_EQ(codigo, QString::fromLatin1(c.Codigo));
        EXPECT_DOUBLE_EQ(q, c.Qtde);
        EXPECT_DOUBLE_EQ(v, c.Valor);
    }
    QString codigo;
    double q = 0, v = 0;
    EXPECT_THROW(TextScaleLabel(QStringLiteral("2000123ABC507"), QStringLiteral("APPPPPPQQQQQA"), codigo, q, v),
                 platform::Exception);
    EXPECT_THROW(TextScaleLabel(QStringLiteral("2000123001507"), QStringLiteral("APPPPPPPPPPPA"), codigo, q, v),
                 platform::Exception);
}

} // namespace
