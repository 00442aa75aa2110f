#include "platform/net/DFeSSL.h"
#include "platform/net/DFeVerificacao.h"
#include "platform/net/NetLimites.h"

#include <algorithm>

#include "platform/base/Cnpj.h"
#include "platform/net/XmlLeitura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>

#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/keys.h>
#include <xmlsec/keysmngr.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>


#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// ================================================================================================
// helpers
// ================================================================================================
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

[[noreturn]] void fail(const QString& message) { throw EDFeSSLException(message); }

// The text of the OpenSSL error queue (emptied).
QString opensslErrors() {
    QStringList parts;
    unsigned long e = 0;
    char buf[256];
    while ((e = ERR_get_error()) != 0) {
        ERR_error_string_n(e, buf, sizeof buf);
        parts << QString::fromUtf8(buf);
    }
    return parts.join(QStringLiteral("; "));
}

void initOpenSsl() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Older PKCS#12 files use RC2/3DES, which OpenSSL 3 keeps in its legacy provider. Loading a
        // provider by hand stops the implicit default one, so it is loaded too.
        OSSL_PROVIDER_load(nullptr, "legacy");
        OSSL_PROVIDER_load(nullptr, "default");
        ERR_clear_error();
    });
}

// xmlsec's error callback collects the messages of the current call on this thread.
thread_local QStringList* t_xmlsecErrors = nullptr;

void xmlsecErrorCallback(const char* /*file*/, int /*line*/, const char* func, const char* errorObject,
                         const char* errorSubject, int reason, const char* msg) {
    if (t_xmlsecErrors == nullptr)
        return;
    QString text;
    for (int i = 0; xmlSecErrorsGetMsg(static_cast<xmlSecSize>(i)) != nullptr; ++i) {
        if (xmlSecErrorsGetCode(static_cast<xmlSecSize>(i)) == reason) {
            text = QString::fromUtf8(xmlSecErrorsGetMsg(static_cast<xmlSecSize>(i)));
            break;
        }
    }
    QStringList bits;
    if (func != nullptr)
        bits << QString::fromUtf8(func);
    if (errorObject != nullptr && qstrcmp(errorObject, "unknown") != 0)
        bits << QString::fromUtf8(errorObject);
    if (errorSubject != nullptr && qstrcmp(errorSubject, "unknown") != 0)
        bits << QString::fromUtf8(errorSubject);
    if (!text.isEmpty())
        bits << text;
    if (msg != nullptr && *msg != 0)
        bits << QString::fromUtf8(msg);
    t_xmlsecErrors->append(bits.join(QStringLiteral(": ")));
}

void initXmlSec() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] {
        initOpenSsl();
        xmlInitParser();
        if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1 || xmlSecCryptoAppInit(nullptr) < 0 ||
            xmlSecCryptoInit() < 0)
            return;
        // Fiscal messages must carry no line breaks between tags nor inside Base64 values.
        xmlSecSetDefaultLineFeed(BAD_CAST "");
        xmlSecBase64SetDefaultLineSize(1 << 20);
        xmlSecErrorsSetCallback(xmlsecErrorCallback);
        ok = true;
    });
    if (!ok)
        fail(QStringLiteral("Não foi possível iniciar a biblioteca de assinatura XML (xmlsec)"));
}

// libxml2's own errors met while xmlsec works (canonicalisation, for one) join the same list
// instead of going to the standard error output.
void libxmlErrorCallback(void* /*ctx*/, xmlErrorPtr e) {
    if (t_xmlsecErrors == nullptr || e == nullptr || e->message == nullptr)
        return;
    t_xmlsecErrors->append(QString::fromUtf8(e->message).trimmed());
}

struct XmlSecErrorScope {
    QStringList errors;
    QStringList* previous;
    xmlStructuredErrorFunc previousFunc;
    void* previousContext;
    XmlSecErrorScope()
        : previous(t_xmlsecErrors), previousFunc(xmlStructuredError), previousContext(xmlStructuredErrorContext) {
        t_xmlsecErrors = &errors;
        xmlSetStructuredErrorFunc(nullptr, libxmlErrorCallback);
    }
    ~XmlSecErrorScope() {
        xmlSetStructuredErrorFunc(previousContext, previousFunc);
        t_xmlsecErrors = previous;
    }
    XmlSecErrorScope(const XmlSecErrorScope&) = delete;
    XmlSecErrorScope& operator=(const XmlSecErrorScope&) = delete;
    QString text() const { return errors.join(QStringLiteral("; ")); }
};

// An xmlsec key of the private key `key` with the certificate `der` (DER) only. Raises on failure.
xmlSecKeyPtr makeSignKey(EVP_PKEY* key, const QByteArray& der, const XmlSecErrorScope& errors) {
    EVP_PKEY_up_ref(key);
    xmlSecKeyDataPtr keyData = xmlSecOpenSSLEvpKeyAdopt(key);
    if (keyData == nullptr) {
        EVP_PKEY_free(key);
        fail(QStringLiteral("Erro ao assinar: chave privada não suportada"));
    }
    xmlSecKeyPtr signKey = xmlSecKeyCreate();
    if (signKey == nullptr || xmlSecKeySetValue(signKey, keyData) < 0) {
        xmlSecKeyDataDestroy(keyData);
        if (signKey != nullptr)
            xmlSecKeyDestroy(signKey);
        fail(QStringLiteral("Erro ao assinar: ") + errors.text());
    }
    if (xmlSecCryptoAppKeyCertLoadMemory(signKey, reinterpret_cast<const xmlSecByte*>(der.constData()),
                                         static_cast<xmlSecSize>(der.size()), xmlSecKeyDataFormatCertDer) < 0) {
        xmlSecKeyDestroy(signKey);
        fail(QStringLiteral("Erro ao assinar: ") + errors.text());
    }
    return signKey;
}

struct DocGuard {
    xmlDocPtr doc = nullptr;
    ~DocGuard() {
        if (doc != nullptr)
            xmlFreeDoc(doc);
    }
};

// Parses XML text (always handed over as UTF-8, whatever the declaration says) under the rules of
// the reader for outside XML (no DTD nor entities, no network).
xmlDocPtr parseXml(const QString& text, QString& error) {
    QString reason;
    int line = 0;
    xmlDocPtr doc = LerXmlMemoria(text.toUtf8(), "UTF-8", reason, &line);
    if (doc == nullptr) {
        error = QStringLiteral("XML inválido");
        if (!reason.isEmpty())
            error += QStringLiteral(" (linha %1): %2").arg(line).arg(reason);
    }
    return doc;
}

QString xmlDeclaration(const QString& text) {
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1String("<?xml")))
        return QString();
    const qsizetype end = t.indexOf(QLatin1String("?>"));
    return end < 0 ? QString() : t.left(end + 2);
}

QMap<QString, QString> parseNamespaces(const QString& selection) {
    QMap<QString, QString> map;
    static const QRegularExpression re(QStringLiteral("xmlns:([\\w.-]+)\\s*=\\s*[\"']([^\"']*)[\"']"));
    auto it = re.globalMatch(selection);
    while (it.hasNext()) {
        const auto m = it.next();
        map.insert(m.captured(1), m.captured(2));
    }
    return map;
}

