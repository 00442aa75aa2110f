#include "core/libformat.h"

#include "core/libinifile.h"
#include "core/liblog.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"

namespace ordavo {

namespace {

const QString kFile = QStringLiteral("formatos.ini");
const QString kSection = QStringLiteral("formatos");

QString LoadText(const char* key, const QString& current)
{
    return IniLoadString(kFile, kSection, QLatin1String(key), current);
}

int LoadInt(const char* key, int current) { return IniLoadInteger(kFile, kSection, QLatin1String(key), current); }

// First character of the text read; a blank when it is empty.
QChar LoadChar(const char* key, QChar current)
{
    const QString text = LoadText(key, current.isNull() ? QString() : QString(current));
    return text.isEmpty() ? QChar(u' ') : text.at(0);
}

} // namespace

void FormatCarregar()
{
    platform::traced([&] {
        platform::TFormatSettings fs = platform::DefaultFormatSettings();
        fs.CurrencyString = LoadText("CurrencyString", fs.CurrencyString);
        fs.CurrencyFormat = LoadInt("CurrencyFormat", fs.CurrencyFormat);
        fs.NegCurrFormat = LoadInt("NegCurrFormat", fs.NegCurrFormat);
        fs.CurrencyDecimals = LoadInt("CurrencyDecimals", fs.CurrencyDecimals);
        fs.DecimalSeparator = LoadChar("DecimalSeparator", fs.DecimalSeparator);
        fs.ThousandSeparator = LoadChar("ThousandSeparator", fs.ThousandSeparator);
        fs.ListSeparator = LoadChar("ListSeparator", fs.ListSeparator);
        fs.DateSeparator = LoadChar("DateSeparator", fs.DateSeparator);
        fs.ShortDateFormat = LoadText("ShortDateFormat", fs.ShortDateFormat);
        fs.LongDateFormat = LoadText("LongDateFormat", fs.LongDateFormat);
        fs.TimeSeparator = LoadChar("TimeSeparator", fs.TimeSeparator);
        fs.TimeAMString = LoadText("TimeAMString", fs.TimeAMString);
        fs.TimePMString = LoadText("TimePMString", fs.TimePMString);
        fs.ShortTimeFormat = LoadText("ShortTimeFormat", fs.ShortTimeFormat);
        fs.LongTimeFormat = LoadText("LongTimeFormat", fs.LongTimeFormat);
        fs.TwoDigitYearCenturyWindow = LoadInt("TwoDigitYearCenturyWindow", fs.TwoDigitYearCenturyWindow);
        platform::DefaultFormatSettings() = fs;
    });
}

} // namespace ordavo
