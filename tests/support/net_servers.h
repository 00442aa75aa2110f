#pragma once
// Local peers for the network tests, each on 127.0.0.1 at a free port, serving on threads of its
// own from construction to destruction (programs that include this header link Qt Network and
// cpp-httplib):
//   SilentServer   accepts connections and never says a word (time-out tests);
//   ConnectProxy   an HTTP proxy that only tunnels (CONNECT) to 127.0.0.1 and counts the tunnels,
//                  keeping the Proxy-Authorization header of each;
//   Tls11Server    HTTPS that speaks TLS 1.1 and nothing newer.
// The HTTPS server that demands a client certificate is LocalHttpsServer (local_server.h), the
// SMTP server FakeSmtp (fake_smtp.h).
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include "support/local_server.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace testsupport {

// Runs a QTcpServer on a thread of its own; each accepted socket descriptor goes to `serve` on a
// thread of its own. The threads end when `stopping` is set (Stop or the destructor).
class ThreadedTcpServer {
public:
    ThreadedTcpServer(const ThreadedTcpServer&) = delete;
    ThreadedTcpServer& operator=(const ThreadedTcpServer&) = delete;
    virtual ~ThreadedTcpServer() = default;

    quint16 port = 0;
    std::atomic<bool> stopping{false};

    void Stop()
    {
        stopping = true;
        if (FAccept.joinable()) FAccept.join();
        std::lock_guard<std::mutex> guard(FLock);
        for (std::thread& t : FWorkers)
            if (t.joinable()) t.join();
        FWorkers.clear();
    }

protected:
    ThreadedTcpServer() = default;
    // Starts listening; call from the most derived constructor.
    void Start()
    {
        std::promise<quint16> ready;
        auto portFuture = ready.get_future();
        FAccept = std::thread([this, &ready] {
            DescriptorServer server;
            server.onIncoming = [this](qintptr fd) {
                std::lock_guard<std::mutex> guard(FLock);
                FWorkers.emplace_back([this, fd] {
                    QTcpSocket socket;
                    socket.setSocketDescriptor(fd);
                    Serve(socket);
                    socket.abort();
                });
            };
            server.listen(QHostAddress::LocalHost, 0);
            ready.set_value(server.serverPort());
            while (!stopping) server.waitForNewConnection(20);
        });
        port = portFuture.get();
    }
    virtual void Serve(QTcpSocket& socket) = 0;

    // Reads one line (CR LF included) within a few seconds; false when the peer went away.
    bool ReadLine(QTcpSocket& s, QByteArray& line)
    {
        while (!s.canReadLine()) {
            if (stopping || s.state() != QAbstractSocket::ConnectedState) return false;
            s.waitForReadyRead(20);
        }
        line = s.readLine();
        return true;
    }

private:
    // Hands each accepted descriptor on, so that a worker thread makes its own socket of it.
    class DescriptorServer : public QTcpServer {
    public:
        std::function<void(qintptr)> onIncoming;

    protected:
        void incomingConnection(qintptr fd) override { onIncoming(fd); }
    };

    std::thread FAccept;
    std::mutex FLock;
    std::vector<std::thread> FWorkers;
};

// Accepts and holds every connection without reading or writing a byte.
class SilentServer : public ThreadedTcpServer {
public:
    SilentServer() { Start(); }
    ~SilentServer() override { Stop(); }
    std::atomic<int> connections{0};

protected:
    void Serve(QTcpSocket& s) override
    {
        ++connections;
        while (!stopping && s.state() == QAbstractSocket::ConnectedState) s.waitForDisconnected(20);
    }
};

// An HTTP proxy that only opens tunnels (CONNECT) to 127.0.0.1; anything else is answered 403.
class ConnectProxy : public ThreadedTcpServer {
public:
    ConnectProxy() { Start(); }
    ~ConnectProxy() override { Stop(); }

