#pragma once
// Certificate, XML signature, schema validation and HTTPS transport of the fiscal document
// components. One TDFeSSL belongs to each document component; it is used from one thread at a time
// (an exchange may run on a send thread of its own when TimeOutPorThread is set).
//
// Real components: OpenSSL 3 for the A1 certificate (PKCS#12 from a file, from memory or from an
// address), xmlsec1 over OpenSSL for the enveloped XML signature, libxml2 for schema validation and
// the network client (NetClient.h) for HTTPS with the client certificate. The server certificate is
// always verified (against the CA bundle setting, or the system's store when it is empty) and TLS is
// 1.2 or higher.
//
// Secrets (certificate password, proxy password, private key) are never logged nor written to disk.
#include "platform/base/Exceptions.h"
#include "platform/net/NetClient.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {

// Error of the certificate, signing, validation and transport layer. Document components catch it
// and raise it again through their own error routine.
class EDFeSSLException : public Exception {
public:
    explicit EDFeSSLException(const QString& message) : Exception(message) {}
};

// Library choices of the settings. Only the OpenSSL family is built on this system; the other values
// are kept so that settings files written elsewhere are read back unchanged.
enum class TSSLLib { libNone, libOpenSSL, libCapicom, libCapicomDelphiSoap, libWinCrypt, libCustom };
enum class TSSLCryptLib { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt, cryCNGCrypt };
enum class TSSLHttpLib { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
enum class TSSLXmlSignLib { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
// Secure-socket type, stored by its ordinal. Anything below TLS 1.2 is raised to TLS 1.2.
enum class TSSLType { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3, LT_SSHv2 };
// Digest kinds. dgstSHA256 and dgstSHA512 select SHA-256 and SHA-512 in the signature template; every
// other kind signs with SHA-1. CalcHash honours every kind that OpenSSL offers.
enum class TSSLDgst { dgstMD2, dgstMD4, dgstMD5, dgstRMD160, dgstSHA, dgstSHA1, dgstSHA256, dgstSHA512 };
enum class TSSLC14NMode { cmC14N_1_0, cmC14N_EXCLUSIVE };
enum class TSSLTipoSaida { tsBase64, tsHex, tsBinary };
enum class TSSLStoreLocation { slMemory, slLocalMachine, slCurrentUser };

// Called before signing with a copy of the XML text; a text the handler changed is the result of
// Assinar as it stands (the handler signed it itself).
using TDFeSSLAntesDeAssinar = std::function<void(QString& ConteudoXML, const QString& docElement,
                                                 const QString& infElement, const QString& SignatureNode,
                                                 const QString& SelectionNamespaces,
                                                 const QString& IdSignature)>;

// One entry of a certificate store listing.
struct TDadosCertificado {
    QString NumeroSerie;
    QString SubjectName;
    QString RazaoSocial;
    QString CNPJ;
    QDateTime DataVenc;
    QString IssuerName;
};

// Internal error codes reported in InternalErrorCode.
constexpr int cSSLErroTimeOut = cNetErroTimeOut;          // 10060: socket time-out (connect or answer)
constexpr int cSSLErroConexao = cNetErroConexao;          // 10061: connection refused or host unreachable
constexpr int cSSLErroCertificado = cNetErroCertificado;  // 10062: TLS handshake or certificate failure
constexpr int cSSLErroGeral = cNetErroGeral;              // 10000: any other transport failure

// The HTTP object of the SSL component: one request at a time, cleared before each use.
class TDFeHTTP {
public:
    explicit TDFeHTTP(class TDFeSSL& owner);

    void Clear();                        // request and answer, headers, codes, URL, method, content type
    void Execute();                      // runs the request; raises EDFeSSLException on a transport failure

    QString URL;
    QString Method = QStringLiteral("POST");   // an empty body with "POST" is sent as GET
    QString MimeType;                    // Content-Type of the request
    QStringList HeaderReq;               // extra request headers, "Name: value"
    QByteArray DataReq;                  // request body
    QByteArray DataResp;                 // answer body
    QStringList HeaderResp;              // answer headers, "Name: value"
    int HTTPResultCode = 0;
    int InternalErrorCode = 0;
    QString LastErrorDesc;

private:
    TDFeSSL& m_owner;
};

class TDFeSSL {
public:
    TDFeSSL();
    virtual ~TDFeSSL();
    TDFeSSL(const TDFeSSL&) = delete;
    TDFeSSL& operator=(const TDFeSSL&) = delete;

