#include "platform/base/Currency.h"
#include "platform/base/FormatCurr.h"
#include "platform/base/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

const QDateTime kSample(QDate(2025, 3, 5), QTime(14, 7, 9, 45)); // a Wednesday

TFormatSettings UsSettings()
{
    TFormatSettings fs = TFormatSettings::Brazilian();
    fs.DecimalSeparator = u'.';
    fs.ThousandSeparator = u',';
    return fs;
}

} // namespace

TEST(FormatDateTime, PatternsInBrazilianSettings)
{
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"dd/mm/yyyy hh:nn:ss", "05/03/2025 14:07:09"},
        {"d/m/yy h:n:s", "5/3/25 14:7:9"},
        {"DD/MM/YYYY HH:NN", "05/03/2025 14:07"},
        {"hh:mm", "14:07"},                       // m after h is minutes
        {"h:mm:ss", "14:07:09"},
        {"hh:mm dd/mm", "14:07 05/03"},           // and month again after the day
        {"mm/yyyy", "03/2025"},
        {"dddd, d 'de' mmmm 'de' yyyy", "quarta-feira, 5 de março de 2025"},
        {"ddd mmm", "qua mar"},
        {"ddddd", "05/03/2025"},
        {"dddddd", "quarta-feira, 5 de março de 2025"},
        {"t", "14:07"},
        {"tt", "14:07:09"},
        {"c", "05/03/2025 14:07:09"},
        {"", "05/03/2025 14:07:09"},
        {"hh:nn:ss.zzz", "14:07:09.045"},
        {"s.z", "9.45"},
        {"h:nn am/pm", "2:07 pm"},
        {"h:nn AM/PM", "2:07 PM"},
        {"hh a/p", "02 p"},
        {"h ampm", "2 PM"},
        {"'hh' hh", "hh 14"},
        {"\"d/m\" d", "d/m 5"},
        {"yyyy-mm-dd", "2025-03-05"},
        {"dd/mm/yyyy - hh:nn:ss", "05/03/2025 - 14:07:09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.pattern), kSample), QString::fromUtf8(c.text)) << c.pattern;
}

TEST(FormatDateTime, MidnightNamesAndSeparators)
{
    const QDate saturday(2025, 3, 8), sunday(2025, 3, 9);
    EXPECT_EQ(FormatDateTime(u"c"_s, QDateTime(saturday, QTime(0, 0))), u"08/03/2025"_s);
    EXPECT_EQ(FormatDateTime(u"dddd ddd"_s, saturday), u"sábado sáb"_s);
    EXPECT_EQ(FormatDateTime(u"dddd ddd mmmm"_s, sunday), u"domingo dom março"_s);
    EXPECT_EQ(FormatDateTime(u"h am/pm"_s, QDate(2025, 1, 1), QTime(0, 30)), u"12 am"_s);
    EXPECT_EQ(FormatDateTime(u"h am/pm"_s, QDate(2025, 1, 1), QTime(12, 30)), u"12 pm"_s);
    EXPECT_EQ(FormatDateTime(u"dd/mm/yyyy hh:nn"_s, QTime(8, 5)), u"30/12/1899 08:05"_s); // day 0

    TFormatSettings fs = TFormatSettings::Brazilian();
    fs.DateSeparator = u'-';
    fs.TimeSeparator = u'.';
    fs.ShortDateFormat = u"yyyy/mm/dd"_s;
    EXPECT_EQ(FormatDateTime(u"dd/mm/yyyy hh:nn"_s, kSample, fs), u"05-03-2025 14.07"_s);
    EXPECT_EQ(DateToStr(kSample.date(), fs), u"2025-03-05"_s);
}

TEST(FormatDateTime, ShortcutsDateToStrTimeToStrDateTimeToStr)
{
    EXPECT_EQ(DateToStr(QDate(2025, 12, 31)), u"31/12/2025"_s);
    EXPECT_EQ(TimeToStr(QTime(7, 5, 3)), u"07:05:03"_s);
    EXPECT_EQ(DateTimeToStr(kSample), u"05/03/2025 14:07:09"_s);
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2025, 3, 5), QTime(0, 0))), u"05/03/2025"_s);
}

