// Member lists of the Pix documents: written order and the written-when rules.
#include "doda/banking/pix/DODaPIXSchemasPixPDV.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace doda;

namespace {

QStringList Chaves(const QString& json)
{
    QStringList chaves;
    const auto j = pixjson::ParseObject(json);
    for (auto it = j.begin(); it != j.end(); ++it)
        chaves << QString::fromStdString(it.key());
    return chaves;
}

} // namespace

TEST(PixCampos, WithdrawalWrittenInListOrder)
{
    TPixPDVRetirada r;
    r.transacaoId = QStringLiteral("t9");
    const QStringList ordem{QStringLiteral("transacaoId"), QStringLiteral("endToEndId"), QStringLiteral("pspId"),
                            QStringLiteral("pspNome"),     QStringLiteral("agencia"),    QStringLiteral("conta"),
                            QStringLiteral("contaNome"),   QStringLiteral("contaTipo")};
    EXPECT_EQ(Chaves(r.AsJSON()), ordem);
    TPixPDVRetirada lida;
    lida.SetAsJSON(r.AsJSON());
    EXPECT_EQ(lida.transacaoId, QStringLiteral("t9"));
}

TEST(PixCampos, ChargeAmountWritesOriginalAlwaysAndTheChangeFlagOnlyWhenSet)
{
    TDODaPIXCobValor v{QString()};
    v.original = platform::Currency(0);
    v.retirada.saque.modalidadeAgente = TDODaPIXAgentMode::amAGTEC; // not empty, so the amount is written
    v.retirada.saque.valor = platform::Currency(1);
    EXPECT_EQ(Chaves(v.AsJSON()), (QStringList{QStringLiteral("original"), QStringLiteral("retirada")}));
    EXPECT_TRUE(v.AsJSON().startsWith(QStringLiteral(R"({"original":"0.00",)")));

    v.modalidadeAlteracao = true;
    EXPECT_TRUE(v.AsJSON().contains(QStringLiteral(R"("original":"0.00","modalidadeAlteracao":1,)")));

    TDODaPIXCobValor lido{QString()};
    lido.SetAsJSON(v.AsJSON());
    EXPECT_TRUE(lido.modalidadeAlteracao);
    lido.SetAsJSON(QStringLiteral(R"({"original":"2.00","modalidadeAlteracao":0})"));
    EXPECT_FALSE(lido.modalidadeAlteracao);
    EXPECT_FALSE(lido.AsJSON().contains(QStringLiteral("modalidadeAlteracao")));
}

TEST(PixCampos, ChargeQrDueDateIsReadInTheFormItIsWritten)
{
    // Written day first; read back in that form as well as in the ISO form of older answers.
    TPixPDVQrCobranca qr;
    qr.valor = platform::Currency(1);
    qr.vencimento = QDate(2024, 7, 1);
    TPixPDVQrCobranca lido;
    lido.SetAsJSON(qr.AsJSON());
    EXPECT_EQ(lido.vencimento, QDate(2024, 7, 1));
    lido.SetAsJSON(QStringLiteral(R"({"vencimento":"2024-07-02"})"));
    EXPECT_EQ(lido.vencimento, QDate(2024, 7, 2));
    lido.SetAsJSON(QStringLiteral(R"({"vencimento":"amanhã"})"));
    EXPECT_FALSE(lido.vencimento.isValid());
}

TEST(PixCampos, ProviderModalityOutsideItsRangeIsRefusedNotWrapped)
{
    TPixPDVMulta multa{QString()};
    EXPECT_THROW(multa.SetAsJSON(QStringLiteral(R"({"tipo":257,"valor":2})")), EDODaPixException);
    multa.SetAsJSON(QStringLiteral(R"({"tipo":1,"valor":2})"));
    EXPECT_EQ(multa.modalidade, 1);
}
