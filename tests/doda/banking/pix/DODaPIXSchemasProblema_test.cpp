#include "doda/banking/pix/DODaPIXSchemasProblema.h"
#include "support/message_of.h"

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

TEST(DODaPIXSchemasProblema, HostileAnswersAreRefusedNotCrashedOnOrWrapped)
{
    auto erro = [](const QString& json) {
        TDODaPIXProblema p;
        p.title = QStringLiteral("anterior");
        const QString mensagem = MessageOf<EDODaPixException>([&] { p.SetAsJSON(json); });
        EXPECT_TRUE(p.title.isEmpty()); // cleared before the text was read
        return mensagem;
    };
    const int fundo = 200000;
    const QString aninhado = QStringLiteral(R"({"title":)") + QString(fundo, u'[') + QString(fundo, u']')
                             + QStringLiteral("}");
    const struct {
        QString json;
        QString mensagem;
    } casos[] = {
        {aninhado, QStringLiteral("JSON inválido: mais de 64 níveis de objetos e listas")},
        {QString(100, u'{'), QStringLiteral("JSON inválido: mais de 64 níveis de objetos e listas")},
        {QStringLiteral(R"({"status":5000000000})"), QStringLiteral("Valor 5000000000 fora da faixa do campo \"status\"")},
        {QStringLiteral(R"({"status":-2147483649})"), QStringLiteral("Valor -2147483649 fora da faixa do campo \"status\"")},
        {QStringLiteral(R"({"status":18446744073709551615})"),
         QStringLiteral("Valor 18446744073709551615 fora da faixa do campo \"status\"")},
        {QStringLiteral(R"({"status":1e300})"), QStringLiteral("Valor 1e+300 fora da faixa do campo \"status\"")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(erro(c.json), c.mensagem) << c.json.left(60).toStdString();

    TDODaPIXCobsConsultadas cobs;
    EXPECT_THROW(cobs.SetAsJSON(QStringLiteral(R"({"parametros":{"paginacao":{"paginaAtual":4294967296}}})")),
                 EDODaPixException);

    // Within the limits: brackets inside texts do not count, the edge values fit, and a member
    // read as text that holds a structure reads as empty text, a scalar as its own text.
    TDODaPIXProblema p;
    p.SetAsJSON(QStringLiteral(R"({"type":")") + QString(1000, u'[') + QStringLiteral(R"(","title":)")
                + QString(60, u'[') + QString(60, u']') + QStringLiteral(R"(,"detail":12.5,"status":2147483647})"));
    EXPECT_EQ(p.type, QString(1000, u'['));
    EXPECT_EQ(p.title, QString());
    EXPECT_EQ(p.detail, QStringLiteral("12.5"));
    EXPECT_EQ(p.status, 2147483647);
    p.SetAsJSON(QStringLiteral(R"({"title":{"a":[1,2]},"detail":true,"status":"-7"})"));
    EXPECT_EQ(p.title, QString());
    EXPECT_EQ(p.detail, QStringLiteral("true"));
    EXPECT_EQ(p.status, -7);
}
