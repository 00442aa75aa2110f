#include "doda/dfe/mdfe/DODaMDFeWebServices.h"

#include "doda/dfe/base/DODaCacheSchemas.h"
#include "doda/dfe/base/DODaDFeComumConsultas.h"
#include "doda/dfe/base/DODaDFeDocumentoComum.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/base/DODaXml.h"

#include <QFile>
#include <QThread>

namespace doda::mdfe {

namespace {

const QString kMDFeWsCRLF = QStringLiteral("\r\n");
const QString kMDFeWsNamespace = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");
const QString kMDFeWsNamespaceDecl = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/mdfe\"");
const QString kMDFeWsDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QString MDFeWsVersao(double v) { return QString::number(v, 'f', 2); }

TManifesto* MDFeWsManifestoDaChave(TManifestos* manifestos, const QString& chave)
{
    if (!manifestos) return nullptr;
    const QString k = ChaveSemPrefixo(chave);
    for (int i = 0; i < manifestos->Count(); ++i)
        if (manifestos->GetItem(i)->NumID() == k) return manifestos->GetItem(i);
    return nullptr;
}

TVersaoMDFe MDFeWsVersaoDoPrimeiro(TManifestos* manifestos, TVersaoMDFe padrao)
{
    if (!manifestos || manifestos->Count() == 0) return padrao;
    bool ok = false;
    return DblToVersaoMDFe(ok, manifestos->GetItem(0)->MDFe->infMDFe->versao);
}

// Rewrites a loaded manifest's file in place and saves it under its computed name when that differs.
void MDFeWsSalvarManifesto(TDODaMDFe& mdfe, TManifesto& m)
{
    QString gravado;
    if (!m.NomeArq.isEmpty() && QFile::exists(m.NomeArq)) {
        mdfe.GravarArquivoXml(m.NomeArq, m.XMLOriginal(), QString(), true);
        gravado = m.NomeArq;
    }
    if (m.CalcularNomeArquivoCompleto() != gravado) m.GravarXML();
}

// The processed manifest of a signed text and a protocol element.
void MDFeWsMontarProcessado(TDODaMDFe& mdfe, TManifesto& m, const QString& versao, const QString& xmlProt)
{
    TProcDFe proc(versao, kMDFeWsNamespaceDecl, QStringLiteral("mdfeProc"), QStringLiteral("MDFe"));
    QString assinado = m.TemXMLAssinado() ? m.XMLAssinado() : m.XMLOriginal();
    assinado.remove(ObtemDeclaracaoXML(assinado));
    proc.XmlDFe = assinado;
    proc.XmlProt = xmlProt;
    const QString xml = proc.MontarXml();
    if (!xml.isEmpty()) m.SetXMLOriginal(xml);
    TConfiguracoesMDFe& c = mdfe.Configuracoes();
    if (c.Arquivos().Salvar && (!c.Arquivos().SalvarApenasMDFeProcessados || m.Processado()))
        MDFeWsSalvarManifesto(mdfe, m);
}

void MDFeWsConferirDigest(TDODaMDFe& mdfe, TManifesto& m, const QString& digVal, bool ignorarCaixa)
{
    if (!mdfe.Configuracoes().Geral().ValidarDigest || digVal.isEmpty()) return;
    const QString proprio = m.MDFe->Signature->DigestValue;
    const bool difere = ignorarCaixa ? (!proprio.isEmpty() && proprio.toUpper() != digVal.toUpper()) : proprio != digVal;
    if (difere)
        throw EDODaMDFeException(QStringLiteral("DigestValue do documento ") + m.NumID() + QStringLiteral(" não confere."));
}

} // namespace

// TMDFeWebService ---------------------------------------------------------------------------------

TMDFeWebService::TMDFeWebService(TDODaMDFe* owner) : TDFeWebService(owner), FMDFe(owner)
{
    ElementoCabecalho = QStringLiteral("mdfeCabecMsg");
    ElementoCorpo = QStringLiteral("mdfeDadosMsg");
}

void TMDFeWebService::Limpar()
{
    TDFeWebService::Limpar();
    Status = 0;
    if (FMDFe) FMDFe->SSL().SetUseCertificateHTTP(true);
}

void TMDFeWebService::PrepararServico()
{
    TDFeWebService::PrepararServico();
    if (FErroTratado || !FMDFe) return;
    FMDFe->SetStatus(Status);
}

void TMDFeWebService::BuscarServico(const QString& uf, TDODaTipoAmbiente ambiente, double versao)
{
    URL.clear();
    VersaoDados.clear();
    FMDFe->BuscarURLServicoSimples(FMDFe->NomeModeloDFe(), uf, ambiente, LayOutMDFeToServico(Layout), versao, URL);
    VersaoDados = MDFeWsVersao(versao);
}

void TMDFeWebService::DefinirURL()
{
    double versao = 0;
    QString url;
    VersaoDados.clear();
    URL.clear();
    FMDFe->LerServicoDeParams(Layout, versao, url);
    URL = url;
    VersaoDados = MDFeWsVersao(versao);
}

void TMDFeWebService::Encerrar()
{
    if (FMDFe) FMDFe->SetStatus(0);
}

void TMDFeWebService::DefinirURLDaLista(TManifestos* manifestos, TVersaoMDFe versao, int& cUF, TDODaTipoAmbiente& tpAmb)
{
    TConfiguracoesMDFe& c = ConfiguracoesMDFe();
    if (manifestos && manifestos->Count() > 0) {
        const TIde& ide = *manifestos->GetItem(0)->MDFe->ide;
        cUF = ide.cUF;
        if (c.WebServices().Ambiente != ide.tpAmb)
            throw EDODaMDFeException(QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                                                    "(Configuracoes.WebServices.Ambiente)"));
    } else {
        cUF = c.WebServices().UFCodigo();
    }
    tpAmb = c.WebServices().Ambiente;
    BuscarServico(CodigoUFparaUF(cUF), tpAmb, VersaoMDFeToDbl(versao));
}

QString TMDFeWebService::GerarVersaoDadosSoap()
{
    if (VersaoDados.isEmpty()) VersaoDados = FMDFe->LerVersaoDeParams(Layout);
    return QStringLiteral("<versaoDados>") + VersaoDados + QStringLiteral("</versaoDados>");
}

void TMDFeWebService::ServicoEAction(const QString& servico, const QString& sufixoAcao)
{
    NamespaceServico = UrlBaseWsdl() + servico;
    SoapAction = NamespaceServico + sufixoAcao;
}

// Service status ----------------------------------------------------------------------------------

void TMDFeStatusServico::Limpar()
{
    TMDFeWebService::Limpar();
    Status = 1;
    Layout = TLayOutMDFe::LayMDFeStatusServico;
    ArquivoEnvio = QStringLiteral("ped-sta");
    ArquivoResposta = QStringLiteral("sta");
    versao.clear();
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    dhRecbto = QDateTime();
    tMed = 0;
    dhRetorno = QDateTime();
    xObs.clear();
    if (FMDFe) {
        tpAmb = ConfiguracoesMDFe().WebServices().Ambiente;
        cUF = ConfiguracoesMDFe().WebServices().UFCodigo();
    }
}

void TMDFeStatusServico::DefinirServicoEAction()
{
    ServicoEAction(QStringLiteral("MDFeStatusServico"), QStringLiteral("/mdfeStatusServicoMDF"));
}

void TMDFeStatusServico::DefinirDadosMsg()
{
    TConsStatServ cons(VersaoDados, kMDFeWsNamespaceDecl, QStringLiteral("MDFe"), false);
    cons.tpAmb = ConfiguracoesMDFe().WebServices().Ambiente;
    DadosMsg = cons.MontarXml();
}

