#include "doda/nfse/providers/DODaNFSeXProviderPadraoNacional.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaDFe.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/base/DODaXml.h"
#include "doda/nfse/DODaNFSeX.h"
#include "doda/nfse/DODaNFSeXCompactacao.h"
#include "doda/nfse/DODaNFSeXConsts.h"
#include "doda/nfse/DODaNFSeXGravarXmlNacional.h"
#include "doda/nfse/DODaNFSeXLerXmlNacional.h"
#include "platform/net/DFeSSL.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace doda {

using namespace DODaNFSeXConsts;

namespace {

// The national layout's namespace (the municipality table may name another).
const QString kNameSpaceNacional = QStringLiteral("http://www.sped.fazenda.gov.br/nfse");
// A DPS whose Id cannot be built from its data is not sent.
const TCodigoMensagem XIdDPS{"X140", "DPS com Id inválido: "};

QString NFSeXProviderPadraoNacionalMensagem(const std::exception& e)
{
    if (const auto* p = dynamic_cast<const platform::Exception*>(&e))
        return p->message();
    return QString::fromUtf8(e.what());
}

QString TextoJson(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        return d == static_cast<qint64>(d) ? QString::number(static_cast<qint64>(d)) : QString::number(d, 'g', 15);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

QString Escapar(const QString& s)
{
    return s.toHtmlEscaped();
}

QString NFSeXProviderPadraoNacionalElemento(const QString& nome, const QString& valor)
{
    return u'<' + nome + u'>' + Escapar(valor) + QStringLiteral("</") + nome + u'>';
}

// ISO 8601 date and time (milliseconds and zone allowed); also "DD-MM-YYYY" with an optional time.
QDateTime DataDoServico(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    QDateTime d = TNFSeR_PadraoNacional::DataHoraComoEscrita(t);
    if (d.isValid())
        return d;
    for (const char* formato : {"dd-MM-yyyy HH:mm:ss", "dd-MM-yyyyTHH:mm:ss", "dd-MM-yyyy", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy"}) {
        d = QDateTime::fromString(t.left(QString::fromLatin1(formato).size()), QString::fromLatin1(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

const TDODaXmlNode* NFSeXProviderPadraoNacionalFilho(const TDODaXmlNode* no, const QString& nome)
{
    return no ? no->Filhos().BuscarNomeLocal(nome) : nullptr;
}

QString Texto(const TDODaXmlNode* no, const QString& nome)
{
    const TDODaXmlNode* f = NFSeXProviderPadraoNacionalFilho(no, nome);
    return f ? f->GetConteudo().trimmed() : QString();
}

QString Atributo(const TDODaXmlNode* no, const QString& nome)
{
    const TDODaXmlAttribute* a = no ? no->Atributos().Buscar(nome) : nullptr;
    return a ? a->GetConteudo().trimmed() : QString();
}

struct TRegime {
    TnfseRegimeEspecialTributacao Valor;
    const char* Codigo;
    const char* Descricao;
};

const TRegime kRegimes[] = {
    {TnfseRegimeEspecialTributacao::retNenhum, "0", "0 - Nenhum"},
    {TnfseRegimeEspecialTributacao::retCooperativa, "1", "1 - Cooperativa"},
    {TnfseRegimeEspecialTributacao::retEstimativa, "2", "2 - Estimativa"},
    {TnfseRegimeEspecialTributacao::retMicroempresaMunicipal, "3", "3 - Microempresa Municipal"},
    {TnfseRegimeEspecialTributacao::retNotarioRegistrador, "4", "4 - Notário ou Registrador"},
    {TnfseRegimeEspecialTributacao::retISSQNAutonomos, "5", "5 - Profissional Autônomo"},
    {TnfseRegimeEspecialTributacao::retSociedadeProfissionais, "6", "6 - Sociedade de Profissionais"},
    {TnfseRegimeEspecialTributacao::retOutros, "9", "9 - Outros"},
};

} // namespace

// Web service -------------------------------------------------------------------------------------

TDODaNFSeXWebservicePadraoNacional::TDODaNFSeXWebservicePadraoNacional(TDODaNFSeX* owner, TMetodo metodo,
                                                                       const QString& url, const QString& method,
                                                                       TDODaNFSeProviderPadraoNacional* provedor)
    : TDODaNFSeXWebserviceRest(owner, metodo, url, method, QStringLiteral("application/json")), FProvedor(provedor)
{
}

QString TDODaNFSeXWebservicePadraoNacional::Chamar(const QString& msg)
{
    MsgDados = msg;
    FProvedor->RespostaBruta.clear();
    const QString r = Executar(QString(), msg, {}, {});
    if (HttpClient)
        FProvedor->RespostaBruta = HttpClient->DataResp;
    return r;
}

QString TDODaNFSeXWebservicePadraoNacional::GerarNFSe(const QString&, const QString& m) { return Chamar(m); }
QString TDODaNFSeXWebservicePadraoNacional::ConsultarNFSePorRps(const QString&, const QString& m) { return Chamar(m); }
QString TDODaNFSeXWebservicePadraoNacional::ConsultarNFSePorChave(const QString&, const QString& m) { return Chamar(m); }
QString TDODaNFSeXWebservicePadraoNacional::EnviarEvento(const QString&, const QString& m) { return Chamar(m); }
QString TDODaNFSeXWebservicePadraoNacional::ConsultarEvento(const QString&, const QString& m) { return Chamar(m); }
QString TDODaNFSeXWebservicePadraoNacional::ConsultarDFe(const QString&, const QString& m) { return Chamar(m); }
QString TDODaNFSeXWebservicePadraoNacional::ConsultarParam(const QString&, const QString& m) { return Chamar(m); }
QString TDODaNFSeXWebservicePadraoNacional::ObterDANFSE(const QString&, const QString& m) { return Chamar(m); }

QString TDODaNFSeXWebservicePadraoNacional::TratarXmlRetornado(const QString& xml)
{
    const QString r = TDODaNFSeXWebserviceRest::TratarXmlRetornado(xml);
    if (r.contains(QLatin1String("%PDF-")))
        return r;
    const QString t = r.trimmed();
    if ((t.startsWith(u'{') && t.endsWith(u'}')) || (t.startsWith(u'[') && t.endsWith(u']')))
        return r;
    QJsonObject erro;
    erro.insert(QStringLiteral("mensagem"), QString());
    erro.insert(QStringLiteral("codigo"), QStringLiteral("E9999"));
    erro.insert(QStringLiteral("descricao"), r);
    erro.insert(QStringLiteral("complemento"), QString());
    // Members in the service's order; the values are escaped by the JSON writer.
    const auto membro = [](const char* nome, const QJsonValue& v) -> QString {
        const QString valor = QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
        return QString(u'"') + QString::fromLatin1(nome) + QStringLiteral("\":") + valor.mid(1, valor.size() - 2);
    };
    QStringList membros;
    for (const char* nome : {"tipoAmbiente", "versaoAplicativo", "dataHoraProcessamento", "idDps", "chaveAcesso", "nfseXmlGZipB64"})
        membros << membro(nome, QString());
    membros << membro("erros", QJsonArray{erro});
    return QString(u'{') + membros.join(u',') + QString(u'}');
}

// Provider: configuration ---------------------------------------------------------------------------

void TDODaNFSeProviderPadraoNacional::Configuracao()
{
    TDODaNFSeProviderProprio::Configuracao();
    TConfigGeral& g = ConfigGeral;
    g.Layout = TLayout::loPadraoNacional;
    g.QuebraLinha = QStringLiteral("\\n");
    g.ModoEnvio = TmodoEnvio::meUnitario;
    g.PermiteConsultaLote = false;
    g.FormatoDadosEnvio = g.FormatoDadosRetorno = g.FormatoEnvelopeEnvio = g.FormatoEnvelopeRetorno =
        TFormatoArquivo::faJson;
    TDODaNFSeXServicosDispobilizados& s = g.ServicosDisponibilizados;
    s.GerarNFSe = s.ConsultarNFSeRps = s.EnviarEvento = s.ConsultarEvento = s.ConsultarDFe = s.ConsultarParam =
        s.ConsultarNFSePorChave = s.ObterDANFSE = true;
    g.Particularidades.Particularidade3 = true;

    const QString ver = VersaoNFSeToStr(AOwner->Configuracoes().Geral().Versao());
    ConfigWebServices.VersaoMensagem = ver;
    ConfigWebServices.VersaoAtributo = ver;
    ConfigWebServices.NomeAtributoVersao = QStringLiteral("versao");
    const QString tabela = ConfigGeral.Ambiente == 0 ? ConfigWebServices.Producao.XMLNameSpace
                                                     : ConfigWebServices.Homologacao.XMLNameSpace;
    SetXmlNameSpace(tabela.isEmpty() ? kNameSpaceNacional : tabela);
    TConfigMsgDados& m = ConfigMsgDados;
    m.Rps.InfElemento = QStringLiteral("infDPS");
    m.Rps.DocElemento = QStringLiteral("DPS");
    m.GerarNFSe.InfElemento = QStringLiteral("infDPS");
    m.GerarNFSe.DocElemento = QStringLiteral("DPS");
    m.EnviarEvento.InfElemento = QStringLiteral("infPedReg");
    m.EnviarEvento.DocElemento = QStringLiteral("pedRegEvento");
    m.DadosCabecalho = GerarCabecalho(QString());
    ConfigAssinar.RpsGerarNFSe = true;
    ConfigAssinar.EnviarEvento = true;
    SetSchema(QStringLiteral("***"));
    TConfigSchemas& sc = ConfigSchemas;
    const QString dps = QStringLiteral("DPS_v") + ver + QStringLiteral(".xsd");
    sc.GerarNFSe = sc.ConsultarNFSeRps = sc.ConsultarNFSe = sc.ConsultarEvento = dps;
    sc.EnviarEvento = QStringLiteral("pedRegEvento_v") + ver + QStringLiteral(".xsd");
}

std::unique_ptr<TNFSeWClass> TDODaNFSeProviderPadraoNacional::NovoGeradorXml(TNFSe&)
{
    return std::make_unique<TNFSeW_PadraoNacional>(this);
}

std::unique_ptr<TNFSeRClass> TDODaNFSeProviderPadraoNacional::NovoLeitorXml(TNFSe&)
{
    return std::make_unique<TNFSeR_PadraoNacional>(this);
}

std::unique_ptr<TDODaNFSeXWebservice> TDODaNFSeProviderPadraoNacional::NovoClienteWebService(TMetodo metodo)
{
    const QString url = URLObrigatoria(metodo);
    return std::make_unique<TDODaNFSeXWebservicePadraoNacional>(AOwner, metodo, url + PathServico, MetodoServico, this);
}

void TDODaNFSeProviderPadraoNacional::ValidarSchema(TNFSeWebserviceResponse& r, TMetodo metodo)
{
    if (metodo == TMetodo::tmGerar || metodo == TMetodo::tmEnviarEvento)
        TDODaNFSeProviderProprio::ValidarSchema(r, metodo);
}

QString TDODaNFSeProviderPadraoNacional::AjustarLoteEnvio(const QString& xml, TMetodo metodo)
{
    if (metodo != TMetodo::tmGerar && metodo != TMetodo::tmEnviarEvento)
        return xml;
    const QString b64 = GZipBase64(TrocarQuebraLinha(xml));
    QJsonObject corpo;
    if (metodo == TMetodo::tmGerar) {
        corpo.insert(QStringLiteral("dpsXmlGZipB64"), b64);
        PathServico = QStringLiteral("/nfse");
    } else {
        corpo.insert(QStringLiteral("pedidoRegistroEventoXmlGZipB64"), b64);
        PathServico = QStringLiteral("/nfse/") + ChaveNFSeEvento + QStringLiteral("/eventos");
    }
    MetodoServico = QStringLiteral("POST");
    return QString::fromUtf8(QJsonDocument(corpo).toJson(QJsonDocument::Compact));
}

QString TDODaNFSeProviderPadraoNacional::RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t)
{
    for (const TRegime& r : kRegimes)
        if (r.Valor == t)
            return QString::fromLatin1(r.Codigo);
    return {};
}

TnfseRegimeEspecialTributacao TDODaNFSeProviderPadraoNacional::StrToRegimeEspecialTributacao(bool& ok, const QString& s)
{
    for (const TRegime& r : kRegimes)
        if (s.trimmed() == QLatin1String(r.Codigo)) {
            ok = true;
            return r.Valor;
        }
    ok = false;
    return TnfseRegimeEspecialTributacao::retNenhum;
}

QString TDODaNFSeProviderPadraoNacional::RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t)
{
    for (const TRegime& r : kRegimes)
        if (r.Valor == t)
            return QString::fromUtf8(r.Descricao);
    return {};
}

QString TDODaNFSeProviderPadraoNacional::TrocarEscapesPorColchetes(const QString& texto)
{
    QString r = texto;
    r.replace(QLatin1String("&amp;lt;"), QLatin1String("["));
    r.replace(QLatin1String("&amp;gt;"), QLatin1String("]"));
    r.replace(QLatin1String("&lt;"), QLatin1String("["));
    r.replace(QLatin1String("&gt;"), QLatin1String("]"));
    return r;
}

QString TDODaNFSeProviderPadraoNacional::CodigoServicoPontuado(const QString& codigo)
{
    const QString d = OnlyNumber(codigo);
    return d.mid(0, 2) + u'.' + d.mid(2, 2) + u'.' + d.mid(4, 2) + u'.' + d.mid(6, 3);
}

// Answers -----------------------------------------------------------------------------------------

void TDODaNFSeProviderPadraoNacional::ProcessarMensagemErrosJson(const QJsonObject& json, TNFSeWebserviceResponse& r,
                                                                  const QString& lista)
{
    const auto ler = [&](const QString& nome, TNFSeEventoCollection& destino) {
        const QJsonValue v = json.value(nome);
        QJsonArray itens;
        if (v.isArray())
            itens = v.toArray();
        else if (v.isObject())
            itens.append(v);
        for (const QJsonValue& i : itens) {
            const QJsonObject o = i.toObject();
            if (!TextoJson(o.value(QStringLiteral("Codigo"))).isEmpty()) {
                destino.Adicionar(TextoJson(o.value(QStringLiteral("Codigo"))), TextoJson(o.value(QStringLiteral("Descricao"))))
                    ->Correcao = TextoJson(o.value(QStringLiteral("Complemento")));
            } else if (!TextoJson(o.value(QStringLiteral("codigo"))).isEmpty()) {
                destino.Adicionar(TextoJson(o.value(QStringLiteral("codigo"))), TextoJson(o.value(QStringLiteral("descricao"))))
                    ->Correcao = TextoJson(o.value(QStringLiteral("complemento")));
            }
        }
    };
    ler(lista, r.Erros);
    if (lista != QLatin1String("erros"))
        ler(QStringLiteral("erros"), r.Erros);
    ler(QStringLiteral("erro"), r.Erros);
    ler(QStringLiteral("Alertas"), r.Alertas);
    ler(QStringLiteral("alertas"), r.Alertas);
}

void TDODaNFSeProviderPadraoNacional::Proteger(TNFSeWebserviceResponse& r, const std::function<void()>& tratar)
{
    try {
        tratar();
    } catch (const std::exception& e) {
        r.Erros.Adicionar(X999.codigo(), X999.descricao() + NFSeXProviderPadraoNacionalMensagem(e));
    }
}

bool TDODaNFSeProviderPadraoNacional::IniciarRetorno(TNFSeWebserviceResponse& r, QJsonObject& json,
                                                     const QString& membroData)
{
    if (r.ArquivoRetorno.isEmpty()) {
        r.Erros.Adicionar(X201.codigo(), X201.descricao());
        return false;
    }
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(r.ArquivoRetorno.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject()) {
        r.Erros.Adicionar(QStringLiteral("E9999"), r.ArquivoRetorno);
        return false;
    }
    json = doc.object();
    ProcessarMensagemErrosJson(json, r, QStringLiteral("Erros"));
    r.Sucesso = r.Erros.Count() == 0;
    r.Data = DataDoServico(TextoJson(json.value(membroData)));
    return true;
}

bool TDODaNFSeProviderPadraoNacional::Decodificar(TNFSeWebserviceResponse& r, const QString& valor, QString& xml,
                                                  int vezes)
{
    QString texto = valor;
    QByteArray bytes;
    QString erro;
    for (int i = 1; i < vezes; ++i) {
        if (!DecodificarBase64(texto, bytes, erro)) {
            r.Erros.Adicionar(X999.codigo(), X999.descricao() + erro);
            return false;
        }
        texto = QString::fromLatin1(bytes);
    }
    if (!Base64Descompactar(texto, bytes, erro)) {
        r.Erros.Adicionar(X999.codigo(), X999.descricao() + erro);
        return false;
    }
    xml = QString::fromUtf8(bytes);
    return true;
}

TNotaFiscal* TDODaNFSeProviderPadraoNacional::ReceberNFSe(const QString& xml, const QString& nDPS)
{
    TNotaFiscal* nota = AOwner->NotasFiscais().LocalizarPorRps(nDPS);
    nota = CarregarXmlNfse(nota, xml);
    SalvarXmlNfse(*nota);
    return nota;
}

// Emission and NFS-e queries ------------------------------------------------------------------------

void TDODaNFSeProviderPadraoNacional::PrepararEmitir(TNFSeEmiteResponse& r)
{
    TNotasFiscaisNFSe& notas = AOwner->NotasFiscais();
    if (notas.Count() == 0)
        r.Erros.Adicionar(X002.codigo(), X002.descricao());
    if (notas.Count() > r.MaxRps)
        r.Erros.Adicionar(QStringLiteral("X003"),
                          QStringLiteral("Conjunto de DPS transmitidos (máximo de %1 DPS) excedido. Quantidade atual: %2")
                              .arg(r.MaxRps)
                              .arg(notas.Count()));
    if (r.Erros.Count() > 0)
        return;
    const QString idAttr = NomeAtributoAssinatura();
    const bool assinar = (ConfigAssinar.Rps && (r.ModoEnvio == TmodoEnvio::meLoteAssincrono ||
                                                r.ModoEnvio == TmodoEnvio::meLoteSincrono)) ||
                         (ConfigAssinar.RpsGerarNFSe &&
                          (r.ModoEnvio == TmodoEnvio::meAutomatico || r.ModoEnvio == TmodoEnvio::meUnitario));
    QString mensagem;
    for (int i = 0; i < notas.Count(); ++i) {
        TNotaFiscal& nota = *notas.Items(i);
        nota.GerarXML();
        for (const QString& alerta : nota.Alertas.split(u'\n'))
            if (alerta.contains(TNFSeW_PadraoNacional::PrefixoErroId())) {
                r.Erros.Adicionar(XIdDPS.codigo(), XIdDPS.descricao() + alerta.mid(alerta.indexOf(TNFSeW_PadraoNacional::PrefixoErroId()) +
                                                                              TNFSeW_PadraoNacional::PrefixoErroId().size()));
                return;
            }
        nota.XmlRps = TrocarQuebraLinha(ConverteXMLtoUTF8(nota.XmlRps));
        if (assinar) {
            try {
                const QString id = AtributoId(nota.XmlRps, ConfigMsgDados.Rps.DocElemento, idAttr);
                nota.XmlRps = AOwner->SSL().Assinar(nota.XmlRps, ConfigMsgDados.Rps.DocElemento, ConfigMsgDados.Rps.InfElemento,
                                                    QString(), QString(), QString(), idAttr, id);
            } catch (const std::exception& e) {
                r.Erros.Adicionar(X801.codigo(), X801.descricao() + NFSeXProviderPadraoNacionalMensagem(e));
                return;
            }
        }
        SalvarXmlRps(nota);
        mensagem += nota.XmlRps;
    }
    r.ArquivoEnvio = mensagem;
}

void TDODaNFSeProviderPadraoNacional::TratarRetornoEmitir(TNFSeEmiteResponse& r)
{
    Proteger(r, [&] {
        QJsonObject json;
        if (!IniciarRetorno(r, json))
            return;
        r.ChaveDPS = TextoJson(json.value(QStringLiteral("idDPS")));
        if (r.ChaveDPS.isEmpty())
            r.ChaveDPS = TextoJson(json.value(QStringLiteral("idDps")));
        r.ChaveAcesso = r.ChaveNFSe = TextoJson(json.value(QStringLiteral("chaveAcesso")));
        const QString b64 = TextoJson(json.value(QStringLiteral("nfseXmlGZipB64")));
        if (b64.isEmpty() || b64.contains(u'<'))
            return;
        QString xml;
        if (!Decodificar(r, b64, xml))
            return;
        if (xml.isEmpty()) {
            r.Erros.Adicionar(X203.codigo(), X203.descricao());
            return;
        }
        TDODaXmlDocument doc;
        doc.CarregarTexto(xml);
        const TDODaXmlNode* inf = NFSeXProviderPadraoNacionalFilho(doc.Raiz(), QStringLiteral("infNFSe"));
        r.NumeroNota = Texto(inf, QStringLiteral("nNFSe"));
        r.Data = TNFSeR_PadraoNacional::DataHoraComoEscrita(Texto(inf, QStringLiteral("dhProc")));
        const QString nDPS = Texto(NFSeXProviderPadraoNacionalFilho(NFSeXProviderPadraoNacionalFilho(inf, QStringLiteral("DPS")), QStringLiteral("infDPS")), QStringLiteral("nDPS"));
        r.ArquivoRetorno = xml;
        r.NomeArq = ReceberNFSe(xml, nDPS)->NomeArq;
    });
}

void TDODaNFSeProviderPadraoNacional::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r)
{
    if (r.ChaveDPS.isEmpty()) {
        r.Erros.Adicionar(X126.codigo(), X126.descricao());
        return;
    }
    PathServico = QStringLiteral("/dps/") + r.ChaveDPS;
    r.ArquivoEnvio = PathServico;
    MetodoServico = QStringLiteral("GET");
}

void TDODaNFSeProviderPadraoNacional::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r)
{
    Proteger(r, [&] {
        QJsonObject json;
        if (IniciarRetorno(r, json))
            r.ChaveNFSe = TextoJson(json.value(QStringLiteral("chaveAcesso")));
    });
}

void TDODaNFSeProviderPadraoNacional::PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse& r)
{
    const QString chave = r.InfConsultaNFSe->ChaveNFSe;
    if (chave.isEmpty()) {
        r.Erros.Adicionar(X118.codigo(), X118.descricao());
        return;
    }
    PathServico = QStringLiteral("/nfse/") + chave;
    r.Metodo = TMetodo::tmConsultarNFSePorChave;
    r.ArquivoEnvio = PathServico;
    MetodoServico = QStringLiteral("GET");
}

void TDODaNFSeProviderPadraoNacional::TratarRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse& r)
{
    Proteger(r, [&] {
        if (r.ArquivoRetorno.isEmpty()) {
            r.Erros.Adicionar(X201.codigo(), X201.descricao());
            return;
        }
        if (r.InfConsultaNFSe->tpRetorno == TtpRetorno::trPDF) {
            SalvarPDFNfse(r.InfConsultaNFSe->ChaveNFSe, RespostaBruta);
            return;
        }
        QJsonObject json;
        // The service's own errors say it all: no "no NFS-e" on top of them.
        if (!IniciarRetorno(r, json) || r.Erros.Count() > 0)
            return;
        QString xml = TextoJson(json.value(QStringLiteral("nfseXmlGZipB64")));
        if (!xml.isEmpty() && !xml.contains(u'<') && !Decodificar(r, xml, xml))
            return;
        if (xml.isEmpty()) {
            r.Erros.Adicionar(X203.codigo(), X203.descricao());
            return;
        }
        TDODaXmlDocument doc;
        doc.CarregarTexto(xml);
        const TDODaXmlNode* inf = NFSeXProviderPadraoNacionalFilho(doc.Raiz(), QStringLiteral("infNFSe"));
        const QString nDPS = Texto(NFSeXProviderPadraoNacionalFilho(NFSeXProviderPadraoNacionalFilho(inf, QStringLiteral("DPS")), QStringLiteral("infDPS")), QStringLiteral("nDPS"));
        r.ArquivoRetorno = xml;
        ReceberNFSe(xml, nDPS);
    });
}

