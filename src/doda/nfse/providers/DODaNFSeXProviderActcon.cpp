// Actcon, layouts 2.01 and 2.02: ABRASF 2.x over SOAP 1.1; the web service's namespace, the message
// namespace and the SOAP action's base all come from the municipality table, per environment;
// schemas are kept per municipality and environment.
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilActcon201()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Actcon");
        p.VersaoDados = QStringLiteral("2.01");
        p.VersaoAtrib = QStringLiteral("1.00");
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.DeclaracaoNameSpace = TDeclaracaoNameSpace::dnOperacao;
        p.FormaAcao = TFormaAcao::faTabela;
        p.OrigemXmlNameSpace = TOrigemXmlNameSpace::xnTabelaAmbiente;
        p.PastaSchema = TPastaSchema::psMunicipioAmbiente;
        p.Schema = QStringLiteral("nfse_v201.xsd");
        p.ModoEnvio = TmodoEnvio::meLoteAssincrono;
        p.Assinar = {&TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe,
                     &TConfigAssinar::RpsSubstituirNFSe, &TConfigAssinar::SubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao,
                     TLimpezaRetorno::lrInserirDeclaracao};
        p.Operacoes = abrasf::Operacoes(abrasf::OperacaoRequest);
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.FormatoEmissao = TTipoCampoXml::tcxData;
            w.FormatoCompetencia = TTipoCampoXml::tcxData;
            w.NomeGrupoTomador = QStringLiteral("TomadorServico");
        };
        return p;
    }();
    return perfil;
}

const TSoapPerfil& PerfilActcon202()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p = PerfilActcon201();
        p.VersaoDados = QStringLiteral("2.02");
        p.Schema = QStringLiteral("nfse_v202.xsd");
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral& g) {
            w.FormatoEmissao = g.Params.ParametroContem(QStringLiteral("DataEmissao"), QStringLiteral("Date"))
                                   ? TTipoCampoXml::tcxData
                                   : TTipoCampoXml::tcxDataHora;
            w.FormatoCompetencia = TTipoCampoXml::tcxData;
            w.DivAliq100 = !g.Params.TemParametro(QStringLiteral("NaoDividir100"));
            w.NomeGrupoTomador = QStringLiteral("Tomador");
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
