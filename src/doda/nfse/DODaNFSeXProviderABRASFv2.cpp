#include "doda/nfse/DODaNFSeXProviderABRASFv2.h"

#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaXml.h"
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/nfse/DODaNFSeX.h"
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/DODaNFSeXLerXmlABRASFv2.h"
#include "doda/nfse/DODaNFSeXNotasFiscais.h"
#include "doda/nfse/DODaNFSeXProviderABRASF.h"

namespace doda {

using namespace DODaNFSeXConsts;
using abrasf::Erro;

namespace {

// The ABRASF national model's schema namespace of layout 2.
const QString kNameSpaceABRASFv2 = QStringLiteral("http://www.abrasf.org.br/nfse.xsd");

const TDODaXmlNode* Filho(const TDODaXmlNode* no, const char* nome)
{
    return no ? no->Filhos().BuscarNomeLocal(QString::fromLatin1(nome)) : nullptr;
}

QString TextoDe(const TDODaXmlNode* no, const char* nome)
{
    const TDODaXmlNode* f = Filho(no, nome);
    return f ? f->GetConteudo().trimmed() : QString();
}

QDateTime DataHoraDe(const TDODaXmlNode* no, const char* nome, TTipoCampoXml tipo)
{
    const TDODaXmlNode* f = Filho(no, nome);
    if (!f || f->GetConteudo().trimmed().isEmpty())
        return {};
    return ConteudoDoNo(f, tipo).toDateTime();
}

QString SemQuebras(const QString& xml)
{
    QString r = xml;
    r.remove(u'\r');
    r.remove(u'\n');
    return r;
}

QString SemDeclaracaoXml(const QString& xml)
{
    const QString d = ObtemDeclaracaoXML(xml.trimmed());
    return d.isEmpty() ? xml : xml.trimmed().mid(d.size());
}

QString Elemento(const QString& prefixo, const QString& nome, const QString& conteudo, const QString& atributos = {})
{
    return u'<' + prefixo + nome + atributos + u'>' + conteudo + QStringLiteral("</") + prefixo + nome + u'>';
}

} // namespace

// Configuration -----------------------------------------------------------------------------------

void TDODaNFSeProviderABRASFv2::Configuracao()
{
    TDODaNFSeXProvider::Configuracao();
    TConfigGeral& g = ConfigGeral;
    g.ModoEnvio = TmodoEnvio::meLoteSincrono;
    g.FaixaComNumeroFinal = false;
    g.Layout = TLayout::loABRASF;
    TDODaNFSeXServicosDispobilizados& s = g.ServicosDisponibilizados;
    s.EnviarLoteAssincrono = s.EnviarLoteSincrono = s.GerarNFSe = s.ConsultarLote = s.ConsultarNFSeRps =
        s.ConsultarNFSePorFaixa = s.ConsultarNFSeServicoPrestado = s.ConsultarNFSeServicoTomado = s.CancelarNFSe =
            s.SubstituirNFSe = true;
    SetXmlNameSpace(kNameSpaceABRASFv2);
    ConfigWebServices.VersaoMensagem = QStringLiteral("2.00");
    ConfigWebServices.VersaoAtributo = QStringLiteral("2.00");
    ConfigWebServices.NomeAtributoVersao = QStringLiteral("versao");
    ConfigMsgDados.Rps.InfElemento = QStringLiteral("InfDeclaracaoPrestacaoServico");
    ConfigMsgDados.Rps.DocElemento = QStringLiteral("Rps");
    ConfigMsgDados.DadosCabecalho = GerarCabecalho(QString());
    ConfigMsgDados.NameSpaceNoLote = false;
    FormatoDataRecebimento = FormatoDataEmissao = FormatoDataHora = TTipoCampoXml::tcxDataHora;
}

std::unique_ptr<TNFSeWClass> TDODaNFSeProviderABRASFv2::NovoGeradorXml(TNFSe& nfse)
{
    auto w = std::make_unique<TNFSeW_ABRASFv2>(this);
    w->FNFSe = &nfse;
    return w;
}

std::unique_ptr<TNFSeRClass> TDODaNFSeProviderABRASFv2::NovoLeitorXml(TNFSe& nfse)
{
    auto r = std::make_unique<TNFSeR_ABRASFv2>(this);
    r->FNFSe = &nfse;
    return r;
}

bool TDODaNFSeProviderABRASFv2::LerIni(const QString& ini, TNFSe& nfse)
{
    auto leitor = NovoLeitorXml(nfse);
    auto* r = dynamic_cast<TNFSeR_ABRASFv2*>(leitor.get());
    if (!r)
        return TDODaNFSeXProvider::LerIni(ini, nfse);
    r->Arquivo = ini;
    return r->LerIni();
}

bool TDODaNFSeProviderABRASFv2::ValidarCredenciais(TNFSeWebserviceResponse& r)
{
    if (ConfigGeral.Autenticacao.RequerChaveAutorizacao &&
        AOwner->Configuracoes().Geral().Emitente.WSChaveAutoriz.trimmed().isEmpty()) {
        Erro(r, X125);
        return false;
    }
    return true;
}

QString TDODaNFSeProviderABRASFv2::GrupoEmitente(const QString& p2) const
{
    const TEmitenteConfNFSe& e = AOwner->Configuracoes().Geral().Emitente;
    return Elemento(p2, QStringLiteral("CpfCnpj"), TagCpfCnpj(e.CNPJ, p2)) + TagInscricaoMunicipal(e.InscMun, p2);
}

QString TDODaNFSeProviderABRASFv2::Pagina(const QString& p1, int pagina) const
{
    return Elemento(p1, QStringLiteral("Pagina"), QString::number(pagina));
}

template <class F>
void TDODaNFSeProviderABRASFv2::LerResposta(TNFSeWebserviceResponse& r, F&& ler)
{
    LerDocumento(r, std::forward<F>(ler));
}

void TDODaNFSeProviderABRASFv2::LerDocumento(TNFSeWebserviceResponse& r, const std::function<void(TNo)>& ler)
{
    if (r.ArquivoRetorno.isEmpty()) {
        Erro(r, X201);
        return;
    }
    try {
        TDODaXmlDocument documento;
        documento.CarregarTexto(r.ArquivoRetorno);
        ler(documento.Raiz());
    } catch (const std::exception& e) {
        Erro(r, X999, abrasf::Mensagem(e));
    }
}

// Answer messages ---------------------------------------------------------------------------------

bool TDODaNFSeProviderABRASFv2::VerificarAlerta(const QString& codigo, const QString& mensagem, const QString& correcao)
{
    return (!mensagem.isEmpty() || !correcao.isEmpty()) && codigo.contains(QLatin1String("L000"));
}

bool TDODaNFSeProviderABRASFv2::VerificarErro(const QString& codigo, const QString& mensagem, const QString& correcao)
{
    // An entry that carries only a code is still a rejection: it is kept as an error so that the
    // answer is not taken for a success.
    if (mensagem.isEmpty() && correcao.isEmpty())
        return !codigo.isEmpty() && !codigo.contains(QLatin1String("L000"));
    return !codigo.contains(QLatin1String("L000"));
}

void TDODaNFSeProviderABRASFv2::LerListaMensagens(TNo lista, const QString& mensagem, TNFSeWebserviceResponse& r)
{
    if (!lista)
        return;
    std::vector<TDODaXmlNode*> entradas = lista->Filhos().BuscarTodosNomeLocal(mensagem);
    if (entradas.empty())
        entradas.push_back(const_cast<TDODaXmlNode*>(lista));
    for (const TDODaXmlNode* e : entradas) {
        const QString codigo = TextoDe(e, "Codigo");
        const QString texto = TextoDe(e, "Mensagem");
        const QString correcao = TextoDe(e, "Correcao");
        if (codigo.isEmpty() && texto.isEmpty())
            continue;
        TNFSeEventoCollection* destino = nullptr;
        if (VerificarAlerta(codigo, texto, correcao))
            destino = &r.Alertas;
        else if (VerificarErro(codigo, texto, correcao))
            destino = &r.Erros;
        if (destino)
            destino->Adicionar(codigo, texto)->Correcao = correcao;
    }
}

void TDODaNFSeProviderABRASFv2::ProcessarMensagemErros(TNo raiz, TNFSeWebserviceResponse& r, const QString& lista,
                                                       const QString& mensagem)
{
    if (!raiz)
        return;
    const TDODaXmlNode* l = raiz->Filhos().BuscarNomeLocal(lista);
    if (!l)
        l = Filho(raiz, "MensagemRetorno");
    LerListaMensagens(l, mensagem, r);
    LerListaMensagens(Filho(raiz, "ListaMensagemRetornoLote"), mensagem, r);
    if (const TDODaXmlNode* w = Filho(raiz, "ListaMensagemAlertaRetorno")) {
        const std::vector<TDODaXmlNode*> alertas = w->Filhos().BuscarTodosNomeLocal(mensagem);
        if (alertas.empty()) {
            const QString texto = TextoDe(w, "Mensagem");
            if (!texto.isEmpty())
                r.Alertas.Adicionar(TextoDe(w, "Codigo"), texto)->Correcao = TextoDe(w, "Correcao");
        }
        for (const TDODaXmlNode* a : alertas) {
            const QString texto = TextoDe(a, "Mensagem");
            if (!texto.isEmpty())
                r.Alertas.Adicionar(TextoDe(a, "Codigo"), texto)->Correcao = TextoDe(a, "Correcao");
        }
    }
}

// Emission ----------------------------------------------------------------------------------------

void TDODaNFSeProviderABRASFv2::PrepararEmitir(TNFSeEmiteResponse& r)
{
    if (!ValidarCredenciais(r))
        return;
    TNotasFiscaisNFSe& notas = AOwner->NotasFiscais();
    if (r.Lote.isEmpty())
        Erro(r, X111);
    if (notas.Count() == 0)
        Erro(r, X002);
    if (notas.Count() > r.MaxRps)
        r.Erros.Adicionar(QStringLiteral("X003"), DescricaoX003(r.MaxRps, notas.Count()));
    if (notas.Count() < r.MinRps && r.ModoEnvio != TmodoEnvio::meUnitario)
        r.Erros.Adicionar(QStringLiteral("X005"), DescricaoX005(r.MinRps, notas.Count()));
    if (r.Erros.Count() > 0)
        return;

    const TDocElement& e = r.ModoEnvio == TmodoEnvio::meLoteSincrono ? ConfigMsgDados.LoteRpsSincrono
                           : r.ModoEnvio == TmodoEnvio::meUnitario   ? ConfigMsgDados.GerarNFSe
                                                                     : ConfigMsgDados.LoteRps;
    const abrasf::TPrefixos px = abrasf::Prefixos(ConfigMsgDados, e);
    const QString idAttr = abrasf::NomeAtributoId(ConfigAssinar, ConfigGeral);
    const bool assinar = (ConfigAssinar.Rps && r.ModoEnvio != TmodoEnvio::meUnitario) ||
                         (ConfigAssinar.RpsGerarNFSe && r.ModoEnvio == TmodoEnvio::meUnitario);
    QString corpo;
    for (int i = 0; i < notas.Count(); ++i) {
        TNotaFiscal& nota = *notas.Items(i);
        QString rps = SemQuebras(nota.GerarXML());
        if (assinar) {
            try {
                const QString sigId = AtributoId(rps, ConfigMsgDados.Rps.DocElemento, idAttr);
                rps = AOwner->SSL().Assinar(rps, px.P2 + ConfigMsgDados.Rps.DocElemento, ConfigMsgDados.Rps.InfElemento,
                                            QString(), QString(), QString(), idAttr, sigId);
            } catch (const std::exception& ex) {
                Erro(r, X801, abrasf::Mensagem(ex));
                return;
            }
        }
        nota.XmlRps = rps;
        SalvarXmlRps(nota);
        corpo += IncluirElementoRps(SemDeclaracaoXml(rps));
    }

    TNFSeParamsResponse p;
    p.Xml = SemQuebras(corpo);
    p.TagEnvio = e.DocElemento;
    p.Prefixo = px.P1;
    p.Prefixo2 = px.P2;
    p.NameSpace = px.NS;
    p.NameSpace2 = ConfigMsgDados.NameSpaceNoLote ? px.NS : QString();
    if (!ConfigWebServices.NomeAtributoVersao.isEmpty())
        p.Versao = u' ' + ConfigWebServices.NomeAtributoVersao + QStringLiteral("=\"") +
                   ConfigWebServices.VersaoMensagem + u'"';
    p.IdAttr = IdLote(r.Lote);
    GerarMsgDadosEmitir(r, p);
}

void TDODaNFSeProviderABRASFv2::GerarMsgDadosEmitir(TNFSeEmiteResponse& r, const TNFSeParamsResponse& p)
{
    if (r.ModoEnvio == TmodoEnvio::meUnitario) {
        r.ArquivoEnvio = Elemento(p.Prefixo, p.TagEnvio, p.Xml, p.NameSpace);
        return;
    }
    QString emitente = GrupoEmitente(p.Prefixo2);
    if (ConfigMsgDados.ConsultaComPrestador)
        emitente = Elemento(p.Prefixo2, QStringLiteral("Prestador"), emitente);
    const QString lote = Elemento(p.Prefixo2, QStringLiteral("NumeroLote"), abrasf::Texto(r.Lote)) + emitente +
                         Elemento(p.Prefixo2, QStringLiteral("QuantidadeRps"),
                                  QString::number(AOwner->NotasFiscais().Count())) +
                         Elemento(p.Prefixo2, QStringLiteral("ListaRps"), p.Xml);
    r.ArquivoEnvio = Elemento(p.Prefixo, p.TagEnvio,
                              Elemento(p.Prefixo, QStringLiteral("LoteRps"), lote, p.NameSpace2 + p.IdAttr + p.Versao),
                              p.NameSpace);
}

void TDODaNFSeProviderABRASFv2::TratarRetornoEmitir(TNFSeEmiteResponse& r)
{
    LerResposta(r, [&](TNo raiz) {
        ProcessarMensagemErros(raiz, r);
        r.Data = DataHoraDe(raiz, "DataRecebimento", FormatoDataRecebimento);
        r.Protocolo = TextoDe(raiz, "Protocolo");
        if (r.ModoEnvio != TmodoEnvio::meLoteSincrono && r.ModoEnvio != TmodoEnvio::meUnitario)
            return;
        const TDODaXmlNode* lista = Filho(raiz, "ListaNfse");
        if (!lista) {
            Erro(r, X202);
            return;
        }
        ProcessarMensagemErros(lista, r);
        const std::vector<TDODaXmlNode*> compostos = lista->Filhos().BuscarTodosNomeLocal(QStringLiteral("CompNfse"));
        if (compostos.empty()) {
            Erro(r, X203);
            return;
        }
        TNotasFiscaisNFSe& notas = AOwner->NotasFiscais();
        for (const TDODaXmlNode* c : compostos) {
            const TDODaXmlNode* inf = Filho(Filho(c, "Nfse"), "InfNfse");
            if (!inf)
                return;
            r.ChaveAcesso = TextoDe(inf, "ChaveAcesso");
            r.NumeroNota = TextoDe(inf, "Numero");
            r.CodigoVerificacao = TextoDe(inf, "CodigoVerificacao");
            r.Data = DataHoraDe(inf, "DataEmissao", FormatoDataEmissao);
            const TDODaXmlNode* d = Filho(inf, "DeclaracaoPrestacaoServico");
            if (!d)
                d = Filho(inf, "Rps");
            const TDODaXmlNode* x = Filho(d, "InfDeclaracaoPrestacaoServico");
            if (!x)
                return;
            QString numeroRps, serieRps;
            if (const TDODaXmlNode* rps = Filho(x, "Rps")) {
                const TDODaXmlNode* id = Filho(rps, "IdentificacaoRps");
                if (!id)
                    return;
                numeroRps = TextoDe(id, "Numero");
                serieRps = TextoDe(id, "Serie");
            }
            TNotaFiscal* nota = !numeroRps.isEmpty() ? notas.LocalizarPorRps(numeroRps) : notas.LocalizarPorNFSe(r.NumeroNota);
            TNFSeResumoCollectionItem* resumo = r.Resumos.New();
            resumo->NumeroNota = r.NumeroNota;
            resumo->CodigoVerificacao = r.CodigoVerificacao;
            resumo->NumeroRps = numeroRps;
            resumo->SerieRps = serieRps;
            resumo->ChaveAcesso = r.ChaveAcesso;
            nota = CarregarXmlNfse(nota, c->GetXmlExterno());
            SalvarXmlNfse(*nota);
            resumo->NomeArq = nota->NomeArq;
        }
    });
}

// Lot situation: not offered by the layout --------------------------------------------------------

void TDODaNFSeProviderABRASFv2::PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse&)
{
    abrasf::Recusar(AOwner, "Preparar Consulta Situacao");
}

