// The product list actions and edit-screen tools on an embedded database: the price
// readjustment, the stock import and recount (each in one transaction), the quick stock
// adjustment, the adjustments' cost, the promotional price and columns, and the GTIN capture
// against a local registry that demands the company's certificate.
#include "business/entities/products/products_db.h"
#include "support/currency_gtest.h"
#include "business/entities/products/uniDataProdutoAcerto.h"
#include "business/entities/products/uniDataProdutoGTIN.h"
#include "business/entities/products/uniDataProdutoPromo.h"
#include "business/screens/dialogs/formSelecionaProduto.h"
#include "case/case_view.h"
#include "core/libcrypt.h"
#include "core/libinifile.h"
#include "support/TestPki.h"
#include "support/local_server.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"

#include <QComboBox>
#include <QLabel>
#include <QDoubleSpinBox>

using namespace ordavo;

namespace {

class ProdutoAcoesTest : public casetest::ProductsDbTest {
protected:
    double Estoque(const QString& p)
    {
        return Number(QStringLiteral("SELECT PRO_EST_ATUAL FROM PRODUTO WHERE PRO_UUID = ") + DBQuotedStr(p));
    }
    QString WriteCsv(const QByteArray& text)
    {
        const QString path = tmp.filePath(QStringLiteral("estoque.csv"));
        return testpki::WriteFile(path, text);
    }
};

TEST_F(ProdutoAcoesTest, ReadjustmentRaisesTheChosenTables)
{
    Setting(QStringLiteral("cfgRegraCalculoLucro"), QStringLiteral("itemCusto"));
    const QString a = AddProduto(QStringLiteral("1"), QStringLiteral("A"),
                                 {{"PRO_VAL_VENDA1", "10"}, {"PRO_VAL_VENDA2", "10"}, {"PRO_VAL_VENDA3", "10"},
                                  {"PRO_VAL_VENDA4", "10"}, {"PRO_VAL_VENDA5", "10"}});
    const QString b = AddProduto(QStringLiteral("2"), QStringLiteral("B"),
                                 {{"PRO_VAL_VENDA1", "9.99"}, {"PRO_VAL_VENDA2", "9.99"}, {"PRO_VAL_VENDA3", "9.99"},
                                  {"PRO_VAL_VENDA4", "9.99"}, {"PRO_VAL_VENDA5", "9.99"}, {"PRO_VAL_CUSTO", "5"}});
    auto answer = [](int tabela, double percentual) {
        DialogTestAnswer([tabela, percentual](TOvForm& form) {
            qobject_cast<QComboBox*>(form.GetControl(QStringLiteral("cbTabela")))->setCurrentIndex(tabela);
            qobject_cast<QDoubleSpinBox*>(form.GetControl(QStringLiteral("edPercent")))->setValue(percentual);
            casetest::Snapshot(form.Form.data(), QStringLiteral("reajuste_produto.png"));
            return int(mrOk);
        });
    };
    auto price = [this](const QString& p, int n) {
        return Number(QStringLiteral("SELECT PRO_VAL_VENDA%1 FROM PRODUTO WHERE PRO_UUID = '%2'").arg(n).arg(p));
    };
    produto->OpenDataset(QString(), QStringLiteral("ORDER BY PRO_CODBARRAS"));
    answer(0, 10);
    produto->Reajustar();
    EXPECT_EQ(LastDialog(), QStringLiteral("Processo concluído!"));
    for (int n = 1; n <= 5; ++n) {
        EXPECT_NEAR(price(a, n), 11, 1e-9) << n;
        EXPECT_NEAR(price(b, n), 10.989, 1e-9) << n;
    }
    EXPECT_NEAR(Number(QStringLiteral("SELECT PRO_VAL_LUCRO1 FROM PRODUTO WHERE PRO_UUID = '") + b + u'\''), 119.78,
                1e-6)
        << "the save rules keep the profits in step";
    answer(3, 10);
    produto->Reajustar();
    EXPECT_NEAR(price(a, 3), 12.1, 1e-9);
    EXPECT_NEAR(price(a, 2), 11, 1e-9);
    EXPECT_NEAR(price(a, 4), 11, 1e-9);
    // cancelled: nothing changes and nothing more is shown
    const auto shown = Dialogs().size();
    produto->Reajustar();
    EXPECT_NEAR(price(a, 3), 12.1, 1e-9);
    ASSERT_EQ(Dialogs().size(), shown + 1);
    EXPECT_EQ(DialogTestShown().last().Caption, QStringLiteral("Reajuste de Preços"));
}

TEST_F(ProdutoAcoesTest, StockImportLocatesByBarcodeInOneTransaction)
{
    const QString a = AddProduto(QStringLiteral("789'1"), QStringLiteral("A"), {{"PRO_EST_ATUAL", "0"}});
    const QString b = AddProduto(QStringLiteral("7892"), QStringLiteral("B"));
    const QString c = AddProduto(QStringLiteral("7893"), QStringLiteral("C"));
    Exec(QStringLiteral("INSERT INTO PRODUTOACERTO (PRO_UUID, EMP_UUID, PRA_ENTRADA) VALUES ('%1', 'IDDEFAULT', 5)")
             .arg(b));
    produto->OpenDataset();
    // lower-case header; an explicit 0 is imported, empty or unreadable cells and unknown codes skipped
    const QString file = WriteCsv("pro_codbarras;pro_est_atual\n789'1;12,5\n7892;0\n7893;\n7893;abc\n0000;9\n");
    DialogTestAnswer(mrOk, file);
    DialogTestAnswer(mrYes);
    produto->AcaoImportaEstoque();
    EXPECT_EQ(LastDialog(), QStringLiteral("Importação concluída!"));
    EXPECT_DOUBLE_EQ(Estoque(a), 12.5);
    EXPECT_DOUBLE_EQ(Estoque(b), 0);
    EXPECT_DOUBLE_EQ(Estoque(c), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTOACERTO WHERE PRA_HISTORICO = 'ESTOQUE IMPORTADO DE "
                                   "ARQUIVO CSV'")),
              2);

    // a failing row leaves the stock as it was, with the error shown
    Exec(QStringLiteral("CREATE EXCEPTION E_TESTE 'acerto recusado'"));
    Exec(QStringLiteral("CREATE TRIGGER TR_TESTE FOR PRODUTOACERTO BEFORE INSERT AS BEGIN IF (NEW.PRA_ENTRADA = 7) "
                        "THEN EXCEPTION E_TESTE; END"));
    const QString falha = WriteCsv("PRO_CODBARRAS;PRO_EST_ATUAL\n7893;3\n7892;7\n");
    DialogTestAnswer(mrOk, falha);
    DialogTestAnswer(mrYes);
    produto->AcaoImportaEstoque();
    EXPECT_DOUBLE_EQ(Estoque(c), 0);
    EXPECT_DOUBLE_EQ(Estoque(b), 0);
    EXPECT_TRUE(errors.join(u'|').contains(QStringLiteral("acerto recusado"))) << errors.join(u'|').toStdString();

    // headers that cannot work
    struct Case {
        QByteArray Text;
        const char* Erro;
    };
    const Case cases[] = {
        {"", "O arquivo está vazio!"},
        {"PRO_CODBARRAS;ESTOQUE\n1;2\n",
         "O sistema não achou a coluna do estoque (PRO_EST_ATUAL) dentro do arquivo!"},
        {"CODIGO;PRO_EST_ATUAL\n1;2\n", "O sistema não achou nenhuma das colunas que localizam o produto (PRO_UUID, "
                                        "PRO_CODBARRAS ou PRO_DESCRICAO) dentro do arquivo! Ao menos uma delas é "
                                        "necessária para localizar o produto e fazer o acerto."},
    };
    for (const Case& k : cases) {
        DialogTestAnswer(mrOk, WriteCsv(k.Text));
        produto->AcaoImportaEstoque();
        EXPECT_EQ(LastDialog(), QString::fromUtf8(k.Erro));
    }
}

