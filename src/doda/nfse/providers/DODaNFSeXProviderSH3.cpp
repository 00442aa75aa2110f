// SH3, layout 2.00: the common "Request" elements under "nfse:", escaped; the answer under the element
// the municipality's parameter "ResponseTag" names (the answer element is still found without it);
// answers without blanks between tags, CDATA markers and declarations; "&lt;br&gt" marks line breaks.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilSH3200()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("SH3");
        p.VersaoDados = QStringLiteral("2.00");
        p.VersaoAtrib = QStringLiteral("2.00");
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.QuebraLinha = QStringLiteral("&lt;br&gt");
        p.RespostaDoParametro = QStringLiteral("ResponseTag");
        p.Assinar = {&TConfigAssinar::LoteRps};
        p.Limpeza = {TLimpezaRetorno::lrRetirarEspacos, TLimpezaRetorno::lrRemoverCDATA,
                     TLimpezaRetorno::lrRemoverDeclaracao, TLimpezaRetorno::lrNormalizar};
        p.Operacoes = abrasf::Operacoes(abrasf::OperacaoRequest);
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) { w.OcorrValorIss = w.OcorrAliquota = 1; };
        return p;
    }();
    return perfil;
}

} // namespace doda
