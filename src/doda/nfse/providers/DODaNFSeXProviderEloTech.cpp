// EloTech, layout 2.03: every request names its requester ("IdentificacaoRequerente": the issuer's
// CNPJ, municipal registration and web-service password, and whether it is homologation); the
// message is the whole SOAP body, without SOAP action or client certificate; the cancellation
// answer is read under its own root; special tax regimes have codes of their own.
#include "doda/dfe/base/DODaXml.h"
#include "doda/nfse/DODaNFSeX.h"
#include "doda/nfse/DODaNFSeXConsts.h"
#include "doda/nfse/DODaNFSeXProviderABRASF.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

#include <QRegularExpression>

namespace doda {

namespace {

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
        p.AjustarMensagem = EloTechMensagem;
        p.LerRetorno = EloTechCancelamento;
        return p;
    }();
    return perfil;
}

} // namespace doda
