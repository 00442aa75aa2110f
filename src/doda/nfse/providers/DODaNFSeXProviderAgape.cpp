// Agape: ABRASF 2.00 over SOAP 1.1; each operation carries the message itself (not escaped), no
// header and no SOAP action; no asynchronous lot.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

namespace {

TSoapOperacao Operacao(TMetodo metodo, const char* elemento, const char* resultado)
{
    // The answer sits in "return"; the result element below it is taken when it is there.
    return {metodo, QString::fromLatin1(elemento), QString(), QString(), false, QString(),
            {QStringLiteral("return"), QString::fromLatin1(resultado)}};
}

} // namespace

const TSoapPerfil& PerfilAgape()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Agape");
        p.PrefixoOperacao = QStringLiteral("web");
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::EnviarLoteAssincrono};
        p.Assinar = {&TConfigAssinar::Rps,          &TConfigAssinar::LoteRps,
                     &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe,
                     &TConfigAssinar::RpsSubstituirNFSe, &TConfigAssinar::SubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades};
        p.Operacoes = {
            Operacao(TMetodo::tmRecepcionarSincrono, "EnviarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"),
            Operacao(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"),
            Operacao(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
            Operacao(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
            Operacao(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"),
            Operacao(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
                     "ConsultarNfseServicoPrestadoResposta"),
            Operacao(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
                     "ConsultarNfseServicoTomadoResposta"),
            Operacao(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
            Operacao(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"),
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
