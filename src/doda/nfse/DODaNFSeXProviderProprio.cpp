#include "doda/nfse/DODaNFSeXProviderProprio.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaDFe.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/nfse/DODaNFSeX.h"
#include "doda/nfse/DODaNFSeXConsts.h"

namespace doda {

using namespace DODaNFSeXConsts;

namespace {

QString NFSeXProviderProprioSemDeclaracao(const QString& xml)
{
    QString r = xml;
    if (r.trimmed().startsWith(QLatin1String("<?xml"))) {
        const qsizetype fim = r.indexOf(QLatin1String("?>"));
        if (fim >= 0)
            r.remove(0, fim + 2);
    }
    return r;
}

QString Declaracao(const QString& prefixo, const QString& uri)
{
    if (prefixo.isEmpty())
        return QStringLiteral(" xmlns=\"") + uri + u'"';
    return QStringLiteral(" xmlns:") + prefixo + QStringLiteral("=\"") + uri + u'"';
}

} // namespace

void TDODaNFSeProviderProprio::Configuracao()
{
    TDODaNFSeXProvider::Configuracao();
    ConfigGeral.Layout = TLayout::loProprio;
}

QString TDODaNFSeProviderProprio::TrocarQuebraLinha(const QString& texto, const QString& substituto)
{
    return ChangeLineBreak(texto, substituto);
}

void TDODaNFSeProviderProprio::NaoImplementado(const QString& servico)
{
    AOwner->SetStatus(0);
    throw EDODaDFeException(QStringLiteral("Serviço %1 não implementado para este provedor.").arg(servico));
}

QString TDODaNFSeProviderProprio::NomeAtributoAssinatura() const
{
    return ConfigAssinar.UsarNomeId ? ConfigGeral.NomeId : QStringLiteral("ID");
}

void TDODaNFSeProviderProprio::CalcularNameSpaces(const TDocElement& e, TNFSeParamsResponse& p) const
{
    const TConfigMsgDados& m = ConfigMsgDados;
    p.Prefixo.clear();
    p.Prefixo2.clear();
    p.NameSpace.clear();
    if (!e.xmlns.isEmpty()) {
        p.NameSpace = Declaracao(m.Prefixo, e.xmlns);
        if (!m.Prefixo.isEmpty())
            p.Prefixo = m.Prefixo + u':';
    }
    if (!m.Rps.xmlns.isEmpty()) {
        if (m.Rps.xmlns != e.xmlns && (!m.Prefixo.isEmpty() || !m.PrefixoTS.isEmpty())) {
            p.NameSpace += Declaracao(m.PrefixoTS, m.Rps.xmlns);
            if (!m.PrefixoTS.isEmpty())
                p.Prefixo2 = m.PrefixoTS + u':';
        } else if (!m.PrefixoTS.isEmpty()) {
            p.Prefixo2 = m.PrefixoTS + u':';
        }
    }
}

QString TDODaNFSeProviderProprio::GerarRps(TNotaFiscal& nota, bool assinar, const QString& prefixoTipos)
{
    nota.GerarXML();
    nota.XmlRps = TrocarQuebraLinha(ConverteXMLtoUTF8(nota.XmlRps));
    if (assinar) {
        const QString idAttr = NomeAtributoAssinatura();
        const QString id = AtributoId(nota.XmlRps, ConfigMsgDados.Rps.DocElemento, idAttr);
        nota.XmlRps = AOwner->SSL().Assinar(nota.XmlRps, prefixoTipos + ConfigMsgDados.Rps.DocElemento,
                                            ConfigMsgDados.Rps.InfElemento, QString(), QString(), QString(), idAttr, id);
    }
    SalvarXmlRps(nota);
    return IncluirElementoRps(NFSeXProviderProprioSemDeclaracao(nota.XmlRps));
}

void TDODaNFSeProviderProprio::PrepararEmitir(TNFSeEmiteResponse& r)
{
    TNotasFiscaisNFSe& notas = AOwner->NotasFiscais();
    const int n = notas.Count();
    if (r.Lote.isEmpty())
        r.Erros.Adicionar(X111.codigo(), X111.descricao());
    if (n == 0)
        r.Erros.Adicionar(X002.codigo(), X002.descricao());
    if (n > r.MaxRps)
        r.Erros.Adicionar(QStringLiteral("X003"), QStringLiteral("Conjunto de RPS transmitidos (máximo de %1 RPS) excedido. Quantidade atual: %2")
                                                      .arg(r.MaxRps).arg(n));
    if (n < r.MinRps && r.ModoEnvio != TmodoEnvio::meUnitario)
        r.Erros.Adicionar(QStringLiteral("X005"), QStringLiteral("Conjunto de RPS transmitidos (mínimo de %1 RPS). Quantidade atual: %2")
                                                      .arg(r.MinRps).arg(n));
    if (r.Erros.Count() > 0)
        return;
    for (int i = 0; i < n; ++i)
        if (notas.Items(i)->NFSe().NumeroLote.isEmpty())
            notas.Items(i)->NFSe().NumeroLote = r.Lote;

    const TDocElement& e = r.ModoEnvio == TmodoEnvio::meLoteSincrono ? ConfigMsgDados.LoteRpsSincrono
                           : r.ModoEnvio == TmodoEnvio::meUnitario   ? ConfigMsgDados.GerarNFSe
                                                                     : ConfigMsgDados.LoteRps;
    TNFSeParamsResponse p;
    p.TagEnvio = e.DocElemento;
    CalcularNameSpaces(e, p);
    const bool lote = r.ModoEnvio == TmodoEnvio::meLoteAssincrono || r.ModoEnvio == TmodoEnvio::meLoteSincrono ||
                      r.ModoEnvio == TmodoEnvio::meTeste;
    const bool assinar = (ConfigAssinar.Rps && lote) || (ConfigAssinar.RpsGerarNFSe && r.ModoEnvio == TmodoEnvio::meUnitario);
    QString lista;
    for (int i = 0; i < n; ++i)
        lista += GerarRps(*notas.Items(i), assinar, p.Prefixo2);
    p.NameSpace2 = ConfigMsgDados.NameSpaceNoLote ? p.NameSpace : QString();
    p.Versao = ConfigWebServices.NomeAtributoVersao.isEmpty()
                   ? QString()
                   : u' ' + ConfigWebServices.NomeAtributoVersao + QStringLiteral("=\"") + ConfigWebServices.VersaoMensagem + u'"';
    p.IdAttr = IdLote(r.Lote);
    p.Xml = TrocarQuebraLinha(lista);
    GerarMsgDadosEmitir(r, p);
}

void TDODaNFSeProviderProprio::PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& r)
{
    if (r.PedidoCanc.isEmpty()) {
        r.Erros.Adicionar(X107.codigo(), X107.descricao());
        return;
    }
    TNotasFiscaisNFSe& notas = AOwner->NotasFiscais();
    if (notas.Count() == 0)
        r.Erros.Adicionar(X002.codigo(), X002.descricao());
    if (notas.Count() > 1)
        r.Erros.Adicionar(QStringLiteral("X003"), QStringLiteral("Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: %1")
                                                      .arg(notas.Count()));
    if (r.Erros.Count() > 0)
        return;
    TNFSeParamsResponse p;
    CalcularNameSpaces(ConfigMsgDados.SubstituirNFSe, p);
    p.Xml = GerarRps(*notas.Items(0), ConfigAssinar.RpsSubstituirNFSe, p.Prefixo2);
    if (!ConfigGeral.NomeId.isEmpty())
        p.IdAttr = u' ' + ConfigGeral.NomeId + QStringLiteral("=\"Sub_") +
                   OnlyNumber(notas.Items(0)->NFSe().IdentificacaoRps.Numero) + u'"';
    p.TagEnvio = ConfigMsgDados.SubstituirNFSe.DocElemento;
    GerarMsgDadosSubstituiNFSe(r, p);
}

