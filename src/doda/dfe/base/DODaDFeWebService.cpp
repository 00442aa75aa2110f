#include "doda/dfe/base/DODaDFeWebService.h"

#include "doda/dfe/base/DODaDFeUtil.h"

#include <QDateTime>

namespace doda {

namespace {

const QString kDFeWebServiceCRLF = QStringLiteral("\r\n");
const QString kDeclaracaoUTF8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QString DFeWebServiceAspas(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}


} // namespace

TDFeWebService::TDFeWebService(TDODaDFe* owner)
    : FOwner(owner), FConfiguracoes(owner ? &owner->Configuracoes() : nullptr)
{
    AtributosEnvelope = QStringLiteral("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                       "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                       "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"");
    Limpar();
}

void TDFeWebService::Limpar()
{
    DadosMsg.clear();
    RespostaBruta.clear();
    ConteudoResposta.clear();
    Mensagem.clear();
}

void TDFeWebService::RegistrarLog(const QString& texto, bool exibir)
{
    if (texto.isEmpty() || !FOwner)
        return;
    bool tratado = false;
    FOwner->EmitirLog(texto, tratado);
    if (!tratado && exibir && FConfiguracoes && FConfiguracoes->WebServices().Visualizar && ExibirMensagem)
        ExibirMensagem(texto);
}

void TDFeWebService::LevantarErro(const QString& msg, const std::exception* e)
{
    if (!FOwner) {
        QString texto = msg;
        if (e) {
            const QString erro = QString::fromUtf8(e->what());
            texto = texto.isEmpty() ? erro : texto + kDFeWebServiceCRLF + erro;
        }
        throw EDODaDFeException(texto);
    }
    FOwner->GerarExcecao(msg, e);
    FErroTratado = true; // reached only when the log handler marked it handled
}

void TDFeWebService::PrepararServico()
{
    Limpar();
    DefinirURL();
    if (URL.isEmpty())
        LevantarErro(QStringLiteral("URL não definida para: ") + NomeClasse());
    if (FErroTratado)
        return;
    DefinirServicoEAction();
    if (FErroTratado)
        return;
    if (NamespaceServico.isEmpty())
        LevantarErro(QStringLiteral("Servico não definido para: ") + NomeClasse());
    else if (SoapAction.isEmpty())
        LevantarErro(QStringLiteral("SoapAction não definido para: ") + NomeClasse());
    if (SoapAction == QLatin1String("*"))
        SoapAction.clear();
}

void TDFeWebService::DefinirServicoEAction()
{
    NamespaceServico.clear();
    SoapAction.clear();
    LevantarErro(QStringLiteral("DefinirServicoEAction não implementado para: ") + NomeClasse());
}

void TDFeWebService::DefinirURL()
{
    LevantarErro(QStringLiteral("DefinirURL não implementado para: ") + NomeClasse());
}

void TDFeWebService::DefinirDadosMsg()
{
    DadosMsg.clear();
    LevantarErro(QStringLiteral("DefinirDadosMsg não implementado para: ") + NomeClasse());
}

bool TDFeWebService::TratarResposta()
{
    LevantarErro(QStringLiteral("TratarResposta não implementado para: ") + NomeClasse());
    return false;
}

QString TDFeWebService::GerarVersaoDadosSoap()
{
    LevantarErro(QStringLiteral("GerarVersaoDadosSoap não implementado para: ") + NomeClasse());
    return {};
}

QString TDFeWebService::MontarUFCabecalho() const
{
    const int cUF = FConfiguracoes ? FConfiguracoes->WebServices().UFCodigo() : 0;
    return QStringLiteral("<cUF>") + QString::number(cUF) + QStringLiteral("</cUF>");
}

QString TDFeWebService::MontarCabecalho()
{
    return MontarUFCabecalho() + GerarVersaoDadosSoap();
}

QString TDFeWebService::PrefixoArquivo() const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString TDFeWebService::UrlBaseWsdl() const
{
    return (FOwner ? FOwner->UriNamespace() : QString()) + QStringLiteral("/wsdl/");
}

void TDFeWebService::MontarEnvelope()
{
    const QString& P = VersaoSoap;
    QString texto = kDeclaracaoUTF8;
    texto += QLatin1Char('<') + P + QStringLiteral(":Envelope ") + AtributosEnvelope + QLatin1Char('>');
    if (!ElementoCabecalho.isEmpty()) {
        texto += QLatin1Char('<') + P + QStringLiteral(":Header>");
        texto += QLatin1Char('<') + ElementoCabecalho + QStringLiteral(" xmlns=") + DFeWebServiceAspas(NamespaceServico) + QLatin1Char('>');
        texto += MontarCabecalho();
        texto += QStringLiteral("</") + ElementoCabecalho + QLatin1Char('>');
        texto += QStringLiteral("</") + P + QStringLiteral(":Header>");
    }
    texto += QLatin1Char('<') + P + QStringLiteral(":Body>");
    texto += QLatin1Char('<') + ElementoCorpo + QStringLiteral(" xmlns=") + DFeWebServiceAspas(NamespaceServico) + QLatin1Char('>');
    texto += DadosMsg;
    texto += QStringLiteral("</") + ElementoCorpo + QLatin1Char('>');
    texto += QStringLiteral("</") + P + QStringLiteral(":Body>");
    texto += QStringLiteral("</") + P + QStringLiteral(":Envelope>");
    EnvelopeSoap = texto;
}

void TDFeWebService::Salvar(const QString& nome, const QString& conteudo, bool conteudoEhUTF8)
{
    if (FOwner && !FOwner->GravarArquivoXml(nome, conteudo, QString(), conteudoEhUTF8))
        FErroTratado = true;
}

void TDFeWebService::GuardarRequisicao()
{
    if (ArquivoEnvio.isEmpty() || !FConfiguracoes)
        return;
    const QString prefixo = PrefixoArquivo();
    if (FConfiguracoes->Geral().Salvar)
        Salvar(prefixo + QLatin1Char('-') + ArquivoEnvio + QStringLiteral(".xml"), DadosMsg, XmlTemAssinatura(DadosMsg));
    if (FConfiguracoes->WebServices().Salvar)
        Salvar(prefixo + QLatin1Char('-') + ArquivoEnvio + QStringLiteral("-soap.xml"), EnvelopeSoap,
               XmlTemAssinatura(EnvelopeSoap));
}

void TDFeWebService::GuardarResposta()
{
    if (ArquivoResposta.isEmpty() || !FConfiguracoes)
        return;
    const QString prefixo = PrefixoArquivo();
    if (FConfiguracoes->Geral().Salvar)
        Salvar(prefixo + QLatin1Char('-') + ArquivoResposta + QStringLiteral(".xml"), ConteudoResposta, true);
    if (FConfiguracoes->WebServices().Salvar)
        Salvar(prefixo + QLatin1Char('-') + ArquivoResposta + QStringLiteral("-soap.xml"), RespostaBruta, true);
}

void TDFeWebService::ExigirResposta()
{
    if (!ConteudoResposta.isEmpty())
        return;
    QString msg = QStringLiteral("Erro ao obter resposta do webservice.");
    if (!RespostaBruta.isEmpty())
        msg += kDFeWebServiceCRLF + RespostaBruta;
    throw EDODaDFeException(msg);
}

void TDFeWebService::AssinarDadosMsg(const QString& xml, const QString& docElement, const QString& infElement,
                                     const QString& prefixoErro, const QString& signatureNode,
                                     const QString& selectionNamespaces, const QString& idSignature)
{
    try {
        if (!FOwner)
            throw EDODaDFeException(QStringLiteral("Componente DFe não associado"));
        DadosMsg = FOwner->SSL().Assinar(xml, docElement, infElement, signatureNode, selectionNamespaces, idSignature);
    } catch (const std::exception& e) {
        QString msg = prefixoErro;
        if (!msg.isEmpty())
            msg += kDFeWebServiceCRLF;
        msg += QString::fromUtf8(e.what());
        LevantarErro(msg);
    }
}

void TDFeWebService::Transmitir()
{
    ConteudoResposta.clear();
    RespostaBruta.clear();
    if (!FOwner || !FConfiguracoes)
        throw EDODaDFeException(QStringLiteral("Componente DFe não associado"));
    platform::TDFeSSL& ssl = FOwner->SSL();
    const TCertificadosConf& cert = FConfiguracoes->Certificados();

    const bool usaCertificado =
        !cert.NumeroSerie().isEmpty() || !cert.DadosPFX().isEmpty() || !cert.ArquivoPFX().isEmpty();
    if (usaCertificado && cert.VerificarValidade) {
        const QDateTime vencimento = ssl.CertDataVenc();
        if (vencimento < QDateTime::currentDateTime())
            throw EDODaDFeException(QStringLiteral("Data de Validade do Certificado já expirou: ") +
                                    vencimento.date().toString(QStringLiteral("dd/MM/yyyy")));
    }

    if ((TipoMime.isEmpty() || TipoMime.toLower().contains(QLatin1String("xml"))) && !EnvelopeSoap.isEmpty() &&
        !XmlTemAssinatura(EnvelopeSoap))
        EnvelopeSoap = ConverteXMLtoUTF8(EnvelopeSoap);

    bool retentar = true;
    while (retentar) {
        retentar = false;
        bool tratado = false;
        int httpResultCode = 0;
        int internalErrorCode = 0;
        ConteudoResposta.clear();
        RespostaBruta.clear();
        try {
            if (FOwner->OnTransmit) {
                FOwner->OnTransmit(EnvelopeSoap, URL, SoapAction, TipoMime, RespostaBruta, httpResultCode,
                                   internalErrorCode);
                if (internalErrorCode != 0)
                    throw EDODaDFeException(QStringLiteral("Erro ao Transmitir"));
            } else {
                try {
                    RespostaBruta = ssl.Enviar(EnvelopeSoap, URL, SoapAction, TipoMime, Autorizacao, ExigirHttpOk);
                } catch (...) {
                    httpResultCode = ssl.HTTPResultCode();
                    internalErrorCode = ssl.InternalErrorCode();
                    throw;
                }
                httpResultCode = ssl.HTTPResultCode();
                internalErrorCode = ssl.InternalErrorCode();
            }
        } catch (const std::exception&) {
            if (FOwner->OnTransmitError) {
                FOwner->OnTransmitError(httpResultCode, internalErrorCode, URL, EnvelopeSoap, SoapAction, retentar,
                                        tratado);
                if (retentar)
                    continue;
                if (tratado) {
                    // The answer is still handed to TratarResposta, but the call cannot succeed.
                    FErroTratado = true;
                    break;
                }
            }
            if (internalErrorCode == platform::cSSLErroTimeOut)
                throw EDODaDFeExceptionTimeOut(QStringLiteral("Connection Time Out"));
            throw;
        }
    }
}

bool TDFeWebService::ExecutarChamada()
{
    FErroTratado = false;
    RegistrarLog(QStringLiteral("Inicio ") + NomeClasse(), false);
    PrepararServico();
    if (FErroTratado)
        return false;

    bool result = false;
    struct Fim {
        TDFeWebService* s;
        ~Fim() { s->Encerrar(); }
    } fim{this};

    DefinirDadosMsg();
    if (FErroTratado)
        return false;
    MontarEnvelope();
    if (FErroTratado)
        return false;
    GuardarRequisicao();
    if (FErroTratado)
        return false;

    try {
        Transmitir();
        try {
            result = TratarResposta();
            if (FOwner && FOwner->OnTransmitted)
                FOwner->OnTransmitted(EnvelopeSoap, FOwner->SSL().HTTPResultCode());
        } catch (...) {
            RegistrarLog(TextoLog(), true);
            GuardarResposta();
            throw;
        }
        RegistrarLog(TextoLog(), true);
        GuardarResposta();
    } catch (const EDODaDFeException& e) {
        if (!FOwner)
            throw; // no component, no log handler: the error goes to the caller as it is
        bool tratado = false;
        FOwner->EmitirLog(QStringLiteral("ERRO: ") + e.message(), tratado);
        if (!tratado)
            throw;
        return false;
    } catch (const std::exception& e) {
        LevantarErro(TextoErro(e), &e);
        return false;
    }
    if (FErroTratado)
        return false;
    return result;
}

void TDFeWebService::AjustarOpcoesGerador(TGeradorOpcoes& opcoes) const
{
    if (!FConfiguracoes)
        return;
    opcoes.FormatoAlerta = FConfiguracoes->Geral().FormatoAlerta();
    opcoes.RetirarAcentos = FConfiguracoes->Geral().RetirarAcentos;
    opcoes.RetirarEspacos = FConfiguracoes->Geral().RetirarEspacos;
    opcoes.IdentarXML = FConfiguracoes->Geral().IdentarXML;
    opcoes.QuebraLinha = FConfiguracoes->WebServices().QuebradeLinha;
}

void TDFeWebService::AjustarOpcoesWriter(TDODaXmlWriterOptions& opcoes) const
{
    if (!FConfiguracoes)
        return;
    opcoes.FormatoAlerta = FConfiguracoes->Geral().FormatoAlerta();
    opcoes.RetirarAcentos = FConfiguracoes->Geral().RetirarAcentos;
    opcoes.RetirarEspacos = FConfiguracoes->Geral().RetirarEspacos;
    opcoes.IdentarXML = FConfiguracoes->Geral().IdentarXML;
    opcoes.QuebraLinha = FConfiguracoes->WebServices().QuebradeLinha;
}

} // namespace doda
