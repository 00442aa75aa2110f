// The network client against local peers: what no caller can switch off (verification, TLS 1.2 or
// higher, http and https only, redirections included), the time-outs and their codes, the proxy
// tunnel, the answer limit, and the secrets kept out of files and error texts.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include "platform/net/NetClient.h"
#include "platform/net/NetLimites.h"
#include "support/TestPki.h"
#include "support/local_server.h"
#include "support/net_servers.h"
#include "support/scoped_state.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <openssl/err.h>
#include <openssl/ssl.h>

using namespace platform;

namespace {

struct Pki {
    testpki::Ca ca = testpki::MakeCa();
    testpki::ServerCert server = testpki::MakeServerCert(ca, QStringLiteral("127.0.0.1"));
    testpki::A1 a1 = testpki::MakeA1(ca, QStringLiteral("11222333000181"), QStringLiteral("EMPRESA TESTE LTDA"),
                                     QStringLiteral("1234"));
};

const Pki& pki()
{
    static const Pki p;
    return p;
}

// HTTPS on 127.0.0.1 with a certificate of the test authority; with clientCa, a client certificate
// is demanded. "/ok" answers the client certificate's CN.
class Https : public testsupport::LocalHttpsServer {
public:
    Https(const QString& folder, const QString& clientCa = QString())
        : LocalHttpsServer(Written(folder), pki().server.KeyPath(folder), clientCa)
    {
        server().Get("/ok", [](const httplib::Request& req, httplib::Response& res) {
            std::string cn;
            if (X509* peer = SSL_get1_peer_certificate(req.ssl)) {
                char buf[256] = {0};
                X509_NAME_get_text_by_NID(X509_get_subject_name(peer), NID_commonName, buf, sizeof buf);
                cn = buf;
                X509_free(peer);
            }
            res.set_content("ok " + cn, "text/plain");
        });
    }
    ~Https() { Stop(); }

private:
    static QString Written(const QString& folder)
    {
        pki().server.WritePem(folder);
        return pki().server.CertPath(folder);
    }
};

class NetClientTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString caFile;
    TNetClient client;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        caFile = pki().ca.WritePem(dir.path());
    }
    TNetRequest Get(const QString& url) const
    {
        TNetRequest q;
        q.URL = url;
        q.CABundle = caFile;
        q.TimeOutTotal = 3000;
        return q;
    }
};

TEST_F(NetClientTest, ClientCertificateFromMemory)
{
    Https https(dir.path(), caFile);
    TNetRequest q = Get(https.Url("/ok"));
    q.CertificadoPEM = pki().a1.certPem;
    q.ChavePEM = TNetSecret(pki().a1.keyPem);
    TNetResult r = client.Executar(q);
    ASSERT_TRUE(r.Ok()) << r.Erro.toStdString();
    EXPECT_EQ(r.Status, 200);
    EXPECT_EQ(r.Body, QByteArray("ok EMPRESA TESTE LTDA:11222333000181"));
    // The same client again: the key was not kept from the first request.
    r = client.Executar(Get(https.Url("/ok")));
    EXPECT_NE(r.InternalErrorCode, 0);

    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(https.Hits("/ok"), 1);
}

TEST_F(NetClientTest, ServerOutsideTheTrustedAuthoritiesIsRefused)
{
    Https https(dir.path());
    // The system's store (no bundle given) does not know the test authority.
    TNetRequest q = Get(https.Url("/ok"));
    q.CABundle.clear();
    TNetResult r = client.Executar(q);
    EXPECT_EQ(r.InternalErrorCode, cNetErroCertificado) << r.Erro.toStdString();
    EXPECT_TRUE(r.Body.isEmpty());
    // Nor does a bundle of another authority.
    q.CABundle = testpki::MakeCa(QStringLiteral("Outra AC")).WritePem(dir.path(), QStringLiteral("outra.pem"));
    r = client.Executar(q);
    EXPECT_EQ(r.InternalErrorCode, cNetErroCertificado) << r.Erro.toStdString();
    EXPECT_EQ(https.Hits("/ok"), 0);
    // The right bundle is accepted.
    EXPECT_TRUE(client.Executar(Get(https.Url("/ok"))).Ok());
}

// A TLS 1.1 client: the control that shows the server does speak TLS 1.1.
bool HandshakeWithTls11(int port)
{
    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_security_level(ctx, 0);
    SSL_CTX_set_cipher_list(ctx, "DEFAULT:@SECLEVEL=0");
    SSL_CTX_set_min_proto_version(ctx, TLS1_1_VERSION);
    SSL_CTX_set_max_proto_version(ctx, TLS1_1_VERSION);
    BIO* bio = BIO_new_ssl_connect(ctx);
    BIO_set_conn_hostname(bio, QStringLiteral("127.0.0.1:%1").arg(port).toLatin1().constData());
    const bool ok = BIO_do_handshake(bio) == 1;
    BIO_free_all(bio);
    SSL_CTX_free(ctx);
    ERR_clear_error();
    return ok;
}

