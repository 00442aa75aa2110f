// Prodata, layout 2.01: the common "Request" elements under "ser:" with the system's namespace;
// the range query answers "ConsultarNfsePorFaixaResposta"; an automatic emission is an asynchronous
// lot; the answer is decoded, its blanks between tags and its declaration removed.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilProdata201()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Prodata");
        p.VersaoDados = QStringLiteral("2.01");
        p.VersaoAtrib = QStringLiteral("2.01");
        p.PrefixoOperacao = QStringLiteral("ser");
        p.ModoEnvio = TmodoEnvio::meLoteAssincrono;
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                     &TConfigAssinar::RpsGerarNFSe, &TConfigAssinar::RpsSubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRetirarEspacos,
                     TLimpezaRetorno::lrRemoverDeclaracao};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            TSoapOperacao op = abrasf::OperacaoRequest(s);
            op.Resposta.back() = abrasf::RespostaPorFaixa(s);
            return op;
        });
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral& g) {
            abrasf::ValoresFederaisExigidos(w, g);
            w.OcorrAliquota = 1;
            w.OcorrValorIss = -1;
            w.FormatoItemListaServico = 2; // dotted, without a leading zero
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