bool TMDFeStatusServico::TratarResposta()
{
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("mdfeStatusServicoMDFResult"));
    TRetConsStatServ r(QStringLiteral("MDFe"));
    r.XmlRetorno = ConteudoResposta;
    r.InterpretarXml();
    versao = r.versao;
    tpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
    cUF = r.cUF;
    dhRecbto = r.dhRecbto;
    tMed = r.tMed;
    dhRetorno = r.dhRetorno;
    xObs = r.xObs;
    Mensagem = xMotivo + kMDFeWsCRLF + xObs;
    if (ConfiguracoesMDFe().WebServices().AjustaAguardaConsultaRet)
        ConfiguracoesMDFe().WebServices().AguardarConsultaRet = static_cast<unsigned>(tMed * 1000);
    return cStat == 107;
}

QString TMDFeStatusServico::TextoLog() const
{
    return DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s\r\nVersão Aplicativo: %s \r\nStatus Código: %s\r\n"
                                        "Status Descrição: %s\r\nUF: %s\r\nRecebimento: %s\r\nTempo Médio: %s\r\n"
                                        "Retorno: %s\r\nObservação: %s\r\n"),
                         {versao, TipoAmbienteToStr(tpAmb), verAplic, QString::number(cStat), xMotivo,
                          CodigoUFparaUF(cUF), DFeDataHoraBR(dhRecbto), QString::number(tMed), DFeDataHoraBR(dhRetorno),
                          xObs});
}

QString TMDFeStatusServico::TextoErro(const std::exception&) const
{
    return QStringLiteral("WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.");
}

// Send --------------------------------------------------------------------------------------------

TMDFeRecepcao::TMDFeRecepcao(TDODaMDFe* owner, TManifestos* manifestos) : TMDFeWebService(owner), FManifestos(manifestos)
{
    Limpar();
}

void TMDFeRecepcao::Limpar()
{
    TMDFeWebService::Limpar();
    Status = 2;
    Layout = TLayOutMDFe::LayMDFeRecepcao;
    ArquivoEnvio = QStringLiteral("env-lot");
    ArquivoResposta = QStringLiteral("pro-lot");
    versao.clear();
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    dhRecbto = QDateTime();
    Recibo.clear();
    Protocolo.clear();
    if (FMDFe) {
        tpAmb = ConfiguracoesMDFe().WebServices().Ambiente;
        cUF = ConfiguracoesMDFe().WebServices().UFCodigo();
    }
    RetornoSincrono = std::make_unique<TRetConsSitMDFe>(VersaoDados.isEmpty() ? QStringLiteral("3.00") : VersaoDados);
}

TMDFeResultadoEnvio TMDFeRecepcao::Resultado() const
{
    return {tpAmb, verAplic, cStat, xMotivo, cUF, Mensagem, Recibo.trimmed(), Protocolo};
}

void TMDFeRecepcao::PrepararServico()
{
    Sincrono = true;
    VersaoDF = MDFeWsVersaoDoPrimeiro(FManifestos, ConfiguracoesMDFe().Geral().VersaoDF);
    TMDFeWebService::PrepararServico();
}

void TMDFeRecepcao::DefinirServicoEAction()
{
    ServicoEAction(QStringLiteral("MDFeRecepcaoSinc"), QStringLiteral("/mdfeRecepcao"));
}

void TMDFeRecepcao::DefinirURL()
{
    Layout = TLayOutMDFe::LayMDFeRecepcaoSinc;
    DefinirURLDaLista(FManifestos, VersaoDF, cUF, tpAmb);
}

void TMDFeRecepcao::DefinirDadosMsg()
{
    if (FManifestos && FManifestos->Count() > 1) {
        LevantarErro(QStringLiteral("ERRO: Conjunto de MDF-e transmitidos (máximo de 1 MDF-e) excedido. Quantidade atual: ") +
                     QString::number(FManifestos->Count()));
        return;
    }
    QString documento;
    if (FManifestos && FManifestos->Count() == 1) {
        const QString assinado = FManifestos->GetItem(0)->XMLAssinado();
        const QString miolo = RetornarConteudoEntre(assinado, QStringLiteral("<MDFe"), QStringLiteral("</MDFe>"));
        documento = QStringLiteral("<MDFe") + miolo + QStringLiteral("</MDFe>");
    }
    DadosMsgOriginal = documento;
    DadosMsg = QString::fromLatin1(CompactarGZip(documento.toUtf8()).toBase64());
    if (DadosMsg.size() > TamanhoMaximoDados)
        LevantarErro(QStringLiteral("Tamanho do XML de Dados superior a 2048 Kbytes. Tamanho atual: ") +
                     QString::number(DadosMsg.size() / 1024) + QStringLiteral(" Kbytes"));
    Recibo.clear();
}

QString TMDFeRecepcao::PrefixoArquivo() const { return DFeNomeArquivoSeguro(Lote.trimmed()); }

bool TMDFeRecepcao::TratarResposta()
{
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("mdfeRecepcaoLoteResult"));
    if (ConteudoResposta.isEmpty()) ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("mdfeRecepcaoResult"));
    QString texto = ConteudoResposta;
    // The synchronous answer carries the protocol as a situation answer does.
    if (texto.contains(QLatin1String("retMDFe"), Qt::CaseInsensitive))
        texto.replace(QStringLiteral("retMDFe"), QStringLiteral("retConsSitMDFe"), Qt::CaseInsensitive);
    RetornoSincrono = std::make_unique<TRetConsSitMDFe>(VersaoDados);
    RetornoSincrono->XmlRetorno = texto;
    RetornoSincrono->LerXml();
    const TRetConsSitMDFe& r = *RetornoSincrono;
    const TProcDFe& p = *r.protMDFe;
    versao = r.versao;
    tpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cUF = r.cUF;
    dhRecbto = p.dhRecbto;
    cStat = p.cStat > 0 ? p.cStat : r.cStat;
    xMotivo = p.xMotivo.isEmpty() ? r.xMotivo : p.xMotivo;
    Mensagem = xMotivo;
    const bool resultado = r.cStat == 100 && TDODaMDFe::CstatProcessado(p.cStat);
    if (!resultado) return false;
    Protocolo = p.nProt;
    if (TManifesto* m = MDFeWsManifestoDaChave(FManifestos, p.chDFe)) {
        MDFeWsConferirDigest(*FMDFe, *m, p.digVal, false);
        TProcDFe& proc = *m->MDFe->procMDFe;
        proc.cStat = p.cStat;
        proc.chDFe = p.chDFe;
        proc.dhRecbto = p.dhRecbto;
        proc.nProt = p.nProt;
        proc.digVal = p.digVal;
        proc.xMotivo = p.xMotivo;
        proc.tpAmb = r.tpAmb;
        proc.verAplic = r.verAplic;
        MDFeWsMontarProcessado(*FMDFe, *m, VersaoDados, r.XMLprotMDFe);
    }
    return true;
}

QString TMDFeRecepcao::TextoLog() const
{
    return DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                                        "Status Descrição: %s \r\nUF: %s \r\ndhRecbto: %s \r\nchMDFe: %s \r\n"),
                         {versao, TipoAmbienteToStr(tpAmb), verAplic, QString::number(cStat), xMotivo,
                          CodigoUFparaUF(cUF), dhRecbto.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                          RetornoSincrono ? RetornoSincrono->chMDFe : QString()});
}

// Lot result --------------------------------------------------------------------------------------

TMDFeRetRecepcao::TMDFeRetRecepcao(TDODaMDFe* owner, TManifestos* manifestos)
    : TMDFeWebService(owner), FManifestos(manifestos)
{
    Aguardar = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
    Limpar();
}

void TMDFeRetRecepcao::Limpar()
{
    TMDFeWebService::Limpar();
    Status = 3;
    Layout = TLayOutMDFe::LayMDFeRetRecepcao;
    ArquivoEnvio = QStringLiteral("ped-rec");
    ArquivoResposta = QStringLiteral("pro-rec");
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    versao.clear();
    xMsg.clear();
    cMsg = 0;
    Protocolo.clear();
    ChaveMDFe.clear();
    if (FMDFe) {
        tpAmb = ConfiguracoesMDFe().WebServices().Ambiente;
        cUF = ConfiguracoesMDFe().WebServices().UFCodigo();
    }
    if (RetornoRecibo && FManifestos) {
        for (const TProtDFeCollectionItem* prot : *RetornoRecibo->ProtDFe) {
            if (TManifesto* m = MDFeWsManifestoDaChave(FManifestos, prot->chDFe)) {
                TProcDFe& p = *m->MDFe->procMDFe;
                p.verAplic.clear();
                p.chDFe.clear();
                p.dhRecbto = QDateTime();
                p.nProt.clear();
                p.digVal.clear();
                p.cStat = 0;
                p.xMotivo.clear();
            }
        }
    }
    RetornoRecibo = std::make_unique<TRetConsReciDFe>(QStringLiteral("MDFe"));
}

