// EloTech, layout 2.03: every request names its requester ("IdentificacaoRequerente": the issuer's
// CNPJ, municipal registration and web-service password, and whether it is homologation); the
// message is the whole SOAP body, without SOAP action or client certificate; the cancellation
// answer is read under its own root; special tax regimes have codes of their own. Its document lists
// the service items ("ListaItensServico", each with its deduction), flags the withholding of each
// tax, and closes the declaration with the IBS/CBS group "InfIbsCbs" when it has anything to say.
#include "doda/dfe/base/DODaXml.h"
#include "doda/nfse/DODaNFSeX.h"
#include "doda/nfse/DODaNFSeXConsts.h"
#include "doda/nfse/DODaNFSeXProviderABRASF.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

#include <QRegularExpression>

namespace doda {

// Writer and reader of the document ---------------------------------------------------------------

class TNFSeW_EloTech203 : public TNFSeW_SoapPerfil {
public:
    using TNFSeW_SoapPerfil::TNFSeW_SoapPerfil;
    QString NomeClasse() const override { return QStringLiteral("TNFSeW_Elotech203"); }

    // The taker's country is required for an exportation.
    TNo GerarEndereco() override
    {
        const int antes = OcorrCodigoPaisTomador;
        if (FNFSe->Servico.ExigibilidadeISS == TnfseExigibilidadeISS::exiExportacao)
            OcorrCodigoPaisTomador = 1;
        TNo no = TNFSeW_SoapPerfil::GerarEndereco();
        OcorrCodigoPaisTomador = antes;
        return no;
    }

    TNo GerarListaItensServico() override
    {
        const TItemServicoCollection& itens = FNFSe->Servico.ItemServico;
        auto no = CriarElemento(QStringLiteral("ListaItensServico"));
        if (itens.Count() > 10)
            RegistrarAlerta(QStringLiteral("#54"), QStringLiteral("ItemServico"), QString(),
                            QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo 10"));
        for (TItemServicoCollectionItem* i : itens)
            Anexar(*no, GerarItem(*i));
        return no;
    }

    std::unique_ptr<TDODaXmlNode> GerarXMLDestinatario(TDadosdaPessoa& d) override
    {
        auto no = CriarElemento(QStringLiteral("dest"));
        if (!d.CNPJCPF.isEmpty())
            Anexar(*no, GerarCpfCnpj(d.CNPJCPF));
        if (!d.NIF.isEmpty())
            Anexar(*no, F(tcxTexto, "NIF", 1, 40, 1, d.NIF, "#1"));
        else
            Anexar(*no, F(tcxTexto, "cNaoNif", 1, 1, 1, NaoNIFToStr(d.cNaoNIF), "#1"));
        Anexar(*no, F(tcxTexto, "XNome", 1, 300, 1, d.RazaoSocial, "#1"));
        Anexar(*no, F(tcxTexto, "fone", 6, 20, 0, d.Telefone, "#1"));
        Anexar(*no, F(tcxTexto, "email", 1, 80, 0, d.Email, "#1"));
        Anexar(*no, F(tcxTexto, "end", 1, 125, 0, d.Endereco.Logradouro, "#1"));
        return no;
    }

private:
    TNo GerarItem(const TItemServicoCollectionItem& i)
    {
        IDODaNFSeXProvider& p = *FAOwner;
        auto no = CriarElemento(QStringLiteral("ItemServico"));
        Anexar(*no, F(tcxTexto, "ItemListaServico", 1, 6, 1, FormatarItemServico(i.ItemListaServico, FormatoItemListaServico),
                      "#", "Código do Item da Lista Prestação de Serviços"));
        Anexar(*no, F(tcxTexto, "CodigoCnae", 1, 7, 0, i.CodigoCnae, "#"));
        Anexar(*no, F(tcxTexto, "Descricao", 1, 4000, 0, Quebras(i.Descricao), "#"));
        Anexar(*no, F(tcxTexto, "Tributavel", 1, 1, 0, p.SimNaoToStr(i.Tributavel), "#"));
        Anexar(*no, F(tcxDecimal5, "Quantidade", 1, 17, 1, i.Quantidade, "#"));
        Anexar(*no, F(tcxDecimal5, "ValorUnitario", 1, 17, 1, i.ValorUnitario, "#"));
        Anexar(*no, F(tcxDecimal2, "ValorDesconto", 1, 17, 1, i.DescontoIncondicionado, "#"));
        Anexar(*no, F(tcxDecimal2, "ValorLiquido", 1, 17, 1, i.ValorTotal, "#"));
        const TDadosDeducao& d = i.DadosDeducao;
        if (d.TipoDeducao != TTipoDeducao{}) {
            auto g = CriarElemento(QStringLiteral("DadosDeducao"));
            Anexar(*g, F(tcxTexto, "TipoDeducao", 1, 1, 1, p.TipoDeducaoToStr(d.TipoDeducao), "#"));
            const QString doc = OnlyNumber(d.CpfCnpj);
            if (doc.size() <= 11)
                Anexar(*g, F(tcxTexto, "Cpf", 11, 11, 1, doc, "#", "CPF"));
            else
                Anexar(*g, F(tcxTexto, "Cnpj", 14, 14, 1, doc, "#", "CNPJ(MF)"));
            Anexar(*g, F(tcxTexto, "NumeroNotaFiscalReferencia", 1, 15, 0, d.NumeroNotaFiscalReferencia, "#"));
            Anexar(*g, F(tcxDecimal2, "ValorTotalNotaFiscal", 1, 15, 1, d.ValorTotalNotaFiscal, "#"));
            Anexar(*g, F(tcxDecimal2, "PercentualADeduzir", 1, 15, 0, d.PercentualADeduzir, "#"));
            Anexar(*g, F(tcxDecimal2, "ValorADeduzir", 1, 15, 0, d.ValorADeduzir, "#"));
            Anexar(*no, std::move(g));
        }
        return no;
    }
};

class TNFSeR_EloTech203 : public TNFSeR_SoapPerfil {
public:
    TNFSeR_EloTech203(IDODaNFSeXProvider* provedor) : TNFSeR_SoapPerfil(provedor, std::nullopt) {}
    QString NomeClasse() const override { return QStringLiteral("TNFSeR_EloTech203"); }