TEST_F(NetClientTest, Tls11ServerIsRefused)
{
    testsupport::Tls11Server old(pki().server.certPem, pki().server.keyPem);
    ASSERT_TRUE(HandshakeWithTls11(old.port));
    const TNetResult r = client.Executar(Get(old.Url("/")));
    EXPECT_EQ(r.InternalErrorCode, cNetErroCertificado) << r.Erro.toStdString();
    EXPECT_EQ(old.Hits("/"), 0);
}

TEST_F(NetClientTest, SilentServerTimesOutWithTheTimeOutCode)
{
    testsupport::SilentServer silent;
    const QString url = QStringLiteral("https://127.0.0.1:%1/").arg(silent.port);
    const struct {
        const char* name;
        int conexao, total, ocioso;
        bool idle;
    } cases[] = {
        {"connect", 500, 0, 0, false},
        {"total", 0, 500, 0, false},
        {"idle", 0, 0, 500, true},
    };
    for (const auto& c : cases) {
        TNetRequest q = Get(url);
        q.TimeOutConexao = c.conexao;
        q.TimeOutTotal = c.total;
        q.TimeOutOcioso = c.ocioso;
        QElapsedTimer clock;
        clock.start();
        const TNetResult r = client.Executar(q);
        EXPECT_EQ(r.InternalErrorCode, cNetErroTimeOut) << c.name << ": " << r.Erro.toStdString();
        EXPECT_EQ(r.Ocioso, c.idle) << c.name;
        EXPECT_GE(clock.elapsed(), 450) << c.name;
        EXPECT_LT(clock.elapsed(), 2500) << c.name;
    }
    EXPECT_EQ(silent.connections, 3);
}

TEST_F(NetClientTest, OnlyHttpAndHttpsAlsoAfterARedirection)
{
    testsupport::LocalHttpServer http;
    QTemporaryDir other;
    const QString secret = other.filePath(QStringLiteral("segredo.txt"));
    testpki::WriteFile(secret, "conteudo local");
    const std::string fileUrl = QUrl::fromLocalFile(secret).toString().toStdString();
    http.server().Get("/arquivo", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(fileUrl); });
    http.server().Get("/ftp", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("ftp://127.0.0.1:" + std::to_string(http.port) + "/x");
    });
    http.server().Get("/dict", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("dict://127.0.0.1:" + std::to_string(http.port) + "/x");
    });
    http.server().Get("/fim", [](const httplib::Request&, httplib::Response& res) { res.set_content("fim", "text/plain"); });
    http.server().Get("/volta", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/fim"); });

    for (const QString& url : {QString::fromStdString(fileUrl), QStringLiteral("ftp://127.0.0.1:%1/").arg(http.port),
                               http.Url("/arquivo"), http.Url("/ftp"), http.Url("/dict")}) {
        TNetRequest q = Get(url);
        q.SeguirRedirecionamentos = true;
        const TNetResult r = client.Executar(q);
        EXPECT_FALSE(r.Ok()) << url.toStdString();
        EXPECT_FALSE(r.Body.contains("conteudo local")) << url.toStdString();
    }
    TNetRequest q = Get(http.Url("/volta"));
    q.SeguirRedirecionamentos = true;
    const TNetResult r = client.Executar(q);
    ASSERT_TRUE(r.Ok()) << r.Erro.toStdString();
    EXPECT_EQ(r.Body, QByteArray("fim"));
}

TEST_F(NetClientTest, ProxyTunnelCarriesTheCredentialsAndTheEnvironmentProxyIsOptional)
{
    Https https(dir.path());
    testsupport::ConnectProxy proxy;
    TNetRequest q = Get(https.Url("/ok"));
    q.ProxyHost = QStringLiteral("127.0.0.1");
    q.ProxyPort = QString::number(proxy.port);
    q.ProxyUser = QStringLiteral("usuario");
    q.ProxyPass = TNetSecret(QByteArray("s3nh@-proxy"));
    TNetResult r = client.Executar(q);
    ASSERT_TRUE(r.Ok()) << r.Erro.toStdString();
    EXPECT_EQ(proxy.Connects(), 1);
    EXPECT_EQ(proxy.Authorizations(), QList<QByteArray>{"Basic " + QByteArray("usuario:s3nh@-proxy").toBase64()});
    EXPECT_EQ(https.Hits("/ok"), 1);

    // The environment's proxy is used unless the request asks for none.
    testsupport::EnvGuard noProxy("no_proxy"), noProxyUpper("NO_PROXY");
    testsupport::EnvGuard env("https_proxy", QStringLiteral("http://127.0.0.1:%1").arg(proxy.port).toLatin1());
    TNetClient fresh;
    ASSERT_TRUE(fresh.Executar(Get(https.Url("/ok"))).Ok());
    EXPECT_EQ(proxy.Connects(), 2);
    TNetClient direct;
    TNetRequest d = Get(https.Url("/ok"));
    d.ProxyModo = TNetProxyModo::pmNenhum;
    ASSERT_TRUE(direct.Executar(d).Ok());
    EXPECT_EQ(proxy.Connects(), 2);
}