void TMDFeRetRecepcao::CopiarResultado(const TMDFeResultadoEnvio& r)
{
    tpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
    cUF = r.cUF;
    Mensagem = r.Msg;
    Recibo = r.Recibo;
    Protocolo = r.Protocolo;
}

void TMDFeRetRecepcao::PrepararServico() { TMDFeWebService::PrepararServico(); }

void TMDFeRetRecepcao::DefinirServicoEAction()
{
    ServicoEAction(QStringLiteral("MDFeRetRecepcao"), QStringLiteral("/mdfeRetRecepcao"));
}

void TMDFeRetRecepcao::DefinirURL()
{
    Layout = TLayOutMDFe::LayMDFeRetRecepcao;
    DefinirURLDaLista(FManifestos, MDFeWsVersaoDoPrimeiro(FManifestos, ConfiguracoesMDFe().Geral().VersaoDF), cUF, tpAmb);
}

void TMDFeRetRecepcao::DefinirDadosMsg()
{
    TConsReciDFe cons(VersaoDados, kMDFeWsNamespaceDecl, QStringLiteral("MDFe"));
    cons.tpAmb = ConfiguracoesMDFe().WebServices().Ambiente;
    cons.nRec = Recibo;
    DadosMsg = cons.MontarXml();
}

QString TMDFeRetRecepcao::PrefixoArquivo() const { return DFeNomeArquivoSeguro(Recibo.trimmed()); }

bool TMDFeRetRecepcao::TratarResposta()
{
    // The answer is read; the query is asked again while the lot is still being processed.
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("mdfeRetRecepcaoResult"));
    RetornoRecibo = std::make_unique<TRetConsReciDFe>(QStringLiteral("MDFe"));
    RetornoRecibo->XmlRetorno = DecodeHTMLEntities(ConteudoResposta);
    RetornoRecibo->InterpretarXml();
    versao = RetornoRecibo->versao;
    tpAmb = RetornoRecibo->tpAmb;
    verAplic = RetornoRecibo->verAplic;
    cStat = RetornoRecibo->cStat;
    xMotivo = RetornoRecibo->xMotivo;
    cUF = RetornoRecibo->cUF;
    cMsg = RetornoRecibo->cMsg;
    xMsg = RetornoRecibo->xMsg;
    Mensagem = xMotivo;
    return cStat == 105;
}

bool TMDFeRetRecepcao::ExecutarChamada()
{
    // A synchronous send has no receipt: there is nothing to ask.
    if (Recibo.trimmed().isEmpty()) return false;
    bool resultado = false;
    FMDFe->SetStatus(3);
    TConfiguracoesMDFe& c = ConfiguracoesMDFe();
    if (c.WebServices().AguardarConsultaRet > 0 && Aguardar) Aguardar(static_cast<int>(c.WebServices().AguardarConsultaRet));
    const int intervalo = std::max(static_cast<int>(c.WebServices().IntervaloTentativas()), 1000);
    int tentativas = 0;
    try {
        while (TDFeWebService::ExecutarChamada() && tentativas < c.WebServices().Tentativas()) {
            ++tentativas;
            if (Aguardar) Aguardar(intervalo);
        }
    } catch (...) {
        FMDFe->SetStatus(0);
        throw;
    }
    FMDFe->SetStatus(0);
    if (RetornoRecibo->cStat == 104) resultado = TratarRespostaFinal();
    return resultado;
}

bool TMDFeRetRecepcao::TratarRespostaFinal()
{
    const TProtDFeCollection& prots = *RetornoRecibo->ProtDFe;
    if (prots.Count() > 0) Mensagem = xMotivo = prots.GetItem(0)->xMotivo;
    for (const TProtDFeCollectionItem* prot : prots) {
        TManifesto* m = MDFeWsManifestoDaChave(FManifestos, prot->chDFe);
        if (!m) continue;
        MDFeWsConferirDigest(*FMDFe, *m, prot->digVal, false);
        TProcDFe& p = *m->MDFe->procMDFe;
        p.tpAmb = prot->tpAmb;
        p.verAplic = prot->verAplic;
        p.chDFe = prot->chDFe;
        p.dhRecbto = prot->dhRecbto;
        p.nProt = prot->nProt;
        p.digVal = prot->digVal;
        p.cStat = prot->cStat;
        p.xMotivo = prot->xMotivo;
        if (prot->cStat == 100) MDFeWsMontarProcessado(*FMDFe, *m, VersaoDados, prot->XmlProtDFe);
    }
    bool algum = false;
    QString naoConfirmados;
    for (int i = 0; FManifestos && i < FManifestos->Count(); ++i) {
        TManifesto* m = FManifestos->GetItem(i);
        if (m->Confirmado()) {
            algum = true;
        } else {
            naoConfirmados += QString::number(m->MDFe->ide->nMDF) + QStringLiteral("->") + QString::number(m->cStat()) +
                              QLatin1Char('-') + m->Msg() + kMDFeWsCRLF;
        }
    }
    if (!naoConfirmados.isEmpty()) Mensagem = QStringLiteral("Manifesto(s) não confirmado(s):") + kMDFeWsCRLF + naoConfirmados;
    if (prots.Count() > 0) {
        ChaveMDFe = prots.GetItem(0)->chDFe;
        Protocolo = prots.GetItem(0)->nProt;
        cStat = prots.GetItem(0)->cStat;
    }
    return algum;
}

QString TMDFeRetRecepcao::TextoLog() const
{
    const TRetConsReciDFe& r = *RetornoRecibo;
    return DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nRecibo: %s \r\n"
                                        "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\ncMsg: %s \r\nxMsg: %s \r\n"),
                         {r.versao, TipoAmbienteToStr(r.tpAmb), r.verAplic, r.nRec, QString::number(r.cStat), r.xMotivo,
                          CodigoUFparaUF(r.cUF), QString::number(r.cMsg), r.xMsg});
}

// Receipt -----------------------------------------------------------------------------------------

TMDFeRecibo::TMDFeRecibo(TDODaMDFe* owner, TManifestos* manifestos) : TMDFeWebService(owner), FManifestos(manifestos)
{
    Limpar();
}

void TMDFeRecibo::Limpar()
{
    TMDFeWebService::Limpar();
    Status = 5;
    Layout = TLayOutMDFe::LayMDFeRetRecepcao;
    ArquivoEnvio = QStringLiteral("ped-rec");
    ArquivoResposta = QStringLiteral("pro-rec");
    versao.clear();
    xMsg.clear();
    cMsg = 0;
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    if (FMDFe) {
        tpAmb = ConfiguracoesMDFe().WebServices().Ambiente;
        cUF = ConfiguracoesMDFe().WebServices().UFCodigo();
    }
    RetornoRecibo = std::make_unique<TRetConsReciDFe>(QStringLiteral("MDFe"));
}

void TMDFeRecibo::DefinirServicoEAction()
{
    ServicoEAction(QStringLiteral("MDFeRetRecepcao"), QStringLiteral("/mdfeRetRecepcao"));
}

void TMDFeRecibo::DefinirURL()
{
    Layout = TLayOutMDFe::LayMDFeRetRecepcao;
    DefinirURLDaLista(FManifestos, MDFeWsVersaoDoPrimeiro(FManifestos, ConfiguracoesMDFe().Geral().VersaoDF), cUF, tpAmb);
}

