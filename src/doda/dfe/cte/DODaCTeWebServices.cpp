#include "doda/dfe/cte/DODaCTeWebServices.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaCacheSchemas.h"
#include "doda/dfe/base/DODaDFeComumConsultas.h"
#include "doda/dfe/base/DODaDFeDocumentoComum.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/cte/DODaCTeInut.h"

#include <QFile>
#include <QThread>

namespace doda::cte {

namespace {

const QString kCTeWsCRLF = QStringLiteral("\r\n");
const QString kCTeWsNamespace = QStringLiteral("http://www.portalfiscal.inf.br/cte");
const QString kCTeWsNamespaceDecl = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/cte\"");
const QString kCTeWsDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QString CTeWsVersao(double v) { return QString::number(v, 'f', 2); }

Conhecimento* CTeWsDocumentoDaChave(TConhecimentos* lista, const QString& chave)
{
    if (!lista) return nullptr;
    const QString k = ChaveSemPrefixo(chave);
    for (int i = 0; i < lista->Count(); ++i)
        if (lista->GetItem(i)->Chave() == k) return lista->GetItem(i);
    return nullptr;
}

TVersaoCTe CTeWsVersaoDoPrimeiro(TConhecimentos* lista, TVersaoCTe padrao)
{
    if (!lista || lista->Count() == 0) return padrao;
    bool ok = false;
    return DblToVersaoCTe(ok, lista->GetItem(0)->CTe->infCte->versao);
}

// Saves a document over the file it came from (when that exists) and in its configured place,
// unless that is the file just written.
void CTeWsSalvarDocumento(TDODaCTe& cte, Conhecimento& c)
{
    QString gravado;
    if (!c.NomeArq.isEmpty() && QFile::exists(c.NomeArq)) {
        cte.GravarArquivoXml(c.NomeArq, c.XMLOriginal(), QString(), true);
        gravado = c.NomeArq;
    }
    if (c.CaminhoCompleto() != gravado) c.GravarXML();
}

// The processed document of the document's current text and a protocol element.
QString CTeWsProcessado(const QString& documento, const QString& xmlProt, const QString& versao)
{
    TProcCTe proc;
    QString texto = documento;
    texto.remove(ObtemDeclaracaoXML(texto));
    proc.XMLCTe = texto;
    proc.XMLProtocolo = xmlProt;
    proc.Versao = versao;
    return proc.GerarXML() ? proc.Gerador->ArquivoFormatoXML : QString();
}

void CTeWsConferirDigest(TDODaCTe& cte, Conhecimento& c, const QString& digVal, bool ignorarCaixa)
{
    if (!cte.Configuracoes().Geral().ValidarDigest || digVal.isEmpty()) return;
    const QString proprio = c.CTe->signature->DigestValue;
    const bool difere = ignorarCaixa ? (!proprio.isEmpty() && proprio.toUpper() != digVal.toUpper()) : proprio != digVal;
    if (difere) throw EDODaCTeException(QStringLiteral("DigestValue do documento ") + c.Chave() + QStringLiteral(" não confere."));
}

// Applies an authorisation protocol to a loaded document: the protocol fields, the processed
// document (only for 100 and 150 when the protocol came from a receipt) and the files.
void CTeWsAplicarProtocolo(TDODaCTe& cte, Conhecimento& c, const TProcDFe& prot, TDODaTipoAmbiente tpAmb,
                           const QString& verAplic, const QString& xmlProt, const QString& versao, bool doRecibo)
{
    CTeWsConferirDigest(cte, c, prot.digVal, false);
    TProcCTe& p = *c.CTe->procCTe;
    p.cStat = prot.cStat;
    p.tpAmb = tpAmb;
    p.verAplic = verAplic;
    p.chDFe = prot.chDFe;
    p.dhRecbto = prot.dhRecbto;
    p.nProt = prot.nProt;
    p.digVal = prot.digVal;
    p.xMotivo = prot.xMotivo;
    if (doRecibo && !TDODaCTe::StatusAutorizado(prot.cStat)) return;
    const QString xml = CTeWsProcessado(c.TemXMLAssinado() ? c.XMLAssinado() : c.XMLOriginal(), xmlProt, versao);
    if (!xml.isEmpty()) c.SetXMLOriginal(xml);
    TConfiguracoesCTe& conf = cte.Configuracoes();
    if (conf.Arquivos().Salvar && (!conf.Arquivos().SalvarApenasCTeProcessados || c.Processado())) CTeWsSalvarDocumento(cte, c);
}

TModeloCTe CTeWsModeloDoDocumento(const TCTe& cte)
{
    bool ok = false;
    TModeloCTe m = StrToModeloCTe(ok, QString::number(cte.ide->mod));
    if (cte.ide->tpCTe == TdcteTipoCTe::tcCTeSimp || cte.ide->tpCTe == TdcteTipoCTe::tcSubstCTeSimpl) m = TModeloCTe::moCTeSimp;
    return m;
}

} // namespace

// TCTeWebService ----------------------------------------------------------------------------------

TCTeWebService::TCTeWebService(TDODaCTe* owner) : TDFeWebService(owner), FCTe(owner)
{
    ElementoCabecalho = QStringLiteral("cteCabecMsg");
    ElementoCorpo = QStringLiteral("cteDadosMsg");
}

void TCTeWebService::Limpar()
{
    TDFeWebService::Limpar();
    Status = TStatusCTe::stCTeIdle;
    if (FCTe) FCTe->SSL().SetUseCertificateHTTP(true);
}

void TCTeWebService::PrepararServico()
{
    TDFeWebService::PrepararServico();
    if (FErroTratado || !FCTe) return;
    FCTe->SetStatus(Status);
}

void TCTeWebService::DefinirURL()
{
    double versao = 0;
    VersaoDados.clear();
    URL.clear();
    FCTe->ObterServico(Layout, versao, URL);
    VersaoDados = CTeWsVersao(versao);
}

void TCTeWebService::Encerrar()
{
    if (FCTe) FCTe->SetStatus(TStatusCTe::stCTeIdle);
}

QString TCTeWebService::GerarVersaoDadosSoap()
{
    if (VersaoDados.isEmpty()) VersaoDados = FCTe->ObterVersaoServico(Layout);
    return QStringLiteral("<versaoDados>") + VersaoDados + QStringLiteral("</versaoDados>");
}

QString TCTeWebService::MontarCabecalho() { return GerarVersaoDadosSoap() + MontarUFCabecalho(); }

void TCTeWebService::AjustarCabecalho()
{
    ElementoCabecalho = Versao400() ? QString() : QStringLiteral("cteCabecMsg");
}

void TCTeWebService::ServicoEAction(const QString& nome, const QString& operacao)
{
    NamespaceServico = UrlBaseWsdl() + nome;
    SoapAction = NamespaceServico + u'/' + operacao;
}

QString TCTeWebService::LugarDoEstado(int cUF) const
{
    switch (ConfiguracoesCTe().Geral().FormaEmissao) {
    case TDODaTipoEmissao::teSVCRS: return QStringLiteral("SVC-RS");
    case TDODaTipoEmissao::teSVCSP: return QStringLiteral("SVC-SP");
    default: return CodigoUFparaUF(cUF);
    }
}

void TCTeWebService::BuscarServico(TModeloCTe modelo, const QString& lugar, TDODaTipoAmbiente ambiente, double versao)
{
    URL.clear();
    VersaoDados.clear();
    FCTe->BuscarURLServicoSimples(ModeloCTeToPrefixo(modelo), lugar, ambiente, LayOutToServico(Layout), versao, URL);
    VersaoDados = CTeWsVersao(versao);
}

// Service status ----------------------------------------------------------------------------------

void TCTeStatusServico::Limpar()
{
    TCTeWebService::Limpar();
    Status = TStatusCTe::stCTeStatusServico;
    Layout = TLayOutCTe::LayCTeStatusServico;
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
    if (FCTe) {
        tpAmb = ConfiguracoesCTe().WebServices().Ambiente;
        cUF = ConfiguracoesCTe().WebServices().UFCodigo();
    }
}

void TCTeStatusServico::DefinirServicoEAction()
{
    ServicoEAction(Versao400() ? QStringLiteral("CTeStatusServicoV4") : QStringLiteral("CteStatusServico"),
                   QStringLiteral("cteStatusServicoCT"));
}

void TCTeStatusServico::DefinirURL()
{
    TCTeWebService::DefinirURL();
    AjustarCabecalho();
}

void TCTeStatusServico::DefinirDadosMsg()
{
    const bool v4 = Versao400();
    TConsStatServ cons(VersaoDados, kCTeWsNamespaceDecl, v4 ? QStringLiteral("CTe") : QStringLiteral("Cte"), v4);
    cons.tpAmb = ConfiguracoesCTe().WebServices().Ambiente;
    cons.cUF = ConfiguracoesCTe().WebServices().UFCodigo();
    DadosMsg = cons.MontarXml();
}