// Events ------------------------------------------------------------------------------------------

void TDODaNFSeProviderPadraoNacional::PrepararEnviarEvento(TNFSeEnviarEventoResponse& r)
{
    TpedRegEvento& e = r.InfEvento.pedRegEvento;
    if (e.chNFSe.isEmpty()) {
        r.Erros.Adicionar(X118.codigo(), X118.descricao());
        return;
    }
    TConfiguracoesNFSe& c = AOwner->Configuracoes();
    const QString autor = OnlyAlphaNum(c.Geral().Emitente.CNPJ);
    const QString grupoAutor = autor.size() >= 14 ? NFSeXProviderPadraoNacionalElemento(QStringLiteral("CNPJAutor"), autor)
                                                  : NFSeXProviderPadraoNacionalElemento(QStringLiteral("CPFAutor"), autor);
    const QString codigo = tpEventoToStr(e.tpEvento);
    const QString id = e.chNFSe + codigo.mid(1);
    e.Id = QStringLiteral("PRE") + id;
    QString motivo;
    switch (e.tpEvento) {
    case TtpEvento::teCancelamento:
    case TtpEvento::teAnaliseParaCancelamento:
    case TtpEvento::teRejeicaoPrestador:
    case TtpEvento::teRejeicaoTomador:
    case TtpEvento::teRejeicaoIntermediario:
        motivo = NFSeXProviderPadraoNacionalElemento(QStringLiteral("cMotivo"), QString::number(e.cMotivo)) + NFSeXProviderPadraoNacionalElemento(QStringLiteral("xMotivo"), e.xMotivo);
        break;
    case TtpEvento::teCancelamentoSubstituicao:
        motivo = NFSeXProviderPadraoNacionalElemento(QStringLiteral("cMotivo"), Poem_Zeros(qint64{e.cMotivo}, 2)) +
                 NFSeXProviderPadraoNacionalElemento(QStringLiteral("xMotivo"), e.xMotivo) + NFSeXProviderPadraoNacionalElemento(QStringLiteral("chSubstituta"), e.chSubstituta);
        break;
    default:
        break;
    }
    const QDateTime dh = e.dhEvento.isValid() ? e.dhEvento : QDateTime::currentDateTime();
    const QString dhEvento = dh.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
                             GetUTC(c.WebServices().UF(), dh,
                                    c.WebServices().TimeZoneConf.ModoDeteccao == TTimeZoneModoDeteccao::tzManual
                                        ? &c.WebServices().TimeZoneConf
                                        : nullptr);
    const int tpAmb = e.tpAmb != 0 ? e.tpAmb : c.WebServices().AmbienteCodigo();
    const QString xml = QStringLiteral("<pedRegEvento xmlns=\"") + Escapar(ConfigMsgDados.EnviarEvento.xmlns) +
                        QStringLiteral("\" versao=\"") + Escapar(ConfigWebServices.VersaoAtributo) +
                        QStringLiteral("\"><infPedReg Id=\"") + Escapar(e.Id) + QStringLiteral("\">") +
                        NFSeXProviderPadraoNacionalElemento(QStringLiteral("tpAmb"), QString::number(tpAmb)) +
                        NFSeXProviderPadraoNacionalElemento(QStringLiteral("verAplic"), e.verAplic) + NFSeXProviderPadraoNacionalElemento(QStringLiteral("dhEvento"), dhEvento) +
                        grupoAutor + NFSeXProviderPadraoNacionalElemento(QStringLiteral("chNFSe"), e.chNFSe) + u'<' + codigo + u'>' +
                        NFSeXProviderPadraoNacionalElemento(QStringLiteral("xDesc"), tpEventoToDesc(e.tpEvento)) + motivo + QStringLiteral("</") +
                        codigo + QStringLiteral("></infPedReg></pedRegEvento>");
    r.ArquivoEnvio = TrocarQuebraLinha(ConverteXMLtoUTF8(xml));
    ChaveNFSeEvento = e.chNFSe;
    QString arquivo;
    SalvarXmlEvento(id + QStringLiteral("-pedRegEvento"), r.ArquivoEnvio, dh, arquivo);
    r.NomeArqSalvo = arquivo;
}

