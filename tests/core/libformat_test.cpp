#include "core/libformat.h"

#include "support/temp_install.h"
#include "platform/base/FormatSettings.h"
#include "support/format_guard.h"

using namespace ordavo;

namespace {

class LibFormat : public testsupport::TempInstall {
protected:
    void SetUp() override
    {
        testsupport::TempInstall::SetUp();
        saved = platform::DefaultFormatSettings();
    }
    void Formatos(const QByteArray& body) { Put(FileDirConfigura() + "formatos.ini", "[formatos]\r\n" + body); }

    platform::TFormatSettings saved;
    FormatGuard guard;
};

TEST_F(LibFormat, MissingFileChangesNothing)
{
    FormatCarregar();
    const platform::TFormatSettings& fs = platform::DefaultFormatSettings();
    EXPECT_EQ(fs.DecimalSeparator, saved.DecimalSeparator);
    EXPECT_EQ(fs.ShortDateFormat, saved.ShortDateFormat);
    EXPECT_EQ(fs.CurrencyDecimals, saved.CurrencyDecimals);
    EXPECT_EQ(fs.TwoDigitYearCenturyWindow, saved.TwoDigitYearCenturyWindow);
}

TEST_F(LibFormat, FileOverridesEveryKeyItHolds)
{
    Formatos("CurrencyString=US$\r\nCurrencyFormat=0\r\nNegCurrFormat=1\r\nCurrencyDecimals=3\r\n"
             "DecimalSeparator=.\r\nThousandSeparator=,x\r\nListSeparator=|\r\nDateSeparator=-\r\n"
             "ShortDateFormat=yyyy-mm-dd\r\nLongDateFormat=d mmmm yyyy\r\nTimeSeparator=.\r\n"
             "TimeAMString=AM\r\nTimePMString=PM\r\nShortTimeFormat=hh.nn\r\nLongTimeFormat=hh.nn.ss\r\n"
             "TwoDigitYearCenturyWindow=30\r\n");
    FormatCarregar();
    const platform::TFormatSettings& fs = platform::DefaultFormatSettings();
    EXPECT_EQ(fs.CurrencyString, QString("US$"));
    EXPECT_EQ(fs.CurrencyFormat, 0);
    EXPECT_EQ(fs.NegCurrFormat, 1);
    EXPECT_EQ(fs.CurrencyDecimals, 3);
    EXPECT_EQ(fs.DecimalSeparator, QChar('.'));
    EXPECT_EQ(fs.ThousandSeparator, QChar(',')); // first character only
    EXPECT_EQ(fs.ListSeparator, QChar('|'));
    EXPECT_EQ(fs.DateSeparator, QChar('-'));
    EXPECT_EQ(fs.ShortDateFormat, QString("yyyy-mm-dd"));
    EXPECT_EQ(fs.LongDateFormat, QString("d mmmm yyyy"));
    EXPECT_EQ(fs.TimeSeparator, QChar('.'));
    EXPECT_EQ(fs.TimeAMString, QString("AM"));
    EXPECT_EQ(fs.TimePMString, QString("PM"));
    EXPECT_EQ(fs.ShortTimeFormat, QString("hh.nn"));
    EXPECT_EQ(fs.LongTimeFormat, QString("hh.nn.ss"));
    EXPECT_EQ(fs.TwoDigitYearCenturyWindow, 30);
    EXPECT_EQ(platform::FormatDateTime(fs.ShortDateFormat, QDateTime(QDate(2025, 3, 15), QTime(10, 4, 55))),
              QString("2025-03-15"));
}

TEST_F(LibFormat, EmptySeparatorBecomesABlankAndBadNumbersKeepTheirValue)
{
    Formatos("DecimalSeparator=\r\nCurrencyDecimals=dois\r\n");
    FormatCarregar();
    const platform::TFormatSettings& fs = platform::DefaultFormatSettings();
    EXPECT_EQ(fs.DecimalSeparator, QChar(' '));
    EXPECT_EQ(fs.CurrencyDecimals, saved.CurrencyDecimals);
    EXPECT_EQ(fs.ThousandSeparator, saved.ThousandSeparator); // key missing: unchanged
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