bool TCTeStatusServico::TratarResposta()
{
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("cteStatusServicoCTResult"));
    ConteudoResposta.replace(QStringLiteral("retConsStatServCte"), QStringLiteral("retConsStatServCTe"));
    TRetConsStatServ r(QStringLiteral("CTe"));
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
    Mensagem = xMotivo + kCTeWsCRLF + xObs;
    if (ConfiguracoesCTe().WebServices().AjustaAguardaConsultaRet)
        ConfiguracoesCTe().WebServices().AguardarConsultaRet = static_cast<unsigned>(tMed * 1000);
    return cStat == 107 || cStat == 113;
}

QString TCTeStatusServico::TextoLog() const
{
    return DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s\r\nVersão Aplicativo: %s \r\nStatus Código: %s\r\n"
                                           "Status Descrição: %s\r\nUF: %s\r\nRecebimento: %s\r\nTempo Médio: %s\r\n"
                                           "Retorno: %s\r\nObservação: %s\r\n"),
                            {versao, TipoAmbienteToStr(tpAmb), verAplic, QString::number(cStat), xMotivo, CodigoUFparaUF(cUF),
                             DFeDataHoraBR(dhRecbto), QString::number(tMed), DFeDataHoraBR(dhRetorno), xObs});
}

QString TCTeStatusServico::TextoErro(const std::exception&) const
{
    return QStringLiteral("WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.");
}

// Authorisation -----------------------------------------------------------------------------------

TCTeRecepcao::TCTeRecepcao(TDODaCTe* owner, TConhecimentos* conhecimentos) : TCTeWebService(owner), FConhecimentos(conhecimentos)
{
    Limpar();
}

void TCTeRecepcao::Limpar()
{
    TCTeWebService::Limpar();
    Status = TStatusCTe::stCTeRecepcao;
    Layout = TLayOutCTe::LayCTeRecepcao;
    ArquivoEnvio = QStringLiteral("env-lot");
    ArquivoResposta = QStringLiteral("rec");
    versao.clear();
    tMed = 0;
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    Recibo.clear();
    dhRecbto = QDateTime();
    Protocolo.clear();
    if (FCTe) {
        tpAmb = ConfiguracoesCTe().WebServices().Ambiente;
        cUF = ConfiguracoesCTe().WebServices().UFCodigo();
    }
    CTeRetorno = std::make_unique<TretEnvDFe>();
    CTeRetornoSincrono = std::make_unique<TRetConsSitCTe>(VersaoDados);
}

bool TCTeRecepcao::EnvioSincrono() const
{
    // Only the CT-e has a batch form; the other kinds are always sent alone.
    return Sincrono || ConfiguracoesCTe().Geral().ModeloDF() != TModeloCTe::moCTe;
}

void TCTeRecepcao::PrepararServico()
{
    if (Versao400()) Sincrono = true;
    VersaoDF = CTeWsVersaoDoPrimeiro(FConhecimentos, ConfiguracoesCTe().Geral().VersaoDF);
    TCTeWebService::PrepararServico();
}

void TCTeRecepcao::DefinirServicoEAction()
{
    const bool v4 = Versao400();
    switch (ConfiguracoesCTe().Geral().ModeloDF()) {
    case TModeloCTe::moCTeOS:
        if (v4) ServicoEAction(QStringLiteral("CTeRecepcaoOSV4"), QStringLiteral("cteRecepcaoOS"));
        else ServicoEAction(QStringLiteral("CteRecepcaoOS"), QStringLiteral("cteOSRecepcao"));
        break;
    case TModeloCTe::moCTeSimp: ServicoEAction(QStringLiteral("CTeRecepcaoSimpV4"), QStringLiteral("cteRecepcaoSimp")); break;
    case TModeloCTe::moGTVe:
        ServicoEAction(v4 ? QStringLiteral("CTeRecepcaoGTVeV4") : QStringLiteral("CTeRecepcaoGTVe"),
                       QStringLiteral("cteRecepcaoGTVe"));
        break;
    default:
        if (!Sincrono) ServicoEAction(QStringLiteral("CteRecepcao"), QStringLiteral("cteRecepcaoLote"));
        else if (v4) ServicoEAction(QStringLiteral("CTeRecepcaoSincV4"), QStringLiteral("cteRecepcao"));
        else ServicoEAction(QStringLiteral("CteRecepcaoSinc"), QStringLiteral("cteRecepcaoSinc"));
        break;
    }
}

void TCTeRecepcao::DefinirURL()
{
    TConfiguracoesCTe& c = ConfiguracoesCTe();
    switch (c.Geral().ModeloDF()) {
    case TModeloCTe::moCTeOS:
        Layout = TLayOutCTe::LayCTeRecepcaoOS;
        AjustarCabecalho();
        break;
    case TModeloCTe::moCTeSimp:
        Layout = TLayOutCTe::LayCTeRecepcaoSimp;
        ElementoCabecalho.clear();
        break;
    case TModeloCTe::moGTVe:
        Layout = TLayOutCTe::LayCTeRecepcaoGTVe;
        ElementoCabecalho.clear();
        break;
    default:
        if (Sincrono) {
            Layout = TLayOutCTe::LayCTeRecepcaoSinc;
            ElementoCabecalho.clear();
        } else {
            Layout = TLayOutCTe::LayCTeRecepcao;
            AjustarCabecalho();
        }
        break;
    }
    TModeloCTe modelo = c.Geral().ModeloDF();
    if (FConhecimentos && FConhecimentos->Count() > 0) {
        const TCTe& cte = *FConhecimentos->GetItem(0)->CTe;
        modelo = CTeWsModeloDoDocumento(cte);
        cUF = cte.ide->cUF;
        if (cte.ide->tpAmb != c.WebServices().Ambiente)
            throw EDODaCTeException(QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                                                   "(Configuracoes.WebServices.Ambiente)"));
    } else {
        cUF = c.WebServices().UFCodigo();
    }
    tpAmb = c.WebServices().Ambiente;
    BuscarServico(modelo, LugarDoEstado(cUF), tpAmb, VersaoCTeToDbl(VersaoDF));
}

void TCTeRecepcao::DefinirDadosMsg()
{
    const int quantidade = FConhecimentos ? FConhecimentos->Count() : 0;
    auto documento = [this](int i, const QString& raiz) -> QString {
        const QString assinado = FConhecimentos->GetItem(i)->XMLAssinado();
        return u'<' + raiz + RetornarConteudoEntre(assinado, u'<' + raiz, QStringLiteral("</") + raiz + u'>') +
               QStringLiteral("</") + raiz + u'>';
    };
    auto unico = [&](const QString& nome, const QString& raiz, bool compactar) {
        if (quantidade > 1) {
            LevantarErro(QStringLiteral("ERRO: Conjunto de ") + nome + QStringLiteral(" transmitidos (máximo de 1 ") + nome +
                         QStringLiteral(") excedido. Quantidade atual: ") + QString::number(quantidade));
            return false;
        }
        DadosMsg = quantidade == 1 ? documento(0, raiz) : QString();
        if (compactar) {
            MsgUnZip = DadosMsg;
            DadosMsg = QString::fromLatin1(CompactarGZip(DadosMsg.toUtf8()).toBase64());
        }
        return true;
    };
    bool ok = true;
    switch (ConfiguracoesCTe().Geral().ModeloDF()) {
    case TModeloCTe::moCTeOS: ok = unico(QStringLiteral("CT-e OS"), QStringLiteral("CTeOS"), Versao400()); break;
    case TModeloCTe::moCTeSimp:
        ok = unico(QStringLiteral("CT-e Simplificado"), QStringLiteral("CTeSimp"), Versao400());
        break;
    case TModeloCTe::moGTVe: ok = unico(QStringLiteral("GTV-e"), QStringLiteral("GTVe"), true); break;
    default:
        if (Sincrono) {
            ok = unico(QStringLiteral("CT-e"), QStringLiteral("CTe"), true);
        } else {
            QString lote;
            for (int i = 0; i < quantidade; ++i) lote += documento(i, QStringLiteral("CTe"));
            DadosMsg = QStringLiteral("<enviCTe ") + kCTeWsNamespaceDecl + QStringLiteral(" versao=\"") + VersaoDados +
                       QStringLiteral("\"><idLote>") + Lote.trimmed() + QStringLiteral("</idLote>") + lote +
                       QStringLiteral("</enviCTe>");
        }
        break;
    }
    if (!ok) return;
    if (DadosMsg.size() > TamanhoMaximoDados) {
        LevantarErro(QStringLiteral("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: ") +
                     QString::number(DadosMsg.size() / 1024) + QStringLiteral(" Kbytes"));
        return;
    }
    Recibo.clear();
}

