// fintelISS. Layouts 2.00 and 2.02 write version "2.02" and speak the system's own "web:" operations
// (header in "web:cabecalho", message in "web:xml", both escaped), with schemas kept per
// municipality; 2.02 takes its message namespace from the table's production entry and lists its
// services in "ListaServicos". Layout 2.04 speaks the common ABRASF 2.x operations. Answers lose
// their nil markers. Layout 2.00 closes the declaration with the IBS/CBS group when it has anything
// to say.
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/DODaNFSeXInterface.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

// Layout 2.02: right after the RPS, "ListaServicos" with one "Servico" per item (the document's
// codes, the item's values and description); the totals in "ValoresServico" after the payment
// date; no "Servico" group of the family. The Id sits on the RPS: "rps" + number + series.
class TNFSeW_fintelISS202 : public TNFSeW_SoapPerfil {
public:
    using TNFSeW_SoapPerfil::TNFSeW_SoapPerfil;
    QString NomeClasse() const override { return QStringLiteral("TNFSeW_fintelISS202"); }

    void GerarIdRps() override
    {
        FNFSe->InfID.ID = QStringLiteral("rps") + FNFSe->IdentificacaoRps.Numero + FNFSe->IdentificacaoRps.Serie;
    }

    TNo GerarServico() override { return nullptr; }

    TNo GerarListaServicos() override
    {
        auto no = CriarElemento(QStringLiteral("ListaServicos"));
        for (TItemServicoCollectionItem* i : FNFSe->Servico.ItemServico)
            Anexar(*no, GerarServicoItem(*i));
        return no;
    }

    TNo GerarValoresServico() override
    {
        const TValores& v = FNFSe->Servico.Valores;
        auto no = CriarElemento(QStringLiteral("ValoresServico"));
        Anexar(*no, F(tcxDecimal2, "ValorPis", 1, 15, OcorrValorPis, v.ValorPis, "#15", "Valor do PIS"));
        Anexar(*no, F(tcxDecimal2, "ValorCofins", 1, 15, OcorrValorCofins, v.ValorCofins, "#16", "Valor do COFINS"));
        Anexar(*no, F(tcxDecimal2, "ValorInss", 1, 15, OcorrValorInss, v.ValorInss, "#17", "Valor do INSS"));
        Anexar(*no, F(tcxDecimal2, "ValorIr", 1, 15, OcorrValorIr, v.ValorIr, "#18", "Valor do IR"));
        Anexar(*no, F(tcxDecimal2, "ValorCsll", 1, 15, OcorrValorCsll, v.ValorCsll, "#19", "Valor do CSLL"));
        Anexar(*no, F(tcxDecimal2, "ValorIss", 1, 15, OcorrValorIss, v.ValorIss, "#21", "Valor do Imposto sobre Serviço"));
        Anexar(*no, F(tcxDecimal2, "ValorLiquidoNfse", 1, 15, 1, v.ValorLiquidoNfse, "#13", "Valor Liquido da NFS-e"));
        Anexar(*no, F(tcxDecimal2, "ValorServicos", 1, 15, 1, v.ValorServicos, "#13", "Valor do Serviço"));
        return no;
    }

private:
    TNo GerarServicoItem(const TItemServicoCollectionItem& i)
    {
        const TDadosServico& s = FNFSe->Servico;
        IDODaNFSeXProvider& p = *FAOwner;
        auto no = CriarElemento(QStringLiteral("Servico"));
        auto valores = CriarElemento(QStringLiteral("Valores"));
        Anexar(*valores, F(tcxDecimal2, "ValorServicos", 1, 15, 1, i.ValorTotal, "#13", "Valor do Serviço"));
        Anexar(*valores, F(tcxDecimal2, "ValorDeducoes", 1, 15, 1, i.ValorDeducoes, "#14", "Valor das deduções para ISSQN"));
        Anexar(*valores, F(tcxDecimal2, "ValorIss", 1, 15, 1, i.ValorIss, "#21", "Valor do Imposto sobre Serviço"));
        Anexar(*valores, F(FormatoAliq, "Aliquota", 1, 5, 1, i.Aliquota, "#25", "Alíquota"));
        Anexar(*valores, F(tcxDecimal2, "BaseCalculo", 1, 15, 1, i.BaseCalculo, "#13"));
        Anexar(*no, std::move(valores));
        Anexar(*no, F(tcxTexto, "IssRetido", 1, 1, OcorrIssRetido, p.SituacaoTributariaToStr(s.Valores.IssRetido), "#20",
                      "Indicador de ISS Retido"));
        Anexar(*no, F(tcxTexto, "ItemListaServico", 1, 5, NrOcorrItemListaServico, s.ItemListaServico, "#29",
                      "Código do Item da Lista Prestação de Serviços"));
        Anexar(*no, F(tcxTexto, "CodigoCnae", 1, 7, OcorrCodigoCnae, OnlyNumber(s.CodigoCnae), "#30",
                      "Classificação Nacional de Atividades Econômicas"));
        Anexar(*no, F(tcxTexto, "CodigoTributacaoMunicipio", 1, 20, OcorrCodigoTributacaoMunicipio,
                      s.CodigoTributacaoMunicipio, "#31", "Codigo de tributação pelo ISSQN do municipio"));
        Anexar(*no, F(tcxTexto, "Discriminacao", 1, 2000, OcorrDiscriminacao, Quebras(i.Descricao), "#32",
                      "Discriminação do Serviço"));
        Anexar(*no, F(tcxTexto, "CodigoMunicipio", 1, 7, 1, OnlyNumber(s.CodigoMunicipio), "#33", "Código IBGE do município"));
        Anexar(*no, F(tcxInteiro, "CodigoPais", 4, 4, OcorrCodigoPaisServico, s.CodigoPais, "#34", "Código do País"));
        bool ok = false;
        const int exigibilidade = p.ExigibilidadeISSToStr(s.ExigibilidadeISS).toInt(&ok);
        Anexar(*no, F(tcxInteiro, "ExigibilidadeISS", NrMinExigISS, NrMaxExigISS, OcorrExigibilidadeISS,
                      ok ? exigibilidade : 0, "#35", "Indicador da Exigibilidade do ISS"));
        Anexar(*no, F(tcxInteiro, "MunicipioIncidencia", 7, 7, OcorrMunicipioIncidencia, s.MunicipioIncidencia, "#36",
                      "Municipio de Incidencia"));
        Anexar(*no, F(tcxTexto, "NumeroProcesso", 1, 30, OcorrNumeroProcesso, s.NumeroProcesso, "#37",
                      "Número do Processo"));
        return no;
    }
};

