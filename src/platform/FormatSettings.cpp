#include "platform/FormatSettings.h"

namespace platform {

TFormatSettings TFormatSettings::Brazilian()
{
    TFormatSettings fs;
    fs.CurrencyString = QStringLiteral("R$");
    fs.CurrencyFormat = 2;
    fs.NegCurrFormat = 14;
    fs.CurrencyDecimals = 2;
    fs.DecimalSeparator = u',';
    fs.ThousandSeparator = u'.';
    fs.ListSeparator = u';';
    fs.DateSeparator = u'/';
    fs.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    fs.LongDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
    fs.TimeSeparator = u':';
    fs.ShortTimeFormat = QStringLiteral("hh:nn");
    fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
    return fs;
}

TFormatSettings& DefaultFormatSettings()
{
    static TFormatSettings fs = TFormatSettings::Brazilian();
    return fs;
}

// Placeholder until the full pattern engine lands.
QString FormatDateTime(const QString& format, const QDateTime& value, const TFormatSettings& fs)
{
    Q_UNUSED(format);
    return value.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString FormatFloat(const QString& format, double value, const TFormatSettings& fs)
{
    Q_UNUSED(format);
    return QString::number(value);
}

} // namespace platform