QString TCTeRecepcao::PrefixoArquivo() const
{
    if (ConfiguracoesCTe().Geral().ModeloDF() != TModeloCTe::moCTeOS && !Sincrono) return DFeNomeArquivoSeguro(Lote.trimmed());
    if (!Recibo.trimmed().isEmpty()) {
        const_cast<TCTeRecepcao*>(this)->ArquivoResposta = QStringLiteral("pro-rec");
        return DFeNomeArquivoSeguro(Recibo.trimmed());
    }
    const_cast<TCTeRecepcao*>(this)->ArquivoResposta = QStringLiteral("pro-lot");
    return DFeNomeArquivoSeguro(Lote.trimmed());
}

bool TCTeRecepcao::TratarResposta()
{
    ConteudoResposta.clear();
    for (const char* elemento : {"cteRecepcaoLoteResult", "cteRecepcaoOSResult", "cteOSRecepcaoResult", "cteRecepcaoOSCTResult",
                                 "cteRecepcaoSincResult", "CTeRecepcaoGTVeResult", "cteRecepcaoSimpResult", "cteRecepcaoResult"}) {
        ConteudoResposta = SeparaDados(RespostaBruta, QString::fromLatin1(elemento));
        if (!ConteudoResposta.isEmpty()) break;
    }
    const TModeloCTe modelo = ConfiguracoesCTe().Geral().ModeloDF();
    if (modelo == TModeloCTe::moCTe && !Sincrono) {
        CTeRetorno = std::make_unique<TretEnvDFe>();
        CTeRetorno->XmlRetorno = ConteudoResposta;
        CTeRetorno->InterpretarXml();
        versao = CTeRetorno->versao;
        tpAmb = CTeRetorno->tpAmb;
        verAplic = CTeRetorno->verAplic;
        cStat = CTeRetorno->cStat;
        xMotivo = CTeRetorno->xMotivo;
        cUF = CTeRetorno->cUF;
        dhRecbto = CTeRetorno->infRec->dhRecbto;
        tMed = CTeRetorno->infRec->tMed;
        Mensagem = xMotivo;
        Recibo = CTeRetorno->infRec->nRec;
        return cStat == 103;
    }
    // The synchronous answers carry the protocol as a situation answer does.
    QString texto = ConteudoResposta;
    auto renomear = [&texto](const char* raiz) {
        if (!texto.contains(QLatin1String(raiz), Qt::CaseInsensitive)) return false;
        texto.replace(QString::fromLatin1(raiz), QStringLiteral("retConsSitCTe"), Qt::CaseInsensitive);
        return true;
    };
    switch (modelo) {
    case TModeloCTe::moCTeOS:
        if (!renomear("retCTeOS") && !renomear("retEnviOS")) renomear("retConsReciCTe");
        break;
    case TModeloCTe::moCTeSimp: renomear("retCTeSimp"); break;
    case TModeloCTe::moGTVe: renomear("retGTVe"); break;
    default: renomear("retCTe"); break;
    }
    CTeRetornoSincrono = std::make_unique<TRetConsSitCTe>(VersaoDados);
    CTeRetornoSincrono->XmlRetorno = texto;
    CTeRetornoSincrono->LerXml();
    const TRetConsSitCTe& r = *CTeRetornoSincrono;
    const TProcDFe& p = *r.protCTe;
    versao = r.versao;
    tpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cUF = r.cUF;
    cStat = p.cStat > 0 ? p.cStat : r.cStat;
    Mensagem = xMotivo = p.xMotivo.isEmpty() ? r.xMotivo : p.xMotivo;
    Protocolo = p.nProt;
    if (modelo == TModeloCTe::moCTe) dhRecbto = p.dhRecbto;
    const bool resultado = TDODaCTe::StatusProcessado(p.cStat);
    if (resultado)
        if (Conhecimento* c = CTeWsDocumentoDaChave(FConhecimentos, p.chDFe))
            CTeWsAplicarProtocolo(*FCTe, *c, p, r.tpAmb, r.verAplic, r.XMLprotCTe, VersaoDados, false);
    return resultado;
}

QString TCTeRecepcao::TextoLog() const
{
    if (ConfiguracoesCTe().Geral().ModeloDF() == TModeloCTe::moCTe && !Sincrono) {
        const TretEnvDFe& r = *CTeRetorno;
        return DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                                               "Status Descrição: %s \r\nUF: %s \r\nRecibo: %s \r\nRecebimento: %s \r\n"
                                               "Tempo Médio: %s \r\n"),
                                {r.versao, TipoAmbienteToStr(r.tpAmb), r.verAplic, QString::number(r.cStat), r.xMotivo,
                                 CodigoUFparaUF(r.cUF), r.infRec->nRec, DFeDataHoraBR(r.infRec->dhRecbto),
                                 QString::number(r.infRec->tMed)});
    }
    const TRetConsSitCTe& r = *CTeRetornoSincrono;
    return DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                                           "Status Descrição: %s \r\nUF: %s \r\ndhRecbto: %s \r\nchCTe: %s \r\n"),
                            {r.versao, TipoAmbienteToStr(r.tpAmb), r.verAplic,
                             QString::number(r.protCTe->cStat > 0 ? r.protCTe->cStat : r.cStat), r.protCTe->xMotivo,
                             CodigoUFparaUF(r.cUF), DFeDataHoraBR(r.protCTe->dhRecbto), r.chCTe});
}

// Receipt query -----------------------------------------------------------------------------------

TCTeRecibo::TCTeRecibo(TDODaCTe* owner, TConhecimentos* conhecimentos) : TCTeWebService(owner), FConhecimentos(conhecimentos)
{
    TCTeRecibo::Limpar();
}

void TCTeRecibo::Limpar()
{
    TCTeWebService::Limpar();
    Status = TStatusCTe::stCTeRecibo;
    Layout = TLayOutCTe::LayCTeRetRecepcao;
    ArquivoEnvio = QStringLiteral("ped-rec");
    ArquivoResposta = QStringLiteral("pro-rec");
    versao.clear();
    xMsg.clear();
    cMsg = 0;
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    if (FCTe) {
        tpAmb = ConfiguracoesCTe().WebServices().Ambiente;
        cUF = ConfiguracoesCTe().WebServices().UFCodigo();
    }
    CTeRetorno = std::make_unique<TRetConsReciDFe>(QStringLiteral("CTe"));
}

void TCTeRecibo::PrepararServico()
{
    VersaoDF = CTeWsVersaoDoPrimeiro(FConhecimentos, ConfiguracoesCTe().Geral().VersaoDF);
    TCTeWebService::PrepararServico();
}

void TCTeRecibo::DefinirServicoEAction()
{
    ServicoEAction(QStringLiteral("CteRetRecepcao"), QStringLiteral("cteRetRecepcao"));
}

void TCTeRecibo::DefinirURL()
{
    Layout = TLayOutCTe::LayCTeRetRecepcao;
    AjustarCabecalho();
    TConfiguracoesCTe& c = ConfiguracoesCTe();
    TModeloCTe modelo = c.Geral().ModeloDF();
    cUF = c.WebServices().UFCodigo();
    if (FConhecimentos && FConhecimentos->Count() > 0) {
        modelo = CTeWsModeloDoDocumento(*FConhecimentos->GetItem(0)->CTe);
        cUF = FConhecimentos->GetItem(0)->CTe->ide->cUF;
    }
    tpAmb = c.WebServices().Ambiente;
    BuscarServico(modelo, LugarDoEstado(cUF), tpAmb, VersaoCTeToDbl(VersaoDF));
}

void TCTeRecibo::DefinirDadosMsg()
{
    TConsReciDFe cons(VersaoDados, kCTeWsNamespaceDecl, QStringLiteral("CTe"));
    cons.tpAmb = tpAmb;
    cons.nRec = Recibo.trimmed();
    DadosMsg = cons.MontarXml();
}

void TCTeRecibo::LerResposta()
{
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("cteRetRecepcaoResult"));
    CTeRetorno = std::make_unique<TRetConsReciDFe>(QStringLiteral("CTe"));
    CTeRetorno->XmlRetorno = DecodeHTMLEntities(ConteudoResposta);
    CTeRetorno->InterpretarXml();
    versao = CTeRetorno->versao;
    tpAmb = CTeRetorno->tpAmb;
    verAplic = CTeRetorno->verAplic;
    cStat = CTeRetorno->cStat;
    xMotivo = CTeRetorno->xMotivo;
    cUF = CTeRetorno->cUF;
    xMsg = CTeRetorno->xMsg;
    cMsg = CTeRetorno->cMsg;
    Mensagem = xMotivo;
}

