// NF-e web services at volume. 100,000 QR-code texts (version 2, online) beside the bare OpenSSL
// SHA-1 of the same 100,000 hash inputs: the QR text should stay under three times the digest. And
// one batch of 50 signed NF-e sent to a local HTTPS authority through the submission service,
// beside the bare HTTPS post (libcurl) of the same envelope bytes.
#include "doda/dfe/nfe/NFeEscritaComum.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"
#include "doda/dfe/nfe/DODaNFeWebServices.h"
#include "support/TestPki.h"
#include "support/local_server.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>
#include <vector>
#include "support/test_paths.h"

namespace {

using namespace doda;

constexpr int kQRCodes = 100000;
constexpr int kNotas = 50;
const QString kCSC = QStringLiteral("CSCBENCH0123456789");

const char* const kResposta =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
    "<soap:Body><nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4\"><retEnviNFe versao=\"4.00\" "
    "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>103</cStat>"
    "<xMotivo>Lote recebido com sucesso</xMotivo><cUF>35</cUF><dhRecbto>2026-12-17T10:31:00-03:00</dhRecbto>"
    "<infRec><nRec>351000000000001</nRec><tMed>1</tMed></infRec></retEnviNFe></nfeResultMsg></soap:Body></soap:Envelope>";

// The component, its service table and schema folder in a temporary folder, and the local authority.
struct Ambiente {
    QTemporaryDir dir;
    testpki::ServerCert srv = testpki::MakeServerCert(nfeescrita::Pki::Instancia().ca, QStringLiteral("127.0.0.1"));
    QString caFile;
    std::unique_ptr<testsupport::LocalHttpsServer> https;
    TDODaNFe nfe;

    Ambiente()
    {
        caFile = nfeescrita::Pki::Instancia().ca.WritePem(dir.path());
        srv.WritePem(dir.path());
        https = std::make_unique<testsupport::LocalHttpsServer>(srv.CertPath(dir.path()), srv.KeyPath(dir.path()));
        https->server().Post("/autorizacao", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kResposta, "application/soap+xml; charset=utf-8");
        });
        const QString base = https->Url(QString());
        Escrever(QStringLiteral("servicos.ini"),
                 QStringLiteral("[NFe_SP_H]\nNfeAutorizacao_4.00=") + base + QStringLiteral("/autorizacao\n[NFCe_SP_H]\n"
                                                                                          "URL-QRCode=https://sefaz.teste/qrcode\n"));
        QDir().mkpath(dir.filePath(QStringLiteral("schemas")));
        Escrever(QStringLiteral("schemas/leiaute.xsd"), QStringLiteral("<xs:schema/>"));
        TConfiguracoesNFe& c = nfe.Configuracoes();
        c.WebServices().SetUF(QStringLiteral("SP"));
        c.WebServices().Ambiente = TDODaTipoAmbiente::taHomologacao;
        c.Geral().SetIdCSC(QStringLiteral("1"));
        c.Geral().SetCSC(kCSC);
        c.Geral().Salvar = false;
        c.Arquivos().Salvar = false;
        c.Arquivos().SetPathSalvar(dir.path());
        c.Arquivos().SetPathSchemas(dir.filePath(QStringLiteral("schemas")));
        c.Arquivos().SetIniServicos(dir.filePath(QStringLiteral("servicos.ini")));
        c.Certificados().SetDadosPFX(nfeescrita::Pki::Instancia().a1.pfx);
        c.Certificados().SetSenha(QStringLiteral("1234"));
        nfe.SSL().SetCABundle(caFile);
    }
    void Escrever(const QString& nome, const QString& texto)
    {
        QFile f(dir.filePath(nome));
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("arquivo");
        f.write(texto.toUtf8());
    }
};

Ambiente& Local()
{
    static Ambiente a;
    return a;
}

// An NFC-e with its key and digest set, numbered `numero`.
std::unique_ptr<TNFe> NFCe(int numero)
{
    auto d = std::make_unique<TNFe>();
    nfeescrita::PreencherNFe(*d, 65);
    d->ide->nNF = numero;
    d->infNFe->Id = QStringLiteral("NFe") + MontarChaveAcesso(35, d->ide->dEmi, d->emit->CNPJCPF, 65, 1, numero, 1, d->ide->cNF);
    d->Signature->DigestValue = QStringLiteral("q1w2e3r4t5y6u7i8o9p0AbCdEfG=");
    return d;
}