void TDODaNFSeProviderABRASFv2::TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse&)
{
    abrasf::Recusar(AOwner, "Tratar Retorno Consulta Situacao", false);
}

// Returned NFS-e ----------------------------------------------------------------------------------

void TDODaNFSeProviderABRASFv2::LerCancelamento(TNo composto, TNFSeWebserviceResponse& r)
{
    const TDODaXmlNode* d = Filho(composto, "NfseCancelamento");
    if (!d)
        return;
    const TDODaXmlNode* k = Filho(d, "Confirmacao");
    if (!k)
        k = Filho(d, "ConfirmacaoCancelamento");
    if (k) {
        r.DataCanc = DataHoraDe(k, "DataHora", FormatoDataHora);
        r.SucessoCanc = r.DataCanc.isValid();
    }
    r.DescSituacao.clear();
    if (r.DataCanc.isValid() && r.SucessoCanc)
        r.DescSituacao = QStringLiteral("Nota Cancelada");
}

void TDODaNFSeProviderABRASFv2::LerSubstituicao(TNo composto, TNFSeWebserviceResponse& r)
{
    const TDODaXmlNode* s = Filho(composto, "NfseSubstituicao");
    if (!s)
        return;
    QString substituidora;
    if (const TDODaXmlNode* sn = Filho(s, "SubstituicaoNfse"))
        substituidora = TextoDe(sn, "NfseSubstituidora");
    if (auto* sub = dynamic_cast<TNFSeSubstituiNFSeResponse*>(&r))
        sub->NumeroNfseSubstituidora = substituidora;
    if (!substituidora.isEmpty())
        r.DescSituacao = QStringLiteral("Nota Substituida");
}