bool TCTeRecibo::TratarResposta()
{
    LerResposta();
    return cStat == 104;
}

QString TCTeRecibo::TextoLog() const
{
    const TRetConsReciDFe& r = *CTeRetorno;
    return DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nRecibo: %s \r\n"
                                           "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\n"),
                            {r.versao, TipoAmbienteToStr(r.tpAmb), r.verAplic, r.nRec, QString::number(r.cStat), r.xMotivo,
                             CodigoUFparaUF(r.cUF)});
}

// Receipt polling ---------------------------------------------------------------------------------

TCTeRetRecepcao::TCTeRetRecepcao(TDODaCTe* owner, TConhecimentos* conhecimentos) : TCTeRecibo(owner, conhecimentos)
{
    Aguardar = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
    LimparCampos();
}

void TCTeRetRecepcao::Limpar()
{
    // The protocol fields an earlier answer wrote into the documents are undone.
    if (CTeRetorno && FConhecimentos) {
        for (const TProtDFeCollectionItem* prot : *CTeRetorno->ProtDFe) {
            if (Conhecimento* c = CTeWsDocumentoDaChave(FConhecimentos, prot->chDFe)) {
                TProcCTe& p = *c->CTe->procCTe;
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
    TCTeRecibo::Limpar();
    LimparCampos();
}

void TCTeRetRecepcao::LimparCampos()
{
    Status = TStatusCTe::stCTeRetRecepcao;
    Protocolo.clear();
    ChaveCTe.clear();
}

QString TCTeRetRecepcao::PrefixoArquivo() const { return DFeNomeArquivoSeguro(Recibo.trimmed()); }

bool TCTeRetRecepcao::TratarResposta()
{
    LerResposta();
    return cStat == 105;
}

bool TCTeRetRecepcao::ExecutarChamada()
{
    FCTe->SetStatus(TStatusCTe::stCTeRetRecepcao);
    TConfiguracoesCTe& c = ConfiguracoesCTe();
    try {
        if (c.WebServices().AguardarConsultaRet > 0 && Aguardar) Aguardar(static_cast<int>(c.WebServices().AguardarConsultaRet));
        const int intervalo = std::max(static_cast<int>(c.WebServices().IntervaloTentativas()), 1000);
        int tentativas = 0;
        while (TDFeWebService::ExecutarChamada() && c.WebServices().Tentativas() > tentativas) {
            ++tentativas;
            if (Aguardar) Aguardar(intervalo);
        }
    } catch (...) {
        FCTe->SetStatus(TStatusCTe::stCTeIdle);
        throw;
    }
    FCTe->SetStatus(TStatusCTe::stCTeIdle);
    return CTeRetorno->cStat == 104 ? AplicarProtocolos() : false;
}

bool TCTeRetRecepcao::AplicarProtocolos()
{
    const TProtDFeCollection& prots = *CTeRetorno->ProtDFe;
    if (prots.Count() > 0) Mensagem = xMotivo = prots.GetItem(0)->xMotivo;
    for (const TProtDFeCollectionItem* prot : prots) {
        Conhecimento* doc = CTeWsDocumentoDaChave(FConhecimentos, prot->chDFe);
        if (!doc) continue;
        TProcDFe p;
        p.chDFe = prot->chDFe;
        p.dhRecbto = prot->dhRecbto;
        p.nProt = prot->nProt;
        p.digVal = prot->digVal;
        p.cStat = prot->cStat;
        p.xMotivo = prot->xMotivo;
        CTeWsAplicarProtocolo(*FCTe, *doc, p, prot->tpAmb, prot->verAplic, prot->XmlProtDFe, VersaoDados, true);
    }
    bool algum = false;
    QString naoConfirmados;
    for (int i = 0; FConhecimentos && i < FConhecimentos->Count(); ++i) {
        Conhecimento* doc = FConhecimentos->GetItem(i);
        if (doc->Autorizado()) {
            algum = true;
        } else {
            naoConfirmados += QString::number(doc->CTe->ide->nCT) + QStringLiteral("->") + QString::number(doc->StatusProtocolo()) +
                              u'-' + doc->MotivoProtocolo() + kCTeWsCRLF;
        }
    }
    if (!naoConfirmados.isEmpty()) Mensagem = QStringLiteral("Conhecimento(s) não confirmados:") + kCTeWsCRLF + naoConfirmados;
    if (prots.Count() > 0) {
        ChaveCTe = prots.GetItem(0)->chDFe;
        Protocolo = prots.GetItem(0)->nProt;
        cStat = prots.GetItem(0)->cStat;
    }
    return algum;
}

QString TCTeRetRecepcao::TextoLog() const
{
    const TRetConsReciDFe& r = *CTeRetorno;
    return DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nRecibo: %s \r\n"
                                           "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\ncMsg: %s \r\nxMsg: %s \r\n"),
                            {r.versao, TipoAmbienteToStr(r.tpAmb), r.verAplic, r.nRec, QString::number(r.cStat), r.xMotivo,
                             CodigoUFparaUF(r.cUF), QString::number(r.cMsg), r.xMsg});
}

// Situation ---------------------------------------------------------------------------------------

TCTeConsulta::TCTeConsulta(TDODaCTe* owner, TConhecimentos* conhecimentos) : TCTeWebService(owner), FConhecimentos(conhecimentos)
{
    Limpar();
}

void TCTeConsulta::Limpar()
{
    TCTeWebService::Limpar();
    Status = TStatusCTe::stCTeConsulta;
    Layout = TLayOutCTe::LayCTeConsulta;
    ArquivoEnvio = QStringLiteral("ped-sit");
    ArquivoResposta = QStringLiteral("sit");
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    Protocolo.clear();
    dhRecbto = QDateTime();
    versao.clear();
    XMLCTeDFe.clear();
    if (FCTe) {
        tpAmb = ConfiguracoesCTe().WebServices().Ambiente;
        cUF = ConfiguracoesCTe().WebServices().UFCodigo();
    }
    protCTe = std::make_unique<TProcCTe>();
    retCancCTe = std::make_unique<TRetCancCTe>();
    procEventoCTe = std::make_unique<TRetEventoCTeCollection>();
}

void TCTeConsulta::SetCTeChave(const QString& valor)
{
    if (valor == FCTeChave) return;
    const QString chave = ChaveSemPrefixo(valor);
    if (!ChaveAcessoValida(chave)) throw EDODaCTeException(QStringLiteral("Chave \"%1\" inválida.").arg(valor));
    FCTeChave = chave;
}

void TCTeConsulta::DefinirServicoEAction()
{
    ServicoEAction(Versao400() ? QStringLiteral("CTeConsultaV4") : QStringLiteral("CteConsulta"), QStringLiteral("cteConsultaCT"));
}

void TCTeConsulta::DefinirURL()
{
    AjustarCabecalho();
    Layout = TLayOutCTe::LayCTeConsulta;
    bool ok = false;
    const TModeloCTe modelo = StrToModeloCTe(ok, ModeloDaChave(FCTeChave));
    cUF = UFDaChave(FCTeChave);
    tpAmb = FConhecimentos && FConhecimentos->Count() > 0 ? FConhecimentos->GetItem(0)->CTe->ide->tpAmb
                                                          : ConfiguracoesCTe().WebServices().Ambiente;
    BuscarServico(modelo, LugarDoEstado(cUF), tpAmb, VersaoCTeToDbl(ConfiguracoesCTe().Geral().VersaoDF));
}

QString TCTeConsulta::MontarUFCabecalho() const
{
    return QStringLiteral("<cUF>") + QString::number(cUF) + QStringLiteral("</cUF>");
}

QString TCTeConsulta::PrefixoArquivo() const { return DFeNomeArquivoSeguro(FCTeChave.trimmed()); }

void TCTeConsulta::DefinirDadosMsg()
{
    TConsSitCTe cons;
    cons.tpAmb = tpAmb;
    cons.chCTe = FCTeChave;
    cons.versao = VersaoDados;
    DadosMsg = cons.GerarXML();
}

bool TCTeConsulta::TratarResposta()
{
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("cteConsultaCTResult"));
    TRetConsSitCTe r(VersaoDados);
    r.XmlRetorno = ConteudoResposta;
    r.LerXml();
    versao = r.versao;
    tpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
    cUF = r.cUF;
    dhRecbto = r.dhRecbto;
    Mensagem = xMotivo;
    bool cancelado = false;
    if (r.retCancCTe->cStat > 0) {
        *retCancCTe = *r.retCancCTe;
        cancelado = true;
        Protocolo = r.retCancCTe->nProt;
        dhRecbto = r.retCancCTe->dhRecbto;
    }
    const TProcDFe& p = *r.protCTe;
    protCTe->tpAmb = p.tpAmb;
    protCTe->verAplic = p.verAplic;
    protCTe->chDFe = p.chDFe;
    protCTe->dhRecbto = p.dhRecbto;
    protCTe->nProt = p.nProt;
    protCTe->digVal = p.digVal;
    protCTe->cStat = p.cStat;
    protCTe->xMotivo = p.xMotivo;
    if (FCTeChave.isEmpty()) {
        FCTeChave = p.chDFe;
        dhRecbto = p.dhRecbto;
    }
    if (r.procEventoCTe && r.procEventoCTe->Count() > 0) {
        procEventoCTe = std::make_unique<TRetEventoCTeCollection>();
        for (const TRetEventoCTeCollectionItem* origem : *r.procEventoCTe) {
            // A fresh reading of the same text is the deep copy of the event.
            TRetEventoCTe& d = *procEventoCTe->New()->RetEventoCTe;
            d.XmlRetorno = d.XML = origem->RetEventoCTe->XML;
            d.LerXml();
            for (const TRetInfeventoCollectionItem* ri : *d.retEvento) {
                const TRetInfEvento& e = *ri->RetInfEvento;
                if (e.tpEvento == TDODaTipoEvento::teCancelamento) {
                    cancelado = true;
                    Protocolo = e.nProt;
                    dhRecbto = e.dhRegEvento;
                    Mensagem = e.xMotivo;
                }
            }
        }
    }
    if (!cancelado && !p.nProt.isEmpty()) {
        Protocolo = p.nProt;
        dhRecbto = p.dhRecbto;
        Mensagem = p.xMotivo;
    }
    const bool resultado = TDODaCTe::StatusProcessado(cStat) || TDODaCTe::StatusCancelado(cStat);
    if (!resultado) return false;

    TConfiguracoesCTe& c = ConfiguracoesCTe();
    const bool temEventos = ConteudoResposta.contains(QLatin1String("<procEventoCTe"));
    if (!FConhecimentos || FConhecimentos->Count() == 0) {
        if (ExtrairEventos && c.Arquivos().SalvarEvento && temEventos) SalvarEventos();
        return true;
    }
    Conhecimento* doc = CTeWsDocumentoDaChave(FConhecimentos, FCTeChave);
    if (!doc) return true;
    const bool atualizar = (!r.XMLprotCTe.isEmpty() && !TDODaCTe::StatusCancelado(p.cStat)) || (r.cUF == 51 && r.cStat == 101);
    CTeWsConferirDigest(*FCTe, *doc, p.digVal, true);
    doc->CTe->procCTe->cStat = p.cStat;
    if (atualizar) {
        TProcCTe& proc = *doc->CTe->procCTe;
        proc.tpAmb = r.tpAmb;
        proc.verAplic = r.verAplic;
        proc.chDFe = r.chCTe;
        proc.dhRecbto = dhRecbto;
        proc.nProt = Protocolo;
        proc.digVal = p.digVal;
        proc.cStat = p.cStat;
        proc.xMotivo = p.xMotivo;
        proc.Id.clear();
        const QString xml = CTeWsProcessado(doc->XMLOriginal(), r.XMLprotCTe, VersaoDados);
        if (!xml.isEmpty()) doc->SetXMLOriginal(xml);
        XMLCTeDFe.clear();
        if (temEventos) {
            const qsizetype inicio = ConteudoResposta.indexOf(QLatin1String("<procEventoCTe"));
            const qsizetype fim = ConteudoResposta.indexOf(QLatin1String("</retConsSitCTe"), inicio);
            const QString eventos = fim < 0 ? ConteudoResposta.mid(inicio) : ConteudoResposta.mid(inicio, fim - inicio);
            XMLCTeDFe = QStringLiteral("<CTeDFe><procCTe versao=\"") + versao + QStringLiteral("\">") +
                        SeparaDados(doc->XMLOriginal(), QStringLiteral("cteProc")) +
                        QStringLiteral("</procCTe><procEventoCTe versao=\"") + versao + QStringLiteral("\">") + eventos +
                        QStringLiteral("</procEventoCTe></CTeDFe>");
        }
        if (c.Arquivos().Salvar && (!c.Arquivos().SalvarApenasCTeProcessados || doc->Processado())) {
            const QDateTime data = c.Arquivos().EmissaoPathCTe ? doc->CTe->ide->dhEmi : QDateTime::currentDateTime();
            const QString pasta = c.Arquivos().PastaCTe(doc->CTe->emit->CNPJCPF, doc->CTe->emit->IE, data, 0);
            if (!XMLCTeDFe.isEmpty())
                FCTe->GravarArquivoXml(DFeNomeArquivoSeguro(FCTeChave) + QStringLiteral("-CTeDFe.xml"), XMLCTeDFe, pasta);
            CTeWsSalvarDocumento(*FCTe, *doc);
        }
        if (ExtrairEventos) SalvarEventos();
    }
    return true;
}

