#include "doda/dfe/base/dfeConsReciDFe.h"

#include "doda/dfe/base/dfeConversao.h"

namespace doda::dfeConsReciDFe {

TConsReciDFe::TConsReciDFe(const QString& versao, const QString& namespaceDecl, const QString& tagGrupo)
    : FGerador(std::make_unique<TGerador>()), FVersao(versao), FNamespace(namespaceDecl), FTagGrupo(tagGrupo)
{
}

bool TConsReciDFe::GerarXML()
{
    TGerador& g = *FGerador;
    g.ArquivoFormatoXML.clear();
    g.EscreverGrupo(QStringLiteral("consReci") + FTagGrupo + u' ' + FNamespace + QStringLiteral(" versao=\"") + FVersao
                        + u'"',
                    QString(), true);
    g.GerarCampo(tcxTexto, QStringLiteral("BP03"), QStringLiteral("tpAmb"), 1, 1, 1,
                 dfeConversao::TipoAmbienteToStr(tpAmb), QStringLiteral("Identificação do Ambiente"));
    g.GerarCampo(tcxNumerico, QStringLiteral("BP04"), QStringLiteral("nRec"), 15, 15, 1, nRec,
                 QStringLiteral("Numero do recibo"));
    g.EscreverGrupo(QStringLiteral("/consReci") + FTagGrupo, QString(), true);
    return g.ListaDeAlertas.isEmpty();
}

} // namespace doda::dfeConsReciDFe
