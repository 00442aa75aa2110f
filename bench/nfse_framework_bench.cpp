// NFS-e framework: 50 documents written and read back through the writer and reader bases (target
// under 20 ms for the 50), and one service call through the web-service client and the provider's
// workflow against a local HTTPS server next to the same exchange through the bare HTTPS client
// (target: under 2 ms more per call).
#include "doda/nfse/NFSeTeste.h"
#include "support/TestPki.h"
#include "support/local_server.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include "support/test_paths.h"

namespace {

using namespace doda;

constexpr int kDocumentos = 50;

const char kResposta[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
                         "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><Resposta>"
                         "<Situacao>4</Situacao></Resposta></s:Body></s:Envelope>";

struct Ambiente {
    QTemporaryDir dir;
    testpki::Ca ca = testpki::MakeCa();
    testpki::ServerCert srv = testpki::MakeServerCert(ca, QStringLiteral("127.0.0.1"));
    std::unique_ptr<testsupport::LocalHttpsServer> https;
    TDODaNFSeX nfse;

    Ambiente()
    {
        const QString caFile = ca.WritePem(dir.path());
        srv.WritePem(dir.path());
        https = std::make_unique<testsupport::LocalHttpsServer>(srv.CertPath(dir.path()), srv.KeyPath(dir.path()));
        https->server().Post("/betha", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kResposta, "text/xml; charset=utf-8");
        });
        nfseteste::Preparar(nfse, dir.path(), https->Url(QString()));
        nfse.SSL().SetCABundle(caFile);
        nfse.Configuracoes().Geral().SetCodigoMunicipio(3550308);
        nfse.Provider()->GetConfigGeral().UsarCertificadoCliente = false;
        nfse.SSL().SetUseCertificateHTTP(false);
    }
};

Ambiente& Local()
{
    static Ambiente a;
    return a;
}

void BM_NFSeGravarELer50Documentos(benchmark::State& state)
{
    Ambiente& a = Local();
    for (auto _ : state) {
        for (int d = 0; d < kDocumentos; ++d) {
            TNFSe n;
            n.IdentificacaoRps.Numero = QString::number(d + 1);
            for (int i = 0; i < 3; ++i) {
                TItemServicoCollectionItem* it = n.Servico.ItemServico.New();
                it->Descricao = QStringLiteral("Serviço %1").arg(i);
                it->ItemListaServico = QStringLiteral("01.07");
                it->Quantidade = i + 1;
                it->ValorUnitario = 10.5;
                it->ValorTotal = 10.5 * (i + 1);
                it->BaseCalculo = it->ValorTotal;
                it->Aliquota = 2;
            }
            nfseteste::TGeradorTeste gerador(a.nfse.Provider());
            gerador.FNFSe = &n;
            gerador.FormatoDiscriminacao = TFormatoDiscriminacao::fdTabulado;
            gerador.GerarXml();
            const QString xml = gerador.TextoGerado();

            TNFSe lido;
            nfseteste::TLeitorTeste leitor(a.nfse.Provider());
            leitor.FNFSe = &lido;
            leitor.Arquivo = xml;
            leitor.LerXml();
            leitor.LerDiscriminacao(n.Servico.Discriminacao);
            if (lido.Servico.ItemServico.Count() != 3)
                throw std::runtime_error("leitura incompleta");
        }
    }
    state.SetItemsProcessed(state.iterations() * kDocumentos);
}
BENCHMARK(BM_NFSeGravarELer50Documentos)->Unit(benchmark::kMillisecond);

void BM_NFSeChamadaPeloClienteWebService(benchmark::State& state)
{
    Ambiente& a = Local();
    for (auto _ : state) {
        a.nfse.ConsultarSituacao(QStringLiteral("P1"));
        if (!a.nfse.WebService().ConsultaSituacao.Sucesso)
            throw std::runtime_error("chamada falhou");
    }
}
BENCHMARK(BM_NFSeChamadaPeloClienteWebService)->Unit(benchmark::kMillisecond);

void BM_NFSeMesmaChamadaPeloClienteHttps(benchmark::State& state)
{
    Ambiente& a = Local();
    const QString url = a.https->Url(QStringLiteral("/betha"));
    const QString envelope = QStringLiteral(
        "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Header/>"
        "<soapenv:Body><Dados><ConsultarSituacaoLoteRpsEnvio><Protocolo>P1</Protocolo>"
        "</ConsultarSituacaoLoteRpsEnvio></Dados></soapenv:Body></soapenv:Envelope>");
    for (auto _ : state) {
        const QString r = a.nfse.SSL().Enviar(envelope, url, QStringLiteral("urn:teste/ConsultarSituacao"),
                                              QStringLiteral("text/xml; charset=utf-8"));
        benchmark::DoNotOptimize(r.size());
    }
}
BENCHMARK(BM_NFSeMesmaChamadaPeloClienteHttps)->Unit(benchmark::kMillisecond);

} // namespace
