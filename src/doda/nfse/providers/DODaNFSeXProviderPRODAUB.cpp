// PRODAUB, layout 2.04: the common "Request" elements under "nfse:" with the ABRASF namespace; the
// lot's issuer inside "Prestador"; Ids of its own: the declaration "ID_" + RPS number, series and
// type, the cancellation request "ID_PEDIDO_CANCELAMENTO_...". Answers decoded, without
// declaration and prefixes.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilPRODAUB204()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("PRODAUB");
        p.VersaoDados = QStringLiteral("2.04");
        p.VersaoAtrib = QStringLiteral("2.04");
        p.NomeAtributoVersao = QStringLiteral("versao");
        p.NameSpacePadrao = abrasf::kNameSpaceABRASF;
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.LoteComPrestador = true;
        p.PrefixoIdDeclaracao = QStringLiteral("ID_");
        p.PrefixoIdCancelamento = QStringLiteral("ID_PEDIDO_CANCELAMENTO_");
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                     &TConfigAssinar::RpsGerarNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao,
                     TLimpezaRetorno::lrRemoverPrefixos};
        p.Operacoes = abrasf::Operacoes(abrasf::OperacaoRequest);
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.OcorrInformacoesComplementares = 0;
            w.NomeGrupoTomador = QStringLiteral("TomadorServico");
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
