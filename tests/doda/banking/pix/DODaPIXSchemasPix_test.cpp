#include "doda/banking/pix/DODaPIXSchemasPix.h"

#include <gtest/gtest.h>
#include "support/message_of.h"

using namespace doda;

namespace {
const QString kE2E = QStringLiteral("E12345678202405101230abcdefghijk");
} // namespace

TEST(DODaPIXSchemasPix, WithdrawalNeedsAnAgentMode)
{
    TDODaPIXSaqueTroco saque(QString(), QStringLiteral("prestadorDeServicoDeSaque"));
    saque.valor = platform::Currency(10);
    saque.prestadorDoServicoDeSaque = 1234;
    EXPECT_TRUE(saque.IsEmpty());
    EXPECT_EQ(saque.AsJSON(), QStringLiteral("{}"));
    saque.modalidadeAgente = TDODaPIXAgentMode::amAGTEC;
    EXPECT_EQ(saque.AsJSON(), QStringLiteral(R"({"valor":"10.00","modalidadeAlteracao":0,"modalidadeAgente":"AGTEC",)"
                                             R"("prestadorDeServicoDeSaque":"00001234"})"));

    TDODaPIXSaqueTroco back(QString(), QStringLiteral("prestadorDeServicoDeSaque"));
    back.SetAsJSON(QStringLiteral(R"({"modalidadeAlteracao":1,"modalidadeAgente":"AGTOT"})"));
    EXPECT_TRUE(back.modalidadeAlteracao);
    EXPECT_EQ(back.prestadorDoServicoDeSaque, -1);
    EXPECT_EQ(back.valor, platform::Currency());

    TDODaPIXSaqueTroco other(QString(), QStringLiteral("outroNome"));
    other.Assign(saque);
    EXPECT_EQ(other.ProviderMemberName(), QStringLiteral("outroNome")); // kept for the object's life
    EXPECT_EQ(other.prestadorDoServicoDeSaque, 1234);
}

TEST(DODaPIXSchemasPix, BreakdownOriginalAsNumberOrObject)
{
    TDODaPIXComponentesValor c{QString()};
    c.SetAsJSON(QStringLiteral(R"({"original":12.34})"));
    EXPECT_EQ(c.original.valor, platform::Currency(12.34));
    c.SetAsJSON(QStringLiteral(R"({"original":{"valor":"5,60"},"juros":{"valor":"1.00"}})"));
    EXPECT_EQ(c.original.valor, platform::Currency(5.6));
    EXPECT_EQ(c.AsJSON(), QStringLiteral(R"({"original":{"valor":"5.60"},"juros":{"valor":"1.00"}})"));
}

TEST(DODaPIXSchemasPix, PixSettersAndWriting)
{
    TDODaPIX pix;
    pix.Settxid(QStringLiteral("***"));
    EXPECT_TRUE(pix.txid().isEmpty());
    pix.SetendToEndId(kE2E);
    // horario unset: written as the day-zero date-time; infoPagador always written
    EXPECT_EQ(pix.AsJSON(), QStringLiteral(R"({"endToEndId":")") + kE2E
                                + QStringLiteral(R"(","valor":"0.00","horario":"1899-12-30T00:00:00.000Z","infoPagador":""})"));

    TDODaPIX checked;
    checked.SetPadraoBacen(true);
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { checked.SetendToEndId(kE2E.left(31)); }),
              QStringLiteral("EndToEndIdentification deve ser 32 caracteres alfanuméricos"));
    checked.SetendToEndId(QString());
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { checked.Settxid(QStringLiteral("curto")); }), QStringLiteral("Chave TxId inferior a 26 Caracteres"));
    checked.Settxid(QStringLiteral("  7978c0c97ea847e78e8849634473c1f1 "));
    EXPECT_EQ(checked.txid(), QStringLiteral("7978c0c97ea847e78e8849634473c1f1"));
}

TEST(DODaPIXSchemasPix, RefundRequestAndAnswer)
{
    TDODaPIXDevolucaoSolicitada req;
    req.natureza = TDODaPIXRefundNature::rnORIGINAL;
    req.valor = platform::Currency(5);
    req.Setdescricao(QStringLiteral("Troca"));
    EXPECT_EQ(req.AsJSON(), QStringLiteral(R"({"descricao":"Troca","natureza":"ORIGINAL","valor":"5.00"})"));

    TDODaPIXDevolucao dev;
    dev.SetPadraoBacen(true);
    EXPECT_EQ(MessageOf<EDODaPixException>([&] { dev.Setid(QString(36, u'A')); }), QStringLiteral("Chave TxId excede 35 Caracteres"));
    dev.Setid(QStringLiteral("D1"));
    EXPECT_EQ(dev.id(), QStringLiteral("D1"));

    const QString answer = QStringLiteral(
        R"({"id":"D1","rtrId":"D12345678202405101300abcdefghijk","valor":"5.00","status":"EM_PROCESSAMENTO",)"
        R"("horario":{"solicitacao":"2024-05-10T13:00:00.000-03:00"}})");
    dev.SetAsJSON(answer);
    EXPECT_EQ(dev.status, TDODaPIXRefundStatus::rsEM_PROCESSAMENTO);
    EXPECT_EQ(dev.horario.solicitacaoBias, 180);
    EXPECT_FALSE(dev.horario.liquidacao.isValid());
    EXPECT_EQ(dev.AsJSON(), QStringLiteral(
                                R"({"valor":"5.00","id":"D1","rtrId":"D12345678202405101300abcdefghijk",)"
                                R"("status":"EM_PROCESSAMENTO","horario":{"solicitacao":"2024-05-10T13:00:00.000-03:00",)"
                                R"("liquidacao":"1899-12-30T00:00:00.000Z"}})"));
}

TEST(DODaPIXSchemasPix, PixWithRefundsRoundTrip)
{
    const QString text = QStringLiteral(
        R"({"endToEndId":"E12345678202405101230abcdefghijk","txid":"7978c0c97ea847e78e8849634473c1f1",)"
        R"("valor":"37.00","componentesValor":{"original":{"valor":"37.00"}},"chave":"fulano@example.com",)"
        R"("horario":"2024-05-10T09:31:02.120-03:00","infoPagador":"obrigado",)"
        R"("devolucoes":[{"valor":"5.00","id":"D1","status":"DEVOLVIDO","horario":{)"
        R"("solicitacao":"2024-05-10T13:00:00.000-03:00","liquidacao":"2024-05-10T13:00:01.000-03:00"}}]})");
    TDODaPIX pix;
    pix.SetAsJSON(text);
    EXPECT_EQ(pix.AsJSON(), text);
    ASSERT_EQ(pix.devolucoes.Count(), 1);
    EXPECT_EQ(pix.devolucoes.Items(0).status, TDODaPIXRefundStatus::rsDEVOLVIDO);

    TDODaPIXArray list;
    list.New().AssignSchema(pix);
    pix.Clear();
    EXPECT_EQ(list.Items(0).AsJSON(), text);
}