void TDODaNFSeProviderPadraoNacional::LerEvento(TNFSeWebserviceResponse& r, const QString& xml, bool resposta)
{
    TDODaXmlDocument doc;
    doc.CarregarTexto(xml);
    const TDODaXmlNode* raiz = doc.Raiz();
    const TDODaXmlNode* inf = raiz && raiz->GetNomeLocal() == QLatin1String("infEvento") ? raiz : NFSeXProviderPadraoNacionalFilho(raiz, QStringLiteral("infEvento"));
    QString id = ChaveSemPrefixo(Atributo(inf, QStringLiteral("Id")));
    r.nSeqEvento = Texto(inf, QStringLiteral("nSeqEvento")).toInt();
    r.Data = TNFSeR_PadraoNacional::DataHoraComoEscrita(Texto(inf, QStringLiteral("dhProc")));
    const TDODaXmlNode* ped = NFSeXProviderPadraoNacionalFilho(NFSeXProviderPadraoNacionalFilho(inf, QStringLiteral("pedRegEvento")), QStringLiteral("infPedReg"));
    if (id.isEmpty())
        id = ChaveSemPrefixo(Atributo(ped, QStringLiteral("Id")));
    r.ChaveNFSe = Texto(ped, QStringLiteral("chNFSe"));
    r.IdNota = id;
    bool ok = false;
    r.tpEvento = StrTotpEvento(ok, id.mid(50, 6));
    if (resposta) {
        r.ArquivoRetorno = xml;
        r.SucessoCanc = ok && r.tpEvento == TtpEvento::teCancelamento;
        r.Situacao = r.SucessoCanc ? QStringLiteral("Nota Cancelada") : QString();
    }
    QString arquivo;
    SalvarXmlEvento(id + QStringLiteral("-procEveNFSe"), xml, r.Data, arquivo);
    r.NomeArqSalvo = arquivo;
}

