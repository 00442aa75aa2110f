#include "doda/nfse/DODaNFSeXSoapPerfil.h"

#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/base/DODaXml.h"
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/nfse/DODaNFSeX.h"
#include "doda/nfse/DODaNFSeXConsts.h"
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/DODaNFSeXLerXmlABRASFv2.h"
#include "doda/nfse/DODaNFSeXNotasFiscais.h"
#include "doda/nfse/DODaNFSeXProviderABRASF.h"
#include "doda/nfse/DODaNFSeXProviderManager.h"
#include "doda/nfse/DODaNFSeXTextoRetorno.h"

namespace doda {

namespace {

// The method of a message for the profile's hooks (the NFS-e queries name theirs in the response).
TMetodo SoapPerfilMetodo(const TNFSeWebserviceResponse& r, TMetodo metodo)
{
    if (const auto* c = dynamic_cast<const TNFSeConsultaNFSeResponse*>(&r))
        return c->Metodo;
    return metodo;
}

TMetodo SoapPerfilMetodoEmissao(TmodoEnvio modo)
{
    switch (modo) {
    case TmodoEnvio::meLoteAssincrono:
        return TMetodo::tmRecepcionar;
    case TmodoEnvio::meLoteSincrono:
        return TMetodo::tmRecepcionarSincrono;
    case TmodoEnvio::meTeste:
        return TMetodo::tmTeste;
    default:
        return TMetodo::tmGerar;
    }
}

} // namespace

const TSoapOperacao* TSoapPerfil::Operacao(TMetodo metodo) const
{
    for (const TSoapOperacao& op : Operacoes)
        if (op.Metodo == metodo)
            return &op;
    return nullptr;
}

// Client ------------------------------------------------------------------------------------------

TDODaNFSeXWebserviceSoapPerfil::TDODaNFSeXWebserviceSoapPerfil(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                                                               const TSoapPerfil& perfil, const QString& nameSpace)
    : TDODaNFSeXWebservice(owner, metodo, url, QStringLiteral("POST")), FPerfil(perfil), FNameSpace(nameSpace)
{
    MimeType = perfil.Soap12 ? QStringLiteral("application/soap+xml") : QStringLiteral("text/xml");
}

bool TDODaNFSeXWebserviceSoapPerfil::Homologacao() const
{
    return FConfiguracoes->WebServices().AmbienteCodigo() == 2;
}

const TEmitenteConfNFSe& TDODaNFSeXWebserviceSoapPerfil::Emitente() const
{
    return FConfiguracoes->Geral().Emitente;
}

QString TDODaNFSeXWebserviceSoapPerfil::Parametro(const QString& chave) const
{
    return ConfigGeral().Params.ValorParametro(chave);
}

int TDODaNFSeXWebserviceSoapPerfil::CodigoMunicipio() const
{
    return FConfiguracoes->Geral().CodigoMunicipio();
}

QString TDODaNFSeXWebserviceSoapPerfil::MontarEnvelope(const QString& msg, const QString& soapAction,
                                                       const QString& cabecalho, const QStringList& nameSpaces)
{
    return MontarEnvelopeSoap(FPerfil.Soap12, msg, soapAction, cabecalho, nameSpaces);
}

QString TDODaNFSeXWebserviceSoapPerfil::Escapar(const QString& texto)
{
    QString r = texto;
    r.replace(u'&', QLatin1String("&amp;"));
    r.replace(u'<', QLatin1String("&lt;"));
    r.replace(u'>', QLatin1String("&gt;"));
    return r;
}

QString TDODaNFSeXWebserviceSoapPerfil::TextoXml(const QString& valor)
{
    QString r = Escapar(valor);
    r.replace(u'"', QLatin1String("&quot;"));
    r.replace(u'\'', QLatin1String("&#39;"));
    return r;
}

QString TDODaNFSeXWebserviceSoapPerfil::ComoCDATA(const QString& texto)
{
    QString r = texto;
    r.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    return QStringLiteral("<![CDATA[") + r + QStringLiteral("]]>");
}

QString TDODaNFSeXWebserviceSoapPerfil::MontarRequisicao(const TSoapOperacao& op, const QString& cabecalho,
                                                          const QString& dados) const
{
    const QString p = FPerfil.PrefixoOperacao.isEmpty() ? QString() : FPerfil.PrefixoOperacao + u':';
    const auto texto = [&](const QString& t) {
        if (FPerfil.CDATA || op.CDATA)
            return ComoCDATA(t);
        return op.Escapar ? Escapar(t) : t;
    };
    QString corpo;
    if (!op.Cabecalho.isEmpty())
        corpo += u'<' + op.Cabecalho + u'>' + texto(cabecalho) + QStringLiteral("</") + op.Cabecalho + u'>';
    if (op.Dados.isEmpty())
        corpo += texto(dados);
    else
        corpo += u'<' + op.Dados + u'>' + texto(dados) + QStringLiteral("</") + op.Dados + u'>';
    if (!op.Envoltorio.isEmpty())
        corpo = u'<' + op.Envoltorio + u'>' + corpo + QStringLiteral("</") + op.Envoltorio + u'>';
    if (FPerfil.CredenciaisNaOperacao)
        corpo += FPerfil.CredenciaisNaOperacao(*this);
    if (op.Elemento.isEmpty())
        return corpo;
    QString atributos;
    if (FPerfil.DeclaracaoNameSpace == TDeclaracaoNameSpace::dnOperacao)
        atributos = (FPerfil.PrefixoOperacao.isEmpty() ? QStringLiteral(" xmlns") : QStringLiteral(" xmlns:") + FPerfil.PrefixoOperacao) +
                    QStringLiteral("=\"") + FNameSpace + u'"';
    return u'<' + p + op.Elemento + atributos + u'>' + corpo + QStringLiteral("</") + p + op.Elemento + u'>';
}

QString TDODaNFSeXWebserviceSoapPerfil::AcaoSoap(const TSoapOperacao& op) const
{
    if (op.Acao.isEmpty())
        return {};
    switch (FPerfil.FormaAcao) {
    case TFormaAcao::faNameSpaceBarra:
        return FNameSpace + u'/' + op.Acao;
    case TFormaAcao::faNameSpace:
        return FNameSpace + op.Acao;
    case TFormaAcao::faTabela: {
        const IDODaNFSeXProvider* p = FOwner->Provider();
        const TConfigWebServices& w = const_cast<IDODaNFSeXProvider*>(p)->GetConfigWebServices();
        return (Homologacao() ? w.Homologacao.SoapAction : w.Producao.SoapAction) + op.Acao;
    }
    case TFormaAcao::faTexto:
        return op.Acao;
    }
    return op.Acao;
}

QString TDODaNFSeXWebserviceSoapPerfil::Operar(TMetodo metodo, const QString& cabecalho, const QString& dados,
                                               const char* servico)
{
    const TSoapOperacao* op = FPerfil.Operacao(metodo);
    if (!op)
        NaoImplementado(QString::fromUtf8(servico));
    MsgDados = dados;
    QStringList nameSpaces;
    if (FPerfil.DeclaracaoNameSpace == TDeclaracaoNameSpace::dnEnvelope && !FPerfil.PrefixoOperacao.isEmpty())
        nameSpaces << QStringLiteral("xmlns:") + FPerfil.PrefixoOperacao + QStringLiteral("=\"") + FNameSpace + u'"';
    else if (FPerfil.DeclaracaoNameSpace == TDeclaracaoNameSpace::dnPadrao)
        nameSpaces << QStringLiteral("xmlns=\"") + FNameSpace + u'"';
    for (const TNameSpaceExtra& ns : FPerfil.NameSpacesExtras) {
        const QString uri = Homologacao() && !ns.Homologacao.isEmpty() ? ns.Homologacao : ns.Producao;
        nameSpaces << QStringLiteral("xmlns:") + ns.Prefixo + QStringLiteral("=\"") + uri + u'"';
    }
    const QString c = FPerfil.CabecalhoProprio ? FPerfil.CabecalhoProprio(*this) : cabecalho;
    const QString corpo = FPerfil.Requisicao ? FPerfil.Requisicao(*this, *op, c, dados) : MontarRequisicao(*op, c, dados);
    QStringList resposta = op->Resposta;
    if (!FPerfil.RespostaDoParametro.isEmpty() && !resposta.isEmpty()) {
        const QString tag = Parametro(FPerfil.RespostaDoParametro).trimmed();
        if (tag.isEmpty())
            resposta.removeFirst();
        else
            resposta.first() = tag;
    }
    return ExecutarComCabecalho(AcaoSoap(*op), corpo, FPerfil.CabecalhoSoap ? FPerfil.CabecalhoSoap(*this) : QString(),
                                resposta, nameSpaces);
}

namespace {

QString SoapPerfilSemDeclaracoes(QString r, bool todas)
{
    qsizetype i = r.indexOf(QLatin1String("<?xml"));
    while (i >= 0) {
        const qsizetype f = r.indexOf(QLatin1String("?>"), i);
        if (f < 0)
            break;
        r.remove(i, f + 2 - i);
        if (!todas)
            break;
        i = r.indexOf(QLatin1String("<?xml"), i);
    }
    return r;
}

} // namespace

QString TDODaNFSeXWebserviceSoapPerfil::TratarXmlRetornado(const QString& xml)
{
    QString r = TDODaNFSeXWebservice::TratarXmlRetornado(xml);
    for (TLimpezaRetorno passo : FPerfil.Limpeza) {
        switch (passo) {
        case TLimpezaRetorno::lrDecodificarEntidades:
            r = TextoRetornoDecodificado(std::move(r));
            break;
        case TLimpezaRetorno::lrRemoverDeclaracao:
            // Also a declaration that the decoding brought up inside the body.
            r = SoapPerfilSemDeclaracoes(r, true);
            break;
        case TLimpezaRetorno::lrRemoverPrimeiraDeclaracao:
            r = SoapPerfilSemDeclaracoes(r, false);
            break;
        case TLimpezaRetorno::lrInserirDeclaracao:
            if (!r.trimmed().startsWith(QLatin1String("<?xml")))
                r.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
            break;
        case TLimpezaRetorno::lrRetirarEspacos:
            r = TextoRetornoSemEspacosEntreTags(std::move(r));
            break;
        case TLimpezaRetorno::lrNormalizar:
            r = TextoRetornoNormalizado(r);
            break;
        case TLimpezaRetorno::lrRemoverCDATA:
            r = RemoverCDATA(r);
            break;
        case TLimpezaRetorno::lrRemoverNil:
            r.remove(QStringLiteral(" xsi:nil=\"true\""));
            break;
        case TLimpezaRetorno::lrRemoverPrefixos:
            r = TextoRetornoSemPrefixos(std::move(r));
            break;
        case TLimpezaRetorno::lrMarcarQuebras: {
            const QString marca = FPerfil.QuebraLinha.value_or(ConfigGeral().QuebraLinha);
            r.replace(QStringLiteral("&#xd;") + marca, marca);
            r.replace(QLatin1String("&#xd;"), marca);
            r.replace(u'\n', marca);
            break;
        }
        case TLimpezaRetorno::lrEscaparEComercial:
            r.replace(u'&', QLatin1String("&amp;"));
            break;
        }
    }
    if (FPerfil.AjustarRetorno)
        r = FPerfil.AjustarRetorno(r);
    return r;
}

#define DODA_NFSE_OPERACAO(Nome, Metodo, Texto)                                                        \
    QString TDODaNFSeXWebserviceSoapPerfil::Nome(const QString& c, const QString& m)                  \
    {                                                                                                  \
        return Operar(TMetodo::Metodo, c, m, Texto);                                                   \
    }
DODA_NFSE_OPERACAO(Recepcionar, tmRecepcionar, "Recepcionar")
DODA_NFSE_OPERACAO(ConsultarLote, tmConsultarLote, "Consultar Lote")
DODA_NFSE_OPERACAO(ConsultarNFSePorRps, tmConsultarNFSePorRps, "Consultar NFSe Por RPS")
DODA_NFSE_OPERACAO(ConsultarNFSePorFaixa, tmConsultarNFSePorFaixa, "Consultar NFSe Por Faixa")
DODA_NFSE_OPERACAO(ConsultarNFSeServicoPrestado, tmConsultarNFSeServicoPrestado, "Consultar Serviço Prestado NFSe")
DODA_NFSE_OPERACAO(ConsultarNFSeServicoTomado, tmConsultarNFSeServicoTomado, "Consultar Serviço Tomado NFSe")
DODA_NFSE_OPERACAO(Cancelar, tmCancelarNFSe, "Cancelar")
DODA_NFSE_OPERACAO(GerarNFSe, tmGerar, "Gerar NFSe")
DODA_NFSE_OPERACAO(RecepcionarSincrono, tmRecepcionarSincrono, "Recepcionar Síncrono")
DODA_NFSE_OPERACAO(SubstituirNFSe, tmSubstituirNFSe, "Substituir NFSe")
#undef DODA_NFSE_OPERACAO

// Writer and reader of a profile ------------------------------------------------------------------

TNFSeW_SoapPerfil::TNFSeW_SoapPerfil(IDODaNFSeXProvider* provedor, const TSoapPerfil& perfil)
    : TNFSeW_ABRASFv2(provedor), FPerfilEscritor(perfil)
{
    OpcoesDoPerfil();
}

void TNFSeW_SoapPerfil::Configuracao()
{
    TNFSeW_ABRASFv2::Configuracao();
    OpcoesDoPerfil();
}

bool TNFSeW_SoapPerfil::GerarXml()
{
    if (FPerfilEscritor.AntesDeEscrever && FNFSe)
        FPerfilEscritor.AntesDeEscrever(*this, *FNFSe);
    return TNFSeW_ABRASFv2::GerarXml();
}

void TNFSeW_SoapPerfil::GerarIdRps()
{
    if (FPerfilEscritor.PrefixoIdRps)
        FNFSe->InfID.ID = IdComTipo(*FPerfilEscritor.PrefixoIdRps);
    else
        TNFSeW_ABRASFv2::GerarIdRps();
}

void TNFSeW_SoapPerfil::GerarIdDeclaracao()
{
    if (FPerfilEscritor.PrefixoIdDeclaracao)
        FNFSe->InfID.ID = IdComTipo(*FPerfilEscritor.PrefixoIdDeclaracao);
    else
        TNFSeW_ABRASFv2::GerarIdDeclaracao();
}

QString TNFSeW_SoapPerfil::IdComTipo(const QString& prefixo) const
{
    const TIdentificacaoRps& i = FNFSe->IdentificacaoRps;
    return prefixo + OnlyNumber(i.Numero) + i.Serie + FAOwner->TipoRPSToStr(i.Tipo);
}

void TNFSeW_SoapPerfil::OpcoesDoPerfil()
{
    if (FPerfilEscritor.OpcoesEscritor && FAOwner)
        FPerfilEscritor.OpcoesEscritor(*this, FAOwner->GetConfigGeral());
}

QDateTime TNFSeR_SoapPerfil::LerDataHoraCancelamento(TNo no)
{
    return FTipoLeitor ? Data(no, QStringLiteral("DataHora"), *FTipoLeitor) : TNFSeR_ABRASFv2::LerDataHoraCancelamento(no);
}

QDateTime TNFSeR_SoapPerfil::LerDataHora(TNo no)
{
    return FTipoLeitor ? Data(no, QStringLiteral("DataHora"), *FTipoLeitor) : TNFSeR_ABRASFv2::LerDataHora(no);
}

QDateTime TNFSeR_SoapPerfil::LerDataEmissao(TNo no)
{
    return FTipoLeitor ? Data(no, QStringLiteral("DataEmissao"), *FTipoLeitor) : TNFSeR_ABRASFv2::LerDataEmissao(no);
}

// Provider ----------------------------------------------------------------------------------------

TDODaNFSeProviderABRASFv2Perfil::TDODaNFSeProviderABRASFv2Perfil(TDODaNFSeX* owner, const TSoapPerfil& perfil)
    : TDODaNFSeProviderABRASFv2(owner), FPerfil(perfil)
{
}

bool TDODaNFSeProviderABRASFv2Perfil::Homologacao() const
{
    return AOwner->Configuracoes().WebServices().AmbienteCodigo() == 2;
}

void TDODaNFSeProviderABRASFv2Perfil::Configuracao()
{
    TDODaNFSeProviderABRASFv2::Configuracao();
    const TSoapPerfil& p = FPerfil;
    TConfigGeral& g = ConfigGeral;
    g.UsarCabecalhoAutorizacao = p.CabecalhoAutorizacao;
    g.Autenticacao.RequerChaveAutorizacao = p.ExigeChaveAutoriz;
    for (bool TDODaNFSeXAutenticacao::*a : p.Requer)
        g.Autenticacao.*a = true;
    if (p.SemCertificadoHTTP) {
        g.UsarCertificadoCliente = false;
        g.Autenticacao.RequerCertificado = false;
    }
    if (p.NomeId)
        g.NomeId = *p.NomeId;
    if (p.ModoEnvio)
        g.ModoEnvio = *p.ModoEnvio;
    if (p.QuebraLinha)
        g.QuebraLinha = *p.QuebraLinha;
    if (p.MaxRpsUnitario)
        g.MaxRpsUnitario = *p.MaxRpsUnitario;
    g.FaixaComNumeroFinal = p.FaixaComNumeroFinal;
    g.CancelamentoExigeMotivo = p.CancelamentoExigeMotivo;
    g.CancelamentoExigeCodVerificacao = p.CancelamentoExigeCodVerificacao;
    for (bool TDODaNFSeXServicosDispobilizados::*s : p.ServicosRecusados)
        g.ServicosDisponibilizados.*s = false;
    const bool assinar = !p.AssinarConformeParametro ||
                         (ConfigAssinar.Assinaturas == TAssinaturas::taConfigProvedor &&
                          !g.Params.ParametroContem(QStringLiteral("Assinar"), QStringLiteral("NaoAssinar")));
    if (assinar)
        for (bool TConfigAssinar::*a : p.Assinar)
            ConfigAssinar.*a = true;
    ConfigMsgDados.NameSpaceNoLote = p.NameSpaceNoLote;
    if (!p.VersaoDados.isEmpty())
        ConfigWebServices.VersaoMensagem = p.VersaoDados;
    if (!p.VersaoAtrib.isEmpty())
        ConfigWebServices.VersaoAtributo = p.VersaoAtrib;
    if (p.NomeAtributoVersao)
        ConfigWebServices.NomeAtributoVersao = *p.NomeAtributoVersao;
    ConfigMsgDados.ConsultaComPrestador = p.LoteComPrestador;
    ConfigMsgDados.ConsultaLoteComNumero = p.ConsultaLoteComNumero;
    if (p.ElementoLoteSincrono)
        ConfigMsgDados.LoteRpsSincrono.DocElemento = *p.ElementoLoteSincrono;
    // The message namespace is chosen once, here; the web service's at every call.
    switch (p.OrigemXmlNameSpace) {
    case TOrigemXmlNameSpace::xnFamilia:
        if (!p.XmlNameSpace.isEmpty())
            SetXmlNameSpace(p.XmlNameSpace);
        break;
    case TOrigemXmlNameSpace::xnTabelaAmbiente:
        SetXmlNameSpace(Homologacao() ? ConfigWebServices.Homologacao.XMLNameSpace
                                      : ConfigWebServices.Producao.XMLNameSpace);
        break;
    case TOrigemXmlNameSpace::xnTabelaProducao:
        SetXmlNameSpace(ConfigWebServices.Producao.XMLNameSpace);
        break;
    }
    if (p.FormatoData)
        FormatoDataRecebimento = FormatoDataEmissao = FormatoDataHora = *p.FormatoData;
    {
        const QString versaoDados = ConfigWebServices.VersaoMensagem, versaoAtrib = ConfigWebServices.VersaoAtributo;
        if (p.VersaoCabecalho)
            ConfigWebServices.VersaoMensagem = ConfigWebServices.VersaoAtributo = *p.VersaoCabecalho;
        ConfigMsgDados.DadosCabecalho =
            GerarCabecalho(p.CabecalhoComNameSpaceWebService ? NameSpaceWebService() : QString());
        ConfigWebServices.VersaoMensagem = versaoDados;
        ConfigWebServices.VersaoAtributo = versaoAtrib;
    }
    if (p.Schema)
        SetSchema(*p.Schema);
    if (p.ValidarSchema)
        ConfigSchemas.Validar = *p.ValidarSchema;
}

bool TDODaNFSeProviderABRASFv2Perfil::VerificarAlerta(const QString& codigo, const QString& mensagem,
                                                      const QString& correcao)
{
    return FPerfil.CodigosAlerta.contains(codigo) || TDODaNFSeProviderABRASFv2::VerificarAlerta(codigo, mensagem, correcao);
}

bool TDODaNFSeProviderABRASFv2Perfil::VerificarErro(const QString& codigo, const QString& mensagem, const QString& correcao)
{
    return !FPerfil.CodigosAlerta.contains(codigo) && TDODaNFSeProviderABRASFv2::VerificarErro(codigo, mensagem, correcao);
}

QString TDODaNFSeProviderABRASFv2Perfil::IdCancelamento(const QString& a, const QString& b, const QString& c)
{
    if (!FPerfil.PrefixoIdCancelamento || ConfigGeral.NomeId.isEmpty())
        return TDODaNFSeProviderABRASFv2::IdCancelamento(a, b, c);
    return u' ' + ConfigGeral.NomeId + QStringLiteral("=\"") + *FPerfil.PrefixoIdCancelamento + a + b + c + u'"';
}

QString TDODaNFSeProviderABRASFv2Perfil::NameSpaceWebService()
{
    const bool hom = Homologacao();
    const TWebserviceInfo& info = hom ? ConfigWebServices.Homologacao : ConfigWebServices.Producao;
    if (FPerfil.NameSpaceDaAcao)
        return info.SoapAction;
    if (!info.NameSpace.isEmpty())
        return info.NameSpace;
    return hom && !FPerfil.NameSpaceHomologacao.isEmpty() ? FPerfil.NameSpaceHomologacao : FPerfil.NameSpacePadrao;
}

std::unique_ptr<TNFSeWClass> TDODaNFSeProviderABRASFv2Perfil::NovoGeradorXml(TNFSe& nfse)
{
    std::unique_ptr<TNFSeW_SoapPerfil> w = FPerfil.NovoEscritor ? FPerfil.NovoEscritor(this, FPerfil)
                                                                : std::make_unique<TNFSeW_SoapPerfil>(this, FPerfil);
    w->FNFSe = &nfse;
    return w;
}

std::unique_ptr<TNFSeRClass> TDODaNFSeProviderABRASFv2Perfil::NovoLeitorXml(TNFSe& nfse)
{
    std::unique_ptr<TNFSeR_SoapPerfil> r = FPerfil.NovoLeitor ? FPerfil.NovoLeitor(this, FPerfil)
                                                              : std::make_unique<TNFSeR_SoapPerfil>(this, FPerfil.FormatoData);
    r->FNFSe = &nfse;
    return r;
}

std::unique_ptr<TDODaNFSeXWebservice> TDODaNFSeProviderABRASFv2Perfil::NovoClienteWebService(TMetodo metodo)
{
    return std::make_unique<TDODaNFSeXWebserviceSoapPerfil>(AOwner, metodo, URLObrigatoria(metodo), FPerfil,
                                                            NameSpaceWebService());
}

bool TDODaNFSeProviderABRASFv2Perfil::ValidarCredenciais(TNFSeWebserviceResponse& r)
{
    // Only the profiles that ask for the authorisation key before anything is built check it here;
    // the others check their credentials where they write them.
    if (FPerfil.ExigeChaveAutoriz && perfil::Emitente(*this).WSChaveAutoriz.trimmed().isEmpty()) {
        abrasf::Erro(r, DODaNFSeXConsts::X125);
        return false;
    }
    return true;
}

QString TDODaNFSeProviderABRASFv2Perfil::GetSchemaPath()
{
    QString r = TDODaNFSeProviderABRASFv2::GetSchemaPath();
    if (FPerfil.PastaSchema == TPastaSchema::psBase)
        return r;
    r = PathWithDelim(r + ConfigGeral.CodIBGE);
    if (FPerfil.PastaSchema == TPastaSchema::psMunicipioAmbiente)
        r = PathWithDelim(r + (ConfigGeral.Ambiente == 1 ? QStringLiteral("Homologacao") : QStringLiteral("Producao")));
    return r;
}

void TDODaNFSeProviderABRASFv2Perfil::ValidarSchema(TNFSeWebserviceResponse& r, TMetodo metodo)
{
    TDODaNFSeProviderABRASFv2::ValidarSchema(r, metodo);
    if (r.Erros.Count() == 0 && FPerfil.AjustarEnvio)
        FPerfil.AjustarEnvio(*this, r, SoapPerfilMetodo(r, metodo));
}

void TDODaNFSeProviderABRASFv2Perfil::ProcessarMensagemErros(TNo raiz, TNFSeWebserviceResponse& r,
                                                             const QString& lista, const QString& mensagem)
{
    if (FPerfil.LerMensagens)
        FPerfil.LerMensagens(*this, raiz, r);
    else
        TDODaNFSeProviderABRASFv2::ProcessarMensagemErros(raiz, r, lista, mensagem);
}

void TDODaNFSeProviderABRASFv2Perfil::ProcessarMensagensFamilia(TNo raiz, TNFSeWebserviceResponse& r)
{
    TDODaNFSeProviderABRASFv2::ProcessarMensagemErros(raiz, r);
}

// Code tables -------------------------------------------------------------------------------------

QString TDODaNFSeProviderABRASFv2Perfil::RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t)
{
    if (FPerfil.Regimes.empty())
        return TDODaNFSeProviderABRASFv2::RegimeEspecialTributacaoToStr(t);
    for (const auto& [valor, codigo] : FPerfil.Regimes)
        if (valor == t)
            return codigo;
    return {};
}