    void LerServico(TNo no) override
    {
        TNFSeR_SoapPerfil::LerServico(no);
        const TDODaXmlNode* lista = Filho(Filho(no, QStringLiteral("Servico")), QStringLiteral("ListaItensServico"));
        if (!lista)
            return;
        bool ok = false;
        for (const TDODaXmlNode* x : lista->Filhos().BuscarTodosNomeLocal(QStringLiteral("ItemServico"))) {
            TItemServicoCollectionItem* i = FNFSe->Servico.ItemServico.New();
            i->ItemListaServico = NormatizarItemListaServico(Texto(x, QStringLiteral("ItemListaServico")));
            i->xItemListaServico = ObterDescricaoServico(i->ItemListaServico);
            i->CodigoCnae = Texto(x, QStringLiteral("CodigoCnae"));
            i->Descricao = Linhas(Texto(x, QStringLiteral("Descricao")));
            i->Tributavel = FAOwner->StrToSimNao(ok, Texto(x, QStringLiteral("Tributavel")));
            i->Quantidade = Decimal(x, QStringLiteral("Quantidade"));
            i->ValorUnitario = Decimal(x, QStringLiteral("ValorUnitario"));
            i->DescontoIncondicionado = Decimal(x, QStringLiteral("ValorDesconto"));
            i->ValorTotal = Decimal(x, QStringLiteral("ValorLiquido"));
            if (const TDODaXmlNode* d = Filho(x, QStringLiteral("DadosDeducao"))) {
                TDadosDeducao& dd = i->DadosDeducao;
                dd.TipoDeducao = FAOwner->StrToTipoDeducao(ok, Texto(d, QStringLiteral("TipoDeducao")));
                dd.CpfCnpj = Texto(d, QStringLiteral("Cnpj"));
                if (dd.CpfCnpj.isEmpty())
                    dd.CpfCnpj = Texto(d, QStringLiteral("Cpf"));
                dd.NumeroNotaFiscalReferencia = Texto(d, QStringLiteral("NumeroNotaFiscalReferencia"));
                dd.ValorTotalNotaFiscal = Decimal(d, QStringLiteral("ValorTotalNotaFiscal"));
                dd.PercentualADeduzir = Decimal(d, QStringLiteral("PercentualADeduzir"));
                dd.ValorADeduzir = Decimal(d, QStringLiteral("ValorADeduzir"));
            }
        }
    }

    void LerValores(TNo servico) override
    {
        TNFSeR_SoapPerfil::LerValores(servico);
        bool ok = false;
        if (const TDODaXmlNode* v = Filho(servico, QStringLiteral("Valores")))
            FNFSe->Servico.Valores.tribFed.CST = StrToCST(ok, Texto(v, QStringLiteral("CSTPisCofins")));
    }

