// National NFS-e: 50 DPS written, signed and read back through the national provider's writer,
// the component's signer and the reader, next to the raw libxmlsec1 signing of the same 50
// texts (key loaded once, no writer, no reader). Target: the framework adds under 10% to the
// raw signing.
#include "doda/nfse/DODaNFSeX.h"
#include "doda/nfse/DODaNFSeXProviderManager.h"
#include "doda/nfse/providers/DODaNFSeXProviderPadraoNacional.h"
#include "support/TestPki.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <xmlsec/crypto.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmltree.h>

#include <stdexcept>
#include <vector>
#include "support/test_paths.h"

namespace {

using namespace doda;

constexpr int kDocumentos = 50;

void Preencher(TNFSe& n, int i)
{
    n.IdentificacaoRps.Numero = QString::number(1000 + i);
    n.IdentificacaoRps.Serie = QStringLiteral("1");
    n.DataEmissaoRps = QDateTime(QDate(2025, 3, 15), QTime(10, 20, 30));
    n.Competencia = n.DataEmissaoRps;
    n.verAplic = QStringLiteral("Ordavo");
    n.Prestador.Identificacao.SetCpfCnpj(QStringLiteral("12345678000195"));
    n.Prestador.Endereco.UF = QStringLiteral("SP");
    n.Prestador.Endereco.CodigoMunicipio = QStringLiteral("3550308");
    n.Tomador.RazaoSocial = QStringLiteral("Tomador %1").arg(i);
    n.Tomador.Identificacao.SetCpfCnpj(QStringLiteral("12345678909"));
    n.Tomador.Endereco.CodigoMunicipio = QStringLiteral("3550308");
    n.Tomador.Endereco.CEP = QStringLiteral("01001000");
    n.Tomador.Endereco.Logradouro = QStringLiteral("Rua das Flores");
    n.Tomador.Endereco.Numero = QStringLiteral("10");
    n.Tomador.Endereco.Bairro = QStringLiteral("Centro");
    n.Servico.ItemListaServico = QStringLiteral("010701");
    n.Servico.CodigoMunicipio = QStringLiteral("3550308");
    n.Servico.Discriminacao = QStringLiteral("Suporte técnico mensal|Contrato %1").arg(i);
    n.Servico.Valores.ValorServicos = 1000 + i;
}

struct Ambiente {
    QTemporaryDir dir;
    testpki::Ca ca = testpki::MakeCa();
    testpki::A1 a1 = testpki::MakeA1(ca, QStringLiteral("12345678000195"), QStringLiteral("PRESTADORA TESTE"),
                                     QStringLiteral("1234"));
    TDODaNFSeX nfse;
    std::vector<QByteArray> textos; // the 50 unsigned DPS, for the raw signing
    xmlSecKeyPtr chave = nullptr;

    Ambiente()
    {
        for (auto& [nome, criador] : ProvedoresPadraoNacional())
            TDODaNFSeXProviderManager::Registrar(nome, criador);
        QFile origem(testsupport::SourceDir() + QStringLiteral("/tests/fixtures/nfse/nacional/municipios.ini"));
        if (!origem.open(QIODevice::ReadOnly))
            throw std::runtime_error("municipality table fixture missing");
        const QString tabela = dir.filePath(QStringLiteral("municipios.ini"));
        QFile destino(tabela);
        destino.open(QIODevice::WriteOnly);
        destino.write(QString::fromUtf8(origem.readAll()).replace(QStringLiteral("%URL%"), QStringLiteral("https://127.0.0.1:9")).toUtf8());
        destino.close();
        TConfiguracoesNFSe& c = nfse.Configuracoes();
        c.Arquivos().SetIniServicos(tabela);
        c.Arquivos().SetPathSalvar(dir.path());
        c.Arquivos().Salvar = false;
        c.Certificados().SetDadosPFX(a1.pfx);
        c.Certificados().SetSenha(QStringLiteral("1234"));
        c.Geral().SetCodigoMunicipio(3550308);
        if (!nfse.Provider())
            throw std::runtime_error("no national provider");
        for (int i = 0; i < kDocumentos; ++i) {
            TNFSe n;
            Preencher(n, i);
            QString xml, alertas;
            nfse.Provider()->GerarXml(n, xml, alertas);
            textos.push_back(xml.toUtf8());
        }
        // Loads the signer (and initialises the library) before any timing.
        nfse.SSL().Assinar(QString::fromUtf8(textos.front()), QStringLiteral("DPS"), QStringLiteral("infDPS"));
        chave = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(a1.pfx.constData()),
                                             static_cast<xmlSecSize>(a1.pfx.size()), xmlSecKeyDataFormatPkcs12, "1234",
                                             nullptr, nullptr);
        if (!chave)
            throw std::runtime_error("raw key not loaded");
    }
    ~Ambiente() { xmlSecKeyDestroy(chave); }
};

Ambiente& Local()
{
    static Ambiente a;
    return a;
}

