#pragma once
// Local HTTP and HTTPS servers (cpp-httplib) for the tests that talk to a web service: bound to
// 127.0.0.1 on a free port, serving on their own thread from construction to destruction, and
// recording every request they answered. Routes are added on `server` before the first request.
// Only programs that link cpp-httplib include this header.
#include <httplib.h>

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace testsupport {

// One request as the server saw it.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::string body;
    httplib::Headers headers;
    std::string clientCommonName;  // the client certificate's CN (HTTPS), empty without one
    std::string Header(const std::string& name) const
    {
        const auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
};

template <typename Server>
class LocalServer {
public:
    ~LocalServer() { Stop(); }
    // Ends serving (a class whose handlers use its own members calls it from its destructor).
    void Stop()
    {
        stopping = true;
        if (FServer) FServer->stop();
        if (FThread.joinable()) FThread.join();
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // The address of `path` on this server, e.g. Url("/ws").
    QString Url(const QString& path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(Scheme())).arg(port).arg(path);
    }
    std::vector<RecordedRequest> Requests() const
    {
        std::lock_guard<std::mutex> guard(FLock);
        return FRequests;
    }
    // The requests whose path starts with `prefix`.
    int Hits(const std::string& prefix) const
    {
        std::lock_guard<std::mutex> guard(FLock);
        int n = 0;
        for (const RecordedRequest& r : FRequests) n += r.path.rfind(prefix, 0) == 0;
        return n;
    }

    Server& server() { return *FServer; }
    int port = 0;
    // Set when the server is going down: a slow handler polls it to finish early.
    std::atomic<bool> stopping{false};

protected:
    LocalServer() = default;
    void Start(std::unique_ptr<Server> s)
    {
        FServer = std::move(s);
        // Recorded before the answer goes out, so a test that got the answer finds the request.
        FServer->set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) { Record(req); });
        port = FServer->bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer->listen_after_bind(); });
        for (int i = 0; i < 2000 && !FServer->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    static const char* Scheme();

private:
    void Record(const httplib::Request& req)
    {
        RecordedRequest r{req.method, req.path, req.body, req.headers, {}};
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
        if (req.ssl) {
            if (X509* peer = SSL_get1_peer_certificate(req.ssl)) {
                char cn[256] = {0};
                X509_NAME_get_text_by_NID(X509_get_subject_name(peer), NID_commonName, cn, sizeof cn);
                r.clientCommonName = cn;
                X509_free(peer);
            }
        }
#endif
        std::lock_guard<std::mutex> guard(FLock);
        FRequests.push_back(std::move(r));
    }

    std::unique_ptr<Server> FServer;
    std::thread FThread;
    mutable std::mutex FLock;
    std::vector<RecordedRequest> FRequests;
};

template <>
inline const char* LocalServer<httplib::Server>::Scheme() { return "http"; }

class LocalHttpServer : public LocalServer<httplib::Server> {
public:
    LocalHttpServer() { Start(std::make_unique<httplib::Server>()); }
};

#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
template <>
inline const char* LocalServer<httplib::SSLServer>::Scheme() { return "https"; }

// HTTPS with the given certificate and key files; with a CA file, a client certificate issued by
// that CA is demanded (the handshake fails without one).
class LocalHttpsServer : public LocalServer<httplib::SSLServer> {
public:
    LocalHttpsServer(const QString& certFile, const QString& keyFile, const QString& clientCaFile = QString())
    {
        const QByteArray crt = QFile::encodeName(certFile);
        const QByteArray key = QFile::encodeName(keyFile);
        const QByteArray ca = QFile::encodeName(clientCaFile);
        Start(std::make_unique<httplib::SSLServer>(crt.constData(), key.constData(),
                                                   clientCaFile.isEmpty() ? nullptr : ca.constData()));
    }
};
#endif

} // namespace testsupport
