#include "support/TestPki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace testpki {
namespace {

template <typename T, void (*F)(T*)>
struct Deleter {
    void operator()(T* p) const { F(p); }
};
using PKey = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

void check(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string("testpki: ") + what);
}

PKey newKey() {
    PKey k(EVP_RSA_gen(2048));
    check(k != nullptr, "RSA key");
    return k;
}

QByteArray bioBytes(BIO* b) {
    BUF_MEM* mem = nullptr;
    BIO_get_mem_ptr(b, &mem);
    return QByteArray(mem->data, static_cast<qsizetype>(mem->length));
}

QByteArray certPem(X509* c) {
    Bio b(BIO_new(BIO_s_mem()));
    check(PEM_write_bio_X509(b.get(), c) == 1, "PEM cert");
    return bioBytes(b.get());
}

QByteArray keyPem(EVP_PKEY* k) {
    Bio b(BIO_new(BIO_s_mem()));
    check(PEM_write_bio_PrivateKey(b.get(), k, nullptr, nullptr, 0, nullptr, nullptr) == 1, "PEM key");
    return bioBytes(b.get());
}

Cert readCert(const QByteArray& pem) {
    Bio b(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    Cert c(PEM_read_bio_X509(b.get(), nullptr, nullptr, nullptr));
    check(c != nullptr, "read cert");
    return c;
}

PKey readKey(const QByteArray& pem) {
    Bio b(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    PKey k(PEM_read_bio_PrivateKey(b.get(), nullptr, nullptr, nullptr));
    check(k != nullptr, "read key");
    return k;
}

void addNameEntry(X509_NAME* n, const char* field, const QString& value) {
    const QByteArray v = value.toUtf8();
    check(X509_NAME_add_entry_by_txt(n, field, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(v.constData()),
                                     static_cast<int>(v.size()), -1, 0) == 1,
          "name entry");
}

void addExt(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    check(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

Cert newCert(EVP_PKEY* key, const QDateTime& from, const QDateTime& to) {
    Cert c(X509_new());
    X509_set_version(c.get(), 2);
    unsigned char serial[12];
    RAND_bytes(serial, sizeof serial);
    serial[0] &= 0x7f;
    serial[0] |= 0x10;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(c.get()));
    BN_free(bn);
    ASN1_TIME_set(X509_getm_notBefore(c.get()), static_cast<time_t>(from.toSecsSinceEpoch()));
    ASN1_TIME_set(X509_getm_notAfter(c.get()), static_cast<time_t>(to.toSecsSinceEpoch()));
    X509_set_pubkey(c.get(), key);
    return c;
}

QString serialHex(X509* c) {
    BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get_serialNumber(c), nullptr);
    char* hex = BN_bn2hex(bn);
    QString s = QString::fromLatin1(hex).toUpper();
    OPENSSL_free(hex);
    BN_free(bn);
    return s;
}

} // namespace

QString WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    check(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "write file");
    f.write(bytes);
    return path;
}

QString Ca::WritePem(const QString& folder, const QString& fileName) const {
    return WriteFile(QDir(folder).filePath(fileName), certPem);
}

QString A1::WritePfx(const QString& folder, const QString& fileName) const {
    return WriteFile(QDir(folder).filePath(fileName), pfx);
}

QString ServerCert::CertPath(const QString& folder, const QString& base) const {
    return QDir(folder).filePath(base + QStringLiteral(".crt"));
}

QString ServerCert::KeyPath(const QString& folder, const QString& base) const {
    return QDir(folder).filePath(base + QStringLiteral(".key"));
}

QString ServerCert::WritePem(const QString& folder, const QString& base) const {
    WriteFile(CertPath(folder, base), certPem);
    WriteFile(KeyPath(folder, base), keyPem);
    return QDir(folder).absolutePath() + QLatin1Char('/');
}

