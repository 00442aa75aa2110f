#include "core/libcalc.h"

#include "core/libdate.h"
#include "core/liblog.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace ordavo {

namespace {

double Pow10(int n)
{
    static constexpr std::array<double, 23> exact = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return n < int(exact.size()) ? exact[std::size_t(n)] : std::pow(10.0, n);
}

// A finite double as 15 significant digits: value = 0.digits x 10^exponent, digits without
// trailing zeros (empty for zero).
struct Digits15 {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Digits15 ToDigits15(double value)
{
    Digits15 d;
    if (value == 0) return d;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string text(buf, res.ptr); // "-d.ddddddddddddddde+xx"
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    const std::size_t e = text.find('e');
    for (; i < e; ++i)
        if (text[i] != '.') d.digits += text[i];
    d.exponent = std::stoi(text.substr(e + 1)) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// The text of a number that has no decimal text (NaN, infinity), as the run time reports it.
[[noreturn]] void InvalidFloat(double value)
{
    const QString text = std::isnan(value) ? QStringLiteral("Nan") : value > 0 ? QStringLiteral("+Inf")
                                                                               : QStringLiteral("-Inf");
    throw platform::Exception(QStringLiteral("\"%1\" is an invalid float").arg(text));
}

enum class Family { Volume, Weight, Units };

struct MeasureUnit {
    const char* name;
    double factor;
    Family family;
};

constexpr MeasureUnit kUnits[] = {
    {"ML", 0.001, Family::Volume},   {"L", 1, Family::Volume},      {"MG", 0.000001, Family::Weight},
    {"G", 0.001, Family::Weight},    {"KG", 1, Family::Weight},     {"UN", 1, Family::Units},
};

// An amount with its unit, as MedidaMultiplica writes it.
QString WriteMeasure(double v, const QString& unit, bool rounded)
{
    QString number;
    if (unit == u"MG" || unit == u"ML") {
        if (!rounded) number = platform::FloatToStr(Arredonda(1, v));
        else if (v <= 999) number = platform::FloatToStr(Arredonda(0, v));
        else return unit == u"MG" ? QStringLiteral("1 G") : QStringLiteral("1 L");
    } else if (unit == u"G") {
        if (!rounded) number = platform::FloatToStr(Arredonda(3, v));
        else if (v <= 999) number = platform::FloatToStr(Arredonda(0, v));
        else return QStringLiteral("1 KG");
    } else { // KG, L
        int decimals = 3;
        if (rounded) decimals = v < 3 ? 2 : v < 50 ? 1 : 0;
        number = platform::FormatFloat(QStringLiteral("0.000"), Arredonda(decimals, v));
    }
    return number + u' ' + unit;
}

double ArredondaMedida(double value, int step)
{
    const double whole = std::trunc(value);
    qint64 thousandths = std::llround((value - whole) * 1000);
    while (thousandths % step != 0) ++thousandths;
    return (whole * 1000 + double(thousandths)) / 1000;
}

} // namespace

double Arredonda(int decimals, double value)
{
    if (!std::isfinite(value)) InvalidFloat(value);
    const double scaled = decimals >= 0 ? value * Pow10(decimals) : value / Pow10(-decimals);
    if (!std::isfinite(scaled)) InvalidFloat(scaled);
    Digits15 d = ToDigits15(scaled);
    // Integer part of the decimal text, plus one unit away from zero when the fraction is .5 or more.
    std::string whole;
    bool up = false;
    if (d.exponent <= 0) {
        up = d.exponent == 0 && !d.digits.empty() && d.digits[0] >= '5';
    } else {
        whole = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), std::size_t(d.exponent)));
        whole.append(std::size_t(d.exponent) - whole.size(), '0');
        up = std::size_t(d.exponent) < d.digits.size() && d.digits[std::size_t(d.exponent)] >= '5';
    }
    if (whole.empty()) whole = "0";
    if (up) {
        int i = int(whole.size()) - 1;
        for (; i >= 0 && whole[std::size_t(i)] == '9'; --i) whole[std::size_t(i)] = '0';
        if (i < 0) whole.insert(whole.begin(), '1');
        else ++whole[std::size_t(i)];
    }
    if (whole == "0") return 0.0;
    // The whole number over 10^decimals, read as one decimal text: correctly rounded.
    const std::string text = (d.negative ? "-" : "") + whole + "e" + std::to_string(-decimals);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

bool IgualArredondado(int decimals, double a, double b)
{
    return Arredonda(decimals, a) == Arredonda(decimals, b);
}