void TDODaNFSeProviderPadraoNacional::TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& r)
{
    Proteger(r, [&] {
        QJsonObject json;
        if (!IniciarRetorno(r, json))
            return;
        const QString b64 = TextoJson(json.value(QStringLiteral("eventoXmlGZipB64")));
        if (b64.isEmpty() || b64.contains(u'<'))
            return;
        QString xml;
        if (!Decodificar(r, b64, xml))
            return;
        if (xml.isEmpty()) {
            r.Erros.Adicionar(X211.codigo(), X211.descricao());
            return;
        }
        LerEvento(r, xml, true);
    });
}

void TDODaNFSeProviderPadraoNacional::PrepararConsultarEvento(TNFSeConsultarEventoResponse& r)
{
    if (r.ChaveNFSe.isEmpty()) {
        r.Erros.Adicionar(X118.codigo(), X118.descricao());
        return;
    }
    const QString base = QStringLiteral("/nfse/") + r.ChaveNFSe + QStringLiteral("/eventos");
    const QString codigo = tpEventoToStr(r.tpEvento).mid(1);
    if (r.nSeqEvento != 0) {
        PathServico = base + u'/' + codigo + u'/' + Poem_Zeros(qint64{r.nSeqEvento}, 3);
        TipoConsultaEvento = 3;
    } else if (r.tpEvento == TtpEvento::teNenhum) {
        PathServico = base;
        TipoConsultaEvento = 1;
    } else {
        PathServico = base + u'/' + codigo;
        TipoConsultaEvento = 2;
    }
    r.ArquivoEnvio = PathServico;
    MetodoServico = QStringLiteral("GET");
}

