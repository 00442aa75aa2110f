// PRODAUB, layout 2.04: the common "Request" elements under "nfse:" with the ABRASF namespace; the
// lot's issuer inside "Prestador"; Ids of its own: the declaration "ID_" + RPS number, series and
// type, the cancellation request "ID_PEDIDO_CANCELAMENTO_...". Answers decoded, without
// declaration and prefixes.
#include "doda/nfse/DODaNFSeXInterface.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

class TNFSeW_PRODAUB204 : public TNFSeW_SoapPerfil {
public:
    using TNFSeW_SoapPerfil::TNFSeW_SoapPerfil;
    QString NomeClasse() const override { return QStringLiteral("TNFSeW_PRODAUB204"); }

    void GerarIdDeclaracao() override
    {
        const TIdentificacaoRps& i = FNFSe->IdentificacaoRps;
        FNFSe->InfID.ID = QStringLiteral("ID_") + OnlyNumber(i.Numero) + i.Serie + FAOwner->TipoRPSToStr(i.Tipo);
    }
};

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
        p.NovoEscritor = [](IDODaNFSeXProvider* provedor, const TSoapPerfil& perfil) {
            return std::make_unique<TNFSeW_PRODAUB204>(provedor, perfil);
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
