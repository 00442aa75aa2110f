// NotaInteligente, layout 2.00: each operation holds the escaped message in "Body", under the web
// service's namespace as the envelope's default one, with the operation's name as SOAP action; the
// answer is the SOAP body itself. Lots only asynchronous; no queries by RPS, range or party.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilNotaInteligente200()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("NotaInteligente");
        p.VersaoDados = QStringLiteral("2.00");
        p.VersaoAtrib = QStringLiteral("2.00");
        p.DeclaracaoNameSpace = TDeclaracaoNameSpace::dnPadrao;
        p.FormaAcao = TFormaAcao::faTexto;
        p.ModoEnvio = TmodoEnvio::meLoteAssincrono;
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::EnviarLoteSincrono,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeRps,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSePorFaixa,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoPrestado,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoTomado};
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                     &TConfigAssinar::RpsGerarNFSe, &TConfigAssinar::RpsSubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrRetirarEspacos, TLimpezaRetorno::lrNormalizar};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            return TSoapOperacao{s.Metodo, s.Operacao, QString(), QStringLiteral("Body"), true, s.Operacao, {}};
        });
        abrasf::Remover(p.Operacoes, {TMetodo::tmRecepcionarSincrono, TMetodo::tmConsultarNFSePorRps,
                                      TMetodo::tmConsultarNFSePorFaixa, TMetodo::tmConsultarNFSeServicoPrestado,
                                      TMetodo::tmConsultarNFSeServicoTomado});
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.NomeGrupoTomador = QStringLiteral("TomadorServico");
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
