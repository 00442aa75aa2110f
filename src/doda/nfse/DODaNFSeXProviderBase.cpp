#include "doda/nfse/DODaNFSeXProviderBase.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/nfse/DODaNFSeX.h"
#include "doda/nfse/DODaNFSeXConsts.h"

#include <QFile>

#include <initializer_list>
#include <utility>

namespace doda {

using namespace DODaNFSeXConsts;

namespace {

QString NFSeXProviderBaseMensagem(const std::exception& e)
{
    if (const auto* p = dynamic_cast<const platform::Exception*>(&e))
        return p->message();
    return QString::fromUtf8(e.what());
}

void Erro(TNFSeWebserviceResponse& r, const TCodigoMensagem& m, const QString& sufixo = QString())
{
    r.Erros.Adicionar(m.codigo(), m.descricao() + sufixo);
}

QString NFSeXProviderBaseSemDeclaracao(const QString& xml)
{
    QString r = xml;
    if (r.trimmed().startsWith(QLatin1String("<?xml"))) {
        const qsizetype fim = r.indexOf(QLatin1String("?>"));
        if (fim >= 0)
            r.remove(0, fim + 2);
    }
    return r;
}

// The component's status back to idle whatever way a workflow ends.
class TStatusOcioso {
public:
    explicit TStatusOcioso(TDODaNFSeX* c) : FC(c) {}
    ~TStatusOcioso() { FC->SetStatus(0); }
    TStatusOcioso(const TStatusOcioso&) = delete;
    TStatusOcioso& operator=(const TStatusOcioso&) = delete;

private:
    TDODaNFSeX* FC;
};

template <class E>
using TTabela = std::initializer_list<std::pair<E, const char*>>;

template <class E>
QString ParaTexto(E v, TTabela<E> t)
{
    QString r;
    for (const auto& [valor, codigo] : t)
        if (valor == v)
            r = QString::fromUtf8(codigo);
    return r;
}

template <class E>
E DeTexto(bool& ok, const QString& s, TTabela<E> t)
{
    for (const auto& [valor, codigo] : t)
        if (s.compare(QString::fromUtf8(codigo), Qt::CaseInsensitive) == 0) {
            ok = true;
            return valor;
        }
    ok = false;
    return t.begin()->first;
}

template <class E>
E Ord(int n)
{
    return static_cast<E>(n);
}

} // namespace

// Construction and configuration ------------------------------------------------------------------

TDODaNFSeXProvider::TDODaNFSeXProvider(TDODaNFSeX* owner) : AOwner(owner)
{
    if (!owner)
        throw EDODaDFeException(QStringLiteral("Componente DODaNFSeX não informado"));
}

TDODaNFSeXProvider::~TDODaNFSeXProvider() = default;

void TDODaNFSeXProvider::Configuracao()
{
    TConfiguracoesNFSe& c = AOwner->Configuracoes();
    TConfigGeral& g = ConfigGeral;
    g.NomeId = QStringLiteral("Id");
    g.QuebraLinha = QStringLiteral(";");
    g.UsarCertificadoCliente = true;
    g.UsarCabecalhoAutorizacao = false;
    g.MaxRpsUnitario = 1;
    g.MaxRpsLote = 50;
    g.MinRpsLote = 1;
    g.ModoEnvio = TmodoEnvio::meAutomatico;
    g.ConsultaSituacaoAposEnvio = false;
    g.PermiteConsultaLote = true;
    g.CancelamentoExigeMotivo = g.CancelamentoExigeSerie = g.CancelamentoExigeCodVerificacao = false;
    g.FaixaComNumeroFinal = false;
    g.ItensDetalhados = false;
    g.ExibirMunicipioPrestacao = false;
    g.ExibirOpcaoSN = true;
    g.Autenticacao = TDODaNFSeXAutenticacao{};
    g.ServicosDisponibilizados = TDODaNFSeXServicosDispobilizados{};
    g.Particularidades = TDODaNFSeXParticularidades{};
    g.FormatoDadosEnvio = g.FormatoDadosRetorno = g.FormatoEnvelopeEnvio = g.FormatoEnvelopeRetorno =
        g.FormatoArquivoRps = g.FormatoArquivoNFSe = g.FormatoArquivoEvento = TFormatoArquivo::faXml;
    g.TabServicosExt = c.Arquivos().TabServicosExt();
    g.Provedor = c.Geral().Provedor;
    g.Versao = c.Geral().Versao();
    g.xMunicipio = c.Geral().xMunicipio();
    g.Ambiente = c.WebServices().AmbienteCodigo() == 1 ? 0 : 1;
    g.CodIBGE = QString::number(c.Geral().CodigoMunicipio()).trimmed();
    g.IniTabServicos = c.Arquivos().IniTabServicos();

    TConfigMsgDados& m = ConfigMsgDados;
    m.Prefixo.clear();
    m.PrefixoTS.clear();
    m.ConsultaLoteComNumero = false;
    for (TDocElement* e : m.Elementos())
        *e = TDocElement{};
    m.Rps = {QString(), QStringLiteral("InfRps"), QStringLiteral("Rps")};
    m.LoteRps = {QString(), QStringLiteral("LoteRps"), QStringLiteral("EnviarLoteRpsEnvio")};
    m.LoteRpsSincrono = {QString(), QStringLiteral("LoteRps"), QStringLiteral("EnviarLoteRpsSincronoEnvio")};
    m.ConsultarSituacao.DocElemento = QStringLiteral("ConsultarSituacaoLoteRpsEnvio");
    m.ConsultarLote.DocElemento = QStringLiteral("ConsultarLoteRpsEnvio");
    m.ConsultarNFSeRps.DocElemento = QStringLiteral("ConsultarNfseRpsEnvio");
    m.ConsultarNFSe.DocElemento = QStringLiteral("ConsultarNfseEnvio");
    m.ConsultarNFSePorFaixa.DocElemento = QStringLiteral("ConsultarNfseFaixaEnvio");
    m.ConsultarNFSeServicoPrestado.DocElemento = QStringLiteral("ConsultarNfseServicoPrestadoEnvio");
    m.ConsultarNFSeServicoTomado.DocElemento = QStringLiteral("ConsultarNfseServicoTomadoEnvio");
    m.CancelarNFSe = {QString(), QStringLiteral("InfPedidoCancelamento"), QStringLiteral("Pedido")};
    m.GerarNFSe.DocElemento = QStringLiteral("GerarNfseEnvio");
    m.SubstituirNFSe = {QString(), QStringLiteral("SubstituicaoNfse"), QStringLiteral("SubstituirNfseEnvio")};

    ConfigAssinar = TConfigAssinar{};
    ConfigAssinar.Assinaturas = c.Geral().Assinaturas;
    SetSchema(QStringLiteral("nfse.xsd"));
    ConfigWebServices.NomeAtributoVersao.clear();
    CarregarParams();
}

void TDODaNFSeXProvider::CarregarParams()
{
    TConfiguracoesNFSe& c = AOwner->Configuracoes();
    platform::TMemIniFile ini;
    ini.SetStrings(c.WebServices().Params);
    TConfigWebServices& ws = ConfigWebServices;

    const QString municipio = QString::number(c.Geral().CodigoMunicipio()).trimmed();
    ws.CarregarUrlProducao(ini, municipio);
    ws.CarregarUrlHomologacao(ini, municipio);
    ws.CarregarLinkUrlProducao(ini, municipio);
    ws.CarregarLinkUrlHomologacao(ini, municipio);
    ws.CarregarXMLNameSpaceProducao(ini, municipio);
    ws.CarregarXMLNameSpaceHomologacao(ini, municipio);
    ws.CarregarNameSpaceProducao(ini, municipio);
    ws.CarregarNameSpaceHomologacao(ini, municipio);
    ws.CarregarSoapActionProducao(ini, municipio);
    ws.CarregarSoapActionHomologacao(ini, municipio);
    ConfigGeral.CarregarParams(ini, municipio);

    QString s = ini.ReadString(municipio, QStringLiteral("Params"), QString());
    const bool curinga = s.contains(u'*');
    const QString provedor = c.Geral().xProvedor();
    ConfigGeral.CarregarParams(ini, provedor);
    if (!curinga)
        s += ini.ReadString(provedor, QStringLiteral("Params"), QString());
    const bool apiPropria = s.contains(QLatin1String("APIPropria:"));
    const bool padrao = c.Geral().Provedor == TnfseProvedor::proPadraoNacional;

    const bool urlsProducao = ws.Producao.Recepcionar.isEmpty() || (!apiPropria && padrao);
    const bool urlsHomologacao = ws.Homologacao.Recepcionar.isEmpty() || (!apiPropria && padrao);
    if (urlsProducao)
        ws.CarregarUrlProducao(ini, provedor);
    if (urlsHomologacao)
        ws.CarregarUrlHomologacao(ini, provedor);
    if (ws.Producao.LinkURL.isEmpty() || padrao)
        ws.CarregarLinkUrlProducao(ini, provedor);
    if (ws.Homologacao.LinkURL.isEmpty() || padrao)
        ws.CarregarLinkUrlHomologacao(ini, provedor);

    if (!curinga) {
        const TDODaNFSeXConfigParams& p = ConfigGeral.Params;
        for (const char* servico : {"ConsultarNFSeRPS", "ConsultarNFSePorChave", "EnviarEvento", "ConsultarEvento",
                                    "ConsultarDFe", "ConsultarParam", "ObterDANFSE"}) {
            const QString nome = QString::fromLatin1(servico);
            if (p.ParametroContem(QStringLiteral("ServicosPadraoNacional"), nome) &&
                !p.ParametroContem(QStringLiteral("ServicosAPIPropria"), nome)) {
                ws.CarregarUrlPadraoNacionalProducao(ini, nome);
                ws.CarregarUrlPadraoNacionalHomologacao(ini, nome);
            }
        }
        const bool link = p.ParametroContem(QStringLiteral("ServicosPadraoNacional"), QStringLiteral("LinkNFSe"));
        if (ws.Producao.LinkURL.isEmpty() && link)
            ws.CarregarLinkUrlProducao(ini, QStringLiteral("PadraoNacional"));
        if (ws.Homologacao.LinkURL.isEmpty() && link)
            ws.CarregarLinkUrlHomologacao(ini, QStringLiteral("PadraoNacional"));
    }

    if (ws.Producao.XMLNameSpace.isEmpty()) ws.CarregarXMLNameSpaceProducao(ini, provedor);
    if (ws.Homologacao.XMLNameSpace.isEmpty()) ws.CarregarXMLNameSpaceHomologacao(ini, provedor);
    if (ws.Producao.NameSpace.isEmpty()) ws.CarregarNameSpaceProducao(ini, provedor);
    if (ws.Homologacao.NameSpace.isEmpty()) ws.CarregarNameSpaceHomologacao(ini, provedor);
    if (ws.Producao.SoapAction.isEmpty()) ws.CarregarSoapActionProducao(ini, provedor);
    if (ws.Homologacao.SoapAction.isEmpty()) ws.CarregarSoapActionHomologacao(ini, provedor);
}

QString TDODaNFSeXProvider::GetSchemaPath()
{
    TConfiguracoesNFSe& c = AOwner->Configuracoes();
    return PathWithDelim(c.Arquivos().PathSchemas()) +
           (c.Geral().APIPropria() ? QStringLiteral("PadraoNacional") : c.Geral().xProvedor()) + u'/' +
           VersaoNFSeToStr(c.Geral().Versao()) + u'/';
}

// Helpers -----------------------------------------------------------------------------------------

QString TDODaNFSeXProvider::GetWebServiceURL(TMetodo metodo)
{
    const TWebserviceInfo& info = AOwner->Configuracoes().WebServices().AmbienteCodigo() == 2
                                      ? ConfigWebServices.Homologacao
                                      : ConfigWebServices.Producao;
    const QString url = info.Endereco(metodo);
    // "*" marks a municipality that lists its own addresses: a service it leaves out has none.
    return url == QLatin1String("*") ? QString() : url;
}

QString TDODaNFSeXProvider::URLObrigatoria(TMetodo metodo)
{
    const QString url = GetWebServiceURL(metodo);
    if (url.isEmpty())
        throw EDODaDFeException(ConfigGeral.Ambiente == 1
                                    ? QStringLiteral("Não informado a URL de Homologação, favor entrar em contato com a Prefeitura ou Provedor.")
                                    : QStringLiteral("Não informado a URL de Produção, favor entrar em contato com a Prefeitura ou Provedor."));
    return url;
}

QString TDODaNFSeXProvider::TagCpfCnpj(const QString& cpfCnpj, const QString& prefixo) const
{
    const QString n = OnlyAlphaNum(cpfCnpj);
    if (n.isEmpty())
        return {};
    const QString tag = n.size() == 14 ? QStringLiteral("Cnpj>") : QStringLiteral("Cpf>");
    return u'<' + prefixo + tag + n + QStringLiteral("</") + prefixo + tag;
}

QString TDODaNFSeXProvider::TagInscricaoMunicipal(const QString& inscricao, const QString& prefixo) const
{
    if (inscricao.isEmpty())
        return {};
    return u'<' + prefixo + QStringLiteral("InscricaoMunicipal>") + inscricao + QStringLiteral("</") + prefixo +
           QStringLiteral("InscricaoMunicipal>");
}

QString TDODaNFSeXProvider::GerarCabecalho(const QString& nameSpace) const
{
    const QString ns = nameSpace.isEmpty() ? ConfigMsgDados.Rps.xmlns : nameSpace;
    return QStringLiteral("<cabecalho versao=\"") + ConfigWebServices.VersaoAtributo + QStringLiteral("\" xmlns=\"") +
           ns + QStringLiteral("\"><versaoDados>") + ConfigWebServices.VersaoMensagem +
           QStringLiteral("</versaoDados></cabecalho>");
}

QString TDODaNFSeXProvider::IdLote(const QString& lote)
{
    if (ConfigGeral.NomeId.isEmpty())
        return {};
    return u' ' + ConfigGeral.NomeId + QStringLiteral("=\"Lote_") + lote + u'"';
}

QString TDODaNFSeXProvider::IdCancelamento(const QString& a, const QString& b, const QString& c)
{
    if (ConfigGeral.NomeId.isEmpty())
        return {};
    return u' ' + ConfigGeral.NomeId + QStringLiteral("=\"Canc_") + a + b + c + u'"';
}

QString TDODaNFSeXProvider::AtributoId(const QString& xml, const QString& tag, const QString& idAttr)
{
    if (ConfigAssinar.PrefixoId.isEmpty())
        return {};
    return QStringLiteral(" Id=\"") + ConfigAssinar.PrefixoId + ObterURIDoId(xml, tag, idAttr) + u'"';
}

QString TDODaNFSeXProvider::IncluirElementoRps(const QString& xml)
{
    const qsizetype p = xml.indexOf(u'>') + 1;
    if (xml.contains(QLatin1String("<Rps>")))
        return QStringLiteral("<Rps>") + xml.mid(p);
    const QString prefixo = ConfigMsgDados.PrefixoTS.isEmpty() ? QString() : ConfigMsgDados.PrefixoTS + u':';
    return u'<' + prefixo + QStringLiteral("Rps>") + xml.mid(p);
}

QString TDODaNFSeXProvider::AjustarLoteEnvio(const QString& xml, TMetodo)
{
    return xml;
}

void TDODaNFSeXProvider::SetSchema(const QString& nome)
{
    ConfigSchemas.SetTodos(nome);
}

void TDODaNFSeXProvider::SetXmlNameSpace(const QString& nameSpace)
{
    for (TDocElement* e : ConfigMsgDados.Elementos())
        e->xmlns = nameSpace;
    NameSpacePadrao = nameSpace;
}

void TDODaNFSeXProvider::DefinirNameSpaceValidacao(TMetodo metodo)
{
    const TDocElement* e = ConfigMsgDados.Elemento(metodo);
    AOwner->SSL().SetNameSpaceURI(e ? e->xmlns : NameSpacePadrao);
}

void TDODaNFSeXProvider::ValidarSchema(TNFSeWebserviceResponse& r, TMetodo metodo)
{
    if (!ConfigSchemas.Validar)
        return;
    DefinirNameSpaceValidacao(metodo);
    const QString nome = ConfigSchemas.Schema(metodo);
    if (nome == QLatin1String("***")) {
        Erro(r, X001);
        return;
    }
    TConfiguracoesNFSe& c = AOwner->Configuracoes();
    const QString arquivo =
        (c.Geral().MontarPathSchema ? GetSchemaPath() : PathWithDelim(c.Arquivos().PathSchemas())) + nome;
    // A missing or unreadable schema is a validation error of the service, not a crash of it.
    try {
        QString erro;
        AOwner->SSL().Validar(r.ArquivoEnvio, arquivo, erro);
        if (!erro.isEmpty())
            Erro(r, X800, erro);
    } catch (const std::exception& e) {
        Erro(r, X800, NFSeXProviderBaseMensagem(e));
    }
}

// Documents ---------------------------------------------------------------------------------------

bool TDODaNFSeXProvider::GerarXml(TNFSe& nfse, QString& xml, QString& alertas)
{
    auto w = NovoGeradorXml(nfse);
    TConfiguracoesNFSe& c = AOwner->Configuracoes();
    w->FNFSe = &nfse;
    w->Ambiente = c.WebServices().AmbienteCodigo() == 1 ? TDODaTipoAmbiente::taProducao
                                                        : TDODaTipoAmbiente::taHomologacao;
    w->CodMunEmit = c.Geral().CodigoMunicipio();
    w->CNPJPrefeitura = c.Geral().CNPJPrefeitura;
    w->CNPJEmitente = c.Geral().Emitente.CNPJ;
    w->Usuario = c.Geral().Emitente.WSUser;
    w->Senha = c.Geral().Emitente.WSSenha;
    w->ChaveAcesso = c.Geral().Emitente.WSChaveAcesso;
    w->ChaveAutoriz = c.Geral().Emitente.WSChaveAutoriz;
    w->FraseSecreta = c.Geral().Emitente.WSFraseSecr;
    w->Provedor = c.Geral().Provedor;
    w->VersaoNFSe = c.Geral().Versao();
    w->IniParams = &c.Geral().PIniParams();
    w->FormatoDiscriminacao = c.Geral().FormatoDiscriminacao;
    w->TimeZoneConf = c.WebServices().TimeZoneConf;
    TXmlWriterOptions& o = w->GetOpcoes();
    o.FormatoAlerta = c.Geral().FormatoAlerta();
    o.RetirarAcentos = c.Geral().RetirarAcentos;
    o.RetirarEspacos = c.Geral().RetirarEspacos;
    o.IdentarXML = c.Geral().IdentarXML;
    o.QuebraLinha = c.WebServices().QuebradeLinha;
    const bool r = w->GerarXml();
    xml = w->TextoGerado();
    alertas = w->ListaDeAlertas.join(u'\n');
    return r;
}

bool TDODaNFSeXProvider::LerXml(const QString& xml, TNFSe& nfse, TtpXML& tipo, QString& xmlTratado)
{
    auto r = NovoLeitorXml(nfse);
    TConfiguracoesNFSe& c = AOwner->Configuracoes();
    r->FNFSe = &nfse;
    r->Arquivo = xml;
    r->Ambiente = c.WebServices().AmbienteCodigo() == 1 ? TDODaTipoAmbiente::taProducao
                                                        : TDODaTipoAmbiente::taHomologacao;
    r->Provedor = c.Geral().Provedor;
    r->IniParams = &c.Geral().PIniParams();
    const bool ok = r->LerXml();
    tipo = r->tpXML;
    xmlTratado = r->Arquivo;
    if (nfse.Tomador.RazaoSocial.isEmpty())
        nfse.Tomador.RazaoSocial = QStringLiteral("Tomador Não Identificado");
    return ok;
}

QString TDODaNFSeXProvider::GerarIni(TNFSe&)
{
    throw EDODaNFSeException(QStringLiteral("TDODaNFSeXProvider.GerarIni, não implementado"));
}

bool TDODaNFSeXProvider::LerIni(const QString&, TNFSe&)
{
    throw EDODaNFSeException(QStringLiteral("TDODaNFSeXProvider.LerIni, não implementado"));
}

// Signing -----------------------------------------------------------------------------------------

void TDODaNFSeXProvider::Assinar(TNFSeWebserviceResponse& r, bool ligado, const TDocElement& elemento,
                                 const QString& infElemento)
{
    if (!ligado)
        return;
    const QString idAttr = ConfigAssinar.UsarNomeId ? ConfigGeral.NomeId : QStringLiteral("ID");
    const QString p = ConfigMsgDados.Prefixo.isEmpty() ? QString() : ConfigMsgDados.Prefixo + u':';
    try {
        const QString sigId = AtributoId(r.ArquivoEnvio, elemento.DocElemento, idAttr);
        r.ArquivoEnvio = AOwner->SSL().Assinar(r.ArquivoEnvio, p + elemento.DocElemento,
                                               infElemento.isNull() ? elemento.InfElemento : infElemento, QString(),
                                               QString(), QString(), idAttr, sigId);
    } catch (const std::exception& e) {
        Erro(r, X801, NFSeXProviderBaseMensagem(e));
    }
}

void TDODaNFSeXProvider::AssinarEmitir(TNFSeEmiteResponse& r)
{
    const TDODaNFSeXServicosDispobilizados& s = ConfigGeral.ServicosDisponibilizados;
    const QString p = ConfigMsgDados.Prefixo.isEmpty() ? QString() : ConfigMsgDados.Prefixo + u':';
    switch (r.ModoEnvio) {
    case TmodoEnvio::meTeste:
        if (!s.TesteEnvio) return;
        Assinar(r, ConfigAssinar.LoteRps, ConfigMsgDados.LoteRps, ConfigMsgDados.LoteRps.InfElemento);
        break;
    case TmodoEnvio::meLoteAssincrono:
        if (!s.EnviarLoteAssincrono) return;
        Assinar(r, ConfigAssinar.LoteRps, ConfigMsgDados.LoteRps, ConfigMsgDados.LoteRps.InfElemento);
        break;
    case TmodoEnvio::meLoteSincrono:
        if (!s.EnviarLoteSincrono) return;
        Assinar(r, ConfigAssinar.LoteRps, ConfigMsgDados.LoteRpsSincrono, p + ConfigMsgDados.LoteRpsSincrono.InfElemento);
        break;
    case TmodoEnvio::meUnitario:
        if (!s.GerarNFSe) return;
        [[fallthrough]];
    case TmodoEnvio::meAutomatico: {
        const QString ts = ConfigMsgDados.PrefixoTS.isEmpty() ? QString() : ConfigMsgDados.PrefixoTS + u':';
        Assinar(r, ConfigAssinar.LoteGerarNFSe, ConfigMsgDados.GerarNFSe, ts + ConfigMsgDados.GerarNFSe.InfElemento);
        break;
    }
    }
}

// Workflows ---------------------------------------------------------------------------------------

bool TDODaNFSeXProvider::Parar(TNFSeWebserviceResponse& r)
{
    return r.Erros.Count() > 0;
}

void TDODaNFSeXProvider::Executar(TNFSeWebserviceResponse& r, const TPassos& passos)
{
    TStatusOcioso ocioso(AOwner);
    r.Sucesso = false;
    r.Erros.Clear();
    r.Alertas.Clear();
    r.Resumos.Clear();
    AOwner->SetStatus(passos.Status);
    passos.Preparar();
    if (Parar(r))
        return;
    passos.Assinar();
    if (Parar(r))
        return;
    ValidarSchema(r, passos.Metodo);
    if (Parar(r))
        return;
    if (passos.Ajustar)
        r.ArquivoEnvio = AjustarLoteEnvio(r.ArquivoEnvio, passos.Metodo);

    AOwner->SetStatus(passos.StatusEnvio);
    std::unique_ptr<TDODaNFSeXWebservice> cliente;
    try {
        cliente = NovoClienteWebService(passos.Metodo);
        if (passos.Prefixo)
            cliente->Prefixo = passos.Prefixo();
        if (passos.AntesDeEnviar)
            passos.AntesDeEnviar(*cliente);
        r.ArquivoRetorno = passos.Enviar(*cliente, ConfigMsgDados.DadosCabecalho, r.ArquivoEnvio);
        r.Sucesso = true;
        r.EnvioEnvelope = cliente->DadosEnviados;
        r.RetornoEnvelope = cliente->Resposta;
        if (passos.CopiarHtml)
            r.RetornoWS = cliente->HtmlRetorno;
    } catch (const std::exception& e) {
        if (cliente) {
            r.EnvioEnvelope = cliente->DadosEnviados;
            r.RetornoEnvelope = cliente->Resposta;
        }
        r.Sucesso = false;
        Erro(r, X999, AOwner->MascararSegredos(NFSeXProviderBaseMensagem(e)));
    }
    cliente.reset();
    if (!r.Sucesso)
        return;
    AOwner->SetStatus(10);
    passos.Tratar();
    r.Sucesso = r.Erros.Count() == 0;
}

void TDODaNFSeXProvider::Emitir()
{
    TNFSeEmiteResponse& r = AOwner->WebService().Emite;
    if (r.ModoEnvio == TmodoEnvio::meAutomatico)
        r.ModoEnvio = ConfigGeral.ModoEnvio;
    r.MinRps = ConfigGeral.MinRpsLote;
    r.MaxRps = r.ModoEnvio == TmodoEnvio::meUnitario ? ConfigGeral.MaxRpsUnitario : ConfigGeral.MaxRpsLote;
    TPassos p;
    p.Status = 1;
    p.Ajustar = true;
    switch (r.ModoEnvio) {
    case TmodoEnvio::meLoteAssincrono:
        p.Metodo = TMetodo::tmRecepcionar;
        p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.Recepcionar(h, m); };
        break;
    case TmodoEnvio::meLoteSincrono:
        p.Metodo = TMetodo::tmRecepcionarSincrono;
        p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.RecepcionarSincrono(h, m); };
        break;
    case TmodoEnvio::meTeste:
        p.Metodo = TMetodo::tmTeste;
        p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.TesteEnvio(h, m); };
        break;
    default:
        p.Metodo = TMetodo::tmGerar;
        p.CopiarHtml = true;
        p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.GerarNFSe(h, m); };
        break;
    }
    p.Preparar = [&] { PrepararEmitir(r); };
    p.Assinar = [&] { AssinarEmitir(r); };
    p.Prefixo = [&]() -> QString { return r.Lote; };
    p.Tratar = [&] { TratarRetornoEmitir(r); };
    Executar(r, p);
}

