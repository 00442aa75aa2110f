#include "doda/banking/pix/DODaPIXSchemasCob.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "support/message_of.h"

using namespace doda;

TEST(DODaPIXBase, EmptyAndNamedDocuments)
{
    TDODaPIXCobSolicitada cob{QString()};
    EXPECT_EQ(cob.AsJSON(), QStringLiteral("{}"));

    TDODaPIXCalendarioCobSolicitada cal(QStringLiteral("calendario"));
    cal.expiracao = 3600;
    EXPECT_EQ(cal.AsJSON(), QStringLiteral(R"({"calendario":{"expiracao":3600}})"));

    // Reading a text without the named member clears the document and adds the empty member.
    TDODaJSONObject j = TDODaJSONObject::parse(R"({"outro":1})");
    cal.ReadFromJSon(j);
    EXPECT_TRUE(cal.IsEmpty());
    EXPECT_EQ(pixjson::ToJSON(j), QStringLiteral(R"({"outro":1,"calendario":{}})"));
}

TEST(DODaPIXBase, ListWithAnEmptyItem)
{
    TDODaPIXInfoAdicionalArray list;
    list.New().Setnome(QStringLiteral("Pedido"));
    list.New();
    TDODaJSONObject j = TDODaJSONObject::object();
    list.WriteToJSon(j);
    EXPECT_EQ(pixjson::ToJSON(j), QStringLiteral(R"({"infoAdicionais":[{"nome":"Pedido","valor":""},{}]})"));

    TDODaPIXInfoAdicionalArray back;
    back.ReadFromJSon(j);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Items(0).nome(), QStringLiteral("Pedido"));
    EXPECT_TRUE(back.Items(1).IsEmpty());

    TDODaPIXInfoAdicionalArray copy;
    copy.New().Setnome(QStringLiteral("velho"));
    copy.AssignSchema(list);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Items(0).nome(), QStringLiteral("Pedido"));
}

TEST(DODaPIXBase, EnumerationTexts)
{
    EXPECT_EQ(TextToChargeStatus(QStringLiteral("  ativa ")), TDODaPIXChargeStatus::csATIVA);
    EXPECT_EQ(TextToChargeStatus(QStringLiteral("PAGA")), TDODaPIXChargeStatus::csNone);
    EXPECT_EQ(ChargeStatusToText(TDODaPIXChargeStatus::csNone), QString());
    EXPECT_EQ(ChargeKindToText(TDODaPIXChargeKind::ckCobV), QStringLiteral("cobv"));
    EXPECT_EQ(TextToChargeKind(QStringLiteral("COBR")), TDODaPIXChargeKind::ckCobR);
    EXPECT_EQ(TextToRefundStatus(QStringLiteral("devolvido")), TDODaPIXRefundStatus::rsDEVOLVIDO);
    EXPECT_EQ(RefundNatureToText(TDODaPIXRefundNature::rnRETIRADA), QStringLiteral("RETIRADA"));
    EXPECT_EQ(TextToAgentMode(QStringLiteral("agpss")), TDODaPIXAgentMode::amAGPSS);
}

TEST(DODaPIXBase, AmountsBothWays)
{
    TDODaPIXCobValor v{QString()};
    v.original = platform::Currency(1234.5);
    EXPECT_EQ(v.AsJSON(), QStringLiteral(R"({"original":"1234.50"})"));

    struct Case {
        const char* json;
        std::int64_t raw;
    };
    const Case cases[] = {
        {R"({"original":"1234.50"})", 12345000},
        {R"({"original":1234.5})", 12345000},
        {R"({"original":"1.234,56"})", 12345600},
        {R"({"original":"1,234.56"})", 12345600},
        {R"({"original":"12,5"})", 125000},
        {R"({"original":"abc"})", 0},
        {R"({"original":null})", 0},
    };
    for (const auto& c : cases) {
        v.SetAsJSON(QString::fromLatin1(c.json));
        EXPECT_EQ(v.original.raw(), c.raw) << c.json;
    }
    EXPECT_EQ(PixTextToAmount(QStringLiteral("0.00")), platform::Currency());
}

TEST(DODaPIXBase, DateTimesWithTimeZone)
{
    const QDateTime t(QDate(2024, 3, 5), QTime(14, 7, 9, 45), Qt::UTC);
    EXPECT_EQ(DateTimeToPixText(t, 180), QStringLiteral("2024-03-05T14:07:09.045-03:00"));
    EXPECT_EQ(DateTimeToPixText(t, -120), QStringLiteral("2024-03-05T14:07:09.045+02:00"));
    EXPECT_EQ(DateTimeToPixText(t, 0), QStringLiteral("2024-03-05T14:07:09.045Z"));
    EXPECT_EQ(BiasToTimeZone(-330), QStringLiteral("+05:30"));

    struct Case {
        const char* text;
        int bias;
    };
    const Case cases[] = {
        {"2024-03-05T14:07:09.045-03:00", 180},
        {"2024-03-05T14:07:09.045+02:00", -120},
        {"2024-03-05T14:07:09.045Z", 0},
        {"2024-03-05T14:07:09.045", -1},
    };
    for (const auto& c : cases) {
        int bias = 99;
        const QDateTime read = PixTextToDateTime(QString::fromLatin1(c.text), &bias);
        EXPECT_EQ(read.date(), t.date()) << c.text;
        EXPECT_EQ(read.time(), t.time()) << c.text;
        EXPECT_EQ(bias, c.bias) << c.text;
    }
    EXPECT_EQ(PixTextToDateTime(QStringLiteral("2024-03-05")).time(), QTime(0, 0));
    EXPECT_EQ(PixTextToDateTime(QStringLiteral("2024-03-05T10:00:00.5Z")).time(), QTime(10, 0, 0, 500));
    EXPECT_NE(MessageOf<EDODaPixException>([] { PixTextToDateTime(QStringLiteral("ontem")); }), QStringLiteral("<no exception>"));
}

TEST(DODaPIXBase, UnimplementedAndForeignAssign)
{
    TDODaPIXSchema bare;
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { bare.Clear(); }), QStringLiteral("Método Clear não implementado para Classe TDODaPIXSchema"));
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { bare.AsJSON(); }),
              QStringLiteral("Método DoWriteToJSon não implementado para Classe TDODaPIXSchema"));
    TDODaPIXSchemaArray list(QStringLiteral("x"));
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { list.NewSchema(); }),
              QStringLiteral("Método NewSchema não implementado para Classe TDODaPIXSchemaArray"));

    TDODaPIXInfoAdicional info{QString()};
    info.Setnome(QStringLiteral("a"));
    TDODaPIXLocationCompleta other{QString()};
    other.txid = QStringLiteral("zzz");
    info.AssignSchema(other);
    EXPECT_EQ(info.nome(), QStringLiteral("a"));

    EXPECT_NE(MessageOf<EDODaPixException>([&] { info.SetAsJSON(QStringLiteral("[1,2]")); }), QStringLiteral("<no exception>"));
    EXPECT_NE(MessageOf<EDODaPixException>([&] { info.SetAsJSON(QStringLiteral("{nome")); }), QStringLiteral("<no exception>"));
}
