// ADPM: ABRASF 2.03 over SOAP 1.1 with the operation names and actions of the ABRASF 2.x web
// service; header and data travel escaped; HTTP "Authorization" carries the authorisation key.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

namespace {

TSoapOperacao NFSeXProviderADPMOperacao(TMetodo metodo, const char* elemento, const char* acao, const char* resposta)
{
    return {metodo,
            QString::fromLatin1(elemento),
            QStringLiteral("nfseCabecMsg"),
            QStringLiteral("nfseDadosMsg"),
            true,
            QString::fromLatin1(acao),
            {QStringLiteral("outputXML"), QString::fromLatin1(resposta)}};
}

} // namespace

const TSoapPerfil& PerfilADPM()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("ADPM");
        p.VersaoDados = QStringLiteral("2.03");
        p.VersaoAtrib = QStringLiteral("2.03");
        // The ABRASF 2.x web service's namespace (the municipality table may give another).
        p.NameSpacePadrao = QStringLiteral("http://www.abrasf.org.br/nfse.xsd");
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.CabecalhoAutorizacao = true;
        p.ExigeChaveAutoriz = true;
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao};
        p.Operacoes = {
            NFSeXProviderADPMOperacao(TMetodo::tmRecepcionar, "RecepcionarLoteRpsRequest", "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
            NFSeXProviderADPMOperacao(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincronoRequest", "RecepcionarLoteRpsSincrono",
                     "EnviarLoteRpsSincronoResposta"),
            NFSeXProviderADPMOperacao(TMetodo::tmGerar, "GerarNfseRequest", "GerarNfse", "GerarNfseResposta"),
            NFSeXProviderADPMOperacao(TMetodo::tmConsultarLote, "ConsultarLoteRpsRequest", "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
            NFSeXProviderADPMOperacao(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixaRequest", "ConsultarNfsePorFaixa",
                     "ConsultarNfseFaixaResposta"),
            NFSeXProviderADPMOperacao(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRpsRequest", "ConsultarNfsePorRps",
                     "ConsultarNfseRpsResposta"),
            NFSeXProviderADPMOperacao(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoRequest",
                     "ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoResposta"),
            NFSeXProviderADPMOperacao(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomadoRequest",
                     "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta"),
            NFSeXProviderADPMOperacao(TMetodo::tmCancelarNFSe, "CancelarNfseRequest", "CancelarNfse", "CancelarNfseResposta"),
            NFSeXProviderADPMOperacao(TMetodo::tmSubstituirNFSe, "SubstituirNfseRequest", "SubstituirNfse", "SubstituirNfseResposta"),
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
