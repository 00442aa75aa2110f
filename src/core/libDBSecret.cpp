#include "core/libDBSecret.h"

#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "core/libcrypt.h"
#include "core/libfiles.h"
#include "core/liblog.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/Field.h"
#include "platform/data/SQLQuery.h"

#include <QRandomGenerator>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace ordavo {

namespace {

const QString kDbsTable = QStringLiteral("USUARIOACESSO");
const QString kDbsKeyRow = QStringLiteral("CHAVE");
const QString kDbsPrefix = QStringLiteral("$d1$");
constexpr int kDbsKeyBytes = 32;
constexpr int kDbsNonceBytes = 12;
constexpr int kDbsTagBytes = 16;

using platform::data::TFieldType;

QString DbsValue(TOvAbstractManager* db, const QString& key)
{
    std::unique_ptr<platform::data::TSQLQuery> query =
        db->CreateQuery(QStringLiteral("SELECT UAC_VALOR FROM USUARIOACESSO WHERE UAC_CHAVE = :CHAVE"), false, true);
    if (!query) throw platform::Exception(QStringLiteral("Não foi possível consultar o controle de acesso!"));
    query->ParamByName(QStringLiteral("CHAVE")).SetAsString(key);
    query->Open();
    const QString value = query->IsEmpty() ? QString() : query->Fields()[0].AsString();
    query->Close();
    return value;
}

QByteArray DbsRandom(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), size / qsizetype(sizeof(quint32)));
    return bytes;
}

// The database's key as bytes; made when `make` and missing. Empty when missing and not made.
QByteArray DbsKey(TOvAbstractManager* db, bool make)
{
    if (!db) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
    if (!make && !DBTableExists(db, kDbsTable)) return {};
    QString hex = make ? DBAccessValueOnce(db, kDbsKeyRow, QString::fromLatin1(DbsRandom(kDbsKeyBytes).toHex().toUpper()))
                       : DbsValue(db, kDbsKeyRow);
    QByteArray key = QByteArray::fromHex(hex.toLatin1());
    if (!hex.isEmpty() && key.size() != kDbsKeyBytes)
        throw platform::Exception(QStringLiteral("A chave dos segredos do banco de dados está danificada!"));
    return key;
}

struct DbsCipherCtx {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~DbsCipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

QByteArray DbsSeal(const QByteArray& key, const QByteArray& plain)
{
    const QByteArray nonce = DbsRandom(kDbsNonceBytes);
    QByteArray out(kDbsNonceBytes + plain.size() + kDbsTagBytes, Qt::Uninitialized);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    std::memcpy(o, nonce.constData(), kDbsNonceBytes);
    DbsCipherCtx c;
    int len = 0, fin = 0;
    if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kDbsNonceBytes, nullptr) != 1 ||
        EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                           reinterpret_cast<const unsigned char*>(nonce.constData())) != 1 ||
        EVP_EncryptUpdate(c.ctx, o + kDbsNonceBytes, &len, reinterpret_cast<const unsigned char*>(plain.constData()),
                          int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(c.ctx, o + kDbsNonceBytes + len, &fin) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kDbsTagBytes, o + kDbsNonceBytes + plain.size()) != 1)
        throw platform::Exception(QStringLiteral("Não foi possível cifrar o segredo!"));
    return out;
}

// False for a wrong key or a damaged value.
bool DbsOpen(const QByteArray& key, const QByteArray& sealed, QByteArray& plain)
{
    if (sealed.size() < kDbsNonceBytes + kDbsTagBytes) return false;
    const auto* s = reinterpret_cast<const unsigned char*>(sealed.constData());
    const int size = int(sealed.size()) - kDbsNonceBytes - kDbsTagBytes;
    plain.resize(size);
    auto* p = reinterpret_cast<unsigned char*>(plain.data());
    QByteArray tag = sealed.right(kDbsTagBytes);
    DbsCipherCtx c;
    int len = 0, fin = 0;
    const bool ok =
        c.ctx && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kDbsNonceBytes, nullptr) == 1 &&
        EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()), s) == 1 &&
        EVP_DecryptUpdate(c.ctx, p, &len, s + kDbsNonceBytes, size) == 1 &&
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kDbsTagBytes, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(c.ctx, p + len, &fin) == 1;
    if (!ok) {
        OPENSSL_cleanse(plain.data(), size_t(plain.size()));
        plain.clear();
    }
    return ok;
}

} // namespace

void DBAccessTableEnsure(TOvAbstractManager* db)
{
    if (!db) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
    if (DBTableExists(db, kDbsTable)) return;
    const QString sql = FileRead(FileDirSQL() + QStringLiteral("tb_usuarioacesso.sql")).trimmed();
    if (sql.isEmpty() || !db->ExecuteSQL(sql))
        throw platform::Exception(QStringLiteral("Não foi possível criar a tabela ") + kDbsTable + u'!');
}

QString DBAccessValueOnce(TOvAbstractManager* db, const QString& key, const QString& value)
{
    DBAccessTableEnsure(db);
    QString stored = DbsValue(db, key);
    if (!stored.isEmpty()) return stored;
    db->ExecuteSQLParams(QStringLiteral("INSERT INTO USUARIOACESSO (UAC_CHAVE, UAC_VALOR) SELECT CAST(:CHAVE AS "
                                        "VARCHAR(100)), CAST(:VALOR AS VARCHAR(200)) FROM RDB$DATABASE WHERE NOT "
                                        "EXISTS (SELECT 1 FROM USUARIOACESSO WHERE UAC_CHAVE = :CHAVE2)"),
                         {QStringLiteral("CHAVE"), QStringLiteral("VALOR"), QStringLiteral("CHAVE2")}, {key, value, key},
                         {TFieldType::ftString, TFieldType::ftString, TFieldType::ftString});
    stored = DbsValue(db, key);
    if (stored.isEmpty())
        throw platform::Exception(QStringLiteral("O valor \"") + key + QStringLiteral("\" do controle de acesso não foi gravado!"));
    return stored;
}

QString DBSecretEncrypt(TOvAbstractManager* db, const QString& text)
{
    if (text.isEmpty()) return QString();
    QByteArray key = DbsKey(db, true);
    QByteArray plain = text.toUtf8();
    const QByteArray sealed = DbsSeal(key, plain);
    OPENSSL_cleanse(key.data(), size_t(key.size()));
    OPENSSL_cleanse(plain.data(), size_t(plain.size()));
    return kDbsPrefix + QString::fromLatin1(sealed.toBase64());
}

QString DBSecretDecrypt(TOvAbstractManager* db, const QString& stored, bool* old)
{
    if (old) *old = false;
    return platform::traced(QString(), [&]() -> QString {
        if (stored.isEmpty()) return QString();
        if (!DBSecretCurrent(stored)) {
            if (old) *old = true;
            return DecryptDouble(stored);
        }
        QByteArray key = DbsKey(db, false);
        QByteArray plain;
        const bool ok = !key.isEmpty() &&
                        DbsOpen(key, QByteArray::fromBase64(stored.mid(kDbsPrefix.size()).toLatin1()), plain);
        OPENSSL_cleanse(key.data(), size_t(key.size()));
        // not shown here: a screen may ask for it at every repaint; the callers say what is missing
        if (!ok) return QString();
        const QString text = QString::fromUtf8(plain);
        OPENSSL_cleanse(plain.data(), size_t(plain.size()));
        return text;
    });
}

bool DBSecretCurrent(const QString& stored)
{
    return stored.startsWith(kDbsPrefix);
}

} // namespace ordavo
