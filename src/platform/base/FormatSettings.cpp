#include "platform/base/FormatSettings.h"

#include "platform/base/DecimalText.h"
#include "platform/base/FormatCurr.h"

#include <QList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace platform {

using namespace Qt::StringLiterals;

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
    fs.TimeAMString = QStringLiteral("AM");
    fs.TimePMString = QStringLiteral("PM");
    fs.ShortTimeFormat = QStringLiteral("hh:nn");
    fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
    fs.TwoDigitYearCenturyWindow = 50;
    fs.ShortMonthNames = QStringList{u"jan"_s, u"fev"_s, u"mar"_s, u"abr"_s, u"mai"_s, u"jun"_s,
                                     u"jul"_s, u"ago"_s, u"set"_s, u"out"_s, u"nov"_s, u"dez"_s};
    fs.LongMonthNames = QStringList{u"janeiro"_s, u"fevereiro"_s, u"março"_s,    u"abril"_s,
                                    u"maio"_s,    u"junho"_s,     u"julho"_s,    u"agosto"_s,
                                    u"setembro"_s, u"outubro"_s,  u"novembro"_s, u"dezembro"_s};
    fs.ShortDayNames = QStringList{u"dom"_s, u"seg"_s, u"ter"_s, u"qua"_s, u"qui"_s, u"sex"_s, u"sáb"_s};
    fs.LongDayNames = QStringList{u"domingo"_s,      u"segunda-feira"_s, u"terça-feira"_s, u"quarta-feira"_s,
                                  u"quinta-feira"_s, u"sexta-feira"_s,   u"sábado"_s};
    return fs;
}

TFormatSettings& DefaultFormatSettings()
{
    static TFormatSettings fs = TFormatSettings::Brazilian();
    return fs;
}