TnfseRegimeEspecialTributacao TDODaNFSeProviderABRASFv2Perfil::StrToRegimeEspecialTributacao(bool& ok,
                                                                                             const QString& s)
{
    if (FPerfil.Regimes.empty())
        return TDODaNFSeProviderABRASFv2::StrToRegimeEspecialTributacao(ok, s);
    for (const auto& [valor, codigo] : FPerfil.Regimes)
        if (codigo == s) {
            ok = true;
            return valor;
        }
    ok = false;
    return FPerfil.Regimes.front().first;
}

QString TDODaNFSeProviderABRASFv2Perfil::RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t)
{
    if (FPerfil.DescricoesRegime.empty())
        return TDODaNFSeProviderABRASFv2::RegimeEspecialTributacaoDescricao(t);
    for (const auto& [valor, texto] : FPerfil.DescricoesRegime)
        if (valor == t)
            return texto;
    return {};
}

TnfseSituacaoTributaria TDODaNFSeProviderABRASFv2Perfil::StrToSituacaoTributaria(bool& ok, const QString& s)
{
    if (FPerfil.SituacoesTributariasLidas.empty())
        return TDODaNFSeProviderABRASFv2::StrToSituacaoTributaria(ok, s);
    for (const auto& [valor, codigo] : FPerfil.SituacoesTributariasLidas)
        if (codigo == s) {
            ok = true;
            return valor;
        }
    ok = false;
    return FPerfil.SituacoesTributariasLidas.front().first;
}

