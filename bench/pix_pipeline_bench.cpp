// A Pix charge created and queried through the providers' request pipeline (token held, request
// documents written, redirection and decoding checks, answer documents read), next to the same
// POST and GET sent raw through the network client to the same local HTTPS server. The pipeline
// must stay within 1.5 times the raw pair.
#include "doda/banking/pix/DODaPIXCD.h"
#include "doda/banking/pix/DODaPIXPSPInter.h"
#include "platform/base/IniFile.h"
#include "platform/net/NetClient.h"
#include "support/TestPki.h"
#include "support/local_server.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const char* const kCob =
    "{\"calendario\":{\"criacao\":\"2026-12-17T10:00:00.000Z\",\"expiracao\":3600},\"txid\":\"abcdefghij0123456789ABCDEF\","
    "\"revisao\":0,\"loc\":{\"id\":7,\"location\":\"pix.example.com/qr/v2/abc\",\"tipoCob\":\"cob\"},"
    "\"location\":\"pix.example.com/qr/v2/abc\",\"status\":\"ATIVA\",\"valor\":{\"original\":\"10.50\"},"
    "\"chave\":\"pix@example.com\"}";

struct Servidor {
    QTemporaryDir dir;
    testpki::Ca ca = testpki::MakeCa();
    testpki::ServerCert srv = testpki::MakeServerCert(ca, QStringLiteral("127.0.0.1"));
    QString caFile;
    QString hosts;
    std::unique_ptr<testsupport::LocalHttpsServer> https;

    Servidor()
    {
        caFile = ca.WritePem(dir.path());
        srv.WritePem(dir.path());
        https = std::make_unique<testsupport::LocalHttpsServer>(srv.CertPath(dir.path()), srv.KeyPath(dir.path()));
        auto cob = [](const httplib::Request& req, httplib::Response& res) {
            res.status = req.method == "GET" ? 200 : 201;
            res.set_content(kCob, "application/json");
        };
        https->server().Post("/oauth/v2/token", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"access_token\":\"t\",\"expires_in\":86400}", "application/json");
        });
        https->server().Post("/pix/v2/cob", cob);
        https->server().Get(R"(/pix/v2/cob/.*)", cob);
        hosts = dir.filePath(QStringLiteral("DODaPIXServicos.ini"));
        platform::TIniFile ini(hosts);
        ini.WriteString(QStringLiteral("Inter"), QStringLiteral("Sandbox"), https->Url(QString()));
        ini.WriteString(QStringLiteral("Geral"), QStringLiteral("CABundle"), caFile);
    }
};

Servidor& Local()
{
    static Servidor s;
    return s;
}

void BM_PixRawPostAndGet(benchmark::State& state)
{
    Servidor& s = Local();
    platform::TNetClient client;
    for (auto _ : state) {
        platform::TNetRequest post;
        post.URL = s.https->Url(QStringLiteral("/pix/v2/cob"));
        post.Method = "POST";
        post.Body = "{\"calendario\":{\"expiracao\":3600},\"valor\":{\"original\":\"10.50\"},\"chave\":\"pix@example.com\"}";
        post.Headers << "Content-Type: application/json" << "Authorization: Bearer t";
        post.CABundle = s.caFile;
        platform::TNetRequest get;
        get.URL = s.https->Url(QStringLiteral("/pix/v2/cob/abcdefghij0123456789ABCDEF"));
        get.Headers << "Authorization: Bearer t";
        get.CABundle = s.caFile;
        const platform::TNetResult a = client.Executar(post);
        const platform::TNetResult b = client.Executar(get);
        if (a.Status != 201 || b.Status != 200) state.SkipWithError("local server did not answer");
        benchmark::DoNotOptimize(b.Body.size());
    }
}

void BM_PixPipelineCreateAndQuery(benchmark::State& state)
{
    Servidor& s = Local();
    doda::SetArquivoServicosPix(s.hosts);
    doda::TDODaPixCD cd;
    cd.ValidarCopiaECola = false;
    doda::TDODaPSPInter psp;
    cd.SetPSP(&psp);
    psp.SetClientID(QStringLiteral("cid"));
    psp.SetClientSecret(QStringLiteral("secret"));
    psp.Autenticar();
    for (auto _ : state) {
        auto& c = psp.EndPointCob.CobSolicitada;
        c.calendario.expiracao = 3600;
        c.valor.original = platform::Currency(10.5);
        c.Setchave(QStringLiteral("pix@example.com"));
        const bool criada = psp.EndPointCob.CriarCobrancaImediata();
        const bool consultada = psp.EndPointCob.ConsultarCobrancaImediata(QStringLiteral("abcdefghij0123456789ABCDEF"));
        if (!criada || !consultada) state.SkipWithError("pipeline failed");
        benchmark::DoNotOptimize(psp.EndPointCob.CobCompleta.txid().size());
    }
    cd.SetPSP(nullptr);
    doda::SetArquivoServicosPix(QString());
}

} // namespace

BENCHMARK(BM_PixRawPostAndGet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixPipelineCreateAndQuery)->Unit(benchmark::kMillisecond);