void TMDFeRecibo::DefinirDadosMsg()
{
    TConsReciDFe cons(VersaoDados, kMDFeWsNamespaceDecl, QStringLiteral("MDFe"));
    cons.tpAmb = tpAmb;
    cons.nRec = Recibo;
    DadosMsg = cons.MontarXml();
}

bool TMDFeRecibo::TratarResposta()
{
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("mdfeRetRecepcaoResult"));
    RetornoRecibo->XmlRetorno = DecodeHTMLEntities(ConteudoResposta);
    RetornoRecibo->InterpretarXml();
    versao = RetornoRecibo->versao;
    tpAmb = RetornoRecibo->tpAmb;
    verAplic = RetornoRecibo->verAplic;
    cStat = RetornoRecibo->cStat;
    xMotivo = RetornoRecibo->xMotivo;
    cUF = RetornoRecibo->cUF;
    xMsg = RetornoRecibo->xMsg;
    cMsg = RetornoRecibo->cMsg;
    Mensagem = xMotivo;
    return cStat == 104;
}

QString TMDFeRecibo::TextoLog() const
{
    const TRetConsReciDFe& r = *RetornoRecibo;
    return DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nRecibo: %s \r\n"
                                        "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\n"),
                         {r.versao, TipoAmbienteToStr(r.tpAmb), r.verAplic, r.nRec, QString::number(r.cStat), r.xMotivo,
                          CodigoUFparaUF(r.cUF)});
}

// Situation ---------------------------------------------------------------------------------------

TMDFeConsulta::TMDFeConsulta(TDODaMDFe* owner, TManifestos* manifestos) : TMDFeWebService(owner), FManifestos(manifestos)
{
    Limpar();
}

void TMDFeConsulta::Limpar()
{
    TMDFeWebService::Limpar();
    Status = 4;
    Layout = TLayOutMDFe::LayMDFeConsulta;
    ArquivoEnvio = QStringLiteral("ped-sit");
    ArquivoResposta = QStringLiteral("sit");
    versao.clear();
    cStat = 0;
    xMotivo.clear();
    Protocolo.clear();
    dhRecbto = QDateTime();
    verAplic.clear();
    MDFeDFe.clear();
    if (FMDFe) {
        tpAmb = ConfiguracoesMDFe().WebServices().Ambiente;
        cUF = ConfiguracoesMDFe().WebServices().UFCodigo();
    }
    protMDFe = std::make_unique<TProcDFe>(VersaoDados, kMDFeWsNamespaceDecl, QStringLiteral("mdfeProc"), QStringLiteral("MDFe"));
    procEventoMDFe = std::make_unique<TRetEventoMDFeCollection>();
    procInfraSA = std::make_unique<TProcInfraSA>();
}

void TMDFeConsulta::SetMDFeChave(const QString& valor)
{
    if (valor == FMDFeChave) return;
    const QString chave = ChaveSemPrefixo(valor);
    if (!ChaveAcessoValida(chave))
        throw EDODaMDFeException(QStringLiteral("Chave \"%1\" inválida.").arg(valor));
    FMDFeChave = chave;
}

void TMDFeConsulta::DefinirServicoEAction()
{
    ServicoEAction(QStringLiteral("MDFeConsulta"), QStringLiteral("/mdfeConsultaMDF"));
}

void TMDFeConsulta::DefinirURL()
{
    cUF = UFDaChave(FMDFeChave);
    tpAmb = FManifestos && FManifestos->Count() > 0 ? FManifestos->GetItem(0)->MDFe->ide->tpAmb
                                                     : ConfiguracoesMDFe().WebServices().Ambiente;
    Layout = TLayOutMDFe::LayMDFeConsulta;
    BuscarServico(CodigoUFparaUF(cUF), tpAmb, VersaoMDFeToDbl(ConfiguracoesMDFe().Geral().VersaoDF));
}

QString TMDFeConsulta::MontarUFCabecalho() const
{
    return QStringLiteral("<cUF>") + QString::number(cUF) + QStringLiteral("</cUF>");
}

QString TMDFeConsulta::PrefixoArquivo() const { return DFeNomeArquivoSeguro(FMDFeChave.trimmed()); }

void TMDFeConsulta::DefinirDadosMsg()
{
    DadosMsg = QStringLiteral("<consSitMDFe ") + kMDFeWsNamespaceDecl + QStringLiteral(" versao=\"") + VersaoDados +
               QStringLiteral("\"><tpAmb>") + TipoAmbienteToStr(tpAmb) + QStringLiteral("</tpAmb><xServ>CONSULTAR</xServ><chMDFe>") +
               FMDFeChave + QStringLiteral("</chMDFe></consSitMDFe>");
}

bool TMDFeConsulta::TratarResposta()
{
    TRetConsSitMDFe r(VersaoDados);
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("mdfeConsultaMDFResult"));
    r.XmlRetorno = ConteudoResposta;
    r.LerXml();
    versao = r.versao;
    tpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
    cUF = r.cUF;
    Mensagem = xMotivo;
    procInfraSA->nProtDTe = r.procInfraSA->nProtDTe;
    procInfraSA->dhProt = r.procInfraSA->dhProt;
    const TProcDFe& p = *r.protMDFe;
    protMDFe->tpAmb = p.tpAmb;
    protMDFe->verAplic = p.verAplic;
    protMDFe->chDFe = p.chDFe;
    protMDFe->dhRecbto = p.dhRecbto;
    protMDFe->nProt = p.nProt;
    protMDFe->digVal = p.digVal;
    protMDFe->cStat = p.cStat;
    protMDFe->xMotivo = p.xMotivo;

    bool encerradoOuCancelado = false;
    if (r.procEventoMDFe && r.procEventoMDFe->Count() > 0) {
        procEventoMDFe->Clear();
        for (const TRetEventoMDFeCollectionItem* origem : *r.procEventoMDFe) {
            const TRetEventoMDFe& o = *origem->RetEventoMDFe;
            TRetEventoMDFe& d = *procEventoMDFe->New()->RetEventoMDFe;
            d.idLote = o.idLote;
            d.tpAmb = o.tpAmb;
            d.verAplic = o.verAplic;
            d.cOrgao = o.cOrgao;
            d.cStat = o.cStat;
            d.xMotivo = o.xMotivo;
            d.XML = o.XML;
            TInfEvento& ie = *d.InfEvento;
            const TInfEvento& oe = *o.InfEvento;
            ie.Id = oe.Id;
            ie.tpAmb = oe.tpAmb;
            ie.CNPJ = oe.CNPJ;
            ie.chMDFe = oe.chMDFe;
            ie.dhEvento = oe.dhEvento;
            ie.tpEvento = oe.tpEvento;
            ie.nSeqEvento = oe.nSeqEvento;
            ie.versaoEvento = oe.versaoEvento;
            ie.SetcOrgao(oe.cOrgao());
            TDetEvento& dd = *ie.detEvento;
            const TDetEvento& od = *oe.detEvento;
            dd.descEvento = od.descEvento;
            dd.nProt = od.nProt;
            dd.dtEnc = od.dtEnc;
            dd.cUF = od.cUF;
            dd.cMun = od.cMun;
            dd.xJust = od.xJust;
            dd.xNome = od.xNome;
            dd.CPF = od.CPF;
            *d.Signature = *o.Signature;
            for (const TRetInfeventoCollectionItem* ri : *o.retEvento) {
                *d.retEvento->New()->RetInfEvento = *ri->RetInfEvento;
                const TRetInfEvento& e = *ri->RetInfEvento;
                if (e.tpEvento == TDODaTipoEvento::teCancelamento || e.tpEvento == TDODaTipoEvento::teEncerramento) {
                    encerradoOuCancelado = true;
                    Protocolo = e.nProt;
                    dhRecbto = e.dhRegEvento;
                    Mensagem = e.xMotivo;
                }
            }
        }
    }
    if (!encerradoOuCancelado && !p.nProt.isEmpty()) {
        Protocolo = p.nProt;
        dhRecbto = p.dhRecbto;
        Mensagem = p.xMotivo;
    }

    const bool resultado = TDODaMDFe::CstatProcessado(cStat) || TDODaMDFe::CstatCancelada(cStat) || cStat == 132;
    if (!resultado) return false;

    TConfiguracoesMDFe& c = ConfiguracoesMDFe();
    auto textoEventos = [this]() {
        const qsizetype inicio = ConteudoResposta.indexOf(QLatin1String("<procEventoMDFe"));
        if (inicio < 0) return QString();
        const qsizetype fim = ConteudoResposta.indexOf(QLatin1String("</retConsSitMDFe"), inicio);
        return fim < 0 ? ConteudoResposta.mid(inicio) : ConteudoResposta.mid(inicio, fim - inicio);
    };
    if (!FManifestos || FManifestos->Count() == 0) {
        if (ExtrairEventos && c.Arquivos().SalvarEvento) SalvarEventos(textoEventos());
        return true;
    }
    TManifesto* m = MDFeWsManifestoDaChave(FManifestos, FMDFeChave);
    if (!m) return true;
    const bool atualizar = !r.XMLprotMDFe.isEmpty() && !TDODaMDFe::CstatCancelada(cStat);
    MDFeWsConferirDigest(*FMDFe, *m, p.digVal, true);
    m->MDFe->procMDFe->cStat = cStat;
    if (!atualizar) return true;
    TProcDFe& proc = *m->MDFe->procMDFe;
    proc.tpAmb = tpAmb;
    proc.verAplic = verAplic;
    proc.chDFe = r.chMDFe;
    proc.dhRecbto = dhRecbto;
    proc.nProt = Protocolo;
    proc.digVal = p.digVal;
    proc.cStat = cStat;
    proc.xMotivo = xMotivo;
    {
        TProcDFe montador(VersaoDados, kMDFeWsNamespaceDecl, QStringLiteral("mdfeProc"), QStringLiteral("MDFe"));
        QString atual = m->XMLOriginal();
        atual.remove(ObtemDeclaracaoXML(atual));
        montador.XmlDFe = atual;
        montador.XmlProt = r.XMLprotMDFe;
        const QString xml = montador.MontarXml();
        if (!xml.isEmpty()) m->SetXMLOriginal(xml);
    }
    MDFeDFe.clear();
    const QString eventos = textoEventos();
    if (!eventos.isEmpty()) {
        MDFeDFe = QStringLiteral("<MDFeDFe><procMDFe versao=\"") + versao + QStringLiteral("\">") +
                  SeparaDados(m->XMLOriginal(), QStringLiteral("mdfeProc")) + QStringLiteral("</procMDFe><procEventoMDFe versao=\"") +
                  versao + QStringLiteral("\">") + eventos + QStringLiteral("</procEventoMDFe></MDFeDFe>");
    }
    if (c.Arquivos().Salvar && (!c.Arquivos().SalvarApenasMDFeProcessados || m->Processado())) {
        const QDateTime data = c.Arquivos().EmissaoPathMDFe ? m->MDFe->ide->dhEmi : QDateTime::currentDateTime();
        const QString pasta = c.Arquivos().GetPathMDFe(data, m->MDFe->emit->CNPJCPF, m->MDFe->emit->IE);
        if (!MDFeDFe.isEmpty())
            FMDFe->GravarArquivoXml(DFeNomeArquivoSeguro(FMDFeChave) + QStringLiteral("-MDFeDFe.xml"), MDFeDFe, pasta);
        MDFeWsSalvarManifesto(*FMDFe, *m);
        if (ExtrairEventos) SalvarEventos(eventos);
    }
    return true;
}