void TDODaNFSeProviderPadraoNacional::TratarRetornoConsultarEvento(TNFSeConsultarEventoResponse& r)
{
    Proteger(r, [&] {
        QJsonObject json;
        if (!IniciarRetorno(r, json))
            return;
        for (const QJsonValue& v : json.value(QStringLiteral("eventos")).toArray()) {
            const QJsonObject o = v.toObject();
            TNFSeResumoCollectionItem* item = r.Resumos.New();
            item->ChaveAcesso = TextoJson(o.value(QStringLiteral("chaveAcesso")));
            item->TipoEvento = TextoJson(o.value(QStringLiteral("tipoEvento")));
            bool ok = false;
            item->DescSituacao = QStringLiteral("Evento de ") + tpEventoToDesc(StrTotpEvento(ok, item->TipoEvento));
            QString xml;
            if (!Decodificar(r, TextoJson(o.value(QStringLiteral("arquivoXml"))), xml, TipoConsultaEvento == 3 ? 2 : 1))
                return;
            if (xml.isEmpty()) {
                r.Erros.Adicionar(X203.codigo(), X203.descricao());
                return;
            }
            LerEvento(r, xml, true);
        }
    });
}

// DF-e, parameters, DANFSE --------------------------------------------------------------------------

void TDODaNFSeProviderPadraoNacional::PrepararConsultarDFe(TNFSeConsultarDFeResponse& r)
{
    if (!r.ChaveNFSe.isEmpty())
        PathServico = QStringLiteral("/NFSe/") + r.ChaveNFSe + QStringLiteral("/Eventos");
    else
        PathServico = QStringLiteral("/DFe/") + QString::number(r.NSU);
    r.ArquivoEnvio = PathServico;
    MetodoServico = QStringLiteral("GET");
}

