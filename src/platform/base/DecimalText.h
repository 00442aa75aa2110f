#pragma once
// Exact decimal digits of a number, shared by the amount type and the number formatting routines.
// A value is 0.d1d2d3... x 10^exponent (the run time's float-to-decimal record); no digits = zero.
#include <string>

namespace platform::detail {

struct DecimalDigits {
    bool negative = false;
    std::string digits; // no leading or trailing zeros
    int exponent = 0;   // number of digits before the decimal point (may be <= 0)

    bool isZero() const { return digits.empty(); }
};

// The shortest decimal text that reads back as the same double (1.005 -> "1005", exponent 1).
DecimalDigits ShortestDigits(double value);
// The double rounded to the given number of significant digits (1..17).
DecimalDigits PrecisionDigits(double value, int significant);
// Rounds half away from zero, keeping `decimals` digits after the point (negative keeps tens...).
void RoundDigits(DecimalDigits& d, int decimals);
// Removes leading and trailing zeros and fixes the exponent; clears the sign of a zero.
void NormalizeDigits(DecimalDigits& d);

} // namespace platform::detail
