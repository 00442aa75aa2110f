// Citta, layout 2.03: the finished message itself is the SOAP body. Before it goes, its ABRASF
// default declarations are taken out and its root gets Citta's operation name under the prefix
// "nfse" (lots wrap each RPS in "<rps>"); withholding codes of its own are read back.
#include "doda/nfse/DODaNFSeXClass.h"
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

namespace {

struct TCittaTroca {
    TMetodo Metodo;
    const char* De;
    const char* Para;
};

const TCittaTroca kCittaTrocas[] = {
    {TMetodo::tmRecepcionar, "EnviarLoteRpsEnvio", "nfse:RecepcionarLoteRpsEnvio"},
    {TMetodo::tmRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio", "nfse:RecepcionarLoteRpsSincronoEnvio"},
    {TMetodo::tmGerar, "GerarNfseEnvio", "nfse:GerarNfseEnvio"},
    {TMetodo::tmConsultarLote, "ConsultarLoteRpsEnvio", "nfse:ConsultarLoteRpsEnvio"},
    {TMetodo::tmConsultarNFSePorRps, "ConsultarNfseRpsEnvio", "nfse:ConsultarNfseRpsEnvio"},
    {TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfseFaixaEnvio", "nfse:ConsultarNfsePorFaixaEnvio"},
    {TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoEnvio",
     "nfse:ConsultarNfseServicoPrestadoEnvio"},
    {TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomadoEnvio", "nfse:ConsultarNfseServicoTomadoEnvio"},
    {TMetodo::tmCancelarNFSe, "CancelarNfseEnvio", "nfse:CancelarNfseEnvio"},
    {TMetodo::tmSubstituirNFSe, "SubstituirNfseEnvio", "nfse:SubstituirNfseEnvio"},
};

} // namespace

const TSoapPerfil& PerfilCitta203()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Citta");
        p.VersaoDados = QStringLiteral("2.03");
        p.VersaoAtrib = QStringLiteral("2.03");
        p.NomeAtributoVersao = QStringLiteral("versao");
        p.NameSpacePadrao = abrasf::kNameSpaceABRASF;
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.SituacoesTributariasLidas = {{TnfseSituacaoTributaria::stRetencao, QStringLiteral("1")},
                                       {TnfseSituacaoTributaria::stNormal, QStringLiteral("0")},
                                       {TnfseSituacaoTributaria::stSubstituicao, QStringLiteral("2")},
                                       {TnfseSituacaoTributaria::stNenhum, QString()}};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            return TSoapOperacao{s.Metodo, QString(), QString(), QString(), false, s.Operacao, {}};
        });
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) { w.GerarIDRps = true; };
        p.AjustarEnvio = [](TDODaNFSeProviderABRASFv2Perfil&, TNFSeWebserviceResponse& r, TMetodo metodo) {
            QString& x = r.ArquivoEnvio;
            x.remove(QStringLiteral(" xmlns=\"") + abrasf::kNameSpaceABRASF + u'"');
            for (const TCittaTroca& t : kCittaTrocas) {
                if (t.Metodo != metodo)
                    continue;
                x.replace(QLatin1String(t.De), QLatin1String(t.Para));
                if (abrasf::EhLote(metodo)) {
                    x.replace(QLatin1String("<Rps><InfDecla"), QLatin1String("<rps><InfDecla"));
                    x.replace(QLatin1String("Servico></Rps>"), QLatin1String("Servico></rps>"));
                }
            }
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