void TDODaNFSeProviderPadraoNacional::TratarRetornoConsultarDFe(TNFSeConsultarDFeResponse& r)
{
    Proteger(r, [&] {
        QJsonObject json;
        if (!IniciarRetorno(r, json, QStringLiteral("DataHoraProcessamento")))
            return;
        r.Situacao = TextoJson(json.value(QStringLiteral("StatusProcessamento")));
        if (r.Situacao != QLatin1String("DOCUMENTOS_LOCALIZADOS"))
            return;
        for (const QJsonValue& v : json.value(QStringLiteral("LoteDFe")).toArray()) {
            const QJsonObject o = v.toObject();
            TNFSeResumoCollectionItem* item = r.Resumos.New();
            item->NSU = TextoJson(o.value(QStringLiteral("NSU"))).toInt();
            item->ChaveAcesso = TextoJson(o.value(QStringLiteral("ChaveAcesso")));
            item->TipoDocumento = TextoJson(o.value(QStringLiteral("TipoDocumento")));
            item->TipoEvento = TextoJson(o.value(QStringLiteral("TipoEvento")));
            QString xml;
            if (!Decodificar(r, TextoJson(o.value(QStringLiteral("ArquivoXml"))), xml))
                return;
            if (xml.isEmpty()) {
                r.Erros.Adicionar(X203.codigo(), X203.descricao());
                return;
            }
            if (item->TipoDocumento == QLatin1String("NFSE")) {
                TDODaXmlDocument doc;
                doc.CarregarTexto(xml);
                const TDODaXmlNode* inf = NFSeXProviderPadraoNacionalFilho(NFSeXProviderPadraoNacionalFilho(NFSeXProviderPadraoNacionalFilho(doc.Raiz(), QStringLiteral("infNFSe")), QStringLiteral("DPS")),
                                                QStringLiteral("infDPS"));
                const TDODaXmlNode* prest = NFSeXProviderPadraoNacionalFilho(inf, QStringLiteral("prest"));
                QString doc1 = Texto(prest, QStringLiteral("CNPJ"));
                if (doc1.isEmpty())
                    doc1 = Texto(prest, QStringLiteral("CPF"));
                TNotaFiscal* nota = AOwner->NotasFiscais().LocalizarPorPrestadorRps(doc1, Texto(inf, QStringLiteral("serie")),
                                                                                    Texto(inf, QStringLiteral("nDPS")));
                nota = CarregarXmlNfse(nota, xml);
                SalvarXmlNfse(*nota);
                item->NomeArq = nota->NomeArq;
                item->XmlDocumento = xml;
            } else {
                TNFSeConsultarDFeResponse evento;
                LerEvento(evento, xml, false);
                item->nSeqEvento = evento.nSeqEvento;
                item->Data = evento.Data;
                item->IdNota = evento.IdNota;
                item->tpEvento = evento.tpEvento;
                item->ChaveNFSe = evento.ChaveNFSe;
            }
        }
    });
}