bool TDODaNFSeProviderABRASFv2::LerUmaNFSe(TNo nfse, TNo composto, TNFSeWebserviceResponse& r,
                                           bool comIdentificacaoPropria, QString* codigoVerificacao)
{
    const TDODaXmlNode* inf = Filho(nfse, "InfNfse");
    if (!inf)
        return false;
    const QString numero = TextoDe(inf, "Numero");
    const QString codigo = TextoDe(inf, "CodigoVerificacao");
    const QDateTime data = DataHoraDe(inf, "DataEmissao", FormatoDataEmissao);
    const TDODaXmlNode* id = comIdentificacaoPropria ? Filho(inf, "IdentificacaoRps") : nullptr;
    if (!id) {
        const TDODaXmlNode* d = Filho(inf, "DeclaracaoPrestacaoServico");
        if (!d)
            d = Filho(inf, "Rps");
        const TDODaXmlNode* x = Filho(d, "InfDeclaracaoPrestacaoServico");
        if (!x)
            return false;
        id = Filho(Filho(x, "Rps"), "IdentificacaoRps");
    }
    const QString numeroRps = TextoDe(id, "Numero");
    const QString serieRps = TextoDe(id, "Serie");
    TNFSeResumoCollectionItem* resumo = r.Resumos.New();
    resumo->NumeroNota = numero;
    resumo->Data = data;
    resumo->CodigoVerificacao = codigo;
    resumo->NumeroRps = numeroRps;
    resumo->SerieRps = serieRps;
    r.NumeroNota = numero;
    if (codigoVerificacao)
        *codigoVerificacao = codigo;
    else
        r.CodVerificacao = codigo;
    r.NumeroRpsRetornado = numeroRps;
    r.SerieRpsRetornada = serieRps;
    TNotasFiscaisNFSe& notas = AOwner->NotasFiscais();
    TNotaFiscal* nota = numeroRps.toInt() >= 1 ? notas.LocalizarPorRps(numeroRps) : notas.LocalizarPorNFSe(numero);
    nota = CarregarXmlNfse(nota, composto->GetXmlExterno());
    SalvarXmlNfse(*nota);
    resumo->NomeArq = nota->NomeArq;
    resumo->Link = nota->NFSe().Link;
    r.Link = nota->NFSe().Link;
    return true;
}