bool nameMatches(xmlNodePtr n, const QString& qname, const QMap<QString, QString>& ns) {
    if (n == nullptr || n->type != XML_ELEMENT_NODE || qname.isEmpty())
        return false;
    QString local = qname;
    QString uri;
    const qsizetype colon = qname.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        local = qname.mid(colon + 1);
        uri = ns.value(qname.left(colon));
    }
    if (QString::fromUtf8(reinterpret_cast<const char*>(n->name)) != local)
        return false;
    if (!uri.isEmpty())
        return n->ns != nullptr && QString::fromUtf8(reinterpret_cast<const char*>(n->ns->href)) == uri;
    return true;
}

QString attrValue(xmlNodePtr n, const QString& name) {
    const QByteArray key = name.toUtf8();
    xmlChar* v = xmlGetProp(n, BAD_CAST key.constData());
    if (v == nullptr)
        return QString();
    QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

// Every element below (and including) root, in document order.
template <typename F>
void forEachElement(xmlNodePtr root, F&& f) {
    for (xmlNodePtr n = root; n != nullptr;) {
        if (n->type == XML_ELEMENT_NODE && !f(n))
            return;
        if (n->children != nullptr && n->type == XML_ELEMENT_NODE) {
            n = n->children;
            continue;
        }
        while (n != nullptr && n != root && n->next == nullptr)
            n = n->parent;
        if (n == nullptr || n == root)
            return;
        n = n->next;
    }
}

xmlNodePtr findFirst(xmlNodePtr root, const QString& qname, const QMap<QString, QString>& ns) {
    xmlNodePtr found = nullptr;
    forEachElement(root, [&](xmlNodePtr n) {
        if (nameMatches(n, qname, ns)) {
            found = n;
            return false;
        }
        return true;
    });
    return found;
}

// How many elements below (and including) root carry the attribute with the value.
int countWithId(xmlNodePtr root, const QString& idAttr, const QString& value) {
    int count = 0;
    forEachElement(root, [&](xmlNodePtr n) {
        if (attrValue(n, idAttr) == value)
            ++count;
        return true;
    });
    return count;
}

// Registers the element's Id attribute so that a "#id" reference resolves to it.
void registerId(xmlDocPtr doc, xmlNodePtr n, const QString& idAttr) {
    const QByteArray key = idAttr.toUtf8();
    xmlAttrPtr attr = xmlHasProp(n, BAD_CAST key.constData());
    if (attr == nullptr)
        return;
    xmlChar* value = xmlNodeListGetString(doc, attr->children, 1);
    if (value == nullptr)
        return;
    if (xmlGetID(doc, value) == nullptr)
        xmlAddID(nullptr, doc, value, attr);
    xmlFree(value);
}

QString serializeNode(xmlNodePtr node) {
    xmlBufferPtr buf = xmlBufferCreate();
    xmlSaveCtxtPtr ctx = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_NO_DECL);
    xmlSaveTree(ctx, node);
    xmlSaveClose(ctx);
    QString out = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return out;
}

const EVP_MD* digestFor(TSSLDgst d) {
    switch (d) {
    case TSSLDgst::dgstMD2: return EVP_get_digestbyname("MD2");
    case TSSLDgst::dgstMD4: return EVP_get_digestbyname("MD4");
    case TSSLDgst::dgstMD5: return EVP_md5();
    case TSSLDgst::dgstRMD160: return EVP_get_digestbyname("RIPEMD160");
    case TSSLDgst::dgstSHA:
    case TSSLDgst::dgstSHA1: return EVP_sha1();
    case TSSLDgst::dgstSHA256: return EVP_sha256();
    case TSSLDgst::dgstSHA512: return EVP_sha512();
    }
    return EVP_sha1();
}

QString asn1String(const ASN1_STRING* s) {
    if (s == nullptr)
        return QString();
    unsigned char* out = nullptr;
    const int len = ASN1_STRING_to_UTF8(&out, s);
    if (len < 0)
        return QString();
    QString r = QString::fromUtf8(reinterpret_cast<const char*>(out), len);
    OPENSSL_free(out);
    return r;
}

QString nameText(const X509_NAME* name) {
    BIO* b = BIO_new(BIO_s_mem());
    X509_NAME_print_ex(b, name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    BUF_MEM* mem = nullptr;
    BIO_get_mem_ptr(b, &mem);
    QString r = QString::fromUtf8(mem->data, static_cast<qsizetype>(mem->length));
    BIO_free(b);
    return r;
}

QString nameEntry(const X509_NAME* name, int nid) {
    const int idx = X509_NAME_get_index_by_NID(name, nid, -1);
    if (idx < 0)
        return QString();
    return asn1String(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, idx)));
}

QDateTime asn1Time(const ASN1_TIME* t) {
    struct tm tm {};
    if (t == nullptr || ASN1_TIME_to_tm(t, &tm) != 1)
        return QDateTime();
    return QDateTime(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday), QTime(tm.tm_hour, tm.tm_min, tm.tm_sec),
                     Qt::UTC)
        .toLocalTime();
}

// A header value never carries line breaks (no header can be smuggled in through a setting).
QString headerValue(const QString& s) {
    QString r = s;
    r.remove(QLatin1Char('\r'));
    r.remove(QLatin1Char('\n'));
    return r.trimmed();
}

QString onlyCnpjChars(const QString& s) {
    QString r;
    for (QChar c : s.toUpper())
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            r += c;
    return r;
}

// The CNPJ a certificate names: the ICP-Brasil other name 2.16.76.1.3.3, else the part of the
// common name after ":".
QString cnpjOfCert(X509* x509) {
    QString result;
    auto* gens = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(x509, NID_subject_alt_name, nullptr, nullptr));
    if (gens != nullptr) {
        ASN1_OBJECT* oid = OBJ_txt2obj("2.16.76.1.3.3", 1);
        for (int i = 0; i < sk_GENERAL_NAME_num(gens) && result.isEmpty(); ++i) {
            const GENERAL_NAME* g = sk_GENERAL_NAME_value(gens, i);
            if (g->type != GEN_OTHERNAME || OBJ_cmp(g->d.otherName->type_id, oid) != 0)
                continue;
            const ASN1_TYPE* v = g->d.otherName->value;
            switch (v->type) {
            case V_ASN1_OCTET_STRING:
            case V_ASN1_UTF8STRING:
            case V_ASN1_PRINTABLESTRING:
            case V_ASN1_IA5STRING:
            case V_ASN1_T61STRING:
            case V_ASN1_VISIBLESTRING: {
                const ASN1_STRING* str = v->value.asn1_string;
                result = onlyCnpjChars(QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(str)),
                                                    ASN1_STRING_length(str)));
                break;
            }
            default: break;
            }
        }
        ASN1_OBJECT_free(oid);
        GENERAL_NAMES_free(gens);
    }
    if (result.isEmpty()) {
        const QString cn = nameEntry(X509_get_subject_name(x509), NID_commonName);
        const qsizetype colon = cn.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            result = onlyCnpjChars(cn.mid(colon + 1));
    }
    return result;
}


