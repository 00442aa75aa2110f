#include "platform/base/Currency.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using platform::Currency;
using namespace Qt::StringLiterals;

namespace {
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
} // namespace

TEST(Currency, FromDoubleRoundsHalfAwayFromZeroOnTheDecimalText)
{
    const struct {
        double value;
        std::int64_t raw;
    } cases[] = {
        {2.5, 25000},       {0.00025, 3},        {-0.00025, -3},       {0.00015, 2},
        {1.00005, 10001},   {-1.00005, -10001},  {0.00004999, 0},      {0.1 + 0.2, 3000},
        {123456.78915, 1234567892}, {-0.0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Currency(c.value).raw(), c.raw) << c.value;
}

TEST(Currency, WholeUnitsAndRangeChecks)
{
    EXPECT_EQ(Currency(5).raw(), 50000);
    EXPECT_EQ(Currency(std::int64_t(10'000'000'000)).raw(), 100'000'000'000'000);
    EXPECT_EQ(Currency(7u).raw(), 70000);
    EXPECT_THROW(Currency(std::int64_t(1'000'000'000'000'000)), platform::Exception);
    EXPECT_THROW(Currency(1e16), platform::Exception);
    EXPECT_THROW(Currency(std::numeric_limits<double>::quiet_NaN()), platform::Exception);
    EXPECT_DOUBLE_EQ(Currency::FromRaw(-12345).toDouble(), -1.2345);
}

TEST(Currency, FromStringIsExact)
{
    const struct {
        const char* text;
        std::int64_t raw;
    } cases[] = {
        {"1234,5678", 12345678},
        {" -12 ", -120000},
        {"+0,5", 5000},
        {",25", 2500},
        {"1,23456", 12346},   // fifth decimal rounds half away from zero
        {"-0,00005", -1},
        {"0,00004", 0},
        {"1,5E3", 15000000},
        {"25e-5", 3},
        {"922337203685477,5807", kMax},
        {"-922337203685477,5808", kMin},
        {"0,30000000000000004", 3000},
    };
    for (const auto& c : cases) EXPECT_EQ(Currency::FromString(QString::fromUtf8(c.text), u',').raw(), c.raw) << c.text;
    EXPECT_EQ(Currency::FromString(QStringLiteral("10.25"), u'.').raw(), 102500);

    for (const char* bad : {"", " ", "abc", "1.5", "1,2,3", "--1", "1e", "12x", "922337203685477,5808"}) {
        Currency c;
        EXPECT_FALSE(Currency::TryFromString(QString::fromUtf8(bad), c, u',')) << bad;
        EXPECT_THROW(Currency::FromString(QString::fromUtf8(bad), u','), platform::Exception) << bad;
    }
}

TEST(Currency, ToStringIsShortestWithTheDecimalSeparator)
{
    const struct {
        std::int64_t raw;
        const char* text;
    } cases[] = {
        {15000, "1,5"}, {20000, "2"}, {0, "0"}, {-1, "-0,0001"}, {12345678, "1234,5678"},
        {10500, "1,05"}, {kMin, "-922337203685477,5808"}, {kMax, "922337203685477,5807"},
    };
    for (const auto& c : cases) EXPECT_EQ(Currency::FromRaw(c.raw).toString(u','), QString::fromUtf8(c.text));
    EXPECT_EQ(Currency::FromRaw(15000).toString(u'.'), u"1.5"_s);
}

TEST(Currency, RoundHalfAwayFromZero)
{
    const struct {
        std::int64_t raw;
        int decimals;
        std::int64_t expected;
    } cases[] = {
        {25000, 0, 30000},  {-25000, 0, -30000}, {24999, 0, 20000},   {15000, 0, 20000},
        {10050, 2, 10100},  {-50, 2, -100},      {10049, 2, 10000},   {12345, 3, 12350},
        {12345, 4, 12345},  {12345, 9, 12345},   {-12345, -1, -10000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::FromRaw(c.raw).Round(c.decimals).raw(), c.expected) << c.raw << " at " << c.decimals;
    EXPECT_THROW(Currency::FromRaw(kMax).Round(0), platform::Exception);
}

TEST(Currency, ArithmeticRoundsAndUses128BitIntermediates)
{
    const struct {
        std::int64_t a;
        char op;
        std::int64_t b;
        std::int64_t expected;
    } cases[] = {
        {1, '*', 5000, 1},                                       // 0.0001 x 0.5 = 0.00005 -> 0.0001
        {-1, '*', 5000, -1},
        {1, '*', 4000, 0},
        {900000000000000, '*', 15000, 1350000000000000},         // product beyond 64 bits
        {900000000000001, '*', 15000, 1350000000000002},
        {-900000000000001, '*', 15000, -1350000000000002},
        {1234567891234, '*', 10005000, 1235185175179617},
        {10000, '/', 30000, 3333},
        {20000, '/', 30000, 6667},
        {-20000, '/', 30000, -6667},
        {20000, '/', -30000, -6667},
        {1, '/', 20000, 1},                                      // 0.00005 -> 0.0001
        {kMax, '/', 10001, 9222449791875588248},                 // numerator beyond 64 bits
        {-kMax, '/', 10001, -9222449791875588248},
        {10000, '+', 5000, 15000},
        {10000, '-', 25000, -15000},
    };
    for (const auto& c : cases) {
        const Currency a = Currency::FromRaw(c.a), b = Currency::FromRaw(c.b);
        Currency r;
        switch (c.op) {
        case '*': r = a * b; break;
        case '/': r = a / b; break;
        case '+': r = a + b; break;
        default: r = a - b; break;
        }
        EXPECT_EQ(r.raw(), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
    }
}

TEST(Currency, OverflowAndDivisionByZeroRaise)
{
    const Currency max = Currency::FromRaw(kMax), min = Currency::FromRaw(kMin);
    EXPECT_THROW(max + Currency::FromRaw(1), platform::Exception);
    EXPECT_THROW(min - Currency::FromRaw(1), platform::Exception);
    EXPECT_THROW(-min, platform::Exception);
    EXPECT_THROW(Currency(90000000000) * Currency(20000), platform::Exception);
    EXPECT_THROW(Currency(900000000000) / Currency::FromRaw(1), platform::Exception);
    EXPECT_THROW(Currency(1) / Currency(0), platform::Exception);
}

TEST(Currency, MixesWithNumbersAndCompares)
{
    Currency total = 10;
    total += 2.5;
    total *= 2;
    EXPECT_EQ(total, Currency(25));
    EXPECT_EQ(1 + Currency(0.5), Currency(1.5));
    EXPECT_LT(Currency(1), Currency(1.0001));
    EXPECT_GT(Currency(-1), Currency(-1.0001));
    EXPECT_TRUE(Currency(0.1) + Currency(0.2) == Currency(0.3)); // exact, unlike doubles
}
