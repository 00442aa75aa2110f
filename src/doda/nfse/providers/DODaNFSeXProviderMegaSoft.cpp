// MegaSoft, layout 2.00 with data version 1.00: only the NFS-e generation (its message in CDATA) and
// the query by RPS (escaped, the RPS named by its number alone), as "ws:" Request elements; the
// message namespace from the table. Its "Servico" is its own; the RPS has no status and the taker no
// contact group.
#include "doda/nfse/DODaNFSeXInterface.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

class TNFSeW_MegaSoft200 : public TNFSeW_SoapPerfil {
public:
    using TNFSeW_SoapPerfil::TNFSeW_SoapPerfil;
    QString NomeClasse() const override { return QStringLiteral("TNFSeW_MegaSoft200"); }

    TNo GerarStatus() override { return nullptr; }
    TNo GerarContato() override { return nullptr; }

    TNo GerarServico() override
    {
        const TDadosServico& s = FNFSe->Servico;
        IDODaNFSeXProvider& p = *FAOwner;
        auto no = CriarElemento(QStringLiteral("Servico"));
        Anexar(*no, GerarValores());
        Anexar(*no, F(tcxTexto, "IssRetido", 1, 1, 1, p.SituacaoTributariaToStr(s.Valores.IssRetido), "#20",
                      "Indicador de ISS Retido"));
        Anexar(*no, F(tcxTexto, "CodigoMunicipio", 1, 7, 1, OnlyNumber(s.CodigoMunicipio), "#33",
                      "Código IBGE do município"));
        Anexar(*no, F(tcxTexto, "CodigoTributacaoMunicipio", 1, 20, 0, s.CodigoTributacaoMunicipio, "#31",
                      "Codigo de tributação pelo ISSQN do municipio"));
        bool ok = false;
        const int exigibilidade = p.ExigibilidadeISSToStr(s.ExigibilidadeISS).toInt(&ok);
        Anexar(*no, F(tcxInteiro, "Exigibilidade", 1, 7, 1, ok ? exigibilidade : 0, "#36",
                      "Indicador da Exigibilidade do ISS"));
        Anexar(*no, F(tcxTexto, "NumeroNbs", 1, 12, 1, s.CodigoNBS, "#32", "Código NBS"));
        Anexar(*no, F(tcxTexto, "Discriminacao", 1, 2000, 1, Quebras(s.Discriminacao), "#32", "Discriminação do Serviço"));
        Anexar(*no, F(tcxTexto, "InfAdicional", 1, 255, 0, s.InfAdicional, "#39", "Informação Adicional"));
        return no;
    }
};

namespace {

// The query by RPS names the RPS by its number alone.
void MegaSoftConsultaPorRps(TDODaNFSeProviderABRASFv2Perfil&, TNFSeWebserviceResponse& r, TMetodo metodo)
{
    if (metodo != TMetodo::tmConsultarNFSePorRps)
        return;
    QString& x = r.ArquivoEnvio;
    const qsizetype i = x.indexOf(QLatin1String("<Serie>"));
    const qsizetype f = i < 0 ? -1 : x.indexOf(QLatin1String("</IdentificacaoRps>"), i);
    if (f > i)
        x.remove(i, f - i);
}

} // namespace

const TSoapPerfil& PerfilMegaSoft200()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("MegaSoft");
        p.VersaoDados = QStringLiteral("1.00");
        p.VersaoAtrib = QStringLiteral("1.00");
        p.PrefixoOperacao = QStringLiteral("ws");
        p.OrigemXmlNameSpace = TOrigemXmlNameSpace::xnTabelaAmbiente;
        p.Schema = QStringLiteral("nfse_v01.xsd");
        p.ModoEnvio = TmodoEnvio::meUnitario;
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::EnviarLoteAssincrono,
                               &TDODaNFSeXServicosDispobilizados::EnviarLoteSincrono,
                               &TDODaNFSeXServicosDispobilizados::ConsultarLote,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSePorFaixa,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoPrestado,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoTomado,
                               &TDODaNFSeXServicosDispobilizados::CancelarNFSe,
                               &TDODaNFSeXServicosDispobilizados::SubstituirNFSe};
        p.Assinar = {&TConfigAssinar::RpsGerarNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao,
                     TLimpezaRetorno::lrNormalizar, TLimpezaRetorno::lrRetirarEspacos};
        p.Operacoes = abrasf::Operacoes(abrasf::OperacaoRequest);
        std::erase_if(p.Operacoes, [](const TSoapOperacao& op) {
            return op.Metodo != TMetodo::tmGerar && op.Metodo != TMetodo::tmConsultarNFSePorRps;
        });
        abrasf::Alterar(p.Operacoes, TMetodo::tmGerar, [](TSoapOperacao& op) { op.CDATA = true; });
        p.AjustarMensagem = MegaSoftConsultaPorRps;
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.FormatoEmissao = w.FormatoCompetencia = TTipoCampoXml::tcxDataHora;
            w.OcorrSerie = w.OcorrTipoRps = w.OcorrUf = w.OcorrCodigoPaisTomador = w.OcorrValorIss = -1;
            w.OcorrCompetencia = w.OcorrRegimeEspecialTributacao = w.OcorrOptanteSimplesNacional = -1;
            w.OcorrIncentivoFiscal = -1;
        };
        p.NovoEscritor = [](IDODaNFSeXProvider* provedor, const TSoapPerfil& perfil) {
            return std::make_unique<TNFSeW_MegaSoft200>(provedor, perfil);
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