void TDODaNFSeXProvider::GerarLote()
{
    TNFSeEmiteResponse& r = AOwner->WebService().Gerar;
    TStatusOcioso ocioso(AOwner);
    r.Sucesso = false;
    r.Erros.Clear();
    r.Alertas.Clear();
    r.Resumos.Clear();
    AOwner->SetStatus(1);
    if (r.ModoEnvio == TmodoEnvio::meAutomatico)
        r.ModoEnvio = ConfigGeral.ModoEnvio;
    r.MaxRps = r.ModoEnvio == TmodoEnvio::meUnitario ? ConfigGeral.MaxRpsUnitario : ConfigGeral.MaxRpsLote;
    TMetodo metodo = TMetodo::tmGerar;
    if (r.ModoEnvio == TmodoEnvio::meLoteAssincrono) metodo = TMetodo::tmRecepcionar;
    else if (r.ModoEnvio == TmodoEnvio::meLoteSincrono) metodo = TMetodo::tmRecepcionarSincrono;
    else if (r.ModoEnvio == TmodoEnvio::meTeste) metodo = TMetodo::tmTeste;
    PrepararEmitir(r);
    if (Parar(r))
        return;
    AssinarEmitir(r);
    if (Parar(r))
        return;
    ValidarSchema(r, metodo);
    if (Parar(r))
        return;
    r.NomeArq = r.Lote + QStringLiteral("-env-lot.xml");
    AOwner->GravarArquivoXml(r.NomeArq, r.ArquivoEnvio, QString(), true);
    r.NomeArq = PathWithDelim(AOwner->Configuracoes().Arquivos().PathSalvar()) + r.NomeArq;
    r.Sucesso = r.Erros.Count() == 0;
}