TEST_F(ProdutoAcoesTest, RecountRebuildsTheStockInOneTransaction)
{
    const QString a = AddProduto(QStringLiteral("1"), QStringLiteral("A"));
    Exec(QStringLiteral("INSERT INTO PRODUTOACERTO (PRO_UUID, EMP_UUID, PRA_ENTRADA) VALUES ('%1', 'IDDEFAULT', 5)")
             .arg(a));
    Exec(QStringLiteral("UPDATE PRODUTO SET PRO_EST_ATUAL = 99")); // out of step
    Open(a);
    DialogTestAnswer(mrOk); // only the selected product
    produto->AcaoRecontaEstoque();
    EXPECT_EQ(LastDialog(), QStringLiteral("Recontagem concluída!"));
    EXPECT_DOUBLE_EQ(Estoque(a), 5);

    // a source table whose rows cannot be rewritten: everything stays as it was
    Exec(QStringLiteral("UPDATE PRODUTO SET PRO_EST_ATUAL = 99"));
    Exec(QStringLiteral("CREATE TABLE RMA (RMA_UUID VARCHAR(36) NOT NULL PRIMARY KEY, PRO_UUID VARCHAR(36))"));
    Exec(QStringLiteral("INSERT INTO RMA VALUES ('R1', '%1')").arg(a));
    Exec(QStringLiteral("CREATE EXCEPTION E_RMA 'rma bloqueada'"));
    Exec(QStringLiteral("CREATE TRIGGER TR_RMA FOR RMA BEFORE UPDATE AS BEGIN EXCEPTION E_RMA; END"));
    Open(a);
    DialogTestAnswer(mrOk);
    produto->AcaoRecontaEstoque();
    EXPECT_DOUBLE_EQ(Estoque(a), 99);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTOESTOQUE")), 1);
    EXPECT_TRUE(errors.join(u'|').contains(QStringLiteral("rma bloqueada")));

    // consumption movements refuse the recount of one product
    Exec(QStringLiteral("INSERT INTO PRODUTOESTOQUE (PRO_UUID, PRE_TIPO, PRE_IDEXTERNO, PRE_SAIDA) VALUES ('%1', "
                        "'itemConsumo', 'X', 1)").arg(a));
    Open(a);
    DialogTestAnswer(mrOk);
    produto->AcaoRecontaEstoque();
    EXPECT_TRUE(LastDialog().startsWith(QStringLiteral("Processo interrompido!\r\n")));
}

