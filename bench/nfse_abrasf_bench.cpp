// ABRASF 2.x: 50 RPS written by the layout's writer, signed through the component's signer and
// read back by the layout's reader, next to the raw signing of the same 50 texts straight through
// the xmlsec1 library (key loaded once, template, sign, dump). Target: the framework adds under
// 10% to the raw signing.
#include "doda/nfse/ABRASFTeste.h"
#include "support/TestPki.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <xmlsec/crypto.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <stdexcept>
#include <vector>
#include "support/test_paths.h"

namespace {

using namespace doda;

constexpr int kRps = 50;

struct Ambiente {
    QTemporaryDir dir;
    testpki::Ca ca = testpki::MakeCa();
    testpki::A1 a1 = testpki::MakeA1(ca, QStringLiteral("11222333000181"), QStringLiteral("EMPRESA TESTE LTDA"),
                                     QStringLiteral("1234"));
    TDODaNFSeX nfse;
    std::vector<QByteArray> textos; // the 50 RPS as written, for the raw signing
    xmlSecKeyPtr chave = nullptr;

    Ambiente()
    {
        abrasfteste::Preparar(nfse, dir.path(), abrasfteste::kMunicipioADPM);
        nfse.Configuracoes().Certificados().SetDadosPFX(a1.pfx);
        nfse.Configuracoes().Certificados().SetSenha(QStringLiteral("1234"));
        for (int i = 0; i < kRps; ++i) {
            TNFSe n;
            abrasfteste::PreencherRps(n, QString::number(i + 1));
            QString xml, alertas;
            nfse.Provider()->GerarXml(n, xml, alertas);
            textos.push_back(xml.toUtf8());
        }
        // The signer sets the library up; one signing through it first.
        nfse.SSL().Assinar(QString::fromUtf8(textos.front()), QStringLiteral("Rps"),
                           QStringLiteral("InfDeclaracaoPrestacaoServico"), QString(), QString(), QString(),
                           QStringLiteral("Id"));
        chave = xmlSecCryptoAppPkcs12LoadMemory(reinterpret_cast<const xmlSecByte*>(a1.pfx.constData()),
                                                static_cast<xmlSecSize>(a1.pfx.size()), "1234", nullptr, nullptr);
        if (!chave)
            throw std::runtime_error("PKCS#12 not loaded");
    }
};

Ambiente& Local()
{
    static Ambiente a;
    return a;
}

// One text signed with the library alone: enveloped signature of the declaration, inclusive
// canonicalisation, RSA-SHA1 as the signer's default, the certificate in KeyInfo.
QByteArray AssinarDireto(const QByteArray& texto, xmlSecKeyPtr chave)
{
    xmlDocPtr doc = xmlReadMemory(texto.constData(), static_cast<int>(texto.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!doc)
        throw std::runtime_error("parse");
    xmlNodePtr raiz = xmlDocGetRootElement(doc);
    xmlNodePtr alvo = xmlSecFindNode(raiz, BAD_CAST "InfDeclaracaoPrestacaoServico", BAD_CAST "http://www.abrasf.org.br/nfse.xsd");
    xmlAttrPtr id = alvo ? xmlHasProp(alvo, BAD_CAST "Id") : nullptr;
    if (!id)
        throw std::runtime_error("no Id");
    xmlChar* valor = xmlNodeListGetString(doc, id->children, 1);
    xmlAddID(nullptr, doc, valor, id);
    const QByteArray uri = QByteArray("#") + reinterpret_cast<const char*>(valor);
    xmlFree(valor);
    xmlNodePtr assinatura = xmlSecTmplSignatureCreate(doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, nullptr);
    xmlAddChild(raiz, assinatura);
    xmlNodePtr ref = xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha1Id, nullptr, BAD_CAST uri.constData(), nullptr);
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId);
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
    xmlSecTmplX509DataAddCertificate(xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr)));
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    ctx->signKey = xmlSecKeyDuplicate(chave);
    const int rc = xmlSecDSigCtxSign(ctx, assinatura);
    xmlSecDSigCtxDestroy(ctx);
    xmlChar* saida = nullptr;
    int tamanho = 0;
    xmlDocDumpMemory(doc, &saida, &tamanho);
    QByteArray r(reinterpret_cast<const char*>(saida), tamanho);
    xmlFree(saida);
    xmlFreeDoc(doc);
    if (rc < 0)
        throw std::runtime_error("sign");
    return r;
}

void BM_ABRASFEscreverAssinarLer50Rps(benchmark::State& state)
{
    Ambiente& a = Local();
    IDODaNFSeXProvider& p = *a.nfse.Provider();
    for (auto _ : state) {
        for (int i = 0; i < kRps; ++i) {
            TNFSe n;
            abrasfteste::PreencherRps(n, QString::number(i + 1));
            QString xml, alertas;
            p.GerarXml(n, xml, alertas);
            const QString assinado =
                a.nfse.SSL().Assinar(xml, QStringLiteral("Rps"), QStringLiteral("InfDeclaracaoPrestacaoServico"),
                                     QString(), QString(), QString(), QStringLiteral("Id"));
            TNFSe lido;
            TtpXML tipo;
            QString tratado;
            p.LerXml(assinado, lido, tipo, tratado);
            benchmark::DoNotOptimize(lido.IdentificacaoRps.Numero);
        }
    }
}
BENCHMARK(BM_ABRASFEscreverAssinarLer50Rps)->Unit(benchmark::kMillisecond);

void BM_ABRASFAssinaturaXmlsecDireta50Rps(benchmark::State& state)
{
    Ambiente& a = Local();
    for (auto _ : state)
        for (const QByteArray& t : a.textos)
            benchmark::DoNotOptimize(AssinarDireto(t, a.chave));
}
BENCHMARK(BM_ABRASFAssinaturaXmlsecDireta50Rps)->Unit(benchmark::kMillisecond);

} // namespace
