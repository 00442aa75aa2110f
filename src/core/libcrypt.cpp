#include "core/libcrypt.h"

#include "core/libfiles.h"
#include "core/libinifile.h"
#include "core/liblog.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QRandomGenerator>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <cstdint>

namespace ordavo {

namespace {

// The built-in key of every installation that sets no other (27 characters, 29 bytes in UTF-8).
// Changing it makes every value stored with it unreadable.
constexpr const char* kBuiltInKey = "Ord@v0#Gestão!K7$Segredo%çX";
constexpr const char* kKeyVariable = "ORDAVO_CRYPT_KEY";

// Substitution table of `Encrypt`/`Decrypt`: one distinct two-character entry per byte value.
// Fixed for the life of the stored data.
constexpr std::array<const char*, 256> kSubstitution = {
    "JH", "E2", "GQ", "E3", "F3", "RO", "6E", "XG", "K4", "1J", "F9", "QL", "KN", "LL", "YO", "NZ",
    "35", "N0", "BN", "W3", "45", "E6", "JC", "S8", "7L", "8I", "SO", "FT", "YM", "8K", "20", "A6",
    "YH", "UB", "7Z", "3V", "C7", "0V", "OC", "OG", "QJ", "5N", "CC", "UF", "BH", "M9", "QU", "7D",
    "I5", "SY", "WU", "5R", "A2", "7I", "P7", "G6", "K2", "1K", "QK", "LN", "CW", "YB", "LQ", "ZT",
    "SM", "WA", "YW", "WP", "1B", "8B", "4E", "ID", "VR", "93", "5S", "Y4", "SR", "JB", "HF", "LK",
    "ZH", "5P", "RL", "TJ", "5M", "W7", "LS", "YY", "VZ", "4S", "ZO", "VB", "O9", "6A", "9W", "8T",
    "BJ", "14", "CE", "G7", "HU", "TU", "J2", "4P", "UU", "EZ", "HE", "AP", "2F", "2K", "BX", "SE",
    "FV", "MJ", "FY", "ME", "2Q", "5B", "FF", "PR", "H4", "AW", "U0", "EC", "I1", "VD", "1N", "V9",
    "OO", "AQ", "3D", "OF", "51", "HJ", "OM", "VE", "6B", "TX", "GL", "4R", "US", "ER", "6R", "XF",
    "G5", "WS", "ET", "69", "LW", "JT", "7R", "L4", "EQ", "AA", "4O", "UV", "4Y", "F6", "RR", "K7",
    "SW", "PA", "EG", "2H", "7X", "E5", "AF", "JR", "F1", "BW", "V8", "B0", "53", "CK", "MS", "GV",
    "J6", "W2", "J8", "RM", "W1", "QD", "QH", "1C", "KQ", "FS", "1U", "L2", "3S", "3Z", "YS", "FP",
    "W9", "1Y", "G1", "IZ", "GH", "PK", "8P", "DF", "Q6", "4L", "VM", "ZF", "Q2", "E1", "UT", "00",
    "UN", "IX", "GA", "X4", "L9", "NM", "3J", "SV", "K1", "TD", "V5", "VP", "H1", "FN", "N7", "OL",
    "K8", "5K", "XL", "0U", "J0", "56", "6W", "LD", "EN", "5Q", "IK", "SN", "09", "QF", "BF", "26",
    "FM", "4D", "0K", "CT", "PF", "R6", "N6", "NV", "XA", "1H", "BU", "C5", "JA", "78", "2S", "M2",
};

QString InvalidValue() { return QStringLiteral("Valor cifrado inválido"); }

// The key of an operation: the one given, or the default key when it is blank.
QString EffectiveKey(const QString& key) { return TextTrim(key).isEmpty() ? CryptDefaultKey() : key; }

// Cycles through the key: positions 1..L, L being the key's length in characters, each position
// taking the key's byte at that position (so with multi-byte characters the last bytes go unused).
class KeyCycle {
public:
    explicit KeyCycle(const QString& key) : bytes_(key.toUtf8()), length_(TextLength(key)) {}
    quint8 next()
    {
        position_ = position_ % length_ + 1;
        return quint8(bytes_.at(position_ - 1));
    }

private:
    QByteArray bytes_;
    qsizetype length_;
    qsizetype position_ = 0;
};

void AppendHex(QByteArray& out, int value)
{
    static const char digits[] = "0123456789ABCDEF";
    out.append(digits[(value >> 4) & 0xF]);
    out.append(digits[value & 0xF]);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    throw platform::Exception(InvalidValue());
}

int HexPair(const QByteArray& text, qsizetype at) { return HexDigit(text.at(at)) * 16 + HexDigit(text.at(at + 1)); }

// RC4 (the published stream cipher); the state is wiped when it goes away.
class Rc4 {
public:
    explicit Rc4(const QByteArray& key)
    {
        for (int k = 0; k < 256; ++k) s_[size_t(k)] = std::uint8_t(k);
        std::uint8_t j = 0;
        for (int k = 0; k < 256; ++k) {
            j = std::uint8_t(j + s_[size_t(k)] + std::uint8_t(key.at(k % key.size())));
            std::swap(s_[size_t(k)], s_[j]);
        }
    }
    ~Rc4()
    {
        OPENSSL_cleanse(s_.data(), s_.size());
        i_ = j_ = 0;
    }
    Rc4(const Rc4&) = delete;
    Rc4& operator=(const Rc4&) = delete;

