// Futurize, layout 2.02: the common ABRASF 2.x web service; a single signed "GerarNfse" by default,
// no client certificate; the synchronous lot under the asynchronous lot's element name; answers
// lose their CDATA markers. "Servico" closes with the national service code ("cTribNac") and the
// NBS code instead of the family's item code.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

class TNFSeR_Futurize202 : public TNFSeR_SoapPerfil {
public:
    explicit TNFSeR_Futurize202(IDODaNFSeXProvider* provedor) : TNFSeR_SoapPerfil(provedor, std::nullopt) {}
    QString NomeClasse() const override { return QStringLiteral("TNFSeR_Futurize202"); }

    // The two codes sit beside "Servico", not inside it.
    void LerServico(TNo no) override
    {
        TNFSeR_SoapPerfil::LerServico(no);
        TDadosServico& s = FNFSe->Servico;
        if (Filho(no, QStringLiteral("CTribNac"))) {
            s.ItemListaServico = NormatizarItemListaServico(Texto(no, QStringLiteral("CTribNac")));
            s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
        }
        if (Filho(no, QStringLiteral("cNBS")))
            s.CodigoNBS = Texto(no, QStringLiteral("cNBS"));
    }
};

const TSoapPerfil& PerfilFuturize202()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Futurize");
        p.VersaoDados = QStringLiteral("2.02");
        p.VersaoAtrib = QStringLiteral("2.02");
        p.NameSpacePadrao = abrasf::kNameSpaceABRASF;
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.SemCertificadoHTTP = true;
        p.ModoEnvio = TmodoEnvio::meUnitario;
        p.ElementoLoteSincrono = QStringLiteral("EnviarLoteRpsEnvio");
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe};
        p.Limpeza = {TLimpezaRetorno::lrRemoverCDATA, TLimpezaRetorno::lrNormalizar};
        p.Operacoes = abrasf::Operacoes(abrasf::OperacaoRequest);
        abrasf::Alterar(p.Operacoes, TMetodo::tmRecepcionarSincrono,
                        [](TSoapOperacao& op) { op.Resposta[1] = QStringLiteral("EnviarLoteRpsResposta"); });
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.NrOcorrItemListaServico = w.OcorrCodigoNbs = w.OcorrCodigoServicoNacional = -1;
            w.OcorrOutrasInformacoesServico = w.OcorrTpImunidade = w.OcorrInfAdicional = -1;
            w.OcorrCodigoTributacaoMunicipio2 = w.OcorrDiscriminacao2 = w.OcorrCodigoMunicipio2 = -1;
            w.OcorrIssRetido = w.OcorrDiscriminacao = w.OcorrCodigoMunicipio = w.OcorrExigibilidadeISS = 1;
            w.OcorrResponsavelRetencao = w.OcorrCodigoCnae = w.OcorrCodigoTributacaoMunicipio = 0;
            w.OcorrCodigoPaisServico = w.OcorrMunicipioIncidencia = w.OcorrNumeroProcesso = 0;
            w.NrMinExigISS = w.NrMaxExigISS = 1;
            w.OcorrcTribNac = w.OcorrcNBS = 1;
        };
        p.NovoLeitor = [](IDODaNFSeXProvider* provedor, const TSoapPerfil&) {
            return std::make_unique<TNFSeR_Futurize202>(provedor);
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
