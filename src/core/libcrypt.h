#pragma once
// Reversible text ciphers for the secrets the program stores (passwords in the settings files,
// enciphered database columns, connection definitions passed between installations) and the
// SHA-1 digest of the user table's legacy passwords.
//
// This keeps stored values out of plain sight; it is obfuscation, not protection: anyone with the
// program (and so its default key) can read them back. Every format below is fixed, because the
// values stored by existing installations must keep deciphering.
//
// Every operation that takes a key uses the default key (`CryptDefaultKey`) when the key given is
// blank after trimming. Errors are reported to the trace facility and give an empty text.
#include <QString>

namespace ordavo {

// The key used when none is given: the environment variable "ORDAVO_CRYPT_KEY" when set and not
// blank, else the built-in key. An installation reads its stored values only with the key that
// wrote them.
QString CryptDefaultKey();

// The key of this installation's own secrets (those that never leave it, such as the fiscal
// certificate and its password in the fiscal-document settings), kept in `file`: read from it, or,
// when it does not exist, made of 32 random bytes (64 hexadecimal digits) and written there readable
// by its owner only. A file readable by others is narrowed to its owner. Empty when the file can be
// neither read nor made (reported to the trace facility); callers then keep their previous key.
QString InstallationKey(const QString& file);

// The program's own cipher over the text's UTF-8 bytes. Mode "C": a random first byte, then every
// byte chained to the previous one and mixed with the key, as upper-case hexadecimal, 2 digits per
// byte (differs on every call). Mode "D": the inverse. Any other mode or an empty text: empty.
QString CryptCore(const QString& mode, const QString& text, const QString& key = QString());

// `CryptCore` "C" with every hexadecimal digit replaced through a fixed substitution table
// (4 characters per byte of the text, plus 4), and its inverse.
QString Encrypt(const QString& text, const QString& key = QString());
QString Decrypt(const QString& text, const QString& key = QString());

// RC4 over the text's bytes, keyed with the SHA-1 digest of the key, in Base64; and its inverse.
QString EncryptText(const QString& text, const QString& key = QString());
QString DecryptText(const QString& text, const QString& key = QString());

// `CryptCore` "C" then `EncryptText`: the form of stored passwords, enciphered columns and
// connection definitions ("crypt=" + EncryptDouble of the INI text). Empty gives empty.
QString EncryptDouble(const QString& text, const QString& key = QString());
QString DecryptDouble(const QString& text, const QString& key = QString());

// The SHA-1 digest of the text's UTF-8 bytes, each of the 20 bytes in upper-case hexadecimal with at
// least `digitsPerByte` digits (with 1, a byte below 16 gives one digit: 20 to 40 characters).
QString EncryptSha1(const QString& text, int digitsPerByte);

// ---- the installation's secrets
// Every secret this installation stores (passwords of the settings files, codes) is enciphered with
// its own key, "chave_segredos.key" of the "Configura" folder (made on first use), never with the
// built-in key: the stored form is "$k1$" + EncryptDouble(text, that key). Empty stays empty.
QString SecretEncrypt(const QString& text);
// Its inverse. A value without the prefix was written under the built-in key by an older version: it
// is read with that key and `old` is set, so that the caller stores it again.
QString SecretDecrypt(const QString& stored, bool* old = nullptr);
// A secret of a settings file: read (one of an older version is stored again under the
// installation's key at once) and written (the file readable by its owner only).
QString IniLoadSecretText(const QString& file, const QString& section, const QString& key);
void IniSaveSecretText(const QString& file, const QString& section, const QString& key, const QString& text);

// ---- access codes
// A stored access code: PBKDF2-HMAC-SHA512 of the code's UTF-8 bytes with the installation's salt,
// written as "$pbkdf2-sha512$" + iterations + "$" + the 64 bytes in Base64 without padding (108
// characters for the default count). The salt is the same for every user of one database, so that
// the code alone still finds its user by equality; another installation's salt gives another value.
constexpr int kAccessCodeIterations = 100000;
QString AccessCodeDigest(const QString& code, const QByteArray& salt, int iterations = kAccessCodeIterations);
// 16 random bytes for a new installation's salt, as 32 hexadecimal digits.
QString NewAccessCodeSalt();
// The iteration count of a stored value in the form above; 0 when it is in no such form.
int AccessCodeIterations(const QString& stored);

} // namespace ordavo
