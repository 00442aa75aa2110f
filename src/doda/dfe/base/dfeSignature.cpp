#include "doda/dfe/base/dfeSignature.h"

namespace doda::dfeSignature {

namespace {
const QString kNsDSig = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");
const QString kC14N = QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
} // namespace

TSignature::TSignature() : FGerador(std::make_unique<TGerador>()) {}

bool TSignature::GerarXML()
{
    TGerador& g = *FGerador;
    g.ArquivoFormatoXML.clear();
    g.Opcoes().TagVaziaNoFormatoResumido = false;
    // The self-closing method elements are written with the indent flag; these items bring the
    // level back to their siblings' depth.
    g.TagsReduzIdentacao = QStringLiteral("|Reference URI|SignatureMethod|Transform Algorithm=\"http://www.w3.org/TR/2001/"
                                          "|/Transforms|/Reference|");

    const auto algoritmo = [](const QString& elemento, const QString& id) -> QString {
        return elemento + QStringLiteral(" Algorithm=\"") + id + QStringLiteral("\" /");
    };
    g.EscreverGrupo(QStringLiteral("Signature xmlns=\"") + kNsDSig + u'"', QStringLiteral("XS01"), true);
    g.EscreverGrupo(QStringLiteral("SignedInfo"), QStringLiteral("XS02"), true);
    g.EscreverGrupo(algoritmo(QStringLiteral("CanonicalizationMethod"), kC14N), QStringLiteral("XS03"), true);
    g.EscreverGrupo(algoritmo(QStringLiteral("SignatureMethod"), kNsDSig + QStringLiteral("rsa-sha1")),
                    QStringLiteral("XS05"), true);
    g.EscreverGrupo(QStringLiteral("Reference URI=\"") + URI + u'"', QStringLiteral("XS07"), true);
    g.EscreverGrupo(QStringLiteral("Transforms"), QStringLiteral("XS10"), true);
    g.EscreverGrupo(algoritmo(QStringLiteral("Transform"), kNsDSig + QStringLiteral("enveloped-signature")),
                    QStringLiteral("SX12"), true);
    g.EscreverGrupo(algoritmo(QStringLiteral("Transform"), kC14N), QStringLiteral("SX12"), true);
    g.EscreverGrupo(QStringLiteral("/Transforms"), QString(), true);
    g.EscreverGrupo(algoritmo(QStringLiteral("DigestMethod"), kNsDSig + QStringLiteral("sha1")),
                    QStringLiteral("XS15"), true);
    g.GerarCampo(tcxTexto, QStringLiteral("XS17"), QStringLiteral("DigestValue"), 0, 999, 1, DigestValue,
                 QStringLiteral("Digest Value"), false);
    g.EscreverGrupo(QStringLiteral("/Reference"), QString(), true);
    g.EscreverGrupo(QStringLiteral("/SignedInfo"), QString(), true);
    g.GerarCampo(tcxTexto, QStringLiteral("XS18"), QStringLiteral("SignatureValue"), 0, 999, 1, SignatureValue,
                 QStringLiteral("Signature Value"), false);
    g.EscreverGrupo(QStringLiteral("KeyInfo"), QStringLiteral("XS19"), true);
    g.EscreverGrupo(QStringLiteral("X509Data"), QStringLiteral("XS20"), true);
    g.GerarCampo(tcxTexto, QStringLiteral("XS21"), QStringLiteral("X509Certificate"), 0, 999, 1, X509Certificate,
                 QStringLiteral("X509 Certificate"), false);
    g.EscreverGrupo(QStringLiteral("/X509Data"), QString(), true);
    g.EscreverGrupo(QStringLiteral("/KeyInfo"), QString(), true);
    g.EscreverGrupo(QStringLiteral("/Signature"), QString(), true);
    return g.ListaDeAlertas.isEmpty();
}

void TSignature::Assign(const TSignature& origem)
{
    URI = origem.URI;
    DigestValue = origem.DigestValue;
    SignatureValue = origem.SignatureValue;
    X509Certificate = origem.X509Certificate;
}

} // namespace doda::dfeSignature
