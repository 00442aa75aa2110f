// DeISS, layout 2.03: the common ABRASF 2.x web service under the prefix "tns", whose namespace and
// SOAP action base come from the municipality table; the range query always with its final number.
#include "doda/nfse/DODaNFSeXClass.h"
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilDeISS203()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("DeISS");
        p.VersaoDados = QStringLiteral("2.03");
        p.VersaoAtrib = QStringLiteral("2.03");
        p.PrefixoOperacao = QStringLiteral("tns");
        p.FormaAcao = TFormaAcao::faTabela;
        p.FaixaComNumeroFinal = true;
        p.Assinar = {&TConfigAssinar::Rps,          &TConfigAssinar::LoteRps,
                     &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe,
                     &TConfigAssinar::RpsSubstituirNFSe, &TConfigAssinar::SubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverPrimeiraDeclaracao};
        p.Operacoes = abrasf::Operacoes(abrasf::OperacaoRequest);
        // No ISS value when it is not withheld and is due in the provider's own municipality.
        p.AntesDeEscrever = [](TNFSeW_ABRASFv2& w, const TNFSe& n) {
            const bool proprio = n.Servico.Valores.IssRetido != TnfseSituacaoTributaria::stRetencao &&
                                 n.Prestador.Endereco.CodigoMunicipio == QString::number(n.Servico.MunicipioIncidencia);
            w.OcorrValorIss = proprio ? -1 : 0;
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