TEST_F(ProdutoAcoesTest, QuickAdjustmentWritesTheDifferenceAndKeepsEditing)
{
    const QString p = AddProduto(QStringLiteral("1"), QStringLiteral("A"), {{"PRO_VAL_CUSTO", "2.5"}});
    Exec(QStringLiteral("INSERT INTO PRODUTOACERTO (PRO_UUID, EMP_UUID, PRA_ENTRADA) VALUES ('%1', 'IDDEFAULT', 10)")
             .arg(p));
    Open(p);
    ASSERT_TRUE(produto->DataObject()->Edit());
    DialogTestAnswer(mrOk, QStringLiteral("QUEBRA"));
    DialogTestAnswer(mrOk, QStringLiteral("7"));
    DialogTestAnswer(mrYes);
    produto->DoEvent(QStringLiteral("PRO_EST_ATUAL"), TCaseEventCode::cevFieldButton, cepAfter, produto.get());
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("SELECT PRA_SAIDA FROM PRODUTOACERTO WHERE PRA_HISTORICO = 'QUEBRA'")), 3);
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("SELECT PRA_CUSTO FROM PRODUTOACERTO WHERE PRA_HISTORICO = 'QUEBRA'")), 2.5);
    EXPECT_DOUBLE_EQ(Estoque(p), 7);
    EXPECT_EQ(produto->DataObject()->State(), 1) << "the edit screen stays open";
    EXPECT_DOUBLE_EQ(produto->GetValueFloat(QStringLiteral("PRO_EST_ATUAL")), 7);
    produto->DataObject()->Cancel();
}

