#pragma once
// Small text helpers of the Pix unit: digits and letters filters, accent removal and the
// checks of CPF, CNPJ, e-mail and state code used by the key detection and the debtor data.
// They live in their own namespace so that other DODa units may keep helpers of the same name.
#include <QString>

namespace doda::pixtext {

// Only the characters '0'..'9'.
QString OnlyNumber(const QString& text);
// Only ASCII letters and digits.
QString OnlyAlphaNum(const QString& text);
// Letters with accents or other diacritics become their plain letters (canonical decomposition,
// combining marks dropped).
QString TiraAcentos(const QString& text);
// TiraAcentos, then every character still outside printable ASCII becomes '?', so that the
// number of characters equals the number of UTF-8 bytes (BR Code lengths count bytes).
QString ToPlainAscii(const QString& text);

// Each check returns an empty text when the value is valid, otherwise the message.
QString ValidarCPF(const QString& cpf);
// Also accepts the alphanumeric CNPJ (letters weigh their ASCII code minus 48).
QString ValidarCNPJ(const QString& cnpj);
QString ValidarEmail(const QString& email);
QString ValidarUF(const QString& uf);

} // namespace doda::pixtext
