#include "DODaBoletoUtil.h"

#include "EDODaBoleto.h"

#include <cmath>
#include <cstdlib>

namespace doda::DODaBoletoUtil {

QString PadLeft(const QString& text, int width, QChar fill)
{
    if (width <= 0)
        return QString();
    if (text.size() >= width)
        return text.left(width);
    return QString(width - text.size(), fill) + text;
}

QString PadRight(const QString& text, int width, QChar fill)
{
    if (width <= 0)
        return QString();
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), fill);
}

QString IntToStrZero(qint64 value, int width)
{
    return PadLeft(QString::number(value), width, u'0');
}

QString IntToStrZeroCampo(qint64 value, int width, const QString& campo)
{
    const QString digits = QString::number(value);
    if (value < 0 || digits.size() > width)
        throw EDODaBoleto(QStringLiteral("O valor %1 não cabe no campo \"%2\" (%3 dígitos)")
                              .arg(digits, campo)
                              .arg(width));
    return PadLeft(digits, width, u'0');
}

QStringList TextoParaLinhas(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString OnlyNumber(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out.append(c);
    return out;
}

QString OnlyAlphaNum(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            out.append(c);
    return out;
}

QString TrimCtrl(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b).unicode() < 33)
        ++b;
    while (e > b && text.at(e - 1).unicode() < 33)
        --e;
    return text.mid(b, e - b);
}

QString TrimRightCtrl(const QString& text)
{
    qsizetype e = text.size();
    while (e > 0 && text.at(e - 1).unicode() < 33)
        --e;
    return text.left(e);
}

QString Copy(const QString& text, int column, int count)
{
    if (column < 1)
        column = 1;
    if (count <= 0 || column > text.size())
        return QString();
    return text.mid(column - 1, count);
}

bool StrIsInteger(const QString& text, qint64* value)
{
    bool ok = false;
    const qint64 v = TrimCtrl(text).toLongLong(&ok);
    if (ok && value)
        *value = v;
    return ok;
}

int StrToIntDef(const QString& text, int def)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : def;
}

platform::Currency RoundABNT(platform::Currency value, int decimals)
{
    if (decimals < 0 || decimals >= 4)
        return value;
    std::int64_t unit = 1;
    for (int i = decimals; i < 4; ++i)
        unit *= 10;
    const std::int64_t raw = value.raw();
    const bool negative = raw < 0;
    const std::uint64_t mag = negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::uint64_t kept = mag / unit;
    const std::uint64_t dropped = mag % unit;
    const std::uint64_t half = unit / 2;
    if (dropped > half || (dropped == half && (kept % 2) == 1))
        ++kept;
    const std::int64_t result = static_cast<std::int64_t>(kept * unit);
    return platform::Currency::FromRaw(negative ? -result : result);
}

qint64 RoundToEven(double value)
{
    return static_cast<qint64>(std::nearbyint(value));
}

qint64 CurrencyToCents(platform::Currency value)
{
    return RoundABNT(value, 2).raw() / 100;
}

static int DayOfWeek(TDateTime date)
{
    // Pascal day 0 (1899-12-30) was a Saturday; 0 = Monday ... 6 = Sunday.
    const long long day = static_cast<long long>(std::floor(date));
    return static_cast<int>(((day + 5) % 7 + 7) % 7);
}

bool IsBusinessDay(TDateTime date)
{
    return DayOfWeek(date) < 5;
}

int BusinessDaysBetween(TDateTime from, TDateTime to)
{
    const long long a = static_cast<long long>(std::floor(from));
    const long long b = static_cast<long long>(std::floor(to));
    int count = 0;
    for (long long d = a + 1; d <= b; ++d)
        if (IsBusinessDay(static_cast<double>(d)))
            ++count;
    return count;
}

TDateTime IncBusinessDays(TDateTime from, int days)
{
    TDateTime d = from;
    for (int i = 0; i < days; ++i) {
        d += 1;
        while (!IsBusinessDay(d))
            d += 1;
    }
    return d;
}

namespace {

int CharValue(QChar c)
{
    return c.unicode() - u'0';
}

// Modulo 11 digit over the characters with weights running from the right 2..maxWeight.
int Mod11Digit(const QString& text, int maxWeight)
{
    int sum = 0, weight = 2;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        sum += CharValue(text.at(i)) * weight;
        if (++weight > maxWeight)
            weight = 2;
    }
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

QString CleanDocument(const QString& document)
{
    QString s = document;
    s.remove(u'.').remove(u'/').remove(u'-');
    return s.trimmed().toUpper();
}

} // namespace

void ValidarCPF(const QString& document)
{
    const QString s = CleanDocument(document);
    bool ok = s.size() == 11;
    for (QChar c : s)
        ok = ok && c.isDigit();
    if (ok) {
        bool allSame = true;
        for (QChar c : s)
            allSame = allSame && c == s.at(0);
        ok = !allSame && Mod11Digit(s.left(9), 11) == CharValue(s.at(9))
             && Mod11Digit(s.left(10), 11) == CharValue(s.at(10));
    }
    if (!ok)
        throw EDODaBoleto(QStringLiteral("CPF inválido: ") + document);
}

void ValidarCNPJ(const QString& document)
{
    const QString s = CleanDocument(document);
    bool ok = s.size() == 14;
    for (qsizetype i = 0; ok && i < s.size(); ++i) {
        const QChar c = s.at(i);
        ok = c.isDigit() || (i < 12 && c >= u'A' && c <= u'Z');
    }
    if (ok) {
        ok = s.left(12) != QString(12, u'0') && Mod11Digit(s.left(12), 9) == CharValue(s.at(12))
             && Mod11Digit(s.left(13), 9) == CharValue(s.at(13));
    }
    if (!ok)
        throw EDODaBoleto(QStringLiteral("CNPJ inválido: ") + document);
}

QString FormatarCPF(const QString& document)
{
    const QString s = CleanDocument(document);
    return s.mid(0, 3) + u'.' + s.mid(3, 3) + u'.' + s.mid(6, 3) + u'-' + s.mid(9, 2);
}

QString FormatarCNPJ(const QString& document)
{
    const QString s = CleanDocument(document);
    return s.mid(0, 2) + u'.' + s.mid(2, 3) + u'.' + s.mid(5, 3) + u'/' + s.mid(8, 4) + u'-' + s.mid(12, 2);
}

} // namespace doda::DODaBoletoUtil