void TDODaNFSeProviderPadraoNacional::PrepararConsultarParam(TNFSeConsultarParamResponse& r)
{
    const QString servico = CodigoServicoPontuado(r.CodigoServico);
    const QString data = r.Competencia.toString(QStringLiteral("MM-dd-yyyy"));
    QString cauda;
    switch (r.tpParamMunic) {
    case TParamMunic::pmAliquota: cauda = u'/' + servico + u'/' + data + QStringLiteral("/aliquota"); break;
    case TParamMunic::pmHistoricoAliquota: cauda = u'/' + servico + QStringLiteral("/historicoaliquotas"); break;
    case TParamMunic::pmConvenio: cauda = QStringLiteral("/convenio"); break;
    case TParamMunic::pmRegimesEspeciais: cauda = u'/' + servico + u'/' + data + QStringLiteral("/regimes_especiais"); break;
    case TParamMunic::pmRetencoes: cauda = u'/' + data + QStringLiteral("/retencoes"); break;
    case TParamMunic::pmBeneficios: cauda = u'/' + r.NumeroBeneficio + u'/' + data + QStringLiteral("/beneficio"); break;
    default: break;
    }
    PathServico = QStringLiteral("/parametrizacao/") + QString::number(r.CodigoMunicipio) + cauda;
    r.ArquivoEnvio = PathServico;
    MetodoServico = QStringLiteral("GET");
}

