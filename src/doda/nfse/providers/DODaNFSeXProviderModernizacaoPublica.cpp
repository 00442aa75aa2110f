// ModernizacaoPublica, layout 2.02 (without its own API): "def:" operations holding "Nfsecabecmsg"
// and "Nfsedadosmsg", escaped, with an empty SOAP action and no client certificate; the answer under
// the operation's "Return"; errors as "Erro" entries; the RPS carries the Id "rps" + number, series
// and type.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilModernizacaoPublica202()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("ModernizacaoPublica");
        p.VersaoDados = QStringLiteral("2.02");
        p.VersaoAtrib = QStringLiteral("2.02");
        p.PrefixoOperacao = QStringLiteral("def");
        p.SemCertificadoHTTP = true;
        p.CancelamentoExigeMotivo = true;
        p.Schema = QStringLiteral("nfse_v202.xsd");
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                     &TConfigAssinar::RpsGerarNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao,
                     TLimpezaRetorno::lrRetirarEspacos, TLimpezaRetorno::lrNormalizar};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            return TSoapOperacao{s.Metodo, s.Operacao, QStringLiteral("Nfsecabecmsg"), QStringLiteral("Nfsedadosmsg"), true,
                                 QString(), {s.Operacao + QStringLiteral("Return"), s.Resposta}};
        });
        p.LerMensagens = abrasf::MensagensErroID;
        p.PrefixoIdRps = QStringLiteral("rps");
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) { w.GerarIDRps = true; };
        return p;
    }();
    return perfil;
}

} // namespace doda