// Messages ----------------------------------------------------------------------------------------

void TDODaNFSeProviderABRASFv2Perfil::Ajustar(TNFSeWebserviceResponse& r, TMetodo metodo)
{
    if (FPerfil.AjustarMensagem)
        FPerfil.AjustarMensagem(*this, r, metodo);
}

bool TDODaNFSeProviderABRASFv2Perfil::LerProprio(TNFSeWebserviceResponse& r, TMetodo metodo)
{
    return FPerfil.LerRetorno && FPerfil.LerRetorno(*this, r, metodo);
}

void TDODaNFSeProviderABRASFv2Perfil::PrepararEmitir(TNFSeEmiteResponse& r)
{
    if (FPerfil.LoteNumerico) {
        // The lot number goes as the number it is ("0012" as "12"); a text that is no number is
        // refused rather than sent as another lot.
        const QString lote = r.Lote.trimmed();
        bool ok = !lote.isEmpty();
        for (const QChar c : lote)
            ok = ok && c.isDigit() && c.unicode() < 128;
        const qulonglong numero = ok ? lote.toULongLong(&ok) : 0;
        if (!ok) {
            abrasf::Erro(r, DODaNFSeXConsts::X141, r.Lote);
            return;
        }
        r.Lote = QString::number(numero);
    }
    TDODaNFSeProviderABRASFv2::PrepararEmitir(r);
}