    void apply(QByteArray& data)
    {
        for (char& byte : data) {
            i_ = std::uint8_t(i_ + 1);
            j_ = std::uint8_t(j_ + s_[i_]);
            std::swap(s_[i_], s_[j_]);
            byte = char(std::uint8_t(byte) ^ s_[std::uint8_t(s_[i_] + s_[j_])]);
        }
    }

private:
    std::array<std::uint8_t, 256> s_{};
    std::uint8_t i_ = 0, j_ = 0;
};

// RC4 keyed with the SHA-1 digest of the key's bytes.
void Rc4WithKey(QByteArray& data, const QString& key)
{
    QByteArray digest = QCryptographicHash::hash(EffectiveKey(key).toUtf8(), QCryptographicHash::Sha1);
    {
        Rc4 cipher(digest);
        cipher.apply(data);
    }
    OPENSSL_cleanse(digest.data(), size_t(digest.size()));
}

} // namespace

QString CryptDefaultKey()
{
    const QString configured = qEnvironmentVariable(kKeyVariable);
    return TextTrim(configured).isEmpty() ? QString::fromUtf8(kBuiltInKey) : configured;
}

namespace {

constexpr qsizetype kInstallationKeyDigits = 64;
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool IsInstallationKey(const QByteArray& text)
{
    if (text.size() != kInstallationKeyDigits) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// The key in the file; empty while it is missing or being written by another process.
QByteArray ReadInstallationKey(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.read(kInstallationKeyDigits + 2).trimmed();
}

} // namespace

QString InstallationKey(const QString& file)
{
    return platform::traced(QString(), [&]() -> QString {
        if (!QFileInfo::exists(file)) {
            // Made once: a process that finds the file already made (another station's process
            // starting at the same time) reads it instead.
            QFile f(file);
            if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                if (!f.setPermissions(kOwnerOnly)) {
                    f.remove();
                    throw platform::Exception(QStringLiteral("As permissões do arquivo \"%1\" não puderam ser "
                                                             "restritas ao dono").arg(file));
                }
                QByteArray random(kInstallationKeyDigits / 2, Qt::Uninitialized);
                QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()),
                                                      random.size() / qsizetype(sizeof(quint32)));
                const QByteArray key = random.toHex().toUpper();
                OPENSSL_cleanse(random.data(), size_t(random.size()));
                if (f.write(key) != key.size() || !f.flush()) {
                    const QString why = f.errorString();
                    f.close();
                    f.remove();
                    throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(file, why));
                }
                f.close();
                return QString::fromLatin1(key);
            }
        }
        QByteArray key = ReadInstallationKey(file);
        for (int wait = 0; wait < 20 && !IsInstallationKey(key); ++wait) {
            QThread::msleep(50);
            key = ReadInstallationKey(file);
        }
        if (!IsInstallationKey(key))
            throw platform::Exception(QStringLiteral("Chave da instalação ausente ou inválida em \"%1\"").arg(file));
        if ((QFile::permissions(file) & ~kOwnerOnly & ~(QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0)
            QFile::setPermissions(file, kOwnerOnly);
        return QString::fromLatin1(key);
    });
}