namespace {

const QDate kPascalZero(1899, 12, 30);

// ---- date and time formatting ------------------------------------------------------------------

void AppendNumber(QString& out, int value, int minDigits)
{
    char16_t buf[12];
    int n = 0;
    unsigned v = value < 0 ? unsigned(-value) : unsigned(value);
    do {
        buf[n++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (value < 0) out += u'-';
    for (int i = n; i < minDigits; ++i) out += u'0';
    while (n > 0) out += QChar(buf[--n]);
}

QString NameAt(const QStringList& names, int index)
{
    return index >= 0 && index < names.size() ? names[index] : QString();
}

bool MatchesAt(QStringView fmt, qsizetype i, QStringView what)
{
    return fmt.mid(i, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// Whether an "h" at position i is shown on the 12-hour clock: an am/pm marker follows before
// the next "h".
bool TwelveHourAhead(QStringView fmt, qsizetype i)
{
    QChar quote;
    for (; i < fmt.size(); ++i) {
        const QChar c = fmt[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'a' || c == u'A') {
            return MatchesAt(fmt, i, u"am/pm") || MatchesAt(fmt, i, u"a/p") || MatchesAt(fmt, i, u"ampm");
        } else if (c == u'h' || c == u'H') {
            return false;
        }
    }
    return false;
}

struct DateTimeParts {
    QDate date;
    int year, month, day, hour, minute, second, msec;
};

void AppendDateTime(QString& out, QStringView fmt, const DateTimeParts& v, const TFormatSettings& fs, int depth)
{
    if (depth > 2) return; // a format that names itself
    bool afterHour = false;
    const qsizetype n = fmt.size();
    qsizetype i = 0;
    const auto count = [&](char16_t lower) {
        qsizetype k = 1;
        while (i + k < n && fmt[i + k].toLower() == QChar(lower)) ++k;
        return int(k);
    };
    while (i < n) {
        const QChar c = fmt[i];
        const char16_t lc = c.toLower().unicode();
        switch (lc) {
        case u'\'':
        case u'"': {
            qsizetype j = i + 1;
            while (j < n && fmt[j] != c) ++j;
            out += fmt.mid(i + 1, j - i - 1);
            i = j < n ? j + 1 : n;
            continue;
        }
        case u'/':
            if (!fs.DateSeparator.isNull()) out += fs.DateSeparator;
            ++i;
            continue;
        case u':':
            if (!fs.TimeSeparator.isNull()) out += fs.TimeSeparator;
            ++i;
            continue;
        case u'd': {
            const int k = count(u'd');
            if (k <= 2) AppendNumber(out, v.day, k);
            else if (k == 3) out += NameAt(fs.ShortDayNames, v.date.dayOfWeek() % 7);
            else if (k == 4) out += NameAt(fs.LongDayNames, v.date.dayOfWeek() % 7);
            else if (k == 5) AppendDateTime(out, fs.ShortDateFormat, v, fs, depth + 1);
            else AppendDateTime(out, fs.LongDateFormat, v, fs, depth + 1);
            i += k;
            afterHour = false;
            continue;
        }
        case u'm': {
            const int k = count(u'm');
            if (afterHour && k <= 2) AppendNumber(out, v.minute, k);
            else if (k <= 2) AppendNumber(out, v.month, k);
            else if (k == 3) out += NameAt(fs.ShortMonthNames, v.month - 1);
            else out += NameAt(fs.LongMonthNames, v.month - 1);
            i += k;
            afterHour = false;
            continue;
        }
        case u'y': {
            const int k = count(u'y');
            if (k <= 2) AppendNumber(out, v.year % 100, 2);
            else AppendNumber(out, v.year, 4);
            i += k;
            afterHour = false;
            continue;
        }
        case u'h': {
            const int k = count(u'h');
            int h = v.hour;
            if (TwelveHourAhead(fmt, i + k)) h = h == 0 ? 12 : (h > 12 ? h - 12 : h);
            AppendNumber(out, h, k >= 2 ? 2 : 1);
            i += k;
            afterHour = true;
            continue;
        }
        case u'n':
        case u's': {
            const int k = count(lc);
            AppendNumber(out, lc == u'n' ? v.minute : v.second, k >= 2 ? 2 : 1);
            i += k;
            afterHour = false;
            continue;
        }
        case u'z': {
            const int k = count(u'z');
            AppendNumber(out, v.msec, k >= 2 ? 3 : 1);
            i += k;
            afterHour = false;
            continue;
        }
        case u't': {
            const int k = count(u't');
            AppendDateTime(out, k == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, v, fs, depth + 1);
            i += k;
            afterHour = false;
            continue;
        }
        case u'c': {
            AppendDateTime(out, fs.ShortDateFormat, v, fs, depth + 1);
            if (v.hour != 0 || v.minute != 0 || v.second != 0 || v.msec != 0) {
                out += u' ';
                AppendDateTime(out, fs.LongTimeFormat, v, fs, depth + 1);
            }
            ++i;
            afterHour = false;
            continue;
        }
        case u'a': {
            const bool pm = v.hour >= 12;
            if (MatchesAt(fmt, i, u"am/pm")) {
                out += fmt.mid(pm ? i + 3 : i, 2);
                i += 5;
            } else if (MatchesAt(fmt, i, u"a/p")) {
                out += fmt[pm ? i + 2 : i];
                i += 3;
            } else if (MatchesAt(fmt, i, u"ampm")) {
                out += pm ? fs.TimePMString : fs.TimeAMString;
                i += 4;
            } else {
                out += c;
                ++i;
                continue;
            }
            afterHour = false;
            continue;
        }
        default:
            out += c;
            ++i;
            continue;
        }
    }
}

DateTimeParts Parts(const QDate& date, const QTime& time)
{
    DateTimeParts p;
    p.date = date.isValid() ? date : kPascalZero;
    p.date.getDate(&p.year, &p.month, &p.day);
    const QTime t = time.isValid() ? time : QTime(0, 0);
    p.hour = t.hour();
    p.minute = t.minute();
    p.second = t.second();
    p.msec = t.msec();
    return p;
}

QString FormatParts(const QString& format, const DateTimeParts& p, const TFormatSettings& fs)
{
    QString out;
    out.reserve(format.size() + 16);
    AppendDateTime(out, format.isEmpty() ? QStringView(u"c") : QStringView(format), p, fs, 0);
    return out;
}

// ---- number formatting -------------------------------------------------------------------------

QString DigitsText(const std::string& digits, qsizetype from, qsizetype count)
{
    QString s;
    s.reserve(count);
    for (qsizetype k = from; k < from + count; ++k)
        s += (k >= 0 && k < qsizetype(digits.size())) ? QChar(char16_t(digits[std::size_t(k)])) : QChar(u'0');
    return s;
}

// The general format of the run time's FloatToStr (precision 15).
QString GeneralText(double value, const TFormatSettings& fs)
{
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    const detail::DecimalDigits d = detail::PrecisionDigits(value, 15);
    if (d.isZero()) return QStringLiteral("0");
    const qsizetype len = qsizetype(d.digits.size());
    QString s;
    if (d.negative) s += u'-';
    if (d.exponent > 15 || d.exponent < -4) {
        s += QChar(char16_t(d.digits[0]));
        if (len > 1) s += fs.DecimalSeparator + DigitsText(d.digits, 1, len - 1);
        s += u'E';
        AppendNumber(s, d.exponent - 1, 1);
        return s;
    }
    if (d.exponent <= 0) {
        s += u'0';
        s += fs.DecimalSeparator;
        s += QString(-d.exponent, u'0');
        s += DigitsText(d.digits, 0, len);
        return s;
    }
    s += DigitsText(d.digits, 0, d.exponent);
    if (len > d.exponent) s += fs.DecimalSeparator + DigitsText(d.digits, d.exponent, len - d.exponent);
    return s;
}

struct FloatSection {
    QStringView text;
    int intCount = 0;       // digit placeholders before the decimal point
    int minInt = 0;         // of them, from the first "0" on
    int maxDec = 0;         // digit placeholders after the decimal point
    int minDec = 0;         // up to the last "0" after the point
    bool thousands = false;
    bool scientific = false;
    qsizetype decimalPos = -1;
    qsizetype expPos = -1;  // position of the "E"
    int expDigits = 0;
};

FloatSection Analyse(QStringView text)
{
    FloatSection s;
    s.text = text;
    int firstZero = -1;
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (s.decimalPos < 0) {
                if (c == u'0' && firstZero < 0) firstZero = s.intCount;
                ++s.intCount;
            } else {
                ++s.maxDec;
                if (c == u'0') s.minDec = s.maxDec;
            }
        } else if (c == u'.') {
            if (s.decimalPos < 0) s.decimalPos = i;
        } else if (c == u',') {
            s.thousands = true;
        } else if ((c == u'e' || c == u'E') && !s.scientific && i + 1 < text.size() &&
                   (text[i + 1] == u'+' || text[i + 1] == u'-')) {
            s.scientific = true;
            s.expPos = i;
            qsizetype j = i + 2;
            while (j < text.size() && text[j] == u'0') ++j;
            s.expDigits = int(std::min<qsizetype>(j - i - 2, 4));
            i = j - 1;
        }
    }
    s.minInt = firstZero < 0 ? 0 : s.intCount - firstZero;
    return s;
}

// The digits of |value| as this section shows them; false when they are all zero.
struct FloatPlan {
    QString intDigits;  // every integer digit to print (at least minInt)
    QString decDigits;  // decimal digits to print (between minDec and maxDec)
    int exponent = 0;
};

FloatPlan Plan(const FloatSection& s, detail::DecimalDigits d, bool& zero)
{
    FloatPlan p;
    if (s.scientific) {
        const int significant = std::max(1, s.intCount + s.maxDec);
        if (!d.isZero()) detail::RoundDigits(d, significant - d.exponent);
        zero = d.isZero();
        const int intCount = s.intCount;
        p.exponent = d.isZero() ? 0 : d.exponent - intCount;
        p.intDigits = DigitsText(d.digits, 0, intCount);
        QString dec = DigitsText(d.digits, intCount, s.maxDec);
        while (dec.size() > s.minDec && dec.endsWith(u'0')) dec.chop(1);
        p.decDigits = dec;
        return p;
    }
    detail::RoundDigits(d, s.maxDec);
    zero = d.isZero();
    const qsizetype len = qsizetype(d.digits.size());
    QString intDigits = d.exponent > 0 ? DigitsText(d.digits, 0, d.exponent) : QString();
    if (intDigits.size() < s.minInt) intDigits.prepend(QString(s.minInt - intDigits.size(), u'0'));
    p.intDigits = intDigits;
    QString dec;
    if (len > d.exponent) {
        if (d.exponent < 0) dec = QString(-d.exponent, u'0');
        dec += DigitsText(d.digits, std::max(0, d.exponent), len - std::max(0, d.exponent));
    }
    if (dec.size() < s.minDec) dec += QString(s.minDec - dec.size(), u'0');
    p.decDigits = dec;
    return p;
}

QString Render(const FloatSection& s, const FloatPlan& p, bool minus, const TFormatSettings& fs)
{
    QString out;
    out.reserve(s.text.size() + p.intDigits.size() + 8);
    if (minus) out += u'-';
    const QStringView t = s.text;
    const qsizetype intLen = p.intDigits.size();
    int intPlace = 0, decPlace = 0;
    const auto emitInt = [&](qsizetype idx) {
        out += p.intDigits[idx];
        const qsizetype remaining = intLen - idx - 1;
        if (s.thousands && !s.scientific && remaining > 0 && remaining % 3 == 0 && !fs.ThousandSeparator.isNull())
            out += fs.ThousandSeparator;
    };
    const auto emitAllInt = [&](qsizetype upTo) { // leading digits beyond the placeholders
        for (qsizetype k = 0; k < upTo; ++k) emitInt(k);
    };
    bool pointDone = false;
    QChar quote;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            else out += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (s.decimalPos < 0 || i < s.decimalPos) {
                const qsizetype idx = intPlace + (intLen - s.intCount);
                if (intPlace == 0) emitAllInt(idx);
                if (idx >= 0) emitInt(idx);
                ++intPlace;
            } else {
                if (decPlace < p.decDigits.size()) out += p.decDigits[decPlace];
                ++decPlace;
            }
        } else if (c == u'.') {
            if (i == s.decimalPos && !pointDone) {
                pointDone = true;
                if (s.intCount == 0) emitAllInt(intLen);
                if (!p.decDigits.isEmpty() && !fs.DecimalSeparator.isNull()) out += fs.DecimalSeparator;
            }
        } else if (c == u',') {
            // thousands marker: placed by the digits
        } else if (i == s.expPos) {
            out += c;
            const bool negExp = p.exponent < 0;
            if (t[i + 1] == u'+' || negExp) out += negExp ? u'-' : u'+';
            AppendNumber(out, negExp ? -p.exponent : p.exponent, s.expDigits);
            i += 1 + s.expDigits;
            while (i + 1 < t.size() && t[i + 1] == u'0') ++i; // zeros beyond four
        } else {
            out += c;
        }
    }
    if (s.intCount == 0 && s.decimalPos < 0) emitAllInt(intLen); // a pattern without placeholders
    return out;
}

QList<QStringView> SplitSections(QStringView format)
{
    QList<QStringView> parts;
    qsizetype start = 0;
    QChar quote;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            parts << format.mid(start, i - start);
            start = i + 1;
            if (parts.size() == 2) break; // a third section runs to the end
        }
    }
    parts << format.mid(start);
    return parts;
}

