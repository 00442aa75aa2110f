// Siam, layout 2.00: only the synchronous lot, the lot query and the cancellation; each operation
// "tem:" + the message's root name holds the escaped message in "tem:param" (no header), with the
// web service's namespace + "INfse/" + operation as SOAP action and the answer under "return" and
// "outputXML"; no client certificate; the message namespace is the municipality table's.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilSiam200()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Siam");
        p.VersaoDados = QStringLiteral("2.00");
        p.VersaoAtrib = QStringLiteral("2.00");
        p.PrefixoOperacao = QStringLiteral("tem");
        p.FormaAcao = TFormaAcao::faNameSpace;
        p.SemCertificadoHTTP = true;
        p.OrigemXmlNameSpace = TOrigemXmlNameSpace::xnTabelaAmbiente;
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::EnviarLoteAssincrono,
                               &TDODaNFSeXServicosDispobilizados::GerarNFSe,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeRps,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSePorFaixa,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoPrestado,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoTomado,
                               &TDODaNFSeXServicosDispobilizados::SubstituirNFSe};
        const auto linha = [](TMetodo metodo, const QString& op, const QString& resposta) {
            return TSoapOperacao{metodo, op, QString(), QStringLiteral("tem:param"), true, QStringLiteral("INfse/") + op,
                                 {QStringLiteral("return"), QStringLiteral("outputXML"), resposta}};
        };
        p.Operacoes = {
            linha(TMetodo::tmRecepcionarSincrono, QStringLiteral("EnviarLoteRpsSincronoEnvio"),
                  QStringLiteral("EnviarLoteRpsSincronoResposta")),
            linha(TMetodo::tmConsultarLote, QStringLiteral("ConsultarLoteRpsEnvio"), QStringLiteral("ConsultarLoteRpsResposta")),
            linha(TMetodo::tmCancelarNFSe, QStringLiteral("CancelarNfseEnvio"), QStringLiteral("CancelarNfseResposta")),
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
