// SiapNet, layout 2.00: the common "Request" elements under "nfse:", escaped, with the web service's
// namespace + "/" + operation as SOAP action; the lot's answer is named after the operation
// ("RecepcionarLoteRpsResposta"); answers decoded, normalised and without blanks between tags.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilSiapNet200()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("SiapNet");
        p.VersaoDados = QStringLiteral("2.00");
        p.VersaoAtrib = QStringLiteral("2.00");
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::RpsGerarNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao,
                     TLimpezaRetorno::lrNormalizar, TLimpezaRetorno::lrRetirarEspacos};
        p.Operacoes = abrasf::Operacoes(abrasf::OperacaoRequest);
        abrasf::Alterar(p.Operacoes, TMetodo::tmRecepcionar,
                        [](TSoapOperacao& op) { op.Resposta.back() = QStringLiteral("RecepcionarLoteRpsResposta"); });
        return p;
    }();
    return perfil;
}

} // namespace doda
