// 200 HTTPS requests to a local server through the network client, next to the same 200 through
// one bare libcurl handle with the same verification: the client must cost at most 10% more.
// Both open a connection and make a full handshake for each request, as the client does.
#include "platform/net/NetClient.h"
#include "support/TestPki.h"
#include "support/local_server.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int kPedidos = 200;

struct Servidor {
    QTemporaryDir dir;
    testpki::Ca ca = testpki::MakeCa();
    testpki::ServerCert srv = testpki::MakeServerCert(ca, QStringLiteral("127.0.0.1"));
    QString caFile;
    std::unique_ptr<testsupport::LocalHttpsServer> https;

    Servidor()
    {
        caFile = ca.WritePem(dir.path());
        srv.WritePem(dir.path());
        https = std::make_unique<testsupport::LocalHttpsServer>(srv.CertPath(dir.path()), srv.KeyPath(dir.path()));
        https->server().Get("/status", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<retConsStatServ><cStat>107</cStat></retConsStatServ>", "text/xml");
        });
    }
};

Servidor& Local()
{
    static Servidor s;
    return s;
}

size_t Juntar(char* data, size_t size, size_t count, void* arg)
{
    static_cast<std::string*>(arg)->append(data, size * count);
    return size * count;
}

void BM_NetBareCurlHandle200Https(benchmark::State& state)
{
    Servidor& s = Local();
    const QByteArray url = s.https->Url(QStringLiteral("/status")).toUtf8();
    const QByteArray ca = s.caFile.toLocal8Bit();
    for (auto _ : state) {
        CURL* c = curl_easy_init();
        std::string body;
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_SESSIONID_CACHE, 0L);
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
        curl_easy_setopt(c, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Juntar);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
        for (int i = 0; i < kPedidos; ++i) {
            body.clear();
            if (curl_easy_perform(c) != CURLE_OK) throw std::runtime_error("pedido falhou");
            benchmark::DoNotOptimize(body.data());
        }
        curl_easy_cleanup(c);
    }
    state.SetItemsProcessed(state.iterations() * kPedidos);
}
BENCHMARK(BM_NetBareCurlHandle200Https)->Unit(benchmark::kMillisecond);

void BM_NetClient200Https(benchmark::State& state)
{
    Servidor& s = Local();
    platform::TNetRequest q;
    q.URL = s.https->Url(QStringLiteral("/status"));
    q.CABundle = s.caFile;
    q.TimeOutConexao = 5000;
    q.TimeOutTotal = 5000;
    for (auto _ : state) {
        platform::TNetClient client;
        for (int i = 0; i < kPedidos; ++i) {
            const platform::TNetResult r = client.Executar(q);
            if (!r.Ok()) throw std::runtime_error("pedido falhou");
            benchmark::DoNotOptimize(r.Body.constData());
        }
    }
    state.SetItemsProcessed(state.iterations() * kPedidos);
}
BENCHMARK(BM_NetClient200Https)->Unit(benchmark::kMillisecond);

} // namespace