// ---- parsing -----------------------------------------------------------------------------------

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The date order of a short date pattern: the first of d, m, y decides (dmy, mdy, ymd).
QString DateOrder(const QString& pattern)
{
    for (QChar c : pattern) {
        const QChar l = c.toLower();
        if (l == u'd') return QStringLiteral("dmy");
        if (l == u'm') return QStringLiteral("mdy");
        if (l == u'y') return QStringLiteral("ymd");
    }
    return QStringLiteral("dmy");
}

int ExpandYear(int year, int digits, const TFormatSettings& fs)
{
    if (digits > 2) return year;
    const int current = QDate::currentDate().year();
    const int base = current - fs.TwoDigitYearCenturyWindow;
    year += base / 100 * 100;
    if (fs.TwoDigitYearCenturyWindow > 0 && year < base) year += 100;
    return year;
}

} // namespace

// ---- public routines ---------------------------------------------------------------------------

QString FormatDateTime(const QString& format, const QDateTime& value, const TFormatSettings& fs)
{
    return FormatParts(format, Parts(value.date(), value.time()), fs);
}

QString FormatDateTime(const QString& format, const QDate& date, const QTime& time, const TFormatSettings& fs)
{
    return FormatParts(format, Parts(date, time), fs);
}

QString FormatDateTime(const QString& format, const QTime& time, const TFormatSettings& fs)
{
    return FormatParts(format, Parts(QDate(), time), fs);
}

