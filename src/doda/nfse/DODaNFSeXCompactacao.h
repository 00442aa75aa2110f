#pragma once
// gzip and Base64 for documents that travel inside JSON members: compress and encode what is
// sent, decode and inflate what comes back. The inflation stops at a fixed ceiling so that a
// small hostile answer cannot fill the memory.
#include <QByteArray>
#include <QString>

namespace doda {

// Most bytes a decoded document may inflate to.
inline constexpr qint64 kTetoDescompactacao = 50LL * 1024 * 1024;

// The text as UTF-8, gzip-compressed, in Base64.
QString GZipBase64(const QString& texto);

// Base64 (strict alphabet; blanks and line breaks ignored) then gzip or zlib inflation up to the
// ceiling. Returns false with a reason in `erro` for malformed Base64, a damaged stream or a
// stream that would exceed the ceiling. Data that is not compressed is returned as decoded.
bool Base64Descompactar(const QString& base64, QByteArray& saida, QString& erro,
                        qint64 teto = kTetoDescompactacao);

// Strict Base64 decoding alone (for a member encoded twice).
bool DecodificarBase64(const QString& base64, QByteArray& saida, QString& erro);

} // namespace doda