double LucroPercentual(int kind, double cost, double price)
{
    if (cost <= 0 || price <= 0) return 0;
    if (kind == LucroMarkup) return (price / cost - 1) * 100;
    if (kind == LucroMargem) return Arredonda(5, 100 - cost * 100 / price);
    return 0;
}

double PrecoPorLucro(int kind, double cost, double percent)
{
    if (kind == LucroMarkup) return Arredonda(3, cost + cost * percent / 100);
    if (kind == LucroMargem) {
        if (percent < 0) percent = 0;
        else if (percent >= 100) percent = 99.99;
        return Arredonda(3, cost * 100 / (100 - percent));
    }
    return 0;
}

QString MedidaMultiplica(const QString& quantity, bool rounded, double factor)
{
    if (quantity.trimmed().isEmpty()) return QString();
    const qsizetype custo = quantity.indexOf(QStringLiteral("CUSTO"), 0, Qt::CaseInsensitive);
    if (custo >= 0) return QString(quantity).replace(custo, 5, QStringLiteral("UN"));

    QString number, unit;
    for (const QChar c : quantity.toUpper()) {
        if ((c >= u'0' && c <= u'9') || c == u',' || c == u'.') number += c;
        else if (QStringView(u"GKLMNU").contains(c)) unit += c;
    }
    double amount = 0;
    if (!platform::TryStrToFloat(number, amount))
        throw platform::Exception(number + QStringLiteral(" não é um valor válido para a quantidade !\r") +
                                  QStringLiteral("A quantidade ") + quantity +
                                  QStringLiteral(" informada não é válida !"));
    const double product = amount * factor;

    const MeasureUnit* found = nullptr;
    for (const MeasureUnit& u : kUnits)
        if (unit == QLatin1String(u.name)) found = &u;
    if (!found) return platform::FloatToStr(product) + u' ' + unit;

    const double base = product * found->factor;
    QString result;
    switch (found->family) {
    case Family::Volume:
        result = base >= 1 ? WriteMeasure(base, QStringLiteral("L"), rounded)
                           : WriteMeasure(base * 1000, QStringLiteral("ML"), rounded);
        break;
    case Family::Weight:
        if (base >= 1) result = WriteMeasure(base, QStringLiteral("KG"), rounded);
        else if (base * 1000 >= 1) result = WriteMeasure(base * 1000, QStringLiteral("G"), rounded);
        else result = WriteMeasure(base * 1000000, QStringLiteral("MG"), rounded);
        break;
    case Family::Units:
        result = platform::FloatToStr(rounded ? Arredonda(0, product) : product) + u' ' + unit;
        break;
    }
    const qsizetype zeros = result.indexOf(QStringLiteral(",000 KG"));
    if (zeros >= 0) result.replace(zeros, 7, QStringLiteral(" KG"));
    return result;
}

platform::Currency JurosCompostos(platform::Currency amount, double rate, const QDateTime& due,
                                  const QDateTime& payment)
{
    if (due > payment) return platform::Currency();
    const double months = DateMesesEntre(due, payment);
    return platform::Currency(amount.toDouble() * (std::pow(1 + rate, months) - 1));
}

platform::Currency JurosCompostos(platform::Currency amount, double rate, const QDate& due, const QDate& payment)
{
    return JurosCompostos(amount, rate, QDateTime(due, QTime(0, 0)), QDateTime(payment, QTime(0, 0)));
}

bool QuantidadeMinima(double quantity, double minimum)
{
    if (minimum > 0 && minimum - quantity > 0.000001) {
        ShowErrorDialog(QStringLiteral("A quantidade deve ser no mínimo de ") + platform::FloatToStr(minimum) + u'!');
        return false;
    }
    if (quantity < 0.000001) {
        ShowErrorDialog(QStringLiteral("A quantidade deve ser no mínimo de 0,000001!"));
        return false;
    }
    if (quantity > 9999999) {
        ShowErrorDialog(QStringLiteral("A quantidade não pode ser maior que 9999999!"));
        return false;
    }
    return true;
}

double ArredondaMedida5(double value) { return ArredondaMedida(value, 50); }

double ArredondaMedida10(double value) { return ArredondaMedida(value, 100); }

QString FormataCnpjCpf(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) kept += c;
    if (kept.size() == 14)
        return kept.left(2) + u'.' + kept.mid(2, 3) + u'.' + kept.mid(5, 3) + u'/' + kept.mid(8, 4) + u'-' +
               kept.mid(12);
    if (kept.size() == 11) return kept.left(3) + u'.' + kept.mid(3, 3) + u'.' + kept.mid(6, 3) + u'-' + kept.mid(9);
    return kept;
}

} // namespace ordavo