TEST_F(ProdutoAcoesTest, AdjustmentCostComesFromTheProductUnlessTyped)
{
    const QString a = AddProduto(QStringLiteral("1"), QStringLiteral("A"), {{"PRO_VAL_CUSTO", "4"}});
    const QString b = AddProduto(QStringLiteral("2"), QStringLiteral("B"), {{"PRO_VAL_CUSTO", "7"}});
    TCaseProdutoAcerto acerto(&manager);
    acerto.Start();
    auto custo = [&] {
        return Number(QStringLiteral("SELECT PRA_CUSTO FROM PRODUTOACERTO WHERE PRA_HISTORICO = 'T'"));
    };
    acerto.OpenDataset(QStringLiteral("WHERE 1 = 0"));
    ASSERT_TRUE(acerto.DataObject()->Append());
    acerto.SetDefaultValues();
    acerto.SetValueStr(QStringLiteral("PRO_UUID"), a);
    acerto.SetValueStr(QStringLiteral("PRA_HISTORICO"), QStringLiteral("T"));
    ASSERT_TRUE(acerto.ExecuteSave());
    EXPECT_DOUBLE_EQ(custo(), 4) << "cost 0 takes the product's";
    acerto.OpenDataset(QStringLiteral("WHERE PRA_HISTORICO = 'T'"));
    ASSERT_TRUE(acerto.DataObject()->Edit());
    acerto.SetValueFloat(QStringLiteral("PRA_CUSTO"), 12.3);
    ASSERT_TRUE(acerto.ExecuteSave());
    EXPECT_DOUBLE_EQ(custo(), 12.3);
    acerto.OpenDataset(QStringLiteral("WHERE PRA_HISTORICO = 'T'"));
    ASSERT_TRUE(acerto.DataObject()->Edit());
    acerto.SetValueStr(QStringLiteral("PRO_UUID"), b);
    ASSERT_TRUE(acerto.ExecuteSave());
    EXPECT_DOUBLE_EQ(custo(), 7) << "another product brings its cost";
}

TEST_F(ProdutoAcoesTest, PromotionalPriceAndColumns)
{
    const QString p = AddProduto(QStringLiteral("1"), QStringLiteral("A"), {{"PRO_VAL_VENDA1", "10"}});
    const QString q = AddProduto(QStringLiteral("2"), QStringLiteral("B"), {{"PRO_VAL_VENDA1", "20"}});
    TCaseProdutoPromo promo(&manager);
    struct Case {
        const char* Tipo;
        const char* Desconto;
        const char* Validade;
        double Preco;
    };
    const Case cases[] = {{"itemPercentual", "15", "CURRENT_DATE", 8.5},
                          {"itemValor", "1.5", "CURRENT_DATE + 3", 8.5},
                          {"itemValorVenda", "7.99", "CURRENT_DATE + 10", 7.99},
                          {"itemPercentual", "50", "CURRENT_DATE - 1", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tipo);
        Exec(QStringLiteral("DELETE FROM PRODUTOPROMO"));
        Exec(QStringLiteral("INSERT INTO PRODUTOPROMO (PRM_UUID, PRO_UUID_VENDA, PRO_UUID_DESCO, PRM_TIPO, "
                            "PRM_DESCONTO, PRM_VALIDADE) VALUES ('P1', '%1', '%1', '%2', %3, %4)")
                 .arg(p, QString::fromLatin1(c.Tipo), QString::fromLatin1(c.Desconto), QString::fromLatin1(c.Validade)));
        EXPECT_EQ(promo.GetPrecoPromo(p, platform::Currency(10)), platform::Currency(c.Preco));
    }
    // of two valid promotions the one ending soonest counts, whatever order they were written in
    Exec(QStringLiteral("DELETE FROM PRODUTOPROMO"));
    Exec(QStringLiteral("INSERT INTO PRODUTOPROMO (PRM_UUID, PRO_UUID_VENDA, PRO_UUID_DESCO, PRM_TIPO, PRM_DESCONTO, "
                        "PRM_VALIDADE) VALUES ('Z', '%1', '%1', 'itemValor', 2, CURRENT_DATE + 1)").arg(p));
    Exec(QStringLiteral("INSERT INTO PRODUTOPROMO (PRM_UUID, PRO_UUID_VENDA, PRO_UUID_DESCO, PRM_TIPO, PRM_DESCONTO, "
                        "PRM_VALIDADE) VALUES ('A', '%1', '%1', 'itemValor', 1, CURRENT_DATE + 9)").arg(p));
    EXPECT_EQ(promo.GetPrecoPromo(p, platform::Currency(10)), platform::Currency(8));
    // a promotion between two products never changes the price
    Exec(QStringLiteral("INSERT INTO PRODUTOPROMO (PRM_UUID, PRO_UUID_VENDA, PRO_UUID_DESCO, PRM_TIPO, PRM_DESCONTO, "
                        "PRM_VALIDADE, PRM_QTDE_VENDA, PRM_QTDE_DESCO) VALUES ('X', '%1', '%2', 'itemPercentual', 10, "
                        "CURRENT_DATE, 2, 3)").arg(p, q));
    EXPECT_EQ(promo.GetPrecoPromo(q, platform::Currency(20)), platform::Currency(20));

    // the list's computed columns
    promo.Start();
    promo.OpenDataset(QStringLiteral("WHERE PRM_UUID = 'X'"));
    EXPECT_NEAR(promo.GetValueFloat(QStringLiteral("TOTAL_VENDIDO")), 20, 1e-9);
    EXPECT_NEAR(promo.GetValueFloat(QStringLiteral("TOTAL_DESCONTADO")), 60, 1e-9);
    EXPECT_NEAR(promo.GetValueFloat(QStringLiteral("UNITARIO_CALCULADO")), 18, 1e-9);
    EXPECT_NEAR(promo.GetValueFloat(QStringLiteral("TOTAL_CALCULADO")), 54, 1e-9);
    EXPECT_EQ(promo.FieldByName(QStringLiteral("TOTAL_CALCULADO"))->DISPLAYNAME, QStringLiteral("Valor Total Calculado"));
}