void TCTeConsulta::SalvarEventos()
{
    TConfiguracoesCTe& c = ConfiguracoesCTe();
    const int tamanhoId = versao.toDouble() >= 4.0 ? 53 : 52;
    for (TRetEventoCTeCollectionItem* item : *procEventoCTe) {
        TRetEventoCTe& ev = *item->RetEventoCTe;
        const QString conteudo = SeparaDados(ev.XML, QStringLiteral("procEventoCTe"));
        QString texto = QStringLiteral("<procEventoCTe versao=\"") + versao + QStringLiteral("\" ") + kCTeWsNamespaceDecl +
                        u'>' + conteudo + QStringLiteral("</procEventoCTe>");
        const qsizetype id = texto.indexOf(QLatin1String("Id="));
        QString nome = id >= 0 ? DFeNomeArquivoSeguro(texto.mid(id + 6, tamanhoId))
                               : QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
        bool ok = false;
        const TDODaTipoEvento tipo = StrToTpEventoCTe(ok, SeparaDados(texto, QStringLiteral("tpEvento")));
        const QDateTime data(QDate::fromString(SeparaDados(texto, QStringLiteral("dhEvento")).left(10), QStringLiteral("yyyy-MM-dd")),
                             QTime(0, 0));
        QString cnpj = SeparaDados(texto, QStringLiteral("CNPJ"));
        if (cnpj.isEmpty()) cnpj = SeparaDados(texto, QStringLiteral("CPF"));
        texto.remove(QStringLiteral("ds:"));
        ev.XML = texto;
        if (c.Arquivos().SalvarEvento && !conteudo.isEmpty())
            FCTe->GravarArquivoXml(nome + QStringLiteral("-procEventoCTe.xml"), texto, c.Arquivos().PastaEvento(tipo, cnpj, QString(), data));
    }
}

QString TCTeConsulta::TextoLog() const
{
    return DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nIdentificador: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\n"
                                           "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\nChave Acesso: %s \r\n"
                                           "Recebimento: %s \r\nProtocolo: %s \r\nDigest Value: %s \r\n"),
                            {versao, FCTeChave, TipoAmbienteToStr(tpAmb), verAplic, QString::number(cStat), xMotivo,
                             CodigoUFparaUF(cUF), FCTeChave, DFeDataHoraBR(dhRecbto), Protocolo, protCTe ? protCTe->digVal : QString()});
}

// Voiding a number range --------------------------------------------------------------------------

void TCTeInutilizacao::Limpar()
{
    TCTeWebService::Limpar();
    Status = TStatusCTe::stCTeInutilizacao;
    Layout = TLayOutCTe::LayCTeInutilizacao;
    ArquivoEnvio = QStringLiteral("ped-inu");
    ArquivoResposta = QStringLiteral("inu");
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    versao.clear();
    dhRecbto = QDateTime();
    XML_ProcInutCTe.clear();
    if (FCTe) {
        tpAmb = ConfiguracoesCTe().WebServices().Ambiente;
        cUF = ConfiguracoesCTe().WebServices().UFCodigo();
    }
}

void TCTeInutilizacao::DefinirServicoEAction()
{
    ServicoEAction(QStringLiteral("CteInutilizacao"), QStringLiteral("cteInutilizacaoCT"));
}

void TCTeInutilizacao::DefinirURL()
{
    AjustarCabecalho();
    Layout = TLayOutCTe::LayCTeInutilizacao;
    bool ok = false;
    const TModeloCTe modelo = StrToModeloCTe(ok, QString::number(Modelo));
    if (!ok) throw EDODaCTeException(QStringLiteral("Modelo Inválido: ") + QString::number(Modelo));
    TConfiguracoesCTe& c = ConfiguracoesCTe();
    BuscarServico(modelo, c.WebServices().UF(), c.WebServices().Ambiente, VersaoCTeToDbl(c.Geral().VersaoDF));
}