// Lot query ---------------------------------------------------------------------------------------

void TDODaNFSeProviderABRASFv2::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r)
{
    if (!ValidarCredenciais(r))
        return;
    if (r.Protocolo.isEmpty()) {
        Erro(r, X101);
        return;
    }
    const TDocElement& e = ConfigMsgDados.ConsultarLote;
    const abrasf::TPrefixos px = abrasf::Prefixos(ConfigMsgDados, e);
    TNFSeParamsResponse p;
    p.TagEnvio = e.DocElemento;
    p.Prefixo = px.P1;
    p.Prefixo2 = px.P2;
    p.NameSpace = px.NS;
    GerarMsgDadosConsultaLoteRps(r, p);
}

void TDODaNFSeProviderABRASFv2::GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r,
                                                             const TNFSeParamsResponse& p)
{
    QString corpo = Elemento(p.Prefixo, QStringLiteral("Prestador"), GrupoEmitente(p.Prefixo2)) +
                    Elemento(p.Prefixo, QStringLiteral("Protocolo"), abrasf::Texto(r.Protocolo));
    if (ConfigMsgDados.ConsultaLoteComNumero)
        corpo += Elemento(p.Prefixo, QStringLiteral("NumeroLote"), abrasf::Texto(r.Lote));
    r.ArquivoEnvio = Elemento(p.Prefixo, p.TagEnvio, corpo, p.NameSpace);
}

void TDODaNFSeProviderABRASFv2::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r)
{
    LerResposta(r, [&](TNo raiz) {
        r.Situacao = QStringLiteral("3");
        ProcessarMensagemErros(raiz, r);
        r.Situacao = TextoDe(raiz, "Situacao");
        if (r.Situacao.isEmpty())
            r.Situacao = TextoDe(raiz, "SituacaoLoteRps");
        const TDODaXmlNode* lista = Filho(raiz, "ListaNfse");
        if (!lista) {
            Erro(r, X202);
            return;
        }
        ProcessarMensagemErros(lista, r);
        const auto compostos = lista->Filhos().BuscarTodosNomeLocal(QStringLiteral("CompNfse"));
        if (compostos.empty()) {
            Erro(r, X203);
            return;
        }
        for (const TDODaXmlNode* c : compostos) {
            LerCancelamento(c, r);
            LerSubstituicao(c, r);
            const TDODaXmlNode* n = Filho(c, "Nfse");
            if (!n || !LerUmaNFSe(n, c, r, true, &r.CodigoVerificacao)) {
                Erro(r, X203);
                return;
            }
            r.Situacao = QStringLiteral("4");
        }
    });
}

