#pragma once
// The process-wide regional formats (the run time's default format record) and the Pascal-style
// formatting and parsing routines that follow them. Defaults are Brazilian: "," decimals, "."
// thousands, "dd/mm/yyyy" dates, "hh:nn:ss" times, "R$" currency.
#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace platform {

struct TFormatSettings {
    QString CurrencyString;
    int CurrencyFormat = 0;
    int NegCurrFormat = 0;
    int CurrencyDecimals = 2;
    QChar DecimalSeparator;
    QChar ThousandSeparator;
    QChar ListSeparator;
    QChar DateSeparator;
    QString ShortDateFormat;
    QString LongDateFormat;
    QChar TimeSeparator;
    QString TimeAMString;
    QString TimePMString;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    int TwoDigitYearCenturyWindow = 50;
    QStringList ShortMonthNames, LongMonthNames, ShortDayNames, LongDayNames;

    static TFormatSettings Brazilian();
};

// The process-wide settings (read by every formatting routine unless one is passed).
TFormatSettings& DefaultFormatSettings();

// Pascal FormatDateTime patterns: d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh n nn s ss
// z zzz t tt c am/pm a/p ampm / : 'quoted' "quoted".
QString FormatDateTime(const QString& format, const QDateTime& value,
                       const TFormatSettings& fs = DefaultFormatSettings());
// Pascal FormatFloat patterns: 0 # . , E+ E- 'quoted' "quoted" and ";" sections.
QString FormatFloat(const QString& format, double value, const TFormatSettings& fs = DefaultFormatSettings());

} // namespace platform