// One exchange of the transport: the request goes to a client, the answer and the error text come
// back as the transport reports them ("Erro de comunicação (code): detail").
struct ExchangeResult {
    long status = 0;
    int internal = 0;
    QString error;
    QByteArray body;
    QStringList headers;
};

// The largest answer of a web service kept (the biggest, a distribution batch, is a few MB) and the
// largest certificate file downloaded: longer ones are refused while they arrive.
constexpr qint64 kMaxResposta = 64LL * 1024 * 1024;
constexpr qint64 kMaxPFX = 1024 * 1024;

ExchangeResult doExchange(TNetClient& client, const TNetRequest& request) {
    TNetResult n = client.Executar(request);
    ExchangeResult r;
    r.status = n.Status;
    r.internal = n.InternalErrorCode;
    r.body = std::move(n.Body);
    r.headers = std::move(n.Headers);
    if (n.Excedeu) {
        if (r.internal == 0) r.internal = cNetErroGeral;
        r.body.clear();
        r.error = QStringLiteral("Erro de comunicação (%1): resposta maior que o limite de %2 MB")
                      .arg(r.internal)
                      .arg(request.MaxResposta / (1024 * 1024));
    }
    else if (r.internal != 0)
        r.error = QStringLiteral("Erro de comunicação (%1): %2").arg(r.internal).arg(n.Erro);
    return r;
}

} // namespace

// ================================================================================================
// certificate holder
// ================================================================================================
struct TDFeSSL::Cert {
    X509* x509 = nullptr;
    EVP_PKEY* key = nullptr;
    STACK_OF(X509)* chain = nullptr;
    xmlSecKeyPtr signKey = nullptr;   // the signing key of XML signatures, made on the first one
    ~Cert() {
        if (signKey != nullptr)
            xmlSecKeyDestroy(signKey);
        X509_free(x509);
        EVP_PKEY_free(key);
        if (chain != nullptr)
            sk_X509_pop_free(chain, X509_free);
    }
};

// ================================================================================================
// TDFeHTTP
// ================================================================================================
TDFeHTTP::TDFeHTTP(TDFeSSL& owner) : m_owner(owner) {}

void TDFeHTTP::Clear() {
    URL.clear();
    Method = QStringLiteral("POST");
    MimeType.clear();
    HeaderReq.clear();
    DataReq.clear();
    DataResp.clear();
    HeaderResp.clear();
    HTTPResultCode = 0;
    InternalErrorCode = 0;
    LastErrorDesc.clear();
}

void TDFeHTTP::Execute() { m_owner.runExchange(*this); }

// ================================================================================================
// TDFeSSL
// ================================================================================================
TDFeSSL::TDFeSSL() : m_http(std::make_unique<TDFeHTTP>(*this)) {}

TDFeSSL::~TDFeSSL() {
    if (!m_senha.isEmpty())
        m_senha.fill(QLatin1Char(' '));
}

void TDFeSSL::SetArquivoPFX(const QString& v) {
    if (v != m_arquivoPFX) {
        DescarregarCertificado();
        m_arquivoPFX = v;
    }
}

void TDFeSSL::SetDadosPFX(const QByteArray& v) {
    if (v != m_dadosPFX) {
        DescarregarCertificado();
        m_dadosPFX = v;
    }
}

void TDFeSSL::SetURLPFX(const QString& v) {
    if (v != m_urlPFX) {
        DescarregarCertificado();
        m_urlPFX = v;
    }
}

void TDFeSSL::SetNumeroSerie(const QString& v) {
    if (v != m_numeroSerie) {
        DescarregarCertificado();
        m_numeroSerie = v;
    }
}

void TDFeSSL::SetSenha(const QString& v) {
    if (v != m_senha) {
        DescarregarCertificado();
        m_senha = v;
    }
}

// ---- certificate -------------------------------------------------------------------------------

void TDFeSSL::CarregarCertificado() {
    DescarregarCertificado();
    initOpenSsl();
    QByteArray pfx;
    if (!m_dadosPFX.isEmpty()) {
        pfx = m_dadosPFX;
    } else if (!m_arquivoPFX.isEmpty()) {
        QFile f(m_arquivoPFX);
        if (!f.exists())
            fail(QStringLiteral("Arquivo: ") + m_arquivoPFX + QStringLiteral(" não encontrado"));
        if (!f.open(QIODevice::ReadOnly))
            fail(QStringLiteral("Erro ao ler o arquivo do certificado: ") + m_arquivoPFX + kLineBreak + f.errorString());
        pfx = f.readAll();
    } else if (!m_urlPFX.isEmpty()) {
        TNetRequest s;
        s.URL = m_urlPFX;
        s.Method = "GET";
        s.CABundle = m_caBundle;
        s.TLS13 = m_sslType == TSSLType::LT_TLSv1_3;
        s.TimeOutConexao = DFeTimeOutEfetivo(m_timeOut);
        s.TimeOutTotal = DFeTimeOutEfetivo(m_timeOut);
        s.MaxResposta = kMaxPFX;
        ExchangeResult r = doExchange(client(), s);
        if (r.internal != 0)
            fail(QStringLiteral("Erro ao baixar o certificado do endereço informado em URLPFX: ") + r.error);
        if (r.status != 200 || r.body.isEmpty())
            fail(QStringLiteral("Erro ao baixar o certificado do endereço informado em URLPFX: HTTP %1").arg(r.status));
        pfx = r.body;
    } else if (!m_numeroSerie.isEmpty()) {
        fail(QStringLiteral("Certificado por número de série (repositório de certificados do Windows) não "
                            "disponível neste sistema. Informe o arquivo PFX do certificado A1."));
    } else {
        fail(QStringLiteral("Certificado digital não informado (ArquivoPFX, DadosPFX ou URLPFX)"));
    }

    const unsigned char* p = reinterpret_cast<const unsigned char*>(pfx.constData());
    PKCS12* p12 = d2i_PKCS12(nullptr, &p, static_cast<long>(pfx.size()));
    if (p12 == nullptr) {
        ERR_clear_error();
        fail(QStringLiteral("Arquivo PFX do certificado digital inválido ou corrompido"));
    }
    const QByteArray pass = m_senha.toUtf8();
    const char* passPtr = pass.constData();
    if (PKCS12_mac_present(p12) == 1) {
        if (PKCS12_verify_mac(p12, passPtr, static_cast<int>(pass.size())) != 1) {
            // an empty password may be stored as "no password"
            if (!pass.isEmpty() || PKCS12_verify_mac(p12, nullptr, 0) != 1) {
                PKCS12_free(p12);
                ERR_clear_error();
                fail(QStringLiteral("Senha do certificado digital inválida"));
            }
            passPtr = nullptr;
        }
    }
    auto cert = std::make_unique<Cert>();
    const int parsed = PKCS12_parse(p12, passPtr, &cert->key, &cert->x509, &cert->chain);
    PKCS12_free(p12);
    if (parsed != 1) {
        const QString detail = opensslErrors();
        fail(QStringLiteral("Erro ao ler o certificado digital: ") + detail);
    }
    if (cert->x509 == nullptr)
        fail(QStringLiteral("O arquivo PFX não contém um certificado"));
    if (cert->key == nullptr)
        fail(QStringLiteral("O certificado digital não contém a chave privada"));
    if (X509_check_private_key(cert->x509, cert->key) != 1) {
        ERR_clear_error();
        fail(QStringLiteral("A chave privada não corresponde ao certificado digital"));
    }
    m_cert = std::move(cert);
}

