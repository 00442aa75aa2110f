#pragma once
// Secrets kept in the database's own columns (the enciphered columns of the record screens, such as
// the payment forms' Pix credentials, and the key files loaded into them). Every station of a
// database reads them, so they are enciphered with the database's own key rather than a station's:
// 32 random bytes in the row "CHAVE" of the table USUARIOACESSO, made with the first secret the
// database stores and carried with the database (its backups, its synchronised copy). A value copied
// out alone (an export, a log, another database) does not decipher with the program, as values under
// the built-in key of earlier versions did.
//
// Stored form: "$d1$" + Base64 of the text's UTF-8 bytes under AES-256-GCM with that key (a random
// 12-byte nonce first, the 16-byte tag last), so that a wrong key or a damaged value is recognised.
// A value without the prefix is an earlier version's, under the built-in key (DecryptDouble).
#include <QString>

namespace ordavo {

class TOvAbstractManager;

// The table of the access codes' salt, the stations' wrong codes and the database's key: made from
// the installed "tb_usuarioacesso.sql" when a database of an earlier version lacks it.
void DBAccessTableEnsure(TOvAbstractManager* db);
// The value of the row `key`, written with `value` first when the row is missing; when two stations
// make it at once, the first one's stays and both get it.
QString DBAccessValueOnce(TOvAbstractManager* db, const QString& key, const QString& value);

// The stored form of a secret (empty stays empty). Makes the database's key on first use.
QString DBSecretEncrypt(TOvAbstractManager* db, const QString& text);
// The secret back. `old` is set for a value of an earlier version (read with the built-in key), to be
// stored again. A value in the current form that does not decipher (another database's, damaged)
// gives empty (the caller says what is missing); a failing database is reported to the trace facility.
QString DBSecretDecrypt(TOvAbstractManager* db, const QString& stored, bool* old = nullptr);
// True for a value in the current stored form.
bool DBSecretCurrent(const QString& stored);

} // namespace ordavo