QString CryptCore(const QString& mode, const QString& text, const QString& key)
{
    return platform::traced(QString(), [&]() -> QString {
        if (text.isEmpty()) return QString();
        KeyCycle cycle(EffectiveKey(key));
        if (mode == u"C") {
            const QByteArray plain = text.toUtf8();
            QByteArray out;
            out.reserve(2 * (plain.size() + 1));
            int previous = int(QRandomGenerator::global()->bounded(256));
            AppendHex(out, previous);
            for (const char byte : plain) {
                const int value = ((int(quint8(byte)) + previous) % 255) ^ cycle.next();
                AppendHex(out, value);
                previous = value;
            }
            return QString::fromLatin1(out);
        }
        if (mode == u"D") {
            const QByteArray hex = text.toLatin1();
            if (hex.size() < 4) throw platform::Exception(InvalidValue()); // no byte after the first
            int previous = HexPair(hex, 0);
            QByteArray plain;
            plain.reserve(hex.size() / 2);
            for (qsizetype at = 2; at + 1 < hex.size(); at += 2) {
                const int value = HexPair(hex, at);
                const int mixed = value ^ cycle.next();
                plain.append(char(previous < mixed ? mixed - previous : mixed + 255 - previous));
                previous = value;
            }
            return QString::fromUtf8(plain);
        }
        return QString();
    });
}

QString Encrypt(const QString& text, const QString& key)
{
    return platform::traced(QString(), [&]() -> QString {
        const QString hex = CryptCore(QStringLiteral("C"), text, key);
        QString out;
        out.reserve(hex.size() * 2);
        for (const QChar c : hex) out += QLatin1String(kSubstitution[size_t(c.unicode() & 0xFF)]);
        return out;
    });
}

QString Decrypt(const QString& text, const QString& key)
{
    return platform::traced(QString(), [&]() -> QString {
        QString hex;
        hex.reserve(text.size() / 2);
        for (qsizetype at = 0; at + 1 < text.size(); at += 2) {
            const QStringView pair = QStringView(text).mid(at, 2);
            int code = 255;
            for (int k = 0; k < 256; ++k)
                if (pair == QLatin1String(kSubstitution[size_t(k)])) {
                    code = k;
                    break;
                }
            hex += QChar(char16_t(code));
        }
        return CryptCore(QStringLiteral("D"), hex, key);
    });
}

QString EncryptText(const QString& text, const QString& key)
{
    return platform::traced(QString(), [&]() -> QString {
        QByteArray data = text.toUtf8();
        Rc4WithKey(data, key);
        return QString::fromLatin1(data.toBase64());
    });
}

QString DecryptText(const QString& text, const QString& key)
{
    return platform::traced(QString(), [&]() -> QString {
        auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) throw platform::Exception(InvalidValue());
        QByteArray data = std::move(*decoded);
        Rc4WithKey(data, key);
        return QString::fromUtf8(data);
    });
}

QString EncryptDouble(const QString& text, const QString& key)
{
    return platform::traced(QString(), [&]() -> QString {
        if (text.isEmpty()) return QString();
        return EncryptText(CryptCore(QStringLiteral("C"), text, key), key);
    });
}

QString DecryptDouble(const QString& text, const QString& key)
{
    return platform::traced(QString(), [&]() -> QString {
        if (text.isEmpty()) return QString();
        return CryptCore(QStringLiteral("D"), DecryptText(text, key), key);
    });
}