int DFeTimeOutEfetivo(int timeOut) {
    return std::clamp(timeOut, cSSLTimeOutMinimo, cSSLTimeOutMaximo);
}

void TDFeSSL::CarregarCertificadoSeNecessario() {
    if (!CertificadoLido())
        CarregarCertificado();
}

void TDFeSSL::DescarregarCertificado() { m_cert.reset(); }

TNetClient& TDFeSSL::client() {
    if (!m_client)
        m_client = std::make_unique<TNetClient>();
    return *m_client;
}

bool TDFeSSL::CertificadoLido() const { return m_cert != nullptr; }

void TDFeSSL::requireCert() { CarregarCertificadoSeNecessario(); }

QString TDFeSSL::CertSubjectName() {
    requireCert();
    return nameText(X509_get_subject_name(m_cert->x509));
}

QString TDFeSSL::CertRazaoSocial() {
    requireCert();
    const QString cn = nameEntry(X509_get_subject_name(m_cert->x509), NID_commonName);
    const qsizetype colon = cn.indexOf(QLatin1Char(':'));
    return (colon >= 0 ? cn.left(colon) : cn).trimmed();
}

QString TDFeSSL::CertCNPJ() {
    requireCert();
    return cnpjOfCert(m_cert->x509);
}

QDateTime TDFeSSL::CertDataVenc() {
    requireCert();
    return asn1Time(X509_get0_notAfter(m_cert->x509));
}

QDateTime TDFeSSL::CertDataInicio() {
    requireCert();
    return asn1Time(X509_get0_notBefore(m_cert->x509));
}

QString TDFeSSL::CertNumeroSerie() {
    requireCert();
    BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(m_cert->x509), nullptr);
    char* hex = BN_bn2hex(bn);
    QString s = QString::fromLatin1(hex).toUpper();
    OPENSSL_free(hex);
    BN_free(bn);
    return s;
}

QString TDFeSSL::CertIssuerName() {
    requireCert();
    return nameText(X509_get_issuer_name(m_cert->x509));
}

QString TDFeSSL::CertCertificadora() {
    requireCert();
    return nameEntry(X509_get_issuer_name(m_cert->x509), NID_commonName);
}

QByteArray TDFeSSL::CertX509DER() {
    requireCert();
    unsigned char* der = nullptr;
    const int len = i2d_X509(m_cert->x509, &der);
    QByteArray out(reinterpret_cast<const char*>(der), len);
    OPENSSL_free(der);
    return out;
}

QString TDFeSSL::DadosCertificadoBase64() { return QString::fromLatin1(CertX509DER().toBase64()); }

QList<TDadosCertificado> TDFeSSL::LerCertificadosStore() {
    fail(QStringLiteral("Leitura dos certificados instalados (repositório de certificados do Windows) não "
                        "disponível neste sistema"));
}

QString TDFeSSL::SelecionarCertificado() {
    fail(QStringLiteral("Seleção de certificado instalado (repositório de certificados do Windows) não "
                        "disponível neste sistema"));
}