void TDODaNFSeXProvider::ConsultaSituacao()
{
    TNFSeConsultaSituacaoResponse& r = AOwner->WebService().ConsultaSituacao;
    TPassos p;
    p.Status = 2;
    p.Metodo = TMetodo::tmConsultarSituacao;
    p.Preparar = [&] { PrepararConsultaSituacao(r); };
    p.Assinar = [&] { Assinar(r, ConfigAssinar.ConsultarSituacao, ConfigMsgDados.ConsultarSituacao); };
    p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.ConsultarSituacao(h, m); };
    p.Prefixo = [&]() -> QString { return r.Protocolo; };
    p.Tratar = [&] { TratarRetornoConsultaSituacao(r); };
    Executar(r, p);
}

void TDODaNFSeXProvider::ConsultaLoteRps()
{
    TNFSeConsultaLoteRpsResponse& r = AOwner->WebService().ConsultaLoteRps;
    TPassos p;
    p.Status = 3;
    p.Metodo = TMetodo::tmConsultarLote;
    p.Preparar = [&] { PrepararConsultaLoteRps(r); };
    p.Assinar = [&] { Assinar(r, ConfigAssinar.ConsultarLote, ConfigMsgDados.ConsultarLote); };
    p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.ConsultarLote(h, m); };
    p.Prefixo = [&]() -> QString { return r.Protocolo; };
    p.Tratar = [&] { TratarRetornoConsultaLoteRps(r); };
    Executar(r, p);
}

