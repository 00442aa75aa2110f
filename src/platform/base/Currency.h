#pragma once
// Pascal Currency: an exact fixed-point amount held as a 64-bit count of ten-thousandths.
// Every rounding (from double, multiplication, division, Round) is half away from zero, the
// program's rule for amounts. Results outside the 64-bit range raise platform::Exception instead
// of wrapping.
#include "platform/base/FormatSettings.h"

#include <QChar>
#include <QString>
#include <compare>
#include <concepts>
#include <cstdint>

namespace platform {

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    // Whole units (1 -> 1.0000).
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Currency(T units)
    {
        if constexpr (std::is_signed_v<T>)
            FRaw = FromUnits(static_cast<long long>(units));
        else
            FRaw = FromUnsignedUnits(static_cast<unsigned long long>(units));
    }
    // Rounded half away from zero to 4 decimals, from the value's shortest decimal text, so that
    // 1.00005 (stored as 1.0000499999...) becomes 1.0001.
    Currency(double value);

    static constexpr Currency FromRaw(std::int64_t raw)
    {
        Currency c;
        c.FRaw = raw;
        return c;
    }
    // Exact conversion of "-1234,5678" (sign, digits, the given decimal separator, optional
    // exponent "E+3"); more than 4 decimals are rounded half away from zero. Blanks around the
    // text are ignored. Raises platform::Exception for anything else or out of range.
    static Currency FromString(const QString& text,
                               QChar decimalSeparator = DefaultFormatSettings().DecimalSeparator);
    static bool TryFromString(const QString& text, Currency& out,
                              QChar decimalSeparator = DefaultFormatSettings().DecimalSeparator);

    constexpr std::int64_t raw() const { return FRaw; }
    double toDouble() const { return double(FRaw) / double(Scale); }
    // Rounded half away from zero to 0..4 decimals.
    Currency Round(int decimals) const;
    // Shortest exact text with the decimal separator: 1.5 -> "1,5", 2 -> "2", -0.0001 -> "-0,0001".
    QString toString(QChar decimalSeparator = DefaultFormatSettings().DecimalSeparator) const;

    Currency operator-() const;
    friend Currency operator+(Currency a, Currency b) { return Add(a, b); }
    friend Currency operator-(Currency a, Currency b) { return Sub(a, b); }
    friend Currency operator*(Currency a, Currency b) { return Mul(a, b); }
    // Division by zero raises platform::Exception.
    friend Currency operator/(Currency a, Currency b) { return Div(a, b); }
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }
    Currency& operator*=(Currency other) { return *this = *this * other; }
    Currency& operator/=(Currency other) { return *this = *this / other; }

    friend constexpr bool operator==(Currency a, Currency b) { return a.FRaw == b.FRaw; }
    friend constexpr std::strong_ordering operator<=>(Currency a, Currency b) { return a.FRaw <=> b.FRaw; }

private:
    static std::int64_t FromUnits(long long units);
    static std::int64_t FromUnsignedUnits(unsigned long long units);
    static Currency Add(Currency a, Currency b);
    static Currency Sub(Currency a, Currency b);
    static Currency Mul(Currency a, Currency b);
    static Currency Div(Currency a, Currency b);
    std::int64_t FRaw = 0;
};

} // namespace platform