void TDFeSSL::ValidarCNPJCertificado(const QString& CNPJDocumento) {
    const QString doc = onlyCnpjChars(CNPJDocumento);
    const QString cert = onlyCnpjChars(CertCNPJ());
    if (doc.size() != 14 || cert.size() != 14)
        return;
    const QString reason = CnpjReason(doc);
    if (!reason.isEmpty())
        fail(QStringLiteral("Erro CNPJ Documento: ") + reason);
    if (doc.left(8) != cert.left(8))
        fail(QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
}

// ---- XML signature -----------------------------------------------------------------------------

QString TDFeSSL::Assinar(const QString& ConteudoXML, const QString& docElement, const QString& infElement,
                         const QString& SignatureNode, const QString& SelectionNamespaces,
                         const QString& IdSignature, const QString& IdAttr, const QString& IdAttrValue) {
    const QString declaration = xmlDeclaration(ConteudoXML);
    if (AntesDeAssinar) {
        QString copy = ConteudoXML;
        AntesDeAssinar(copy, docElement, infElement, SignatureNode, SelectionNamespaces, IdSignature);
        if (copy != ConteudoXML)
            return copy;
    }
    requireCert();
    initXmlSec();

    QString parseError;
    DocGuard doc;
    doc.doc = parseXml(ConteudoXML, parseError);
    if (doc.doc == nullptr)
        fail(QStringLiteral("Erro ao assinar: ") + parseError);
    xmlNodePtr root = xmlDocGetRootElement(doc.doc);
    if (root == nullptr)
        fail(QStringLiteral("Erro ao assinar: documento XML vazio"));

    const QMap<QString, QString> ns = parseNamespaces(SelectionNamespaces);
    const QString idAttr = IdAttr.isEmpty() ? QStringLiteral("Id") : IdAttr;

    // The element to sign and the element that receives the signature.
    xmlNodePtr target = nullptr;
    xmlNodePtr container = nullptr;
    if (infElement.isEmpty()) {
        target = docElement.isEmpty() ? root : findFirst(root, docElement, ns);
        if (target == nullptr)
            fail(QStringLiteral("Erro ao assinar: elemento <%1> não encontrado").arg(docElement));
        container = target;
    } else {
        forEachElement(root, [&](xmlNodePtr n) {
            if (!nameMatches(n, infElement, ns))
                return true;
            if (!IdAttrValue.isEmpty() && attrValue(n, idAttr) != IdAttrValue)
                return true;
            xmlNodePtr parent = n->parent;
            if (!docElement.isEmpty()) {
                while (parent != nullptr && parent->type == XML_ELEMENT_NODE && !nameMatches(parent, docElement, ns))
                    parent = parent->parent;
                if (parent == nullptr || parent->type != XML_ELEMENT_NODE)
                    return true;
            } else if (parent == nullptr || parent->type != XML_ELEMENT_NODE) {
                parent = n;   // the element to sign is the root: the signature goes inside it
            }
            target = n;
            container = parent;
            return false;
        });
        if (target == nullptr)
            fail(docElement.isEmpty()
                     ? QStringLiteral("Erro ao assinar: elemento <%1> não encontrado").arg(infElement)
                     : QStringLiteral("Erro ao assinar: elemento <%1> não encontrado em <%2>").arg(infElement, docElement));
    }
    if (!SignatureNode.isEmpty()) {
        xmlNodePtr holder = findFirst(container, SignatureNode, ns);
        if (holder == nullptr)
            fail(QStringLiteral("Erro ao assinar: elemento <%1> não encontrado").arg(SignatureNode));
        container = holder;
    }

    // A signature left from an earlier signing of the same element is replaced.
    for (xmlNodePtr c = container->children; c != nullptr;) {
        xmlNodePtr next = c->next;
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, xmlSecNodeSignature) && c->ns != nullptr &&
            xmlStrEqual(c->ns->href, xmlSecDSigNs)) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        }
        c = next;
    }

    const QString idValue = attrValue(target, idAttr);
    // A reference must name one element: with the Id repeated, a verifier could check another one.
    if (!idValue.isEmpty() && countWithId(root, idAttr, idValue) > 1)
        fail(QStringLiteral("Erro ao assinar: o Id \"%1\" se repete no documento").arg(idValue));
    registerId(doc.doc, target, idAttr);
    const QByteArray uri = idValue.isEmpty() ? QByteArray() : ("#" + idValue.toUtf8());

    const bool sha256 = m_dgst == TSSLDgst::dgstSHA256;
    const bool sha512 = m_dgst == TSSLDgst::dgstSHA512;
    const xmlSecTransformId c14n =
        m_c14n == TSSLC14NMode::cmC14N_EXCLUSIVE ? xmlSecTransformExclC14NId : xmlSecTransformInclC14NId;
    const xmlSecTransformId signMethod =
        sha256 ? xmlSecTransformRsaSha256Id : (sha512 ? xmlSecTransformRsaSha512Id : xmlSecTransformRsaSha1Id);
    const xmlSecTransformId digestMethod =
        sha256 ? xmlSecTransformSha256Id : (sha512 ? xmlSecTransformSha512Id : xmlSecTransformSha1Id);

    XmlSecErrorScope errors;
    const QByteArray sigId = IdSignature.toUtf8();
    xmlNodePtr signNode =
        xmlSecTmplSignatureCreate(doc.doc, c14n, signMethod, sigId.isEmpty() ? nullptr : BAD_CAST sigId.constData());
    if (signNode == nullptr)
        fail(QStringLiteral("Erro ao assinar: ") + errors.text());
    xmlAddChild(container, signNode);
    xmlNodePtr ref = xmlSecTmplSignatureAddReference(signNode, digestMethod, nullptr,
                                                     BAD_CAST(uri.isNull() ? "" : uri.constData()), nullptr);
    if (ref == nullptr || xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId) == nullptr ||
        xmlSecTmplReferenceAddTransform(ref, c14n) == nullptr)
        fail(QStringLiteral("Erro ao assinar: ") + errors.text());
    xmlNodePtr keyInfo = xmlSecTmplSignatureEnsureKeyInfo(signNode, nullptr);
    xmlNodePtr x509Data = keyInfo == nullptr ? nullptr : xmlSecTmplKeyInfoAddX509Data(keyInfo);
    if (x509Data == nullptr || xmlSecTmplX509DataAddCertificate(x509Data) == nullptr)
        fail(QStringLiteral("Erro ao assinar: ") + errors.text());

    // The signing key: the private key with the signer's certificate only, made once per
    // certificate and lent to each signature.
    if (m_cert->signKey == nullptr)
        m_cert->signKey = makeSignKey(m_cert->key, CertX509DER(), errors);
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    if (ctx == nullptr)
        fail(QStringLiteral("Erro ao assinar: ") + errors.text());
    ctx->signKey = m_cert->signKey;
    const int rc = xmlSecDSigCtxSign(ctx, signNode);
    ctx->signKey = nullptr; // stays with the certificate
    xmlSecDSigCtxDestroy(ctx);
    if (rc < 0)
        fail(QStringLiteral("Erro ao assinar: ") + errors.text());

    QString out = serializeNode(root);
    if (!declaration.isEmpty())
        out = declaration + out;
    return out;
}

bool TDFeSSL::VerificarAssinatura(const QString& ConteudoXML, QString& MsgErro, const QString& infElement,
                                  const QString& SignatureNode, const QString& SelectionNamespaces,
                                  const QString& IdSignature, const QString& IdAttr) {
    MsgErro.clear();
    initXmlSec();
    DocGuard doc;
    doc.doc = parseXml(ConteudoXML, MsgErro);
    if (doc.doc == nullptr)
        return false;
    xmlNodePtr root = xmlDocGetRootElement(doc.doc);
    const QMap<QString, QString> ns = parseNamespaces(SelectionNamespaces);
    const QString idAttr = IdAttr.isEmpty() ? QStringLiteral("Id") : IdAttr;

    forEachElement(root, [&](xmlNodePtr n) {
        registerId(doc.doc, n, idAttr);
        return true;
    });

    auto isSignature = [](xmlNodePtr n) {
        return n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, xmlSecNodeSignature) && n->ns != nullptr &&
               xmlStrEqual(n->ns->href, xmlSecDSigNs);
    };
    xmlNodePtr target = infElement.isEmpty() ? nullptr : findFirst(root, infElement, ns);
    if (!infElement.isEmpty() && target == nullptr) {
        MsgErro = QStringLiteral("Elemento <%1> não encontrado").arg(infElement);
        return false;
    }
    xmlNodePtr signNode = nullptr;
    xmlNodePtr scope = root;
    if (!SignatureNode.isEmpty()) {
        scope = findFirst(root, SignatureNode, ns);
        if (scope == nullptr) {
            MsgErro = QStringLiteral("Elemento <%1> não encontrado").arg(SignatureNode);
            return false;
        }
    } else if (target != nullptr && target->parent != nullptr && target->parent->type == XML_ELEMENT_NODE) {
        scope = target->parent;
    }
    forEachElement(scope, [&](xmlNodePtr n) {
        if (isSignature(n) && (IdSignature.isEmpty() || attrValue(n, QStringLiteral("Id")) == IdSignature)) {
            signNode = n;
            return false;
        }
        return true;
    });
    if (signNode == nullptr) {
        MsgErro = QStringLiteral("Assinatura não encontrada");
        return false;
    }
    if (target != nullptr) {
        // The signature must cover the element asked for.
        xmlNodePtr ref = findFirst(signNode, QStringLiteral("Reference"), {});
        const QString uri = ref == nullptr ? QString() : attrValue(ref, QStringLiteral("URI"));
        const QString id = attrValue(target, idAttr);
        if (uri != (id.isEmpty() ? QString() : QLatin1Char('#') + id)) {
            MsgErro = QStringLiteral("A assinatura não se refere ao elemento <%1>").arg(infElement);
            return false;
        }
        if (!id.isEmpty() && countWithId(root, idAttr, id) > 1) {
            MsgErro = QStringLiteral("O Id \"%1\" se repete no documento").arg(id);
            return false;
        }
    }

    XmlSecErrorScope errors;
    xmlSecKeysMngrPtr mngr = xmlSecKeysMngrCreate();
    if (mngr == nullptr || xmlSecCryptoAppDefaultKeysMngrInit(mngr) < 0) {
        if (mngr != nullptr)
            xmlSecKeysMngrDestroy(mngr);
        MsgErro = QStringLiteral("Erro ao preparar a verificação da assinatura: ") + errors.text();
        return false;
    }
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(mngr);
    // Integrity check with the certificate the document carries; trust is the caller's business.
    ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
    const int rc = xmlSecDSigCtxVerify(ctx, signNode);
    const bool ok = rc >= 0 && ctx->status == xmlSecDSigStatusSucceeded;
    if (!ok)
        MsgErro = rc < 0 ? QStringLiteral("Erro ao verificar a assinatura: ") + errors.text()
                         : QStringLiteral("Assinatura inválida: o documento foi alterado após a assinatura");
    xmlSecDSigCtxDestroy(ctx);
    xmlSecKeysMngrDestroy(mngr);
    return ok;
}