void TDODaNFSeProviderPadraoNacional::TratarRetornoConsultarParam(TNFSeConsultarParamResponse& r)
{
    Proteger(r, [&] {
        QJsonObject json;
        if (!IniciarRetorno(r, json))
            return;
        QStringList& l = r.Parametros;
        l.clear();
        const auto data = [](const QJsonValue& v) {
            const QDateTime d = DataDoServico(TextoJson(v));
            return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : TextoJson(v);
        };
        const auto historico = [&](const QJsonObject& o) {
            for (const QJsonValue& h : o.value(QStringLiteral("historico")).toArray()) {
                l << QStringLiteral("Data Inicial: ") + TextoJson(h.toObject().value(QStringLiteral("dataInicioVigencia")));
                l << QStringLiteral("Data Final: ") + TextoJson(h.toObject().value(QStringLiteral("dataFimVigencia")));
            }
        };
        l << QStringLiteral("Mensagem: ") + TextoJson(json.value(QStringLiteral("mensagem")));
        if (json.value(QStringLiteral("aliquotas")).isObject()) {
            const QJsonObject a = json.value(QStringLiteral("aliquotas")).toObject();
            for (const QJsonValue& v : a.value(CodigoServicoPontuado(r.CodigoServico)).toArray()) {
                const QJsonObject o = v.toObject();
                l << QStringLiteral("Insidencia: ") + TextoJson(o.value(QStringLiteral("Incidencia")));
                l << QStringLiteral("Alíquota: ") + TextoJson(o.value(QStringLiteral("Aliq")));
                l << QStringLiteral("Data Inicial: ") + data(o.value(QStringLiteral("DtIni")));
                l << QStringLiteral("Data Final: ") + data(o.value(QStringLiteral("DtFim")));
            }
        }
        if (json.value(QStringLiteral("parametrosConvenio")).isObject()) {
            const QJsonObject c = json.value(QStringLiteral("parametrosConvenio")).toObject();
            const auto simNao = [&](const char* rotulo, const char* membro) {
                const QString v = TextoJson(c.value(QLatin1String(membro)));
                l << QString::fromUtf8(rotulo) + v + (v == QLatin1String("1") ? QStringLiteral(" - Sim") : QStringLiteral(" - Não"));
            };
            simNao("Aderente ao Ambiente Nacional: ", "aderenteAmbienteNacional");
            simNao("Aderente ao Emissor Nacional: ", "aderenteEmissorNacional");
            simNao("Aderente ao MAN: ", "aderenteMAN");
            l << QStringLiteral("orig Cad: ") + TextoJson(c.value(QStringLiteral("origCad")));
            l << QStringLiteral("Permite Aproveitameto de Créditos: ") +
                     TextoJson(c.value(QStringLiteral("permiteAproveitametoDeCreditos")));
        }
        if (json.value(QStringLiteral("retencoes")).isObject()) {
            const QJsonObject ret = json.value(QStringLiteral("retencoes")).toObject();
            if (ret.value(QStringLiteral("artigoSexto")).isObject()) {
                const QJsonObject a = ret.value(QStringLiteral("artigoSexto")).toObject();
                l << QStringLiteral("Habilitado: ") + TextoJson(a.value(QStringLiteral("habilitado")));
                historico(a);
            }
            for (const QJsonValue& v : ret.value(QStringLiteral("retencoesMunicipais")).toArray()) {
                const QJsonObject o = v.toObject();
                l << QStringLiteral("Descrição: ") + TextoJson(o.value(QStringLiteral("descricao")));
                l << QStringLiteral("Data Inicial: ") + TextoJson(o.value(QStringLiteral("dataInicioVigencia")));
                l << QStringLiteral("Data Final: ") + TextoJson(o.value(QStringLiteral("dataFimVigencia")));
                for (const QJsonValue& s : o.value(QStringLiteral("servicos")).toArray()) {
                    l << QStringLiteral("Código: ") + TextoJson(s.toObject().value(QStringLiteral("codigoCompleto")));
                    historico(s.toObject());
                }
            }
            for (const QJsonValue& v : ret.value(QStringLiteral("respTrib")).toArray()) {
                const QJsonObject o = v.toObject();
                l << QStringLiteral("Tipo Inscrição: ") + TextoJson(o.value(QStringLiteral("tpInsc")));
                l << QStringLiteral("Inscrição: ") + TextoJson(o.value(QStringLiteral("insc")));
                historico(o);
            }
        }
    });
}

void TDODaNFSeProviderPadraoNacional::PrepararObterDANFSE(TNFSeObterDANFSEResponse& r)
{
    if (r.ChaveNFSe.isEmpty()) {
        r.Erros.Adicionar(X118.codigo(), X118.descricao());
        return;
    }
    PathServico = QStringLiteral("/danfse/") + r.ChaveNFSe;
    r.Metodo = TMetodo::tmObterDANFSE;
    r.ArquivoEnvio = PathServico;
    MetodoServico = QStringLiteral("GET");
}

void TDODaNFSeProviderPadraoNacional::TratarRetornoObterDANFSE(TNFSeObterDANFSEResponse& r)
{
    Proteger(r, [&] {
        if (r.ArquivoRetorno.isEmpty()) {
            r.Erros.Adicionar(X201.codigo(), X201.descricao());
            return;
        }
        if (r.ArquivoRetorno.contains(QLatin1String("\"title\":\"Not Found\",\"status\":404"))) {
            r.Erros.Adicionar(X214.codigo(), X214.descricao());
            return;
        }
        if (r.ArquivoRetorno.contains(QLatin1String("%PDF-"))) {
            r.Sucesso = true;
            SalvarPDFNfse(r.ChaveNFSe, RespostaBruta.isEmpty() ? r.ArquivoRetorno.toLatin1() : RespostaBruta);
            return;
        }
        QJsonObject json;
        if (!IniciarRetorno(r, json))
            return;
        if (r.Sucesso)
            SalvarPDFNfse(r.ChaveNFSe, RespostaBruta);
    });
}

std::vector<std::pair<QString, std::function<std::unique_ptr<IDODaNFSeXProvider>(TDODaNFSeX*)>>>
ProvedoresPadraoNacional()
{
    return {{QStringLiteral("TDODaNFSeProviderPadraoNacional"), [](TDODaNFSeX* c) {
                 return std::unique_ptr<IDODaNFSeXProvider>(TDODaNFSeXProvider::Novo<TDODaNFSeProviderPadraoNacional>(c));
             }}};
}

} // namespace doda
