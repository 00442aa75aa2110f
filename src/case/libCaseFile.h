#pragma once
// File fields kept enciphered: a file field with cfoCrypto stores the loaded file enciphered with
// the cipher of the enciphered text columns, as "crypt=" followed by EncryptDouble of the file's
// bytes in Base64.
#include <QByteArray>
#include <QString>
#include <optional>

namespace ordavo {

// The stored form of a file (empty stays empty).
QByteArray CaseFileStored(const QByteArray& file);
// The file back from the stored form: a value without the prefix (loaded before the field was
// enciphered) as it is; nothing when the prefix is there but the value does not decipher (another
// installation's key, a damaged value).
std::optional<QByteArray> CaseFileBytes(const QByteArray& stored);
// True for a value in the stored form.
bool CaseFileEnciphered(const QByteArray& stored);
// The message of a file field whose stored value does not decipher.
QString CaseFileUndecipherable(const QString& displayName);

} // namespace ordavo