// Query by RPS ------------------------------------------------------------------------------------

void TDODaNFSeProviderABRASFv2::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r)
{
    if (!ValidarCredenciais(r))
        return;
    if (r.NumeroRps.isEmpty()) {
        Erro(r, X102);
        return;
    }
    const TDocElement& e = ConfigMsgDados.ConsultarNFSeRps;
    const abrasf::TPrefixos px = abrasf::Prefixos(ConfigMsgDados, e);
    TNFSeParamsResponse p;
    p.TagEnvio = e.DocElemento;
    p.Prefixo = px.P1;
    p.Prefixo2 = px.P2;
    p.NameSpace = px.NS;
    GerarMsgDadosConsultaNFSeporRps(r, p);
}

void TDODaNFSeProviderABRASFv2::GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r,
                                                                const TNFSeParamsResponse& p)
{
    const QString id = Elemento(p.Prefixo2, QStringLiteral("Numero"), abrasf::Texto(r.NumeroRps)) +
                       Elemento(p.Prefixo2, QStringLiteral("Serie"), abrasf::Texto(r.SerieRps)) +
                       Elemento(p.Prefixo2, QStringLiteral("Tipo"), abrasf::Texto(r.TipoRps));
    r.ArquivoEnvio = Elemento(p.Prefixo, p.TagEnvio,
                              Elemento(p.Prefixo, QStringLiteral("IdentificacaoRps"), id) +
                                  Elemento(p.Prefixo, QStringLiteral("Prestador"), GrupoEmitente(p.Prefixo2)),
                              p.NameSpace);
}

void TDODaNFSeProviderABRASFv2::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r)
{
    LerResposta(r, [&](TNo raiz) {
        ProcessarMensagemErros(raiz, r);
        const TDODaXmlNode* lista = Filho(raiz, "ListaNfse");
        const TDODaXmlNode* c = Filho(lista ? lista : raiz, "CompNfse");
        if (!c) {
            Erro(r, X203);
            return;
        }
        LerCancelamento(c, r);
        LerSubstituicao(c, r);
        const TDODaXmlNode* n = Filho(c, "Nfse");
        if (!n) {
            Erro(r, X203);
            return;
        }
        const TDODaXmlNode* inf = Filho(n, "InfNfse");
        if (!inf)
            return;
        r.NumeroNota = TextoDe(inf, "Numero");
        r.CodigoVerificacao = TextoDe(inf, "CodigoVerificacao");
        r.Data = DataHoraDe(inf, "DataEmissao", FormatoDataEmissao);
        TNotasFiscaisNFSe& notas = AOwner->NotasFiscais();
        TNotaFiscal* nota = notas.LocalizarPorNFSe(r.NumeroNota);
        if (!nota) {
            const TDODaXmlNode* d = Filho(inf, "DeclaracaoPrestacaoServico");
            if (!d)
                d = Filho(inf, "Rps");
            const TDODaXmlNode* x = Filho(d, "InfDeclaracaoPrestacaoServico");
            if (!x)
                return;
            if (const TDODaXmlNode* rps = Filho(x, "Rps")) {
                r.Situacao = QString::number(TextoDe(rps, "Status").toInt());
                const TDODaXmlNode* id = Filho(rps, "IdentificacaoRps");
                if (!id)
                    return;
                nota = notas.LocalizarPorRps(TextoDe(id, "Numero"));
            }
        }
        nota = CarregarXmlNfse(nota, c->GetXmlExterno());
        SalvarXmlNfse(*nota);
    });
}

// NFS-e query families ----------------------------------------------------------------------------

void TDODaNFSeProviderABRASFv2::PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& r)
{
    if (!ValidarCredenciais(r))
        return;
    switch (r.InfConsultaNFSe->tpConsulta) {
    case TtpConsulta::tcPorNumero:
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
    default:
        Erro(r, X001);
    }
}

void TDODaNFSeProviderABRASFv2::PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& r)
{
    r.Metodo = TMetodo::tmConsultarNFSePorFaixa;
    const TInfConsultaNFSe& c = *r.InfConsultaNFSe;
    const abrasf::TPrefixos px = abrasf::Prefixos(ConfigMsgDados, ConfigMsgDados.ConsultarNFSePorFaixa);
    const QString inicial = OnlyNumber(c.NumeroIniNFSe);
    const QString final_ = OnlyNumber(c.NumeroFinNFSe);
    QString faixa = Elemento(px.P2, QStringLiteral("NumeroNfseInicial"), inicial);
    if (inicial != final_ || ConfigGeral.FaixaComNumeroFinal)
        faixa += Elemento(px.P2, QStringLiteral("NumeroNfseFinal"), final_);
    TNFSeParamsResponse p;
    p.Xml = Elemento(px.P1, QStringLiteral("Faixa"), faixa);
    p.Prefixo = px.P1;
    p.Prefixo2 = px.P2;
    p.NameSpace = px.NS;
    GerarMsgDadosConsultaNFSeporFaixa(r, p);
}

void TDODaNFSeProviderABRASFv2::GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& r,
                                                                  const TNFSeParamsResponse& p)
{
    r.ArquivoEnvio = Elemento(p.Prefixo, QStringLiteral("ConsultarNfseFaixaEnvio"),
                              Elemento(p.Prefixo, QStringLiteral("Prestador"), GrupoEmitente(p.Prefixo2)) + p.Xml +
                                  Pagina(p.Prefixo, r.InfConsultaNFSe->Pagina),
                              p.NameSpace);
}

