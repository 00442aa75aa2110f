#pragma once
// The transport of the Pix provider clients: one request at a time over the program's one HTTPS
// client, with the request state a provider fills (headers, body, content type, basic
// authentication, proxy, time-out, client certificate as files, texts or PFX) and the answer it
// reads back (code, reason text, headers, body). Redirections are not followed here: the provider
// base decides where a redirection may go.
//
// The server is always verified; the CA bundle is the setting "CABundle" of the hosts file (empty:
// the system's trusted store). An answer body above MaxRespostaPix bytes fails the request.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform {
class TNetClient;
}

namespace doda {

constexpr qint64 MaxRespostaPix = 16 * 1024 * 1024;

struct TDODaPixHttpTLS {
    QString CertificateFile;
    QString PrivateKeyFile;
    QString Certificate;   // PEM, its Base64 body or DER
    QString PrivateKey;    // PEM, its Base64 body or DER
    QByteArray PFX;        // PKCS#12 content
    QString PFXFile;
    QString KeyPassword;
    bool IsEmpty() const
    {
        return CertificateFile.isEmpty() && PrivateKeyFile.isEmpty() && Certificate.isEmpty() &&
               PrivateKey.isEmpty() && PFX.isEmpty() && PFXFile.isEmpty();
    }
    void Clear() { *this = TDODaPixHttpTLS(); }
};

class TDODaPixHttp {
public:
    TDODaPixHttp();
    ~TDODaPixHttp();
    TDODaPixHttp(const TDODaPixHttp&) = delete;
    TDODaPixHttp& operator=(const TDODaPixHttp&) = delete;

    // ---- request ----
    QStringList Headers;     // "Name: value" lines, sent in order
    QByteArray Document;     // body
    QString MimeType;        // sent as "Content-Type:" when not empty
    QString UserName;        // basic authentication when not empty
    QString Password;
    QString Protocol = QStringLiteral("1.1");
    QString ProxyHost, ProxyPort, ProxyUser, ProxyPass;
    int TimeOut = 0;         // milliseconds; 0 leaves the client's own
    TDODaPixHttpTLS SSL;
    QString CABundle;

    // ---- answer ----
    int ResultCode = 0;
    QString ResultString;
    QStringList ResponseHeaders;   // "Name: value" lines of the final answer
    QByteArray ResponseBody;
    int LastError = 0;             // 0 or the client's internal error code

    // Headers, body, content type and the answer; TLS, proxy and time-out stay.
    void Clear();
    // One request; false on a transport failure (ResultCode is then 0 unless an answer came).
    bool HTTPMethod(const QString& method, const QString& url);
    // The value of the first answer header of that name (case-insensitive), trimmed.
    QString ResponseHeader(const QString& name) const;

private:
    std::unique_ptr<platform::TNetClient> FClient;
};

// Loads the client certificate and key of the TLS settings as PEM text: the PFX (content before
// file), otherwise the certificate and the key (text before file), with the key password. Raises
// EDODaPixException with OpenSSL's reason when something cannot be read. Empty settings give
// empty results.
void CarregarCertificadoCliente(const TDODaPixHttpTLS& tls, QByteArray& certPem, QByteArray& keyPem);

} // namespace doda