// The raw libxmlsec1 enveloped signature of infDPS (C14N, RSA-SHA1, SHA-1, certificate in
// KeyInfo), as the component signs it.
QByteArray AssinarBruto(const QByteArray& texto, xmlSecKeyPtr chave)
{
    xmlDocPtr doc = xmlReadMemory(texto.constData(), static_cast<int>(texto.size()), nullptr, "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    if (!doc)
        throw std::runtime_error("parse");
    xmlNodePtr raiz = xmlDocGetRootElement(doc);
    xmlNodePtr inf = xmlSecFindChild(raiz, BAD_CAST "infDPS", BAD_CAST "http://www.sped.fazenda.gov.br/nfse");
    xmlAttrPtr id = inf ? xmlHasProp(inf, BAD_CAST "Id") : nullptr;
    if (!id)
        throw std::runtime_error("infDPS");
    xmlChar* valor = xmlNodeListGetString(doc, id->children, 1);
    xmlAddID(nullptr, doc, valor, id);
    const QByteArray uri = QByteArray("#") + reinterpret_cast<const char*>(valor);
    xmlFree(valor);
    xmlNodePtr assinatura = xmlSecTmplSignatureCreate(doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, nullptr);
    xmlAddChild(raiz, assinatura);
    xmlNodePtr ref = xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha1Id, nullptr,
                                                     BAD_CAST uri.constData(), nullptr);
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId);
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
    xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr));
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    // The loaded key is lent to the context (no copy), taken back before the context goes.
    ctx->signKey = chave;
    const int rc = xmlSecDSigCtxSign(ctx, assinatura);
    ctx->signKey = nullptr;
    xmlSecDSigCtxDestroy(ctx);
    xmlChar* saida = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(doc, &saida, &tamanho, "UTF-8");
    QByteArray r(reinterpret_cast<const char*>(saida), tamanho);
    xmlFree(saida);
    xmlFreeDoc(doc);
    if (rc < 0)
        throw std::runtime_error("sign");
    return r;
}

void BM_NFSeNacionalGravarAssinarLer50(benchmark::State& state)
{
    Ambiente& a = Local();
    IDODaNFSeXProvider& p = *a.nfse.Provider();
    for (auto _ : state) {
        for (int i = 0; i < kDocumentos; ++i) {
            TNFSe n;
            Preencher(n, i);
            QString xml, alertas;
            p.GerarXml(n, xml, alertas);
            const QString assinado = a.nfse.SSL().Assinar(xml, QStringLiteral("DPS"), QStringLiteral("infDPS"), QString(),
                                                          QString(), QString(), QStringLiteral("Id"));
            TNFSe lido;
            TtpXML tipo{};
            QString tratado;
            p.LerXml(assinado, lido, tipo, tratado);
            benchmark::DoNotOptimize(lido.IdentificacaoRps.Numero);
        }
    }
    state.SetItemsProcessed(state.iterations() * kDocumentos);
}
BENCHMARK(BM_NFSeNacionalGravarAssinarLer50)->Unit(benchmark::kMillisecond);

void BM_NFSeNacionalAssinaturaXmlsecBruta50(benchmark::State& state)
{
    Ambiente& a = Local();
    for (auto _ : state)
        for (const QByteArray& t : a.textos)
            benchmark::DoNotOptimize(AssinarBruto(t, a.chave));
    state.SetItemsProcessed(state.iterations() * kDocumentos);
}
BENCHMARK(BM_NFSeNacionalAssinaturaXmlsecBruta50)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The parts of the framework's time: the component's signer alone on the same 50 texts, and the
// writer and reader alone.
void BM_NFSeNacionalAssinaturaComponente50(benchmark::State& state)
{
    Ambiente& a = Local();
    for (auto _ : state)
        for (const QByteArray& t : a.textos)
            benchmark::DoNotOptimize(a.nfse.SSL().Assinar(QString::fromUtf8(t), QStringLiteral("DPS"),
                                                          QStringLiteral("infDPS"), QString(), QString(), QString(),
                                                          QStringLiteral("Id")));
    state.SetItemsProcessed(state.iterations() * kDocumentos);
}
BENCHMARK(BM_NFSeNacionalAssinaturaComponente50)->Unit(benchmark::kMillisecond);

void BM_NFSeNacionalGravarLer50SemAssinar(benchmark::State& state)
{
    Ambiente& a = Local();
    IDODaNFSeXProvider& p = *a.nfse.Provider();
    for (auto _ : state) {
        for (int i = 0; i < kDocumentos; ++i) {
            TNFSe n;
            Preencher(n, i);
            QString xml, alertas;
            p.GerarXml(n, xml, alertas);
            TNFSe lido;
            TtpXML tipo{};
            QString tratado;
            p.LerXml(xml, lido, tipo, tratado);
            benchmark::DoNotOptimize(lido.IdentificacaoRps.Numero);
        }
    }
    state.SetItemsProcessed(state.iterations() * kDocumentos);
}
BENCHMARK(BM_NFSeNacionalGravarLer50SemAssinar)->Unit(benchmark::kMillisecond);

} // namespace