// Layout 2.02's items in the INI form: from "Itens001" on, while the section has a description
// other than "FIM".
class TNFSeR_fintelISS202 : public TNFSeR_SoapPerfil {
public:
    explicit TNFSeR_fintelISS202(IDODaNFSeXProvider* provedor) : TNFSeR_SoapPerfil(provedor, std::nullopt) {}
    QString NomeClasse() const override { return QStringLiteral("TNFSeR_fintelISS202"); }

    void LerIniItens(const TIni& ini) override
    {
        for (int n = 1; n <= 999; ++n) {
            const QString s = QStringLiteral("Itens") + QString::number(n).rightJustified(3, u'0');
            const QString descricao = IniTexto(ini, s, "Descricao", QStringLiteral("FIM"));
            if (descricao == QLatin1String("FIM"))
                break;
            TItemServicoCollectionItem* i = FNFSe->Servico.ItemServico.New();
            i->Descricao = IniQuebras(descricao);
            i->ValorTotal = IniDecimal(ini, s, "ValorTotal");
            i->ValorDeducoes = IniDecimal(ini, s, "ValorDeducoes");
            i->ValorIss = IniDecimal(ini, s, "ValorISS");
            i->Aliquota = IniDecimal(ini, s, "Aliquota");
            i->BaseCalculo = IniDecimal(ini, s, "BaseCalculo");
        }
    }
};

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
            w.IBSCBSNaDeclaracao = true;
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
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral& g) {
            abrasf::ValoresFederaisExigidos(w, g);
            w.FormatoEmissao = TTipoCampoXml::tcxDataHora;
            w.FormatoCompetencia = TTipoCampoXml::tcxDataHora;
            w.NomeGrupoTomador = QStringLiteral("TomadorServico");
            w.OcorrCodigoPaisServico = 1;
            w.OcorrOutrasInformacoes = 0;
            w.IdNaDeclaracao = false;
            w.GerarIDRps = true;
        };
        p.NovoEscritor = [](IDODaNFSeXProvider* provedor, const TSoapPerfil& perfil) {
            return std::make_unique<TNFSeW_fintelISS202>(provedor, perfil);
        };
        p.NovoLeitor = [](IDODaNFSeXProvider* provedor, const TSoapPerfil&) {
            return std::make_unique<TNFSeR_fintelISS202>(provedor);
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
