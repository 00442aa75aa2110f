// Abaco, layout 2.04: ABRASF 2.x over SOAP 1.1 with the system's "A24_" operations ("e:" prefix),
// header and data escaped, the action under the web service's namespace; an asynchronous lot only.
// Layouts 1.00 and 1.01 belong to the ABRASF 1.x family.
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilAbaco204()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Abaco");
        p.VersaoDados = QStringLiteral("2.04");
        p.VersaoAtrib = QStringLiteral("201001");
        p.PrefixoOperacao = QStringLiteral("e");
        p.FormaAcao = TFormaAcao::faNameSpace;
        p.ModoEnvio = TmodoEnvio::meLoteAssincrono;
        p.FaixaComNumeroFinal = true;
        p.LoteComPrestador = true;
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::EnviarLoteSincrono,
                               &TDODaNFSeXServicosDispobilizados::GerarNFSe};
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::CancelarNFSe};
        p.Limpeza = {TLimpezaRetorno::lrNormalizar, TLimpezaRetorno::lrDecodificarEntidades,
                     TLimpezaRetorno::lrRetirarEspacos};
        const auto linha = [](TMetodo metodo, const char* operacao, const char* resposta) {
            const QString op = QString::fromLatin1(operacao);
            return TSoapOperacao{metodo,
                                 QStringLiteral("A24_") + op + QStringLiteral(".Execute"),
                                 QStringLiteral("e:Nfsecabecmsg"),
                                 QStringLiteral("e:Nfsedadosmsg"),
                                 true,
                                 QStringLiteral("action/AA24_") + op.toUpper() + QStringLiteral(".Execute"),
                                 {QStringLiteral("Outputxml"), QString::fromLatin1(resposta)}};
        };
        p.Operacoes = {
            linha(TMetodo::tmRecepcionar, "RecepcionarLoteRPS", "EnviarLoteRpsResposta"),
            linha(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
            linha(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
            linha(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfsePorFaixaResposta"),
            linha(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
                  "ConsultarNfseServicoPrestadoResposta"),
            linha(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
                  "ConsultarNfseServicoTomadoResposta"),
            linha(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
            linha(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"),
        };
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.OcorrCodigoPaisTomador = -1;
            w.NomeGrupoTomador = QStringLiteral("TomadorServico");
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