TEST(FormatFloat, PatternsRoundHalfAwayFromZero)
{
    const struct {
        const char* pattern;
        double value;
        const char* text;
    } cases[] = {
        {"0.00", 1.005, "1,01"},
        {"0.00", 2.675, "2,68"},
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", -1234567.891, "-1.234.567,89"},
        {"#,##0.00", 0, "0,00"},
        {"#,##0.00", 999.999, "1.000,00"},
        {"#,##0", 999, "999"},
        {"#,##0", -1000000, "-1.000.000"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.5, "1"},
        {"0", 1234567, "1234567"},
        {"0.00", -0.001, "0,00"},           // no sign on a value shown as zero
        {"000", 7, "007"},
        {"0.##", 2, "2"},
        {"0.##", 2.5, "2,5"},
        {"0.0#", 2, "2,0"},
        {"#.##", 0, ""},
        {".00", 0.5, ",50"},
        {"00000-000", 12345678, "12345-678"},
        {"00000-000", 1234, "00001-234"},
        {"0.00;(0.00);'zero'", -5, "(5,00)"},
        {"0.00;(0.00);'zero'", 5, "5,00"},
        {"0.00;(0.00);'zero'", 0, "zero"},
        {"0.00;(0.00);'zero'", -0.001, "zero"},
        {"0.00;;zero", -5, "-5,00"},
        {"'R$ '#,##0.00", 1234.5, "R$ 1.234,50"},
        {"\"R$\" 0.00", -3, "-R$ 3,00"},
        {"0.00 'p;x'", 1, "1,00 p;x"},
        {"0.00E+00", 1234.5, "1,23E+03"},
        {"0.00E+00", 0.000123, "1,23E-04"},
        {"0.00E-00", 1234.5, "1,23E03"},
        {"0.0E+0", 9.99, "1,0E+1"},
        {"0.00E+00", 0, "0,00E+00"},
        {"0", 1e20, "100000000000000000000"},
        {"", 1.5, "1,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.pattern), c.value), QString::fromUtf8(c.text))
            << c.pattern << " " << c.value;
    EXPECT_EQ(FormatFloat(u"#,##0.00"_s, 1234.5, UsSettings()), u"1,234.50"_s);
}

// An amount formats from its exact ten-thousandths: the last cent of a sum too large for a
// double's digits still shows, and rounding is half away from zero as FormatFloat's.
TEST(FormatCurr, AmountsKeepEveryDigit)
{
    const struct {
        const char* pattern;
        std::int64_t raw;
        const char* text;
    } cases[] = {
        {",0.00", 9223372036854775807LL, "922.337.203.685.477,58"},
        {",0.000", 5000000000000012345LL, "500.000.000.000.001,235"},
        {",0.######", 5000000000000012345LL, "500.000.000.000.001,2345"},
        {",0.00", -12345, "-1,23"},
        {",0.00", -12350, "-1,24"},
        {",0.00", 50, "0,01"},
        {",0.00", -49, "0,00"},
        {"0.00;(0.00);'zero'", -50000, "(5,00)"},
        {"0.00;(0.00);'zero'", 0, "zero"},
        {"", 15000, "1,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatCurr(QString::fromUtf8(c.pattern), Currency::FromRaw(c.raw)), QString::fromUtf8(c.text))
            << c.pattern << " " << c.raw;
    // what a double would have shown
    EXPECT_NE(FormatFloat(u",0.000"_s, Currency::FromRaw(5000000000000012345LL).toDouble()),
              u"500.000.000.000.001,235"_s);
}

TEST(FormatFloat, FloatToStrIsTheGeneralFormat)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.5, "1,5"},           {2, "2"},           {-0.25, "-0,25"},          {0.1 + 0.2, "0,3"},
        {0, "0"},               {1e20, "1E20"},     {1.5e-7, "1,5E-7"},        {0.00001, "0,00001"},
        {1e15, "1E15"},         {123456789012345.0, "123456789012345"},        {1.0 / 3, "0,333333333333333"},
        {267.49999999999997, "267,5"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(FloatToStr(-1234.5, UsSettings()), u"-1234.5"_s);
}

TEST(FormatFloat, TryStrToFloatTakesTheRegionalForm)
{
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"1,5", true, 1.5},       {" -2 ", true, -2},       {"+3", true, 3},          {",5", true, 0.5},
        {"1.234,5", true, 1234.5}, {"-1.234.567", true, -1234567}, {"1,5E3", true, 1500},
        {"2e-2", true, 0.02},     {"1.5", false, 0},        {"1.23", false, 0},       {"1234.567,1", false, 0},
        {".123", false, 0},       {"1,2,3", false, 0},      {"", false, 0},           {"abc", false, 0},
        {"1,5x", false, 0},       {"1e", false, 0},         {"1e400", false, 0},      {"- 1", false, 0},
    };
    for (const auto& c : cases) {
        double v = -99;
        EXPECT_EQ(TryStrToFloat(QString::fromUtf8(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    double v = 0;
    EXPECT_TRUE(TryStrToFloat(u"1,234.5"_s, v, UsSettings()));
    EXPECT_DOUBLE_EQ(v, 1234.5);
}

TEST(ParseDateTime, TryStrToDateFollowsThePattern)
{
    const int year = QDate::currentDate().year();
    const auto twoDigits = [](int y) { return QStringLiteral("%1").arg(y % 100, 2, 10, QLatin1Char('0')); };
    QDate d;
    const struct {
        QString text;
        QDate expected; // invalid: refused
    } cases[] = {
        {u"05/03/2025"_s, QDate(2025, 3, 5)},
        {u" 5/3/2025 "_s, QDate(2025, 3, 5)},
        {u"29/02/2024"_s, QDate(2024, 2, 29)},
        {u"29/02/2025"_s, QDate()},
        {u"31/04/2025"_s, QDate()},
        {u"05-03-2025"_s, QDate()},
        {u"15/03"_s, QDate(year, 3, 15)},
        {u"01/01/"_s + twoDigits(year + 49), QDate(year + 49, 1, 1)}, // the century window
        {u"01/01/"_s + twoDigits(year - 50), QDate(year - 50, 1, 1)},
        {u"01/01/"_s + twoDigits(year), QDate(year, 1, 1)},
        {u"15"_s, QDate()},
        {u"1/2/3/4"_s, QDate()},
        {u"a/b/c"_s, QDate()},
        {u"05/03/2025 10:00"_s, QDate()},
        {QString(), QDate()},
    };
    for (const auto& c : cases) {
        d = QDate();
        EXPECT_EQ(TryStrToDate(c.text, d), c.expected.isValid()) << c.text.toStdString();
        if (c.expected.isValid()) {
            EXPECT_EQ(d, c.expected) << c.text.toStdString();
        }
    }

    TFormatSettings iso = TFormatSettings::Brazilian();
    iso.ShortDateFormat = u"yyyy-mm-dd"_s;
    ASSERT_TRUE(TryStrToDate(u"2025-03-05"_s, d, iso));
    EXPECT_EQ(d, QDate(2025, 3, 5));
    ASSERT_TRUE(TryStrToDate(u"2025/03/06"_s, d, iso));
    EXPECT_EQ(d, QDate(2025, 3, 6));

    TFormatSettings us = TFormatSettings::Brazilian();
    us.ShortDateFormat = u"m/d/yyyy"_s;
    ASSERT_TRUE(TryStrToDate(u"03/05/2025"_s, d, us));
    EXPECT_EQ(d, QDate(2025, 3, 5));

    TFormatSettings noWindow = TFormatSettings::Brazilian();
    noWindow.TwoDigitYearCenturyWindow = 0;
    ASSERT_TRUE(TryStrToDate(u"01/01/99"_s, d, noWindow));
    EXPECT_EQ(d.year(), year / 100 * 100 + 99);
}

TEST(ParseDateTime, TryStrToTimeAndDateTime)
{
    const struct {
        const char* text;
        QTime expected;
    } cases[] = {
        {"14:07", QTime(14, 7)},          {"14:07:09", QTime(14, 7, 9)}, {"14:07:09.045", QTime(14, 7, 9, 45)},
        {"2:07 PM", QTime(14, 7)},        {"12:00 am", QTime(0, 0)},     {"12:30 PM", QTime(12, 30)},
        {"25:00", QTime()},               {"14:60", QTime()},            {"13:00 PM", QTime()},
        {"14", QTime()},                  {"", QTime()},                 {"1:2:3:4", QTime()},
        {"14:07x", QTime()},
    };
    for (const auto& c : cases) {
        QTime t;
        EXPECT_EQ(TryStrToTime(QString::fromUtf8(c.text), t), c.expected.isValid()) << c.text;
        if (c.expected.isValid()) {
            EXPECT_EQ(t, c.expected) << c.text;
        }
    }
    QDateTime dt;
    ASSERT_TRUE(TryStrToDateTime(u"05/03/2025 14:07:09"_s, dt));
    EXPECT_EQ(dt, QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9)));
    ASSERT_TRUE(TryStrToDateTime(u"05/03/2025"_s, dt));
    EXPECT_EQ(dt, QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
    ASSERT_TRUE(TryStrToDateTime(u"14:07"_s, dt));
    EXPECT_EQ(dt, QDateTime(QDate(1899, 12, 30), QTime(14, 7)));
    EXPECT_FALSE(TryStrToDateTime(u"05/03/2025 99:00"_s, dt));
}

TEST(ParseDateTime, PascalDayNumbers)
{
    const struct {
        QDateTime value;
        double days;
    } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), 2},
        {QDateTime(QDate(2025, 3, 5), QTime(12, 0)), 45721.5},
        {QDateTime(QDate(2025, 3, 5), QTime(18, 0)), 45721.75},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(DateTimeToPascal(c.value), c.days) << c.days;
        EXPECT_EQ(PascalToDateTime(c.days), c.value) << c.days;
        EXPECT_EQ(PascalToDate(c.days), c.value.date()) << c.days;
    }
    EXPECT_DOUBLE_EQ(DateTimeToPascal(QDate(2025, 3, 5)), 45721);
    EXPECT_EQ(PascalToDateTime(1 - 1e-12), QDateTime(QDate(1899, 12, 31), QTime(0, 0))); // ms rounding carries
    EXPECT_EQ(PascalToDateTime(DateTimeToPascal(kSample)), kSample);
}