void TMDFeConsulta::SalvarEventos(QString eventos)
{
    TConfiguracoesMDFe& c = ConfiguracoesMDFe();
    const QString fimTag = QStringLiteral("</procEventoMDFe>");
    while (!eventos.isEmpty()) {
        const qsizetype inicio = eventos.indexOf(QLatin1String("<procEventoMDFe"));
        const qsizetype fim = eventos.indexOf(fimTag);
        if (inicio < 0 || fim < 0) break;
        const QString peca = eventos.mid(inicio, fim + fimTag.size() - inicio);
        eventos = eventos.mid(fim + fimTag.size()).trimmed();
        const QString conteudo = SeparaDados(peca, QStringLiteral("procEventoMDFe"));
        const QString arquivo = QStringLiteral("<procEventoMDFe versao=\"") + versao + QStringLiteral("\" ") +
                                kMDFeWsNamespaceDecl + QLatin1Char('>') + conteudo + fimTag;
        const qsizetype id = conteudo.indexOf(QLatin1String("Id="));
        QString nome = id >= 0 ? DFeNomeArquivoSeguro(conteudo.mid(id + 6, 52))
                               : QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
        nome += QStringLiteral("-procEventoMDFe.xml");
        bool ok = false;
        const TDODaTipoEvento tipo = StrToTpEventoMDFe(ok, SeparaDados(conteudo, QStringLiteral("tpEvento")));
        QString cnpj = SeparaDados(conteudo, QStringLiteral("CNPJ"));
        if (cnpj.isEmpty()) cnpj = SeparaDados(conteudo, QStringLiteral("CPF"));
        const QDateTime data = QDateTime(QDate::fromString(SeparaDados(conteudo, QStringLiteral("dhEvento")).left(10),
                                                           QStringLiteral("yyyy-MM-dd")),
                                         QTime(0, 0));
        if (c.Arquivos().SalvarEvento)
            FMDFe->GravarArquivoXml(nome, arquivo, c.Arquivos().GetPathEvento(tipo, cnpj, QString(), data));
        if (eventos.startsWith(QLatin1String("<procInfraSA"))) break;
    }
}

QString TMDFeConsulta::TextoLog() const
{
    return DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nIdentificador: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\n"
                                        "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\nChave Acesso: %s \r\n"
                                        "Recebimento: %s \r\nProtocolo: %s \r\nDigest Value: %s \r\n"),
                         {versao, FMDFeChave, TipoAmbienteToStr(tpAmb), verAplic, QString::number(cStat), xMotivo,
                          CodigoUFparaUF(cUF), FMDFeChave, DFeDataHoraBR(dhRecbto), Protocolo,
                          protMDFe ? protMDFe->digVal : QString()});
}

// Event -------------------------------------------------------------------------------------------

TMDFeEnvEvento::TMDFeEnvEvento(TDODaMDFe* owner, TEventoMDFe* evento) : TMDFeWebService(owner), FEvento(evento)
{
    Limpar();
}

void TMDFeEnvEvento::Limpar()
{
    TMDFeWebService::Limpar();
    Status = 7;
    Layout = TLayOutMDFe::LayMDFeEvento;
    ArquivoEnvio = QStringLiteral("ped-eve");
    ArquivoResposta = QStringLiteral("eve");
    cStat = 0;
    xMotivo.clear();
    CNPJ.clear();
    if (FMDFe) tpAmb = ConfiguracoesMDFe().WebServices().Ambiente;
    EventoRetorno = std::make_unique<TRetEventoMDFe>();
}

void TMDFeEnvEvento::DefinirServicoEAction()
{
    ServicoEAction(QStringLiteral("MDFeRecepcaoEvento"), QStringLiteral("/mdfeRecepcaoEvento"));
}

void TMDFeEnvEvento::DefinirURL()
{
    const double versao = VersaoMDFeToDbl(ConfiguracoesMDFe().Geral().VersaoDF);
    QString uf;
    if (FEvento && FEvento->Evento->Count() > 0) {
        const TInfEvento& ev = *FEvento->Evento->GetItem(0)->InfEvento;
        CNPJ = ev.CNPJ;
        tpAmb = ev.tpAmb;
        uf = CodigoUFparaUF(UFDaChave(ev.chMDFe));
    }
    Layout = TLayOutMDFe::LayMDFeEvento;
    BuscarServico(uf, tpAmb, versao);
}

QString TMDFeEnvEvento::PrefixoArquivo() const { return QString::number(idLote); }

