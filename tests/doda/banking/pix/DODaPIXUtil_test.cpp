#include "doda/banking/pix/DODaPIXUtil.h"

#include <gtest/gtest.h>

using namespace doda;

TEST(DODaPIXUtil, DetectKeyKind)
{
    struct Case {
        const char* key;
        TDODaPIXTipoChave kind;
    };
    const Case cases[] = {
        {"52998224725", TDODaPIXTipoChave::tchCPF},
        {" 52998224725 ", TDODaPIXTipoChave::tchCPF},
        {"52998224724", TDODaPIXTipoChave::tchNenhuma}, // bad CPF digit, not a phone either
        {"11222333000181", TDODaPIXTipoChave::tchCNPJ},
        {"11222333000182", TDODaPIXTipoChave::tchNenhuma},
        {"12345", TDODaPIXTipoChave::tchNenhuma},
        {"+5511987654321", TDODaPIXTipoChave::tchCelular},
        {"+55 11987654321", TDODaPIXTipoChave::tchNenhuma},
        {"+551198765432", TDODaPIXTipoChave::tchNenhuma},
        {"fulano@example.com", TDODaPIXTipoChave::tchEmail},
        {"fulano@", TDODaPIXTipoChave::tchNenhuma},
        {"123e4567-e12b-12d1-a456-426655440000", TDODaPIXTipoChave::tchAleatoria},
        {"123E4567-E12B-12D1-A456-426655440000", TDODaPIXTipoChave::tchAleatoria},
        {"123e4567e12b12d1a456426655440000", TDODaPIXTipoChave::tchNenhuma},
        {"123e4567-e12b-12d1-a456-42665544000@", TDODaPIXTipoChave::tchNenhuma},
        {"", TDODaPIXTipoChave::tchNenhuma},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DetectKeyKind(QString::fromUtf8(c.key)), c.kind) << c.key;

    EXPECT_EQ(ValidateKey(QStringLiteral(" abc ")), QStringLiteral("Chave Inválida:  abc "));
    EXPECT_EQ(ValidateKey(QStringLiteral("+5511987654321")), QString());
}

TEST(DODaPIXUtil, TxIdAndEndToEndId)
{
    const QString ok26 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(ValidateTxId(ok26, 35, 26), QString());
    EXPECT_EQ(ValidateTxId(QStringLiteral("ABCDEFGHIJKL-NOPQRSTUVWXYZ"), 35, 26), QStringLiteral("Caracteres inválidos no TxId"));
    EXPECT_EQ(ValidateTxId(ok26.left(25), 35, 26), QStringLiteral("Chave TxId inferior a 26 Caracteres"));
    EXPECT_EQ(ValidateTxId(QString(36, u'A'), 35, 1), QStringLiteral("Chave TxId excede 35 Caracteres"));

    const QString e2e = QStringLiteral("E12345678202301011200abcdefghijk");
    ASSERT_EQ(e2e.size(), 32);
    EXPECT_EQ(ValidateEndToEndId(e2e), QString());
    EXPECT_EQ(ValidateEndToEndId(QStringLiteral("   ")), QString());
    QString withBlank = e2e;
    withBlank[10] = u' ';
    EXPECT_EQ(ValidateEndToEndId(withBlank), QStringLiteral("EndToEndIdentification deve ser 32 caracteres alfanuméricos"));
}

TEST(DODaPIXUtil, NewTxIdAndGuidForm)
{
    const QString a = NewTxIdFromGUID();
    EXPECT_EQ(a.size(), 32);
    EXPECT_EQ(ValidateTxId(a, 35, 26), QString());
    EXPECT_EQ(a, a.toUpper());
    EXPECT_NE(a, NewTxIdFromGUID());
    EXPECT_EQ(FormatAsGUID(QStringLiteral("123E4567E12B12D1A456426655440000")),
              QStringLiteral("123E4567-E12B-12D1-A456-426655440000"));
    EXPECT_TRUE(IsRandomKey(FormatAsGUID(a)));
}

TEST(DODaPIXUtil, AmountText)
{
    EXPECT_EQ(PixAmountToText(1234.5), QStringLiteral("1234.50"));
    EXPECT_EQ(PixAmountToText(0.0), QStringLiteral("0.00"));
    EXPECT_EQ(PixAmountToText(-2.1), QStringLiteral("-2.10"));
    EXPECT_EQ(PixAmountToText(0.005), QStringLiteral("0.01"));
    EXPECT_EQ(PixAmountToText(1234567.891), QStringLiteral("1234567.89"));
    EXPECT_EQ(PixAmountToText(platform::Currency::FromRaw(-50)), QStringLiteral("-0.01"));
}
