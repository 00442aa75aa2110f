#pragma once
// The process-wide regional formats (the run time's default format record) and the Pascal-style
// formatting and parsing routines that follow them. Defaults are Brazilian: "," decimals, "."
// thousands, "dd/mm/yyyy" dates, "hh:nn:ss" times, "R$" currency, Portuguese month and day names.
//
// Date-time values follow the Pascal TDateTime: an invalid QDate stands for day 0 (30/12/1899)
// and an invalid QTime for midnight.
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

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
    // Twelve month names (January first) and seven day names (Sunday first).
    QStringList ShortMonthNames, LongMonthNames, ShortDayNames, LongDayNames;

    static TFormatSettings Brazilian();
};

// The process-wide settings (read by every formatting routine unless one is passed).
TFormatSettings& DefaultFormatSettings();

// Pascal FormatDateTime patterns (letters in any case):
//   d dd           day without / with leading zero      ddd dddd   short / long day name
//   ddddd dddddd   short / long date format             m mm       month (minutes right after h/hh)
//   mmm mmmm       short / long month name              yy yyyy    two / four digit year
//   h hh  n nn  s ss  z zzz                             hour, minute, second, millisecond
//   t tt           short / long time format             c          short date, then long time unless 0:00
//   am/pm a/p      12-hour clock with that text         ampm       12-hour clock, TimeAMString/TimePMString
//   /  :           DateSeparator, TimeSeparator         'text' "text"  literal text
// An empty pattern is "c".
QString FormatDateTime(const QString& format, const QDateTime& value,
                       const TFormatSettings& fs = DefaultFormatSettings());
QString FormatDateTime(const QString& format, const QDate& date, const QTime& time = QTime(),
                       const TFormatSettings& fs = DefaultFormatSettings());
QString FormatDateTime(const QString& format, const QTime& time, const TFormatSettings& fs = DefaultFormatSettings());

// Pascal FormatFloat patterns: 0 (digit), # (optional digit), . (decimal point), , (thousands),
// E+00 E-00 (scientific), 'text' "text" literals, other characters as they stand, and up to three
// ";" sections (positive;negative;zero; the negative section prints the value without its sign).
// Rounding is half away from zero at the shown decimals, from the value's shortest decimal text
// (1.005 with "0.00" gives "1,01"). An empty pattern is FloatToStr.
QString FormatFloat(const QString& format, double value, const TFormatSettings& fs = DefaultFormatSettings());

// General format with 15 significant digits, as the run time's FloatToStr: 1.5 -> "1,5",
// 2 -> "2", 0.1 + 0.2 -> "0,3", 1e20 -> "1E20", 1.5e-7 -> "1,5E-7".
QString FloatToStr(double value, const TFormatSettings& fs = DefaultFormatSettings());
// Blanks around, an optional sign, digits with the regional decimal separator, thousands
// separators between groups of three integer digits ("1.234,5"), an optional exponent ("1,5E3").
bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& fs = DefaultFormatSettings());

QString DateToStr(const QDate& date, const TFormatSettings& fs = DefaultFormatSettings());    // short date
QString TimeToStr(const QTime& time, const TFormatSettings& fs = DefaultFormatSettings());    // long time
QString DateTimeToStr(const QDateTime& value, const TFormatSettings& fs = DefaultFormatSettings()); // "c"
// Day, month and year in the order of ShortDateFormat, separated by DateSeparator (or by a
// separator the pattern itself uses); two numbers are day and month of the current year; a year of
// one or two digits falls in the TwoDigitYearCenturyWindow around the current year.
bool TryStrToDate(const QString& text, QDate& date, const TFormatSettings& fs = DefaultFormatSettings());
// h:n[:s[.z]] with TimeSeparator, optionally followed by TimeAMString/TimePMString (or AM/PM).
bool TryStrToTime(const QString& text, QTime& time, const TFormatSettings& fs = DefaultFormatSettings());
// A date, a time, or a date, a blank and a time (a time alone is on day 0, 30/12/1899).
bool TryStrToDateTime(const QString& text, QDateTime& value, const TFormatSettings& fs = DefaultFormatSettings());

// The Pascal day number: days since 30/12/1899, the fraction being the time of day (for days
// before that date the fraction still counts forwards from the day's midnight: -1.25 is
// 29/12/1899 06:00). Milliseconds are rounded to the nearest.
double DateTimeToPascal(const QDateTime& value);
double DateTimeToPascal(const QDate& date);
QDateTime PascalToDateTime(double value);
QDate PascalToDate(double value);

} // namespace platform