    // ---- settings -------------------------------------------------------------------------------
    TSSLCryptLib SSLCryptLib() const { return m_cryptLib; }
    void SetSSLCryptLib(TSSLCryptLib v) { m_cryptLib = v; }
    TSSLHttpLib SSLHttpLib() const { return m_httpLib; }
    void SetSSLHttpLib(TSSLHttpLib v) { m_httpLib = v; }
    TSSLXmlSignLib SSLXmlSignLib() const { return m_xmlSignLib; }
    void SetSSLXmlSignLib(TSSLXmlSignLib v) { m_xmlSignLib = v; }
    TSSLType SSLType() const { return m_sslType; }
    void SetSSLType(TSSLType v) { m_sslType = v; }
    TSSLDgst SSLDgst() const { return m_dgst; }            // digest of the signature (default SHA-1)
    void SetSSLDgst(TSSLDgst v) { m_dgst = v; }
    TSSLC14NMode SSLC14NMode() const { return m_c14n; }    // canonicalisation (default C14N 1.0)
    void SetSSLC14NMode(TSSLC14NMode v) { m_c14n = v; }
    TSSLStoreLocation StoreLocation() const { return m_storeLocation; }
    void SetStoreLocation(TSSLStoreLocation v) { m_storeLocation = v; }
    QString StoreName() const { return m_storeName; }
    void SetStoreName(const QString& v) { m_storeName = v; }

    // Certificate source: the first non-empty of DadosPFX, ArquivoPFX, URLPFX; NumeroSerie alone asks for
    // a system certificate store, which this system has not. Changing any of them (or Senha) unloads the
    // loaded certificate.
    QString ArquivoPFX() const { return m_arquivoPFX; }
    void SetArquivoPFX(const QString& v);
    QByteArray DadosPFX() const { return m_dadosPFX; }
    void SetDadosPFX(const QByteArray& v);
    QString URLPFX() const { return m_urlPFX; }
    void SetURLPFX(const QString& v);
    QString NumeroSerie() const { return m_numeroSerie; }
    void SetNumeroSerie(const QString& v);
    QString Senha() const { return m_senha; }
    void SetSenha(const QString& v);

    // CA bundle (PEM file) used to verify the servers; empty = the system's trusted store.
    QString CABundle() const { return m_caBundle; }
    void SetCABundle(const QString& v) { m_caBundle = v; }
    bool UseCertificateHTTP() const { return m_useCertificateHTTP; }   // present the client certificate
    void SetUseCertificateHTTP(bool v) { m_useCertificateHTTP = v; }

    int TimeOut() const { return m_timeOut; }              // milliseconds, default 5000
    void SetTimeOut(int v) { m_timeOut = v; }
    bool TimeOutPorThread() const { return m_timeOutPorThread; }
    void SetTimeOutPorThread(bool v) { m_timeOutPorThread = v; }
    QString ProxyHost() const { return m_proxyHost; }
    void SetProxyHost(const QString& v) { m_proxyHost = v; }
    QString ProxyPort() const { return m_proxyPort; }
    void SetProxyPort(const QString& v) { m_proxyPort = v; }
    QString ProxyUser() const { return m_proxyUser; }
    void SetProxyUser(const QString& v) { m_proxyUser = v; }
    QString ProxyPass() const { return m_proxyPass; }
    void SetProxyPass(const QString& v) { m_proxyPass = v; }
    QString NameSpaceURI() const { return m_nameSpaceURI; }
    void SetNameSpaceURI(const QString& v) { m_nameSpaceURI = v; }

    TDFeSSLAntesDeAssinar AntesDeAssinar;

    // ---- certificate ----------------------------------------------------------------------------
    // Loads the certificate from the configured source. Raises EDFeSSLException with a clear text when
    // nothing is configured, the file or address cannot be read, the password is wrong, the PKCS#12 has
    // no private key, or only a store serial number is given ("not available on this system").
    void CarregarCertificado();
    // Loads when not loaded yet (what the Cert* readers do).
    void CarregarCertificadoSeNecessario();
    void DescarregarCertificado();
    bool CertificadoLido() const;

    QString CertSubjectName();         // "CN=...,O=...,C=BR" (RFC 2253 order)
    QString CertRazaoSocial();         // CN text before ":"
    QString CertCNPJ();                // ICP-Brasil OID 2.16.76.1.3.3, else the digits after ":" in the CN
    QDateTime CertDataVenc();          // end of validity (local time)
    QDateTime CertDataInicio();        // start of validity (local time)
    QString CertNumeroSerie();         // serial number, upper-case hexadecimal
    QString CertIssuerName();          // "CN=...,O=...,C=BR"
    QString CertCertificadora();       // issuer's CN
    QByteArray CertX509DER();          // the certificate, DER
    QString DadosCertificadoBase64();  // the certificate, Base64 of the DER (the X509Certificate text)

    // Windows certificate store: not available on this system; both raise EDFeSSLException.
    QList<TDadosCertificado> LerCertificadosStore();
    QString SelecionarCertificado();

    // Checks a document's CNPJ against the certificate's: when both have 14 digits, an invalid document
    // CNPJ raises "Erro CNPJ Documento: " + reason, and a different root (first 8 digits) raises
    // "O CNPJ do Documento é diferente do CNPJ do Certificado Digital".
    void ValidarCNPJCertificado(const QString& CNPJDocumento);