void TCTeInutilizacao::DefinirDadosMsg()
{
    if (Versao400())
        throw EDODaCTeException(QStringLiteral("A partir da versão 4.00 o serviço de Inutilizadação foi descontinuado."));
    TConfiguracoesCTe& c = ConfiguracoesCTe();
    TinutCTe inut;
    inut.tpAmb = c.WebServices().Ambiente;
    inut.cUF = c.WebServices().UFCodigo();
    inut.ano = Ano;
    inut.CNPJ = CNPJ;
    inut.mod = Modelo;
    inut.serie = Serie;
    inut.nCTIni = NumeroInicial;
    inut.nCTFin = NumeroFinal;
    inut.xJust = Justificativa;
    inut.versao = VersaoDados;
    AjustarOpcoesGerador(inut.Gerador.Opcoes());
    inut.GerarXML();
    AssinarDadosMsg(ConverteXMLtoUTF8(inut.Gerador.ArquivoFormatoXML), QStringLiteral("inutCTe"), QStringLiteral("infInut"),
                    QStringLiteral("Falha ao assinar Inutilização de numeração."));
    ID = inut.IDInutilizacao;
}

QString TCTeInutilizacao::PrefixoArquivo() const { return DFeNomeArquivoSeguro(ChaveSemPrefixo(ID).trimmed()); }

bool TCTeInutilizacao::TratarResposta()
{
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("cteInutilizacaoCTResult"));
    // The component's request keeps the answer: the voiding print shows it.
    TRetInutCTe& r = *FCTe->InutCTe->RetInutCTe;
    r = TRetInutCTe();
    r.Leitor.Arquivo = DecodeHTMLEntities(ConteudoResposta);
    r.LerXml();
    versao = r.versao;
    tpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
    cUF = r.cUF;
    dhRecbto = r.dhRecbto;
    Protocolo = r.nProt;
    Mensagem = xMotivo;
    if (cStat == 102 || cStat == 682) {
        XML_ProcInutCTe = kCTeWsDeclaracao + QStringLiteral("<ProcInutCTe versao=\"") + VersaoDados + QStringLiteral("\" ") +
                          kCTeWsNamespaceDecl + u'>' + DadosMsg + ConteudoResposta + QStringLiteral("</ProcInutCTe>");
        TConfiguracoesCTe& c = ConfiguracoesCTe();
        const QString pasta = c.Arquivos().PastaInu(c.Arquivos().SepararPorCNPJ ? CNPJ : QString(), QString(), QDateTime::currentDateTime());
        const QString nome = PrefixoArquivo() + QStringLiteral("-procInutCTe.xml");
        NomeArquivo = PathWithDelim(pasta) + nome;
        if (c.Arquivos().Salvar) FCTe->GravarArquivoXml(nome, XML_ProcInutCTe, pasta);
    }
    return cStat == 102;
}

QString TCTeInutilizacao::TextoLog() const
{
    return DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                                           "Status Descrição: %s \r\nUF: %s \r\nRecebimento: %s \r\n"),
                            {versao, TipoAmbienteToStr(tpAmb), verAplic, QString::number(cStat), xMotivo, CodigoUFparaUF(cUF),
                             DFeDataHoraBR(dhRecbto)});
}

// Taxpayer register -------------------------------------------------------------------------------

void TCTeConsultaCadastro::Limpar()
{
    TCTeWebService::Limpar();
    Status = TStatusCTe::stCTeCadastro;
    Layout = TLayOutCTe::LayCTeCadastro;
    ArquivoEnvio = QStringLiteral("ped-cad");
    ArquivoResposta = QStringLiteral("cad");
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    versao.clear();
    dhCons = QDateTime();
    if (FCTe) cUF = ConfiguracoesCTe().WebServices().UFCodigo();
    RetConsCad = std::make_unique<TRetConsCad>();
}

void TCTeConsultaCadastro::SetCNPJ(const QString& valor)
{
    if (!valor.isEmpty()) {
        IE.clear();
        FCPF.clear();
    }
    FCNPJ = valor;
}

void TCTeConsultaCadastro::SetCPF(const QString& valor)
{
    if (!valor.isEmpty()) {
        IE.clear();
        FCNPJ.clear();
    }
    FCPF = valor;
}

void TCTeConsultaCadastro::DefinirServicoEAction()
{
    const QString nfe = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/");
    if (ConfiguracoesCTe().Geral().VersaoDF == TVersaoCTe::ve200) {
        NamespaceServico = SoapAction = nfe + QStringLiteral("CadConsultaCadastro2");
        return;
    }
    if (NamespaceServico.isEmpty()) NamespaceServico = nfe + QStringLiteral("CadConsultaCadastro4");
    if (SoapAction.isEmpty()) SoapAction = NamespaceServico + QStringLiteral("/consultaCadastro");
}

void TCTeConsultaCadastro::DefinirURL()
{
    AjustarCabecalho();
    VersaoDados.clear();
    URL.clear();
    if (UF.isEmpty()) UF = ConfiguracoesCTe().WebServices().UF();
    double versao = VersaoCTeToDbl(ConfiguracoesCTe().Geral().VersaoDF);
    QString wsdl, acao;
    FCTe->BuscarURLServico(FCTe->NomeModeloDFe(), UF, ConfiguracoesCTe().WebServices().Ambiente,
                           LayOutToServico(TLayOutCTe::LayCTeCadastro), versao, URL, wsdl, acao);
    NamespaceServico = wsdl;
    SoapAction = acao;
    VersaoDados = CTeWsVersao(versao);
}

void TCTeConsultaCadastro::DefinirDadosMsg()
{
    TConsCad cons;
    cons.UF = UF;
    cons.IE = IE;
    cons.CNPJ = FCNPJ;
    cons.CPF = FCPF;
    cons.Versao = VersaoDados;
    DadosMsg = cons.MontarXml();
}

void TCTeConsultaCadastro::MontarEnvelope()
{
    EnvelopeSoap = kCTeWsDeclaracao +
                   QStringLiteral("<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                  "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                  "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body><nfeDadosMsg xmlns=\"") +
                   NamespaceServico + QStringLiteral("\">") + DadosMsg +
                   QStringLiteral("</nfeDadosMsg></soap12:Body></soap12:Envelope>");
}

QString TCTeConsultaCadastro::MontarUFCabecalho() const
{
    return QStringLiteral("<cUF>") + QString::number(UFToCodigoUF(UF)) + QStringLiteral("</cUF>");
}

bool TCTeConsultaCadastro::TratarResposta()
{
    ConteudoResposta.clear();
    for (const char* elemento : {"consultaCadastro2Result", "nfeResultMsg", "consultaCadastro4Result"}) {
        ConteudoResposta = SeparaDados(RespostaBruta, QString::fromLatin1(elemento));
        if (!ConteudoResposta.isEmpty()) break;
    }
    ExigirResposta();
    RetConsCad->XmlRetorno = ConteudoResposta;
    RetConsCad->InterpretarXml();
    versao = RetConsCad->versao;
    verAplic = RetConsCad->verAplic;
    cStat = RetConsCad->cStat;
    xMotivo = RetConsCad->xMotivo;
    dhCons = RetConsCad->dhCons;
    cUF = RetConsCad->cUF;
    Mensagem = xMotivo;
    return cStat == 111 || cStat == 112;
}

QString TCTeConsultaCadastro::TextoLog() const
{
    const TRetConsCad& r = *RetConsCad;
    return DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                                           "Status Descrição: %s \r\nUF: %s \r\nConsulta: %s \r\n"),
                            {r.versao, r.verAplic, QString::number(r.cStat), r.xMotivo, CodigoUFparaUF(r.cUF),
                             DFeDataHoraBR(r.dhCons)});
}

// Events ------------------------------------------------------------------------------------------

TCTeEnvEvento::TCTeEnvEvento(TDODaCTe* owner, TEventoCTe* evento) : TCTeWebService(owner), FEvento(evento) { Limpar(); }

void TCTeEnvEvento::Limpar()
{
    TCTeWebService::Limpar();
    Status = TStatusCTe::stCTeEvento;
    Layout = TLayOutCTe::LayCTeEvento;
    ArquivoEnvio = QStringLiteral("ped-eve");
    ArquivoResposta = QStringLiteral("eve");
    cStat = 0;
    xMotivo.clear();
    CNPJ.clear();
    if (FCTe) tpAmb = ConfiguracoesCTe().WebServices().Ambiente;
    EventoRetorno = std::make_unique<TRetEventoCTe>();
}

TInfEventoCollectionItem& TCTeEnvEvento::EventoAtual() const { return *FEvento->Evento->GetItem(FIndice); }

bool TCTeEnvEvento::ExecutarChamada()
{
    // One request per event, in order: the request document holds one event.
    bool todos = FEvento && FEvento->Evento->Count() > 0;
    for (FIndice = 0; FEvento && FIndice < FEvento->Evento->Count(); ++FIndice)
        if (!TDFeWebService::ExecutarChamada()) todos = false;
    FIndice = 0;
    return todos;
}