namespace {

// One pattern over the exact digits of a magnitude (see FormatFloat).
QString FormatDigits(const QString& format, bool negative, const detail::DecimalDigits& magnitude,
                     const TFormatSettings& fs)
{
    const QList<QStringView> sections = SplitSections(format);
    const auto sectionAt = [&](int k) -> QStringView {
        return k < sections.size() ? sections[k] : QStringView();
    };
    int chosen = 0;
    if (negative && !sectionAt(1).isEmpty()) chosen = 1;
    FloatSection s = Analyse(sections[chosen]);
    bool zero = false;
    FloatPlan p = Plan(s, magnitude, zero);
    if (zero) {
        // A value that shows as zero uses the zero section, without a sign.
        if (!sectionAt(2).isEmpty()) {
            s = Analyse(sectionAt(2));
            p = Plan(s, detail::DecimalDigits{}, zero);
        } else if (chosen != 0) {
            s = Analyse(sections[0]);
            p = Plan(s, detail::DecimalDigits{}, zero);
        }
        return Render(s, p, false, fs);
    }
    return Render(s, p, negative && chosen == 0, fs);
}

} // namespace

QString FormatFloat(const QString& format, double value, const TFormatSettings& fs)
{
    if (format.isEmpty()) return GeneralText(value, fs);
    if (std::isnan(value) || std::isinf(value)) return GeneralText(value, fs);
    return FormatDigits(format, value < 0, detail::ShortestDigits(std::fabs(value)), fs);
}

