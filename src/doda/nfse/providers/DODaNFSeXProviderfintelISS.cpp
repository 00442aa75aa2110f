// fintelISS. Layouts 2.00 and 2.02 write version "2.02" and speak the system's own "web:" operations
// (header in "web:cabecalho", message in "web:xml", both escaped), with schemas kept per
// municipality; 2.02 takes its message namespace from the table's production entry and lists its
// services in "ListaServicos". Layout 2.04 speaks the common ABRASF 2.x operations. Answers lose
// their nil markers.
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilfintelISS200()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("fintelISS");
        p.VersaoDados = QStringLiteral("2.02");
        p.VersaoAtrib = QStringLiteral("2.02");
        p.NomeAtributoVersao = QStringLiteral("versao");
        p.PrefixoOperacao = QStringLiteral("web");
        p.Schema = QStringLiteral("nfseV202.xsd");
        p.PastaSchema = TPastaSchema::psMunicipio;
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                     &TConfigAssinar::RpsGerarNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao,
                     TLimpezaRetorno::lrRemoverNil};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            const QString op =
                s.Metodo == TMetodo::tmConsultarNFSePorFaixa ? QStringLiteral("ConsultarNfseFaixa") : s.Operacao;
            return TSoapOperacao{s.Metodo, op, QStringLiteral("web:cabecalho"), QStringLiteral("web:xml"), true, op,
                                 {op + QStringLiteral("Result"), s.Resposta}};
        });
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.OcorrAliquota = 1;
            w.OcorrCodigoPaisServico = 1;
            w.OcorrDataPagamento = 0;
            w.OcorrDiscriminacao = -1;
            w.OcorrDiscriminacao2 = 1;
            w.OcorrCodigoMunicipio = -1;
            w.OcorrCodigoMunicipio2 = 1;
        };
        return p;
    }();
    return perfil;
}

const TSoapPerfil& PerfilfintelISS202()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p = PerfilfintelISS200();
        p.NomeAtributoVersao = QString();
        p.OrigemXmlNameSpace = TOrigemXmlNameSpace::xnTabelaProducao;
        p.Assinar = {&TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe};
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.FormatoEmissao = TTipoCampoXml::tcxDataHora;
            w.FormatoCompetencia = TTipoCampoXml::tcxDataHora;
            w.NomeGrupoTomador = QStringLiteral("TomadorServico");
            w.OcorrCodigoPaisServico = 1;
            w.OcorrValorPis = w.OcorrValorCofins = w.OcorrValorInss = w.OcorrValorIr = w.OcorrValorCsll =
                w.OcorrValorIss = 1;
            w.OcorrOutrasInformacoes = 0;
        };
        return p;
    }();
    return perfil;
}

const TSoapPerfil& PerfilfintelISS204()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("fintelISS");
        p.VersaoDados = QStringLiteral("2.04");
        p.VersaoAtrib = QStringLiteral("2.04");
        p.NomeAtributoVersao = QStringLiteral("versao");
        p.NameSpacePadrao = abrasf::kNameSpaceABRASF;
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.Schema = QStringLiteral("nfseV204.xsd");
        p.LoteComPrestador = true;
        p.Assinar = {&TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe};
        p.Limpeza = PerfilfintelISS200().Limpeza;
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            const QString op =
                s.Metodo == TMetodo::tmConsultarNFSePorFaixa ? QStringLiteral("ConsultarNfseFaixa") : s.Operacao;
            const QString resposta =
                s.Metodo == TMetodo::tmRecepcionar ? QStringLiteral("RecepcionarLoteRpsResposta") : s.Resposta;
            return TSoapOperacao{s.Metodo, op, QStringLiteral("nfseCabecMsg"), QStringLiteral("nfseDadosMsg"), true, op,
                                 {QStringLiteral("outputXML"), resposta}};
        });
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.NomeGrupoTomador = QStringLiteral("TomadorServico");
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
