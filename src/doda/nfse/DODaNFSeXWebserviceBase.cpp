#include "doda/nfse/DODaNFSeXWebserviceBase.h"

#include "doda/dfe/base/DODaXml.h"
#include "doda/nfse/DODaNFSeX.h"
#include "platform/base/Cp1252.h"
#include "platform/net/DFeSSL.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace doda {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString Mensagem(const std::exception& e)
{
    if (const auto* p = dynamic_cast<const platform::Exception*>(&e))
        return p->message();
    return QString::fromUtf8(e.what());
}

QString PrefixoEnvioDe(TMetodo m)
{
    switch (m) {
    case TMetodo::tmRecepcionar: return QStringLiteral("env-lot");
    case TMetodo::tmConsultarSituacao: return QStringLiteral("con-sit");
    case TMetodo::tmConsultarLote: return QStringLiteral("con-lot");
    case TMetodo::tmConsultarNFSePorRps: return QStringLiteral("con-nfse-rps");
    case TMetodo::tmConsultarNFSe: return QStringLiteral("con-nfse");
    case TMetodo::tmConsultarNFSePorFaixa: return QStringLiteral("con-nfse-fai");
    case TMetodo::tmConsultarNFSeServicoPrestado: return QStringLiteral("con-nfse-ser-pres");
    case TMetodo::tmConsultarNFSeServicoTomado: return QStringLiteral("con-nfse-ser-tom");
    case TMetodo::tmCancelarNFSe: return QStringLiteral("ped-can");
    case TMetodo::tmGerar: return QStringLiteral("ger-nfse");
    case TMetodo::tmGerarLote: return QStringLiteral("request");
    case TMetodo::tmRecepcionarSincrono: return QStringLiteral("env-lot-sinc");
    case TMetodo::tmSubstituirNFSe: return QStringLiteral("ped-sub");
    case TMetodo::tmAbrirSessao: return QStringLiteral("abr-ses");
    case TMetodo::tmFecharSessao: return QStringLiteral("fec-ses");
    case TMetodo::tmTeste: return QStringLiteral("env-lot-teste");
    case TMetodo::tmTodos: return QStringLiteral("request");
    case TMetodo::tmGerarToken: return QStringLiteral("ped-token");
    case TMetodo::tmEnviarEvento: return QStringLiteral("env-eve");
    case TMetodo::tmConsultarEvento: return QStringLiteral("con-eve");
    case TMetodo::tmConsultarDFe: return QStringLiteral("con-dfe");
    case TMetodo::tmConsultarParam: return QStringLiteral("con-param");
    case TMetodo::tmConsultarSeqRps: return QStringLiteral("con-seqrps");
    case TMetodo::tmConsultarLinkNFSe: return QStringLiteral("con-link");
    case TMetodo::tmConsultarNFSePorChave:
    case TMetodo::tmObterDANFSE: return QStringLiteral("con-nfse-chv");
    }
    return {};
}

QString PrefixoRetornoDe(TMetodo m)
{
    switch (m) {
    case TMetodo::tmRecepcionar: return QStringLiteral("rec");
    case TMetodo::tmConsultarSituacao: return QStringLiteral("sit");
    case TMetodo::tmConsultarLote: return QStringLiteral("lista-nfse-con-lot");
    case TMetodo::tmConsultarNFSePorRps: return QStringLiteral("comp-nfse");
    case TMetodo::tmConsultarNFSe: return QStringLiteral("lista-nfse-con");
    case TMetodo::tmConsultarNFSePorFaixa: return QStringLiteral("lista-nfse-fai");
    case TMetodo::tmConsultarNFSeServicoPrestado: return QStringLiteral("lista-nfse-ser-pres");
    case TMetodo::tmConsultarNFSeServicoTomado: return QStringLiteral("lista-nfse-ser-tom");
    case TMetodo::tmCancelarNFSe: return QStringLiteral("can");
    case TMetodo::tmGerar: return QStringLiteral("lista-nfse-ger");
    case TMetodo::tmGerarLote: return QStringLiteral("response");
    case TMetodo::tmRecepcionarSincrono: return QStringLiteral("lista-nfse-sinc");
    case TMetodo::tmSubstituirNFSe: return QStringLiteral("sub");
    case TMetodo::tmAbrirSessao: return QStringLiteral("ret-abr");
    case TMetodo::tmFecharSessao: return QStringLiteral("ret-fec");
    case TMetodo::tmTeste: return QStringLiteral("rec-teste");
    case TMetodo::tmTodos: return QStringLiteral("response");
    case TMetodo::tmGerarToken: return QStringLiteral("ret-token");
    case TMetodo::tmEnviarEvento:
    case TMetodo::tmConsultarEvento: return QStringLiteral("eve");
    case TMetodo::tmConsultarDFe: return QStringLiteral("dfe");
    case TMetodo::tmConsultarParam: return QStringLiteral("param");
    case TMetodo::tmConsultarSeqRps: return QStringLiteral("seqrps");
    case TMetodo::tmConsultarLinkNFSe: return QStringLiteral("link");
    case TMetodo::tmConsultarNFSePorChave:
    case TMetodo::tmObterDANFSE: return QStringLiteral("lista-nfse-chv");
    }
    return {};
}

