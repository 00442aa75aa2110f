#pragma once
// Validators of the Brazilian registration and product codes. Each returns an empty text when the
// code is valid and the reason otherwise. Punctuation is ignored ("11.222.333/0001-81").
#include <QString>

namespace doda {

// 14 characters (the first 12 may be letters, the alphanumeric form), two modulo-11 check digits.
QString ValidarCNPJ(const QString& documento);
// 11 digits, not all equal, two modulo-11 check digits.
QString ValidarCPF(const QString& documento);
// CPF when the document has 11 digits, otherwise CNPJ.
QString ValidarCNPJouCPF(const QString& documento);
// State registration of the state (abbreviation). "ISENTO" is valid everywhere. Every state has
// its check-digit rule here except AM, AP, BA, GO and MS, which are checked for digits and length
// (2 to 14) only; PE takes the current 9-digit form, RO the 14-digit form and TO the 9-digit form.
QString ValidarIE(const QString& ie, const QString& uf);
// GTIN-8, -12, -13 or -14 with its modulo-10 check digit.
QString ValidarGTIN(const QString& gtin);
// The GS1 prefix of the GTIN is not one of the ranges reserved for restricted circulation
// (internal numbering, coupons, demonstration).
QString ValidarPrefixoGTIN(const QString& gtin);

} // namespace doda
