// Etherium. Layout 2.03: operations without prefix under the web service's default namespace, which
// the header carries too; answer dates written month first; the synchronous lot's inner answer
// renamed. Layout 2.04: only the message, escaped in "xml", under "ws:" with the environment's
// namespace and "#" before the action.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilEtherium203()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Etherium");
        p.VersaoDados = QStringLiteral("2.03");
        p.VersaoAtrib = QStringLiteral("2.03");
        p.DeclaracaoNameSpace = TDeclaracaoNameSpace::dnPadrao;
        p.FormaAcao = TFormaAcao::faNameSpace;
        p.CabecalhoComNameSpaceWebService = true;
        p.FormatoData = TTipoCampoXml::tcxDataMDA;
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoPrestado,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoTomado};
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                     &TConfigAssinar::RpsGerarNFSe, &TConfigAssinar::RpsSubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao};
        p.AjustarRetorno = [](const QString& texto) {
            if (!texto.contains(QLatin1String("RecepcionarLoteRpsSincronoResult")))
                return texto;
            QString r = texto;
            r.replace(QLatin1String("EnviarLoteRpsResposta"), QLatin1String("RecepcionarLoteRpsSincrono"));
            return r;
        };
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            return TSoapOperacao{s.Metodo, s.Operacao, QStringLiteral("nfseCabecMsg"), QStringLiteral("nfseDadosMsg"),
                                 true, s.Operacao, {s.Operacao + QStringLiteral("Result"), s.Resposta}};
        });
        abrasf::Remover(p.Operacoes, {TMetodo::tmConsultarNFSeServicoPrestado, TMetodo::tmConsultarNFSeServicoTomado});
        for (TMetodo m : {TMetodo::tmRecepcionarSincrono, TMetodo::tmConsultarNFSePorFaixa})
            abrasf::Alterar(p.Operacoes, m, [](TSoapOperacao& op) { op.Resposta[1] = op.Elemento; });
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.FormatoAliq = TTipoCampoXml::tcxDecimal2;
            w.FormatoItemListaServico = 0; // dotted, whatever the municipality's parameters say
        };
        return p;
    }();
    return perfil;
}

const TSoapPerfil& PerfilEtherium204()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Etherium");
        p.VersaoDados = QStringLiteral("2.04");
        p.VersaoAtrib = QStringLiteral("2.04");
        p.PrefixoOperacao = QStringLiteral("ws");
        p.FormaAcao = TFormaAcao::faNameSpace;
        p.FaixaComNumeroFinal = true;
        p.CancelamentoExigeMotivo = true;
        p.LoteComPrestador = true;
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                     &TConfigAssinar::RpsGerarNFSe, &TConfigAssinar::SubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao,
                     TLimpezaRetorno::lrNormalizar};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            const QString op =
                s.Metodo == TMetodo::tmConsultarNFSePorFaixa ? QStringLiteral("ConsultarNfseFaixa") : s.Operacao;
            return TSoapOperacao{s.Metodo, op, QString(), QStringLiteral("xml"), true, u'#' + op,
                                 {op + QStringLiteral("Result"), s.Resposta}};
        });
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.FormatoAliq = TTipoCampoXml::tcxDecimal2;
            w.OcorrInformacoesComplementares = 0;
            w.OcorrAliquota = w.OcorrCep = 1;
            w.OcorrCodigoPaisTomador = w.OcorrCodigoNbs = -1;
            w.NomeGrupoTomador = QStringLiteral("TomadorServico");
            w.OcorrcNBS = 1;
            w.IBSCBSNfseNaDeclaracao = true;
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