// True when the first 50 characters declare the UTF-8 encoding.
bool DeclaraUTF8(const QString& texto)
{
    const QString inicio = texto.left(50).toLower();
    const qsizetype e = inicio.indexOf(QLatin1String("encoding"));
    const qsizetype u = inicio.indexOf(QLatin1String("utf-8"));
    return e >= 0 && u > e;
}

QString SemDeclaracao(const QString& xml)
{
    static const QRegularExpression decl(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    QString r = xml;
    r.remove(decl);
    return r;
}

QString NomeQualificado(const TDODaXmlNode& no)
{
    const xmlNodePtr n = no.Handle();
    const QString local = QString::fromUtf8(reinterpret_cast<const char*>(n->name));
    if (n->ns && n->ns->prefix)
        return QString::fromUtf8(reinterpret_cast<const char*>(n->ns->prefix)) + u':' + local;
    return local;
}

TDODaXmlNode* PrimeiroFilho(const TDODaXmlNode* no, const QString& nome)
{
    if (!no)
        return nullptr;
    for (TDODaXmlNode* f : no->Filhos())
        if (f->GetTipo() == XML_ELEMENT_NODE && f->GetNomeLocal() == nome)
            return f;
    return nullptr;
}

QString Aspas(const QString& t)
{
    QString r = t;
    r.replace(u'"', QLatin1String("\"\""));
    return u'"' + r + u'"';
}

void DefinirCabecalho(QStringList& lista, const QString& nome, const QString& valor)
{
    for (int i = lista.size() - 1; i >= 0; --i)
        if (lista[i].section(u':', 0, 0).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
            lista.removeAt(i);
    lista << nome + QStringLiteral(": ") + valor;
}

QString EnvelopeSoap(const QString& uri, const QString& msg, const QString& cabecalho, const QStringList& nameSpaces)
{
    QString r = QStringLiteral("<soapenv:Envelope xmlns:soapenv=\"") + uri + u'"';
    for (const QString& ns : nameSpaces)
        r += u' ' + ns;
    r += u'>';
    r += cabecalho.isEmpty() ? QStringLiteral("<soapenv:Header/>")
                             : QStringLiteral("<soapenv:Header>") + cabecalho + QStringLiteral("</soapenv:Header>");
    r += QStringLiteral("<soapenv:Body>") + msg + QStringLiteral("</soapenv:Body></soapenv:Envelope>");
    return r;
}

const QString kSoap11 = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kSoap12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");

} // namespace

// Base --------------------------------------------------------------------------------------------

TDODaNFSeXWebservice::TDODaNFSeXWebservice(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                                           const QString& method)
    : Method(method), URL(url), PrefixoEnvio(PrefixoEnvioDe(metodo)), PrefixoRetorno(PrefixoRetornoDe(metodo)),
      FOwner(owner), FConfiguracoes(owner ? &owner->Configuracoes() : nullptr)
{
}

TConfigGeral& TDODaNFSeXWebservice::ConfigGeral() const
{
    IDODaNFSeXProvider* p = FOwner ? FOwner->Provider() : nullptr;
    if (!p)
        throw EDODaNFSeException(QStringLiteral("Nenhum provedor selecionado"));
    return p->GetConfigGeral();
}

void TDODaNFSeXWebservice::GravarLog(const QString& msg, bool exibir)
{
    Q_UNUSED(exibir);
    if (msg.isEmpty() || !FOwner)
        return;
    FOwner->EmitirLog(FOwner->MascararSegredos(msg));
}

void TDODaNFSeXWebservice::GerarException(const QString& msg, const std::exception* e)
{
    if (!FOwner)
        throw EDODaDFeException(msg);
    FOwner->GerarExcecao(FOwner->MascararSegredos(msg), e);
}

namespace {

// Where an opening body tag that begins at i ends: "body" (any case) at i, then ">" or a blank and
// anything up to the next ">"; -1 when it is none.
qsizetype WebserviceFimAberturaBody(QStringView t, qsizetype i)
{
    if (t.size() - i < 5 || t.mid(i, 4).compare(u"body", Qt::CaseInsensitive) != 0)
        return -1;
    const QChar c = t.at(i + 4);
    if (c == u'>')
        return i + 5;
    if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\v' && c != u'\f')
        return -1;
    const qsizetype f = t.indexOf(u'>', i + 5);
    return f < 0 ? -1 : f + 1;
}

// A namespace prefix at i followed by ":" (a letter or "_", then letters, digits, "_", "." or
// "-"); its length, or -1.
qsizetype WebservicePrefixo(QStringView t, qsizetype i)
{
    const auto letra = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; };
    if (i >= t.size() || !letra(t.at(i)))
        return -1;
    qsizetype j = i + 1;
    while (j < t.size() && (letra(t.at(j)) || (t.at(j) >= u'0' && t.at(j) <= u'9') || t.at(j) == u'.' || t.at(j) == u'-'))
        ++j;
    return j < t.size() && t.at(j) == u':' ? j - i : -1;
}

} // namespace