void TDODaNFSeProviderProprio::GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse&, TNFSeParamsResponse&)
{
    NaoImplementado(QStringLiteral("Gerar MSG Dados Substitui NFSe"));
}

void TDODaNFSeProviderProprio::PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& r)
{
    switch (r.InfConsultaNFSe->tpConsulta) {
    case TtpConsulta::tcPorFaixa:
    case TtpConsulta::tcPorPeriodo:
        r.Metodo = TMetodo::tmConsultarNFSePorFaixa;
        PrepararConsultaNFSeporFaixa(r);
        break;
    case TtpConsulta::tcServicoPrestado:
        r.Metodo = TMetodo::tmConsultarNFSeServicoPrestado;
        PrepararConsultaNFSeServicoPrestado(r);
        break;
    case TtpConsulta::tcServicoTomado:
        r.Metodo = TMetodo::tmConsultarNFSeServicoTomado;
        PrepararConsultaNFSeServicoTomado(r);
        break;
    case TtpConsulta::tcPorChave:
        r.Metodo = TMetodo::tmConsultarNFSePorChave;
        PrepararConsultaNFSeporChave(r);
        break;
    case TtpConsulta::tcPorNumero:
        r.Metodo = TMetodo::tmConsultarNFSe;
        PrepararConsultaNFSeporNumero(r);
        break;
    default:
        r.Metodo = TMetodo::tmConsultarNFSe;
        r.Erros.Adicionar(X001.codigo(), X001.descricao());
    }
}

