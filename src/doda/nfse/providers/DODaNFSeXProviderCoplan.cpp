// Coplan, layout 2.01: every operation of "nfse_web_service" takes the header and the message as two
// CDATA sections in elements of a second namespace, which depends on the environment; answers lose
// their first declaration and their CDATA markers.
#include "doda/nfse/DODaNFSeXClass.h"
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilCoplan201()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Coplan");
        p.VersaoDados = QStringLiteral("2.01");
        p.VersaoAtrib = QStringLiteral("2.01");
        p.PrefixoOperacao = QStringLiteral("trib");
        p.DeclaracaoNameSpace = TDeclaracaoNameSpace::dnNenhuma;
        p.NameSpacesExtras = {{QStringLiteral("trib"), QStringLiteral("Tributario")},
                              {QStringLiteral("trib1"), QStringLiteral("Tributario_PRODUCAO_FULL"),
                               QStringLiteral("TributarioGx16New")}};
        p.CDATA = true;
        p.FormaAcao = TFormaAcao::faTexto;
        p.FaixaComNumeroFinal = true;
        p.Assinar = {&TConfigAssinar::Rps,          &TConfigAssinar::LoteRps,
                     &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe,
                     &TConfigAssinar::RpsSubstituirNFSe, &TConfigAssinar::SubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrRemoverPrimeiraDeclaracao, TLimpezaRetorno::lrRemoverCDATA,
                     TLimpezaRetorno::lrNormalizar};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            QString op = s.Operacao.toUpper();
            QString x = s.Operacao.left(1) + s.Operacao.mid(1).toLower();
            if (s.Metodo == TMetodo::tmConsultarNFSePorFaixa)
                op = QStringLiteral("CONSULTARNFSEFAIXA");
            return TSoapOperacao{s.Metodo,
                                 QStringLiteral("nfse_web_service.") + op,
                                 QStringLiteral("trib1:nfseCabecMsg"),
                                 QStringLiteral("trib1:nfseDadosMsg"),
                                 false,
                                 QStringLiteral("Tributarioaction/ANFSE_WEB_SERVICE.") + op,
                                 {x + QStringLiteral("response"), QStringLiteral("outputXML"), s.Resposta},
                                 QStringLiteral("trib:") + x + QStringLiteral("request")};
        });
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.FormatoAliq = TTipoCampoXml::tcxDecimal2;
            w.FormatoItemListaServico = 1; // digits only
            w.OcorrInscricaoEstadualIdentificacao = 0;
            w.OcorrValorPis = w.OcorrValorCofins = w.OcorrValorInss = w.OcorrValorIr = w.OcorrValorCsll =
                w.OcorrValorIss = w.OcorrDescontoIncondicionado = w.OcorrDescontoCondicionado = 1;
        };
        // The withholding party only when the ISS is not the normal one.
        p.AntesDeEscrever = [](TNFSeW_ABRASFv2& w, const TNFSe& n) {
            w.OcorrResponsavelRetencao = n.Servico.Valores.IssRetido == TnfseSituacaoTributaria::stNormal ? -1 : 0;
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