QString TDODaNFSeXWebservice::ExtrairBody(const QString& xml)
{
    // The first "<body ...>"; else the first "<prefix:body ...>".
    const QStringView t(xml);
    qsizetype inicio = -1, inicioPrefixado = -1;
    QStringView prefixo;
    for (qsizetype i = xml.indexOf(u'<'); i >= 0 && inicio < 0; i = xml.indexOf(u'<', i + 1)) {
        inicio = WebserviceFimAberturaBody(t, i + 1);
        if (inicio >= 0 || inicioPrefixado >= 0)
            continue;
        const qsizetype n = WebservicePrefixo(t, i + 1);
        if (n > 0) {
            inicioPrefixado = WebserviceFimAberturaBody(t, i + n + 2);
            prefixo = t.mid(i + 1, n);
        }
    }
    QString fim = QStringLiteral("</body>");
    if (inicio < 0) {
        if (inicioPrefixado < 0)
            return xml;
        inicio = inicioPrefixado;
        fim = QStringLiteral("</") + prefixo + QStringLiteral(":body>");
    }
    // The closing tag, in any case.
    qsizetype f = xml.indexOf(QLatin1String("</"), inicio);
    while (f >= 0 && (xml.size() - f < fim.size() || t.mid(f, fim.size()).compare(fim, Qt::CaseInsensitive) != 0))
        f = xml.indexOf(QLatin1String("</"), f + 1);
    if (f < 0)
        return xml;
    const QString conteudo = xml.mid(inicio, f - inicio);
    return conteudo.isEmpty() ? xml : conteudo;
}

QString TDODaNFSeXWebservice::GetDataHoraArquivo()
{
    QString r = Prefixo;
    for (const QChar c : {u' ', u'(', u')', u',', u'-', u'.', u'/', u'\\'})
        r.remove(c);
    if (r.isEmpty())
        r = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    return r;
}

void TDODaNFSeXWebservice::Gravar(bool comoXml, const QString& nome, const QString& texto)
{
    const QString mascarado = FOwner->MascararSegredos(texto);
    if (comoXml)
        FOwner->GravarArquivoXml(nome, DeclaraUTF8(mascarado) ? mascarado : SemDeclaracao(mascarado), Path, true);
    else
        SalvarArquivoTexto(nome, mascarado, Path);
}

void TDODaNFSeXWebservice::SalvarEnvio(const QString& envio, const QString& msg)
{
    if (PrefixoEnvio.isEmpty())
        return;
    const TConfigGeral& cg = ConfigGeral();
    const bool xml = cg.FormatoDadosEnvio == TFormatoArquivo::faXml;
    const QString dados = xml ? msg : SemDeclaracao(msg);
    if (FConfiguracoes->Geral().Salvar) {
        Prefixo = GetDataHoraArquivo();
        Gravar(xml, Prefixo + u'-' + PrefixoEnvio + ExtensaoFormato(cg.FormatoDadosEnvio), dados);
    }
    if (FConfiguracoes->WebServices().Salvar) {
        Prefixo = GetDataHoraArquivo();
        Gravar(xml, Prefixo + u'-' + PrefixoEnvio + QStringLiteral("-soap") + ExtensaoFormato(cg.FormatoEnvelopeEnvio),
               envio);
    }
}

void TDODaNFSeXWebservice::SalvarRetorno(const QString& retorno)
{
    if (PrefixoRetorno.isEmpty())
        return;
    const TConfigGeral& cg = ConfigGeral();
    const bool xml = cg.FormatoEnvelopeRetorno == TFormatoArquivo::faXml;
    QString texto = retorno;
    if (!xml && FOwner->WebService().ConsultaNFSe.InfConsultaNFSe->tpRetorno != TtpRetorno::trPDF)
        texto = SemDeclaracao(texto);
    if (FConfiguracoes->WebServices().Salvar) {
        Prefixo = GetDataHoraArquivo();
        Gravar(xml, Prefixo + u'-' + PrefixoRetorno + QStringLiteral("-soap") +
                        ExtensaoFormato(cg.FormatoEnvelopeRetorno), texto);
    }
}

void TDODaNFSeXWebservice::SalvarRetornoTratado(const QString& retorno)
{
    if (PrefixoRetorno.isEmpty())
        return;
    const TConfigGeral& cg = ConfigGeral();
    const bool xml = cg.FormatoDadosRetorno == TFormatoArquivo::faXml;
    QString texto = retorno;
    if (!xml && !texto.contains(QLatin1String("%PDF-")))
        texto = SemDeclaracao(texto);
    if (FConfiguracoes->Geral().Salvar) {
        Prefixo = GetDataHoraArquivo();
        Gravar(xml, Prefixo + u'-' + PrefixoRetorno + ExtensaoFormato(cg.FormatoDadosRetorno), texto);
    }
}