void TDODaNFSeProviderProprio::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& r)
{
    switch (r.InfConsultaNFSe->tpConsulta) {
    case TtpConsulta::tcPorNumero: TratarRetornoConsultaNFSeporNumero(r); break;
    case TtpConsulta::tcPorFaixa:
    case TtpConsulta::tcPorPeriodo: TratarRetornoConsultaNFSeporFaixa(r); break;
    case TtpConsulta::tcServicoPrestado: TratarRetornoConsultaNFSeServicoPrestado(r); break;
    case TtpConsulta::tcServicoTomado: TratarRetornoConsultaNFSeServicoTomado(r); break;
    case TtpConsulta::tcPorChave: TratarRetornoConsultaNFSeporChave(r); break;
    default: break;
    }
}

void TDODaNFSeProviderProprio::AssinarConsultaNFSeporChave(TNFSeConsultaNFSeResponse& r)
{
    if (!ConfigAssinar.ConsultarNFSePorChave)
        return;
    const TDocElement& e = ConfigMsgDados.ConsultarNFSePorChave;
    const QString idAttr = NomeAtributoAssinatura();
    const QString doc = ConfigMsgDados.Prefixo.isEmpty() ? e.DocElemento : ConfigMsgDados.Prefixo + u':' + e.DocElemento;
    try {
        const QString id = AtributoId(r.ArquivoEnvio, e.DocElemento, idAttr);
        r.ArquivoEnvio = AOwner->SSL().Assinar(r.ArquivoEnvio, doc, e.InfElemento, QString(), QString(), QString(), idAttr, id);
    } catch (const std::exception& ex) {
        const auto* p = dynamic_cast<const platform::Exception*>(&ex);
        r.Erros.Adicionar(X801.codigo(), X801.descricao() + (p ? p->message() : QString::fromUtf8(ex.what())));
    }
}

#define DODA_PROPRIO_NAO_IMPLEMENTADO(Nome, Tipo, Texto)                                               \
    void TDODaNFSeProviderProprio::Nome(Tipo&) { NaoImplementado(QStringLiteral(Texto)); }
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararConsultaSituacao, TNFSeConsultaSituacaoResponse, "Consulta Situação")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararConsultaLoteRps, TNFSeConsultaLoteRpsResponse, "Consulta Lote RPS")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararConsultaNFSeporRps, TNFSeConsultaNFSeporRpsResponse, "ConsultaNFSe Por RPS")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararConsultaLinkNFSe, TNFSeConsultaLinkNFSeResponse, "Preparar Consulta Link NFSe")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararCancelaNFSe, TNFSeCancelaNFSeResponse, "Preparar Cancela NFSe")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararGerarToken, TNFSeGerarTokenResponse, "Preparar Gerar Token")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararEnviarEvento, TNFSeEnviarEventoResponse, "Preparar Enviar Evento")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararConsultarEvento, TNFSeConsultarEventoResponse, "Preparar Consultar Evento")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararConsultarDFe, TNFSeConsultarDFeResponse, "Preparar Consultar DFe")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararConsultarParam, TNFSeConsultarParamResponse, "Preparar Consultar Param")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararConsultarSeqRps, TNFSeConsultarSeqRpsResponse, "Preparar Consultar Seq RPS")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararObterDANFSE, TNFSeObterDANFSEResponse, "Preparar Obter Danfse")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararConsultaNFSeporChave, TNFSeConsultaNFSeResponse, "Prepara Consulta NFSe por Chave")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararConsultaNFSeporNumero, TNFSeConsultaNFSeResponse, "Preparar Consulta NFSe por Numero")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararConsultaNFSeporFaixa, TNFSeConsultaNFSeResponse, "Preparar Consulta NFSe por Faixa")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararConsultaNFSeServicoPrestado, TNFSeConsultaNFSeResponse,
                              "Preparar Consulta NFSe Servico Prestado")
DODA_PROPRIO_NAO_IMPLEMENTADO(PrepararConsultaNFSeServicoTomado, TNFSeConsultaNFSeResponse,
                              "Preparar Consulta NFSe Servico Tomado")
#undef DODA_PROPRIO_NAO_IMPLEMENTADO

} // namespace doda