namespace {

// The optional parts of the rendered and taken services queries.
QString CorpoServicos(const TInfConsultaNFSe& c, const abrasf::TPrefixos& px, bool comPrestador,
                      const std::function<QString(const QString&, const QString&)>& grupo)
{
    QString corpo;
    const QString numero = OnlyNumber(c.NumeroIniNFSe);
    if (!numero.isEmpty())
        corpo += Elemento(px.P1, QStringLiteral("NumeroNfse"), numero);
    if (c.DataInicial.isValid() && c.DataFinal.isValid()) {
        const QString datas =
            Elemento(px.P1, QStringLiteral("DataInicial"), c.DataInicial.toString(QStringLiteral("yyyy-MM-dd"))) +
            Elemento(px.P1, QStringLiteral("DataFinal"), c.DataFinal.toString(QStringLiteral("yyyy-MM-dd")));
        corpo += Elemento(px.P1,
                          c.tpPeriodo == TtpPeriodo::tpCompetencia ? QStringLiteral("PeriodoCompetencia")
                                                                   : QStringLiteral("PeriodoEmissao"),
                          datas);
    }
    if (comPrestador && !c.CpfCnpjPrestador.isEmpty())
        corpo += Elemento(px.P1, QStringLiteral("Prestador"), grupo(c.CpfCnpjPrestador, c.InscMunPrestador));
    if (!c.CpfCnpjTomador.isEmpty())
        corpo += Elemento(px.P1, QStringLiteral("Tomador"), grupo(c.CpfCnpjTomador, c.InscMunTomador));
    if (!c.CpfCnpjIntermediario.isEmpty())
        corpo += Elemento(px.P1, QStringLiteral("Intermediario"), grupo(c.CpfCnpjIntermediario, c.InscMunIntermediario));
    return corpo;
}

} // namespace

void TDODaNFSeProviderABRASFv2::PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& r)
{
    r.Metodo = TMetodo::tmConsultarNFSeServicoPrestado;
    const abrasf::TPrefixos px = abrasf::Prefixos(ConfigMsgDados, ConfigMsgDados.ConsultarNFSeServicoPrestado);
    TNFSeParamsResponse p;
    p.Xml = CorpoServicos(*r.InfConsultaNFSe, px, false, [&](const QString& doc, const QString& im) {
        return Elemento(px.P2, QStringLiteral("CpfCnpj"), TagCpfCnpj(doc, px.P2)) + TagInscricaoMunicipal(im, px.P2);
    });
    p.Prefixo = px.P1;
    p.Prefixo2 = px.P2;
    p.NameSpace = px.NS;
    GerarMsgDadosConsultaNFSeServicoPrestado(r, p);
}

void TDODaNFSeProviderABRASFv2::GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& r,
                                                                         const TNFSeParamsResponse& p)
{
    r.ArquivoEnvio = Elemento(p.Prefixo, QStringLiteral("ConsultarNfseServicoPrestadoEnvio"),
                              Elemento(p.Prefixo, QStringLiteral("Prestador"), GrupoEmitente(p.Prefixo2)) + p.Xml +
                                  Pagina(p.Prefixo, r.InfConsultaNFSe->Pagina),
                              p.NameSpace);
}

void TDODaNFSeProviderABRASFv2::PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& r)
{
    r.Metodo = TMetodo::tmConsultarNFSeServicoTomado;
    const abrasf::TPrefixos px = abrasf::Prefixos(ConfigMsgDados, ConfigMsgDados.ConsultarNFSeServicoTomado);
    TNFSeParamsResponse p;
    p.Xml = CorpoServicos(*r.InfConsultaNFSe, px, true, [&](const QString& doc, const QString& im) {
        return Elemento(px.P2, QStringLiteral("CpfCnpj"), TagCpfCnpj(doc, px.P2)) + TagInscricaoMunicipal(im, px.P2);
    });
    p.Prefixo = px.P1;
    p.Prefixo2 = px.P2;
    p.NameSpace = px.NS;
    GerarMsgDadosConsultaNFSeServicoTomado(r, p);
}

void TDODaNFSeProviderABRASFv2::GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& r,
                                                                       const TNFSeParamsResponse& p)
{
    r.ArquivoEnvio = Elemento(p.Prefixo, QStringLiteral("ConsultarNfseServicoTomadoEnvio"),
                              Elemento(p.Prefixo, QStringLiteral("Consulente"), GrupoEmitente(p.Prefixo2)) + p.Xml +
                                  Pagina(p.Prefixo, r.InfConsultaNFSe->Pagina),
                              p.NameSpace);
}

void TDODaNFSeProviderABRASFv2::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& r)
{
    AOwner->NotasFiscais().Clear();
    LerResposta(r, [&](TNo raiz) {
        ProcessarMensagemErros(raiz, r);
        const TDODaXmlNode* lista = Filho(raiz, "ListaNfse");
        if (!lista) {
            Erro(r, X202);
            return;
        }
        ProcessarMensagemErros(lista, r);
        const auto compostos = lista->Filhos().BuscarTodosNomeLocal(QStringLiteral("CompNfse"));
        if (compostos.empty()) {
            Erro(r, X203);
            return;
        }
        for (const TDODaXmlNode* c : compostos) {
            LerCancelamento(c, r);
            LerSubstituicao(c, r);
            const TDODaXmlNode* n = Filho(c, "Nfse");
            if (!n)
                return;
            if (!LerUmaNFSe(n, c, r, false, nullptr)) {
                Erro(r, X203);
                return;
            }
        }
    });
}

// Cancellation ------------------------------------------------------------------------------------