// ---- received documents --------------------------------------------------------------------------

namespace {

const char* const kDsigNs = "http://www.w3.org/2000/09/xmldsig#";

QString localName(xmlNodePtr n) {
    return n && n->name ? QString::fromUtf8(reinterpret_cast<const char*>(n->name)) : QString();
}

// The first child element of that local name.
xmlNodePtr firstChild(xmlNodePtr parent, const QString& name) {
    for (xmlNodePtr c = parent ? parent->children : nullptr; c != nullptr; c = c->next)
        if (c->type == XML_ELEMENT_NODE && localName(c) == name)
            return c;
    return nullptr;
}

// The element at a path of local names from the document element ("NFe/infNFe").
xmlNodePtr byPath(xmlNodePtr root, const QString& path) {
    const QStringList steps = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (steps.isEmpty() || root == nullptr || localName(root) != steps.first())
        return nullptr;
    xmlNodePtr n = root;
    for (qsizetype i = 1; i < steps.size() && n != nullptr; ++i)
        n = firstChild(n, steps[i]);
    return n;
}

bool isDsig(xmlNodePtr n, const char* name) {
    return n != nullptr && n->type == XML_ELEMENT_NODE && n->ns != nullptr &&
           xmlStrEqual(n->ns->href, BAD_CAST kDsigNs) && xmlStrEqual(n->name, BAD_CAST name);
}

QList<xmlNodePtr> dsigChildren(xmlNodePtr parent, const char* name) {
    QList<xmlNodePtr> r;
    for (xmlNodePtr c = parent ? parent->children : nullptr; c != nullptr; c = c->next)
        if (isDsig(c, name))
            r << c;
    return r;
}

// The transforms a received DF-e may use: the enveloped signature and canonicalisation.
bool allowedTransform(const QString& uri) {
    static const QStringList allowed{
        QStringLiteral("http://www.w3.org/2000/09/xmldsig#enveloped-signature"),
        QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315"),
        QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315#WithComments"),
        QStringLiteral("http://www.w3.org/2001/10/xml-exc-c14n#"),
        QStringLiteral("http://www.w3.org/2001/10/xml-exc-c14n#WithComments")};
    return allowed.contains(uri);
}

X509* certFromBase64(const QString& text) {
    QString clean = text;
    clean.remove(QRegularExpression(QStringLiteral("\\s")));
    const QByteArray der = QByteArray::fromBase64(clean.toLatin1());
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
    return der.isEmpty() ? nullptr : d2i_X509(nullptr, &p, long(der.size()));
}

// The authorities of the folder; a file may hold several PEM certificates or one DER certificate.
int loadTrusted(X509_STORE* store, const QString& folder) {
    int count = 0;
    if (folder.trimmed().isEmpty())
        return 0;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& fi : files) {
        if (fi.size() > 1024 * 1024)
            continue;
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = f.readAll();
        BIO* bio = BIO_new_mem_buf(bytes.constData(), int(bytes.size()));
        int inFile = 0;
        while (X509* x = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
            if (X509_STORE_add_cert(store, x) == 1)
                ++inFile;
            X509_free(x);
        }
        BIO_free(bio);
        if (inFile == 0) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.constData());
            if (X509* x = d2i_X509(nullptr, &p, long(bytes.size()))) {
                if (X509_STORE_add_cert(store, x) == 1)
                    ++inFile;
                X509_free(x);
            }
        }
        count += inFile;
    }
    ERR_clear_error();
    return count;
}

} // namespace