void TDODaNFSeProviderABRASFv2Perfil::GerarMsgDadosEmitir(TNFSeEmiteResponse& r, const TNFSeParamsResponse& p)
{
    TDODaNFSeProviderABRASFv2::GerarMsgDadosEmitir(r, p);
    Ajustar(r, SoapPerfilMetodoEmissao(r.ModoEnvio));
}

void TDODaNFSeProviderABRASFv2Perfil::TratarRetornoEmitir(TNFSeEmiteResponse& r)
{
    if (!LerProprio(r, SoapPerfilMetodoEmissao(r.ModoEnvio)))
        TDODaNFSeProviderABRASFv2::TratarRetornoEmitir(r);
}

void TDODaNFSeProviderABRASFv2Perfil::GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r,
                                                                   const TNFSeParamsResponse& p)
{
    TDODaNFSeProviderABRASFv2::GerarMsgDadosConsultaLoteRps(r, p);
    Ajustar(r, TMetodo::tmConsultarLote);
}

void TDODaNFSeProviderABRASFv2Perfil::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r)
{
    if (!LerProprio(r, TMetodo::tmConsultarLote))
        TDODaNFSeProviderABRASFv2::TratarRetornoConsultaLoteRps(r);
}

void TDODaNFSeProviderABRASFv2Perfil::GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r,
                                                                      const TNFSeParamsResponse& p)
{
    TDODaNFSeProviderABRASFv2::GerarMsgDadosConsultaNFSeporRps(r, p);
    Ajustar(r, TMetodo::tmConsultarNFSePorRps);
}

