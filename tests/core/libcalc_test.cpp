#include "core/libcalc.h"

#include "core/liblog.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace ordavo;

TEST(ArredondaTest, HalfAwayFromZeroOnTheDecimalValue)
{
    struct Case {
        int decimals;
        double value, expected;
    };
    const Case cases[] = {
        {2, 2.675, 2.68},      {0, -2.5, -3},         {2, 1.005, 1.01},      {0, 2.5, 3},
        {0, 0.5, 1},           {0, 0.49999999, 0},    {2, -1.005, -1.01},    {2, 2.665, 2.67},
        {3, 1.0005, 1.001},    {4, 1.00005, 1.0001},  {2, 0.125, 0.13},      {1, 0.05, 0.1},
        {2, 8.325, 8.33},      {2, 1.234, 1.23},      {2, -0.004, 0},        {2, 9.995, 10},
        {0, 99999.5, 100000},  {2, 123456789.125, 123456789.13},            {-1, 15, 20},
        {-2, 149.9, 100},      {5, 33.333333333, 33.33333},                 {2, 0, 0},
        {6, 0.0000005, 0.000001}, {2, 1e17, 1e17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Arredonda(c.decimals, c.value), c.expected) << c.decimals << ", " << c.value;
    // No negative zero comes out.
    EXPECT_FALSE(std::signbit(Arredonda(2, -0.001)));
}

TEST(ArredondaTest, ValueWithoutDecimalTextRaises)
{
    EXPECT_THROW(Arredonda(2, std::numeric_limits<double>::quiet_NaN()), platform::Exception);
    EXPECT_THROW(Arredonda(2, std::numeric_limits<double>::infinity()), platform::Exception);
    EXPECT_THROW(Arredonda(300, 1e300), platform::Exception);
}

TEST(ArredondaTest, IgualArredondado)
{
    EXPECT_TRUE(IgualArredondado(2, 2.675, 2.68));
    EXPECT_TRUE(IgualArredondado(2, 0.1 + 0.2, 0.3));
    EXPECT_FALSE(IgualArredondado(2, 2.674, 2.676));
    EXPECT_TRUE(IgualArredondado(0, -2.5, -3));
}

TEST(LucroTest, PercentAndPrice)
{
    EXPECT_DOUBLE_EQ(LucroPercentual(LucroMarkup, 10, 15), 50);
    EXPECT_EQ(LucroPercentual(LucroMargem, 10, 15), 33.33333);
    EXPECT_EQ(LucroPercentual(LucroMargem, 0, 15), 0);
    EXPECT_EQ(LucroPercentual(LucroMarkup, 10, -1), 0);
    EXPECT_EQ(LucroPercentual(2, 10, 15), 0);

    EXPECT_EQ(PrecoPorLucro(LucroMargem, 10, 100), 100000);  // taken as 99.99
    EXPECT_EQ(PrecoPorLucro(LucroMargem, 10, 250), 100000);
    EXPECT_EQ(PrecoPorLucro(LucroMargem, 10, -20), 10);      // taken as 0
    EXPECT_EQ(PrecoPorLucro(LucroMargem, 10, 33.33333), 15);
    EXPECT_EQ(PrecoPorLucro(LucroMarkup, 10, 50), 15);
    EXPECT_EQ(PrecoPorLucro(LucroMarkup, 3.333, 10), 3.666);
    EXPECT_EQ(PrecoPorLucro(5, 10, 50), 0);
}

TEST(MedidaMultiplicaTest, WritesTheBestUnit)
{
    struct Case {
        const char* text;
        bool rounded;
        double factor;
        const char* expected;
    };
    const Case cases[] = {
        {"500 ML", true, 3, "1,500 L"},
        {"500 ML", false, 3, "1,500 L"},
        {"250 G", true, 2, "500 G"},
        {"250 G", false, 2, "500 G"},
        {"2 KG", true, 1, "2 KG"},
        {"2 KG", false, 1, "2 KG"},
        {"2,5 kg", false, 1, "2,500 KG"},
        {"1,2345 KG", false, 1, "1,235 KG"},
        {"1,2345 KG", true, 1, "1,230 KG"},  // below 3: 2 decimals
        {"12,34 KG", true, 1, "12,300 KG"},  // below 50: 1 decimal
        {"60,4 KG", true, 1, "60 KG"},       // else whole
        {"300 ML", false, 1, "300 ML"},
        {"0,5 L", false, 1, "500 ML"},
        {"1500 G", false, 1, "1,500 KG"},
        {"0,5 G", false, 1, "500 MG"},
        {"0,3 MG", false, 1, "0,3 MG"},
        {"1234,56 ML", false, 0.5, "617,3 ML"},
        {"1,5 UN", false, 3, "4,5 UN"},
        {"1,5 UN", true, 3, "5 UN"},
        {"7 CX", false, 2, "14 "},           // letters outside G, K, L, M, N, U are dropped
        {"7 PCT", false, 2, "14 "},
        {"1.000,5 G", false, 1, "1,001 KG"},  // thousands separator of the regional format
        {"3 GL", false, 1, "3 GL"},          // unknown unit: the product and the unit as found
        {"10 un", false, 0.25, "2,5 UN"},
        {"  ", false, 2, ""},
        {"PRECO CUSTO", false, 2, "PRECO UN"},
        {"preço Custo x custo", true, 2, "preço UN x custo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MedidaMultiplica(QString::fromUtf8(c.text), c.rounded, c.factor), QString::fromUtf8(c.expected))
            << c.text << " x " << c.factor << (c.rounded ? " rounded" : "");
}

TEST(MedidaMultiplicaTest, RoundedSmallUnitsCarryIntoTheLargerOne)
{
    // 999.6 g stays grams only when at most 999.
    EXPECT_EQ(MedidaMultiplica(QStringLiteral("999,6 G"), true, 1), QStringLiteral("1 KG"));
    EXPECT_EQ(MedidaMultiplica(QStringLiteral("999,6 G"), false, 1), QStringLiteral("999,6 G"));
    EXPECT_EQ(MedidaMultiplica(QStringLiteral("999,7 ML"), true, 1), QStringLiteral("1 L"));
    EXPECT_EQ(MedidaMultiplica(QStringLiteral("999,7 MG"), true, 1), QStringLiteral("1 G"));
    EXPECT_EQ(MedidaMultiplica(QStringLiteral("998,6 MG"), true, 1), QStringLiteral("999 MG"));
}

TEST(MedidaMultiplicaTest, InvalidNumberRaisesItsMessage)
{
    const struct {
        const char* text;
        const char* number;
    } cases[] = {{"1.5 KG", "1.5"}, {"1,2,3 L", "1,2,3"}, {"KG", ""}, {"12.34 G", "12.34"}};
    for (const auto& c : cases) {
        try {
            MedidaMultiplica(QString::fromUtf8(c.text), false, 1);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.number) +
                                       QStringLiteral(" não é um valor válido para a quantidade !\rA quantidade ") +
                                       QString::fromUtf8(c.text) + QStringLiteral(" informada não é válida !"));
        }
    }
}

TEST(JurosCompostosTest, CompoundsOverFractionalMonths)
{
    using platform::Currency;
    // Payment before the due date, or on it: nothing.
    EXPECT_EQ(JurosCompostos(Currency(1000), 0.02, QDate(2024, 3, 10), QDate(2024, 3, 1)), Currency());
    EXPECT_EQ(JurosCompostos(Currency(1000), 0.02, QDate(2024, 3, 10), QDate(2024, 3, 10)), Currency());
    // 1 January to 1 March: just under two whole months.
    const double m = 31.0 / 31 - 0.001 / 86400 / 31 + 28.0 / 28 - 0.001 / 86400 / 28;
    const Currency expected(1000 * (std::pow(1.02, m) - 1));
    EXPECT_EQ(JurosCompostos(Currency(1000), 0.02, QDate(2023, 1, 1), QDate(2023, 3, 1)), expected);
    EXPECT_EQ(expected, Currency::FromRaw(404000)); // a hair under 1000 x 1.02^2 - 1000, kept at 4 decimals
    // Half of a 30-day month.
    EXPECT_EQ(JurosCompostos(Currency(100), 0.1, QDate(2024, 4, 1), QDate(2024, 4, 16)),
              Currency(100 * (std::pow(1.1, 0.5) - 1)));
}

class QuantidadeMinimaTest : public ::testing::Test {
protected:
    QStringList shown;
    void SetUp() override
    {
        SetTraceSilent(false);
        SetTraceErrorDialog([this](const QString& message, const QString&) { shown << message; });
    }
    void TearDown() override { SetTraceErrorDialog(nullptr); }
};

TEST_F(QuantidadeMinimaTest, RefusesWithTheReason)
{
    struct Case {
        double quantity, minimum;
        bool allowed;
        QString message;
    };
    const Case cases[] = {
        {0.5, 1, false, QStringLiteral("A quantidade deve ser no mínimo de 1!")},
        {1, 1.5, false, QStringLiteral("A quantidade deve ser no mínimo de 1,5!")},
        {1, 0, true, QString()},
        {0.9999995, 1, true, QString()}, // within the tolerance
        {0, 0, false, QStringLiteral("A quantidade deve ser no mínimo de 0,000001!")},
        {-2, 0, false, QStringLiteral("A quantidade deve ser no mínimo de 0,000001!")},
        {0.000001, 0, true, QString()},
        {9999999, 0, true, QString()},
        {10000000, 0, false, QStringLiteral("A quantidade não pode ser maior que 9999999!")},
    };
    for (const Case& c : cases) {
        shown.clear();
        EXPECT_EQ(QuantidadeMinima(c.quantity, c.minimum), c.allowed) << c.quantity << " / " << c.minimum;
        EXPECT_EQ(shown, c.message.isNull() ? QStringList() : QStringList{c.message});
    }
}

TEST(ArredondaMedidaTest, RaisesTheFractionToTheStep)
{
    struct Case {
        double value, five, ten;
    };
    const Case cases[] = {
        {2.432, 2.45, 2.5}, {3.0, 3.0, 3.0}, {2.45, 2.45, 2.5}, {2.401, 2.45, 2.5},
        {2.96, 3.0, 3.0},   {0.001, 0.05, 0.1}, {1.9999, 2.0, 2.0}, {-2.432, -2.4, -2.4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArredondaMedida5(c.value), c.five) << c.value;
        EXPECT_EQ(ArredondaMedida10(c.value), c.ten) << c.value;
    }
}

TEST(FormataCnpjCpfTest, Punctuates)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"123.456.789-09", "123.456.789-09"},
        {"12345678909", "123.456.789-09"},
        {"11222333000181", "11.222.333/0001-81"},
        {"11.222.333/0001-81", "11.222.333/0001-81"},
        {"12ABC34501DE35", "12.ABC.345/01DE-35"},
        {"12.abc.345/01de-35", "12.abc.345/01de-35"},
        {"1234", "1234"},
        {"12-34", "1234"},
        {"", ""},
        {"123.456.789-0ç9", "123.456.789-09"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormataCnpjCpf(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}