TStatusAssinatura VerificarAssinaturaRecebida(const QString& ConteudoXML, const QString& caminho,
                                              const QString& caminhoCNPJ, const QString& pastaConfiaveis,
                                              QString& MsgErro) {
    MsgErro.clear();
    initOpenSsl();
    initXmlSec();
    DocGuard doc;
    doc.doc = parseXml(ConteudoXML, MsgErro);
    if (doc.doc == nullptr)
        return TStatusAssinatura::saInvalida;
    xmlNodePtr root = xmlDocGetRootElement(doc.doc);
    auto refuse = [&](const QString& why) {
        MsgErro = why;
        return TStatusAssinatura::saInvalida;
    };

    // The element the reader reads, found as the reader finds it.
    xmlNodePtr lido = byPath(root, caminho);
    if (lido == nullptr)
        return refuse(QStringLiteral("Elemento <%1> não encontrado").arg(caminho));
    const QString id = attrValue(lido, QStringLiteral("Id"));
    if (id.isEmpty())
        return refuse(QStringLiteral("O elemento <%1> não tem Id").arg(caminho));
    if (countWithId(root, QStringLiteral("Id"), id) != 1)
        return refuse(QStringLiteral("O Id \"%1\" se repete no documento").arg(id));

    // Its signature stands beside it and covers it, and nothing else.
    const QList<xmlNodePtr> assinaturas = dsigChildren(lido->parent, "Signature");
    if (assinaturas.size() != 1)
        return refuse(QStringLiteral("Assinatura não encontrada junto ao elemento <%1>").arg(caminho));
    xmlNodePtr signNode = assinaturas.first();
    const QList<xmlNodePtr> signedInfo = dsigChildren(signNode, "SignedInfo");
    const QList<xmlNodePtr> refs = signedInfo.size() == 1 ? dsigChildren(signedInfo.first(), "Reference") : QList<xmlNodePtr>();
    if (refs.size() != 1)
        return refuse(QStringLiteral("A assinatura deve ter uma única referência"));
    if (attrValue(refs.first(), QStringLiteral("URI")) != QLatin1Char('#') + id)
        return refuse(QStringLiteral("A assinatura não se refere ao elemento <%1>").arg(caminho));
    const QList<xmlNodePtr> transformsList = dsigChildren(refs.first(), "Transforms");
    for (xmlNodePtr transforms : transformsList)
        for (xmlNodePtr t = transforms->children; t != nullptr; t = t->next) {
            if (t->type != XML_ELEMENT_NODE)
                continue;
            const QString uri = attrValue(t, QStringLiteral("Algorithm"));
            if (!isDsig(t, "Transform") || !allowedTransform(uri))
                return refuse(QStringLiteral("Transformação não aceita na assinatura: %1").arg(uri));
        }

    // Integrity, with the certificate the document carries.
    registerId(doc.doc, lido, QStringLiteral("Id"));
    {
        XmlSecErrorScope errors;
        xmlSecKeysMngrPtr mngr = xmlSecKeysMngrCreate();
        if (mngr == nullptr || xmlSecCryptoAppDefaultKeysMngrInit(mngr) < 0) {
            if (mngr != nullptr)
                xmlSecKeysMngrDestroy(mngr);
            return refuse(QStringLiteral("Erro ao preparar a verificação da assinatura: ") + errors.text());
        }
        xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(mngr);
        ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
        const int rc = xmlSecDSigCtxVerify(ctx, signNode);
        const bool ok = rc >= 0 && ctx->status == xmlSecDSigStatusSucceeded;
        const QString why = rc < 0 ? QStringLiteral("Erro ao verificar a assinatura: ") + errors.text()
                                   : QStringLiteral("Assinatura inválida: o documento foi alterado após a assinatura");
        xmlSecDSigCtxDestroy(ctx);
        xmlSecKeysMngrDestroy(mngr);
        if (!ok)
            return refuse(why);
    }

    // The signer: the first certificate of KeyInfo; the others may be its intermediates.
    QList<X509*> certs;
    forEachElement(signNode, [&](xmlNodePtr n) {
        if (isDsig(n, "X509Certificate")) {
            xmlChar* text = xmlNodeGetContent(n);
            if (X509* x = certFromBase64(QString::fromUtf8(reinterpret_cast<const char*>(text))))
                certs << x;
            xmlFree(text);
        }
        return true;
    });
    struct CertsGuard {
        QList<X509*>& list;
        ~CertsGuard() {
            for (X509* x : list)
                X509_free(x);
        }
    } certsGuard{certs};
    if (certs.isEmpty())
        return refuse(QStringLiteral("A assinatura não traz o certificado do assinante"));
    X509* signer = certs.first();

    if (!caminhoCNPJ.isEmpty()) {
        xmlNodePtr n = lido;
        for (const QString& step : caminhoCNPJ.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            n = n ? firstChild(n, step) : nullptr;
        xmlChar* text = n ? xmlNodeGetContent(n) : nullptr;
        const QString emitente = text ? onlyCnpjChars(QString::fromUtf8(reinterpret_cast<const char*>(text))) : QString();
        xmlFree(text);
        const QString doCertificado = cnpjOfCert(signer);
        // one company's certificate signs for its branches: the base (first eight digits) must agree
        if (emitente.size() != 14 || doCertificado.size() != 14 || doCertificado.left(8) != emitente.left(8))
            return refuse(QStringLiteral("O CNPJ do certificado (%1) não é o do emitente (%2)").arg(doCertificado, emitente));
    }

    X509_STORE* store = X509_STORE_new();
    X509_STORE_CTX* ctx = X509_STORE_CTX_new();
    STACK_OF(X509)* untrusted = sk_X509_new_null();
    for (qsizetype i = 1; i < certs.size(); ++i)
        sk_X509_push(untrusted, certs[i]);
    bool trusted = false;
    QString why;
    if (loadTrusted(store, pastaConfiaveis) == 0) {
        why = QStringLiteral("nenhuma autoridade confiável em \"%1\"").arg(pastaConfiaveis);
    } else if (store && ctx && X509_STORE_CTX_init(ctx, store, signer, untrusted) == 1) {
        trusted = X509_verify_cert(ctx) == 1;
        if (!trusted)
            why = QString::fromUtf8(X509_verify_cert_error_string(X509_STORE_CTX_get_error(ctx)));
    }
    sk_X509_free(untrusted);
    X509_STORE_CTX_free(ctx);
    X509_STORE_free(store);
    ERR_clear_error();
    if (!trusted) {
        MsgErro = QStringLiteral("Assinatura válida, porém o certificado do assinante não é confiável: ") + why;
        return TStatusAssinatura::saNaoConfiavel;
    }
    return TStatusAssinatura::saValida;
}

// ---- schema validation -------------------------------------------------------------------------

namespace {
void collectSchemaError(void* user, xmlErrorPtr e) {
    if (e == nullptr || e->message == nullptr)
        return;
    auto* list = static_cast<QStringList*>(user);
    QString text = QString::fromUtf8(e->message).trimmed();
    if (e->line > 0)
        text = QStringLiteral("Linha %1: ").arg(e->line) + text;
    list->append(text);
}
} // namespace

bool TDFeSSL::Validar(const QString& ConteudoXML, const QString& ArqSchema, QString& MsgErro) {
    MsgErro.clear();
    if (ArqSchema.trimmed().isEmpty())
        fail(QStringLiteral("Arquivo de Schema não especificado"));
    if (!QFileInfo::exists(ArqSchema))
        fail(QStringLiteral("Arquivo ") + kLineBreak + ArqSchema + kLineBreak + QStringLiteral("Não encontrado"));
    xmlInitParser();

    QStringList errors;
    const QByteArray path = QFile::encodeName(ArqSchema);
    xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(path.constData());
    xmlSchemaSetParserStructuredErrors(pctx, collectSchemaError, &errors);
    xmlSchemaPtr schema = xmlSchemaParse(pctx);
    xmlSchemaFreeParserCtxt(pctx);
    if (schema == nullptr) {
        MsgErro = QStringLiteral("Erro ao carregar o schema ") + ArqSchema + kLineBreak + errors.join(kLineBreak);
        return false;
    }
    DocGuard doc;
    doc.doc = parseXml(ConteudoXML, MsgErro);
    if (doc.doc == nullptr) {
        xmlSchemaFree(schema);
        return false;
    }
    errors.clear();
    xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(vctx, collectSchemaError, &errors);
    const int rc = xmlSchemaValidateDoc(vctx, doc.doc);
    xmlSchemaFreeValidCtxt(vctx);
    xmlSchemaFree(schema);
    if (rc == 0)
        return true;
    MsgErro = errors.isEmpty() ? QStringLiteral("Documento inválido para o schema ") + ArqSchema
                               : errors.join(kLineBreak);
    return false;
}

// ---- digests -----------------------------------------------------------------------------------

QString TDFeSSL::CalcHash(const QByteArray& AData, TSSLDgst Digest, TSSLTipoSaida Saida, bool Assina) {
    initOpenSsl();
    const EVP_MD* md = digestFor(Digest);
    if (md == nullptr)
        fail(QStringLiteral("Algoritmo de resumo não disponível neste sistema"));
    QByteArray out;
    if (Assina) {
        requireCert();
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        size_t len = 0;
        bool ok = EVP_DigestSignInit(ctx, nullptr, md, nullptr, m_cert->key) == 1 &&
                  EVP_DigestSign(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(AData.constData()),
                                 static_cast<size_t>(AData.size())) == 1;
        if (ok) {
            out.resize(static_cast<qsizetype>(len));
            ok = EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(out.data()), &len,
                                reinterpret_cast<const unsigned char*>(AData.constData()),
                                static_cast<size_t>(AData.size())) == 1;
            out.resize(static_cast<qsizetype>(len));
        }
        EVP_MD_CTX_free(ctx);
        if (!ok)
            fail(QStringLiteral("Erro ao assinar o resumo: ") + opensslErrors());
    } else {
        unsigned char buf[EVP_MAX_MD_SIZE];
        unsigned int len = 0;
        if (EVP_Digest(AData.constData(), static_cast<size_t>(AData.size()), buf, &len, md, nullptr) != 1)
            fail(QStringLiteral("Erro ao calcular o resumo: ") + opensslErrors());
        out = QByteArray(reinterpret_cast<const char*>(buf), static_cast<qsizetype>(len));
    }
    switch (Saida) {
    case TSSLTipoSaida::tsBase64: return QString::fromLatin1(out.toBase64()).trimmed();
    case TSSLTipoSaida::tsHex: return QString::fromLatin1(out.toHex()).toUpper();
    case TSSLTipoSaida::tsBinary: return QString::fromLatin1(out);
    }
    return QString();
}