    // Items from "Itens001" on, until one whose description is "FIM" (or missing), each with its
    // deduction section of the same number.
    void LerIniItens(const TIni& ini) override
    {
        bool ok = false;
        for (int n = 1; n <= 999; ++n) {
            const QString numero = QString::number(n).rightJustified(3, u'0');
            const QString s = QStringLiteral("Itens") + numero;
            const QString descricao = IniTexto(ini, s, "Descricao", QStringLiteral("FIM"));
            if (descricao == QLatin1String("FIM"))
                break;
            TItemServicoCollectionItem* i = FNFSe->Servico.ItemServico.New();
            i->ItemListaServico = IniTexto(ini, s, "ItemListaServico");
            i->xItemListaServico = IniTexto(ini, s, "xItemListaServico");
            i->CodigoCnae = IniTexto(ini, s, "CodigoCnae");
            i->Descricao = Linhas(descricao);
            i->Tributavel = FAOwner->StrToSimNao(ok, IniTexto(ini, s, "Tributavel", QStringLiteral("1")));
            i->Quantidade = IniDecimal(ini, s, "Quantidade");
            i->ValorUnitario = IniDecimal(ini, s, "ValorUnitario");
            i->DescontoIncondicionado = IniDecimal(ini, s, "DescontoIncondicionado");
            i->ValorTotal = IniDecimal(ini, s, "ValorTotal");
            const QString d = QStringLiteral("DadosDeducao") + numero;
            if (!ini.SectionExists(d))
                continue;
            TDadosDeducao& dd = i->DadosDeducao;
            dd.TipoDeducao = FAOwner->StrToTipoDeducao(ok, IniTexto(ini, d, "TipoDeducao"));
            dd.CpfCnpj = IniTexto(ini, d, "CpfCnpj");
            dd.NumeroNotaFiscalReferencia = IniTexto(ini, d, "NumeroNotaFiscalReferencia");
            dd.ValorTotalNotaFiscal = IniDecimal(ini, d, "ValorTotalNotaFiscal");
            dd.PercentualADeduzir = IniDecimal(ini, d, "PercentualADeduzir");
            dd.ValorADeduzir = IniDecimal(ini, d, "ValorADeduzir");
        }
    }
};

namespace {

void EloTechOpcoes(TNFSeW_ABRASFv2& w, const TConfigGeral&)
{
    w.FormatoAliq = TTipoCampoXml::tcxDecimal4;
    w.FormatoItemListaServico = 4;
    w.NrOcorrItemListaServico = -1;
    w.OcorrCodigoCnae = w.OcorrCodigoTributacaoMunicipio = w.OcorrCodigoPaisServico = w.OcorrResponsavelRetencao = -1;
    w.OcorrCodigoMunicipio = -1;
    w.OcorrCodigoMunicipio2 = 1;
    w.OcorrOptanteSimplesNacional = -1;
    w.OcorrInscricaoEstadualTomador = w.OcorrCidadeNome = 0;
    w.IdNaDeclaracao = false;
    w.GerarGrupoReeRepRes = false;
    w.TagIBSCBS = QStringLiteral("InfIbsCbs");
    w.TagCST = QStringLiteral("Cst");
    w.TagCSTReg = QStringLiteral("CstReg");
    w.IBSCBSNaDeclaracao = true;
    w.IBSCBSNfseNoServico = true;
    // "Valores": the rate and withholding flag of each tax beside its value, whether there are
    // other withholdings, the total of taxes and the PIS/COFINS situation.
    w.OcorrAliquotaPis = w.OcorrRetidoPis = w.OcorrAliquotaCofins = w.OcorrRetidoCofins = 0;
    w.OcorrAliquotaInss = w.OcorrRetidoInss = w.OcorrAliquotaIr = w.OcorrRetidoIr = 0;
    w.OcorrAliquotaCsll = w.OcorrRetidoCsll = w.OcorrAliquotaCpp = w.OcorrRetidoCpp = w.OcorrValorCpp = 0;
    w.OcorrRetidoOutrasRetencoes = 1;
    w.OcorrValTotTributos = w.OcorrCSTPisCofins = 0;
}

QString EloTechRequerente(const TDODaNFSeProviderABRASFv2Perfil& p)
{
    const TEmitenteConfNFSe& e = perfil::Emitente(p);
    return QStringLiteral("<IdentificacaoRequerente><CpfCnpj>") + perfil::Elemento(QStringLiteral("Cnpj"), e.CNPJ) +
           QStringLiteral("</CpfCnpj>") + perfil::Elemento(QStringLiteral("InscricaoMunicipal"), e.InscMun) +
           perfil::Elemento(QStringLiteral("Senha"), e.WSSenha) +
           perfil::Elemento(QStringLiteral("Homologa"), p.Homologacao() ? QStringLiteral("true") : QStringLiteral("false")) +
           QStringLiteral("</IdentificacaoRequerente>");
}

// The whole element of that name (first occurrence) replaced; unchanged when it is missing.
QString EloTechTrocarElemento(const QString& xml, const QString& nome, const QString& novo)
{
    const qsizetype i = xml.indexOf(u'<' + nome + u'>');
    const QString fim = QStringLiteral("</") + nome + u'>';
    const qsizetype f = i < 0 ? -1 : xml.indexOf(fim, i);
    if (f < 0)
        return xml;
    QString r = xml;
    r.replace(i, f + fim.size() - i, novo);
    return r;
}

// The requester right after the root's opening tag.
QString EloTechAposRaiz(const QString& xml, const QString& inserir)
{
    const qsizetype i = xml.indexOf(u'>');
    if (i < 0)
        return xml;
    QString r = xml;
    r.insert(i + 1, inserir);
    return r;
}

void EloTechMensagem(TDODaNFSeProviderABRASFv2Perfil& p, TNFSeWebserviceResponse& r, TMetodo metodo)
{
    const QString req = EloTechRequerente(p);
    QString& x = r.ArquivoEnvio;
    switch (metodo) {
    case TMetodo::tmRecepcionar:
    case TMetodo::tmRecepcionarSincrono:
    case TMetodo::tmCancelarNFSe:
        x = EloTechAposRaiz(x, req);
        if (metodo == TMetodo::tmCancelarNFSe) {
            const auto* c = dynamic_cast<TNFSeCancelaNFSeResponse*>(&r);
            x.remove(QRegularExpression(QStringLiteral("<CodigoVerificacao>.*</CodigoVerificacao>")));
            if (c)
                x = perfil::InserirAntes(x, QStringLiteral("<CodigoCancelamento>"),
                                         perfil::Elemento(QStringLiteral("ChaveAcesso"),
                                                          c->InfCancelamento->ChaveNFSe.trimmed()));
        }
        break;
    case TMetodo::tmConsultarLote: {
        // The lot is named by its number (the protocol only passes the family's check).
        const qsizetype i = x.indexOf(u'>');
        const QString raiz = x.left(i + 1);
        const QString nome = raiz.mid(1, raiz.indexOf(QRegularExpression(QStringLiteral("[ >]"))) - 1);
        x = raiz + req + perfil::Elemento(QStringLiteral("NumeroLote"), r.Lote) + QStringLiteral("</") + nome + u'>';
        break;
    }
    case TMetodo::tmConsultarNFSePorRps:
    case TMetodo::tmConsultarNFSePorFaixa:
    case TMetodo::tmConsultarNFSeServicoPrestado:
        x = EloTechTrocarElemento(x, QStringLiteral("Prestador"), metodo == TMetodo::tmConsultarNFSePorRps ? req : QString());
        if (metodo != TMetodo::tmConsultarNFSePorRps)
            x = EloTechAposRaiz(x, req);
        break;
    case TMetodo::tmConsultarNFSeServicoTomado:
        x = EloTechTrocarElemento(x, QStringLiteral("Consulente"), QString());
        x = EloTechAposRaiz(x, req);
        break;
    case TMetodo::tmSubstituirNFSe: {
        const auto* s = dynamic_cast<TNFSeSubstituiNFSeResponse*>(&r);
        if (s) {
            const qsizetype i = s->PedidoCanc.indexOf(QLatin1String("<Pedido>"));
            const qsizetype f = s->PedidoCanc.indexOf(QLatin1String("</Pedido>"));
            if (i >= 0 && f > i)
                x.replace(s->PedidoCanc, s->PedidoCanc.mid(i, f + 9 - i));
        }
        x = EloTechAposRaiz(x, req);
        break;
    }
    default:
        break;
    }
}

bool EloTechCancelamento(TDODaNFSeProviderABRASFv2Perfil& p, TNFSeWebserviceResponse& resposta, TMetodo metodo)
{
    auto* r = dynamic_cast<TNFSeCancelaNFSeResponse*>(&resposta);
    if (metodo != TMetodo::tmCancelarNFSe || !r)
        return false;
    using namespace DODaNFSeXConsts;
    p.LerDocumento(*r, [&](const TDODaXmlNode* raiz) {
        p.ProcessarMensagemErros(raiz, *r);
        const TDODaXmlNode* ret = perfil::Filho(raiz, {"tcRetCancelamento"});
        if (!ret) {
            abrasf::Erro(*r, X209);
            return;
        }
        const TDODaXmlNode* n = perfil::Filho(ret, {"NfseCancelamento"});
        if (!n) {
            abrasf::Erro(*r, X210);
            return;
        }
        const TDODaXmlNode* k = perfil::Filho(n, {"ConfirmacaoCancelamento"});
        if (!k) {
            abrasf::Erro(*r, X204);
            return;
        }
        perfil::LerPedidoCancelamento(k, *r->RetCancelamento, p.FormatoDataHora);
    });
    return true;
}

} // namespace

const TSoapPerfil& PerfilEloTech203()
{
    static const TSoapPerfil perfil = [] {
        using R = TnfseRegimeEspecialTributacao;
        TSoapPerfil p;
        p.Nome = QStringLiteral("EloTech");
        p.VersaoDados = QStringLiteral("2.03");
        p.VersaoAtrib = QStringLiteral("2.03");
        p.NomeId = QString();
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.OrigemXmlNameSpace = TOrigemXmlNameSpace::xnTabelaAmbiente;
        p.SemCertificadoHTTP = true;
        p.CancelamentoExigeCodVerificacao = true;
        p.FaixaComNumeroFinal = true;
        p.Requer = {&TDODaNFSeXAutenticacao::RequerLogin};
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::GerarNFSe};
        p.Schema = QStringLiteral("nfse_v2_03.xsd");
        p.ValidarSchema = false;
        p.Regimes = {{R::retNenhum, QString()},
                     {R::retMicroempresaMunicipal, QStringLiteral("1")},
                     {R::retEstimativa, QStringLiteral("2")},
                     {R::retSociedadeProfissionais, QStringLiteral("3")},
                     {R::retCooperativa, QStringLiteral("4")},
                     {R::retMicroempresarioIndividual, QStringLiteral("5")},
                     {R::retMicroempresarioEmpresaPP, QStringLiteral("6")},
                     {R::retSimplesNacional, QStringLiteral("7")}};
        p.DescricoesRegime = {
            {R::retNenhum, QStringLiteral("Nenhum")},
            {R::retMicroempresaMunicipal, QStringLiteral("1 - Microempresa municipal")},
            {R::retEstimativa, QStringLiteral("2 - Estimativa")},
            {R::retSociedadeProfissionais, QStringLiteral("3 - Sociedade de profissionais")},
            {R::retCooperativa, QStringLiteral("4 - Cooperativa")},
            {R::retMicroempresarioIndividual, QStringLiteral("5 - Microempresário Individual (MEI)")},
            {R::retMicroempresarioEmpresaPP, QStringLiteral("6 - Microempresário e Empresa de Pequeno Porte (ME EPP)")},
            {R::retSimplesNacional, QStringLiteral("7 - Optante pelo Simples Nacional")}};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRetirarEspacos,
                     TLimpezaRetorno::lrRemoverDeclaracao,    TLimpezaRetorno::lrRemoverPrefixos,
                     TLimpezaRetorno::lrNormalizar,           TLimpezaRetorno::lrEscaparEComercial};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            return TSoapOperacao{s.Metodo, QString(), QString(), QString(), false, QString(), {}};
        });
        abrasf::Remover(p.Operacoes, {TMetodo::tmGerar});
        p.OpcoesEscritor = EloTechOpcoes;
        p.NovoEscritor = [](IDODaNFSeXProvider* provedor, const TSoapPerfil& perfil) {
            return std::make_unique<TNFSeW_EloTech203>(provedor, perfil);
        };
        p.NovoLeitor = [](IDODaNFSeXProvider* provedor, const TSoapPerfil&) {
            return std::make_unique<TNFSeR_EloTech203>(provedor);
        };
        p.AjustarMensagem = EloTechMensagem;
        p.LerRetorno = EloTechCancelamento;
        return p;
    }();
    return perfil;
}

} // namespace doda
