// ModernizacaoPublica, layout 2.02 (without its own API): "def:" operations holding "Nfsecabecmsg"
// and "Nfsedadosmsg", escaped, with an empty SOAP action and no client certificate; the answer under
// the operation's "Return"; errors as "Erro" entries; the RPS carries the Id "rps" + number, series
// and type.
#include "doda/nfse/DODaNFSeXInterface.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

class TNFSeW_ModernizacaoPublica202 : public TNFSeW_SoapPerfil {
public:
    using TNFSeW_SoapPerfil::TNFSeW_SoapPerfil;
    QString NomeClasse() const override { return QStringLiteral("TNFSeW_ModernizacaoPublica202"); }

    void GerarIdRps() override
    {
        const TIdentificacaoRps& i = FNFSe->IdentificacaoRps;
        FNFSe->InfID.ID = QStringLiteral("rps") + OnlyNumber(i.Numero) + i.Serie + FAOwner->TipoRPSToStr(i.Tipo);
    }
};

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
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) { w.GerarIDRps = true; };
        p.NovoEscritor = [](IDODaNFSeXProvider* provedor, const TSoapPerfil& perfil) {
            return std::make_unique<TNFSeW_ModernizacaoPublica202>(provedor, perfil);
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
