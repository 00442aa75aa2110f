#include "doda/banking/pix/DODaPIXHttp.h"

#include "doda/banking/pix/DODaPIXBase.h"
#include "platform/net/NetClient.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace doda {

namespace {

// Largest certificate, key or PFX file read.
constexpr qint64 MaxArquivoCertificado = 1024 * 1024;

struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
struct PIXHttpKeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using BioPtr = std::unique_ptr<BIO, BioFree>;
using X509Ptr = std::unique_ptr<X509, X509Free>;
using PIXHttpKeyPtr = std::unique_ptr<EVP_PKEY, PIXHttpKeyFree>;

[[noreturn]] void FalhaCertificado(const QString& what)
{
    const unsigned long e = ERR_get_error();
    char buf[256] = {0};
    if (e != 0) ERR_error_string_n(e, buf, sizeof buf);
    ERR_clear_error();
    throw EDODaPixException(e != 0 ? what + QStringLiteral(": ") + QString::fromLatin1(buf) : what);
}

QByteArray LerArquivo(const QString& fileName, const QString& what)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EDODaPixException(QStringLiteral("%1 não encontrado: %2").arg(what, fileName));
    if (f.size() > MaxArquivoCertificado)
        throw EDODaPixException(QStringLiteral("%1 grande demais: %2").arg(what, fileName));
    return f.readAll();
}

// PEM text as it is; a Base64 body without its BEGIN and END lines, or DER bytes, into DER.
bool EhPEM(const QByteArray& data)
{
    return data.contains("-----BEGIN");
}

QByteArray ParaDER(const QByteArray& data)
{
    const QByteArray t = data.trimmed();
    QByteArray der = QByteArray::fromBase64(t, QByteArray::AbortOnBase64DecodingErrors);
    if (!der.isEmpty() && der.at(0) == 0x30) return der;
    return data;
}

QByteArray X509ParaPEM(X509* x)
{
    BioPtr out(BIO_new(BIO_s_mem()));
    if (!out || PEM_write_bio_X509(out.get(), x) != 1) FalhaCertificado(QStringLiteral("Certificado inválido"));
    char* p = nullptr;
    const long n = BIO_get_mem_data(out.get(), &p);
    return QByteArray(p, n);
}

QByteArray ChaveParaPEM(EVP_PKEY* k)
{
    BioPtr out(BIO_new(BIO_s_secmem()));
    if (!out || PEM_write_bio_PrivateKey(out.get(), k, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        FalhaCertificado(QStringLiteral("Chave privada inválida"));
    char* p = nullptr;
    const long n = BIO_get_mem_data(out.get(), &p);
    return QByteArray(p, n);
}

X509Ptr LerCertificado(const QByteArray& data)
{
    X509Ptr x;
    if (EhPEM(data)) {
        BioPtr in(BIO_new_mem_buf(data.constData(), int(data.size())));
        x.reset(PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr));
    } else {
        const QByteArray der = ParaDER(data);
        const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
        x.reset(d2i_X509(nullptr, &p, long(der.size())));
    }
    if (!x) FalhaCertificado(QStringLiteral("Certificado inválido"));
    return x;
}

PIXHttpKeyPtr LerChave(const QByteArray& data, const QString& password)
{
    QByteArray pass = password.toUtf8();
    PIXHttpKeyPtr k;
    if (EhPEM(data)) {
        BioPtr in(BIO_new_mem_buf(data.constData(), int(data.size())));
        k.reset(PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, pass.data()));
    } else {
        const QByteArray der = ParaDER(data);
        const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
        k.reset(d2i_AutoPrivateKey(nullptr, &p, long(der.size())));
        if (!k && !pass.isEmpty()) {
            // An encrypted PKCS#8 key given by its Base64 body.
            ERR_clear_error();
            BioPtr in(BIO_new_mem_buf(der.constData(), int(der.size())));
            k.reset(d2i_PKCS8PrivateKey_bio(in.get(), nullptr, nullptr, pass.data()));
        }
    }
    pass.fill('\0');
    if (!k) FalhaCertificado(QStringLiteral("Chave privada inválida"));
    return k;
}

QString MotivoDoStatus(const QStringList& headers)
{
    // The last status line ("HTTP/1.1 201 Created") gives the reason text.
    for (qsizetype i = headers.size() - 1; i >= 0; --i) {
        const QString& h = headers[i];
        if (h.startsWith(QLatin1String("HTTP/"), Qt::CaseInsensitive)) {
            const QStringList parts = h.split(QLatin1Char(' '));
            return parts.size() > 2 ? parts.mid(2).join(QLatin1Char(' ')) : QString();
        }
    }
    return {};
}

QStringList CabecalhosFinais(const QStringList& headers)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < headers.size(); ++i)
        if (headers[i].startsWith(QLatin1String("HTTP/"), Qt::CaseInsensitive)) start = i + 1;
    return headers.mid(start);
}

} // namespace