    // ---- XML signature --------------------------------------------------------------------------
    // Signs the element infElement (found below the element docElement; the first one, or the one whose
    // Id attribute equals IdAttrValue) with an enveloped XML-DSig signature placed as the last child of
    // docElement (or of the element named SignatureNode when given). Reference URI "#" + the element's Id
    // attribute (named IdAttr, default "Id"; an element without Id is referenced with URI ""). KeyInfo
    // carries the signer's certificate only. SelectionNamespaces ("xmlns:p='uri' ...") may qualify the
    // element names with a prefix. IdSignature, when not empty, becomes the Id of the Signature element.
    // An XML declaration at the start of the text is kept. Raises EDFeSSLException on failure.
    QString Assinar(const QString& ConteudoXML, const QString& docElement, const QString& infElement,
                    const QString& SignatureNode = QString(), const QString& SelectionNamespaces = QString(),
                    const QString& IdSignature = QString(), const QString& IdAttr = QString(),
                    const QString& IdAttrValue = QString());

    // Checks the signature of infElement with the certificate carried in its KeyInfo (integrity only,
    // not trust). Returns false with the reason in MsgErro.
    bool VerificarAssinatura(const QString& ConteudoXML, QString& MsgErro, const QString& infElement = QString(),
                             const QString& SignatureNode = QString(), const QString& SelectionNamespaces = QString(),
                             const QString& IdSignature = QString(), const QString& IdAttr = QString());

    // ---- schema validation ----------------------------------------------------------------------
    // Raises "Arquivo de Schema não especificado" when the schema name is empty and
    // "Arquivo " CR LF + name + CR LF "Não encontrado" when the file does not exist; otherwise validates
    // and returns true when valid, with the violations in MsgErro (empty when valid).
    bool Validar(const QString& ConteudoXML, const QString& ArqSchema, QString& MsgErro);

    // ---- digests --------------------------------------------------------------------------------
    // Digest of the bytes; with Assina the digest is signed with the certificate's private key
    // (RSA PKCS#1 v1.5). The output is Base64, hexadecimal (upper case) or raw bytes (Latin-1 text).
    QString CalcHash(const QByteArray& AData, TSSLDgst Digest, TSSLTipoSaida Saida = TSSLTipoSaida::tsBase64,
                     bool Assina = false);

    // ---- HTTP transport -------------------------------------------------------------------------
    // Sends the message to the address (POST; an empty message is sent as GET) with the SOAP action (as
    // the "SOAPAction" header and, for "application/soap+xml", the action parameter of the content
    // type), the content type (default "application/soap+xml; charset=utf-8"), an optional
    // "Authorization" header, and returns the answer body. Sets HTTPResultCode and InternalErrorCode.
    // With ExigirHttpOk an HTTP status outside 200-202 raises "Retorno diferente de 200-202"; a time-out
    // sets InternalErrorCode 10060. With TimeOutPorThread the exchange runs on a send thread polled every
    // 50 ms: "Erro na thread de envio: " + error, or "Timeout - Não foi possível obter a resposta do
    // servidor". Raises EDFeSSLException on any failure.
    QString Enviar(const QString& ConteudoXML, const QString& URL, const QString& SoapAction,
                   const QString& MimeType = QString(), const QString& Autorizacao = QString(),
                   bool ExigirHttpOk = true);

    int HTTPResultCode() const { return m_httpResultCode; }
    int InternalErrorCode() const { return m_internalErrorCode; }
    QString LastErrorDesc() const { return m_lastErrorDesc; }
    QByteArray HTTPResposta() const { return m_httpResposta; }   // body of the last answer (also on errors)

    // The HTTP object for callers that build their own request (Clear, fill, Execute).
    TDFeHTTP& SSLHttpClass() { return *m_http; }

private:
    friend class TDFeHTTP;
    struct Cert;
    void requireCert();
    void setSource();
    QByteArray runExchange(TDFeHTTP& req);
    TNetClient& client();

    TSSLCryptLib m_cryptLib = TSSLCryptLib::cryOpenSSL;
    TSSLHttpLib m_httpLib = TSSLHttpLib::httpOpenSSL;
    TSSLXmlSignLib m_xmlSignLib = TSSLXmlSignLib::xsLibXml2;
    TSSLType m_sslType = TSSLType::LT_TLSv1_2;
    TSSLDgst m_dgst = TSSLDgst::dgstSHA1;
    TSSLC14NMode m_c14n = TSSLC14NMode::cmC14N_1_0;
    TSSLStoreLocation m_storeLocation = TSSLStoreLocation::slCurrentUser;
    QString m_storeName = QStringLiteral("MY");
    QString m_arquivoPFX;
    QByteArray m_dadosPFX;
    QString m_urlPFX;
    QString m_numeroSerie;
    QString m_senha;
    QString m_caBundle;
    bool m_useCertificateHTTP = true;
    int m_timeOut = 5000;
    bool m_timeOutPorThread = false;
    QString m_proxyHost, m_proxyPort, m_proxyUser, m_proxyPass;
    QString m_nameSpaceURI;

    std::unique_ptr<Cert> m_cert;
    std::unique_ptr<TDFeHTTP> m_http;
    std::unique_ptr<TNetClient> m_client;
    int m_httpResultCode = 0;
    int m_internalErrorCode = 0;
    QString m_lastErrorDesc;
    QByteArray m_httpResposta;
};

} // namespace platform
