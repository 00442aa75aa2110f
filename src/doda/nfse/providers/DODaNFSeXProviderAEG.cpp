// AEG, layout 2.02: a portal whose operations take only the message, escaped in "nfseDadosMsg",
// without client certificate; access and authorisation keys, method and version are written into
// every finished message; answers report their results in "Resultado" elements, each an error.
#include "doda/dfe/base/DODaXml.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

#include <QRegularExpression>

namespace doda {

namespace {

struct TAEGMensagem {
    TMetodo Metodo;
    const char* Elemento;
};

const TAEGMensagem kAEGMensagens[] = {
    {TMetodo::tmRecepcionar, "EnviarLoteRpsEnvio"},
    {TMetodo::tmRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio"},
    {TMetodo::tmGerar, "GerarNfseEnvio"},
    {TMetodo::tmConsultarLote, "ConsultarLoteRpsEnvio"},
    {TMetodo::tmConsultarNFSePorRps, "ConsultarNfseRpsEnvio"},
    {TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixaEnvio"},
    {TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoEnvio"},
    {TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomadoEnvio"},
    {TMetodo::tmCancelarNFSe, "CancelarNfseEnvio"},
    {TMetodo::tmSubstituirNFSe, "SubstituirNfseEnvio"},
};

// The content of the first element of that local name (any prefix, any letter case); empty when
// there is none.
QString AEGConteudo(const QString& xml, const QString& nome)
{
    const QRegularExpression abre(QStringLiteral("<([A-Za-z_][\\w.-]*:)?") + QRegularExpression::escape(nome) +
                                      QStringLiteral("(\\s[^>]*)?>"),
                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = abre.match(xml);
    if (!m.hasMatch())
        return {};
    const QString fecha = QStringLiteral("</") + m.captured(1) + nome + u'>';
    const qsizetype f = xml.indexOf(fecha, m.capturedEnd(), Qt::CaseInsensitive);
    return f < 0 ? QString() : xml.mid(m.capturedEnd(), f - m.capturedEnd());
}

void AEGMetodoInfo(TDODaNFSeProviderABRASFv2Perfil& p, TNFSeWebserviceResponse& r, TMetodo metodo)
{
    for (const TAEGMensagem& m : kAEGMensagens) {
        if (m.Metodo != metodo)
            continue;
        const QString x = QString::fromLatin1(m.Elemento);
        const TEmitenteConfNFSe& e = perfil::Emitente(p);
        const QString seguranca = QStringLiteral("<Seguranca>") +
                                  perfil::Elemento(QStringLiteral("ChaveAcesso"), e.WSChaveAcesso) +
                                  perfil::Elemento(QStringLiteral("ChaveAutorizacao"), e.WSChaveAutoriz) +
                                  QStringLiteral("</Seguranca>");
        r.ArquivoEnvio = u'<' + x + QStringLiteral(" xmlns=\"") + abrasf::kNameSpaceABRASF + QStringLiteral("\">") +
                         AEGConteudo(r.ArquivoEnvio, x) + QStringLiteral("<MetodoInfo>") + seguranca +
                         QStringLiteral("<Versao><VersaoNumero>2.02</VersaoNumero><VersaoMetodo>") + x +
                         QStringLiteral("</VersaoMetodo></Versao></MetodoInfo></") + x + u'>';
    }
}

void AEGResultados(TDODaNFSeProviderABRASFv2Perfil&, const TDODaXmlNode* raiz, TNFSeWebserviceResponse& r)
{
    if (!raiz)
        return;
    for (const TDODaXmlNode* res : raiz->Filhos().BuscarTodosNomeLocal(QStringLiteral("Resultado"))) {
        const TDODaXmlNode* codigo = res->Filhos().BuscarNomeLocal(QStringLiteral("ResultadoCodigo"));
        const TDODaXmlNode* erro = res->Filhos().BuscarNomeLocal(QStringLiteral("ResultadoErro"));
        r.Erros.Adicionar(codigo ? codigo->GetConteudo().trimmed() : QString(),
                          erro ? erro->GetConteudo().trimmed() : QString());
    }
}

} // namespace

const TSoapPerfil& PerfilAEG202()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("AEG");
        p.VersaoDados = QStringLiteral("2.02");
        p.VersaoAtrib = QStringLiteral("2.02");
        p.NameSpacePadrao = QStringLiteral("urn:uWSPortalInteg-IWSPortalInteg");
        p.PrefixoOperacao = QStringLiteral("urn");
        p.DeclaracaoNameSpace = TDeclaracaoNameSpace::dnOperacao;
        p.FormaAcao = TFormaAcao::faNameSpace;
        p.SemCertificadoHTTP = true;
        p.NameSpaceNoLote = true;
        p.Requer = {&TDODaNFSeXAutenticacao::RequerChaveAcesso, &TDODaNFSeXAutenticacao::RequerChaveAutorizacao};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            return TSoapOperacao{s.Metodo, s.Operacao, QString(), QStringLiteral("nfseDadosMsg"), true,
                                 u'#' + s.Operacao, {QStringLiteral("return"), QStringLiteral("DocumentElement")}};
        });
        p.AjustarEnvio = AEGMetodoInfo;
        p.LerMensagens = AEGResultados;
        return p;
    }();
    return perfil;
}

} // namespace doda
