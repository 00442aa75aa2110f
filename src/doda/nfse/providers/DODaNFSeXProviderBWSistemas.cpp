// BWSistemas, layout 2.00: one document per send; the issuer's user and password travel in a
// "Credenciais" element of every request; special tax regimes coded "0" to "6".
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

namespace {

QString BWCredenciais(const TDODaNFSeXWebserviceSoapPerfil& c)
{
    return QStringLiteral("<Credenciais>") + perfil::Elemento(QStringLiteral("UserName"), c.Emitente().WSUser) +
           perfil::Elemento(QStringLiteral("Password"), c.Emitente().WSSenha) + QStringLiteral("</Credenciais>");
}

// The text between the root's opening and closing tags.
QString BWConteudoDaRaiz(const QString& xml)
{
    const qsizetype i = xml.indexOf(u'>');
    const qsizetype f = xml.lastIndexOf(QLatin1String("</"));
    return i < 0 || f <= i ? xml : xml.mid(i + 1, f - i - 1);
}

void BWMensagem(TDODaNFSeProviderABRASFv2Perfil& p, TNFSeWebserviceResponse& r, TMetodo metodo)
{
    if (metodo == TMetodo::tmGerar) {
        // The root without namespace, the credentials first.
        const TEmitenteConfNFSe& e = perfil::Emitente(p);
        r.ArquivoEnvio = QStringLiteral("<GerarNfseEnvio><Credenciais>") +
                         perfil::Elemento(QStringLiteral("UserName"), e.WSUser) +
                         perfil::Elemento(QStringLiteral("Password"), e.WSSenha) + QStringLiteral("</Credenciais>") +
                         BWConteudoDaRaiz(r.ArquivoEnvio) + QStringLiteral("</GerarNfseEnvio>");
    } else if (metodo == TMetodo::tmCancelarNFSe) {
        // The request alone: the client puts the root and the credentials around it.
        r.ArquivoEnvio = BWConteudoDaRaiz(r.ArquivoEnvio);
    }
}

QString BWRequisicao(const TDODaNFSeXWebserviceSoapPerfil& c, const TSoapOperacao& op, const QString&,
                     const QString& dados)
{
    switch (op.Metodo) {
    case TMetodo::tmConsultarNFSePorFaixa:
        return BWCredenciais(c) + dados;
    case TMetodo::tmConsultarNFSePorRps:
        return BWCredenciais(c) + QStringLiteral("<ConsultarNfseRpsEnvio>") + dados +
               QStringLiteral("</ConsultarNfseRpsEnvio>");
    case TMetodo::tmCancelarNFSe:
        return QStringLiteral("<CancelarNfseEnvio>") + BWCredenciais(c) + dados + QStringLiteral("</CancelarNfseEnvio>");
    case TMetodo::tmSubstituirNFSe:
        return QStringLiteral("<SubstituirNfseEnvio>") + BWCredenciais(c) + dados +
               QStringLiteral("</SubstituirNfseEnvio>");
    default:
        return dados;
    }
}

} // namespace

const TSoapPerfil& PerfilBWSistemas200()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("BWSistemas");
        p.VersaoDados = QStringLiteral("2.00");
        p.VersaoAtrib = QStringLiteral("2.00");
        p.NomeAtributoVersao = QStringLiteral("versao");
        p.NameSpacePadrao = abrasf::kNameSpaceABRASF;
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.FormaAcao = TFormaAcao::faTexto;
        p.ModoEnvio = TmodoEnvio::meUnitario;
        p.ValidarSchema = false;
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::EnviarLoteAssincrono,
                               &TDODaNFSeXServicosDispobilizados::EnviarLoteSincrono};
        p.Regimes = {{TnfseRegimeEspecialTributacao::retNenhum, QStringLiteral("0")},
                     {TnfseRegimeEspecialTributacao::retMicroempresaMunicipal, QStringLiteral("1")},
                     {TnfseRegimeEspecialTributacao::retEstimativa, QStringLiteral("2")},
                     {TnfseRegimeEspecialTributacao::retSociedadeProfissionais, QStringLiteral("3")},
                     {TnfseRegimeEspecialTributacao::retCooperativa, QStringLiteral("4")},
                     {TnfseRegimeEspecialTributacao::retMicroempresarioIndividual, QStringLiteral("5")},
                     {TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP, QStringLiteral("6")}};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades};
        const auto linha = [](TMetodo metodo, const char* acao, const char* resposta) {
            return TSoapOperacao{metodo, QString(), QString(), QString(), false, QString::fromLatin1(acao),
                                 {QString::fromLatin1(resposta)}};
        };
        p.Operacoes = {
            linha(TMetodo::tmGerar, "/GerarNfse", "GerarNfseResposta"),
            linha(TMetodo::tmConsultarNFSePorFaixa, "/ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"),
            linha(TMetodo::tmConsultarNFSePorRps, "/ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
            linha(TMetodo::tmCancelarNFSe, "/CancelarNfse", "CancelarNfseResposta"),
            linha(TMetodo::tmSubstituirNFSe, "/SubstituirNfse", "SubstituirNfseResposta"),
        };
        p.AjustarMensagem = BWMensagem;
        p.Requisicao = BWRequisicao;
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.OcorrValorDeducoes = w.OcorrValorPis = w.OcorrValorCofins = w.OcorrValorInss = w.OcorrValorIr =
                w.OcorrValorCsll = w.OcorrOutrasRetencoes = w.OcorrValorIss = w.OcorrAliquota =
                    w.OcorrDescontoIncondicionado = w.OcorrDescontoCondicionado = w.OcorrRegimeEspecialTributacao = 1;
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
