#pragma once
// Numeric rules shared by the product, sale, service-order and receivables modules: rounding at a
// number of decimals (half away from zero), profit percent and price from cost, measured
// quantities written in their best unit, compound interest between two dates, quantity bounds,
// measures rounded up to steps of 5 or 10 hundredths and the punctuation of a CNPJ or CPF.
//
// These routines do not catch errors: MedidaMultiplica raises its message to the caller, and
// Arredonda raises for a value that has no decimal text (NaN, infinity).
#include "platform/base/Currency.h"

#include <QDateTime>
#include <QString>

namespace ordavo {

// Profit kinds of LucroPercentual and PrecoPorLucro.
constexpr int LucroMargem = 0; // margin on the sale price
constexpr int LucroMarkup = 1; // markup on the cost

// The value rounded at `decimals` decimals, half away from zero, taken from the value's 15-digit
// decimal text so that 2.675 gives 2.68 and 1.005 gives 1.01. Negative decimals round to tens,
// hundreds...
double Arredonda(int decimals, double value);
// True when both values are equal after Arredonda at `decimals`.
bool IgualArredondado(int decimals, double a, double b);

// Profit percent of a price over a cost; 0 when the cost or the price is not above 0, or for
// another kind. Markup: (price / cost - 1) x 100; margin: 100 - cost x 100 / price at 5 decimals.
double LucroPercentual(int kind, double cost, double price);
// Sale price for a cost and a profit percent, rounded at 3 decimals; 0 for another kind. A margin
// below 0 is taken as 0 and one of 100 or more as 99.99.
double PrecoPorLucro(int kind, double cost, double percent);

// The measured quantity (a number and a unit: ML, L, MG, G, KG or UN, as "500 ML") multiplied by
// the factor and written in the best unit of its family. A blank text gives an empty text; a text
// holding "CUSTO" (any case) comes back with it replaced by "UN". Raises platform::Exception when
// the number does not read.
QString MedidaMultiplica(const QString& quantity, bool rounded, double factor);

// Compound interest of an amount at a monthly rate (a fraction) from the due date to the payment
// date, over the fractional number of months between them; 0 when the due date is after the
// payment date.
platform::Currency JurosCompostos(platform::Currency amount, double rate, const QDateTime& due,
                                  const QDateTime& payment);
platform::Currency JurosCompostos(platform::Currency amount, double rate, const QDate& due, const QDate& payment);

// True when the quantity is allowed: at least the minimum (when one is given), at least 0.000001
// and at most 9999999. Otherwise shows the reason in the error dialog and returns false.
bool QuantidadeMinima(double quantity, double minimum);

// The value with its fraction raised to the next multiple of 0.05 (ArredondaMedida5) or 0.10
// (ArredondaMedida10), counted in thousandths: 2.432 -> 2.45 / 2.5.
double ArredondaMedida5(double value);
double ArredondaMedida10(double value);

// A CNPJ (14 letters or digits, the alphanumeric CNPJ included) or CPF (11) punctuated; other
// texts come back with only their letters and digits.
QString FormataCnpjCpf(const QString& text);

} // namespace ordavo