void TDODaNFSeProviderABRASFv2Perfil::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r)
{
    if (!LerProprio(r, TMetodo::tmConsultarNFSePorRps))
        TDODaNFSeProviderABRASFv2::TratarRetornoConsultaNFSeporRps(r);
}

void TDODaNFSeProviderABRASFv2Perfil::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& r)
{
    if (!LerProprio(r, r.Metodo))
        TDODaNFSeProviderABRASFv2::TratarRetornoConsultaNFSe(r);
}

void TDODaNFSeProviderABRASFv2Perfil::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& r,
                                                               const TNFSeParamsResponse& p)
{
    TDODaNFSeProviderABRASFv2::GerarMsgDadosCancelaNFSe(r, p);
    Ajustar(r, TMetodo::tmCancelarNFSe);
}

void TDODaNFSeProviderABRASFv2Perfil::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& r)
{
    if (!LerProprio(r, TMetodo::tmCancelarNFSe))
        TDODaNFSeProviderABRASFv2::TratarRetornoCancelaNFSe(r);
}

void TDODaNFSeProviderABRASFv2Perfil::GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& r,
                                                                 const TNFSeParamsResponse& p)
{
    TDODaNFSeProviderABRASFv2::GerarMsgDadosSubstituiNFSe(r, p);
    Ajustar(r, TMetodo::tmSubstituirNFSe);
}