void CarregarCertificadoCliente(const TDODaPixHttpTLS& tls, QByteArray& certPem, QByteArray& keyPem)
{
    certPem.clear();
    keyPem.clear();
    ERR_clear_error();
    QByteArray pfx = tls.PFX;
    if (pfx.isEmpty() && !tls.PFXFile.isEmpty()) pfx = LerArquivo(tls.PFXFile, QStringLiteral("Arquivo PFX"));
    if (!pfx.isEmpty()) {
        BioPtr in(BIO_new_mem_buf(pfx.constData(), int(pfx.size())));
        std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(d2i_PKCS12_bio(in.get(), nullptr), &PKCS12_free);
        if (!p12) FalhaCertificado(QStringLiteral("PFX inválido"));
        EVP_PKEY* key = nullptr;
        X509* cert = nullptr;
        STACK_OF(X509)* ca = nullptr;
        QByteArray pass = tls.KeyPassword.toUtf8();
        const int ok = PKCS12_parse(p12.get(), pass.constData(), &key, &cert, &ca);
        pass.fill('\0');
        PIXHttpKeyPtr k(key);
        X509Ptr x(cert);
        if (ok != 1 || !k || !x) {
            sk_X509_pop_free(ca, X509_free);
            FalhaCertificado(QStringLiteral("Erro ao ler o PFX (senha incorreta?)"));
        }
        certPem = X509ParaPEM(x.get());
        for (int i = 0; ca != nullptr && i < sk_X509_num(ca); ++i) certPem += X509ParaPEM(sk_X509_value(ca, i));
        sk_X509_pop_free(ca, X509_free);
        keyPem = ChaveParaPEM(k.get());
        return;
    }
    QByteArray cert = tls.Certificate.toLatin1();
    if (cert.isEmpty() && !tls.CertificateFile.isEmpty())
        cert = LerArquivo(tls.CertificateFile, QStringLiteral("Arquivo de certificado"));
    QByteArray key = tls.PrivateKey.toLatin1();
    if (key.isEmpty() && !tls.PrivateKeyFile.isEmpty())
        key = LerArquivo(tls.PrivateKeyFile, QStringLiteral("Arquivo de chave privada"));
    if (cert.isEmpty() || key.isEmpty()) return;
    certPem = X509ParaPEM(LerCertificado(cert).get());
    keyPem = ChaveParaPEM(LerChave(key, tls.KeyPassword).get());
    key.fill('\0');
}

TDODaPixHttp::TDODaPixHttp() : FClient(std::make_unique<platform::TNetClient>()) {}

TDODaPixHttp::~TDODaPixHttp() = default;

void TDODaPixHttp::Clear()
{
    Headers.clear();
    Document.clear();
    MimeType.clear();
    ResultCode = 0;
    ResultString.clear();
    ResponseHeaders.clear();
    ResponseBody.clear();
    LastError = 0;
}

QString TDODaPixHttp::ResponseHeader(const QString& name) const
{
    const QString prefix = name + QLatin1Char(':');
    for (const QString& h : ResponseHeaders)
        if (h.startsWith(prefix, Qt::CaseInsensitive)) return h.mid(prefix.size()).trimmed();
    return {};
}

bool TDODaPixHttp::HTTPMethod(const QString& method, const QString& url)
{
    ResultCode = 0;
    ResultString.clear();
    ResponseHeaders.clear();
    ResponseBody.clear();
    LastError = 0;

    platform::TNetRequest q;
    q.URL = url;
    q.Method = method.toUtf8();
    q.Body = Document;
    q.ManterMetodo = true;
    q.CABundle = CABundle;
    q.MaxResposta = MaxRespostaPix;
    for (const QString& h : Headers) q.Headers.append(h.toUtf8());
    if (!MimeType.isEmpty()) q.Headers.append("Content-Type: " + MimeType.toUtf8());
    if (!UserName.isEmpty()) {
        QByteArray basic = (UserName + QLatin1Char(':') + Password).toUtf8().toBase64();
        q.Headers.append("Authorization: Basic " + basic);
        basic.fill('\0');
    }
    q.ProxyHost = ProxyHost;
    q.ProxyPort = ProxyPort;
    q.ProxyUser = ProxyUser;
    const QByteArray proxyPass = ProxyPass.toUtf8();
    q.ProxyPass = platform::TNetSecret(proxyPass);
    if (TimeOut > 0) {
        q.TimeOutConexao = TimeOut;
        q.TimeOutTotal = TimeOut;
    }
    if (!SSL.IsEmpty()) {
        QByteArray certPem, keyPem;
        try {
            CarregarCertificadoCliente(SSL, certPem, keyPem);
        } catch (const EDODaPixException& e) {
            LastError = platform::cNetErroCertificado;
            ResultString = e.message();
            return false;
        }
        q.CertificadoPEM = certPem;
        q.ChavePEM = platform::TNetSecret(keyPem);
        keyPem.fill('\0');
    }

    const platform::TNetResult r = FClient->Executar(q);
    ResultCode = int(r.Status);
    ResponseHeaders = CabecalhosFinais(r.Headers);
    ResultString = r.Ok() ? MotivoDoStatus(r.Headers) : r.Erro;
    LastError = r.InternalErrorCode;
    ResponseBody = r.Body;
    if (r.Excedeu) {
        ResultString = QStringLiteral("Resposta acima de %1 bytes").arg(MaxRespostaPix);
        ResponseBody.clear();
    }
    return r.Ok();
}

} // namespace doda