void TCTeEnvEvento::DefinirServicoEAction()
{
    ServicoEAction(Versao400() ? QStringLiteral("CTeRecepcaoEventoV4") : QStringLiteral("CteRecepcaoEvento"),
                   QStringLiteral("cteRecepcaoEvento"));
}

void TCTeEnvEvento::DefinirURL()
{
    AjustarCabecalho();
    const TInfEvento& ev = *EventoAtual().InfEvento;
    CNPJ = ev.CNPJ;
    IE = ev.detEvento->IE;
    tpAmb = ev.tpAmb;
    bool ok = false;
    const TModeloCTe modelo = StrToModeloCTe(ok, ModeloDaChave(ChaveSemPrefixo(ev.chCTe)));
    switch (ev.tpEvento) {
    case TDODaTipoEvento::teCCe:
    case TDODaTipoEvento::teCancelamento:
    case TDODaTipoEvento::teMultiModal:
    case TDODaTipoEvento::tePrestDesacordo:
    case TDODaTipoEvento::teGTV:
    case TDODaTipoEvento::teComprEntrega:
    case TDODaTipoEvento::teCancComprEntrega:
    case TDODaTipoEvento::teCancPrestDesacordo:
    case TDODaTipoEvento::teInsucessoEntregaCTe:
    case TDODaTipoEvento::teCancInsucessoEntregaCTe:
    case TDODaTipoEvento::teVinculoPgto:
    case TDODaTipoEvento::teCancVinculoPgto: Layout = TLayOutCTe::LayCTeEvento; break;
    default: Layout = TLayOutCTe::LayCTeEventoAN; break;
    }
    BuscarServico(modelo, LugarDoEstado(UFDaChave(ChaveSemPrefixo(ev.chCTe))), tpAmb,
                  VersaoCTeToDbl(ConfiguracoesCTe().Geral().VersaoDF));
}

QString TCTeEnvEvento::PrefixoArquivo() const { return QString::number(idLote); }

void TCTeEnvEvento::MontarEnvelope()
{
    const QString p = ConfiguracoesCTe().WebServices().UFCodigo() == 51 ? QStringLiteral("soap") : QStringLiteral("soap12");
    EnvelopeSoap = kCTeWsDeclaracao + u'<' + p +
                   QStringLiteral(":Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                  "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:") +
                   p + QStringLiteral("=\"http://www.w3.org/2003/05/soap-envelope\"><") + p +
                   QStringLiteral(":Body><cteDadosMsg xmlns=\"") + NamespaceServico + QStringLiteral("\">") + DadosMsg +
                   QStringLiteral("</cteDadosMsg></") + p + QStringLiteral(":Body></") + p + QStringLiteral(":Envelope>");
}

void TCTeEnvEvento::DefinirDadosMsg()
{
    TEventoCTe pedido;
    pedido.idLote = idLote;
    const TInfEventoCollectionItem& item = EventoAtual();
    const TInfEvento& o = *item.InfEvento;
    TInfEvento& d = *pedido.Evento->New()->InfEvento;
    d.tpAmb = tpAmb;
    d.CNPJ = o.CNPJ;
    d.SetcOrgao(o.GetcOrgao());
    d.chCTe = o.chCTe;
    d.dhEvento = o.dhEvento;
    d.tpEvento = o.tpEvento;
    d.nSeqEvento = o.nSeqEvento;
    d.versaoEvento = o.versaoEvento;
    // Every detail is copied; the request writes the group of the event's kind only.
    CopiarDetEvento(*o.detEvento, *d.detEvento);
    const TSchemaCTe schemaDetalhe = SchemaEventoCTe(o.tpEvento);
    const QString grupo = GrupoEventoCTe(o.tpEvento);
    pedido.Versao = VersaoDados;
    AjustarOpcoesWriter(pedido.Opcoes());
    pedido.MontarDocumento();
    AssinarDadosMsg(ConverteXMLtoUTF8(pedido.Xml), QStringLiteral("eventoCTe"), QStringLiteral("infEvento"),
                    QStringLiteral("Falha ao assinar o Envio de Evento "));
    if (FErroTratado) return;

    QString detalhe;
    if (!grupo.isEmpty()) {
        const QString det = SeparaDados(DadosMsg, QStringLiteral("detEvento"));
        const QString miolo =
            RetornarConteudoEntre(det, u'<' + grupo + u'>', QStringLiteral("</") + grupo + u'>').trimmed();
        detalhe = u'<' + grupo + QStringLiteral(" xmlns=\"") + kCTeWsNamespace + QStringLiteral("\">") + miolo +
                  QStringLiteral("</") + grupo + u'>';
    }
    detalhe = kCTeWsDeclaracao + detalhe;

    Mensagem.clear();
    QString erro;
    const double versao = VersaoDados.toDouble();
    bool ok = TCacheSchemas::Validar(DadosMsg, FCTe->ArquivoSchemaDoServico(Layout, versao), erro);
    if (ok) ok = TCacheSchemas::Validar(detalhe, FCTe->ArquivoSchemaDoEvento(schemaDetalhe, versao), erro);
    if (!ok) {
        Mensagem = erro;
        throw EDODaCTeException(QStringLiteral("Falha na validação dos dados do Evento: ") + erro);
    }
    EventoAtual().InfEvento->Id = d.Id;
}

bool TCTeEnvEvento::TratarResposta()
{
    FEvento->idLote = idLote;
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("cteRecepcaoEventoResult"));
    EventoRetorno = std::make_unique<TRetEventoCTe>();
    EventoRetorno->XmlRetorno = DecodeHTMLEntities(ConteudoResposta);
    EventoRetorno->LerXml();
    cStat = EventoRetorno->cStat;
    xMotivo = EventoRetorno->xMotivo;
    tpAmb = EventoRetorno->tpAmb;
    Mensagem = xMotivo;
    auto registrado = [](int s) { return s == 134 || s == 135 || s == 136; };
    if (!registrado(cStat)) return false;

    TConfiguracoesCTe& c = ConfiguracoesCTe();
    TInfEventoCollectionItem& item = EventoAtual();
    TInfEvento& ev = *item.InfEvento;
    for (TRetInfeventoCollectionItem* r : *EventoRetorno->retEvento) {
        TRetInfEvento& entrada = *r->RetInfEvento;
        if (entrada.chCTe != ev.chCTe) continue;
        TRetInfEvento& res = *item.RetInfEvento;
        res.tpAmb = entrada.tpAmb;
        res.cStat = entrada.cStat;
        res.xMotivo = entrada.xMotivo;
        res.chCTe = entrada.chCTe;
        res.dhRegEvento = entrada.dhRegEvento;
        res.nProt = entrada.nProt;
        if (registrado(entrada.cStat)) {
            const QString versao = FCTe->ObterVersaoServico(TLayOutCTe::LayCTeEvento);
            const qsizetype ini = DadosMsg.indexOf(QLatin1String("<infEvento"));
            const qsizetype fim = DadosMsg.indexOf(QLatin1String("</infEvento>"));
            const QString infEvento = ini >= 0 && fim >= 0 ? DadosMsg.mid(ini, fim + 12 - ini) : QString();
            QString texto = QStringLiteral("<procEventoCTe versao=\"") + versao + QStringLiteral("\" ") + kCTeWsNamespaceDecl +
                            QStringLiteral("><eventoCTe versao=\"") + versao + QStringLiteral("\">") + infEvento +
                            QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">") +
                            SeparaDados(DadosMsg, QStringLiteral("Signature")) +
                            QStringLiteral("</Signature></eventoCTe><retEventoCTe versao=\"") + versao + QStringLiteral("\">") +
                            entrada.XML + QStringLiteral("</retEventoCTe></procEventoCTe>");
            if (c.Arquivos().SalvarEvento) {
                const QString nome = DFeNomeArquivoSeguro(ChaveSemPrefixo(ev.Id)) + QStringLiteral("-procEventoCTe.xml");
                const QString pasta = c.Arquivos().PastaEvento(ev.tpEvento, ev.CNPJ, ev.detEvento->IE, QDateTime());
                FCTe->GravarArquivoXml(nome, texto, pasta);
                entrada.NomeArquivo = res.NomeArquivo = PathWithDelim(pasta) + nome;
            }
            texto = DecodeHTMLEntities(texto);
            if (!texto.isEmpty()) entrada.XML = res.XML = ConverteXMLtoUTF8(texto);
        }
        break;
    }
    return true;
}