QString EncryptSha1(const QString& text, int digitsPerByte)
{
    return platform::traced(QString(), [&]() -> QString {
        const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
        QString out;
        for (const char byte : digest)
            out += QString::number(quint8(byte), 16).toUpper().rightJustified(digitsPerByte, u'0');
        return out;
    });
}

namespace {
const QString kAccessCodePrefix = QStringLiteral("$pbkdf2-sha512$");
const QString kSecretPrefix = QStringLiteral("$k1$");

QString SecretKey()
{
    const QString key = InstallationKey(FileDirConfigura() + QStringLiteral("chave_segredos.key"));
    if (key.isEmpty()) throw platform::Exception(QStringLiteral("A chave dos segredos da instalação não está disponível!"));
    return key;
}
} // namespace

QString SecretEncrypt(const QString& text)
{
    return platform::traced(QString(), [&]() -> QString {
        if (text.isEmpty()) return QString();
        const QString body = EncryptDouble(text, SecretKey());
        if (body.isEmpty()) throw platform::Exception(QStringLiteral("Não foi possível cifrar o segredo!"));
        return kSecretPrefix + body;
    });
}

QString SecretDecrypt(const QString& stored, bool* old)
{
    if (old) *old = false;
    return platform::traced(QString(), [&]() -> QString {
        if (stored.isEmpty()) return QString();
        if (stored.startsWith(kSecretPrefix)) return DecryptDouble(stored.mid(kSecretPrefix.size()), SecretKey());
        if (old) *old = true;
        return DecryptDouble(stored);
    });
}

QString IniLoadSecretText(const QString& file, const QString& section, const QString& key)
{
    return platform::traced(QString(), [&]() -> QString {
        bool old = false;
        const QString text = SecretDecrypt(IniLoadString(file, section, key, QString()), &old);
        if (old && !text.isEmpty()) IniSaveSecretText(file, section, key, text);
        return text;
    });
}

void IniSaveSecretText(const QString& file, const QString& section, const QString& key, const QString& text)
{
    platform::traced([&] {
        const QString stored = SecretEncrypt(text);
        if (!text.isEmpty() && stored.isEmpty())
            throw platform::Exception(QStringLiteral("O segredo não foi gravado: a chave da instalação falhou!"));
        IniSaveSecret(file, section, key, stored);
    });
}

QString AccessCodeDigest(const QString& code, const QByteArray& salt, int iterations)
{
    return platform::traced(QString(), [&]() -> QString {
        if (iterations < 1000) throw platform::Exception(QStringLiteral("Número de iterações inválido!"));
        if (salt.isEmpty()) throw platform::Exception(QStringLiteral("Sal do código de acesso ausente!"));
        QByteArray bytes = code.toUtf8();
        std::array<unsigned char, 64> out{};
        const int ok = PKCS5_PBKDF2_HMAC(bytes.constData(), int(bytes.size()),
                                         reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                                         iterations, EVP_sha512(), int(out.size()), out.data());
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
        if (ok != 1) throw platform::Exception(QStringLiteral("Não foi possível calcular o resumo do código de acesso!"));
        const QByteArray encoded = QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(out.size()))
                                       .toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals);
        OPENSSL_cleanse(out.data(), out.size());
        return kAccessCodePrefix + QString::number(iterations) + u'$' + QString::fromLatin1(encoded);
    });
}

QString NewAccessCodeSalt()
{
    QByteArray random(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()),
                                          random.size() / qsizetype(sizeof(quint32)));
    return QString::fromLatin1(random.toHex().toUpper());
}

int AccessCodeIterations(const QString& stored)
{
    if (!stored.startsWith(kAccessCodePrefix)) return 0;
    const qsizetype end = stored.indexOf(u'$', kAccessCodePrefix.size());
    if (end < 0) return 0;
    bool ok = false;
    const int n = stored.mid(kAccessCodePrefix.size(), end - kAccessCodePrefix.size()).toInt(&ok);
    return ok && n > 0 ? n : 0;
}

} // namespace ordavo