TEST_F(NetClientTest, SecretsReachNeitherATemporaryFileNorTheErrorText)
{
    QTemporaryDir tmp;
    testsupport::EnvGuard tmpdir("TMPDIR", QFile::encodeName(tmp.path()));
    Https https(dir.path(), caFile);
    testsupport::ConnectProxy proxy;
    const QByteArray password = "s3nh@-do-proxy";
    TNetRequest q = Get(https.Url("/ok"));
    q.CertificadoPEM = pki().a1.certPem;
    q.ChavePEM = TNetSecret(pki().a1.keyPem);
    q.ProxyHost = QStringLiteral("127.0.0.1");
    q.ProxyPort = QString::number(proxy.port);
    q.ProxyUser = QStringLiteral("usuario");
    q.ProxyPass = TNetSecret(password);
    ASSERT_TRUE(client.Executar(q).Ok());
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());

    // A failure through a proxy that is gone names neither the password nor the key.
    proxy.Stop();
    TNetClient other;
    const TNetResult r = other.Executar(q);
    ASSERT_FALSE(r.Ok());
    EXPECT_FALSE(r.Erro.contains(QString::fromLatin1(password))) << r.Erro.toStdString();
    EXPECT_FALSE(r.Erro.contains(QStringLiteral("PRIVATE KEY"))) << r.Erro.toStdString();
}

TEST_F(NetClientTest, AClientLeftAtItsDefaultsStopsAHugeAnswerAtTheDefaultCeiling)
{
    testsupport::LocalHttpServer http;
    constexpr size_t kGiga = size_t(1) << 30;
    const std::string chunk(1 << 20, 'x');
    // one gigabyte, sent as chunks (no length known beforehand) and with its length announced
    const auto provider = [chunk](size_t offset, httplib::DataSink& sink) {
        if (offset >= kGiga) {
            sink.done();
            return true;
        }
        return sink.write(chunk.data(), chunk.size());
    };
    http.server().Get("/aos-pedacos", [&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", provider);
    });
    http.server().Get("/anunciado", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(kGiga, "text/plain", [chunk](size_t, size_t, httplib::DataSink& sink) {
            return sink.write(chunk.data(), chunk.size());
        });
    });
    for (const char* path : {"/aos-pedacos", "/anunciado"}) {
        SCOPED_TRACE(path);
        TNetRequest q;
        q.URL = http.Url(QLatin1String(path));
        for (bool streamed : {false, true}) {
            qint64 received = 0;
            if (streamed)
                q.AoReceber = [&](long, const char*, size_t size) {
                    received += qint64(size);
                    return true;
                };
            const TNetResult r = client.Executar(q);
            EXPECT_FALSE(r.Ok());
            EXPECT_TRUE(r.Excedeu) << r.Erro.toStdString();
            EXPECT_LE(r.Body.size() + received, cNetRespostaMaxPadrao);
        }
    }
}

TEST_F(NetClientTest, AnHttpsPostIsNeverSentOnToPlainHttp)
{
    testsupport::LocalHttpServer http;
    http.server().Post("/ws", [](const httplib::Request&, httplib::Response& res) { res.set_content("claro", "text/plain"); });
    Https https(dir.path());
    const std::string target = http.Url(QStringLiteral("/ws")).toStdString();
    https.server().Post("/ws", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(target, 307); });
    https.server().Post("/seguro", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect("/fim", 307); });
    https.server().Post("/fim", [](const httplib::Request& req, httplib::Response& res) { res.set_content(req.body, "text/plain"); });

    TNetRequest q = Get(https.Url(QStringLiteral("/ws")));
    q.Method = "POST";
    q.Body = "<segredo/>";
    q.SeguirRedirecionamentos = true;
    const TNetResult r = client.Executar(q);
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(http.Requests().empty()) << "the body went out in the clear";

    // a redirection that stays on https is followed
    q.URL = https.Url(QStringLiteral("/seguro"));
    const TNetResult ok = client.Executar(q);
    ASSERT_TRUE(ok.Ok()) << ok.Erro.toStdString();
    EXPECT_EQ(ok.Body, QByteArray("<segredo/>"));
}

TEST_F(NetClientTest, AnswerLongerThanTheLimitIsRefused)
{
    testsupport::LocalHttpServer http;
    const std::string big(300 * 1024, 'x');
    http.server().Get("/grande", [&](const httplib::Request&, httplib::Response& res) { res.set_content(big, "text/plain"); });
    TNetRequest q = Get(http.Url("/grande"));
    q.MaxResposta = 100 * 1024;
    TNetResult r = client.Executar(q);
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(r.Excedeu);
    EXPECT_LE(r.Body.size(), 100 * 1024);
    q.MaxResposta = 300 * 1024;
    r = client.Executar(q);
    ASSERT_TRUE(r.Ok()) << r.Erro.toStdString();
    EXPECT_EQ(r.Body.size(), qsizetype(big.size()));
}

} // namespace
