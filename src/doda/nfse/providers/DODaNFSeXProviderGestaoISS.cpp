// GestaoISS, layout 2.02: the common ABRASF 2.x web service, every message signed; a provider in
// the Simples Nacional writes its rate even when it is zero.
#include "doda/nfse/DODaNFSeXClass.h"
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilGestaoISS202()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("GestaoISS");
        p.VersaoDados = QStringLiteral("2.02");
        p.VersaoAtrib = QStringLiteral("2.02");
        p.NameSpacePadrao = abrasf::kNameSpaceABRASF;
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.Assinar = {&TConfigAssinar::Rps,          &TConfigAssinar::LoteRps,
                     &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe,
                     &TConfigAssinar::RpsSubstituirNFSe, &TConfigAssinar::SubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao,
                     TLimpezaRetorno::lrRetirarEspacos, TLimpezaRetorno::lrNormalizar};
        p.Operacoes = abrasf::Operacoes(abrasf::OperacaoRequest);
        p.AntesDeEscrever = [](TNFSeW_ABRASFv2& w, const TNFSe& n) {
            if (n.OptanteSimplesNacional == TnfseSimNao::snSim)
                w.OcorrAliquota = 1;
        };
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.FormatoItemListaServico = 1; // digits only
            abrasf::DescricaoEMunicipioAoFim(w);
            w.IBSCBSNaDeclaracao = true;
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