void TMDFeEnvEvento::DefinirDadosMsg()
{
    TEventoMDFe pedido;
    pedido.idLote = idLote;
    TSchemaMDFe schemaDetalhe = TSchemaMDFe::schErro;
    QString grupo;
    for (const TInfEventoCollectionItem* item : *FEvento->Evento) {
        const TInfEvento& o = *item->InfEvento;
        TInfEvento& d = *pedido.Evento->New()->InfEvento;
        d.tpAmb = tpAmb;
        d.CNPJ = o.CNPJ;
        d.chMDFe = o.chMDFe;
        d.dhEvento = o.dhEvento;
        d.tpEvento = o.tpEvento;
        d.nSeqEvento = o.nSeqEvento;
        d.versaoEvento = o.versaoEvento;
        const TDetEvento& od = *o.detEvento;
        TDetEvento& dd = *d.detEvento;
        auto copiarPag = [](const TinfPagCollectionItem& p, TinfPagCollectionItem& n) {
            n.xNome = p.xNome;
            n.idEstrangeiro = p.idEstrangeiro;
            n.CNPJCPF = p.CNPJCPF;
            for (const TCompCollectionItem* c : *p.Comp) {
                TCompCollectionItem* nc = n.Comp->New();
                nc->tpComp = c->tpComp;
                nc->vComp = c->vComp;
                nc->xComp = c->xComp;
            }
            n.vContrato = p.vContrato;
            n.indPag = p.indPag;
            n.vAdiant = p.vAdiant;
            n.indAntecipaAdiant = p.indAntecipaAdiant;
            n.tpAntecip = p.tpAntecip;
            if (p.indPag == TIndPag::ipPrazo)
                for (const TInfPrazoCollectionItem* z : *p.infPrazo) {
                    TInfPrazoCollectionItem* nz = n.infPrazo->New();
                    nz->nParcela = z->nParcela;
                    nz->dVenc = z->dVenc;
                    nz->vParcela = z->vParcela;
                }
            n.infBanc->PIX = p.infBanc->PIX;
            n.infBanc->CNPJIPEF = p.infBanc->CNPJIPEF;
            n.infBanc->codBanco = p.infBanc->codBanco;
            n.infBanc->codAgencia = p.infBanc->codAgencia;
        };
        switch (o.tpEvento) {
        case TDODaTipoEvento::teCancelamento:
            dd.nProt = od.nProt;
            dd.xJust = od.xJust;
            schemaDetalhe = TSchemaMDFe::schevCancMDFe;
            grupo = QStringLiteral("evCancMDFe");
            break;
        case TDODaTipoEvento::teEncerramento:
            dd.nProt = od.nProt;
            dd.dtEnc = od.dtEnc;
            dd.cUF = od.cUF;
            dd.cMun = od.cMun;
            dd.indEncPorTerceiro = od.indEncPorTerceiro;
            schemaDetalhe = TSchemaMDFe::schevEncMDFe;
            grupo = QStringLiteral("evEncMDFe");
            break;
        case TDODaTipoEvento::teInclusaoCondutor:
            dd.xNome = od.xNome;
            dd.CPF = od.CPF;
            schemaDetalhe = TSchemaMDFe::schevIncCondutorMDFe;
            grupo = QStringLiteral("evIncCondutorMDFe");
            break;
        case TDODaTipoEvento::teInclusaoDFe:
            dd.nProt = od.nProt;
            dd.cMunCarrega = od.cMunCarrega;
            dd.xMunCarrega = od.xMunCarrega;
            for (const TInfDocCollectionItem* doc : *od.infDoc) {
                TInfDocCollectionItem* n = dd.infDoc->New();
                n->cMunDescarga = doc->cMunDescarga;
                n->xMunDescarga = doc->xMunDescarga;
                n->chNFe = doc->chNFe;
            }
            schemaDetalhe = TSchemaMDFe::schevInclusaoDFeMDFe;
            grupo = QStringLiteral("evIncDFeMDFe");
            break;
        case TDODaTipoEvento::tePagamentoOperacao:
            dd.nProt = od.nProt;
            dd.infViagens->qtdViagens = od.infViagens->qtdViagens;
            dd.infViagens->nroViagem = od.infViagens->nroViagem;
            for (const TinfPagCollectionItem* p : *od.infPag) copiarPag(*p, *dd.infPag->New());
            schemaDetalhe = TSchemaMDFe::schevPagtoOperMDFe;
            grupo = QStringLiteral("evPagtoOperMDFe");
            break;
        case TDODaTipoEvento::teConfirmaServMDFe:
            dd.nProt = od.nProt;
            schemaDetalhe = TSchemaMDFe::schevConfirmaServMDFe;
            grupo = QStringLiteral("evConfirmaServMDFe");
            break;
        case TDODaTipoEvento::teAlteracaoPagtoServMDFe:
            dd.nProt = od.nProt;
            if (od.infPag->Count() > 0) copiarPag(*od.infPag->GetItem(0), *dd.infPag->New());
            schemaDetalhe = TSchemaMDFe::schevAlteracaoPagtoServMDFe;
            grupo = QStringLiteral("evAlteracaoPagtoServMDFe");
            break;
        default:
            schemaDetalhe = TSchemaMDFe::schErro;
            grupo.clear();
            break;
        }
    }
    pedido.Versao = VersaoDados;
    AjustarOpcoesWriter(pedido.Opcoes());
    pedido.GerarXml();

    const QString texto = ConverteXMLtoUTF8(pedido.Xml);
    const QString fim = QStringLiteral("</eventoMDFe>");
    qsizetype inicio = 0;
    while (inicio < texto.size()) {
        const qsizetype pos = texto.indexOf(fim, inicio);
        if (pos < 0) break;
        AssinarDadosMsg(texto.mid(inicio, pos + fim.size() - inicio), QStringLiteral("eventoMDFe"),
                        QStringLiteral("infEvento"), QStringLiteral("Falha ao assinar o Envio de Evento "));
        if (FErroTratado) return;
        inicio = pos + fim.size();
    }

    QString detalhe;
    if (!grupo.isEmpty()) {
        const QString det = SeparaDados(DadosMsg, QStringLiteral("detEvento"));
        const QString miolo = RetornarConteudoEntre(det, QLatin1Char('<') + grupo + QLatin1Char('>'),
                                                    QStringLiteral("</") + grupo + QLatin1Char('>')).trimmed();
        detalhe = QLatin1Char('<') + grupo + QStringLiteral(" xmlns=\"") + kMDFeWsNamespace + QStringLiteral("\">") + miolo +
                  QStringLiteral("</") + grupo + QLatin1Char('>');
    }
    detalhe = kMDFeWsDeclaracao + detalhe;

    QString erro;
    const double versao = VersaoDados.toDouble();
    bool ok = TCacheSchemas::Validar(DadosMsg, FMDFe->GerarNomeArqSchema(TLayOutMDFe::LayMDFeEvento, versao), erro);
    if (ok) ok = TCacheSchemas::Validar(detalhe, FMDFe->GerarNomeArqSchemaEvento(schemaDetalhe, versao), erro);
    Mensagem = erro;
    if (!ok) throw EDODaMDFeException(QStringLiteral("Falha na validação dos dados do Evento: ") + Mensagem);

    for (int i = 0; i < FEvento->Evento->Count() && i < pedido.Evento->Count(); ++i)
        FEvento->Evento->GetItem(i)->InfEvento->Id = pedido.Evento->GetItem(i)->InfEvento->Id;
}

