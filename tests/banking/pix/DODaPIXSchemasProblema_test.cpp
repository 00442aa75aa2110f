#include "banking/pix/DODaPIXSchemasProblema.h"

#include <gtest/gtest.h>

using namespace doda;

TEST(DODaPIXSchemasProblema, ProblemReadAndWrittenBack)
{
    TDODaPIXProblema p;
    p.SetAsJSON(QStringLiteral(R"({"title":"Cobrança inválida","status":400})"));
    EXPECT_TRUE(p.type.isEmpty());
    EXPECT_TRUE(p.detail.isEmpty());
    EXPECT_EQ(p.violacoes.Count(), 0);
    EXPECT_EQ(p.AsJSON(), QStringLiteral(R"({"type":"","title":"Cobrança inválida","status":400})"));

    p.violacoes.New().razao = QStringLiteral("obrigatório");
    auto& v = p.violacoes.New();
    v.propriedade = QStringLiteral("valor.original");
    v.valor = QStringLiteral("0");
    EXPECT_EQ(p.AsJSON(), QStringLiteral(R"({"type":"","title":"Cobrança inválida","status":400,"violacoes":[)"
                                         R"({"razao":"obrigatório"},{"propriedade":"valor.original","valor":"0"}]})"));
}

TEST(DODaPIXSchemasProblema, QueryParametersAndPaging)
{
    TDODaPIXConsultados c;
    EXPECT_FALSE(c.IsEmpty());
    EXPECT_EQ(c.AsJSON(), QStringLiteral(R"({"parametros":{"inicio":"","fim":"","txIdPresente":false,"devolucaoPresente":false}})"));

    c.parametros.paginacao.paginaAtual = 2;
    c.parametros.inicio = QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(c.AsJSON(), QStringLiteral(R"({"parametros":{"inicio":"2024-05-01T00:00:00.000Z","fim":"",)"
                                         R"("txIdPresente":false,"devolucaoPresente":false,"paginacao":{"itensPorPagina":0,)"
                                         R"("paginaAtual":2,"quantidadeDePaginas":0,"quantidadeTotalDeItens":0}}})"));

    TDODaPIXCobsConsultadas cobs;
    EXPECT_EQ(cobs.AsJSON(), QStringLiteral("{}"));
    cobs.SetAsJSON(QStringLiteral(R"({"parametros":{"inicio":"2024-05-01T00:00:00Z","fim":"2024-05-31T23:59:59Z",)"
                                  R"("status":"ativa","paginacao":{"paginaAtual":0,"itensPorPagina":100,)"
                                  R"("quantidadeDePaginas":1,"quantidadeTotalDeItens":2}},)"
                                  R"("cobs":[{"txid":"a","status":"ATIVA"},{"txid":"b","status":"CONCLUIDA"}]})"));
    EXPECT_EQ(cobs.parametros.status, QStringLiteral("ativa")); // kept as free text
    EXPECT_EQ(cobs.parametros.fim.time(), QTime(23, 59, 59));
    EXPECT_EQ(cobs.parametros.paginacao.itensPorPagina, 100);
    ASSERT_EQ(cobs.cobs.Count(), 2);
    EXPECT_EQ(cobs.cobs.Items(1).status, TDODaPIXChargeStatus::csCONCLUIDA);

    TDODaPIXCobsVConsultadas cobsv;
    cobsv.SetAsJSON(QStringLiteral(R"({"cobs":[{"txid":"v1","revisao":2}]})"));
    ASSERT_EQ(cobsv.cobs.Count(), 1);
    EXPECT_EQ(cobsv.cobs.Items(0).revisao, 2);
}