Ca MakeCa(const QString& name) {
    PKey key = newKey();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    Cert c = newCert(key.get(), now.addDays(-2), now.addYears(10));
    X509_NAME* n = X509_get_subject_name(c.get());
    addNameEntry(n, "C", QStringLiteral("BR"));
    addNameEntry(n, "O", QStringLiteral("ICP-Brasil"));
    addNameEntry(n, "CN", name);
    X509_set_issuer_name(c.get(), n);
    addExt(c.get(), c.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExt(c.get(), c.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    addExt(c.get(), c.get(), NID_subject_key_identifier, "hash");
    check(X509_sign(c.get(), key.get(), EVP_sha256()) > 0, "sign CA");
    return Ca{name, certPem(c.get()), keyPem(key.get())};
}

A1 MakeA1(const Ca& ca, const QString& cnpj, const QString& name, const QDateTime& validFrom,
          const QDateTime& validTo, const QString& password, bool withOtherName) {
    Cert caCert = readCert(ca.certPem);
    PKey caKey = readKey(ca.keyPem);
    PKey key = newKey();
    Cert c = newCert(key.get(), validFrom, validTo);
    X509_NAME* n = X509_get_subject_name(c.get());
    addNameEntry(n, "C", QStringLiteral("BR"));
    addNameEntry(n, "O", QStringLiteral("ICP-Brasil"));
    addNameEntry(n, "OU", QStringLiteral("Certificado PJ A1"));
    addNameEntry(n, "CN", cnpj.isEmpty() ? name : name + QLatin1Char(':') + cnpj);
    X509_set_issuer_name(c.get(), X509_get_subject_name(caCert.get()));
    addExt(c.get(), caCert.get(), NID_basic_constraints, "CA:FALSE");
    addExt(c.get(), caCert.get(), NID_key_usage, "critical,digitalSignature,nonRepudiation,keyEncipherment");
    addExt(c.get(), caCert.get(), NID_ext_key_usage, "clientAuth,emailProtection");
    addExt(c.get(), caCert.get(), NID_authority_key_identifier, "keyid:always");
    if (withOtherName && !cnpj.isEmpty()) {
        GENERAL_NAMES* gens = sk_GENERAL_NAME_new_null();
        GENERAL_NAME* gen = GENERAL_NAME_new();
        ASN1_OBJECT* oid = OBJ_txt2obj("2.16.76.1.3.3", 1);
        ASN1_OCTET_STRING* os = ASN1_OCTET_STRING_new();
        const QByteArray digits = cnpj.toLatin1();
        ASN1_OCTET_STRING_set(os, reinterpret_cast<const unsigned char*>(digits.constData()),
                              static_cast<int>(digits.size()));
        ASN1_TYPE* val = ASN1_TYPE_new();
        ASN1_TYPE_set(val, V_ASN1_OCTET_STRING, os);
        GENERAL_NAME_set0_othername(gen, oid, val);
        sk_GENERAL_NAME_push(gens, gen);
        check(X509_add1_ext_i2d(c.get(), NID_subject_alt_name, gens, 0, X509V3_ADD_DEFAULT) == 1, "otherName");
        GENERAL_NAMES_free(gens);
    }
    check(X509_sign(c.get(), caKey.get(), EVP_sha256()) > 0, "sign A1");

    STACK_OF(X509)* chain = sk_X509_new_null();
    sk_X509_push(chain, caCert.get());
    const QByteArray pass = password.toUtf8();
    const QByteArray friendly = name.toUtf8();
    PKCS12* p12 = PKCS12_create(pass.constData(), friendly.constData(), key.get(), c.get(), chain, 0, 0, 0, 0, 0);
    sk_X509_free(chain);
    check(p12 != nullptr, "PKCS12_create");
    Bio b(BIO_new(BIO_s_mem()));
    i2d_PKCS12_bio(b.get(), p12);
    PKCS12_free(p12);

    A1 out;
    out.pfx = bioBytes(b.get());
    out.certPem = certPem(c.get());
    out.keyPem = keyPem(key.get());
    out.serialHex = serialHex(c.get());
    return out;
}

A1 MakeA1(const Ca& ca, const QString& cnpj, const QString& name, const QString& password) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return MakeA1(ca, cnpj, name, now.addDays(-1), now.addYears(1), password);
}

ServerCert MakeServerCert(const Ca& ca, const QString& host) {
    Cert caCert = readCert(ca.certPem);
    PKey caKey = readKey(ca.keyPem);
    PKey key = newKey();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    Cert c = newCert(key.get(), now.addDays(-1), now.addYears(1));
    X509_NAME* n = X509_get_subject_name(c.get());
    addNameEntry(n, "C", QStringLiteral("BR"));
    addNameEntry(n, "CN", host);
    X509_set_issuer_name(c.get(), X509_get_subject_name(caCert.get()));
    addExt(c.get(), caCert.get(), NID_basic_constraints, "CA:FALSE");
    addExt(c.get(), caCert.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment");
    addExt(c.get(), caCert.get(), NID_ext_key_usage, "serverAuth");
    bool isIp = false;
    {
        const QStringList parts = host.split(QLatin1Char('.'));
        isIp = parts.size() == 4;
        for (const QString& p : parts) {
            bool ok = false;
            p.toInt(&ok);
            isIp = isIp && ok;
        }
    }
    const QByteArray san = ((isIp ? QStringLiteral("IP:") : QStringLiteral("DNS:")) + host).toLatin1();
    addExt(c.get(), caCert.get(), NID_subject_alt_name, san.constData());
    check(X509_sign(c.get(), caKey.get(), EVP_sha256()) > 0, "sign server");
    return ServerCert{certPem(c.get()), keyPem(key.get())};
}

} // namespace testpki
