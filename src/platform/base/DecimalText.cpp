#include "platform/base/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform::detail {

namespace {

// Reads the output of std::to_chars ("-1.25e-05", "1234.5", "1e+20") into digits and exponent.
DecimalDigits ParseCharsOutput(const char* first, const char* last)
{
    DecimalDigits d;
    const char* p = first;
    if (p != last && *p == '-') {
        d.negative = true;
        ++p;
    }
    int intDigits = 0;
    bool afterPoint = false;
    for (; p != last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        d.digits.push_back(*p);
        if (!afterPoint) ++intDigits;
    }
    int exp10 = 0;
    if (p != last) {
        ++p;
        if (p != last && *p == '+') ++p;
        std::from_chars(p, last, exp10);
    }
    d.exponent = intDigits + exp10;
    NormalizeDigits(d);
    return d;
}

} // namespace

void NormalizeDigits(DecimalDigits& d)
{
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.exponent -= int(lead);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) {
        d.exponent = 0;
        d.negative = false;
    }
}

DecimalDigits ShortestDigits(double value)
{
    if (!std::isfinite(value)) return {};
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return ParseCharsOutput(buf, res.ptr);
}

DecimalDigits PrecisionDigits(double value, int significant)
{
    if (!std::isfinite(value)) return {};
    if (significant < 1) significant = 1;
    if (significant > 17) significant = 17;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
    return ParseCharsOutput(buf, res.ptr);
}

void RoundDigits(DecimalDigits& d, int decimals)
{
    if (d.isZero()) return;
    const long keep = long(d.exponent) + decimals;
    if (keep < 0) {
        d.digits.clear();
        NormalizeDigits(d);
        return;
    }
    if (std::size_t(keep) >= d.digits.size()) return;
    const bool up = d.digits[std::size_t(keep)] >= '5';
    d.digits.resize(std::size_t(keep));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') {
            d.digits[i - 1] = '0';
            --i;
        }
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    }
    NormalizeDigits(d);
}

} // namespace platform::detail
