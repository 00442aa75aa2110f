#pragma once
// Validators of the Brazilian registration and product codes, shared by the fiscal documents, the
// SPED files and the bank slips. Each returns an empty text when the code is valid and the reason
// otherwise. In CNPJ, CPF and state registrations punctuation is ignored ("11.222.333/0001-81");
// a GTIN takes digits only (blanks around it aside) and is refused with any punctuation.
#include <QString>

namespace doda {

// 14 characters (the first 12 may be letters, the alphanumeric form), two modulo-11 check digits.
QString ValidarCNPJ(const QString& documento);
// 11 digits, not all equal, two modulo-11 check digits.
QString ValidarCPF(const QString& documento);
// CPF when the document has 11 digits, otherwise CNPJ.
QString ValidarCNPJouCPF(const QString& documento);
// State registration of the state (abbreviation). "ISENTO" is valid everywhere. Every state has
// its format and check-digit rule; the older forms still in use are accepted beside the current
// ones: PE with 14 digits, RO with 9 digits (before 2000) and TO with 11 digits.
QString ValidarIE(const QString& ie, const QString& uf);
// GTIN-8, -12, -13 or -14 with its modulo-10 check digit; digits only, no punctuation.
QString ValidarGTIN(const QString& gtin);
// The GS1 prefix of the GTIN is not one of the ranges reserved for restricted circulation
// (internal numbering, coupons, demonstration).
QString ValidarPrefixoGTIN(const QString& gtin);

} // namespace doda
