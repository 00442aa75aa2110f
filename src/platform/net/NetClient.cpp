#include "platform/net/NetClient.h"
#include "platform/net/NetLimites.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace platform {

// ---- TNetSecret ----------------------------------------------------------------------------------

TNetSecret& TNetSecret::operator=(const TNetSecret& other)
{
    if (this != &other) Assign(other.m_data.data(), other.m_data.size());
    return *this;
}

void TNetSecret::Assign(const char* data, size_t size)
{
    Wipe();
    m_data.assign(data, size);
}

void TNetSecret::Wipe()
{
    if (!m_data.empty()) OPENSSL_cleanse(m_data.data(), m_data.size());
    m_data.clear();
    m_data.shrink_to_fit();
}

// ---- TNetClient ----------------------------------------------------------------------------------

namespace {

void InitCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using SlistPtr = std::unique_ptr<curl_slist, SlistDeleter>;

bool Append(SlistPtr& list, const QByteArray& line)
{
    curl_slist* grown = curl_slist_append(list.get(), line.constData());
    if (grown == nullptr) return false;
    list.release();
    list.reset(grown);
    return true;
}

// A header line carries no line break but a fold (CR LF followed by a blank, as mail headers are
// folded): no header can be smuggled in through a value.
QByteArray OneLine(const QByteArray& text)
{
    QByteArray r;
    r.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' && i + 2 < text.size() && text[i + 1] == '\n' && (text[i + 2] == ' ' || text[i + 2] == '\t')) {
            r += "\r\n";
            ++i;
        } else if (ch != '\r' && ch != '\n') {
            r += ch;
        }
    }
    return r;
}

// The state of one transfer, seen by the callbacks.
struct Transfer {
    CURL* curl = nullptr;
    const TNetRequest* request = nullptr;
    TNetResult* result = nullptr;
    std::chrono::steady_clock::time_point lastProgress;
    curl_off_t lastBytes = -1;
    qint64 maxBytes = cNetRespostaMaxPadrao;
    qint64 received = 0;

    static size_t OnBody(char* data, size_t size, size_t count, void* arg)
    {
        auto* t = static_cast<Transfer*>(arg);
        const size_t n = size * count;
        t->lastProgress = std::chrono::steady_clock::now();
        if (t->received + qint64(n) > t->maxBytes) {
            t->result->Excedeu = true;
            return 0;
        }
        t->received += qint64(n);
        if (t->request->AoReceber) {
            long status = 0;
            curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
            if (!t->request->AoReceber(status, data, n)) {
                t->result->Interrompido = true;
                return 0;
            }
            return n;
        }
        t->result->Body.append(data, qsizetype(n));
        return n;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* arg)
    {
        auto* t = static_cast<Transfer*>(arg);
        const size_t n = size * count;
        const QString line = QString::fromLatin1(data, qsizetype(n)).trimmed();
        if (!line.isEmpty()) t->result->Headers.append(line);
        return n;
    }

    static int OnProgress(void* arg, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow)
    {
        auto* t = static_cast<Transfer*>(arg);
        const auto now = std::chrono::steady_clock::now();
        const curl_off_t bytes = dlnow + ulnow;
        if (bytes != t->lastBytes) {
            t->lastBytes = bytes;
            t->lastProgress = now;
            return 0;
        }
        const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(now - t->lastProgress).count();
        if (idle > t->request->TimeOutOcioso) {
            t->result->Ocioso = true;
            return 1;
        }
        return 0;
    }
};

int CodeOf(CURLcode rc, const TNetResult& r)
{
    if (r.Ocioso) return cNetErroTimeOut;
    switch (rc) {
    case CURLE_OPERATION_TIMEDOUT: return cNetErroTimeOut;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return cNetErroConexao;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CLIENTCERT: return cNetErroCertificado;
    default: return cNetErroGeral;
    }
}

} // namespace

struct TNetClient::Handle {
    CURL* curl = nullptr;
    ~Handle()
    {
        if (curl != nullptr) curl_easy_cleanup(curl);
    }
};