void TDODaNFSeXProvider::ConsultaNFSeporRps()
{
    TNFSeConsultaNFSeporRpsResponse& r = AOwner->WebService().ConsultaNFSeporRps;
    TPassos p;
    p.Status = 3;
    p.Metodo = TMetodo::tmConsultarNFSePorRps;
    p.Preparar = [&] { PrepararConsultaNFSeporRps(r); };
    p.Assinar = [&] { Assinar(r, ConfigAssinar.ConsultarNFSeRps, ConfigMsgDados.ConsultarNFSeRps); };
    p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.ConsultarNFSePorRps(h, m); };
    p.Prefixo = [&]() -> QString { return r.NumeroRps + r.SerieRps; };
    p.Tratar = [&] { TratarRetornoConsultaNFSeporRps(r); };
    Executar(r, p);
}

void TDODaNFSeXProvider::ConsultaNFSe()
{
    TNFSeConsultaNFSeResponse& r = AOwner->WebService().ConsultaNFSe;
    TInfConsultaNFSe& inf = *r.InfConsultaNFSe;
    TPassos p;
    p.Status = 3;
    p.Metodo = r.Metodo;
    p.CopiarHtml = true;
    p.Preparar = [&] { PrepararConsultaNFSe(r); };
    p.Assinar = [&] {
        switch (inf.tpConsulta) {
        case TtpConsulta::tcPorFaixa:
        case TtpConsulta::tcPorPeriodo:
            Assinar(r, ConfigAssinar.ConsultarNFSePorFaixa, ConfigMsgDados.ConsultarNFSePorFaixa);
            break;
        case TtpConsulta::tcServicoPrestado:
            Assinar(r, ConfigAssinar.ConsultarNFSeServicoPrestado, ConfigMsgDados.ConsultarNFSeServicoPrestado);
            break;
        case TtpConsulta::tcServicoTomado:
            Assinar(r, ConfigAssinar.ConsultarNFSeServicoTomado, ConfigMsgDados.ConsultarNFSeServicoTomado);
            break;
        default:
            Assinar(r, ConfigAssinar.ConsultarNFSe, ConfigMsgDados.ConsultarNFSe);
        }
    };
    p.Prefixo = [&]() -> QString {
        if (inf.DataInicial.isValid() && inf.DataFinal.isValid())
            return inf.DataInicial.toString(QStringLiteral("yyyyMMdd")) + inf.DataFinal.toString(QStringLiteral("yyyyMMdd"));
        bool ok1 = false, ok2 = false;
        const int ini = inf.NumeroIniNFSe.toInt(&ok1);
        const int fin = inf.NumeroFinNFSe.toInt(&ok2);
        return IntToStrZero(ok1 ? ini : 0, 15) + IntToStrZero(ok2 ? fin : 0, 15) + IntToStrZero(inf.Pagina, 6);
    };
    p.Enviar = [&](TDODaNFSeXWebservice& c, const QString& h, const QString& m) {
        switch (r.Metodo) {
        case TMetodo::tmConsultarNFSePorFaixa:
            inf.tpConsulta = TtpConsulta::tcPorFaixa;
            return c.ConsultarNFSePorFaixa(h, m);
        case TMetodo::tmConsultarNFSeServicoPrestado:
            inf.tpConsulta = TtpConsulta::tcServicoPrestado;
            return c.ConsultarNFSeServicoPrestado(h, m);
        case TMetodo::tmConsultarNFSeServicoTomado:
            inf.tpConsulta = TtpConsulta::tcServicoTomado;
            return c.ConsultarNFSeServicoTomado(h, m);
        case TMetodo::tmConsultarNFSePorChave:
            inf.tpConsulta = TtpConsulta::tcPorChave;
            return c.ConsultarNFSePorChave(h, m);
        default:
            inf.tpConsulta = TtpConsulta::tcPorNumero;
            return c.ConsultarNFSe(h, m);
        }
    };
    p.Tratar = [&] { TratarRetornoConsultaNFSe(r); };
    Executar(r, p);
}

void TDODaNFSeXProvider::ConsultaLinkNFSe()
{
    TNFSeConsultaLinkNFSeResponse& r = AOwner->WebService().ConsultaLinkNFSe;
    TPassos p;
    p.Status = 3;
    p.StatusEnvio = 3;
    p.Metodo = r.Metodo;
    p.Preparar = [&] { PrepararConsultaLinkNFSe(r); };
    p.Assinar = [&] { Assinar(r, ConfigAssinar.ConsultarLinkNFSe, ConfigMsgDados.ConsultarLinkNFSe); };
    p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.ConsultarLinkNFSe(h, m); };
    p.Prefixo = [&]() -> QString { return r.Protocolo; };
    p.Tratar = [&] { TratarRetornoConsultaLinkNFSe(r); };
    Executar(r, p);
}

void TDODaNFSeXProvider::CancelaNFSe()
{
    TNFSeCancelaNFSeResponse& r = AOwner->WebService().CancelaNFSe;
    TPassos p;
    p.Status = 4;
    p.Metodo = TMetodo::tmCancelarNFSe;
    p.Preparar = [&] { PrepararCancelaNFSe(r); };
    p.Assinar = [&] { Assinar(r, ConfigAssinar.CancelarNFSe, ConfigMsgDados.CancelarNFSe); };
    p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.Cancelar(h, m); };
    p.Prefixo = [&]() -> QString {
        return r.InfCancelamento->NumeroNFSe.isEmpty() ? r.InfCancelamento->ChaveNFSe : r.InfCancelamento->NumeroNFSe;
    };
    p.Tratar = [&] { TratarRetornoCancelaNFSe(r); };
    Executar(r, p);
}