TEST_F(ProdutoAcoesTest, StockReckoningOfAPeriod)
{
    const QString p = AddProduto(QStringLiteral("1"), QStringLiteral("AÇÚCAR"), {{"PRO_VAL_CUSTO", "3"}});
    Exec(QStringLiteral("INSERT INTO PRODUTOESTOQUE (PRO_UUID, EMP_UUID, PRE_DATA, PRE_TIPO, PRE_IDEXTERNO, PRE_ENTRADA, "
                        "PRE_SAIDA, PRE_VALOR) VALUES ('%1', 'IDDEFAULT', '2026-01-10', 'itemCompra', 'C1', 10, 0, 0)")
             .arg(p));
    Exec(QStringLiteral("INSERT INTO PRODUTOESTOQUE (PRO_UUID, EMP_UUID, PRE_DATA, PRE_TIPO, PRE_IDEXTERNO, PRE_ENTRADA, "
                        "PRE_SAIDA, PRE_VALOR) VALUES ('%1', 'IDDEFAULT', '2026-03-10', 'itemVenda', 'V1', 0, 4, 5)")
             .arg(p));
    QString periodo;
    QString sql = TFormApuraEstoque::Sql(QStringLiteral("SP_PRODUTOAPURAPERIODO"), p, QStringLiteral("null"),
                                               QDate(2026, 2, 1), QDate(2026, 3, 31), periodo);
    EXPECT_EQ(periodo, QStringLiteral(" , a partir de 01/02/2026, até 31/03/2026"));
    EXPECT_TRUE(sql.endsWith(QStringLiteral(", null, '02/01/2026', '03/31/2026')")));
    EXPECT_EQ(Number(sql.replace(QStringLiteral("SELECT *"), QStringLiteral("SELECT SUM(VPERIODO)"))), -4);
    TFormApuraEstoque::Sql(QStringLiteral("X"), p, QStringLiteral("null"), QDate(), QDate(), periodo);
    EXPECT_EQ(periodo, QStringLiteral(" "));
    EXPECT_NEAR(Number(QStringLiteral("SELECT VLUCROTOTAL FROM SP_PRODUTOESTOQUECATEGORIA('%1', NULL, NULL, NULL)").arg(p)),
                8, 1e-9);

    // the dialog on the product: the period asked, the figures listed under the product's name
    Open(p);
    DialogTestAnswer(mrOk); // the period, empty
    QString titulo;
    int linhas = 0;
    DialogTestAnswer([&](TOvForm& form) {
        if (auto* l = qobject_cast<QLabel*>(form.GetControl(QStringLiteral("lbDet")))) titulo = l->text();
        if (auto* g = qobject_cast<TDBGrid*>(form.GetControl(QStringLiteral("grLista"))))
            linhas = g->model()->rowCount();
        casetest::Snapshot(form.Form.data(), QStringLiteral("apura_estoque.png"));
        return int(mrOk);
    });
    produto->ApuraPeriodo();
    EXPECT_EQ(titulo, QStringLiteral("AÇÚCAR "));
    EXPECT_EQ(linhas, 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();

    // the monthly sales
    EXPECT_NEAR(Number(QStringLiteral("SELECT VMAR FROM SP_PRODUTO_VENDASMES('%1', 'itemValor')").arg(p)), 20, 1e-9);
    EXPECT_NEAR(Number(QStringLiteral("SELECT VTOT FROM SP_PRODUTO_VENDASMES('%1', 'itemQtde')").arg(p)), 4, 1e-9);
}

// The registry on 127.0.0.1: HTTPS that demands a client certificate of the test authority and
// answers the status it is given.
class Registro : public testsupport::LocalHttpsServer {
public:
    Registro(const QString& crt, const QString& key, const QString& ca) : LocalHttpsServer(crt, key, ca)
    {
        server().Post("/gtin", [this](const httplib::Request& req, httplib::Response& res) {
            gtins.push_back(req.body);
            res.set_content(resposta, "application/soap+xml");
        });
    }
    ~Registro() { Stop(); }
    std::string resposta;
    std::vector<std::string> gtins;
};

class GtinCaptureTest : public ProdutoAcoesTest {
protected:
    void SetUp() override
    {
        ProdutoAcoesTest::SetUp();
        const auto ca = testpki::MakeCa();
        const auto srv = testpki::MakeServerCert(ca, QStringLiteral("127.0.0.1"));
        const QString folder = tmp.filePath(QStringLiteral("pki"));
        srv.WritePem(folder);
        caFile = ca.WritePem(folder);
        const auto a1 = testpki::MakeA1(ca, QStringLiteral("11222333000181"), QStringLiteral("EMPRESA TESTE"),
                                        QStringLiteral("segredo"));
        const QString pfx = a1.WritePfx(folder);
        registro = std::make_unique<Registro>(srv.CertPath(folder), srv.KeyPath(folder), caFile);
        const QString cert = CaseEmpresa().GetCertFileName();
        IniSaveString(cert, QStringLiteral("certificado"), QStringLiteral("ArquivoPFX"), pfx);
        IniSaveString(cert, QStringLiteral("certificado"), QStringLiteral("Senha"), EncryptDouble(QStringLiteral("segredo")));
        const QString internet = QStringLiteral("internet.ini");
        IniSaveString(internet, QStringLiteral("gtin"), QStringLiteral("url"), registro->Url(QStringLiteral("/gtin")));
        IniSaveString(internet, QStringLiteral("gtin"), QStringLiteral("cabundle"), caFile);
        chave = AddProduto(QStringLiteral("1"), QStringLiteral("SEM NOME"), {{"PRO_UNIDADE", "CX"}});
        Open(chave);
        ASSERT_TRUE(produto->DataObject()->Edit());
    }
    void TearDown() override
    {
        registro.reset();
        ProdutoAcoesTest::TearDown();
    }
    static std::string Resposta(const char* status, const char* cest)
    {
        return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                           "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><retConsGTIN "
                           "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><dhResp>2026-12-17T08:00:00-03:00</dhResp>"
                           "<cStat>") +
               status + "</cStat><xMotivo>Consulta realizada</xMotivo><tpGTIN>13</tpGTIN><xProd>CAFÉ "
                        "TORRADO 500G</xProd><NCM>09012100</NCM><CEST>" +
               cest + "</CEST></retConsGTIN></soap:Body></soap:Envelope>";
    }
    void Captura(const QString& digitado, bool confirma = false)
    {
        DialogTestAnswer(mrOk, digitado);
        if (confirma) DialogTestAnswer(mrYes); // the question after the answer
        produto->DoEvent(QStringLiteral("PRO_DESCRICAO"), TCaseEventCode::cevFieldButton, cepAfter, produto.get());
    }
    std::unique_ptr<Registro> registro;
    QString caFile, chave;
};