void TDODaNFSeProviderABRASFv2Perfil::TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& r)
{
    if (!LerProprio(r, TMetodo::tmSubstituirNFSe))
        TDODaNFSeProviderABRASFv2::TratarRetornoSubstituiNFSe(r);
}

void TDODaNFSeProviderABRASFv2Perfil::GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& r,
                                                                        const TNFSeParamsResponse& p)
{
    TDODaNFSeProviderABRASFv2::GerarMsgDadosConsultaNFSeporFaixa(r, p);
    Ajustar(r, TMetodo::tmConsultarNFSePorFaixa);
}

void TDODaNFSeProviderABRASFv2Perfil::GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& r,
                                                                               const TNFSeParamsResponse& p)
{
    TDODaNFSeProviderABRASFv2::GerarMsgDadosConsultaNFSeServicoPrestado(r, p);
    Ajustar(r, TMetodo::tmConsultarNFSeServicoPrestado);
}

void TDODaNFSeProviderABRASFv2Perfil::GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& r,
                                                                             const TNFSeParamsResponse& p)
{
    TDODaNFSeProviderABRASFv2::GerarMsgDadosConsultaNFSeServicoTomado(r, p);
    Ajustar(r, TMetodo::tmConsultarNFSeServicoTomado);
}

void RegistrarPerfil(const QString& nomeClasse, const TSoapPerfil& perfil)
{
    const TSoapPerfil* p = &perfil;
    TDODaNFSeXProviderManager::Registrar(nomeClasse, [p](TDODaNFSeX* c) -> std::unique_ptr<IDODaNFSeXProvider> {
        auto provedor = std::make_unique<TDODaNFSeProviderABRASFv2Perfil>(c, *p);
        provedor->Configuracao();
        return provedor;
    });
}