bool TMDFeEnvEvento::TratarResposta()
{
    FEvento->idLote = idLote;
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("mdfeRecepcaoEventoResult"));
    EventoRetorno->XmlRetorno = DecodeHTMLEntities(ConteudoResposta);
    EventoRetorno->LerXml();
    cStat = EventoRetorno->cStat;
    xMotivo = EventoRetorno->xMotivo;
    tpAmb = EventoRetorno->tpAmb;
    Mensagem = xMotivo;
    const bool resultado = cStat == 135 || cStat == 136;
    if (!resultado) return false;

    TConfiguracoesMDFe& c = ConfiguracoesMDFe();
    for (TInfEventoCollectionItem* item : *FEvento->Evento) {
        TInfEvento& ev = *item->InfEvento;
        TRetInfEvento* entrada = nullptr;
        for (TRetInfeventoCollectionItem* r : *EventoRetorno->retEvento)
            if (r->RetInfEvento->chMDFe == ev.chMDFe) {
                entrada = r->RetInfEvento.get();
                break;
            }
        if (!entrada) continue;
        TRetInfEvento& res = *item->RetInfEvento;
        res.tpAmb = entrada->tpAmb;
        res.nProt = entrada->nProt;
        res.dhRegEvento = entrada->dhRegEvento;
        res.cStat = entrada->cStat;
        res.xMotivo = entrada->xMotivo;
        const QString versao = FMDFe->LerVersaoDeParams(TLayOutMDFe::LayMDFeEvento);
        const qsizetype ini = DadosMsg.indexOf(QLatin1String("<infEvento"));
        const qsizetype fimInf = DadosMsg.indexOf(QLatin1String("</infEvento>"));
        const QString infEvento = ini >= 0 && fimInf >= 0 ? DadosMsg.mid(ini, fimInf + 12 - ini) : QString();
        const QString processado =
            QStringLiteral("<procEventoMDFe versao=\"") + versao + QStringLiteral("\" ") + kMDFeWsNamespaceDecl +
            QStringLiteral("><eventoMDFe versao=\"") + versao + QStringLiteral("\">") + infEvento +
            QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">") +
            SeparaDados(DadosMsg, QStringLiteral("Signature")) + QStringLiteral("</Signature></eventoMDFe><retEventoMDFe versao=\"") +
            versao + QStringLiteral("\">") + entrada->XML + QStringLiteral("</retEventoMDFe></procEventoMDFe>");
        if (c.Arquivos().SalvarEvento) {
            const QString nome = DFeNomeArquivoSeguro(ChaveSemPrefixo(ev.Id)) + QStringLiteral("-procEventoMDFe.xml");
            const QString pasta = c.Arquivos().GetPathEvento(FEvento->Evento->GetItem(0)->InfEvento->tpEvento, ev.CNPJ,
                                                             QString(), QDateTime());
            FMDFe->GravarArquivoXml(nome, processado, pasta);
            entrada->NomeArquivo = res.NomeArquivo = PathWithDelim(pasta) + nome;
        }
        entrada->XML = res.XML = DecodeHTMLEntities(processado);
    }
    return true;
}

QString TMDFeEnvEvento::TextoLog() const
{
    QString texto = DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\n"
                                                 "Status Código: %s \r\nStatus Descrição: %s \r\n"),
                                  {EventoRetorno->versao, TipoAmbienteToStr(EventoRetorno->tpAmb), EventoRetorno->verAplic,
                                   QString::number(EventoRetorno->cStat), EventoRetorno->xMotivo});
    if (EventoRetorno->retEvento->Count() > 0)
        texto += QStringLiteral("Recebimento: ") +
                 DFeDataHoraBR(EventoRetorno->retEvento->GetItem(0)->RetInfEvento->dhRegEvento) + QStringLiteral(" \r\n");
    return texto;
}

// Not-closed query --------------------------------------------------------------------------------

QString TConsMDFeNaoEnc::GerarXML() const
{
    const QString doc = OnlyCPFCNPJAlphaNum(CNPJCPF);
    const QString tag = doc.size() == 14 ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
    return QStringLiteral("<consMDFeNaoEnc ") + kMDFeWsNamespaceDecl + QStringLiteral(" versao=\"") + Versao +
           QStringLiteral("\"><tpAmb>") + TipoAmbienteToStr(tpAmb) + QStringLiteral("</tpAmb><xServ>") +
           QString::fromUtf8("CONSULTAR NÃO ENCERRADOS") + QStringLiteral("</xServ><") + tag + QLatin1Char('>') + doc +
           QStringLiteral("</") + tag + QStringLiteral("></consMDFeNaoEnc>");
}

bool TRetConsMDFeNaoEnc::LerXml()
{
    if (XmlRetorno.isEmpty()) return false;
    try {
        TDODaXmlDocument doc;
        doc.CarregarTexto(XmlRetorno);
        const TDODaXmlNode* raiz = doc.Raiz();
        if (!raiz) return true;
        auto texto = [](const TDODaXmlNode* pai, const char* nome) {
            return ConteudoDoNo(pai->Filhos().BuscarNomeLocal(QString::fromLatin1(nome)), tcxTexto).toString();
        };
        versao = LerAtributo(raiz->Atributos().Buscar(QStringLiteral("versao")));
        verAplic = texto(raiz, "verAplic");
        tpAmb = StrToTipoAmbiente(texto(raiz, "tpAmb"));
        cUF = texto(raiz, "cUF").toInt();
        cStat = texto(raiz, "cStat").toInt();
        xMotivo = texto(raiz, "xMotivo");
        infMDFe = std::make_unique<TRetInfMDFeCollection>();
        for (const TDODaXmlNode* inf : raiz->Filhos().BuscarTodosNomeLocal(QStringLiteral("infMDFe"))) {
            TRetInfMDFeCollectionItem* item = infMDFe->New();
            item->chMDFe = texto(inf, "chMDFe");
            item->nProt = texto(inf, "nProt");
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TMDFeConsultaMDFeNaoEnc::Limpar()
{
    TMDFeWebService::Limpar();
    Status = 4;
    Layout = TLayOutMDFe::LayMDFeConsNaoEnc;
    ArquivoEnvio = QStringLiteral("ped-cons");
    ArquivoResposta = QStringLiteral("cons");
    if (FMDFe) {
        tpAmb = ConfiguracoesMDFe().WebServices().Ambiente;
        cUF = ConfiguracoesMDFe().WebServices().UFCodigo();
    }
    infMDFe = std::make_unique<TRetInfMDFeCollection>();
    RetConsMDFeNaoEnc = std::make_unique<TRetConsMDFeNaoEnc>();
}

void TMDFeConsultaMDFeNaoEnc::DefinirServicoEAction()
{
    ServicoEAction(QStringLiteral("MDFeConsNaoEnc"), QStringLiteral("/mdfeConsNaoEnc"));
}

void TMDFeConsultaMDFeNaoEnc::DefinirURL()
{
    Layout = TLayOutMDFe::LayMDFeConsNaoEnc;
    TMDFeWebService::DefinirURL();
}

void TMDFeConsultaMDFeNaoEnc::DefinirDadosMsg()
{
    TConsMDFeNaoEnc cons;
    cons.tpAmb = ConfiguracoesMDFe().WebServices().Ambiente;
    cons.CNPJCPF = OnlyCPFCNPJAlphaNum(CNPJCPF);
    cons.Versao = VersaoDados;
    DadosMsg = cons.GerarXML();
}

bool TMDFeConsultaMDFeNaoEnc::TratarResposta()
{
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("mdfeConsNaoEncResult"));
    RetConsMDFeNaoEnc = std::make_unique<TRetConsMDFeNaoEnc>();
    RetConsMDFeNaoEnc->XmlRetorno = DecodeHTMLEntities(ConteudoResposta);
    RetConsMDFeNaoEnc->LerXml();
    const TRetConsMDFeNaoEnc& r = *RetConsMDFeNaoEnc;
    versao = r.versao;
    tpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
    cUF = r.cUF;
    Mensagem = xMotivo;
    if (r.infMDFe)
        for (const TRetInfMDFeCollectionItem* i : *r.infMDFe) {
            TRetInfMDFeCollectionItem* n = infMDFe->New();
            n->chMDFe = i->chMDFe;
            n->nProt = i->nProt;
        }
    return cStat == 111 || cStat == 112;
}

QString TMDFeConsultaMDFeNaoEnc::TextoLog() const
{
    const TRetConsMDFeNaoEnc& r = *RetConsMDFeNaoEnc;
    return DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                                        "Status Descrição: %s \r\nUF: %s \r\n"),
                         {r.versao, TipoAmbienteToStr(r.tpAmb), r.verAplic, QString::number(r.cStat), r.xMotivo,
                          CodigoUFparaUF(r.cUF)});
}