void BM_NFeMontarQRCodeV2_100k(benchmark::State& state)
{
    Ambiente& a = Local();
    std::vector<std::unique_ptr<TNFe>> docs;
    for (int i = 0; i < 100; ++i) docs.push_back(NFCe(i + 1));
    for (auto _ : state) {
        for (int i = 0; i < kQRCodes; ++i) {
            const QString qr = a.nfe.MontarQRCode(*docs[static_cast<size_t>(i % 100)]);
            benchmark::DoNotOptimize(qr.constData());
        }
    }
    state.SetItemsProcessed(state.iterations() * kQRCodes);
}
BENCHMARK(BM_NFeMontarQRCodeV2_100k)->Unit(benchmark::kMillisecond);

void BM_NFeSha1Bare_100k(benchmark::State& state)
{
    std::vector<QByteArray> textos;
    for (int i = 0; i < 100; ++i) {
        const auto d = NFCe(i + 1);
        textos.push_back((ChaveSemPrefixo(d->infNFe->Id) + QStringLiteral("|2|2|1") + kCSC).toUtf8());
    }
    unsigned char digest[SHA_DIGEST_LENGTH];
    for (auto _ : state) {
        for (int i = 0; i < kQRCodes; ++i) {
            const QByteArray& t = textos[static_cast<size_t>(i % 100)];
            SHA1(reinterpret_cast<const unsigned char*>(t.constData()), static_cast<size_t>(t.size()), digest);
            benchmark::DoNotOptimize(digest);
        }
    }
    state.SetItemsProcessed(state.iterations() * kQRCodes);
}
BENCHMARK(BM_NFeSha1Bare_100k)->Unit(benchmark::kMillisecond);

// 50 NF-e signed once; each iteration sends them as one asynchronous batch.
void PrepararLote(Ambiente& a)
{
    a.nfe.Configuracoes().Geral().SetModeloDF(TdfeModeloDF::moNFe);
    if (a.nfe.Documentos->Count() == kNotas) return;
    a.nfe.Documentos->Clear();
    for (int i = 1; i <= kNotas; ++i) {
        NotaFiscal* n = a.nfe.Documentos->Add();
        nfeescrita::PreencherNFe(*n->NFe, 55);
        n->NFe->ide->nNF = i;
        n->Assinar();
    }
}

void BM_NFeLote50RoundTrip(benchmark::State& state)
{
    Ambiente& a = Local();
    PrepararLote(a);
    TNFeRecepcao& r = *a.nfe.Servicos->Recepcao;
    for (auto _ : state) {
        r.Lote = QStringLiteral("1");
        r.Sincrono = false;
        if (!r.ExecutarChamada()) throw std::runtime_error("lote recusado");
    }
    state.SetLabel(QStringLiteral("%1 bytes").arg(r.EnvelopeSoap.toUtf8().size()).toStdString());
}
BENCHMARK(BM_NFeLote50RoundTrip)->Unit(benchmark::kMillisecond);

size_t Juntar(char* data, size_t size, size_t count, void* arg)
{
    static_cast<std::string*>(arg)->append(data, size * count);
    return size * count;
}

void BM_NFeLote50BareHttpsPost(benchmark::State& state)
{
    Ambiente& a = Local();
    PrepararLote(a);
    TNFeRecepcao& r = *a.nfe.Servicos->Recepcao;
    r.Lote = QStringLiteral("1");
    r.Sincrono = false;
    if (!r.ExecutarChamada()) throw std::runtime_error("lote recusado");
    const QByteArray corpo = r.EnvelopeSoap.toUtf8();
    const QByteArray url = a.https->Url(QStringLiteral("/autorizacao")).toUtf8();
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
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Juntar);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &resposta);
        if (curl_easy_perform(c) != CURLE_OK) throw std::runtime_error("post falhou");
        benchmark::DoNotOptimize(resposta.data());
        curl_slist_free_all(cab);
        curl_easy_cleanup(c);
    }
    state.SetLabel(QStringLiteral("%1 bytes").arg(corpo.size()).toStdString());
}
BENCHMARK(BM_NFeLote50BareHttpsPost)->Unit(benchmark::kMillisecond);

} // namespace