// ---- HTTP transport ----------------------------------------------------------------------------

QByteArray TDFeSSL::runExchange(TDFeHTTP& req) {
    req.DataResp.clear();
    req.HeaderResp.clear();
    req.HTTPResultCode = 0;
    req.InternalErrorCode = 0;
    req.LastErrorDesc.clear();
    m_httpResultCode = 0;
    m_internalErrorCode = 0;
    m_lastErrorDesc.clear();
    m_httpResposta.clear();

    auto setup = std::make_shared<TNetRequest>();
    setup->URL = req.URL;
    setup->Method = req.Method.trimmed().toUpper().toLatin1();
    setup->Body = req.DataReq;
    if (!req.MimeType.isEmpty())
        setup->Headers << ("Content-Type: " + headerValue(req.MimeType).toUtf8());
    for (const QString& h : req.HeaderReq)
        if (!headerValue(h).isEmpty())
            setup->Headers << headerValue(h).toUtf8();
    setup->CABundle = m_caBundle;
    setup->TLS13 = m_sslType == TSSLType::LT_TLSv1_3;
    setup->MaxResposta = kMaxResposta;
    setup->TimeOutConexao = DFeTimeOutEfetivo(m_timeOut);
    setup->TimeOutTotal = DFeTimeOutEfetivo(m_timeOut);
    if (!m_proxyHost.trimmed().isEmpty()) {
        setup->ProxyHost = m_proxyHost;
        setup->ProxyPort = m_proxyPort;
        setup->ProxyUser = m_proxyUser;
        const QByteArray pass = m_proxyPass.toUtf8();
        setup->ProxyPass.Assign(pass.constData(), size_t(pass.size()));
    }
    const bool configured = !m_dadosPFX.isEmpty() || !m_arquivoPFX.isEmpty() || !m_urlPFX.isEmpty() ||
                            !m_numeroSerie.isEmpty();
    if (m_useCertificateHTTP && configured) {
        requireCert();
        BIO* b = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(b, m_cert->x509);
        for (int i = 0; m_cert->chain != nullptr && i < sk_X509_num(m_cert->chain); ++i)
            PEM_write_bio_X509(b, sk_X509_value(m_cert->chain, i));
        BUF_MEM* mem = nullptr;
        BIO_get_mem_ptr(b, &mem);
        setup->CertificadoPEM = QByteArray(mem->data, static_cast<qsizetype>(mem->length));
        BIO_free(b);
        BIO* k = BIO_new(BIO_s_secmem());
        PEM_write_bio_PrivateKey(k, m_cert->key, nullptr, nullptr, 0, nullptr, nullptr);
        BIO_get_mem_ptr(k, &mem);
        setup->ChavePEM.Assign(mem->data, mem->length);
        BIO_free(k);
    }

    ExchangeResult r;
    if (!m_timeOutPorThread) {
        r = doExchange(client(), *setup);
    } else {
        struct Shared {
            std::mutex mutex;
            bool done = false;
            ExchangeResult result;
        };
        auto shared = std::make_shared<Shared>();
        // The send thread has a client of its own: it may outlive this call.
        std::thread([setup, shared] {
            TNetClient own;
            ExchangeResult res = doExchange(own, *setup);
            std::lock_guard<std::mutex> lock(shared->mutex);
            shared->result = std::move(res);
            shared->done = true;
        }).detach();
        const int seconds = std::max(1, (DFeTimeOutEfetivo(m_timeOut) + 999) / 1000);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        bool done = false;
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(shared->mutex);
                if (shared->done) {
                    r = std::move(shared->result);
                    done = true;
                }
            }
            if (done || std::chrono::steady_clock::now() >= deadline)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!done) {
            r = ExchangeResult();
            r.internal = cSSLErroTimeOut;
            r.error = QStringLiteral("Timeout - Não foi possível obter a resposta do servidor");
        } else if (r.internal != 0) {
            const int code = r.internal;
            r.error = QStringLiteral("Erro na thread de envio: ") + r.error;
            r.internal = code;
        } else if (r.status == 0 && r.body.isEmpty()) {
            r.internal = cSSLErroTimeOut;
            r.error = QStringLiteral("Timeout - Não foi possível obter a resposta do servidor");
        }
    }

    req.DataResp = r.body;
    req.HeaderResp = r.headers;
    req.HTTPResultCode = static_cast<int>(r.status);
    req.InternalErrorCode = r.internal;
    req.LastErrorDesc = r.error;
    m_httpResultCode = req.HTTPResultCode;
    m_internalErrorCode = r.internal;
    m_lastErrorDesc = r.error;
    m_httpResposta = r.body;
    if (r.internal != 0)
        fail(r.error);
    return r.body;
}

QString TDFeSSL::Enviar(const QString& ConteudoXML, const QString& URL, const QString& SoapAction,
                        const QString& MimeType, const QString& Autorizacao, bool ExigirHttpOk) {
    TDFeHTTP& http = *m_http;
    http.Clear();
    http.URL = URL;
    http.Method = QStringLiteral("POST");
    QString mime = MimeType.isEmpty() ? QStringLiteral("application/soap+xml; charset=utf-8") : MimeType;
    if (!SoapAction.isEmpty()) {
        if (mime.contains(QLatin1String("application/soap+xml"), Qt::CaseInsensitive) &&
            !mime.contains(QLatin1String("action="), Qt::CaseInsensitive))
            mime += QStringLiteral("; action=\"%1\"").arg(headerValue(SoapAction));
        http.HeaderReq << QStringLiteral("SOAPAction: \"%1\"").arg(headerValue(SoapAction));
    }
    http.MimeType = mime;
    if (!Autorizacao.isEmpty())
        http.HeaderReq << QStringLiteral("Authorization: ") + headerValue(Autorizacao);
    http.DataReq = ConteudoXML.toUtf8();
    http.Execute();
    if (ExigirHttpOk && (http.HTTPResultCode < 200 || http.HTTPResultCode > 202)) {
        m_lastErrorDesc = QStringLiteral("Retorno diferente de 200-202");
        fail(m_lastErrorDesc);
    }
    return QString::fromUtf8(http.DataResp);
}

} // namespace platform