TNetClient::TNetClient() : m_handle(std::make_unique<Handle>())
{
    InitCurl();
    m_handle->curl = curl_easy_init();
}

TNetClient::~TNetClient() = default;

curl_mime* TNetClient::NovoMime()
{
    return m_handle->curl != nullptr ? curl_mime_init(m_handle->curl) : nullptr;
}

TNetResult TNetClient::Executar(const TNetRequest& q)
{
    TNetResult r;
    CURL* c = m_handle->curl;
    if (c == nullptr) {
        r.InternalErrorCode = cNetErroGeral;
        r.Erro = QStringLiteral("Não foi possível iniciar o cliente de rede");
        return r;
    }
    // Everything of the previous request goes.
    curl_easy_reset(c);

    char errbuf[CURL_ERROR_SIZE] = {0};
    const QByteArray url = q.URL.trimmed().toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    // A connection and its TLS session serve one exchange only (a server that asks for a client
    // certificate may refuse to resume a session).
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_SESSIONID_CACHE, 0L);

    switch (q.Protocolo) {
    case TNetProtocolo::npWeb:
    case TNetProtocolo::npConectar:
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
        // What began over TLS stays over TLS (a POST answered by a 307 to http:// is not re-sent).
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR,
                         q.URL.trimmed().startsWith(QLatin1String("https:"), Qt::CaseInsensitive) ? "https"
                                                                                                 : "http,https");
        break;
    case TNetProtocolo::npSmtp:
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "smtp,smtps");
        break;
    }

    // The server is always verified; TLS 1.2 at least.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, q.TLS13 ? CURL_SSLVERSION_TLSv1_3 : CURL_SSLVERSION_TLSv1_2);
    curl_easy_setopt(c, CURLOPT_PROXY_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_PROXY_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
    const QByteArray caBundle = q.CABundle.toLocal8Bit();
    if (!q.CABundle.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caBundle.constData());
    curl_blob certBlob{};
    curl_blob keyBlob{};
    if (!q.CertificadoPEM.isEmpty() && !q.ChavePEM.IsEmpty()) {
        certBlob = {const_cast<char*>(q.CertificadoPEM.constData()), size_t(q.CertificadoPEM.size()), CURL_BLOB_NOCOPY};
        keyBlob = {const_cast<char*>(q.ChavePEM.Data()), q.ChavePEM.Size(), CURL_BLOB_NOCOPY};
        curl_easy_setopt(c, CURLOPT_SSLCERT_BLOB, &certBlob);
        curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "PEM");
        curl_easy_setopt(c, CURLOPT_SSLKEY_BLOB, &keyBlob);
        curl_easy_setopt(c, CURLOPT_SSLKEYTYPE, "PEM");
    }

    // Proxy.
    QByteArray proxy;
    const QByteArray proxyUser = q.ProxyUser.toUtf8();
    if (!q.ProxyHost.trimmed().isEmpty()) {
        proxy = q.ProxyHost.trimmed().toUtf8();
        if (!q.ProxyPort.trimmed().isEmpty()) proxy += ':' + q.ProxyPort.trimmed().toUtf8();
        curl_easy_setopt(c, CURLOPT_PROXY, proxy.constData());
        if (!proxyUser.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, proxyUser.constData());
            curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, q.ProxyPass.Data());
        }
    } else if (q.ProxyModo == TNetProxyModo::pmNenhum) {
        curl_easy_setopt(c, CURLOPT_PROXY, "");
        curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    }

    // Time-outs.
    if (q.TimeOutConexao > 0) curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(q.TimeOutConexao));
    // A server that drips its answer is cut at the total time.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(q.TimeOutTotal > 0 ? q.TimeOutTotal : cNetTempoTotalPadrao));
    Transfer t;
    t.curl = c;
    t.request = &q;
    t.result = &r;
    t.maxBytes = q.MaxResposta > 0 ? q.MaxResposta : cNetRespostaMaxPadrao;
    // An answer that announces a larger size is refused before its body comes.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.maxBytes));
    t.lastProgress = std::chrono::steady_clock::now();
    if (q.TimeOutOcioso > 0) {
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    }

    SlistPtr headers;
    SlistPtr rcpt;
    bool headersOk = true;
    for (const QByteArray& h : q.Headers) {
        const QByteArray line = OneLine(h).trimmed();
        if (!line.isEmpty()) headersOk = headersOk && Append(headers, line);
    }
    switch (q.Protocolo) {
    case TNetProtocolo::npConectar:
        curl_easy_setopt(c, CURLOPT_CONNECT_ONLY, 1L);
        break;
    case TNetProtocolo::npWeb: {
        if (!headersOk || !Append(headers, "Expect:")) {
            r.InternalErrorCode = cNetErroGeral;
            r.Erro = QStringLiteral("Memória insuficiente para montar o pedido");
            return r;
        }
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
        const QByteArray method = q.Method.trimmed().toUpper();
        if (method == "POST" && !q.Body.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_POST, 1L);
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, q.Body.constData());
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(q.Body.size()));
        } else if (q.ManterMetodo && q.Body.isEmpty() && !method.isEmpty() && method != "GET" && method != "HEAD") {
            // The verb as given, with an empty body ("Content-Length: 0").
            if (method == "POST")
                curl_easy_setopt(c, CURLOPT_POST, 1L);
            else
                curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.constData());
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, "");
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(0));
        } else if (method == "POST" || method == "GET" || method.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
        } else {
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.constData());
            if (!q.Body.isEmpty()) {
                curl_easy_setopt(c, CURLOPT_POSTFIELDS, q.Body.constData());
                curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(q.Body.size()));
            }
        }
        if (!q.UserAgent.isEmpty()) curl_easy_setopt(c, CURLOPT_USERAGENT, q.UserAgent.constData());
        if (q.SeguirRedirecionamentos) {
            curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(c, CURLOPT_MAXREDIRS, long(q.MaxRedirecionamentos));
        }
        break;
    }
    case TNetProtocolo::npSmtp: {
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(q.ExigirStartTLS ? CURLUSESSL_ALL : CURLUSESSL_NONE));
        if (q.TimeOutOcioso > 0)
            curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, long((q.TimeOutOcioso + 999) / 1000)));
        if (!q.Usuario.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_USERNAME, q.Usuario.constData());
            curl_easy_setopt(c, CURLOPT_PASSWORD, q.Senha.Data());
        }
        curl_easy_setopt(c, CURLOPT_MAIL_FROM, q.MailFrom.constData());
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());   // the message's own headers
        for (const QByteArray& to : q.MailRcpt)
            if (!headersOk || !Append(rcpt, OneLine(to))) {
                r.InternalErrorCode = cNetErroGeral;
                r.Erro = QStringLiteral("Memória insuficiente para montar a mensagem");
                return r;
            }
        curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
        if (q.Mime != nullptr) curl_easy_setopt(c, CURLOPT_MIMEPOST, q.Mime);
        break;
    }
    }

    if (q.Protocolo != TNetProtocolo::npConectar) {
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    }

    const CURLcode rc = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.Status);
    curl_off_t connect = 0, lookup = 0;
    curl_easy_getinfo(c, CURLINFO_CONNECT_TIME_T, &connect);
    curl_easy_getinfo(c, CURLINFO_NAMELOOKUP_TIME_T, &lookup);
    r.TempoConexao = double(connect) / 1e6;
    r.TempoResolucao = double(lookup) / 1e6;
    if (rc == CURLE_FILESIZE_EXCEEDED) r.Excedeu = true;
    if (rc != CURLE_OK) {
        r.InternalErrorCode = CodeOf(rc, r);
        r.Erro = errbuf[0] != 0 ? QString::fromUtf8(errbuf).trimmed() : QString::fromUtf8(curl_easy_strerror(rc));
    }
    // Nothing of this request stays set on the handle (the key and the password above all).
    curl_easy_reset(c);
    return r;
}

} // namespace platform