    int Connects() const { return connects; }
    // The Proxy-Authorization header of every CONNECT, in order (empty when none was sent).
    QList<QByteArray> Authorizations() const
    {
        std::lock_guard<std::mutex> guard(FAuthLock);
        return FAuth;
    }
    // Everything the clients sent before the tunnels opened (request lines and headers).
    QByteArray Seen() const
    {
        std::lock_guard<std::mutex> guard(FAuthLock);
        return FSeen;
    }

protected:
    void Serve(QTcpSocket& client) override
    {
        QByteArray line;
        if (!ReadLine(client, line)) return;
        const QList<QByteArray> request = line.trimmed().split(' ');
        QByteArray auth;
        QByteArray seen = line;
        for (QByteArray h; ReadLine(client, h) && h != "\r\n";) {
            seen += h;
            if (h.toLower().startsWith("proxy-authorization:")) auth = h.mid(20).trimmed();
        }
        {
            std::lock_guard<std::mutex> guard(FAuthLock);
            FSeen += seen;
        }
        const QList<QByteArray> target = request.size() == 3 ? request[1].split(':') : QList<QByteArray>();
        if (request.size() != 3 || request[0] != "CONNECT" || target.size() != 2 || target[0] != "127.0.0.1") {
            client.write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
            client.waitForBytesWritten(2000);
            return;
        }
        ++connects;
        {
            std::lock_guard<std::mutex> guard(FAuthLock);
            FAuth << auth;
        }
        QTcpSocket upstream;
        upstream.connectToHost(QHostAddress::LocalHost, quint16(target[1].toUInt()));
        if (!upstream.waitForConnected(2000)) {
            client.write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
            client.waitForBytesWritten(2000);
            return;
        }
        client.write("HTTP/1.1 200 Connection established\r\n\r\n");
        client.waitForBytesWritten(2000);
        while (!stopping) {
            bool moved = false;
            for (auto [from, to] : {std::pair{&client, &upstream}, std::pair{&upstream, &client}}) {
                if (from->bytesAvailable() == 0) from->waitForReadyRead(2);
                if (from->bytesAvailable() > 0) {
                    to->write(from->readAll());
                    to->waitForBytesWritten(2000);
                    moved = true;
                }
            }
            const bool open = client.state() == QAbstractSocket::ConnectedState &&
                              upstream.state() == QAbstractSocket::ConnectedState;
            if (!open && !moved) break;
        }
    }

private:
    std::atomic<int> connects{0};
    mutable std::mutex FAuthLock;
    QList<QByteArray> FAuth;
    QByteArray FSeen;
};

// HTTPS limited to TLS 1.1 (the old ciphers allowed, so that the server itself can still speak it);
// "/" answers "ok". The certificate and key are PEM texts.
class Tls11Server : public LocalServer<httplib::SSLServer> {
public:
    Tls11Server(const QByteArray& certPem, const QByteArray& keyPem)
    {
        Start(std::make_unique<httplib::SSLServer>([certPem, keyPem](SSL_CTX& ctx) {
            BIO* cb = BIO_new_mem_buf(certPem.constData(), int(certPem.size()));
            X509* cert = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr);
            BIO_free(cb);
            BIO* kb = BIO_new_mem_buf(keyPem.constData(), int(keyPem.size()));
            EVP_PKEY* key = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr);
            BIO_free(kb);
            const bool ok = cert && key && SSL_CTX_use_certificate(&ctx, cert) == 1 &&
                            SSL_CTX_use_PrivateKey(&ctx, key) == 1;
            X509_free(cert);
            EVP_PKEY_free(key);
            SSL_CTX_set_security_level(&ctx, 0);
            SSL_CTX_set_cipher_list(&ctx, "DEFAULT:@SECLEVEL=0");
            SSL_CTX_set_min_proto_version(&ctx, TLS1_1_VERSION);
            SSL_CTX_set_max_proto_version(&ctx, TLS1_1_VERSION);
            return ok;
        }));
        server().Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    }
    ~Tls11Server() { Stop(); }
};

} // namespace testsupport