void TDODaNFSeProviderABRASFv2::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& r)
{
    if (!ValidarCredenciais(r))
        return;
    const TInfCancelamento& c = *r.InfCancelamento;
    if (c.NumeroNFSe.isEmpty()) {
        Erro(r, X108);
        return;
    }
    if (c.CodigoCancelamento.isEmpty()) {
        Erro(r, X109);
        return;
    }
    const TDocElement& e = ConfigMsgDados.CancelarNFSe;
    abrasf::TPrefixos px = abrasf::PrefixosDoElemento(ConfigMsgDados, e);
    TNFSeParamsResponse p;
    p.NameSpace2 = px.NS;
    abrasf::CompletarPrefixos(ConfigMsgDados, e, px);
    const TEmitenteConfNFSe& em = AOwner->Configuracoes().Geral().Emitente;
    p.IdAttr = IdCancelamento(OnlyAlphaNum(em.CNPJ), OnlyNumber(em.InscMun), c.NumeroNFSe);
    if (ConfigGeral.CancelamentoExigeSerie) {
        if (c.SerieNFSe.isEmpty()) {
            Erro(r, X112);
            return;
        }
        p.Serie = Elemento(px.P2, QStringLiteral("Serie"), abrasf::Texto(c.SerieNFSe.trimmed()));
    }
    if (ConfigGeral.CancelamentoExigeMotivo) {
        if (c.MotivoCancelamento.isEmpty()) {
            Erro(r, X110);
            return;
        }
        p.Motivo = Elemento(px.P1, QStringLiteral("MotivoCancelamento"), abrasf::Texto(c.MotivoCancelamento.trimmed()));
    }
    if (ConfigGeral.CancelamentoExigeCodVerificacao) {
        if (c.CodigoVerificacao.isEmpty()) {
            Erro(r, X117);
            return;
        }
        p.CodigoVerificacao =
            Elemento(px.P1, QStringLiteral("CodigoVerificacao"), abrasf::Texto(c.CodigoVerificacao.trimmed()));
    }
    p.Prefixo = px.P1;
    p.Prefixo2 = px.P2;
    p.NameSpace = px.NS;
    GerarMsgDadosCancelaNFSe(r, p);
}

void TDODaNFSeProviderABRASFv2::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& r, const TNFSeParamsResponse& p)
{
    const TInfCancelamento& c = *r.InfCancelamento;
    const TEmitenteConfNFSe& em = AOwner->Configuracoes().Geral().Emitente;
    const QString& p2 = p.Prefixo2;
    const QString identificacao =
        Elemento(p2, QStringLiteral("Numero"), abrasf::Texto(c.NumeroNFSe)) + p.Serie +
        Elemento(p2, QStringLiteral("CpfCnpj"), TagCpfCnpj(em.CNPJ, p2)) + TagInscricaoMunicipal(em.InscMun, p2) +
        Elemento(p2, QStringLiteral("CodigoMunicipio"), QString::number(c.CodigoMunicipio)) + p.CodigoVerificacao;
    const QString inf = Elemento(p2, QStringLiteral("IdentificacaoNfse"), identificacao) +
                        Elemento(p2, QStringLiteral("CodigoCancelamento"), abrasf::Texto(c.CodigoCancelamento)) +
                        p.Motivo;
    r.ArquivoEnvio = Elemento(
        p.Prefixo, QStringLiteral("CancelarNfseEnvio"),
        Elemento(p2, QStringLiteral("Pedido"), Elemento(p2, QStringLiteral("InfPedidoCancelamento"), inf, p.IdAttr + p.NameSpace2)),
        p.NameSpace);
}

void TDODaNFSeProviderABRASFv2::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& r)
{
    LerResposta(r, [&](TNo raiz) {
        ProcessarMensagemErros(raiz, r);
        const TDODaXmlNode* ret = Filho(raiz, "RetCancelamento");
        if (!ret)
            ret = Filho(raiz, "RetornoCancelamento");
        if (!ret) {
            Erro(r, X209);
            return;
        }
        ProcessarMensagemErros(ret, r);
        const TDODaXmlNode* n = Filho(ret, "NfseCancelamento");
        if (!n) {
            Erro(r, X210);
            return;
        }
        if (const TDODaXmlNode* k = Filho(n, "Confirmacao"))
            n = k;
        else if (const TDODaXmlNode* k2 = Filho(n, "ConfirmacaoCancelamento"))
            n = k2;
        TRetCancelamento& rc = *r.RetCancelamento;
        rc.DataHora = DataHoraDe(n, "DataHora", FormatoDataHora);
        const TDODaXmlNode* pedido = Filho(n, "Pedido");
        if (!pedido)
            pedido = Filho(n, "PedidoCancelamento");
        if (pedido)
            n = pedido;
        const auto fim = [&] {
            if (rc.DataHora.isValid()) {
                rc.Sucesso = QStringLiteral("Sim");
                rc.Situacao = QStringLiteral("Cancelado");
            } else {
                rc.Sucesso.clear();
                rc.Situacao.clear();
            }
        };
        const TDODaXmlNode* inf = Filho(n, "InfPedidoCancelamento");
        if (!inf)
            return fim();
        rc.Pedido.InfID.ID = LerAtributo(inf->Atributos().Buscar(abrasf::NomeAtributoId(ConfigAssinar, ConfigGeral)));
        rc.Pedido.CodCancel = TextoDe(inf, "CodigoCancelamento");
        const TDODaXmlNode* id = Filho(inf, "IdentificacaoNfse");
        if (!id)
            return fim();
        TIdentificacaoNfse& i = rc.Pedido.IdentificacaoNfse;
        i.NumeroNFSe = TextoDe(id, "Numero");
        if (const TDODaXmlNode* cc = Filho(id, "CpfCnpj")) {
            i.CNPJ = TextoDe(cc, "Cnpj");
            if (i.CNPJ.isEmpty())
                i.CNPJ = TextoDe(cc, "Cpf");
        } else {
            i.CNPJ = TextoDe(id, "Cnpj");
        }
        i.InscricaoMunicipal = TextoDe(id, "InscricaoMunicipal");
        i.CodigoMunicipio = TextoDe(id, "CodigoMunicipio");
        fim();
    });
}

// Substitution ------------------------------------------------------------------------------------

