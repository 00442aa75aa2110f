// Desenvolve, layout 2.03: only the message travels, escaped inside "xml", under request names that
// begin with a lower-case letter; no SOAP action, no client certificate; lot query and query by RPS
// signed.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilDesenvolve203()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Desenvolve");
        p.VersaoDados = QStringLiteral("2.03");
        p.VersaoAtrib = QStringLiteral("2.03");
        p.PrefixoOperacao = QStringLiteral("tns");
        p.SemCertificadoHTTP = true;
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::ConsultarNFSePorFaixa,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoPrestado,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoTomado,
                               &TDODaNFSeXServicosDispobilizados::SubstituirNFSe};
        p.Assinar = {&TConfigAssinar::Rps,          &TConfigAssinar::LoteRps,      &TConfigAssinar::ConsultarLote,
                     &TConfigAssinar::ConsultarNFSeRps, &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverPrimeiraDeclaracao};
        const auto linha = [](TMetodo metodo, const char* elemento, const char* resposta) {
            return TSoapOperacao{metodo, QString::fromLatin1(elemento), QString(), QStringLiteral("xml"), true, QString(),
                                 {QStringLiteral("return"), QString::fromLatin1(resposta)}};
        };
        p.Operacoes = {
            linha(TMetodo::tmRecepcionar, "enviarLoteRpsEnvio", "EnviarLoteRpsResposta"),
            linha(TMetodo::tmRecepcionarSincrono, "enviarLoteRpsSincronoEnvio", "EnviarLoteRpsSincronoResposta"),
            linha(TMetodo::tmGerar, "gerarNfseEnvio", "GerarNfseResposta"),
            linha(TMetodo::tmConsultarLote, "consultarLoteRpsEnvio", "ConsultarLoteRpsResposta"),
            linha(TMetodo::tmConsultarNFSePorRps, "consultarNfseRpsEnvio", "ConsultarNfseRpsResposta"),
            linha(TMetodo::tmCancelarNFSe, "cancelarNfseEnvio", "CancelarNfseResposta"),
        };
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.FormatoAliq = TTipoCampoXml::tcxDecimal2;
            w.OcorrAliquota = w.OcorrCodigoCnae = 1;
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
