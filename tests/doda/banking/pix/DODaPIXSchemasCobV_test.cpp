#include "doda/banking/pix/DODaPIXSchemasCobV.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "support/message_of.h"

using namespace doda;

TEST(DODaPIXSchemasCobV, DiscountModalities)
{
    TDODaPIXCobVValor v{QString()};
    v.original = platform::Currency(100);
    v.desconto.modalidade = 1;
    auto& d1 = v.desconto.descontosDataFixa.New();
    d1.Setdata(QDate(2024, 6, 1));
    d1.valorPerc = platform::Currency(10);
    auto& d2 = v.desconto.descontosDataFixa.New();
    d2.Setdata(QDate(2024, 6, 10));
    d2.valorPerc = platform::Currency(5);
    v.desconto.valorPerc = platform::Currency(3); // not written for modality 1
    EXPECT_EQ(v.AsJSON(), QStringLiteral(R"({"original":"100.00","desconto":{"modalidade":1,"descontoDataFixa":[)"
                                         R"({"data":"2024-06-01","valorPerc":"10.00"},{"data":"2024-06-10","valorPerc":"5.00"}]}})"));

    v.desconto.descontosDataFixa.New();
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { v.desconto.descontosDataFixa.New(); }), QStringLiteral("Limite de descontoDataFixa atingido (3)"));

    TDODaPIXDesconto d3{QStringLiteral("desconto")};
    d3.modalidade = 3;
    d3.valorPerc = platform::Currency(5);
    d3.descontosDataFixa.New().Setdata(QDate(2024, 1, 1));
    EXPECT_EQ(d3.AsJSON(), QStringLiteral(R"({"desconto":{"modalidade":3,"valorPerc":"5.00"}})"));

    TDODaPIXDesconto d0{QStringLiteral("desconto")};
    d0.valorPerc = platform::Currency(5);
    EXPECT_EQ(d0.AsJSON(), QStringLiteral(R"({"desconto":{}})"));

    TDODaPIXDescontosDataFixa list;
    list.New().Setdata(QDate(2024, 1, 1)); // a date but no amount: an empty item
    TDODaJSONObject j = TDODaJSONObject::object();
    list.WriteToJSon(j);
    EXPECT_EQ(pixjson::ToJSON(j), QStringLiteral(R"({"descontoDataFixa":[{}]})"));

    TDODaPIXDesconto read{QString()};
    read.SetAsJSON(QStringLiteral(R"({"modalidade":2,"valorPerc":"9.00","descontoDataFixa":[{"data":"2024-06-01","valorPerc":"1.5"}]})"));
    EXPECT_EQ(read.valorPerc, platform::Currency()); // modality 2 reads only the list
    ASSERT_EQ(read.descontosDataFixa.Count(), 1);
    EXPECT_EQ(read.descontosDataFixa.Items(0).valorPerc, platform::Currency(1.5));
}

TEST(DODaPIXSchemasCobV, Calendar)
{
    TDODaPIXCalendarioCobVSolicitada cal{QString()};
    cal.SetdataDeVencimento(QDate(2024, 7, 1));
    EXPECT_EQ(cal.AsJSON(), QStringLiteral(R"({"dataDeVencimento":"2024-07-01","validadeAposVencimento":0})"));
    cal.Setcriacao(QDateTime(QDate(2024, 6, 1), QTime(15, 45, 12), Qt::UTC));
    cal.criacaoBias = 180;
    EXPECT_EQ(cal.criacao().time(), QTime(0, 0));
    EXPECT_EQ(cal.AsJSON(), QStringLiteral(R"({"criacao":"2024-06-01T00:00:00.000-03:00","dataDeVencimento":"2024-07-01",)"
                                           R"("validadeAposVencimento":0})"));
}

TEST(DODaPIXSchemasCobV, AnswerWritesTxidRevisionAndStatusAlways)
{
    TDODaPIXCobVGerada g;
    g.SetAsJSON(QStringLiteral(R"({"valor":{"original":"10.00","multa":{"modalidade":2,"valorPerc":"2.00"}},)"
                               R"("recebedor":{"nome":"Loja"}})"));
    EXPECT_EQ(g.AsJSON(), QStringLiteral(R"({"recebedor":{"nome":"Loja"},"valor":{"original":"10.00",)"
                                         R"("multa":{"modalidade":2,"valorPerc":"2.00"}},"txid":"","revisao":0,"status":""})"));

    TDODaPIXCobVCompletaArray list(QStringLiteral("cobs"));
    list.New().AssignSchema(g); // a different class: nothing copied
    EXPECT_TRUE(list.Items(0).IsEmpty());
}

TEST(DODaPIXSchemasCobV, LoadFromIni)
{
    TDODaPIXCobVSolicitada cob;
    cob.LoadFromIni(QStringLiteral("[CobVSolicitada]\nchave=+5511987654321\ndataDeVencimento=2024-07-01\n"
                                   "valorOriginal=150,75\nmultaModalidade=2\nmultaValorPercentual=2.5\n"
                                   "devedorCNPJ=11222333000181\ndevedorNome=Empresa\ndevedorUF=sp\ndevedorCEP=01310-100\n"));
    EXPECT_EQ(cob.chave(), QStringLiteral("+5511987654321"));
    EXPECT_EQ(cob.valor.original, platform::Currency(150.75));
    EXPECT_EQ(cob.valor.multa.modalidade, 2);
    EXPECT_EQ(cob.valor.multa.valorPerc, platform::Currency(2.5));
    EXPECT_EQ(cob.devedor.uf(), QStringLiteral("SP"));
    EXPECT_EQ(cob.devedor.cep(), QStringLiteral("01310100"));

    TDODaPIXCobVSolicitada bad;
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { bad.LoadFromIni(QStringLiteral("[CobVSolicitada]\nchave=xyz\n")); }), QStringLiteral("Chave Inválida: xyz"));
}