bool TDODaNFSeXWebservice::SalvarArquivoTexto(const QString& nome, const QString& conteudo, const QString& path)
{
    const int barra = std::max(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\'));
    const QString soNome = nome.mid(barra + 1);
    if (soNome.isEmpty())
        throw EDODaDFeException(QStringLiteral("Nome de arquivo não informado"));
    try {
        if (nome.contains(QLatin1String("..")))
            throw EDODaDFeException(QStringLiteral("Nome de arquivo inválido: ") + nome);
        QString dir = barra >= 0 ? nome.left(barra + 1) : QString();
        if (dir.isEmpty())
            dir = path;
        if (dir.isEmpty())
            dir = FConfiguracoes->Arquivos().PathSalvar();
        dir = PathWithDelim(dir);
        QString texto = conteudo;
        texto.remove(QStringLiteral("<-><->"));
        if (!QDir().mkpath(dir))
            throw EDODaDFeException(QStringLiteral("Não foi possível criar a pasta: ") + dir);
        QFile f(dir + soNome);
        if (texto.isEmpty() && f.exists())
            return true;
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EDODaDFeException(f.errorString());
        if (f.write(texto.toUtf8()) < 0)
            throw EDODaDFeException(f.errorString());
        return true;
    } catch (const std::exception& e) {
        GerarException(QStringLiteral("Erro ao salvar."), &e);
    }
    return false;
}

void TDODaNFSeXWebservice::DefinirCabecalhosHttp(QStringList& cabecalhos)
{
    if (ConfigGeral().UsarCabecalhoAutorizacao)
        DefinirCabecalho(cabecalhos, QStringLiteral("Authorization"), FConfiguracoes->Geral().Emitente.WSChaveAutoriz);
}

QString TDODaNFSeXWebservice::ExtrairRetorno(const QString& retorno, const QStringList& tags)
{
    const QString x = TratarXmlRetornado(retorno);
    if (x.isEmpty())
        return {};
    if (!x.contains(u'<') || !x.contains(u'>') || tags.isEmpty())
        return x;
    TDODaXmlDocument doc;
    doc.CarregarTexto(x);
    LerSoapFault(doc);
    TDODaXmlNode* raiz = doc.Raiz();
    TDODaXmlNode* n = raiz;
    if (raiz && NomeQualificado(*raiz) != QLatin1String("a")) {
        for (const QString& tag : tags) {
            n = PrimeiroFilho(n, tag);
            if (!n)
                break;
        }
        if (!n)
            n = PrimeiroFilho(raiz, tags.first());
        if (!n)
            n = raiz;
    }
    if (!n)
        return {};
    return UsarXmlExterno ? n->GetXmlExterno() : n->GetConteudo();
}

QString TDODaNFSeXWebservice::TratarXmlRetornado(const QString& xml)
{
    return ExtrairBody(xml);
}

void TDODaNFSeXWebservice::LerSoapFault(const TDODaXmlDocument& documento)
{
    TDODaXmlNode* raiz = documento.Raiz();
    if (!raiz)
        return;
    const TDODaXmlNode* fault = raiz->GetNomeLocal() == FaultNode ? raiz : PrimeiroFilho(raiz, FaultNode);
    if (!fault)
        return;
    const auto texto = [&](const QString& nome) {
        const TDODaXmlNode* n = PrimeiroFilho(fault, nome);
        return n ? n->GetConteudo() : QString();
    };
    const QString codigo = texto(FaultCode);
    const QString msg = texto(FaultMsg);
    QString erro;
    if (!codigo.isEmpty() || !msg.isEmpty())
        erro = (codigo.isEmpty() ? QStringLiteral("999") : codigo) + QStringLiteral(" - ") +
               (msg.isEmpty() ? QStringLiteral("Erro Desconhecido.") : msg);
    else
        erro = texto(QStringLiteral("Code")) + QStringLiteral(" - ") + texto(QStringLiteral("Reason")) +
               QStringLiteral(" - ") + texto(QStringLiteral("Detail"));
    throw EDODaDFeException(erro);
}

void TDODaNFSeXWebservice::VerificarCertificado()
{
    platform::TDFeSSL& ssl = FOwner->SSL();
    ssl.SetUseCertificateHTTP(ConfigGeral().UsarCertificadoCliente);
    if (!ssl.UseCertificateHTTP())
        return;
    const TCertificadosConf& c = FConfiguracoes->Certificados();
    const bool configurado = !c.NumeroSerie().isEmpty() || !c.DadosPFX().isEmpty() || !c.ArquivoPFX().isEmpty();
    if (!configurado || !c.VerificarValidade)
        return;
    const QDateTime venc = ssl.CertDataVenc();
    if (venc < QDateTime::currentDateTime())
        throw EDODaDFeException(QStringLiteral("Data de Validade do Certificado já expirou: ") +
                                venc.toString(QStringLiteral("dd/MM/yyyy")));
}

void TDODaNFSeXWebservice::Transmitir(const QString& soapAction)
{
    int retentativas = 0;
    for (;;) {
        bool retentar = false;
        bool tratado = false;
        int httpResultCode = 0;
        int internalErrorCode = 0;
        Resposta.clear();
        try {
            if (FOwner->OnTransmit) {
                FOwner->OnTransmit(DadosEnviados, URL, soapAction, MimeType, Resposta, httpResultCode,
                                   internalErrorCode);
                if (internalErrorCode != 0)
                    throw EDODaDFeException(QStringLiteral("Erro ao Transmitir"));
            } else {
                ExecutarHttp(httpResultCode, internalErrorCode);
            }
            return;
        } catch (const std::exception&) {
            if (FOwner->OnTransmitError)
                FOwner->OnTransmitError(httpResultCode, internalErrorCode, URL, DadosEnviados, soapAction, retentar,
                                        tratado);
            if (retentar && retentativas < kMaxRetentativas) {
                ++retentativas;
                continue;
            }
            // A handled error goes on only with an answer; an empty one stays an error.
            if (tratado && !retentar && !Resposta.isEmpty())
                return;
            throw;
        }
    }
}

void TDODaNFSeXWebservice::PrepararHttp()
{
    HttpClient->URL = URL;
    HttpClient->Method = Method;
    HttpClient->MimeType = MimeType;
    DefinirCabecalhosHttp(HttpClient->HeaderReq);
    if (Method == QLatin1String("POST"))
        HttpClient->DataReq = DadosEnviados.toUtf8();
}

void TDODaNFSeXWebservice::ExecutarHttp(int& httpResultCode, int& internalErrorCode)
{
    if (!HttpClient)
        HttpClient = &FOwner->SSL().SSLHttpClass();
    PrepararHttp();
    try {
        try {
            HttpClient->Execute();
        } catch (...) {
            httpResultCode = HttpClient->HTTPResultCode;
            internalErrorCode = HttpClient->InternalErrorCode;
            throw;
        }
        httpResultCode = HttpClient->HTTPResultCode;
        internalErrorCode = HttpClient->InternalErrorCode;
        Resposta = platform::DecodeText(HttpClient->DataResp);
        if (Resposta.isEmpty())
            throw EDODaDFeException(QStringLiteral("WebService retornou um XML vazio."));
        VerificarStatusHttp();
    } catch (const std::exception& e) {
        throw EDODaDFeException(QStringLiteral("Erro Interno: %1\r\nErro HTTP: %2\r\nURL: %3")
                                    .arg(internalErrorCode)
                                    .arg(httpResultCode)
                                    .arg(URL) +
                                kCRLF + HttpClient->LastErrorDesc + kCRLF + Mensagem(e));
    }
}

void TDODaNFSeXWebservice::VerificarStatusHttp()
{
    const int status = HttpClient ? HttpClient->HTTPResultCode : 0;
    if (status >= 200 && status <= 202)
        return;
    // Outside 200-202 the answer must at least be readable XML (a fault in it is reported),
    // whatever encoding it declares.
    const QString ilegivel = QStringLiteral("Erro HTTP %1: o retorno não pôde ser lido.").arg(status);
    if (!Resposta.contains(u'<') || !Resposta.contains(u'>'))
        throw EDODaDFeException(ilegivel);
    TDODaXmlDocument doc;
    try {
        doc.CarregarTexto(Resposta);
    } catch (const std::exception&) {
        throw EDODaDFeException(ilegivel);
    }
    if (!doc.Raiz() || doc.Raiz()->GetNomeLocal().compare(QLatin1String("html"), Qt::CaseInsensitive) == 0)
        throw EDODaDFeException(ilegivel);
    LerSoapFault(doc);
}

QString TDODaNFSeXWebservice::Executar(const QString& soapAction, const QString& msg, const QStringList& tags,
                                       const QStringList& nameSpaces)
{
    return ExecutarComCabecalho(soapAction, msg, QString(), tags, nameSpaces);
}

QString TDODaNFSeXWebservice::ExecutarComCabecalho(const QString& soapAction, const QString& msg,
                                                   const QString& cabecalho, const QStringList& tags,
                                                   const QStringList& nameSpaces)
{
    DadosEnviados = MontarEnvelope(msg, soapAction, cabecalho, nameSpaces);
    SalvarEnvio(DadosEnviados, MsgDados);
    VerificarCertificado();
    Transmitir(soapAction);
    // An empty answer is never a result, however the transmission ended.
    if (Resposta.isEmpty())
        throw EDODaDFeException(QStringLiteral("WebService retornou um XML vazio."));
    SalvarRetorno(Resposta);
    HtmlRetorno = ExtrairCodigoHtml(Resposta);
    const QString r = ExtrairRetorno(Resposta, tags);
    SalvarRetornoTratado(r);
    return r;
}

QString TDODaNFSeXWebservice::GetBaseUrl() const
{
    if (URL.isEmpty())
        return {};
    const qsizetype esquema = URL.indexOf(QLatin1String("//"));
    const qsizetype barra = URL.indexOf(u'/', esquema >= 0 ? esquema + 2 : 0);
    return barra < 0 ? URL : URL.left(barra + 1);
}

QString TDODaNFSeXWebservice::ExtrairCodigoHtml(const QString& texto)
{
    const qsizetype i = texto.indexOf(QLatin1String("<codigo_html>"));
    if (i < 0)
        return {};
    const qsizetype f = texto.indexOf(QLatin1String("</codigo_html>"));
    QString r = f > i ? texto.mid(i, f - i) : QString();
    r += QStringLiteral("</codigo_html>");
    r.replace(QLatin1String("&lt;"), QLatin1String("<"));
    r.replace(QLatin1String("&gt;"), QLatin1String(">"));
    r.replace(QLatin1String("&quot;"), QLatin1String("\""));
    return r;
}

QString TDODaNFSeXWebservice::DecodificarTexto(const QString& texto, bool decodificar)
{
    static const std::pair<const char*, const char*> kEntidades[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&#45;", "-"},
        {"&aacute;", "á"}, {"&eacute;", "é"}, {"&iacute;", "í"}, {"&oacute;", "ó"}, {"&uacute;", "ú"},
        {"&atilde;", "ã"}, {"&otilde;", "õ"}, {"&acirc;", "â"}, {"&ecirc;", "ê"}, {"&ocirc;", "ô"},
        {"&ccedil;", "ç"}, {"&Aacute;", "Á"}, {"&Eacute;", "É"}, {"&Iacute;", "Í"}, {"&Oacute;", "Ó"},
        {"&Uacute;", "Ú"}, {"&Atilde;", "Ã"}, {"&Otilde;", "Õ"}, {"&Ccedil;", "Ç"}, {"&amp;", "&"}};
    QString r = texto;
    if (!decodificar) {
        r.replace(u'&', QLatin1String("&amp;"));
        r.replace(u'<', QLatin1String("&lt;"));
        r.replace(u'>', QLatin1String("&gt;"));
        r.replace(u'"', QLatin1String("&quot;"));
        r.replace(u'\'', QLatin1String("&#39;"));
        return r;
    }
    for (const auto& [entidade, caractere] : kEntidades)
        r.replace(QString::fromUtf8(entidade), QString::fromUtf8(caractere));
    r.replace(u'&', QLatin1String("&amp;"));
    return r;
}

platform::TDFeHTTP& TDODaNFSeXWebservice::TomarHttpClient()
{
    HttpClient = &FOwner->SSL().SSLHttpClass();
    HttpClient->Clear();
    return *HttpClient;
}

void TDODaNFSeXWebservice::NaoImplementado(const QString& servico)
{
    throw EDODaDFeException(QStringLiteral("Serviço %1 não implementado para este provedor.").arg(servico));
}

#define DODA_NFSE_SERVICO(Nome, Texto)                                                               \
    QString TDODaNFSeXWebservice::Nome(const QString&, const QString&) { NaoImplementado(QStringLiteral(Texto)); }
DODA_NFSE_SERVICO(Recepcionar, "Recepcionar")
DODA_NFSE_SERVICO(ConsultarLote, "Consultar Lote")
DODA_NFSE_SERVICO(ConsultarSituacao, "Consultar Situação")
DODA_NFSE_SERVICO(ConsultarNFSePorRps, "Consultar NFSe Por RPS")
DODA_NFSE_SERVICO(ConsultarNFSe, "Consultar NFSe")
DODA_NFSE_SERVICO(ConsultarNFSePorChave, "Consultar NFSe Por Chave")
DODA_NFSE_SERVICO(ConsultarNFSePorFaixa, "Consultar NFSe Por Faixa")
DODA_NFSE_SERVICO(ConsultarNFSeServicoPrestado, "Consultar Serviço Prestado NFSe")
DODA_NFSE_SERVICO(ConsultarNFSeServicoTomado, "Consultar Serviço Tomado NFSe")
DODA_NFSE_SERVICO(ConsultarLinkNFSe, "Consultar Link NFSe")
DODA_NFSE_SERVICO(Cancelar, "Cancelar")
DODA_NFSE_SERVICO(GerarNFSe, "Gerar NFSe")
DODA_NFSE_SERVICO(RecepcionarSincrono, "Recepcionar Síncrono")
DODA_NFSE_SERVICO(SubstituirNFSe, "Substituir NFSe")
DODA_NFSE_SERVICO(GerarToken, "Gerar Token")
DODA_NFSE_SERVICO(AbrirSessao, "Abrir Sessão")
DODA_NFSE_SERVICO(FecharSessao, "Fechar Sessão")
DODA_NFSE_SERVICO(TesteEnvio, "Teste Envio")
DODA_NFSE_SERVICO(EnviarEvento, "Enviar Evento")
DODA_NFSE_SERVICO(ConsultarEvento, "Consultar Evento")
DODA_NFSE_SERVICO(ConsultarDFe, "Consultar DFe")
DODA_NFSE_SERVICO(ConsultarParam, "Consultar Parâmetro")
DODA_NFSE_SERVICO(ConsultarSeqRps, "Consultar Sequencial RPS")
DODA_NFSE_SERVICO(ObterDANFSE, "Obter DANFSE")
#undef DODA_NFSE_SERVICO

// Transports --------------------------------------------------------------------------------------

TDODaNFSeXWebserviceSoap11::TDODaNFSeXWebserviceSoap11(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                                                       const QString& method, const QString& mimeType)
    : TDODaNFSeXWebservice(owner, metodo, url, method)
{
    MimeType = mimeType;
}

QString TDODaNFSeXWebservice::MontarEnvelopeSoap(bool soap12, const QString& msg, const QString& soapAction,
                                                const QString& cabecalho, const QStringList& nameSpaces)
{
    const QString r = EnvelopeSoap(soap12 ? kSoap12 : kSoap11, msg, cabecalho, nameSpaces);
    if (soap12) {
        MimeType += QStringLiteral(";action=\"") + soapAction + u'"';
        TomarHttpClient();
    } else {
        DefinirCabecalho(TomarHttpClient().HeaderReq, QStringLiteral("SOAPAction"), soapAction);
    }
    return r;
}

QString TDODaNFSeXWebserviceSoap11::MontarEnvelope(const QString& msg, const QString& soapAction,
                                                   const QString& cabecalho, const QStringList& nameSpaces)
{
    return MontarEnvelopeSoap(false, msg, soapAction, cabecalho, nameSpaces);
}

TDODaNFSeXWebserviceSoap12::TDODaNFSeXWebserviceSoap12(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                                                       const QString& method, const QString& mimeType)
    : TDODaNFSeXWebservice(owner, metodo, url, method)
{
    MimeType = mimeType;
}

QString TDODaNFSeXWebserviceSoap12::MontarEnvelope(const QString& msg, const QString& soapAction,
                                                   const QString& cabecalho, const QStringList& nameSpaces)
{
    return MontarEnvelopeSoap(true, msg, soapAction, cabecalho, nameSpaces);
}

TDODaNFSeXWebserviceMisto1::TDODaNFSeXWebserviceMisto1(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                                                       const QString& method, const QString& mimeType)
    : TDODaNFSeXWebservice(owner, metodo, url, method)
{
    MimeType = mimeType;
}

QString TDODaNFSeXWebserviceMisto1::MontarEnvelope(const QString& msg, const QString& soapAction,
                                                   const QString& cabecalho, const QStringList& nameSpaces)
{
    if (MimeType == QLatin1String("application/json")) {
        TomarHttpClient();
        return msg;
    }
    const QString r = EnvelopeSoap(kSoap11, msg, cabecalho, nameSpaces);
    DefinirCabecalho(TomarHttpClient().HeaderReq, QStringLiteral("SOAPAction"), soapAction);
    return r;
}

TDODaNFSeXWebserviceNoSoap::TDODaNFSeXWebserviceNoSoap(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                                                       const QString& method, const QString& mimeType)
    : TDODaNFSeXWebservice(owner, metodo, url, method)
{
    MimeType = mimeType;
}

QString TDODaNFSeXWebserviceNoSoap::MontarEnvelope(const QString& msg, const QString& soapAction, const QString&,
                                                   const QStringList&)
{
    DefinirCabecalho(TomarHttpClient().HeaderReq, QStringLiteral("SOAPAction"), soapAction);
    return msg;
}

void TDODaNFSeXWebserviceNoSoap::ExigirCredenciais(QString& usuario, QString& senha)
{
    const TGeralConfNFSe& g = FConfiguracoes->Geral();
    usuario = g.Emitente.WSUser.trimmed();
    if (usuario.isEmpty())
        GerarException(QStringLiteral("O provedor ") + g.xProvedor() +
                       QStringLiteral(" necessita que a propriedade: Configuracoes.Geral.Emitente.WSUser seja informada."));
    senha = g.Emitente.WSSenha.trimmed();
    if (senha.isEmpty())
        GerarException(QStringLiteral("O provedor ") + g.xProvedor() +
                       QStringLiteral(" necessita que a propriedade: Configuracoes.Geral.Emitente.WSSenha seja informada."));
}

QString TDODaNFSeXWebserviceNoSoap::NovaFronteira(const QString& prefixo, const QString& sufixo)
{
    const quint32 n = QRandomGenerator::global()->bounded(2147483647u);
    return prefixo + QStringLiteral("%1").arg(n, 8, 16, QLatin1Char('0')).toUpper() + sufixo;
}

QString TDODaNFSeXWebserviceNoSoap::Multi1(const QString& msg)
{
    QString usuario, senha;
    ExigirCredenciais(usuario, senha);
    const QString arquivo = GetDataHoraArquivo() + u'-' + PrefixoEnvio + QStringLiteral(".xml");
    const QString b = QStringLiteral("--") + Boundary;
    const QStringList linhas = {b,
                                QStringLiteral("Content-Disposition: form-data; name=") + Aspas(QStringLiteral("login")),
                                QString(),
                                usuario,
                                b,
                                QStringLiteral("Content-Disposition: form-data; name=") + Aspas(QStringLiteral("senha")),
                                QString(),
                                senha,
                                b,
                                QStringLiteral("Content-Disposition: form-data; name=") + Aspas(QStringLiteral("f1")) +
                                    QStringLiteral("; filename=") + Aspas(arquivo),
                                QStringLiteral("Content-Type: text/xml"),
                                QString(),
                                msg,
                                b + QStringLiteral("--")};
    TomarHttpClient();
    return linhas.join(kCRLF) + kCRLF;
}

QString TDODaNFSeXWebserviceNoSoap::Multi2(const QString& msg)
{
    const QString arquivo = GetDataHoraArquivo() + u'-' + PrefixoEnvio + QStringLiteral(".xml");
    const QString b = QStringLiteral("--") + Boundary;
    const QStringList linhas = {b,
                                QStringLiteral("Content-Type: text/xml; charset=Cp1252; name=") + arquivo,
                                QStringLiteral("Content-Transfer-Encoding: binary"),
                                QStringLiteral("Content-Disposition: form-data; name=") + Aspas(arquivo) +
                                    QStringLiteral("; filename=") + Aspas(arquivo),
                                QString(),
                                msg,
                                b + QStringLiteral("--")};
    TomarHttpClient();
    return linhas.join(kCRLF) + kCRLF;
}

TDODaNFSeXWebserviceRest::TDODaNFSeXWebserviceRest(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                                                   const QString& method, const QString& mimeType)
    : TDODaNFSeXWebserviceNoSoap(owner, metodo, url, method)
{
    MimeType = mimeType;
}

QString TDODaNFSeXWebserviceRest::MontarEnvelope(const QString& msg, const QString&, const QString&,
                                                 const QStringList&)
{
    TomarHttpClient();
    return msg;
}

TDODaNFSeXWebserviceRest2::TDODaNFSeXWebserviceRest2(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                                                     const QString& method, const QString& mimeType)
    : TDODaNFSeXWebserviceNoSoap(owner, metodo, url, method)
{
    MimeType = mimeType;
}

QString TDODaNFSeXWebserviceRest2::MontarEnvelope(const QString& msg, const QString&, const QString&,
                                                  const QStringList&)
{
    QString usuario, senha;
    ExigirCredenciais(usuario, senha);
    QString x = msg;
    x.remove(u'\n');
    x.remove(u'\r');
    // Every value is a well-formed JSON string, whatever the message or the credentials hold.
    const QString r = QStringLiteral("{\"xml\": \"%1\", \"usuario\": \"%2\", \"senha\": \"%3\"}")
                          .arg(EscaparTextoJson(x), EscaparTextoJson(usuario), EscaparTextoJson(senha));
    TomarHttpClient();
    return r;
}

TDODaNFSeXWebserviceMulti1::TDODaNFSeXWebserviceMulti1(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                                                       const QString& method, const QString&)
    : TDODaNFSeXWebserviceNoSoap(owner, metodo, url, method)
{
    Boundary = NovaFronteira(QString(), QStringLiteral("_Synapse_boundary"));
    MimeType = QStringLiteral("multipart/form-data; boundary=") + Aspas(Boundary);
}

QString TDODaNFSeXWebserviceMulti1::MontarEnvelope(const QString& msg, const QString&, const QString&,
                                                   const QStringList&)
{
    return Multi1(msg);
}

TDODaNFSeXWebserviceMulti2::TDODaNFSeXWebserviceMulti2(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                                                       const QString& method, const QString&)
    : TDODaNFSeXWebserviceNoSoap(owner, metodo, url, method)
{
    Boundary = NovaFronteira(QStringLiteral("----=_Part_3_"), QString());
    MimeType = QStringLiteral("multipart/form-data; boundary=") + Aspas(Boundary);
}

QString TDODaNFSeXWebserviceMulti2::MontarEnvelope(const QString& msg, const QString&, const QString&,
                                                   const QStringList&)
{
    return Multi2(msg);
}

TDODaNFSeXWebserviceMisto3::TDODaNFSeXWebserviceMisto3(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                                                       const QString& method, const QString& mimeType)
    : TDODaNFSeXWebserviceNoSoap(owner, metodo, url, method)
{
    if (mimeType == QLatin1String("application/json")) {
        MimeType = mimeType;
    } else {
        Boundary = NovaFronteira(QString(), QStringLiteral("_Synapse_boundary"));
        MimeType = QStringLiteral("multipart/form-data; boundary=") + Aspas(Boundary);
    }
}

QString TDODaNFSeXWebserviceMisto3::MontarEnvelope(const QString& msg, const QString&, const QString&,
                                                   const QStringList&)
{
    if (MimeType == QLatin1String("application/json")) {
        TomarHttpClient();
        return msg;
    }
    return Multi1(msg);
}

TDODaNFSeXWebserviceMisto4::TDODaNFSeXWebserviceMisto4(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                                                       const QString& method, const QString& mimeType)
    : TDODaNFSeXWebserviceNoSoap(owner, metodo, url, method)
{
    if (mimeType == QLatin1String("application/json")) {
        MimeType = mimeType;
    } else {
        Boundary = NovaFronteira(QStringLiteral("----=_Part_3_"), QString());
        MimeType = QStringLiteral("multipart/form-data; boundary=") + Aspas(Boundary);
    }
}

QString TDODaNFSeXWebserviceMisto4::MontarEnvelope(const QString& msg, const QString&, const QString&,
                                                   const QStringList&)
{
    if (MimeType == QLatin1String("application/json")) {
        TomarHttpClient();
        return msg;
    }
    return Multi2(msg);
}

} // namespace doda