QString FormatCurr(const QString& format, Currency value, const TFormatSettings& fs)
{
    if (format.isEmpty()) return value.toString(fs.DecimalSeparator);
    // the exact ten-thousandths, never through a double
    const std::int64_t raw = value.raw();
    const std::uint64_t magnitude = raw < 0 ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    detail::DecimalDigits d;
    d.digits = std::to_string(magnitude);
    d.exponent = int(d.digits.size()) - 4;
    detail::NormalizeDigits(d);
    return FormatDigits(format, raw < 0, d, fs);
}

QString FloatToStr(double value, const TFormatSettings& fs)
{
    return GeneralText(value, fs);
}

bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& fs)
{
    const QString t = text.trimmed();
    const qsizetype n = t.size();
    const QChar dec = fs.DecimalSeparator;
    const QChar thou = fs.ThousandSeparator == dec ? QChar() : fs.ThousandSeparator;
    std::string c;
    c.reserve(std::size_t(n) + 2);
    qsizetype i = 0;
    if (i < n && (t[i] == u'-' || t[i] == u'+')) {
        if (t[i] == u'-') c += '-';
        ++i;
    }
    int digits = 0, group = -1; // digits since the last thousands separator (-1: none seen)
    for (; i < n; ++i) {
        if (IsAsciiDigit(t[i])) {
            c += char(t[i].unicode());
            ++digits;
            if (group >= 0) ++group;
        } else if (!thou.isNull() && t[i] == thou) {
            if (digits == 0 || (group < 0 && digits > 3) || (group >= 0 && group != 3)) return false;
            group = 0;
        } else {
            break;
        }
    }
    if (group >= 0 && group != 3) return false;
    if (i < n && t[i] == dec) {
        c += '.';
        ++i;
        for (; i < n && IsAsciiDigit(t[i]); ++i, ++digits) c += char(t[i].unicode());
    }
    if (digits == 0) return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        c += 'e';
        ++i;
        if (i < n && (t[i] == u'-' || t[i] == u'+')) c += char(t[i++].unicode());
        int expDigits = 0;
        for (; i < n && IsAsciiDigit(t[i]); ++i, ++expDigits) c += char(t[i].unicode());
        if (expDigits == 0) return false;
    }
    if (i != n) return false;
    double v = 0;
    const auto res = std::from_chars(c.data(), c.data() + c.size(), v);
    if (res.ec != std::errc() || res.ptr != c.data() + c.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

QString DateToStr(const QDate& date, const TFormatSettings& fs)
{
    return FormatParts(fs.ShortDateFormat, Parts(date, QTime()), fs);
}

QString TimeToStr(const QTime& time, const TFormatSettings& fs)
{
    return FormatParts(fs.LongTimeFormat, Parts(QDate(), time), fs);
}

QString DateTimeToStr(const QDateTime& value, const TFormatSettings& fs)
{
    return FormatParts(QStringLiteral("c"), Parts(value.date(), value.time()), fs);
}

bool TryStrToDate(const QString& text, QDate& date, const TFormatSettings& fs)
{
    // Separators: the regional one and any the pattern itself writes ("yyyy-mm-dd").
    QString seps;
    if (!fs.DateSeparator.isNull()) seps += fs.DateSeparator;
    QChar quote;
    for (QChar c : fs.ShortDateFormat) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (!c.isLetterOrNumber() && !c.isSpace() && c != u'/' && !seps.contains(c)) {
            seps += c;
        }
    }
    const QString t = text.trimmed();
    QList<int> numbers, widths;
    qsizetype i = 0;
    while (true) {
        while (i < t.size() && t[i] == u' ') ++i;
        int value = 0, width = 0;
        for (; i < t.size() && IsAsciiDigit(t[i]) && width < 9; ++i, ++width) value = value * 10 + (t[i].unicode() - u'0');
        if (width == 0) return false;
        numbers << value;
        widths << width;
        while (i < t.size() && t[i] == u' ') ++i;
        if (i == t.size()) break;
        if (!seps.contains(t[i]) || numbers.size() == 3) return false;
        ++i;
    }
    const QString order = DateOrder(fs.ShortDateFormat);
    int y = 0, m = 0, d = 0, yWidth = 4;
    if (numbers.size() == 3) {
        for (int k = 0; k < 3; ++k) {
            if (order[k] == u'd') d = numbers[k];
            else if (order[k] == u'm') m = numbers[k];
            else {
                y = numbers[k];
                yWidth = widths[k];
            }
        }
    } else if (numbers.size() == 2) {
        y = QDate::currentDate().year();
        if (order == u"mdy" || order == u"ymd") {
            m = numbers[0];
            d = numbers[1];
        } else {
            d = numbers[0];
            m = numbers[1];
        }
    } else {
        return false;
    }
    y = ExpandYear(y, yWidth, fs);
    if (y < 1 || y > 9999 || !QDate::isValid(y, m, d)) return false;
    date = QDate(y, m, d);
    return true;
}