QString TCTeEnvEvento::TextoLog() const
{
    QString texto = DFeFormatarTexto(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\n"
                                                    "Status Código: %s \r\nStatus Descrição: %s \r\n"),
                                     {EventoRetorno->versao, TipoAmbienteToStr(EventoRetorno->tpAmb),
                                      EventoRetorno->retEvento->Count() > 0 ? EventoRetorno->retEvento->GetItem(0)->RetInfEvento->verAplic
                                                                            : QString(),
                                      QString::number(EventoRetorno->cStat), EventoRetorno->xMotivo});
    if (EventoRetorno->retEvento->Count() > 0)
        texto += QStringLiteral("Recebimento: ") + DFeDataHoraBR(EventoRetorno->retEvento->GetItem(0)->RetInfEvento->dhRegEvento) +
                 QStringLiteral(" \r\n");
    return texto;
}

// Distribution ------------------------------------------------------------------------------------

void TDistribuicaoDFe::Limpar()
{
    TCTeWebService::Limpar();
    Status = TStatusCTe::stCTeDistDFeInt;
    Layout = TLayOutCTe::LayCTeDistDFeInt;
    ArquivoEnvio = QStringLiteral("con-dist-dfe");
    ArquivoResposta = QStringLiteral("dist-dfe");
    ElementoCorpo = QStringLiteral("cteDistDFeInteresse");
    ElementoCabecalho.clear();
    retDistDFeInt = std::make_unique<TRetDistDFeInt>(FCTe, QStringLiteral("CTe"));
    ListaArqs.clear();
}

void TDistribuicaoDFe::DefinirServicoEAction()
{
    ServicoEAction(QStringLiteral("CTeDistribuicaoDFe"), QStringLiteral("cteDistDFeInteresse"));
}

void TDistribuicaoDFe::DefinirURL()
{
    AjustarCabecalho();
    URL.clear();
    VersaoDados.clear();
    double versao = VersaoCTeToDbl(ConfiguracoesCTe().Geral().VersaoDF);
    FCTe->BuscarURLServicoSimples(FCTe->NomeModeloDFe(), QStringLiteral("AN"), ConfiguracoesCTe().WebServices().Ambiente,
                                  LayOutToServico(Layout), versao, URL);
    VersaoDados = CTeWsVersao(versao);
}

void TDistribuicaoDFe::DefinirDadosMsg()
{
    TDistDFeInt pedido(VersaoDados, kCTeWsNamespaceDecl, QStringLiteral("cteDadosMsg"), QStringLiteral("consChCTe"),
                       QStringLiteral("chCTe"), true);
    pedido.tpAmb = ConfiguracoesCTe().WebServices().Ambiente;
    pedido.cUFAutor = cUFAutor;
    pedido.CNPJCPF = CNPJCPF;
    pedido.ultNSU = ultNSU;
    pedido.NSU = NSU;
    pedido.chDFe = chCTe.trimmed();
    DadosMsg = pedido.MontarXml();
}

QString TDistribuicaoDFe::PastaDistribuicao(const TdocZipCollectionItem& item)
{
    TConfiguracoesCTe& c = ConfiguracoesCTe();
    QDateTime data = QDateTime::currentDateTime();
    if (c.Arquivos().EmissaoPathCTe) {
        data = item.resDFe->dhEmi;
        if (!data.isValid() || data.date().year() <= 1900) data = item.procEvento->dhEvento;
    }
    switch (item.schema) {
    case TSchemaDFe::schprocCTe:
    case TSchemaDFe::schprocCTeOS:
    case TSchemaDFe::schprocGTVe:
        return c.Arquivos().PastaDownload(item.resDFe->xNome, item.resDFe->CNPJCPF, item.resDFe->IE, data);
    case TSchemaDFe::schprocEventoCTe:
        return c.Arquivos().TArquivosConf::PastaEvento(item.procEvento->tpEvento, item.resDFe->xNome, item.resDFe->CNPJCPF,
                                                       item.resDFe->IE, data);
    default: return QString();
    }
}

bool TDistribuicaoDFe::TratarResposta()
{
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("cteDistDFeInteresseResult"));
    retDistDFeInt->XmlRetorno = ConteudoResposta;
    retDistDFeInt->InterpretarXml();
    TConfiguracoesCTe& c = ConfiguracoesCTe();
    for (TdocZipCollectionItem* item : *retDistDFeInt->docZip) {
        NomeArq.clear();
        if (item->XML.isEmpty()) continue;
        switch (item->schema) {
        case TSchemaDFe::schprocCTe:
        case TSchemaDFe::schprocCTeOS:
        case TSchemaDFe::schprocGTVe:
        case TSchemaDFe::schprocCTeSimp:
            NomeArq = DFeNomeArquivoSeguro(item->resDFe->chDFe) + QStringLiteral("-cte.xml");
            break;
        case TSchemaDFe::schprocEventoCTe:
            NomeArq = DFeNomeArquivoSeguro(ChaveSemPrefixo(item->procEvento->Id)) + QStringLiteral("-procEventoCTe.xml");
            break;
        default: break;
        }
        if (NomeArq.isEmpty()) continue;
        ListaArqs << NomeArq;
        const QString pasta = PastaDistribuicao(*item);
        item->NomeArquivo = PathWithDelim(pasta) + NomeArq;
        if (c.Arquivos().Salvar) FCTe->GravarArquivoXml(NomeArq, item->XML, pasta);
    }
    Mensagem = retDistDFeInt->xMotivo;
    return retDistDFeInt->cStat == 137 || retDistDFeInt->cStat == 138;
}

QString TDistribuicaoDFe::TextoLog() const
{
    const TRetDistDFeInt& r = *retDistDFeInt;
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

void TCTeEnvioWebService::Limpar()
{
    TCTeWebService::Limpar();
    Status = TStatusCTe::stCTeEnvioWebService;
    Versao.clear();
}

void TCTeEnvioWebService::DefinirServicoEAction() { NamespaceServico = SoapAction; }

void TCTeEnvioWebService::DefinirURL() { URL = URLEnvio; }

void TCTeEnvioWebService::DefinirDadosMsg()
{
    TLeitor leitor;
    leitor.Arquivo = XMLEnvio;
    leitor.Grupo = XMLEnvio;
    Versao = leitor.LerAtributo(QStringLiteral("versao")).toString();
    DadosMsg = XMLEnvio;
}

bool TCTeEnvioWebService::TratarResposta()
{
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("soap:Body"));
    return true;
}

QString TCTeEnvioWebService::TextoErro(const std::exception&) const
{
    return QStringLiteral("WebService: ") + NamespaceServico + QStringLiteral("\r\n- Inativo ou Inoperante tente novamente.");
}

QString TCTeEnvioWebService::GerarVersaoDadosSoap()
{
    return QStringLiteral("<versaoDados>") + Versao + QStringLiteral("</versaoDados>");
}

// The set -----------------------------------------------------------------------------------------

TWebServices::TWebServices(TDODaCTe* owner) : FOwner(owner)
{
    StatusServico = std::make_unique<TCTeStatusServico>(owner);
    Enviar = std::make_unique<TCTeRecepcao>(owner, owner->Conhecimentos.get());
    Retorno = std::make_unique<TCTeRetRecepcao>(owner, owner->Conhecimentos.get());
    Recibo = std::make_unique<TCTeRecibo>(owner, owner->Conhecimentos.get());
    Consulta = std::make_unique<TCTeConsulta>(owner, owner->Conhecimentos.get());
    Inutilizacao = std::make_unique<TCTeInutilizacao>(owner);
    ConsultaCadastro = std::make_unique<TCTeConsultaCadastro>(owner);
    EnvEvento = std::make_unique<TCTeEnvEvento>(owner, owner->EventoCTe.get());
    DistribuicaoDFe = std::make_unique<TDistribuicaoDFe>(owner);
    EnvioWebService = std::make_unique<TCTeEnvioWebService>(owner);
}

bool TWebServices::Envia(const QString& lote, bool sincrono)
{
    Enviar->Limpar();
    Retorno->Limpar();
    Enviar->Lote = lote;
    Enviar->Sincrono = sincrono;
    if (!Enviar->ExecutarChamada()) {
        FOwner->GerarExcecao(Enviar->Mensagem);
        return false;
    }
    if (Enviar->Sincrono && (Enviar->Recibo.trimmed().isEmpty() || Enviar->cStat != 103)) return true;
    Retorno->Recibo = Enviar->Recibo;
    if (!Retorno->ExecutarChamada()) {
        FOwner->GerarExcecao(Retorno->Mensagem);
        return false;
    }
    return true;
}

bool TWebServices::EnviaLote(const QString& lote)
{
    Enviar->Limpar();
    Retorno->Limpar();
    Enviar->Lote = lote;
    if (!Enviar->ExecutarChamada()) {
        FOwner->GerarExcecao(Enviar->Mensagem);
        return false;
    }
    return true;
}

} // namespace doda::cte