TEST_F(GtinCaptureTest, FoundGtinFillsTheProductAndItsBarcodes)
{
    registro->resposta = Resposta("9490", "301100");
    Captura(QStringLiteral("789-1234-567895"), true);
    ASSERT_EQ(registro->gtins.size(), 1u) << errors.join(u'|').toStdString();
    EXPECT_NE(registro->gtins.front().find("<GTIN>7891234567895</GTIN>"), std::string::npos);
    EXPECT_EQ(registro->Requests().front().clientCommonName.substr(0, 13), "EMPRESA TESTE");
    EXPECT_EQ(produto->GetValueStr(QStringLiteral("PRO_CODBARRAS")), QStringLiteral("7891234567895"));
    EXPECT_EQ(produto->GetValueStr(QStringLiteral("PRO_DESCRICAO")), QStringLiteral("CAFÉ TORRADO 500G"));
    EXPECT_EQ(produto->GetValueStr(QStringLiteral("PRO_FIS_NCM")), QStringLiteral("09012100"));
    EXPECT_EQ(produto->GetValueStr(QStringLiteral("PRO_FIS_CEST")), QStringLiteral("0301100"));
    EXPECT_EQ(Value(QStringLiteral("SELECT PRG_UNIDADECOM FROM PRODUTOGTIN WHERE PRG_GTINCOM = '7891234567895'")),
              QStringLiteral("CX"));
    // a second capture of the same GTIN writes no second barcode row
    Captura(QStringLiteral("7891234567895"), true);
    EXPECT_EQ(registro->gtins.size(), 2u);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTOGTIN")), 1);
    produto->DataObject()->Cancel();
}

