#pragma once
// The CNPJ rule, for the layers below the DODa validators: the signing layer checks a document's
// CNPJ against its certificate with it, and the DODa CNPJ validator answers with it.
#include <QString>

namespace platform {

// Empty when the CNPJ is valid, otherwise the reason. Punctuation is ignored; 14 characters (the
// first 12 may be letters, the alphanumeric form), not all equal, two modulo-11 check digits in
// which a letter counts as its code minus that of "0".
QString CnpjReason(const QString& documento);

} // namespace platform