bool TryStrToTime(const QString& text, QTime& time, const TFormatSettings& fs)
{
    QString t = text.trimmed();
    int half = 0; // 1 morning, 2 afternoon
    const auto takeSuffix = [&](const QString& marker, int which) {
        if (half == 0 && !marker.isEmpty() && t.endsWith(marker, Qt::CaseInsensitive)) {
            t.chop(marker.size());
            t = t.trimmed();
            half = which;
        }
    };
    takeSuffix(fs.TimeAMString, 1);
    takeSuffix(fs.TimePMString, 2);
    takeSuffix(QStringLiteral("AM"), 1);
    takeSuffix(QStringLiteral("PM"), 2);
    const QChar sep = fs.TimeSeparator.isNull() ? QChar(u':') : fs.TimeSeparator;
    int parts[4] = {0, 0, 0, 0};
    int count = 0;
    qsizetype i = 0;
    while (count < 4) {
        int value = 0, width = 0;
        for (; i < t.size() && IsAsciiDigit(t[i]) && width < 4; ++i, ++width) value = value * 10 + (t[i].unicode() - u'0');
        if (width == 0) return false;
        parts[count++] = value;
        if (i == t.size()) break;
        if (count < 3 && t[i] == sep) {
            ++i;
        } else if (count == 3 && (t[i] == u'.' || t[i] == fs.DecimalSeparator)) {
            ++i;
        } else {
            return false;
        }
    }
    if (i != t.size() || (count < 2 && half == 0)) return false;
    int h = parts[0];
    if (half != 0) {
        if (h > 12) return false;
        if (half == 1 && h == 12) h = 0;
        if (half == 2 && h < 12) h += 12;
    }
    if (!QTime::isValid(h, parts[1], parts[2], parts[3])) return false;
    time = QTime(h, parts[1], parts[2], parts[3]);
    return true;
}

bool TryStrToDateTime(const QString& text, QDateTime& value, const TFormatSettings& fs)
{
    const QString t = text.trimmed();
    QDate d;
    QTime tm;
    if (TryStrToDate(t, d, fs)) {
        value = QDateTime(d, QTime(0, 0));
        return true;
    }
    if (TryStrToTime(t, tm, fs)) {
        value = QDateTime(kPascalZero, tm);
        return true;
    }
    const qsizetype space = t.indexOf(u' ');
    if (space < 0) return false;
    if (!TryStrToDate(t.left(space), d, fs) || !TryStrToTime(t.mid(space + 1), tm, fs)) return false;
    value = QDateTime(d, tm);
    return true;
}

double DateTimeToPascal(const QDate& date)
{
    return date.isValid() ? double(kPascalZero.daysTo(date)) : 0.0;
}

double DateTimeToPascal(const QDateTime& value)
{
    if (!value.isValid()) return 0.0;
    const double days = double(kPascalZero.daysTo(value.date()));
    const double fraction = double(value.time().msecsSinceStartOfDay()) / 86400000.0;
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime PascalToDateTime(double value)
{
    if (!std::isfinite(value)) return QDateTime();
    const double whole = std::trunc(value);
    auto ms = static_cast<long long>(std::llround(std::fabs(value - whole) * 86400000.0));
    QDate date = kPascalZero.addDays(static_cast<qint64>(whole));
    if (ms >= 86400000) {
        date = date.addDays(1);
        ms = 0;
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

QDate PascalToDate(double value)
{
    if (!std::isfinite(value)) return QDate();
    return kPascalZero.addDays(static_cast<qint64>(std::trunc(value)));
}

} // namespace platform
