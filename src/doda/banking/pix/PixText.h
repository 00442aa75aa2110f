#pragma once
// Small text helpers of the Pix unit: the plain-ASCII form of a text and the checks of e-mail and
// state code used by the key detection and the debtor data. The digit and letter filters, the
// accent remover and the CPF and CNPJ checks are the shared DODa ones (doda::OnlyNumber,
// doda::ValidarCNPJ...). They live in their own namespace so that other DODa units may keep
// helpers of the same name.
#include "doda/common/DODaUtil.h"
#include "doda/common/DODaValidador.h"

#include <QString>

namespace doda::pixtext {

// TiraAcentos, then every character still outside printable ASCII becomes '?', so that the
// number of characters equals the number of UTF-8 bytes (BR Code lengths count bytes).
QString ToPlainAscii(const QString& text);

// Each check returns an empty text when the value is valid, otherwise the message.
QString ValidarEmail(const QString& email);
// The 27 states and "EX" (abroad). Not the SPED files' state check: that one knows no "EX" and
// answers with a message of its own.
QString ValidarUF(const QString& uf);

} // namespace doda::pixtext
