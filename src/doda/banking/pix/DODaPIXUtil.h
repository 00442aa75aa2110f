#pragma once
// Pix utilities shared by the documents, the BR Code and the provider clients: key kinds and
// their checks, txid and end-to-end id rules, new txids, GUID dashes, amount text and the CRC
// of the BR Code. None of them raises: checks return the message, or an empty text when valid.
#include "platform/base/Currency.h"

#include <QString>

namespace doda {

enum class TDODaPIXTipoChave { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };

TDODaPIXTipoChave DetectKeyKind(const QString& key);
// Empty when the key has a kind, else "Chave Inválida: <key as given>".
QString ValidateKey(const QString& key);
bool IsRandomKey(const QString& text);
// 32 upper-case hexadecimal digits of a new GUID (empty when none can be made).
QString NewTxIdFromGUID();
// 32 characters -> the 8-4-4-4-12 form.
QString FormatAsGUID(const QString& text);
QString ValidateTxId(const QString& txid, int maxLength, int minLength);
QString ValidateEndToEndId(const QString& endToEndId);
// Two decimals, full stop, no thousands separator: 1234.5 -> "1234.50", -2.1 -> "-2.10".
QString PixAmountToText(double amount);
QString PixAmountToText(platform::Currency amount);
// CRC-16/CCITT-FALSE over the UTF-8 bytes of the text, as four upper-case hexadecimal digits.
QString PixCRC16(const QString& text);

} // namespace doda
