#pragma once
// The program's one network client (libcurl): web requests over HTTP and HTTPS, mail over SMTP and
// the connect-only probe. Every user fills a TNetRequest and runs it on a TNetClient.
//
// What no request can switch off: the server's certificate and host name are always verified
// (against the CA bundle given, or the system's trusted store when none is), TLS is 1.2 or higher,
// and a web request speaks only http and https, also after a redirection (never ftp:// or file://).
// The client key and the proxy password live in wiping buffers, are handed to libcurl from memory
// and are never written to a file or a log; the exchange itself is never traced.
//
// Each exchange opens its own connection and closes it at the end, so that no connection to a
// server outlives the request. One client is used from one thread at a time; a request and its
// result are plain values that may be handed to another thread.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

struct curl_mime;

namespace platform {

// Internal error codes of a failed exchange.
constexpr int cNetErroTimeOut = 10060;      // time-out (connect, total or idle)
constexpr int cNetErroConexao = 10061;      // connection refused, host or proxy unknown
constexpr int cNetErroCertificado = 10062;  // TLS handshake or certificate failure (client or server)
constexpr int cNetErroGeral = 10000;        // any other transport failure

// Bytes that wipe themselves when freed (private keys, passwords).
class TNetSecret {
public:
    TNetSecret() = default;
    TNetSecret(const char* data, size_t size) : m_data(data, size) {}
    explicit TNetSecret(const QByteArray& bytes) : m_data(bytes.constData(), size_t(bytes.size())) {}
    TNetSecret(const TNetSecret& other) : m_data(other.m_data) {}
    TNetSecret& operator=(const TNetSecret& other);
    ~TNetSecret() { Wipe(); }

    void Assign(const char* data, size_t size);
    void Wipe();
    bool IsEmpty() const { return m_data.empty(); }
    const char* Data() const { return m_data.c_str(); }   // NUL-terminated
    size_t Size() const { return m_data.size(); }

private:
    std::string m_data;
};

enum class TNetProtocolo {
    npWeb,       // http and https, redirections included
    npSmtp,      // smtp and smtps
    npConectar,  // opens the TCP connection and stops (reachability probe)
};

enum class TNetProxyModo {
    pmAmbiente,  // the proxy of the environment (http_proxy, https_proxy, no_proxy), if any
    pmNenhum,    // always direct
};

struct TNetRequest {
    QString URL;
    TNetProtocolo Protocolo = TNetProtocolo::npWeb;

    // ---- web ----
    QByteArray Method = "GET";   // "GET", "POST" (with Body), or another verb sent as such
    QByteArray Body;
    bool ManterMetodo = false;   // a verb without Body is still sent as that verb ("POST" not as "GET")
    QList<QByteArray> Headers;   // "Name: value"; line breaks are refused
    QByteArray UserAgent;
    bool SeguirRedirecionamentos = false;
    int MaxRedirecionamentos = 10;

    // ---- TLS ----
    QString CABundle;            // PEM file of the trusted authorities; empty: the system's store
    bool TLS13 = false;          // TLS 1.3 only (otherwise 1.2 or higher)
    QByteArray CertificadoPEM;   // client certificate (and its chain), PEM
    TNetSecret ChavePEM;         // its private key, PEM

    // ---- proxy ----
    // A host given here is used with its port, user and password; otherwise the mode decides.
    QString ProxyHost;
    QString ProxyPort;
    QString ProxyUser;
    TNetSecret ProxyPass;
    TNetProxyModo ProxyModo = TNetProxyModo::pmAmbiente;

    // ---- time-outs (milliseconds; 0 = none) ----
    int TimeOutConexao = 0;      // to open the connection (TCP and TLS)
    int TimeOutTotal = 0;        // for the whole exchange
    int TimeOutOcioso = 0;       // without any byte sent or received

    // ---- SMTP ----
    QByteArray MailFrom;
    QList<QByteArray> MailRcpt;
    QByteArray Usuario;
    TNetSecret Senha;
    bool ExigirStartTLS = false; // a plain connection must be upgraded with STARTTLS
    curl_mime* Mime = nullptr;   // the message (made with TNetClient::NovoMime, owned by the caller)

    // ---- answer ----
    // Largest body kept (0 = no limit); a longer answer fails with Excedeu set.
    qint64 MaxResposta = 0;
    // Receives the body instead of TNetResult::Body, with the answer's status; false stops the
    // transfer (reported as a failure with Interrompido set).
    std::function<bool(long status, const char* data, size_t size)> AoReceber;
};

struct TNetResult {
    long Status = 0;             // HTTP status (0 when no answer came)
    int InternalErrorCode = 0;   // 0 or one of the cNetErro codes
    QString Erro;                // libcurl's text of the failure (empty on success)
    QByteArray Body;
    QStringList Headers;         // answer headers, "Name: value" (status lines included)
    bool Ocioso = false;         // stopped by the idle time-out
    bool Excedeu = false;        // stopped by MaxResposta
    bool Interrompido = false;   // stopped by AoReceber
    double TempoConexao = 0;     // seconds from the start until the connection was open
    double TempoResolucao = 0;   // seconds from the start until the name was resolved
    bool Ok() const { return InternalErrorCode == 0; }
};

class TNetClient {
public:
    TNetClient();
    ~TNetClient();
    TNetClient(const TNetClient&) = delete;
    TNetClient& operator=(const TNetClient&) = delete;

    // Runs the request; never raises for a transport failure (see the result's code and text).
    TNetResult Executar(const TNetRequest& request);

    // A new MIME message bound to this client's handle; the caller frees it (curl_mime_free) after
    // the request that sends it.
    curl_mime* NovoMime();

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
};

} // namespace platform
