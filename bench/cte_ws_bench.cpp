// CT-e web services at volume: one batch of 50 signed CT-e sent to a local HTTPS authority through
// the authorisation service (body, envelope, transport, answer), beside the bare HTTPS post
// (libcurl) of the same envelope bytes. Target: the service within 1.5 times the bare post.
#include "doda/dfe/cte/CTeTesteComum.h"
#include "doda/dfe/cte/DODaCTeComponente.h"
#include "doda/dfe/cte/DODaCTeConhecimentos.h"
#include "doda/dfe/cte/DODaCTeWebServices.h"
#include "support/TestPki.h"
#include "support/local_server.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace doda;
using namespace doda::cte;

constexpr int kCTeBenchDocumentos = 50;

const char* const kCTeBenchResposta =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
    "<soap:Body><cteRecepcaoLoteResult xmlns=\"http://www.portalfiscal.inf.br/cte/wsdl/CteRecepcao\"><retEnviCte versao=\"3.00\" "
    "xmlns=\"http://www.portalfiscal.inf.br/cte\"><tpAmb>2</tpAmb><cUF>35</cUF><verAplic>SP</verAplic><cStat>103</cStat>"
    "<xMotivo>Lote recebido com sucesso</xMotivo><infRec><nRec>351000000000001</nRec>"
    "<dhRecbto>2026-12-17T10:31:00-03:00</dhRecbto><tMed>1</tMed></infRec></retEnviCte></cteRecepcaoLoteResult>"
    "</soap:Body></soap:Envelope>";

// The component with its service table in a temporary folder, and the local authority.
struct CTeBenchAmbiente {
    QTemporaryDir dir;
    testpki::ServerCert srv = testpki::MakeServerCert(cteteste::PkiCTe::Instancia().ca, QStringLiteral("127.0.0.1"));
    QString caFile;
    std::unique_ptr<testsupport::LocalHttpsServer> https;
    TDODaCTe cte;

    CTeBenchAmbiente()
    {
        caFile = cteteste::PkiCTe::Instancia().ca.WritePem(dir.path());
        srv.WritePem(dir.path());
        https = std::make_unique<testsupport::LocalHttpsServer>(srv.CertPath(dir.path()), srv.KeyPath(dir.path()));
        https->server().Post("/lote", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kCTeBenchResposta, "application/soap+xml; charset=utf-8");
        });
        const QString base = https->Url(QString());
        QFile f(dir.filePath(QStringLiteral("servicos.ini")));
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("arquivo");
        f.write((QStringLiteral("[CTe_SP_H]\nCTeRecepcao_3.00=") + base + QStringLiteral("/lote\nURL-QRCode=") + base +
                 QStringLiteral("/qrcode\n"))
                    .toUtf8());
        f.close();
        TConfiguracoesCTe& c = cte.Configuracoes();
        c.WebServices().SetUF(QStringLiteral("SP"));
        c.WebServices().Ambiente = TDODaTipoAmbiente::taHomologacao;
        c.Geral().VersaoDF = TVersaoCTe::ve300;
        c.Geral().Salvar = false;
        c.Arquivos().Salvar = false;
        c.Arquivos().SetPathSalvar(dir.path());
        c.Arquivos().SetPathSchemas(cteteste::PastaSchemasCTe(true));
        c.Arquivos().SetIniServicos(f.fileName());
        c.Certificados().SetDadosPFX(cteteste::PkiCTe::Instancia().a1.pfx);
        c.Certificados().SetSenha(QStringLiteral("1234"));
        cte.SSL().SetCABundle(caFile);
        // 50 road CT-e 3.00 with ten NF-e each, signed once.
        for (int i = 1; i <= kCTeBenchDocumentos; ++i) {
            Conhecimento* doc = cte.Conhecimentos->Add();
            cteteste::PreencherRodo400(*doc->CTe, 10);
            doc->CTe->infCte->versao = 3.00;
            doc->CTe->ide->tpAmb = TDODaTipoAmbiente::taHomologacao;
            doc->CTe->ide->nCT = i;
            doc->Assinar();
        }
    }
};

CTeBenchAmbiente& CTeBenchLocal()
{
    static CTeBenchAmbiente a;
    return a;
}

void BM_CTeLote50RoundTrip(benchmark::State& state)
{
    CTeBenchAmbiente& a = CTeBenchLocal();
    TCTeRecepcao& r = *a.cte.WebServices->Enviar;
    for (auto _ : state) {
        r.Lote = QStringLiteral("1");
        r.Sincrono = false;
        if (!r.ExecutarChamada()) throw std::runtime_error("lote recusado");
    }
    state.SetLabel(QStringLiteral("%1 bytes").arg(r.EnvelopeSoap.toUtf8().size()).toStdString());
}
BENCHMARK(BM_CTeLote50RoundTrip)->Unit(benchmark::kMillisecond);

size_t CTeBenchJuntar(char* data, size_t size, size_t count, void* arg)
{
    static_cast<std::string*>(arg)->append(data, size * count);
    return size * count;
}

void BM_CTeLote50BareHttpsPost(benchmark::State& state)
{
    CTeBenchAmbiente& a = CTeBenchLocal();
    TCTeRecepcao& r = *a.cte.WebServices->Enviar;
    r.Lote = QStringLiteral("1");
    r.Sincrono = false;
    if (!r.ExecutarChamada()) throw std::runtime_error("lote recusado");
    const QByteArray corpo = r.EnvelopeSoap.toUtf8();
    const QByteArray url = a.https->Url(QStringLiteral("/lote")).toUtf8();
    const QByteArray ca = a.caFile.toLocal8Bit();
    for (auto _ : state) {
        CURL* c = curl_easy_init();
        std::string resposta;
        curl_slist* cab = curl_slist_append(nullptr, "Content-Type: application/soap+xml; charset=utf-8");
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
        curl_easy_setopt(c, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, cab);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, corpo.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(corpo.size()));
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, CTeBenchJuntar);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &resposta);
        if (curl_easy_perform(c) != CURLE_OK) throw std::runtime_error("post falhou");
        benchmark::DoNotOptimize(resposta.data());
        curl_slist_free_all(cab);
        curl_easy_cleanup(c);
    }
    state.SetLabel(QStringLiteral("%1 bytes").arg(corpo.size()).toStdString());
}
BENCHMARK(BM_CTeLote50BareHttpsPost)->Unit(benchmark::kMillisecond);

} // namespace
