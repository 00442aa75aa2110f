// Tiplan, layout 2.03 (without its own API): the common "Request" elements under "nfse:", escaped,
// with the web service's namespace + operation as SOAP action; a single generation carries up to
// three RPS; "\s\n" marks line breaks; answers normalised and decoded.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilTiplan203()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Tiplan");
        p.VersaoDados = QStringLiteral("2.03");
        p.VersaoAtrib = QStringLiteral("2.03");
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.FormaAcao = TFormaAcao::faNameSpace;
        p.QuebraLinha = QStringLiteral("\\s\\n");
        p.MaxRpsUnitario = 3;
        p.Assinar = {&TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe};
        p.Limpeza = {TLimpezaRetorno::lrNormalizar, TLimpezaRetorno::lrDecodificarEntidades,
                     TLimpezaRetorno::lrRemoverDeclaracao};
        p.Operacoes = abrasf::Operacoes(abrasf::OperacaoRequest);
        return p;
    }();
    return perfil;
}

} // namespace doda