namespace perfil {

QString InserirAntes(const QString& texto, const QString& marca, const QString& inserir)
{
    const qsizetype i = texto.indexOf(marca);
    if (i < 0)
        return texto;
    QString r = texto;
    r.insert(i, inserir);
    return r;
}

const TEmitenteConfNFSe& Emitente(const TDODaNFSeProviderABRASFv2Perfil& p)
{
    return p.Componente().Configuracoes().Geral().Emitente;
}

QString Elemento(const QString& nome, const QString& valor)
{
    return u'<' + nome + u'>' + TDODaNFSeXWebserviceSoapPerfil::TextoXml(valor) + QStringLiteral("</") + nome + u'>';
}

const TDODaXmlNode* Filho(const TDODaXmlNode* no, std::initializer_list<const char*> caminho)
{
    for (const char* nome : caminho) {
        if (!no)
            return nullptr;
        no = no->Filhos().BuscarNomeLocal(QString::fromLatin1(nome));
    }
    return no;
}

QString Texto(const TDODaXmlNode* no, const char* nome)
{
    const TDODaXmlNode* f = Filho(no, {nome});
    return f ? f->GetConteudo().trimmed() : QString();
}

QDateTime DataHora(const TDODaXmlNode* no, const char* nome, TTipoCampoXml tipo)
{
    const TDODaXmlNode* f = Filho(no, {nome});
    if (!f || f->GetConteudo().trimmed().isEmpty())
        return {};
    return ConteudoDoNo(f, tipo).toDateTime();
}

void LerPedidoCancelamento(const TDODaXmlNode* confirmacao, TRetCancelamento& rc, TTipoCampoXml tipo)
{
    rc.DataHora = DataHora(confirmacao, "DataHora", tipo);
    const TDODaXmlNode* ped = Filho(confirmacao, {"Pedido", "InfPedidoCancelamento"});
    rc.Pedido.CodCancel = Texto(ped, "CodigoCancelamento");
    const TDODaXmlNode* d = Filho(ped, {"IdentificacaoNfse"});
    TIdentificacaoNfse& i = rc.Pedido.IdentificacaoNfse;
    i.NumeroNFSe = Texto(d, "Numero");
    if (const TDODaXmlNode* cc = Filho(d, {"CpfCnpj"})) {
        i.CNPJ = Texto(cc, "Cnpj");
        if (i.CNPJ.isEmpty())
            i.CNPJ = Texto(cc, "Cpf");
    } else {
        i.CNPJ = Texto(d, "Cnpj");
    }
    i.InscricaoMunicipal = Texto(d, "InscricaoMunicipal");
    i.CodigoMunicipio = Texto(d, "CodigoMunicipio");
}

void GuardarNFSe(TDODaNFSeProviderABRASFv2Perfil& p, const TDODaXmlNode* composto, const QString& numeroRps)
{
    TNotaFiscal* nota = numeroRps.isEmpty() ? nullptr : p.Componente().NotasFiscais().LocalizarPorRps(numeroRps);
    nota = p.CarregarXmlNfse(nota, composto->GetXmlExterno());
    p.SalvarXmlNfse(*nota);
}

} // namespace perfil

} // namespace doda
