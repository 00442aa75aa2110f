#pragma once
// Small text helpers of the Pix unit: digits and letters filters, accent removal and the
// checks of CPF, CNPJ, e-mail and state code used by the key detection and the debtor data.
// The filters, the accent remover and the CPF and CNPJ checks are the platform's, re-exported
// here. They live in their own namespace so that other DODa units may keep helpers of the same name.
#include "platform/base/DODaUtil.h"
#include "platform/base/DODaValidador.h"

#include <QString>

namespace doda::pixtext {

using platform::OnlyAlphaNum;
using platform::OnlyNumber;
using platform::TiraAcentos;

// TiraAcentos, then every character still outside printable ASCII becomes '?', so that the
// number of characters equals the number of UTF-8 bytes (BR Code lengths count bytes).
QString ToPlainAscii(const QString& text);

// Each check returns an empty text when the value is valid, otherwise the message.
using platform::ValidarCNPJ; // also accepts the alphanumeric CNPJ
using platform::ValidarCPF;
QString ValidarEmail(const QString& email);
// The 27 states and "EX" (abroad). Not the SPED files' state check: that one knows no "EX" and
// answers with a message of its own.
QString ValidarUF(const QString& uf);

} // namespace doda::pixtext
