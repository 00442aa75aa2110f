#include "platform/base/Currency.h"

#include "platform/base/DecimalText.h"
#include "platform/base/Exceptions.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

using i128 = __int128;
using u128 = unsigned __int128;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

[[noreturn]] void Overflow()
{
    throw Exception(QStringLiteral("Estouro no cálculo de valor monetário (Currency)"));
}

std::int64_t Checked(i128 v)
{
    if (v > i128(kMax) || v < i128(kMin)) Overflow();
    return std::int64_t(v);
}

// q rounded half away from zero from the exact quotient n / d.
i128 DivRound(i128 n, i128 d)
{
    i128 q = n / d;
    const i128 r = n % d;
    const i128 ar = r < 0 ? -r : r;
    const i128 ad = d < 0 ? -d : d;
    if (2 * ar >= ad) q += ((n < 0) != (d < 0)) ? -1 : 1;
    return q;
}

// Ten-thousandths of an exact decimal, rounded half away from zero; false when out of range.
bool DigitsToRaw(detail::DecimalDigits d, std::int64_t& out)
{
    detail::RoundDigits(d, 4);
    if (d.isZero()) {
        out = 0;
        return true;
    }
    // value * 10000 = digits x 10^(exponent + 4 - len); after rounding the power is >= 0.
    const int power = d.exponent + 4 - int(d.digits.size());
    if (int(d.digits.size()) + power > 20) return false;
    u128 magnitude = 0;
    for (char c : d.digits) magnitude = magnitude * 10 + u128(c - '0');
    for (int i = 0; i < power; ++i) magnitude *= 10;
    const u128 limit = d.negative ? u128(kMax) + 1 : u128(kMax);
    if (magnitude > limit) return false;
    out = d.negative ? std::int64_t(-i128(magnitude)) : std::int64_t(magnitude);
    return true;
}

bool ParseDecimal(const QString& text, QChar decimalSeparator, detail::DecimalDigits& d)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    d = {};
    if (i < n && (t[i] == u'-' || t[i] == u'+')) {
        d.negative = t[i] == u'-';
        ++i;
    }
    int intDigits = 0, anyDigits = 0;
    for (; i < n && t[i].isDigit() && t[i].unicode() < 128; ++i, ++intDigits, ++anyDigits)
        d.digits.push_back(char(t[i].unicode()));
    if (i < n && t[i] == decimalSeparator) {
        ++i;
        for (; i < n && t[i].unicode() >= '0' && t[i].unicode() <= '9'; ++i, ++anyDigits)
            d.digits.push_back(char(t[i].unicode()));
    }
    if (anyDigits == 0) return false;
    long exp10 = 0;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool negExp = false;
        if (i < n && (t[i] == u'-' || t[i] == u'+')) {
            negExp = t[i] == u'-';
            ++i;
        }
        int expDigits = 0;
        for (; i < n && t[i].unicode() >= '0' && t[i].unicode() <= '9'; ++i, ++expDigits)
            if (exp10 < 100000) exp10 = exp10 * 10 + (t[i].unicode() - '0');
        if (expDigits == 0) return false;
        if (negExp) exp10 = -exp10;
    }
    if (i != n) return false;
    d.exponent = int(intDigits + exp10);
    detail::NormalizeDigits(d);
    return true;
}

} // namespace

std::int64_t Currency::FromUnits(long long units)
{
    return Checked(i128(units) * Scale);
}

std::int64_t Currency::FromUnsignedUnits(unsigned long long units)
{
    return Checked(i128(u128(units) * Scale));
}

Currency::Currency(double value)
{
    if (!std::isfinite(value) || !DigitsToRaw(detail::ShortestDigits(value), FRaw)) Overflow();
}

bool Currency::TryFromString(const QString& text, Currency& out, QChar decimalSeparator)
{
    detail::DecimalDigits d;
    std::int64_t raw = 0;
    if (!ParseDecimal(text, decimalSeparator, d) || !DigitsToRaw(d, raw)) return false;
    out = FromRaw(raw);
    return true;
}

Currency Currency::FromString(const QString& text, QChar decimalSeparator)
{
    detail::DecimalDigits d;
    if (!ParseDecimal(text, decimalSeparator, d))
        throw Exception(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(text));
    std::int64_t raw = 0;
    if (!DigitsToRaw(d, raw)) Overflow();
    return FromRaw(raw);
}

Currency Currency::Round(int decimals) const
{
    if (decimals >= 4) return *this;
    if (decimals < 0) decimals = 0;
    i128 unit = 1;
    for (int i = decimals; i < 4; ++i) unit *= 10;
    return FromRaw(Checked(DivRound(FRaw, unit) * unit));
}

QString Currency::toString(QChar decimalSeparator) const
{
    const u128 magnitude = FRaw < 0 ? u128(-i128(FRaw)) : u128(FRaw);
    const auto whole = static_cast<unsigned long long>(magnitude / Scale);
    auto frac = static_cast<unsigned>(magnitude % Scale);
    QString s;
    if (FRaw < 0) s += u'-';
    s += QString::number(whole);
    if (frac != 0) {
        int width = 4;
        while (frac % 10 == 0) {
            frac /= 10;
            --width;
        }
        s += decimalSeparator;
        s += QStringLiteral("%1").arg(frac, width, 10, QLatin1Char('0'));
    }
    return s;
}

Currency Currency::operator-() const
{
    return FromRaw(Checked(-i128(FRaw)));
}

Currency Currency::Add(Currency a, Currency b)
{
    return FromRaw(Checked(i128(a.FRaw) + b.FRaw));
}

Currency Currency::Sub(Currency a, Currency b)
{
    return FromRaw(Checked(i128(a.FRaw) - b.FRaw));
}

Currency Currency::Mul(Currency a, Currency b)
{
    return FromRaw(Checked(DivRound(i128(a.FRaw) * b.FRaw, Scale)));
}

Currency Currency::Div(Currency a, Currency b)
{
    if (b.FRaw == 0) throw Exception(QStringLiteral("Divisão por zero"));
    return FromRaw(Checked(DivRound(i128(a.FRaw) * Scale, b.FRaw)));
}

} // namespace platform
