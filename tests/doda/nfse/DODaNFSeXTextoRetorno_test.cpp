// The one-pass clean-up steps of NFS-e answers give, byte for byte, what the DFe base's steps give:
// on the cases where the order of the base's passes matters, and on texts mixed from the pieces
// those steps react to. The SOAP body of an answer is found by its tag in any case and prefix.
#include "ABRASFTeste.h"

#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/nfse/DODaNFSeXSoapPerfil.h"
#include "doda/nfse/DODaNFSeXTextoRetorno.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <random>

using namespace doda;

namespace {

struct Passo {
    const char* nome;
    std::function<QString(const QString&)> rapido, base;
};

const Passo kPassos[] = {
    {"decode", TextoRetornoDecodificado, DecodeHTMLEntities},
    {"blanks", TextoRetornoSemEspacosEntreTags, RetirarEspacosEntreTags},
    {"prefixes", TextoRetornoSemPrefixos, RemoverPrefixosNamespace},
    {"normalise", TextoRetornoNormalizado, NormalizarTextoRetorno},
};

void Comparar(const QString& texto)
{
    for (const Passo& p : kPassos) {
        EXPECT_EQ(p.rapido(texto), p.base(texto)) << p.nome << ": " << texto.toStdString();
    }
}

} // namespace

TEST(DODaNFSeXTextoRetorno, SameResultAsTheBaseStepsOnTheirHardCases)
{
    const char* casos[] = {
        "",
        "sem nada",
        "&lt;a&gt;x&amp;amp;y&lt;/a&gt;",
        "&;&amp&lt &#;&#x;&#65;&#x42;&#X43;&#0;&#1114112;&#x10FFFF;&abcdefghij;&abcdefghi;",
        "&a&amp;b &quot;&apos;&amp",
        "a&#55296;b&#xD800;",
        "<ns1:a><ns1:ns2:b/></ns1:a><ns2:ns1:c/></nfse:x><tc:y/><m:z/></s01:w><ns1:/ns2:q/><ns6:r/>",
        "<</<ns1:",
        "<a> \r\n <b>  x  </b>\t<c>\n</c> y <",
        ">   ",
        "  <a>",
        "a\nb<br >c<br>d</br>e&#xD;f&#xd;g&amp;lt;h&amp;gt;i&#13;j\tk\rl",
        "&amp;&#xD;lt;<b&#13;r>",
    };
    for (const char* c : casos)
        Comparar(QString::fromUtf8(c));
}

TEST(DODaNFSeXTextoRetorno, SameResultAsTheBaseStepsOnMixedTexts)
{
    const QStringList pedacos{QStringLiteral("<"),      QStringLiteral(">"),     QStringLiteral("/"),
                              QStringLiteral(" "),      QStringLiteral("\n"),    QStringLiteral("\r"),
                              QStringLiteral("\t"),     QStringLiteral("&"),     QStringLiteral(";"),
                              QStringLiteral("amp"),    QStringLiteral("lt"),    QStringLiteral("#x"),
                              QStringLiteral("#"),      QStringLiteral("41"),    QStringLiteral("ns1:"),
                              QStringLiteral("nfse:"),  QStringLiteral("s01:"),  QStringLiteral("br"),
                              QStringLiteral("xD"),     QStringLiteral("13"),    QStringLiteral("Valor"),
                              QStringLiteral("ç")};
    std::mt19937 gerador(20250310);
    std::uniform_int_distribution<int> escolha(0, static_cast<int>(pedacos.size()) - 1);
    for (int n = 0; n < 3000; ++n) {
        QString texto;
        for (int k = 0; k < 24; ++k)
            texto += pedacos.at(escolha(gerador));
        Comparar(texto);
    }
}

TEST(DODaNFSeXTextoRetorno, SoapBodyContentIsFoundInAnyCaseAndPrefix)
{
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    abrasfteste::Preparar(nfse, dir.path(), 3101409);
    TDODaNFSeXWebserviceSoapPerfil cliente(&nfse, TMetodo::tmRecepcionar, QStringLiteral("https://127.0.0.1:9"),
                                           PerfilEloTech203(), QString());
    const std::pair<const char*, const char*> casos[] = {
        {"<soap:Envelope><soap:Body><a/></soap:Body></soap:Envelope>", "<a/>"},
        {"<S:Envelope><S:BODY xmlns:x=\"y\"><a/></s:body></S:Envelope>", "<a/>"},
        {"<x:Body><a/></x:Body><body\n id=\"1\"><b/></BODY>", "<b/>"},
        {"<s-1.x_:body>&lt;a/&gt;</S-1.X_:Body>", "&lt;a/&gt;"},
        {"<soap:Bodyx><a/></soap:Bodyx>", nullptr},
        {"<soap:Body/><a/>", nullptr},
        {"<soap:Body></soap:Body>", nullptr},
        {"<soap:Body><a/>", nullptr},
        {"<1x:Body><a/></1x:Body>", nullptr},
        {"sem marcas", nullptr},
    };
    for (const auto& [envelope, conteudo] : casos) {
        const QString xml = QString::fromUtf8(envelope);
        EXPECT_EQ(cliente.ExtrairBody(xml), conteudo ? QString::fromUtf8(conteudo) : xml) << envelope;
    }
}