QString TMDFeConsultaMDFeNaoEnc::TextoErro(const std::exception&) const
{
    return QStringLiteral("WebService Consulta MDF-e nao Encerradas:\r\n- Inativo ou Inoperante tente novamente.");
}

// Distribution ------------------------------------------------------------------------------------

void TDistribuicaoDFe::Limpar()
{
    TMDFeWebService::Limpar();
    Status = 8;
    Layout = TLayOutMDFe::LayMDFeDistDFeInt;
    ArquivoEnvio = QStringLiteral("con-dist-dfe");
    ArquivoResposta = QStringLiteral("dist-dfe");
    RetDistDFeInt = std::make_unique<TRetDistDFeInt>(FMDFe, QStringLiteral("MDFe"));
    ListaArqs.clear();
}

void TDistribuicaoDFe::DefinirServicoEAction()
{
    ServicoEAction(QStringLiteral("MDFeDistribuicaoDFe"), QStringLiteral("/mdfeDistDFeInteresse"));
}

void TDistribuicaoDFe::DefinirDadosMsg()
{
    TDistDFeInt pedido(VersaoDados, kMDFeWsNamespaceDecl, QString(), QStringLiteral("consChMDFe"), QStringLiteral("chMDFe"),
                       false);
    pedido.tpAmb = ConfiguracoesMDFe().WebServices().Ambiente;
    pedido.CNPJCPF = CNPJCPF;
    pedido.ultNSU = ultNSU;
    pedido.NSU = NSU;
    pedido.chDFe = chMDFe.trimmed();
    DadosMsg = pedido.MontarXml();
}

QString TDistribuicaoDFe::GerarPathDistribuicao(const TdocZipCollectionItem& item)
{
    TConfiguracoesMDFe& c = ConfiguracoesMDFe();
    QDateTime data = QDateTime::currentDateTime();
    if (c.Arquivos().EmissaoPathMDFe) {
        data = item.resDFe->dhEmi;
        if (!data.isValid() || data.date().year() <= 1900) data = item.procEvento->dhEvento;
    }
    if (item.schema == TSchemaDFe::schprocMDFe)
        return c.Arquivos().PastaDownload(item.resDFe->xNome, item.resDFe->CNPJCPF, item.resDFe->IE, data);
    if (item.schema == TSchemaDFe::schprocEventoMDFe)
        return c.Arquivos().PastaEvento(item.procEvento->tpEvento, item.resDFe->xNome, item.resDFe->CNPJCPF,
                                        item.resDFe->IE, data);
    return QString();
}

bool TDistribuicaoDFe::TratarResposta()
{
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("mdfeDistDFeInteresseResult"));
    RetDistDFeInt->XmlRetorno = ConteudoResposta;
    RetDistDFeInt->InterpretarXml();
    TConfiguracoesMDFe& c = ConfiguracoesMDFe();
    for (TdocZipCollectionItem* item : *RetDistDFeInt->docZip) {
        NomeArq.clear();
        if (item->XML.isEmpty()) continue;
        if (item->schema == TSchemaDFe::schprocMDFe)
            NomeArq = DFeNomeArquivoSeguro(item->resDFe->chDFe) + QStringLiteral("-mdfe.xml");
        else if (item->schema == TSchemaDFe::schprocEventoMDFe)
            NomeArq = DFeNomeArquivoSeguro(ChaveSemPrefixo(item->procEvento->Id)) + QStringLiteral("-procEventoMDFe.xml");
        if (NomeArq.isEmpty()) continue;
        ListaArqs << NomeArq;
        const QString pasta = GerarPathDistribuicao(*item);
        item->NomeArquivo = PathWithDelim(pasta) + NomeArq;
        const bool gravar = c.Arquivos().Salvar &&
                            (item->schema == TSchemaDFe::schprocMDFe || c.Arquivos().SalvarEvento);
        if (gravar) FMDFe->GravarArquivoXml(NomeArq, item->XML, pasta);
    }
    Mensagem = RetDistDFeInt->xMotivo;
    return RetDistDFeInt->cStat == 137 || RetDistDFeInt->cStat == 138;
}

QString TDistribuicaoDFe::TextoLog() const
{
    const TRetDistDFeInt& r = *RetDistDFeInt;
    return DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                                        "Status Descrição: %s \r\nResposta: %s \r\nÚltimo NSU: %s \r\nMáximo NSU: %s \r\n"),
                         {r.versao, TipoAmbienteToStr(r.tpAmb), r.verAplic, QString::number(r.cStat), r.xMotivo,
                          DFeDataHoraBR(r.dhResp), r.ultNSU, r.maxNSU});
}

QString TDistribuicaoDFe::TextoErro(const std::exception&) const
{
    return QStringLiteral("WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente novamente.");
}

// Free send ---------------------------------------------------------------------------------------

void TMDFeEnvioWebService::DefinirServicoEAction() { NamespaceServico = SoapAction; }

void TMDFeEnvioWebService::DefinirURL() { URL = URLEnvio; }

void TMDFeEnvioWebService::DefinirDadosMsg() { DadosMsg = XMLEnvio; }

bool TMDFeEnvioWebService::TratarResposta()
{
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("soap:Body"));
    return true;
}

QString TMDFeEnvioWebService::TextoErro(const std::exception&) const
{
    return QStringLiteral("WebService: ") + NamespaceServico + QStringLiteral("\r\n- Inativo ou Inoperante tente novamente.");
}

QString TMDFeEnvioWebService::GerarVersaoDadosSoap()
{
    // The caller's version reaches the header as given.
    return QStringLiteral("<versaoDados>") + VersaoDados + QStringLiteral("</versaoDados>");
}

// The set -----------------------------------------------------------------------------------------

TWebServices::TWebServices(TDODaMDFe* owner) : FOwner(owner)
{
    StatusServico = std::make_unique<TMDFeStatusServico>(owner);
    Enviar = std::make_unique<TMDFeRecepcao>(owner, owner->Manifestos.get());
    Retorno = std::make_unique<TMDFeRetRecepcao>(owner, owner->Manifestos.get());
    Recibo = std::make_unique<TMDFeRecibo>(owner, owner->Manifestos.get());
    Consulta = std::make_unique<TMDFeConsulta>(owner, owner->Manifestos.get());
    EnvEvento = std::make_unique<TMDFeEnvEvento>(owner, owner->EventoMDFe.get());
    ConsMDFeNaoEnc = std::make_unique<TMDFeConsultaMDFeNaoEnc>(owner);
    DistribuicaoDFe = std::make_unique<TDistribuicaoDFe>(owner);
    EnvioWebService = std::make_unique<TMDFeEnvioWebService>(owner);
}

bool TWebServices::Envia(const QString& lote, bool sincrono)
{
    Enviar->Limpar();
    Retorno->Limpar();
    Enviar->Lote = lote;
    Enviar->Sincrono = sincrono;
    if (!Enviar->ExecutarChamada()) {
        Retorno->CopiarResultado(Enviar->Resultado());
        FOwner->GerarExcecao(Enviar->Mensagem);
        return false;
    }
    // A synchronous send carries the protocol; only a receipt is asked about.
    if (!Enviar->Recibo.trimmed().isEmpty() && Enviar->cStat == 103) {
        Retorno->Recibo = Enviar->Recibo;
        if (!Retorno->ExecutarChamada()) {
            FOwner->GerarExcecao(Retorno->Mensagem);
            return false;
        }
    }
    if (Enviar->Sincrono) Retorno->CopiarResultado(Enviar->Resultado());
    return true;
}

bool TWebServices::ConsultaMDFeNaoEnc(const QString& CNPJCPF)
{
    ConsMDFeNaoEnc->CNPJCPF = CNPJCPF;
    if (!ConsMDFeNaoEnc->ExecutarChamada()) {
        FOwner->GerarExcecao(ConsMDFeNaoEnc->Mensagem);
        return false;
    }
    return true;
}

} // namespace doda::mdfe
