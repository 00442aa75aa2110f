#include "doda/nfse/DODaNFSeX.h"

#include "doda/common/DODaUtil.h"
#include "doda/nfse/DODaNFSeXConversao.h"
#include "doda/nfse/DODaNFSeXProviderManager.h"

#include <QThread>

#include <algorithm>

namespace doda {

namespace {

const QString kSemProvedor = QStringLiteral("Nenhum provedor selecionado");

} // namespace

TDODaNFSeX::TDODaNFSeX()
    : Esperar([](unsigned ms) { QThread::msleep(ms); })
{
    FNotasFiscais = std::make_unique<TNotasFiscaisNFSe>(this);
}

TDODaNFSeX::~TDODaNFSeX()
{
    FNotasFiscais.reset();
    FProvider.reset();
}

std::unique_ptr<TConfiguracoes> TDODaNFSeX::CriarConfiguracoes()
{
    return std::make_unique<TConfiguracoesNFSe>(this);
}

void TDODaNFSeX::SetStatus(int valor)
{
    if (valor == FStatus)
        return;
    FStatus = valor;
    if (OnStatusChange)
        OnStatusChange();
}

void TDODaNFSeX::ExigirProvedor() const
{
    if (!FProvider)
        throw EDODaNFSeException(kSemProvedor);
}

void TDODaNFSeX::CriarProvedor()
{
    FProvider.reset();
    FProvider = TDODaNFSeXProviderManager::ObterProvedor(this);
    if (!FProvider)
        return;
    TConfiguracoesNFSe& c = Configuracoes();
    const TConfigGeral& g = FProvider->GetConfigGeral();
    FProvider->GetConfigGeral().TabServicosExt = c.Arquivos().TabServicosExt();
    c.Geral().Autenticacao = g.Autenticacao;
    // Every offered-service flag but the DANFSE download.
    const bool obterDANFSE = c.Geral().ServicosDisponibilizados.ObterDANFSE;
    c.Geral().ServicosDisponibilizados = g.ServicosDisponibilizados;
    c.Geral().ServicosDisponibilizados.ObterDANFSE = obterDANFSE;
    c.Geral().Particularidades = g.Particularidades;
}

QString TDODaNFSeX::MascararSegredos(const QString& texto)
{
    const TEmitenteConfNFSe& e = Configuracoes().Geral().Emitente;
    QString r = texto;
    for (const QString& segredo : {e.WSSenha, e.WSChaveAcesso, e.WSChaveAutoriz, e.WSFraseSecr,
                                   FWebService.GerarToken.Token}) {
        if (segredo.isEmpty())
            continue;
        r.replace(segredo, QString(segredo.size(), u'*'));
        const QString escapado = EscaparTextoJson(segredo);
        if (escapado != segredo)
            r.replace(escapado, QString(escapado.size(), u'*'));
        // As written into an XML message, and once more inside an escaped SOAP body.
        QString xml = segredo;
        xml.replace(u'&', QLatin1String("&amp;")).replace(u'<', QLatin1String("&lt;")).replace(u'>', QLatin1String("&gt;"));
        for (int vez = 0; vez < 2 && xml != segredo; ++vez) {
            r.replace(xml, QString(xml.size(), u'*'));
            xml.replace(u'&', QLatin1String("&amp;")).replace(u'<', QLatin1String("&lt;")).replace(u'>', QLatin1String("&gt;"));
        }
    }
    return r;
}

// Services ----------------------------------------------------------------------------------------

void TDODaNFSeX::Emitir(const QString& lote, TmodoEnvio modoEnvio, bool imprimir)
{
    Q_UNUSED(imprimir);
    ExigirProvedor();
    TNFSeEmiteResponse& emite = FWebService.Emite;
    emite.Clear();
    emite.Lote = lote;
    emite.ModoEnvio = modoEnvio;
    FProvider->Emitir();
    if (emite.Erros.Count() > 0)
        return;

    TConfiguracoesNFSe& c = Configuracoes();
    const TConfigGeral& g = FProvider->GetConfigGeral();
    if (!c.Geral().ConsultaLoteAposEnvio)
        return;
    if (emite.ModoEnvio != TmodoEnvio::meLoteAssincrono && !c.Geral().APIPropria())
        return;
    if (emite.Protocolo.isEmpty() && emite.Lote.isEmpty())
        return;

    const unsigned aguardar = c.WebServices().AguardarConsultaRet;
    bool esperou = false;
    if (g.ConsultaSituacaoAposEnvio) {
        TNFSeConsultaSituacaoResponse& sit = FWebService.ConsultaSituacao;
        sit.Clear();
        sit.Protocolo = emite.Protocolo;
        sit.Lote = emite.Lote;
        Esperar(aguardar);
        esperou = true;
        const int tentativas = c.WebServices().Tentativas();
        const unsigned intervalo = std::max(c.WebServices().IntervaloTentativas(), 1000u);
        for (int feitas = 1;; ++feitas) {
            FProvider->ConsultaSituacao();
            bool ok = false;
            const int situacao = sit.Situacao.toInt(&ok);
            if ((ok ? situacao : 0) >= 3 || feitas >= tentativas)
                break;
            Esperar(intervalo);
        }
    }
    if (g.PermiteConsultaLote) {
        TNFSeConsultaLoteRpsResponse& lr = FWebService.ConsultaLoteRps;
        lr.Clear();
        lr.Protocolo = emite.Protocolo;
        if (FProvider->GetConfigMsgDados().ConsultaLoteComNumero)
            lr.Lote = emite.Lote;
        if (!esperou)
            Esperar(aguardar);
        FProvider->ConsultaLoteRps();
    }
}

void TDODaNFSeX::GerarLote(const QString& lote, TmodoEnvio modoEnvio)
{
    ExigirProvedor();
    FWebService.Gerar.Clear();
    FWebService.Gerar.Lote = lote;
    FWebService.Gerar.ModoEnvio = modoEnvio;
    FProvider->GerarLote();
}

void TDODaNFSeX::ConsultarSituacao(const QString& protocolo, const QString& numLote)
{
    ExigirProvedor();
    FWebService.ConsultaSituacao.Clear();
    FWebService.ConsultaSituacao.Protocolo = protocolo;
    FWebService.ConsultaSituacao.Lote = numLote;
    FProvider->ConsultaSituacao();
}

void TDODaNFSeX::ConsultarLoteRps(const QString& protocolo, const QString& numLote)
{
    ExigirProvedor();
    FWebService.ConsultaLoteRps.Clear();
    FWebService.ConsultaLoteRps.Protocolo = protocolo;
    FWebService.ConsultaLoteRps.Lote = numLote;
    FProvider->ConsultaLoteRps();
}

void TDODaNFSeX::ConsultarNFSeporRps(const QString& numero, const QString& serie, const QString& tipo)
{
    ExigirProvedor();
    TNFSeConsultaNFSeporRpsResponse& r = FWebService.ConsultaNFSeporRps;
    r.Clear();
    r.NumeroRps = numero;
    r.SerieRps = serie;
    r.TipoRps = tipo;
    FProvider->ConsultaNFSeporRps();
}

void TDODaNFSeX::ConsultarNFSe()
{
    ExigirProvedor();
    FProvider->ConsultaNFSe();
}

void TDODaNFSeX::ConsultarNFSePorChave(const QString& chave)
{
    TNFSeConsultaNFSeResponse& r = FWebService.ConsultaNFSe;
    r.Clear();
    r.InfConsultaNFSe->tpConsulta = TtpConsulta::tcPorChave;
    r.InfConsultaNFSe->tpRetorno = TtpRetorno::trXml;
    r.InfConsultaNFSe->ChaveNFSe = chave;
    ConsultarNFSe();
}

void TDODaNFSeX::ConsultarDPSPorChave(const QString& chave)
{
    ExigirProvedor();
    TNFSeConsultaNFSeporRpsResponse& r = FWebService.ConsultaNFSeporRps;
    r.Clear();
    r.NumeroRps = chave;
    r.ChaveDPS = chave;
    FProvider->ConsultaNFSeporRps();
}

void TDODaNFSeX::ConsultarLinkNFSe(const TInfConsultaLinkNFSe& inf)
{
    ExigirProvedor();
    TNFSeConsultaLinkNFSeResponse& r = FWebService.ConsultaLinkNFSe;
    r.Clear();
    *r.InfConsultaLinkNFSe = inf;
    FProvider->ConsultaLinkNFSe();
}

void TDODaNFSeX::CancelarNFSe(const TInfCancelamento& inf)
{
    ExigirProvedor();
    TNFSeCancelaNFSeResponse& r = FWebService.CancelaNFSe;
    r.Clear();
    *r.InfCancelamento = inf;
    FProvider->CancelaNFSe();
}

void TDODaNFSeX::SubstituirNFSe(const TInfCancelamento& inf)
{
    ExigirProvedor();
    TNFSeSubstituiNFSeResponse& r = FWebService.SubstituiNFSe;
    r.Clear();
    *r.InfCancelamento = inf;
    FProvider->SubstituiNFSe();
}

void TDODaNFSeX::GerarToken()
{
    ExigirProvedor();
    FWebService.GerarToken.Clear();
    FProvider->GerarToken();
}

void TDODaNFSeX::EnviarEvento(const TInfEvento& infEvento)
{
    ExigirProvedor();
    TNFSeEnviarEventoResponse& r = FWebService.EnviarEvento;
    r.Clear();
    const TpedRegEvento& o = infEvento.pedRegEvento;
    TpedRegEvento& d = r.InfEvento.pedRegEvento;
    d.tpAmb = o.tpAmb;
    d.verAplic = o.verAplic;
    d.dhEvento = o.dhEvento;
    d.chNFSe = o.chNFSe;
    d.nPedRegEvento = o.nPedRegEvento;
    d.tpEvento = o.tpEvento;
    d.cMotivo = o.cMotivo;
    QString motivo = o.xMotivo;
    motivo.replace(QLatin1String("\r\n"), QLatin1String(";"));
    motivo.replace(u'\n', u';');
    motivo.replace(u'\r', u';');
    d.xMotivo = TiraAcentos(motivo);
    d.chSubstituta = o.chSubstituta;
    FProvider->EnviarEvento();
}

void TDODaNFSeX::ConsultarEvento(const QString& chave, TtpEvento tpEvento, int nSeqEvento)
{
    ExigirProvedor();
    TNFSeConsultarEventoResponse& r = FWebService.ConsultarEvento;
    r.Clear();
    r.ChaveNFSe = chave;
    r.tpEvento = tpEvento;
    r.nSeqEvento = nSeqEvento;
    FProvider->ConsultarEvento();
}

void TDODaNFSeX::ConsultarDFe(int NSU)
{
    ExigirProvedor();
    TNFSeConsultarDFeResponse& r = FWebService.ConsultarDFe;
    r.Clear();
    r.NSU = NSU;
    r.ChaveNFSe.clear();
    FProvider->ConsultarDFe();
}

void TDODaNFSeX::ConsultarParametros(TParamMunic tipo, const QString& codigoServico, const QDateTime& competencia,
                                     const QString& numeroBeneficio, int codMunic)
{
    ExigirProvedor();
    TNFSeConsultarParamResponse& r = FWebService.ConsultarParam;
    r.Clear();
    r.tpParamMunic = tipo;
    r.CodigoMunicipio = codMunic == 0 ? Configuracoes().Geral().CodigoMunicipio() : codMunic;
    r.CodigoServico = codigoServico;
    r.Competencia = competencia;
    r.NumeroBeneficio = numeroBeneficio;
    FProvider->ConsultarParam();
}

void TDODaNFSeX::ConsultarSeqRps()
{
    ExigirProvedor();
    FWebService.ConsultarSeqRps.Clear();
    FProvider->ConsultarSeqRps();
}

void TDODaNFSeX::ObterDANFSE(const QString& chave)
{
    ExigirProvedor();
    FWebService.ObterDANFSE.Clear();
    FWebService.ObterDANFSE.ChaveNFSe = chave;
    FProvider->ObterDANFSE();
}

// Names, links and integrity ----------------------------------------------------------------------

QString TDODaNFSeX::LinkNFSe(const QString& numNFSe, const QString& codVerificacao, const QString& chaveAcesso,
                             const QString& valorServico, const QString& ID)
{
    ExigirProvedor();
    TConfiguracoesNFSe& c = Configuracoes();
    TLinkNFSeParam p;
    p.Ambiente = c.WebServices().AmbienteCodigo() - 1;
    p.ProLinkURL = FProvider->GetConfigWebServices().Producao.LinkURL;
    p.HomLinkURL = FProvider->GetConfigWebServices().Homologacao.LinkURL;
    p.NumNFSe = numNFSe;
    p.CodVerif = codVerificacao;
    p.ChaveAcesso = chaveAcesso;
    p.ValorServico = valorServico;
    p.ID = ID;
    p.Cnpj = c.Geral().Emitente.CNPJ;
    p.InscMun = c.Geral().Emitente.InscMun;
    p.xMunicipio = c.Geral().xMunicipio();
    if (FNotasFiscais->Count() > 0)
        return FNotasFiscais->Items(0)->NFSe().LinkNFSe(&p);
    const TNFSe vazio;
    return vazio.LinkNFSe(&p);
}

QString TDODaNFSeX::GerarNomeNFSe(const TNFSe* nfse)
{
    if (!nfse)
        throw EDODaNFSeException(QStringLiteral("Não foi informado o objeto TNFSe para gerar a chave!"));
    const bool comNumero = !nfse->Numero.isEmpty();
    const QString numero = comNumero ? nfse->Numero : nfse->IdentificacaoRps.Numero;
    const QString serie = comNumero ? nfse->SeriePrestacao : nfse->IdentificacaoRps.Serie;
    const QString cnpj = nfse->Prestador.Identificacao.CpfCnpj();
    TConfiguracoesNFSe& c = Configuracoes();
    if (c.Geral().Provedor == TnfseProvedor::proPadraoNacional || c.Geral().APIPropria() ||
        !nfse->infNFSe.nNFSe.isEmpty()) {
        const QString id = OnlyNumber(nfse->infNFSe.ID);
        if (!id.isEmpty())
            return id;
    }
    if (c.Arquivos().NomeLongoNFSe) {
        bool ok = false;
        const qint64 n = numero.toLongLong(&ok);
        return MontarNomeLongoNFSe(c.WebServices().UFCodigo(), OnlyAlphaNum(cnpj), 56, nfse->DataEmissao, ok ? n : 0);
    }
    return numero + serie;
}

QString TDODaNFSeX::GerarIntegridade(const QString& texto)
{
    QString filtrado;
    for (const QChar ch : texto)
        if (ch.unicode() >= 33 && ch.unicode() <= 126)
            filtrado += ch;
    filtrado += Configuracoes().Geral().Emitente.WSChaveAcesso;
    return SSL().CalcHash(filtrado.toUtf8(), platform::TSSLDgst::dgstSHA512, platform::TSSLTipoSaida::tsHex).toLower();
}

} // namespace doda