void TDODaNFSeXProvider::SubstituiNFSe()
{
    TNFSeSubstituiNFSeResponse& r = AOwner->WebService().SubstituiNFSe;
    TPassos p;
    p.Status = 5;
    p.Metodo = TMetodo::tmSubstituirNFSe;
    p.Preparar = [&] {
        // The cancellation the substitution carries is built and signed first.
        TNFSeCancelaNFSeResponse c;
        const TInfCancelamento& o = *r.InfCancelamento;
        TInfCancelamento& d = *c.InfCancelamento;
        d.NumeroNFSe = o.NumeroNFSe;
        d.SerieNFSe = o.SerieNFSe;
        d.CodigoCancelamento = o.CodigoCancelamento;
        d.MotivoCancelamento = o.MotivoCancelamento;
        d.NumeroLote = o.NumeroLote;
        d.CodigoVerificacao = o.CodigoVerificacao;
        d.NumeroNFSeSubstituta = o.NumeroNFSeSubstituta;
        d.CodigoMunicipio = o.CodigoMunicipio;
        const auto copiarErros = [&] {
            for (TNFSeEventoCollectionItem* e : c.Erros)
                r.Erros.Adicionar(e->Codigo, e->Descricao);
            return c.Erros.Count() > 0;
        };
        PrepararCancelaNFSe(c);
        if (copiarErros())
            return;
        Assinar(c, ConfigAssinar.CancelarNFSe, ConfigMsgDados.CancelarNFSe);
        if (copiarErros())
            return;
        r.PedidoCanc = ExtrairConteudoTag(c.ArquivoEnvio, QStringLiteral("CancelarNfseEnvio"), false, false);
        PrepararSubstituiNFSe(r);
    };
    p.Assinar = [&] { Assinar(r, ConfigAssinar.SubstituirNFSe, ConfigMsgDados.SubstituirNFSe); };
    p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.SubstituirNFSe(h, m); };
    p.Prefixo = [&]() -> QString { return r.InfCancelamento->NumeroNFSe; };
    p.Tratar = [&] { TratarRetornoSubstituiNFSe(r); };
    Executar(r, p);
}

void TDODaNFSeXProvider::GerarToken()
{
    TNFSeGerarTokenResponse& r = AOwner->WebService().GerarToken;
    TPassos p;
    p.Status = 12;
    p.Metodo = TMetodo::tmGerarToken;
    p.Preparar = [&] { PrepararGerarToken(r); };
    p.Assinar = [&] { Assinar(r, ConfigAssinar.GerarToken, ConfigMsgDados.GerarToken); };
    p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.GerarToken(h, m); };
    p.Tratar = [&] { TratarRetornoGerarToken(r); };
    Executar(r, p);
}

void TDODaNFSeXProvider::EnviarEvento()
{
    TNFSeEnviarEventoResponse& r = AOwner->WebService().EnviarEvento;
    TPassos p;
    p.Status = 12;
    p.Metodo = TMetodo::tmEnviarEvento;
    p.Ajustar = true;
    p.Preparar = [&] { PrepararEnviarEvento(r); };
    p.Assinar = [&] { Assinar(r, ConfigAssinar.EnviarEvento, ConfigMsgDados.EnviarEvento); };
    p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.EnviarEvento(h, m); };
    p.Prefixo = [&]() -> QString { return r.InfEvento.pedRegEvento.Id; };
    p.AntesDeEnviar = [&](TDODaNFSeXWebservice& c) {
        TGeralConfNFSe& g = AOwner->Configuracoes().Geral();
        c.Path = AOwner->Configuracoes().Arquivos().GetPathEvento(QDateTime(), g.Emitente.CNPJ,
                                                                   g.Emitente.DadosEmitente.InscricaoEstadual);
    };
    p.Tratar = [&] { TratarRetornoEnviarEvento(r); };
    Executar(r, p);
}

void TDODaNFSeXProvider::ConsultarEvento()
{
    TNFSeConsultarEventoResponse& r = AOwner->WebService().ConsultarEvento;
    TPassos p;
    p.Status = 13;
    p.Metodo = TMetodo::tmConsultarEvento;
    p.Preparar = [&] { PrepararConsultarEvento(r); };
    p.Assinar = [&] { Assinar(r, ConfigAssinar.ConsultarEvento, ConfigMsgDados.ConsultarEvento); };
    p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.ConsultarEvento(h, m); };
    p.Prefixo = [&]() -> QString { return r.ChaveNFSe; };
    p.Tratar = [&] { TratarRetornoConsultarEvento(r); };
    Executar(r, p);
}

void TDODaNFSeXProvider::ConsultarDFe()
{
    TNFSeConsultarDFeResponse& r = AOwner->WebService().ConsultarDFe;
    TPassos p;
    p.Status = 14;
    p.Metodo = TMetodo::tmConsultarDFe;
    p.Preparar = [&] { PrepararConsultarDFe(r); };
    p.Assinar = [&] { Assinar(r, ConfigAssinar.ConsultarDFe, ConfigMsgDados.ConsultarDFe); };
    p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.ConsultarDFe(h, m); };
    p.Prefixo = [&]() -> QString { return r.ChaveNFSe; };
    p.Tratar = [&] { TratarRetornoConsultarDFe(r); };
    Executar(r, p);
}

void TDODaNFSeXProvider::ConsultarParam()
{
    TNFSeConsultarParamResponse& r = AOwner->WebService().ConsultarParam;
    TPassos p;
    p.Status = 15;
    p.Metodo = TMetodo::tmConsultarParam;
    p.Preparar = [&] { PrepararConsultarParam(r); };
    p.Assinar = [&] { Assinar(r, ConfigAssinar.ConsultarParam, ConfigMsgDados.ConsultarParam); };
    p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.ConsultarParam(h, m); };
    p.Prefixo = [&]() -> QString { return QString::number(r.CodigoMunicipio).trimmed() + u'-' + ParamMunicToStr(r.tpParamMunic); };
    p.Tratar = [&] { TratarRetornoConsultarParam(r); };
    Executar(r, p);
}

void TDODaNFSeXProvider::ConsultarSeqRps()
{
    TNFSeConsultarSeqRpsResponse& r = AOwner->WebService().ConsultarSeqRps;
    TPassos p;
    p.Status = 16;
    p.Metodo = TMetodo::tmConsultarSeqRps;
    p.Preparar = [&] { PrepararConsultarSeqRps(r); };
    p.Assinar = [&] { Assinar(r, ConfigAssinar.ConsultarSeqRps, ConfigMsgDados.ConsultarSeqRps); };
    p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.ConsultarSeqRps(h, m); };
    p.Tratar = [&] { TratarRetornoConsultarSeqRps(r); };
    Executar(r, p);
}

void TDODaNFSeXProvider::ObterDANFSE()
{
    TNFSeObterDANFSEResponse& r = AOwner->WebService().ObterDANFSE;
    TPassos p;
    p.Status = 18;
    p.Metodo = TMetodo::tmObterDANFSE;
    p.Preparar = [&] { PrepararObterDANFSE(r); };
    p.Assinar = [&] { Assinar(r, ConfigAssinar.ObterDANFSE, ConfigMsgDados.ObterDANFSE); };
    p.Enviar = [](TDODaNFSeXWebservice& c, const QString& h, const QString& m) { return c.ObterDANFSE(h, m); };
    p.Tratar = [&] { TratarRetornoObterDANFSE(r); };
    Executar(r, p);
}

void TDODaNFSeXProvider::Abstrato(const char* operacao) const
{
    throw EDODaNFSeException(QStringLiteral("Erro abstrato: TDODaNFSeXProvider.") + QLatin1String(operacao));
}

