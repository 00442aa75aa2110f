#pragma once
// File fields kept enciphered: a file field with cfoCrypto stores the loaded file as "crypt="
// followed by the database's secret form (core/libDBSecret.h) of the file's bytes in Base64, so that
// every station of the database reads it and nothing else does. Values of earlier versions ("crypt="
// and the built-in key's cipher) still read and are stored again in the current form when their row
// is next saved.
#include <QByteArray>
#include <QString>
#include <optional>

namespace ordavo {

class TCaseManager;
class TOvAbstractManager;

// The database whose key enciphers the secrets of a case: its manager's, else the main one.
TOvAbstractManager* CaseSecretDB(TCaseManager* manager);

// The stored form of a file (empty stays empty), under the key of `db` (the main database when null).
QByteArray CaseFileStored(const QByteArray& file, TOvAbstractManager* db = nullptr);
// The file back from the stored form: a value without the prefix (loaded before the field was
// enciphered) as it is; nothing when the prefix is there but the value does not decipher (another
// database's key, a damaged value).
std::optional<QByteArray> CaseFileBytes(const QByteArray& stored, TOvAbstractManager* db = nullptr);
// True for a value in a stored form (current or earlier).
bool CaseFileEnciphered(const QByteArray& stored);
// True for a value in the current stored form.
bool CaseFileCurrent(const QByteArray& stored);
// The message of a file field whose stored value does not decipher.
QString CaseFileUndecipherable(const QString& displayName);

} // namespace ordavo