void TDODaNFSeProviderABRASFv2::PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& r)
{
    if (!ValidarCredenciais(r))
        return;
    if (r.PedidoCanc.isEmpty()) {
        Erro(r, X107);
        return;
    }
    TNotasFiscaisNFSe& notas = AOwner->NotasFiscais();
    if (notas.Count() == 0)
        Erro(r, X002);
    if (notas.Count() > 1)
        r.Erros.Adicionar(QStringLiteral("X003"), DescricaoX003(1, notas.Count()));
    if (r.Erros.Count() > 0)
        return;
    const TDocElement& e = ConfigMsgDados.SubstituirNFSe;
    const abrasf::TPrefixos px = abrasf::Prefixos(ConfigMsgDados, e);
    TNotaFiscal& nota = *notas.Items(0);
    QString rps = SemQuebras(nota.GerarXML());
    if (ConfigAssinar.RpsSubstituirNFSe) {
        const QString idAttr = abrasf::NomeAtributoId(ConfigAssinar, ConfigGeral);
        try {
            const QString sigId = AtributoId(rps, ConfigMsgDados.Rps.DocElemento, idAttr);
            rps = AOwner->SSL().Assinar(rps, px.P2 + ConfigMsgDados.Rps.DocElemento, ConfigMsgDados.Rps.InfElemento,
                                        QString(), QString(), QString(), idAttr, sigId);
        } catch (const std::exception& ex) {
            Erro(r, X801, abrasf::Mensagem(ex));
            return;
        }
    }
    nota.XmlRps = rps;
    SalvarXmlRps(nota);
    TNFSeParamsResponse p;
    p.Xml = IncluirElementoRps(SemDeclaracaoXml(rps));
    p.TagEnvio = e.DocElemento;
    p.Prefixo = px.P1;
    p.Prefixo2 = px.P2;
    p.NameSpace = px.NS;
    if (!ConfigGeral.NomeId.isEmpty())
        p.IdAttr = u' ' + ConfigGeral.NomeId + QStringLiteral("=\"Sub_") +
                   OnlyNumber(nota.NFSe().IdentificacaoRps.Numero) + u'"';
    GerarMsgDadosSubstituiNFSe(r, p);
}

void TDODaNFSeProviderABRASFv2::GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& r,
                                                           const TNFSeParamsResponse& p)
{
    r.ArquivoEnvio = Elemento(p.Prefixo, p.TagEnvio,
                              Elemento(p.Prefixo, QStringLiteral("SubstituicaoNfse"), r.PedidoCanc + p.Xml, p.IdAttr),
                              p.NameSpace);
}

void TDODaNFSeProviderABRASFv2::TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& r)
{
    LerResposta(r, [&](TNo raiz) {
        ProcessarMensagemErros(raiz, r);
        const TDODaXmlNode* s = Filho(raiz, "RetSubstituicao");
        if (!s) {
            Erro(r, X205);
            return;
        }
        ProcessarMensagemErros(s, r);
        // The number of the NFS-e under Y; its compound NFS-e is loaded into its document.
        const auto numeroDe = [&](const TDODaXmlNode* y) -> QString {
            const TDODaXmlNode* c = Filho(y, "CompNfse");
            if (!c) {
                Erro(r, X203);
                return {};
            }
            const QString numero = TextoDe(Filho(Filho(c, "Nfse"), "InfNfse"), "Numero");
            if (!numero.isEmpty()) {
                TNotaFiscal* nota = CarregarXmlNfse(AOwner->NotasFiscais().LocalizarPorNFSe(numero), c->GetXmlExterno());
                SalvarXmlNfse(*nota);
            }
            return numero;
        };
        const TDODaXmlNode* a = Filho(s, "NfseSubstituida");
        if (!a) {
            Erro(r, X206);
            return;
        }
        r.NumeroNfseSubstituida = numeroDe(a);
        const TDODaXmlNode* c = Filho(a, "CompNfse");
        if (!c)
            return;
        if (const TDODaXmlNode* inf = Filho(Filho(c, "Nfse"), "InfNfse")) {
            r.CodigoVerificacao = TextoDe(inf, "CodigoVerificacao");
            r.Data = DataHoraDe(inf, "DataEmissao", FormatoDataEmissao);
        }
        const TDODaXmlNode* b = Filho(s, "NfseSubstituidora");
        if (!b) {
            Erro(r, X207);
            return;
        }
        r.NumeroNfseSubstituidora = numeroDe(b);
    });
}

// Services the layout does not offer ---------------------------------------------------------------

void TDODaNFSeProviderABRASFv2::PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse&)
{
    abrasf::Recusar(AOwner, "Preparar Consulta Link NFSe");
}
void TDODaNFSeProviderABRASFv2::PrepararGerarToken(TNFSeGerarTokenResponse&)
{
    abrasf::Recusar(AOwner, "Preparar Gerar Token");
}
void TDODaNFSeProviderABRASFv2::PrepararEnviarEvento(TNFSeEnviarEventoResponse&)
{
    abrasf::Recusar(AOwner, "Preparar Enviar Evento");
}
void TDODaNFSeProviderABRASFv2::PrepararConsultarEvento(TNFSeConsultarEventoResponse&)
{
    abrasf::Recusar(AOwner, "Preparar Consultar Evento");
}
void TDODaNFSeProviderABRASFv2::PrepararConsultarDFe(TNFSeConsultarDFeResponse&)
{
    abrasf::Recusar(AOwner, "Preparar Consultar DFe");
}
void TDODaNFSeProviderABRASFv2::PrepararConsultarParam(TNFSeConsultarParamResponse&)
{
    abrasf::Recusar(AOwner, "Preparar Consultar Param");
}
void TDODaNFSeProviderABRASFv2::PrepararConsultarSeqRps(TNFSeConsultarSeqRpsResponse&)
{
    abrasf::Recusar(AOwner, "Preparar Consultar Seq Rps");
}
void TDODaNFSeProviderABRASFv2::PrepararObterDANFSE(TNFSeObterDANFSEResponse&)
{
    abrasf::Recusar(AOwner, "Preparar Obter Danfse");
}

} // namespace doda