#define DODA_NFSE_ABSTRATO(Nome, Tipo)                                                               \
    void TDODaNFSeXProvider::Nome(Tipo&) { Abstrato(#Nome); }
DODA_NFSE_ABSTRATO(PrepararEmitir, TNFSeEmiteResponse)
DODA_NFSE_ABSTRATO(TratarRetornoEmitir, TNFSeEmiteResponse)
DODA_NFSE_ABSTRATO(PrepararConsultaSituacao, TNFSeConsultaSituacaoResponse)
DODA_NFSE_ABSTRATO(TratarRetornoConsultaSituacao, TNFSeConsultaSituacaoResponse)
DODA_NFSE_ABSTRATO(PrepararConsultaLoteRps, TNFSeConsultaLoteRpsResponse)
DODA_NFSE_ABSTRATO(TratarRetornoConsultaLoteRps, TNFSeConsultaLoteRpsResponse)
DODA_NFSE_ABSTRATO(PrepararConsultaNFSeporRps, TNFSeConsultaNFSeporRpsResponse)
DODA_NFSE_ABSTRATO(TratarRetornoConsultaNFSeporRps, TNFSeConsultaNFSeporRpsResponse)
DODA_NFSE_ABSTRATO(PrepararConsultaNFSe, TNFSeConsultaNFSeResponse)
DODA_NFSE_ABSTRATO(TratarRetornoConsultaNFSe, TNFSeConsultaNFSeResponse)
DODA_NFSE_ABSTRATO(PrepararConsultaLinkNFSe, TNFSeConsultaLinkNFSeResponse)
DODA_NFSE_ABSTRATO(TratarRetornoConsultaLinkNFSe, TNFSeConsultaLinkNFSeResponse)
DODA_NFSE_ABSTRATO(PrepararCancelaNFSe, TNFSeCancelaNFSeResponse)
DODA_NFSE_ABSTRATO(TratarRetornoCancelaNFSe, TNFSeCancelaNFSeResponse)
DODA_NFSE_ABSTRATO(PrepararSubstituiNFSe, TNFSeSubstituiNFSeResponse)
DODA_NFSE_ABSTRATO(TratarRetornoSubstituiNFSe, TNFSeSubstituiNFSeResponse)
DODA_NFSE_ABSTRATO(PrepararGerarToken, TNFSeGerarTokenResponse)
DODA_NFSE_ABSTRATO(TratarRetornoGerarToken, TNFSeGerarTokenResponse)
DODA_NFSE_ABSTRATO(PrepararEnviarEvento, TNFSeEnviarEventoResponse)
DODA_NFSE_ABSTRATO(TratarRetornoEnviarEvento, TNFSeEnviarEventoResponse)
DODA_NFSE_ABSTRATO(PrepararConsultarEvento, TNFSeConsultarEventoResponse)
DODA_NFSE_ABSTRATO(TratarRetornoConsultarEvento, TNFSeConsultarEventoResponse)
DODA_NFSE_ABSTRATO(PrepararConsultarDFe, TNFSeConsultarDFeResponse)
DODA_NFSE_ABSTRATO(TratarRetornoConsultarDFe, TNFSeConsultarDFeResponse)
DODA_NFSE_ABSTRATO(PrepararConsultarParam, TNFSeConsultarParamResponse)
DODA_NFSE_ABSTRATO(TratarRetornoConsultarParam, TNFSeConsultarParamResponse)
DODA_NFSE_ABSTRATO(PrepararConsultarSeqRps, TNFSeConsultarSeqRpsResponse)
DODA_NFSE_ABSTRATO(TratarRetornoConsultarSeqRps, TNFSeConsultarSeqRpsResponse)
DODA_NFSE_ABSTRATO(PrepararObterDANFSE, TNFSeObterDANFSEResponse)
DODA_NFSE_ABSTRATO(TratarRetornoObterDANFSE, TNFSeObterDANFSEResponse)
#undef DODA_NFSE_ABSTRATO

// Files -------------------------------------------------------------------------------------------

namespace {

void GravarTexto(const QString& arquivo, const QString& texto)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EDODaDFeException(QStringLiteral("Erro ao salvar.") + QStringLiteral("\r\n") + f.errorString());
    f.write(texto.toUtf8());
}

} // namespace

TNotaFiscal* TDODaNFSeXProvider::CarregarXmlNfse(TNotaFiscal* nota, const QString& xml)
{
    if (nota) {
        nota->SetXmlNfse(xml);
        return nota;
    }
    TNotasFiscaisNFSe& lista = AOwner->NotasFiscais();
    lista.CarregarDeTexto(xml);
    TNotaFiscal* ultima = lista.Items(lista.Count() - 1);
    if (ultima->XmlNfse().isEmpty() && !ultima->XmlRps.isEmpty())
        ultima->SetXmlNfse(ultima->XmlRps);
    return ultima;
}

void TDODaNFSeXProvider::SalvarXmlRps(TNotaFiscal& nota)
{
    if (!AOwner->Configuracoes().Arquivos().Salvar)
        return;
    const TFormatoArquivo f = ConfigGeral.FormatoArquivoRps;
    if (f != TFormatoArquivo::faXml)
        nota.XmlRps = NFSeXProviderBaseSemDeclaracao(nota.XmlRps);
    if (nota.NomeArqRps.isEmpty())
        nota.NomeArqRps = nota.CalcularNomeArquivoCompleto();
    if (f == TFormatoArquivo::faXml) {
        AOwner->GravarArquivoXml(nota.NomeArqRps, nota.XmlRps, QString(), true);
    } else {
        nota.NomeArqRps.replace(QLatin1String(".xml"), ExtensaoFormato(f));
        GravarTexto(nota.NomeArqRps, nota.XmlRps);
    }
}

void TDODaNFSeXProvider::SalvarXmlNfse(TNotaFiscal& nota)
{
    TConfiguracoesNFSe& c = AOwner->Configuracoes();
    const QDateTime data = c.Arquivos().EmissaoPathNFSe ? nota.NFSe().DataEmissao : QDateTime::currentDateTime();
    const QString pasta = c.Arquivos().GetPathNFSe(data, c.Geral().Emitente.CNPJ,
                                                   c.Geral().Emitente.DadosEmitente.InscricaoEstadual);
    nota.NomeArq = PathWithDelim(pasta) + AOwner->GerarNomeNFSe(&nota.NFSe()) + QStringLiteral("-nfse.xml");
    nota.Confirmada = true;
    if (!c.Arquivos().Salvar)
        return;
    QString texto = nota.XmlNfse();
    if (texto.isEmpty()) texto = nota.XmlEspelho;
    if (texto.isEmpty()) texto = nota.XmlRps;
    const TFormatoArquivo f = ConfigGeral.FormatoArquivoNFSe;
    if (f == TFormatoArquivo::faXml) {
        AOwner->GravarArquivoXml(nota.NomeArq, texto, QString(), true);
    } else {
        QString nome = nota.NomeArq;
        GravarTexto(nome.replace(QLatin1String(".xml"), ExtensaoFormato(f)), NFSeXProviderBaseSemDeclaracao(texto));
    }
}

void TDODaNFSeXProvider::SalvarXmlNfseNome(const QString& nome, const QString& xml)
{
    TConfiguracoesNFSe& c = AOwner->Configuracoes();
    const QString pasta = c.Arquivos().GetPathNFSe(QDateTime(), c.Geral().Emitente.CNPJ,
                                                   c.Geral().Emitente.DadosEmitente.InscricaoEstadual);
    QString arquivo = PathWithDelim(pasta) + nome + QStringLiteral("-nfse.xml");
    if (!c.Arquivos().Salvar)
        return;
    const QString texto = NFSeXProviderBaseSemDeclaracao(xml);
    const TFormatoArquivo f = ConfigGeral.FormatoArquivoNFSe;
    if (f == TFormatoArquivo::faXml)
        AOwner->GravarArquivoXml(arquivo, texto, QString(), true);
    else
        GravarTexto(arquivo.replace(QLatin1String(".xml"), ExtensaoFormato(f)), texto);
}

void TDODaNFSeXProvider::SalvarPDFNfse(const QString& nome, const QByteArray& pdf)
{
    TConfiguracoesNFSe& c = AOwner->Configuracoes();
    const QString pasta = c.Arquivos().GetPathNFSe(QDateTime(), c.Geral().Emitente.CNPJ,
                                                   c.Geral().Emitente.DadosEmitente.InscricaoEstadual);
    QFile f(PathWithDelim(pasta) + nome + QStringLiteral("-nfse.pdf"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EDODaDFeException(QStringLiteral("Erro ao salvar.") + QStringLiteral("\r\n") + f.errorString());
    f.write(pdf);
}

void TDODaNFSeXProvider::SalvarXmlEvento(const QString& nome, const QString& xml, const QDateTime& data,
                                         QString& arquivo)
{
    TConfiguracoesNFSe& c = AOwner->Configuracoes();
    arquivo = PathWithDelim(c.Arquivos().GetPathEvento(data, c.Geral().Emitente.CNPJ,
                                                       c.Geral().Emitente.DadosEmitente.InscricaoEstadual)) +
              nome + QStringLiteral(".xml");
    if (!c.Arquivos().Salvar)
        return;
    QString texto = xml;
    const TFormatoArquivo f = ConfigGeral.FormatoArquivoEvento;
    if (f != TFormatoArquivo::faXml) {
        texto = NFSeXProviderBaseSemDeclaracao(texto);
        arquivo.replace(QLatin1String(".xml"), ExtensaoFormato(f));
    }
    GravarTexto(arquivo, texto);
}

void TDODaNFSeXProvider::SalvarXmlCancelamento(const QString& nome, const QString& xml, QString& arquivo)
{
    TConfiguracoesNFSe& c = AOwner->Configuracoes();
    arquivo = PathWithDelim(c.Arquivos().GetPathCan(QDateTime(), c.Geral().Emitente.CNPJ,
                                                    c.Geral().Emitente.DadosEmitente.InscricaoEstadual)) +
              nome + QStringLiteral(".xml");
    if (!c.Arquivos().Salvar)
        return;
    QString texto = xml;
    const TFormatoArquivo f = ConfigGeral.FormatoArquivoEvento;
    if (f != TFormatoArquivo::faXml) {
        texto = NFSeXProviderBaseSemDeclaracao(texto);
        arquivo.replace(QLatin1String(".xml"), ExtensaoFormato(f));
    }
    GravarTexto(arquivo, texto);
}

// Code conversions --------------------------------------------------------------------------------

namespace {

using S = TSituacaoLoteRps;
const TTabela<S> kSituacaoLote{{S::sLoteNaoRecebido, "1"}, {S::sLoteNaoProcessado, "2"},
                               {S::sLoteProcessadoErro, "3"}, {S::sLoteProcessadoSucesso, "4"}};
using SN = TnfseSimNao;
const TTabela<SN> kSimNao{{SN::snSim, "1"}, {SN::snNao, "2"}};
const TTabela<SN> kSimNaoLeitura{{SN::snSim, "1"}, {SN::snNao, "2"}, {SN::snNao, ""}};
const TTabela<TnfseSimNaoOpc> kSimNaoOpc{{Ord<TnfseSimNaoOpc>(0), "1"}, {Ord<TnfseSimNaoOpc>(1), "2"},
                                         {Ord<TnfseSimNaoOpc>(2), ""}};
using R = TnfseRegimeEspecialTributacao;
const TTabela<R> kRegime{{R::retNenhum, ""},
                         {R::retMicroempresaMunicipal, "1"},
                         {R::retEstimativa, "2"},
                         {R::retSociedadeProfissionais, "3"},
                         {R::retCooperativa, "4"},
                         {R::retMicroempresarioIndividual, "5"},
                         {R::retMicroempresarioEmpresaPP, "6"},
                         {R::retLucroReal, "7"},
                         {R::retLucroPresumido, "8"},
                         {R::retSimplesNacional, "9"},
                         {R::retImune, "10"},
                         {R::retEmpresaIndividualRELI, "11"},
                         {R::retEmpresaPP, "12"},
                         {R::retMicroEmpresario, "13"},
                         {R::retOutros, "14"}};
const TTabela<TnfseSituacaoTributaria> kSituacaoTributaria{
    {Ord<TnfseSituacaoTributaria>(0), "1"}, {Ord<TnfseSituacaoTributaria>(1), "2"},
    {Ord<TnfseSituacaoTributaria>(2), "3"}, {Ord<TnfseSituacaoTributaria>(3), ""}};
const TTabela<TnfseResponsavelRetencao> kResponsavel{
    {Ord<TnfseResponsavelRetencao>(0), "1"}, {Ord<TnfseResponsavelRetencao>(1), ""},
    {Ord<TnfseResponsavelRetencao>(2), "2"}, {Ord<TnfseResponsavelRetencao>(3), ""}};
const TTabela<TTipoPessoa> kTipoPessoa{{Ord<TTipoPessoa>(0), "1"}, {Ord<TTipoPessoa>(1), "2"},
                                       {Ord<TTipoPessoa>(2), "3"}, {Ord<TTipoPessoa>(3), "4"},
                                       {Ord<TTipoPessoa>(4), "5"}};
using X = TnfseExigibilidadeISS;
const TTabela<X> kExigibilidade{{X::exiExigivel, "1"}, {X::exiNaoIncidencia, "2"}, {X::exiIsencao, "3"},
                                {X::exiExportacao, "4"}, {X::exiImunidade, "5"},
                                {X::exiSuspensaDecisaoJudicial, "6"}, {X::exiSuspensaProcessoAdministrativo, "7"},
                                {X::exiISSFixo, "8"}};
const TTabela<TTipoRPS> kTipoRPS{{Ord<TTipoRPS>(0), "1"}, {Ord<TTipoRPS>(1), "2"}, {Ord<TTipoRPS>(2), "3"},
                                 {Ord<TTipoRPS>(3), "0"}};
using ST = TSituacaoTrib;
const TTabela<ST> kSituacaoTrib{{ST::tsTributadaNoPrestador, "tp"}, {ST::tsTibutadaNoTomador, "tt"},
                                {ST::tsIsenta, "is"}, {ST::tsImune, "im"}, {ST::tsNaoTributada, "nt"}};
const TTabela<TTributacao> kTributacao{{Ord<TTributacao>(0), "C"}, {Ord<TTributacao>(1), "E"},
                                       {Ord<TTributacao>(2), "F"}, {Ord<TTributacao>(3), "K"},
                                       {Ord<TTributacao>(4), "N"}, {Ord<TTributacao>(5), "T"},
                                       {Ord<TTributacao>(6), "G"}, {Ord<TTributacao>(7), "H"},
                                       {Ord<TTributacao>(8), "M"}};
const TTabela<TTipoDeducao> kTipoDeducao{{Ord<TTipoDeducao>(0), "1"}, {Ord<TTipoDeducao>(1), "2"},
                                         {Ord<TTipoDeducao>(5), "3"}, {Ord<TTipoDeducao>(3), "4"},
                                         {Ord<TTipoDeducao>(6), "5"}, {Ord<TTipoDeducao>(4), "6"},
                                         {Ord<TTipoDeducao>(7), "7"}};
const TTabela<TDeducaoPor> kDeducaoPor{{Ord<TDeducaoPor>(0), ""}, {Ord<TDeducaoPor>(1), "Percentual"},
                                       {Ord<TDeducaoPor>(2), "Valor"}};
using TT = TTipoTributacaoRPS;
const TTabela<TT> kTipoTributacaoRPS{{TT::ttTribnoMun, "T"}, {TT::ttTribforaMun, "F"}, {TT::ttTribnoMunIsento, "A"},
                                     {TT::ttTribforaMunIsento, "B"}, {TT::ttTribnoMunImune, "M"},
                                     {TT::ttTribforaMunImune, "N"}, {TT::ttTribnoMunSuspensa, "X"},
                                     {TT::ttTribforaMunSuspensa, "V"}, {TT::ttExpServicos, "P"}};
const TTabela<TnfseCondicaoPagamento> kCondicao{
    {Ord<TnfseCondicaoPagamento>(0), "1"}, {Ord<TnfseCondicaoPagamento>(1), "2"},
    {Ord<TnfseCondicaoPagamento>(2), "3"}, {Ord<TnfseCondicaoPagamento>(4), "4"},
    {Ord<TnfseCondicaoPagamento>(3), "5"}};
const TTabela<TStatusRPS> kStatusRPS{{TStatusRPS::srNormal, "1"}, {TStatusRPS::srCancelado, "2"}};
using D = TtpDedRed;
const TTabela<D> kDedRed{{D::drAlimentacao, "1"}, {D::drMateriais, "2"}, {D::drProducaoExt, "3"},
                         {D::drReembolso, "4"}, {D::drRepasseConsorciado, "5"}, {D::drRepassePlanoSaude, "6"},
                         {D::drServicos, "7"}, {D::drSubEmpreitada, "8"}, {D::drProfissionalParceiro, "9"},
                         {D::drOutrasDeducoes, "99"}};

} // namespace

QString TDODaNFSeXProvider::SituacaoLoteRpsToStr(TSituacaoLoteRps t) { return ParaTexto(t, kSituacaoLote); }
TSituacaoLoteRps TDODaNFSeXProvider::StrToSituacaoLoteRps(bool& ok, const QString& s) { return DeTexto(ok, s, kSituacaoLote); }
QString TDODaNFSeXProvider::SituacaoLoteRpsDescricao(TSituacaoLoteRps t)
{
    static const char* const k[] = {"Lote Não Recebido", "Lote Não Processado", "Lote Processado com Erro",
                                    "Lote Processado com Sucesso"};
    return QString::fromUtf8(k[static_cast<int>(t)]);
}
QString TDODaNFSeXProvider::SimNaoToStr(TnfseSimNao t) { return ParaTexto(t, kSimNao); }
TnfseSimNao TDODaNFSeXProvider::StrToSimNao(bool& ok, const QString& s) { return DeTexto(ok, s, kSimNaoLeitura); }
QString TDODaNFSeXProvider::SimNaoDescricao(TnfseSimNao t)
{
    return t == TnfseSimNao::snSim ? QStringLiteral("Sim") : QStringLiteral("Não");
}
QString TDODaNFSeXProvider::SimNaoOpcToStr(TnfseSimNaoOpc t) { return ParaTexto(t, kSimNaoOpc); }
TnfseSimNaoOpc TDODaNFSeXProvider::StrToSimNaoOpc(bool& ok, const QString& s) { return DeTexto(ok, s, kSimNaoOpc); }
QString TDODaNFSeXProvider::RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) { return ParaTexto(t, kRegime); }
TnfseRegimeEspecialTributacao TDODaNFSeXProvider::StrToRegimeEspecialTributacao(bool& ok, const QString& s)
{
    return DeTexto(ok, s, kRegime);
}
QString TDODaNFSeXProvider::RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t)
{
    static const char* const k[] = {"",
                                    "1 - Microempresa municipal",
                                    "2 - Estimativa",
                                    "3 - Sociedade de profissionais",
                                    "4 - Cooperativa",
                                    "5 - Microempresário Individual (MEI)",
                                    "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)",
                                    "7 - Lucro Real",
                                    "8 - Lucro Presumido",
                                    "9 - Simples Nacional",
                                    "10 - Imune",
                                    "11 - Empresa Individual de Resp. Limitada (EIRELI)",
                                    "12 - Empresa de Pequeno Porte (EPP)",
                                    "13 - Microempresário",
                                    "14 - Outros/Sem Vinculo"};
    const int i = static_cast<int>(t);
    return i < static_cast<int>(std::size(k)) ? QString::fromUtf8(k[i]) : QString();
}
QString TDODaNFSeXProvider::SituacaoTributariaToStr(TnfseSituacaoTributaria t) { return ParaTexto(t, kSituacaoTributaria); }
TnfseSituacaoTributaria TDODaNFSeXProvider::StrToSituacaoTributaria(bool& ok, const QString& s)
{
    return DeTexto(ok, s, kSituacaoTributaria);
}
QString TDODaNFSeXProvider::SituacaoTributariaDescricao(TnfseSituacaoTributaria t)
{
    static const char* const k[] = {"1 - Sim", "2 - Nao", "3 - Substituicao", ""};
    return QString::fromUtf8(k[static_cast<int>(t)]);
}
QString TDODaNFSeXProvider::ResponsavelRetencaoToStr(TnfseResponsavelRetencao t) { return ParaTexto(t, kResponsavel); }
TnfseResponsavelRetencao TDODaNFSeXProvider::StrToResponsavelRetencao(bool& ok, const QString& s)
{
    return DeTexto(ok, s, kResponsavel);
}
QString TDODaNFSeXProvider::ResponsavelRetencaoDescricao(TnfseResponsavelRetencao t)
{
    static const char* const k[] = {"1 - Tomador", "3 - Prestador", "2 - Intermediário", ""};
    return QString::fromUtf8(k[static_cast<int>(t)]);
}
QString TDODaNFSeXProvider::NaturezaOperacaoDescricao(TnfseNaturezaOperacao t)
{
    using N = TnfseNaturezaOperacao;
    switch (t) {
    case N::no1: return QStringLiteral("1 - Tributação no município");
    case N::no2: return QStringLiteral("2 - Tributação fora do município");
    case N::no3: return QStringLiteral("3 - Isenção");
    case N::no4: return QStringLiteral("4 - Imune");
    case N::no5: return QStringLiteral("5 - Exigibilidade suspensa por decisão judicial");
    case N::no6: return QStringLiteral("6 - Exigibilidade suspensa por procedimento administrativo");
    case N::no51: return QStringLiteral("5.1 - Tributacao No Municipio com retenção de ISS");
    case N::no52: return QStringLiteral("9 - Tributacao No Municipio Sem Retenção de ISS");
    case N::no58: return QStringLiteral("5.8 - Não tributável");
    case N::no59: return QStringLiteral("7 - Simples Nacional (Dentro Estado)");
    case N::no61: return QStringLiteral("6.1 - Tributacao No Municipio Com Retenção de ISS");
    case N::no62: return QStringLiteral("6.2 - Tributacao No Municipio Sem Retenção de ISS");
    case N::no63: return QStringLiteral("6.3 - Tributação fora do municipio com retenção de ISS");
    case N::no64: return QStringLiteral("6.4 - Tributacao fora do municipio sem retenção de ISS");
    case N::no68: return QStringLiteral("6.8 - Não tributável");
    case N::no69: return QStringLiteral("8 - Simples Nacional (Fora Estado)");
    case N::no78: return QStringLiteral("7.8 - Não tributável");
    case N::no79: return QStringLiteral("7.9 - Imposto recolhido pelo regime único de arrecadação");
    case N::no101: return QStringLiteral("101 - ISS devido no município");
    case N::no114: return QStringLiteral("104 - ISS devido para origem prestado outro Município");
    case N::no921: return QStringLiteral("921 - ISS a ser recolhido pelo prestador do serviço");
    default: return {};
    }
}
QString TDODaNFSeXProvider::TipoPessoaToStr(TTipoPessoa t) { return ParaTexto(t, kTipoPessoa); }
TTipoPessoa TDODaNFSeXProvider::StrToTipoPessoa(bool& ok, const QString& s) { return DeTexto(ok, s, kTipoPessoa); }
QString TDODaNFSeXProvider::ExigibilidadeISSToStr(TnfseExigibilidadeISS t) { return ParaTexto(t, kExigibilidade); }
TnfseExigibilidadeISS TDODaNFSeXProvider::StrToExigibilidadeISS(bool& ok, const QString& s)
{
    return DeTexto(ok, s, kExigibilidade);
}
QString TDODaNFSeXProvider::ExigibilidadeISSDescricao(TnfseExigibilidadeISS t)
{
    static const char* const k[] = {"1 - Exigível", "2 - Não Incidência", "3 - Isenção", "4 - Exportação",
                                    "5 - Imunidade", "6 - Suspensa Decisao Judicial",
                                    "7 - Suspensa Processo Administrativo", "8 - ISS Fixo"};
    return QString::fromUtf8(k[static_cast<int>(t)]);
}
QString TDODaNFSeXProvider::TipoRPSToStr(TTipoRPS t) { return ParaTexto(t, kTipoRPS); }
TTipoRPS TDODaNFSeXProvider::StrToTipoRPS(bool& ok, const QString& s) { return DeTexto(ok, s, kTipoRPS); }
QString TDODaNFSeXProvider::SituacaoTribToStr(TSituacaoTrib t) { return ParaTexto(t, kSituacaoTrib); }
TSituacaoTrib TDODaNFSeXProvider::StrToSituacaoTrib(bool& ok, const QString& s) { return DeTexto(ok, s, kSituacaoTrib); }
QString TDODaNFSeXProvider::TributacaoToStr(TTributacao t) { return ParaTexto(t, kTributacao); }
TTributacao TDODaNFSeXProvider::StrToTributacao(bool& ok, const QString& s) { return DeTexto(ok, s, kTributacao); }
QString TDODaNFSeXProvider::TributacaoRPSDescricao(TTributacao t)
{
    static const char* const k[] = {"C - Isenta de ISS", "E - Não Incidência no Município", "F - Imune",
                                    "K - Exigibilidade Susp.Dec.J/Proc.A", "N - Não Tributável", "T - Tributável",
                                    "G - Tributável Fixo", "H - Tributável S.N.",
                                    "M - Micro Empreendedor Individual(MEI)"};
    return QString::fromUtf8(k[static_cast<int>(t)]);
}
QString TDODaNFSeXProvider::TipoDeducaoToStr(TTipoDeducao t) { return ParaTexto(t, kTipoDeducao); }
TTipoDeducao TDODaNFSeXProvider::StrToTipoDeducao(bool& ok, const QString& s) { return DeTexto(ok, s, kTipoDeducao); }
QString TDODaNFSeXProvider::DeducaoPorToStr(TDeducaoPor t) { return ParaTexto(t, kDeducaoPor); }
TDeducaoPor TDODaNFSeXProvider::StrToDeducaoPor(bool& ok, const QString& s) { return DeTexto(ok, s, kDeducaoPor); }
QString TDODaNFSeXProvider::TipoTributacaoRPSToStr(TTipoTributacaoRPS t) { return ParaTexto(t, kTipoTributacaoRPS); }
TTipoTributacaoRPS TDODaNFSeXProvider::StrToTipoTributacaoRPS(bool& ok, const QString& s)
{
    return DeTexto(ok, s, kTipoTributacaoRPS);
}
QString TDODaNFSeXProvider::CondicaoPagToStr(TnfseCondicaoPagamento t) { return ParaTexto(t, kCondicao); }
TnfseCondicaoPagamento TDODaNFSeXProvider::StrToCondicaoPag(bool& ok, const QString& s) { return DeTexto(ok, s, kCondicao); }
QString TDODaNFSeXProvider::StatusRPSToStr(TStatusRPS t) { return ParaTexto(t, kStatusRPS); }
TStatusRPS TDODaNFSeXProvider::StrToStatusRPS(bool& ok, const QString& s) { return DeTexto(ok, s, kStatusRPS); }
QString TDODaNFSeXProvider::tpDedRedToStr(TtpDedRed t) { return ParaTexto(t, kDedRed); }
TtpDedRed TDODaNFSeXProvider::StrTotpDedRed(bool& ok, const QString& s) { return DeTexto(ok, s, kDedRed); }

} // namespace doda