TEST_F(GtinCaptureTest, RefusalsAndFailuresLeaveTheProductUnchanged)
{
    Captura(QStringLiteral("123456789"));
    EXPECT_EQ(LastDialog(), QStringLiteral("O valor 123456789 não parece ser um GTIN válido!\r\nCódigos GTIN tem 8, "
                                           "12, 13 ou 14 dígitos!"));
    EXPECT_TRUE(registro->gtins.empty()) << "refused before any request";

    registro->resposta = Resposta("9492", "");
    Captura(QStringLiteral("7891234567895"));
    EXPECT_TRUE(LastDialog().startsWith(QStringLiteral("Resultado da consulta ao GTIN 7891234567895\r\n\r\nRetorno: ")));
    EXPECT_TRUE(LastDialog().contains(QStringLiteral("\r\nStatus: 9492\r\n")));

    // the server's certificate is verified: another authority fails, nothing changes
    const QString internet = QStringLiteral("internet.ini");
    const auto outra = testpki::MakeCa(QStringLiteral("Outra AC"));
    IniSaveString(internet, QStringLiteral("gtin"), QStringLiteral("cabundle"),
                  outra.WritePem(tmp.filePath(QStringLiteral("outra"))));
    registro->resposta = Resposta("9490", "");
    const auto pedidos = registro->gtins.size();
    Captura(QStringLiteral("7891234567895"));
    EXPECT_EQ(registro->gtins.size(), pedidos);
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_EQ(produto->GetValueStr(QStringLiteral("PRO_DESCRICAO")), QStringLiteral("SEM NOME"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PRODUTOGTIN")), 0);
    produto->DataObject()->Cancel();
}

TEST(GtinAnswer, HostileAnswersAreRefused)
{
    EXPECT_THROW(LerRespostaGTIN("<!DOCTYPE x [<!ENTITY a \"aaaa\">]><retConsGTIN><cStat>&a;</cStat></retConsGTIN>"),
                 platform::Exception);
    EXPECT_THROW(LerRespostaGTIN(QByteArray(300 * 1024, 'a')), platform::Exception);
    EXPECT_THROW(LerRespostaGTIN("<retConsGTIN><xMotivo>sem status</xMotivo></retConsGTIN>"), platform::Exception);
    EXPECT_EQ(LerRespostaGTIN("<r><cStat>9490</cStat><CEST/></r>").Status, QStringLiteral("9490"));
}

} // namespace
