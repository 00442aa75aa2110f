#pragma once
// The purchase and production cases on an embedded database made from the installed structure:
// the product tables of ProductsDbTest plus people, employees, payment forms, purchases, recipes,
// kits, production entries and scheduled production with their views, triggers and procedures,
// and the sale tables the production queries read.
#include "business/entities/finance/uniDataFormaPaga.h"
#include "business/entities/people/uniDataFuncionario.h"
#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/products/products_db.h"
#include "business/entities/products/uniDataProdutoCompra.h"
#include "business/entities/products/uniDataProdutoProducao.h"

namespace casetest {

class PurchasesDbTest : public ProductsDbTest {
protected:
    void SetUp() override
    {
        ProductsDbTest::SetUp();
        if (HasFatalFailure()) return;
        Exec(QStringLiteral("DROP TABLE VENDAITEM"));
        Exec(QStringLiteral("DROP TABLE VENDA"));
        ASSERT_NO_FATAL_FAILURE(Structure(
            {"tb_pessoa.sql", "tb_funcionario.sql", "tb_formapaga.sql", "tb_venda.sql", "tb_vendaitem.sql",
             "tb_vendaforma.sql"}));
        Exec(QStringLiteral("CREATE SEQUENCE GEN_PRODUTOCOMPRA_NUMERO"));
        Exec(QStringLiteral("CREATE SEQUENCE GEN_VENDA_NUMERO"));
        ASSERT_NO_FATAL_FAILURE(Structure(
            {"vw_produto_compraentrega.sql", "vw_produto_comprahistorico.sql", "vw_produto_produzdia.sql",
             "vw_produto_produzdiapessoa.sql", "vw_produto_produzido.sql", "vw_produto_consumo.sql",
             "tr_produtocompra_numero.sql", "tr_produtocompra_itens.sql", "tr_produtocompraitem_estoque.sql",
             "sp_produtoproduzido_consome.sql", "tr_produtoproduzido_estoque.sql", "sp_produtoprodprogramada_gera.sql"}));
        ASSERT_NO_FATAL_FAILURE(Installed(
            {"pessoa.xml", "funcionario.xml", "formapaga.xml", "produtocompra.xml", "produtocompraitem.xml",
             "consultaprodutocompraentrega.xml", "consultaprodutocomprahistorico.xml", "produtomateriaprima.xml",
             "produtokit.xml", "produtoproduzido.xml", "consultaprodutoproduzdia.xml",
             "consultaprodutoproduzdiapessoa.xml", "consultaprodutoprodprogramada.xml", "consultaprodutoproduzido.xml",
             "consultaprodutoconsumo.xml"}));
        RestartCompras();
    }
    void TearDown() override
    {
        ordavo::ResetProdutoCompraServices();
        RestartCompras();
        ProductsDbTest::TearDown();
    }

    // The module's program-wide cases start again on the current main manager.
    static void RestartCompras()
    {
        for (ordavo::TCaseForm* c : std::initializer_list<ordavo::TCaseForm*>{
                 &ordavo::CaseProdutoCompra(), &ordavo::CaseProdutoCompraItem(),
                 &ordavo::CaseConsultaProdutoCompraEntrega(), &ordavo::CaseConsultaProdutoCompraHistorico(),
                 &ordavo::CaseProdutoMateriaPrima(), &ordavo::CaseProdutoKit(), &ordavo::CaseProdutoProduzido(),
                 &ordavo::CaseConsultaProdutoProduzDia(), &ordavo::CaseConsultaProdutoProduzDiaPessoa(),
                 &ordavo::CaseConsultaProdutoProdProgramada(), &ordavo::CasePessoa(), &ordavo::CaseProduto(),
                 ordavo::CaseProdutoCompra().CaseItens.get(), ordavo::CaseProdutoCompra().CasePessoaLookup.get(),
                 ordavo::CaseProdutoCompra().CaseFuncionarioLookup.get(),
                 ordavo::CaseProdutoCompra().CaseFormaPagaLookup.get(),
                 ordavo::CaseProdutoCompra().CaseItens->CaseProdutoLookup.get(),
                 ordavo::CaseProdutoCompraItem().CaseProdutoLookup.get(),
                 ordavo::CaseProdutoMateriaPrima().CaseProdutoLookup.get(),
                 ordavo::CaseProdutoProduzido().CaseProdutoLookup.get()}) {
            c->SetDataObject(nullptr);
            c->Started = false;
            c->Fields.clear();
            c->Actions.clear();
            c->Reports.clear();
            c->Searches.clear();
            c->Subdetails.clear();
            c->Deletes.clear();
            c->GridColors.clear();
            c->KeyFieldCache = nullptr;
            c->Loaded = false;
        }
        ordavo::CaseProdutoCompra().CaseProdutoFiltro = nullptr;
    }

    QString AddFornecedor(const QString& nome, const QString& documento = QString())
    {
        static int n = 0;
        const QString key = QStringLiteral("00000000-0000-0000-0002-%1").arg(++n, 12, 10, QLatin1Char('0'));
        Exec(QStringLiteral("INSERT INTO PESSOA (PES_UUID, PES_NOME, PES_DOCCPF) VALUES (") + ordavo::DBQuotedStr(key) +
             QStringLiteral(", ") + ordavo::DBQuotedStr(nome) + QStringLiteral(", ") + ordavo::DBQuotedStr(documento) +
             u')');
        return key;
    }
    // A purchase written directly, with its items (product, quantity, unit value).
    QString AddCompra(const QString& status, const QList<std::tuple<QString, double, double>>& itens,
                      const QString& fornecedor = QString())
    {
        static int n = 0;
        const QString key = QStringLiteral("00000000-0000-0000-0003-%1").arg(++n, 12, 10, QLatin1Char('0'));
        double produtos = 0;
        for (const auto& [p, q, v] : itens) produtos += q * v;
        Exec(QStringLiteral("INSERT INTO PRODUTOCOMPRA (PCO_UUID, EMP_UUID, PES_UUID, PCO_STATUS, PCO_PRODUTOS, PCO_TOTAL) "
                            "VALUES ('%1', 'IDDEFAULT', %2, '%3', %4, %4)")
                 .arg(key, fornecedor.isEmpty() ? QStringLiteral("NULL") : ordavo::DBQuotedStr(fornecedor), status,
                      ordavo::CompraSqlNumber(produtos)));
        int i = 0;
        for (const auto& [p, q, v] : itens)
            Exec(QStringLiteral("INSERT INTO PRODUTOCOMPRAITEM (PCI_UUID, PCO_UUID, PRO_UUID, PCI_QTDE, PCI_VALOR, "
                                "PCI_UNITARIO, PCI_TOTAL) VALUES ('%1-%2', '%3', '%4', %5, %6, %6, %7)")
                     .arg(key.right(30))
                     .arg(++i)
                     .arg(key, p, ordavo::CompraSqlNumber(q), ordavo::CompraSqlNumber(v), ordavo::CompraSqlNumber(q * v)));
        return key;
    }
    double Estoque(const QString& p)
    {
        return Number(QStringLiteral("SELECT PRO_EST_ATUAL FROM PRODUTO WHERE PRO_UUID = ") + ordavo::DBQuotedStr(p));
    }
};

} // namespace casetest
