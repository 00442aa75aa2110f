#include "doda/dfe/nfe/DODaNFeWebServices.h"

#include "doda/dfe/base/DODaDFeComumConsultas.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"

#include <QFile>
#include <QThread>
#include <QUrl>

#include <cstdlib>

namespace doda {

namespace {

const QString kNFeWebServicesCRLF = QStringLiteral("\r\n");
const QString kNFeWebServicesNamespace = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kNamespaceDecl = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
const QString kDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QString NFeWebServicesVersao2(double v) { return QString::number(v, 'f', 2); }

QString DataBR(const QDateTime& d)
{
    return d.isValid() && d.date().year() > 1900 ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

// The inner content of the first of the elements found.
QString PrimeiroConteudo(const QString& xml, std::initializer_list<const char*> nomes)
{
    for (const char* nome : nomes) {
        const QString c = SeparaDados(xml, QString::fromLatin1(nome));
        if (!c.isEmpty())
            return c;
    }
    return {};
}

QString Formata(QString modelo, const QStringList& valores)
{
    for (const QString& v : valores) {
        const qsizetype p = modelo.indexOf(QLatin1String("%s"));
        if (p < 0) break;
        modelo.replace(p, 2, v);
    }
    return modelo;
}

NotaFiscal* DocumentoDaChave(TNotasFiscais* notas, const QString& chave)
{
    if (!notas) return nullptr;
    const QString k = ChaveSemPrefixo(chave);
    for (int i = 0; i < notas->Count(); ++i)
        if (notas->GetItem(i)->NumID() == k)
            return notas->GetItem(i);
    return nullptr;
}

TdfeVersaoDF VersaoDoPrimeiro(TNotasFiscais* notas, TdfeVersaoDF padrao)
{
    if (!notas || notas->Count() == 0) return padrao;
    bool ok = false;
    const TdfeVersaoDF v = DblToVersaoDF(ok, notas->GetItem(0)->NFe->infNFe->versao);
    return ok ? v : padrao;
}

// The folder of the processed document and the file written over the loaded one.
void SalvarDocumento(TDODaNFe& nfe, NotaFiscal& nota)
{
    QString gravado;
    if (!nota.NomeArq.isEmpty() && QFile::exists(nota.NomeArq)) {
        nfe.GravarArquivoXml(nota.NomeArq, nota.XMLOriginal, QString(), true);
        gravado = nota.NomeArq;
    }
    const QString padrao = nota.CalcularNomeArquivoCompleto();
    if (padrao != gravado)
        nota.GravarXML();
}

TSchemaNFe SchemaDoEvento(TDODaTipoEvento t, bool& tem)
{
    using E = TDODaTipoEvento;
    using S = TSchemaNFe;
    tem = true;
    switch (t) {
    case E::teCCe: return S::schEnvCCe;
    case E::teCancelamento: return S::schcancNFe;
    case E::teCancSubst: return S::schCancSubst;
    case E::tePedProrrog1: return S::schPedProrrog1;
    case E::tePedProrrog2: return S::schPedProrrog2;
    case E::teCanPedProrrog1: return S::schCanPedProrrog1;
    case E::teCanPedProrrog2: return S::schCanPedProrrog2;
    case E::teEPECNFe: return S::schEnvEPEC;
    case E::teManifDestConfirmacao: return S::schManifDestConfirmacao;
    case E::teManifDestCiencia: return S::schManifDestCiencia;
    case E::teManifDestDesconhecimento: return S::schManifDestDesconhecimento;
    case E::teManifDestOperNaoRealizada: return S::schManifDestOperNaoRealizada;
    case E::teComprEntregaNFe: return S::schCompEntrega;
    case E::teCancComprEntregaNFe: return S::schCancCompEntrega;
    case E::teAtorInteressadoNFe: return S::schAtorInteressadoNFe;
    case E::teInsucessoEntregaNFe: return S::schInsucessoEntregaNFe;
    case E::teCancInsucessoEntregaNFe: return S::schCancInsucessoEntregaNFe;
    case E::teConcFinanceira: return S::schConcFinanceira;
    case E::teCancConcFinanceira: return S::schCancConcFinanceira;
    case E::teCancGenerico: return S::schCancGenerico;
    case E::tePagIntegLibCredPresAdq: return S::schPagIntegLibCredPresAdq;
    case E::teImporALCZFM: return S::schImporALCZFM;
    case E::tePerecPerdaRouboFurtoTranspContratFornec: return S::schPerecPerdaRouboFurtoTranspContratFornec;
    case E::teFornecNaoRealizPagAntec: return S::schFornecNaoRealizPagAntec;
    case E::teSolicApropCredPres: return S::schSolicApropCredPres;
    case E::teDestItemConsPessoal: return S::schDestItemConsPessoal;
    case E::tePerecPerdaRouboFurtoTranspContratAqu: return S::schPerecPerdaRouboFurtoTranspContratAqu;
    case E::teAceiteDebitoApuracaoNotaCredito: return S::schAceiteDebitoApuracaoNotaCredito;
    case E::teImobilizacaoItem: return S::schImobilizacaoItem;
    case E::teSolicApropCredCombustivel: return S::schSolicApropCredCombustivel;
    case E::teSolicApropCredBensServicos: return S::schSolicApropCredBensServicos;
    case E::teManifPedTransfCredIBSSucessao: return S::schManifPedTransfCredIBSSucessao;
    case E::teManifPedTransfCredCBSSucessao: return S::schManifPedTransfCredCBSSucessao;
    case E::teAtualizacaoDataPrevisaoEntrega: return S::schAtualizacaoDataPrevisaoEntrega;
    default: tem = false; return S::schErro;
    }
}

} // namespace

// Applying a protocol ---------------------------------------------------------------------------------

void AplicarProtocolo(TDODaNFe& nfe, NotaFiscal& nota, const TProtocoloNFe& prot, const QString& versaoDados,
                      bool montarProc)
{
    TConfiguracoesNFe& c = nfe.Configuracoes();
    if (c.Geral().ValidarDigest && !prot.digVal.isEmpty() && prot.digVal != nota.NFe->Signature->DigestValue)
        throw EDODaNFeException(QStringLiteral("DigestValue do documento ") + nota.NumID() + QStringLiteral(" não confere."));
    TProcDFe& p = *nota.NFe->protNFe;
    p.tpAmb = prot.tpAmb;
    p.verAplic = prot.verAplic;
    p.chDFe = prot.chNFe;
    p.dhRecbto = prot.dhRecbto;
    p.nProt = prot.nProt;
    p.digVal = prot.digVal;
    p.cStat = prot.cStat;
    p.xMotivo = prot.xMotivo;
    p.cMsg = prot.cMsg;
    p.xMsg = prot.xMsg;
    p.XmlProt = prot.XmlProt;
    if (!montarProc)
        return;
    TProcDFe proc(versaoDados, kNamespaceDecl, QStringLiteral("nfeProc"), QStringLiteral("NFe"));
    QString assinado = nota.XMLAssinado.isEmpty() ? nota.XMLOriginal : nota.XMLAssinado;
    assinado.remove(ObtemDeclaracaoXML(assinado));
    proc.XmlDFe = assinado;
    proc.XmlProt = prot.XmlProt;
    const QString xml = proc.MontarXml();
    if (xml.isEmpty())
        return;
    nota.XMLOriginal = ConverteXMLtoUTF8(xml);
    if (c.Arquivos().Salvar && (!c.Arquivos().SalvarApenasNFeProcessadas || nota.Processada()))
        SalvarDocumento(nfe, nota);
}

// TNFeWebService ------------------------------------------------------------------------------------

TNFeWebService::TNFeWebService(TDODaNFe* owner) : TDFeWebService(owner), FNFe(owner)
{
    Layout = TLayOut::LayNfeStatusServico;
}

void TNFeWebService::Limpar()
{
    TDFeWebService::Limpar();
    Status = 0;
    if (FNFe)
        FNFe->SSL().SetUseCertificateHTTP(true);
}

TdfeVersaoDF TNFeWebService::VersaoConfigurada() const
{
    return FNFe ? FNFe->Configuracoes().Geral().VersaoDF() : TdfeVersaoDF::ve400;
}

TdfeModeloDF TNFeWebService::ModeloPelaChave(const QString& chave) const
{
    const QString k = chave.trimmed();
    const QString cod = k.mid(20, 2);
    if (!k.isEmpty() && (cod == u"55" || cod == u"65"))
        return cod == u"65" ? TdfeModeloDF::moNFCe : TdfeModeloDF::moNFe;
    return FNFe ? FNFe->Configuracoes().Geral().ModeloDF() : TdfeModeloDF::moNFe;
}

void TNFeWebService::PrepararServico()
{
    FPreparado = false;
    TDFeWebService::PrepararServico();
    if (FErroTratado || !FNFe)
        return;
    FTipoSSLAnterior = FNFe->SSL().SSLType();
    FHeaderElementAnterior = ElementoCabecalho;
    FPreparado = true;
    if (VersaoConfigurada() == TdfeVersaoDF::ve400)
        ElementoCabecalho.clear();
    FNFe->SetStatus(Status);
}

QString TNFeWebService::UFParaBusca(const QString& ufPadrao) const
{
    const TDODaTipoEmissao forma = FNFe->Configuracoes().Geral().FormaEmissao;
    if (forma == TDODaTipoEmissao::teSVCAN) return QStringLiteral("SVC-AN");
    if (forma == TDODaTipoEmissao::teSVCRS) return QStringLiteral("SVC-RS");
    return ufPadrao;
}

void TNFeWebService::Buscar(const QString& modelo, const QString& uf, TDODaTipoAmbiente ambiente, double versao)
{
    URL.clear();
    NamespaceServico.clear();
    SoapAction.clear();
    FNFe->BuscarURLServico(modelo, uf, ambiente, LayOutToNomeServico(Layout), versao, URL, NamespaceServico, SoapAction);
    VersaoDados = NFeWebServicesVersao2(versao);
}

void TNFeWebService::DefinirURL()
{
    VersaoDados.clear();
    TConfiguracoesNFe& c = FNFe->Configuracoes();
    Buscar(FNFe->NomeModeloDFe(), UFParaBusca(c.WebServices().UF()), c.WebServices().Ambiente,
           VersaoDFToDbl(c.Geral().VersaoDF()));
}

void TNFeWebService::ServicoEAction4(const QString& servico, const QString& acao)
{
    if (NamespaceServico.isEmpty())
        NamespaceServico = UrlBaseWsdl() + servico;
    if (SoapAction.isEmpty())
        SoapAction = NamespaceServico + acao;
}

void TNFeWebService::ServicoEActionAntigo(const QString& servico, const QString& sufixoAcao)
{
    NamespaceServico = UrlBaseWsdl() + servico;
    SoapAction = NamespaceServico + sufixoAcao;
}

void TNFeWebService::Encerrar()
{
    if (FPreparado && FNFe) {
        FNFe->SSL().SetSSLType(FTipoSSLAnterior);
        ElementoCabecalho = FHeaderElementAnterior;
    }
    FPreparado = false;
    if (FNFe)
        FNFe->SetStatus(0);
}

QString TNFeWebService::GerarVersaoDadosSoap()
{
    if (VersaoDados.isEmpty() && FNFe)
        VersaoDados = FNFe->VersaoServicoTexto(Layout);
    return QStringLiteral("<versaoDados>") + VersaoDados + QStringLiteral("</versaoDados>");
}

// TNFeStatusServico ---------------------------------------------------------------------------------

void TNFeStatusServico::Limpar()
{
    TNFeWebService::Limpar();
    Status = 1;
    Layout = TLayOut::LayNfeStatusServico;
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
    if (NFe()) {
        tpAmb = NFe()->Configuracoes().WebServices().Ambiente;
        cUF = NFe()->Configuracoes().WebServices().UFCodigo();
    }
}

void TNFeStatusServico::DefinirServicoEAction()
{
    TConfiguracoesNFe& c = NFe()->Configuracoes();
    if (VersaoConfigurada() >= TdfeVersaoDF::ve400) {
        ServicoEAction4(QStringLiteral("NFeStatusServico4"), QStringLiteral("/nfeStatusServicoNF"));
    } else if (c.WebServices().UFCodigo() == 29 && c.Geral().ModeloDF() == TdfeModeloDF::moNFe &&
               VersaoConfigurada() == TdfeVersaoDF::ve310 && c.Geral().FormaEmissao == TDODaTipoEmissao::teNormal) {
        ServicoEActionAntigo(QStringLiteral("NfeStatusServico"), QStringLiteral("/NfeStatusServicoNF"));
    } else {
        ServicoEActionAntigo(QStringLiteral("NfeStatusServico2"));
    }
}

void TNFeStatusServico::DefinirDadosMsg()
{
    TConsStatServ cons(VersaoDados, kNamespaceDecl, QString(), true);
    cons.tpAmb = NFe()->Configuracoes().WebServices().Ambiente;
    cons.cUF = NFe()->Configuracoes().WebServices().UFCodigo();
    DadosMsg = cons.MontarXml();
}

bool TNFeStatusServico::TratarResposta()
{
    ConteudoResposta = PrimeiroConteudo(RespostaBruta, {"nfeStatusServicoNF2Result", "NfeStatusServicoNFResult", "nfeResultMsg"});
    ExigirResposta();
    TRetConsStatServ r;
    r.XmlRetorno = ConteudoResposta;
    r.InterpretarXml();
    versao = r.versao;
    tpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
    cUF = r.cUF;
    tMed = r.tMed;
    dhRetorno = r.dhRetorno;
    xObs = r.xObs;
    dhRecbto = r.dhRecbto;
    if (!HostAutorizadorSul.isEmpty() && QUrl(URL).host().contains(HostAutorizadorSul, Qt::CaseInsensitive) &&
        r.dhRecbto.isValid()) {
        const QDateTime agora = QDateTime::currentDateTime();
        const qint64 minutos = std::llabs(r.dhRecbto.secsTo(agora) / 60);
        if (minutos > 50 && !r.dhRecbto.isDaylightTime())
            dhRecbto = r.dhRecbto.addSecs(-3600);
    }
    Mensagem = xMotivo + kNFeWebServicesCRLF + xObs;
    TWebServicesConf& ws = NFe()->Configuracoes().WebServices();
    if (ws.AjustaAguardaConsultaRet)
        ws.AguardarConsultaRet = static_cast<unsigned>(tMed * 1000);
    return cStat == 107;
}

QString TNFeStatusServico::TextoLog() const
{
    return Formata(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s\r\nVersão Aplicativo: %s \r\nStatus Código: %s\r\n"
                                  "Status Descrição: %s\r\nUF: %s\r\nRecebimento: %s\r\nTempo Médio: %s\r\n"
                                  "Retorno: %s\r\nObservação: %s\r\n"),
                   {versao, TipoAmbienteToStr(tpAmb), verAplic, QString::number(cStat), xMotivo, CodigoUFparaUF(cUF),
                    DataBR(dhRecbto), QString::number(tMed), DataBR(dhRetorno), xObs});
}

QString TNFeStatusServico::TextoErro(const std::exception&) const
{
    return QStringLiteral("WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.");
}

// TNFeRecepcao --------------------------------------------------------------------------------------

TNFeRecepcao::TNFeRecepcao(TDODaNFe* owner, TNotasFiscais* notas) : TNFeWebService(owner), NotasFiscais(notas)
{
    Limpar();
}

void TNFeRecepcao::Limpar()
{
    TNFeWebService::Limpar();
    Status = 2;
    Layout = TLayOut::LayNfeRecepcao;
    ArquivoEnvio = QStringLiteral("env-lot");
    ArquivoResposta = QStringLiteral("rec");
    versao.clear();
    verAplic.clear();
    xMotivo.clear();
    cStat = 0;
    dhRecbto = QDateTime();
    tMed = 0;
    Protocolo.clear();
    if (NFe()) {
        tpAmb = NFe()->Configuracoes().WebServices().Ambiente;
        cUF = NFe()->Configuracoes().WebServices().UFCodigo();
    }
    RetornoSincrono = std::make_unique<TRetConsSitNFe>();
    RetornoLote = std::make_unique<TretEnvDFe>();
}

void TNFeRecepcao::PrepararServico()
{
    TConfiguracoesNFe& c = NFe()->Configuracoes();
    const int n = NotasFiscais ? NotasFiscais->Count() : 0;
    if (c.Geral().ModeloDF() == TdfeModeloDF::moNFCe) {
        Sincrono = true;
        if (n > 1)
            LevantarErro(QStringLiteral("ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. Quantidade atual: ") +
                         QString::number(n));
    } else if (n > 50) {
        LevantarErro(QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: ") +
                     QString::number(n));
    }
    if (FErroTratado)
        return;
    VersaoDF = VersaoDoPrimeiro(NotasFiscais, c.Geral().VersaoDF());
    TNFeWebService::PrepararServico();
    if (FPreparado)
        ElementoCabecalho = VersaoDF < TdfeVersaoDF::ve400 ? FHeaderElementAnterior : QString();
}

void TNFeRecepcao::DefinirURL()
{
    TConfiguracoesNFe& c = NFe()->Configuracoes();
    FModelo = c.Geral().ModeloDF();
    int codUF = c.WebServices().UFCodigo();
    if (NotasFiscais && NotasFiscais->Count() > 0) {
        const TIde& ide = *NotasFiscais->GetItem(0)->NFe->ide;
        FModelo = ide.mod == 65 ? TdfeModeloDF::moNFCe : TdfeModeloDF::moNFe;
        codUF = ide.cUF;
        if (ide.tpAmb != c.WebServices().Ambiente)
            throw EDODaNFeException(QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                                                   "(Configuracoes.WebServices.Ambiente)"));
    }
    tpAmb = c.WebServices().Ambiente;
    VersaoDados.clear();
    URL.clear();
    Layout = TDODaNFe::UsarLayoutAutorizacao(VersaoDF, FModelo, codUF) ? TLayOut::LayNfeAutorizacao : TLayOut::LayNfeRecepcao;
    Buscar(ModeloDFToSigla(FModelo), UFParaBusca(CodigoUFparaUF(codUF)), tpAmb, VersaoDFToDbl(VersaoDF));
}

void TNFeRecepcao::DefinirServicoEAction()
{
    if (VersaoDF >= TdfeVersaoDF::ve400)
        ServicoEAction4(QStringLiteral("NFeAutorizacao4"), QStringLiteral("/nfeAutorizacaoLote"));
    else
        ServicoEActionAntigo(Layout == TLayOut::LayNfeAutorizacao ? QStringLiteral("NfeAutorizacao")
                                                                  : QStringLiteral("NfeRecepcao2"));
    if (Compactado) {
        SoapAction += VersaoDF >= TdfeVersaoDF::ve400 ? QStringLiteral("ZIP") : QStringLiteral("LoteZip");
        ElementoCorpo = QStringLiteral("nfeDadosMsgZip");
    } else {
        ElementoCorpo = QStringLiteral("nfeDadosMsg");
    }
}

void TNFeRecepcao::DefinirDadosMsg()
{
    QString indSinc;
    if (Layout == TLayOut::LayNfeAutorizacao || FModelo == TdfeModeloDF::moNFCe || VersaoDF > TdfeVersaoDF::ve300)
        indSinc = QStringLiteral("<indSinc>") + (Sincrono ? u'1' : u'0') + QStringLiteral("</indSinc>");
    QString docs;
    for (int i = 0; NotasFiscais && i < NotasFiscais->Count(); ++i) {
        const QString xml = NotasFiscais->GetItem(i)->ObterXmlAssinado();
        const qsizetype ini = xml.indexOf(QLatin1String("<NFe"));
        const qsizetype fim = xml.indexOf(QLatin1String("</NFe>"), ini);
        if (ini >= 0 && fim >= 0)
            docs += QStringLiteral("<NFe") + xml.mid(ini + 4, fim - ini - 4) + QStringLiteral("</NFe>");
    }
    DadosMsg = QStringLiteral("<enviNFe ") + kNamespaceDecl + QStringLiteral(" versao=\"") + VersaoDados +
               QStringLiteral("\"><idLote>") + ParseText(Lote) + QStringLiteral("</idLote>") + indSinc + docs +
               QStringLiteral("</enviNFe>");
    if (Compactado)
        DadosMsg = QString::fromLatin1(CompactarGZip((kDeclaracao + DadosMsg).toUtf8()).toBase64());
    if (DadosMsg.size() > 512000)
        LevantarErro(QStringLiteral("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: ") +
                     QString::number(DadosMsg.size() / 1024) + QStringLiteral(" Kbytes"));
    Recibo.clear();
}

QString TNFeRecepcao::PrefixoArquivo() const
{
    auto* self = const_cast<TNFeRecepcao*>(this);
    if (!Sincrono)
        return Lote.trimmed();
    if (!Recibo.trimmed().isEmpty()) {
        self->ArquivoResposta = QStringLiteral("pro-rec");
        return Recibo.trimmed();
    }
    self->ArquivoResposta = QStringLiteral("pro-lot");
    return Lote.trimmed();
}

bool TNFeRecepcao::TratarResposta()
{
    ConteudoResposta = PrimeiroConteudo(RespostaBruta, {"nfeAutorizacaoLoteResult", "nfeAutorizacaoResult",
                                                        "nfeAutorizacaoLoteZipResult", "nfeResultMsg", "nfeResultMsgZip",
                                                        "nfeRecepcaoLote2Result"});
    ExigirResposta();
    FSincronoLido = Sincrono && !(FModelo != TdfeModeloDF::moNFCe && VersaoDF < TdfeVersaoDF::ve310);
    if (!FSincronoLido) {
        RetornoLote->XmlRetorno = ConteudoResposta;
        if (!RetornoLote->InterpretarXml())
            throw EDODaNFeException(QStringLiteral("Resposta do lote inválida: ") + RetornoLote->MsgErro);
        versao = RetornoLote->versao;
        tpAmb = RetornoLote->tpAmb;
        verAplic = RetornoLote->verAplic;
        cStat = RetornoLote->cStat;
        xMotivo = RetornoLote->xMotivo;
        cUF = RetornoLote->cUF;
        dhRecbto = RetornoLote->infRec->dhRecbto;
        tMed = RetornoLote->infRec->tMed;
        Recibo = RetornoLote->infRec->nRec;
        Mensagem = xMotivo;
        return cStat == 103;
    }

    QString texto = ConteudoResposta;
    if (texto.contains(QLatin1String("retEnviNFe"), Qt::CaseInsensitive))
        texto.replace(QLatin1String("retEnviNFe"), QLatin1String("retConsSitNFe"), Qt::CaseInsensitive);
    else
        texto.replace(QLatin1String("retConsReciNFe"), QLatin1String("retConsSitNFe"), Qt::CaseInsensitive);
    TRetConsSitNFe& r = *RetornoSincrono;
    r.XmlRetorno = texto;
    if (!r.LerXml())
        throw EDODaNFeException(QStringLiteral("Resposta do lote inválida: ") + r.MsgErro);
    versao = r.versao;
    tpAmb = r.tpAmb;
    verAplic = r.verAplic;
    dhRecbto = r.dhRecbto;
    cUF = r.cUF;
    Recibo = r.nRec;
    cStat = r.protNFe->cStat > 0 ? r.protNFe->cStat : r.cStat;
    xMotivo = !r.protNFe->xMotivo.isEmpty() ? r.protNFe->xMotivo : r.xMotivo;
    Mensagem = xMotivo;
    const bool ok = r.cStat == 104 && TDODaNFe::StatusConfirmado(r.protNFe->cStat);
    if (ok && NotasFiscais) {
        if (NotaFiscal* nota = DocumentoDaChave(NotasFiscais, r.protNFe->chDFe)) {
            TProtocoloNFe p;
            p.tpAmb = r.tpAmb;
            p.verAplic = r.verAplic;
            p.chNFe = r.protNFe->chDFe;
            p.dhRecbto = r.protNFe->dhRecbto;
            p.nProt = r.protNFe->nProt;
            p.digVal = r.protNFe->digVal;
            p.cStat = r.protNFe->cStat;
            p.xMotivo = r.protNFe->xMotivo;
            p.cMsg = r.protNFe->cMsg;
            p.xMsg = r.protNFe->xMsg;
            p.XmlProt = r.XMLprotNFe;
            AplicarProtocolo(*NFe(), *nota, p, VersaoDados, true);
        }
    }
    if (ok)
        Protocolo = r.protNFe->nProt;
    return ok;
}

QString TNFeRecepcao::TextoLog() const
{
    if (FSincronoLido)
        return Formata(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                                      "Status Descrição: %s \r\nUF: %s \r\ndhRecbto: %s \r\nchNFe: %s \r\n"),
                       {versao, TipoAmbienteToStr(tpAmb), verAplic, QString::number(cStat), xMotivo, CodigoUFparaUF(cUF),
                        DataBR(dhRecbto), RetornoSincrono ? RetornoSincrono->protNFe->chDFe : QString()});
    return Formata(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                                  "Status Descrição: %s \r\nUF: %s \r\nRecibo: %s \r\nRecebimento: %s \r\nTempo Médio: %s \r\n"),
                   {versao, TipoAmbienteToStr(tpAmb), verAplic, QString::number(cStat), xMotivo, CodigoUFparaUF(cUF), Recibo,
                    DataBR(dhRecbto), QString::number(tMed)});
}

// TNFeRetRecepcao -----------------------------------------------------------------------------------

TNFeRetRecepcao::TNFeRetRecepcao(TDODaNFe* owner, TNotasFiscais* notas) : TNFeWebService(owner), NotasFiscais(notas)
{
    Limpar();
}

void TNFeRetRecepcao::Limpar()
{
    TNFeWebService::Limpar();
    Status = 3;
    Layout = TLayOut::LayNfeRetRecepcao;
    ArquivoEnvio = QStringLiteral("ped-rec");
    ArquivoResposta = QStringLiteral("pro-rec");
    versao.clear();
    verAplic.clear();
    xMotivo.clear();
    xMsg.clear();
    cStat = 0;
    cMsg = 0;
    if (NFe()) {
        tpAmb = NFe()->Configuracoes().WebServices().Ambiente;
        cUF = NFe()->Configuracoes().WebServices().UFCodigo();
    }
    // The protocols an earlier answer gave the documents stay theirs: a new query starts from
    // a new answer, it does not take an authorisation away.
    RetornoRecibo = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
}

void TNFeRetRecepcao::PrepararServico()
{
    VersaoDF = VersaoDoPrimeiro(NotasFiscais, VersaoConfigurada());
    TNFeWebService::PrepararServico();
    if (FPreparado)
        ElementoCabecalho = VersaoDF < TdfeVersaoDF::ve400 ? FHeaderElementAnterior : QString();
}

namespace {
// The URL of the result services: as the submission, with the result layouts.
void DefinirURLResultado(TNFeWebService& ws, TDODaNFe& nfe, TNotasFiscais* notas, TdfeVersaoDF versao, TLayOut& layout,
                         TDODaTipoAmbiente& tpAmb, const std::function<void(const QString&, const QString&, double)>& buscar)
{
    TConfiguracoesNFe& c = nfe.Configuracoes();
    TdfeModeloDF modelo = c.Geral().ModeloDF();
    int codUF = c.WebServices().UFCodigo();
    if (notas && notas->Count() > 0) {
        const TIde& ide = *notas->GetItem(0)->NFe->ide;
        modelo = ide.mod == 65 ? TdfeModeloDF::moNFCe : TdfeModeloDF::moNFe;
        codUF = ide.cUF;
    }
    tpAmb = c.WebServices().Ambiente;
    layout = TDODaNFe::UsarLayoutAutorizacao(versao, modelo, codUF) ? TLayOut::LayNfeRetAutorizacao
                                                                    : TLayOut::LayNfeRetRecepcao;
    QString uf = CodigoUFparaUF(codUF);
    if (c.Geral().FormaEmissao == TDODaTipoEmissao::teSVCAN) uf = QStringLiteral("SVC-AN");
    else if (c.Geral().FormaEmissao == TDODaTipoEmissao::teSVCRS) uf = QStringLiteral("SVC-RS");
    Q_UNUSED(ws)
    buscar(ModeloDFToSigla(modelo), uf, VersaoDFToDbl(versao));
}
} // namespace

void TNFeRetRecepcao::DefinirURL()
{
    DefinirURLResultado(*this, *NFe(), NotasFiscais, VersaoDF, Layout, tpAmb,
                        [this](const QString& m, const QString& uf, double v) { Buscar(m, uf, tpAmb, v); });
}

void TNFeRetRecepcao::DefinirServicoEAction()
{
    if (VersaoDF >= TdfeVersaoDF::ve400)
        ServicoEAction4(QStringLiteral("NFeRetAutorizacao4"), QStringLiteral("/nfeRetAutorizacaoLote"));
    else
        ServicoEActionAntigo(Layout == TLayOut::LayNfeRetAutorizacao ? QStringLiteral("NfeRetAutorizacao")
                                                                     : QStringLiteral("NfeRetRecepcao2"));
}

void TNFeRetRecepcao::DefinirDadosMsg()
{
    TConsReciDFe cons(VersaoDados, kNamespaceDecl, QStringLiteral("NFe"));
    cons.tpAmb = tpAmb;
    cons.nRec = Recibo;
    DadosMsg = cons.MontarXml();
}

bool TNFeRetRecepcao::TratarResposta()
{
    ConteudoResposta = PrimeiroConteudo(RespostaBruta, {"nfeRetAutorizacaoResult", "nfeRetAutorizacaoLoteResult",
                                                        "nfeResultMsg", "nfeRetRecepcao2Result"});
    ExigirResposta();
    RetornoRecibo->XmlRetorno = ConteudoResposta;
    if (!RetornoRecibo->InterpretarXml())
        throw EDODaNFeException(QStringLiteral("Resposta do recibo inválida: ") + RetornoRecibo->MsgErro);
    versao = RetornoRecibo->versao;
    tpAmb = RetornoRecibo->tpAmb;
    verAplic = RetornoRecibo->verAplic;
    cStat = RetornoRecibo->cStat;
    cUF = RetornoRecibo->cUF;
    xMotivo = RetornoRecibo->xMotivo;
    cMsg = RetornoRecibo->cMsg;
    xMsg = RetornoRecibo->xMsg;
    Mensagem = xMotivo;
    return cStat == 105;
}

bool TNFeRetRecepcao::ExecutarChamada()
{
    TConfiguracoesNFe& c = NFe()->Configuracoes();
    Pedidos = 0;
    NFe()->SetStatus(3);
    struct Zerar {
        TDODaNFe* n;
        ~Zerar() { n->SetStatus(0); }
    } zerar{NFe()};
    if (c.WebServices().AguardarConsultaRet > 0)
        QThread::msleep(c.WebServices().AguardarConsultaRet);
    const unsigned intervalo = std::max(1000u, c.WebServices().IntervaloTentativas());
    int repeticoes = 0;
    for (;;) {
        ++Pedidos;
        if (!TNFeWebService::ExecutarChamada())
            break;
        if (repeticoes >= c.WebServices().Tentativas())
            break;
        ++repeticoes;
        QThread::msleep(intervalo);
    }
    if (FErroTratado || !RetornoRecibo || RetornoRecibo->cStat != 104)
        return false;
    return AplicarProtocolos();
}

bool TNFeRetRecepcao::AplicarProtocolos()
{
    TProtDFeCollection& prots = *RetornoRecibo->ProtDFe;
    if (prots.Count() > 0) {
        Mensagem = xMotivo = prots.GetItem(0)->xMotivo;
    }
    for (int i = 0; i < prots.Count(); ++i) {
        const TProtDFeCollectionItem& it = *prots.GetItem(i);
        NotaFiscal* nota = DocumentoDaChave(NotasFiscais, it.chDFe);
        if (!nota) continue;
        TProtocoloNFe p;
        p.tpAmb = it.tpAmb;
        p.verAplic = it.verAplic;
        p.chNFe = it.chDFe;
        p.dhRecbto = it.dhRecbto;
        p.nProt = it.nProt;
        p.digVal = it.digVal;
        p.cStat = it.cStat;
        p.xMotivo = it.xMotivo;
        p.cMsg = it.cMsg;
        p.xMsg = it.xMsg;
        p.XmlProt = it.XmlProtDFe;
        AplicarProtocolo(*NFe(), *nota, p, VersaoDados, TDODaNFe::StatusConfirmado(it.cStat));
    }
    bool algum = false;
    QString pendentes;
    for (int i = 0; NotasFiscais && i < NotasFiscais->Count(); ++i) {
        NotaFiscal* n = NotasFiscais->GetItem(i);
        if (n->Confirmada()) {
            algum = true;
            continue;
        }
        pendentes += QString::number(n->NFe->ide->nNF) + QStringLiteral("->") + QString::number(n->cStat()) + u'-' +
                     n->Msg() + kNFeWebServicesCRLF;
    }
    if (!pendentes.isEmpty())
        Mensagem = QStringLiteral("Nota(s) não confirmadas:") + kNFeWebServicesCRLF + pendentes;
    if (prots.Count() > 0) {
        ChaveNFe = prots.GetItem(0)->chDFe;
        Protocolo = prots.GetItem(0)->nProt;
        cStat = prots.GetItem(0)->cStat;
    }
    return algum;
}

QString TNFeRetRecepcao::TextoLog() const
{
    return Formata(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nRecibo: %s \r\n"
                                  "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\ncMsg: %s \r\nxMsg: %s \r\n"),
                   {versao, TipoAmbienteToStr(tpAmb), verAplic, Recibo, QString::number(cStat), xMotivo,
                    CodigoUFparaUF(cUF), QString::number(cMsg), xMsg});
}

// TNFeRecibo ----------------------------------------------------------------------------------------

TNFeRecibo::TNFeRecibo(TDODaNFe* owner, TNotasFiscais* notas) : TNFeWebService(owner), NotasFiscais(notas)
{
    Limpar();
}

void TNFeRecibo::Limpar()
{
    TNFeWebService::Limpar();
    Status = 7;
    Layout = TLayOut::LayNfeRetRecepcao;
    ArquivoEnvio = QStringLiteral("ped-rec");
    ArquivoResposta = QStringLiteral("pro-rec");
    versao.clear();
    verAplic.clear();
    xMotivo.clear();
    xMsg.clear();
    cStat = 0;
    cMsg = 0;
    if (NFe()) {
        tpAmb = NFe()->Configuracoes().WebServices().Ambiente;
        cUF = NFe()->Configuracoes().WebServices().UFCodigo();
    }
    RetornoRecibo = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
}

void TNFeRecibo::PrepararServico()
{
    VersaoDF = VersaoDoPrimeiro(NotasFiscais, VersaoConfigurada());
    TNFeWebService::PrepararServico();
    if (FPreparado)
        ElementoCabecalho = VersaoDF < TdfeVersaoDF::ve400 ? FHeaderElementAnterior : QString();
}

void TNFeRecibo::DefinirURL()
{
    DefinirURLResultado(*this, *NFe(), NotasFiscais, VersaoDF, Layout, tpAmb,
                        [this](const QString& m, const QString& uf, double v) { Buscar(m, uf, tpAmb, v); });
}

void TNFeRecibo::DefinirServicoEAction()
{
    if (VersaoDF >= TdfeVersaoDF::ve400)
        ServicoEAction4(QStringLiteral("NFeRetAutorizacao4"), QStringLiteral("/nfeRetAutorizacaoLote"));
    else
        ServicoEActionAntigo(Layout == TLayOut::LayNfeRetAutorizacao ? QStringLiteral("NfeRetAutorizacao")
                                                                     : QStringLiteral("NfeRetRecepcao2"));
}

void TNFeRecibo::DefinirDadosMsg()
{
    TConsReciDFe cons(VersaoDados, kNamespaceDecl, QStringLiteral("NFe"));
    cons.tpAmb = tpAmb;
    cons.nRec = Recibo;
    DadosMsg = cons.MontarXml();
}

bool TNFeRecibo::TratarResposta()
{
    ConteudoResposta = PrimeiroConteudo(RespostaBruta, {"nfeRetAutorizacaoResult", "nfeRetAutorizacaoLoteResult",
                                                        "nfeResultMsg", "nfeRetRecepcao2Result"});
    ExigirResposta();
    RetornoRecibo->XmlRetorno = ConteudoResposta;
    if (!RetornoRecibo->InterpretarXml())
        throw EDODaNFeException(QStringLiteral("Resposta do recibo inválida: ") + RetornoRecibo->MsgErro);
    versao = RetornoRecibo->versao;
    tpAmb = RetornoRecibo->tpAmb;
    verAplic = RetornoRecibo->verAplic;
    cStat = RetornoRecibo->cStat;
    cUF = RetornoRecibo->cUF;
    xMotivo = RetornoRecibo->xMotivo;
    cMsg = RetornoRecibo->cMsg;
    xMsg = RetornoRecibo->xMsg;
    Mensagem = xMotivo;
    return cStat == 104;
}

QString TNFeRecibo::TextoLog() const
{
    return Formata(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nRecibo: %s \r\n"
                                  "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\n"),
                   {versao, TipoAmbienteToStr(tpAmb), verAplic, Recibo, QString::number(cStat), xMotivo,
                    CodigoUFparaUF(cUF)});
}

// TNFeConsulta --------------------------------------------------------------------------------------

TNFeConsulta::TNFeConsulta(TDODaNFe* owner, TNotasFiscais* notas) : TNFeWebService(owner), NotasFiscais(notas)
{
    Limpar();
}

void TNFeConsulta::SetNFeChave(const QString& valor)
{
    if (valor == FNFeChave)
        return;
    const QString chave = ChaveSemPrefixo(valor);
    if (!ChaveAcessoValida(chave))
        throw EDODaNFeException(QStringLiteral("Chave \"") + valor + QStringLiteral("\" inválida."));
    FNFeChave = chave;
}

void TNFeConsulta::Limpar()
{
    TNFeWebService::Limpar();
    Status = 4;
    Layout = TLayOut::LayNfeConsulta;
    ArquivoEnvio = QStringLiteral("ped-sit");
    ArquivoResposta = QStringLiteral("sit");
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    Protocolo.clear();
    DhRecbto = QDateTime();
    versao.clear();
    RetNFeDFe.clear();
    if (NFe()) {
        tpAmb = NFe()->Configuracoes().WebServices().Ambiente;
        cUF = NFe()->Configuracoes().WebServices().UFCodigo();
    }
    protNFe = std::make_unique<TProcDFe>(VersaoDados, kNamespaceDecl, QStringLiteral("nfeProc"), QStringLiteral("NFe"));
    retCancNFe = std::make_unique<TRetCancNFe>();
    Retorno = std::make_unique<TRetConsSitNFe>();
}

void TNFeConsulta::DefinirURL()
{
    VersaoDados.clear();
    URL.clear();
    TConfiguracoesNFe& c = NFe()->Configuracoes();
    const TdfeModeloDF modelo = ModeloPelaChave(FNFeChave);
    cUF = UFDaChave(FNFeChave);
    tpAmb = !NotasFiscais || NotasFiscais->Count() == 0 ? c.WebServices().Ambiente
                                                        : NotasFiscais->GetItem(0)->NFe->ide->tpAmb;
    Buscar(ModeloDFToSigla(modelo), UFParaBusca(CodigoUFparaUF(cUF)), tpAmb, VersaoDFToDbl(c.Geral().VersaoDF()));
}

void TNFeConsulta::DefinirServicoEAction()
{
    TConfiguracoesNFe& c = NFe()->Configuracoes();
    if (VersaoConfigurada() >= TdfeVersaoDF::ve400)
        ServicoEAction4(QStringLiteral("NFeConsultaProtocolo4"), QStringLiteral("/nfeConsultaNF"));
    else if (cUF == 29 && c.Geral().ModeloDF() == TdfeModeloDF::moNFe && VersaoConfigurada() == TdfeVersaoDF::ve310 &&
             c.Geral().FormaEmissao == TDODaTipoEmissao::teNormal)
        ServicoEActionAntigo(QStringLiteral("NfeConsulta"));
    else
        ServicoEActionAntigo(QStringLiteral("NfeConsulta2"));
}

QString TNFeConsulta::MontarUFCabecalho() const { return QStringLiteral("<cUF>") + QString::number(cUF) + QStringLiteral("</cUF>"); }

void TNFeConsulta::DefinirDadosMsg()
{
    TConsSitNFe cons;
    cons.tpAmb = tpAmb;
    cons.chNFe = FNFeChave;
    cons.versao = VersaoDados;
    DadosMsg = cons.GerarXML();
}

void TNFeConsulta::SalvarEventos(const QString& secao, const QString& versaoEventos)
{
    TConfiguracoesNFe& c = NFe()->Configuracoes();
    QString resto = secao;
    const QString fim = QStringLiteral("</procEventoNFe>");
    while (!resto.isEmpty()) {
        const qsizetype i = resto.indexOf(QLatin1String("<procEventoNFe"));
        const qsizetype f = resto.indexOf(fim, i);
        if (i < 0 || f < 0) break;
        const QString bloco = resto.mid(i, f + fim.size() - i);
        resto = resto.mid(f + fim.size());
        const qsizetype abre = bloco.indexOf(u'>');
        const QString conteudo = bloco.mid(abre + 1, bloco.size() - abre - 1 - fim.size());
        const QString xml = QStringLiteral("<procEventoNFe versao=\"") + versaoEventos + QStringLiteral("\" xmlns=\"") +
                            kNFeWebServicesNamespace + QStringLiteral("\">") + conteudo + fim;
        QString identidade;
        const qsizetype pid = xml.indexOf(QLatin1String("Id="));
        identidade = pid >= 0 ? OnlyAlphaNum(xml.mid(pid + 6, 52)) // letters and digits only: a file name
                              : QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
        const QString tp = SeparaDados(xml, QStringLiteral("tpEvento"));
        bool ok = true;
        const TDODaTipoEvento tipo = StrToTipoEvento(ok, tp, QStringLiteral("NFe"));
        QString cnpj = SeparaDados(xml, QStringLiteral("CNPJ"));
        if (cnpj.isEmpty()) cnpj = SeparaDados(xml, QStringLiteral("CPF"));
        const QDate data = QDate::fromString(SeparaDados(xml, QStringLiteral("dhEvento")).left(10), QStringLiteral("yyyy-MM-dd"));
        if (!c.Arquivos().SalvarEvento)
            continue;
        const QString pasta = c.Arquivos().PastaEventoNFe(tipo, cnpj, QString(), QDateTime(data, QTime(0, 0)));
        NFe()->GravarArquivoXml(identidade + QStringLiteral("-procEventoNFe.xml"), xml, pasta, true);
    }
}

bool TNFeConsulta::TratarResposta()
{
    ConteudoResposta = PrimeiroConteudo(RespostaBruta, {"NfeConsultaNF2Result", "NfeConsultaNFResult", "nfeResultMsg"});
    ExigirResposta();
    Retorno = std::make_unique<TRetConsSitNFe>();
    TRetConsSitNFe& r = *Retorno;
    r.XmlRetorno = ConteudoResposta;
    if (!r.LerXml())
        throw EDODaNFeException(QStringLiteral("Resposta da consulta inválida: ") + r.MsgErro);
    versao = r.versao;
    tpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
    cUF = r.cUF;
    Mensagem = xMotivo;

    bool protocoloDefinido = false;
    if (r.retCancNFe->cStat > 0) {
        *retCancNFe = *r.retCancNFe;
        Protocolo = r.retCancNFe->nProt;
        DhRecbto = r.retCancNFe->dhRecbto;
        Mensagem = r.xMotivo;
        protocoloDefinido = true;
    }
    TProcDFe& p = *protNFe;
    p.tpAmb = r.protNFe->tpAmb;
    p.verAplic = r.protNFe->verAplic;
    p.chDFe = r.protNFe->chDFe;
    p.dhRecbto = r.protNFe->dhRecbto;
    p.nProt = r.protNFe->nProt;
    p.digVal = r.protNFe->digVal;
    p.cStat = r.protNFe->cStat;
    p.xMotivo = r.protNFe->xMotivo;
    p.cMsg = r.protNFe->cMsg;
    p.xMsg = r.protNFe->xMsg;
    for (int i = 0; i < r.procEventoNFe->Count(); ++i) {
        const TRetEventoNFe& ev = *r.procEventoNFe->GetItem(i)->RetEventoNFe;
        for (int j = 0; j < ev.retEvento->Count(); ++j) {
            const TRetInfEvento& ri = *ev.retEvento->GetItem(j)->RetInfEvento;
            if (ri.tpEvento == TDODaTipoEvento::teCancelamento || ri.tpEvento == TDODaTipoEvento::teCancSubst) {
                Protocolo = ri.nProt;
                DhRecbto = ri.dhRegEvento;
                Mensagem = ri.xMotivo;
                protocoloDefinido = true;
            }
        }
    }
    if (!protocoloDefinido && !p.nProt.isEmpty()) {
        Protocolo = p.nProt;
        DhRecbto = p.dhRecbto;
        Mensagem = p.xMotivo;
    }
    if (!NFe())
        return true;
    const bool result = TDODaNFe::StatusConfirmado(cStat) || TDODaNFe::StatusCancelado(cStat);
    if (!result)
        return false;

    TConfiguracoesNFe& c = NFe()->Configuracoes();
    const QString fimSecao = QStringLiteral("</retConsSitNFe");
    auto secaoEventos = [&](QString& versaoEv) {
        const qsizetype i = ConteudoResposta.indexOf(QLatin1String("<procEventoNFe"));
        if (i < 0) return QString();
        qsizetype f = ConteudoResposta.indexOf(fimSecao, i);
        if (f < 0) f = ConteudoResposta.size();
        const QString s = ConteudoResposta.mid(i, f - i);
        versaoEv = RetornarConteudoEntre(s, QStringLiteral("versao=\""), QStringLiteral("\""));
        return s;
    };
    if (!NotasFiscais || NotasFiscais->Count() == 0) {
        QString v;
        if (ExtrairEventos && c.Arquivos().SalvarEvento) {
            const QString s = secaoEventos(v);
            if (!s.isEmpty()) SalvarEventos(s, v);
        }
        return true;
    }
    NotaFiscal* nota = DocumentoDaChave(NotasFiscais, FNFeChave);
    if (!nota)
        return true;
    const bool cancelado = TDODaNFe::StatusCancelado(cStat);
    bool atualizar = !r.XMLprotNFe.isEmpty() && !(cancelado && !c.Geral().AtualizarXMLCancelado);
    if (TDODaNFe::StatusConfirmado(p.cStat))
        atualizar = true;
    if (c.Geral().ValidarDigest && !p.digVal.isEmpty() && !nota->NFe->Signature->DigestValue.isEmpty() &&
        p.digVal.toUpper() != nota->NFe->Signature->DigestValue.toUpper())
        throw EDODaNFeException(QStringLiteral("DigestValue do documento ") + nota->NumID() + QStringLiteral(" não confere."));
    TProcDFe& doc = *nota->NFe->protNFe;
    doc.cStat = cStat;
    if (atualizar) {
        if (cancelado && c.Geral().AtualizarXMLCancelado) {
            doc.tpAmb = tpAmb;
            doc.verAplic = verAplic;
            doc.chDFe = r.chNFe;
            doc.xMotivo = xMotivo;
            doc.dhRecbto = DhRecbto;
            doc.nProt = Protocolo;
            doc.digVal = p.digVal;
            nota->GerarXML();
        } else {
            doc.tpAmb = p.tpAmb;
            doc.verAplic = p.verAplic;
            doc.chDFe = p.chDFe;
            doc.dhRecbto = p.dhRecbto;
            doc.nProt = p.nProt;
            doc.digVal = p.digVal;
            doc.cStat = p.cStat;
            doc.xMotivo = p.xMotivo;
            doc.cMsg = p.cMsg;
            doc.xMsg = p.xMsg;
            TProcDFe proc(VersaoDados, kNamespaceDecl, QStringLiteral("nfeProc"), QStringLiteral("NFe"));
            QString original = nota->XMLOriginal;
            original.remove(ObtemDeclaracaoXML(original));
            // A document already processed is joined again from its own NFe element.
            const qsizetype ini = original.indexOf(QLatin1String("<NFe"));
            const qsizetype fim = original.indexOf(QLatin1String("</NFe>"), ini);
            if (ini >= 0 && fim >= 0)
                original = original.mid(ini, fim + 6 - ini);
            proc.XmlDFe = original;
            proc.XmlProt = QString(r.XMLprotNFe).replace(u'\'', u'"');
            const QString xml = proc.MontarXml();
            if (!xml.isEmpty())
                nota->XMLOriginal = ConverteXMLtoUTF8(xml);
        }
    }
    RetNFeDFe.clear();
    QString versaoEv;
    const QString secao = secaoEventos(versaoEv);
    if (!secao.isEmpty()) {
        const QString nfeProc = RetornarConteudoEntre(nota->XMLOriginal, QStringLiteral("<nfeProc"), QStringLiteral("</nfeProc>"));
        RetNFeDFe = kDeclaracao + QStringLiteral("<NFeDFe><procNFe versao=\"") + versao + QStringLiteral("\"><nfeProc") +
                    nfeProc + QStringLiteral("</nfeProc></procNFe>") + secao + QStringLiteral("</NFeDFe>");
    }
    if (c.Arquivos().Salvar && atualizar) {
        const QDateTime data = c.Arquivos().EmissaoPathNFe ? nota->NFe->ide->dEmi : QDateTime::currentDateTime();
        const QString pasta = PathWithDelim(c.Arquivos().PastaNFe(nota->NFe->emit->CNPJCPF, nota->NFe->emit->IE, data,
                                                                  nota->NFe->ide->mod));
        if (!RetNFeDFe.isEmpty())
            NFe()->GravarArquivoXml(FNFeChave + QStringLiteral("-NFeDFe.xml"), RetNFeDFe, pasta, true);
        SalvarDocumento(*NFe(), *nota);
        if (ExtrairEventos && !secao.isEmpty())
            SalvarEventos(secao, versaoEv);
    }
    return true;
}

QString TNFeConsulta::TextoLog() const
{
    return Formata(QStringLiteral("Versão Layout: %s \r\nIdentificador: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\n"
                                  "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\nChave Acesso: %s \r\n"
                                  "Recebimento: %s \r\nProtocolo: %s \r\nDigest Value: %s \r\n"),
                   {versao, FNFeChave, TipoAmbienteToStr(tpAmb), verAplic, QString::number(cStat), xMotivo,
                    CodigoUFparaUF(cUF), FNFeChave, DataBR(DhRecbto), Protocolo, protNFe ? protNFe->digVal : QString()});
}

// TNFeInutilizacao ----------------------------------------------------------------------------------

void TNFeInutilizacao::Limpar()
{
    TNFeWebService::Limpar();
    Status = 6;
    Layout = TLayOut::LayNfeInutilizacao;
    ArquivoEnvio = QStringLiteral("ped-inu");
    ArquivoResposta = QStringLiteral("inu");
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    versao.clear();
    dhRecbto = QDateTime();
    Protocolo.clear();
    XML_ProcInutNFe.clear();
    if (NFe()) {
        tpAmb = NFe()->Configuracoes().WebServices().Ambiente;
        cUF = NFe()->Configuracoes().WebServices().UFCodigo();
    }
}

void TNFeInutilizacao::SetJustificativa(const QString& valor)
{
    const QString t = valor.trimmed();
    if (t.isEmpty())
        LevantarErro(QStringLiteral("Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica"));
    else if (t.size() < 15)
        LevantarErro(QStringLiteral("A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no "
                                    "minimo 15 caracteres"));
    else
        FJustificativa = t;
}

void TNFeInutilizacao::DefinirURL()
{
    VersaoDados.clear();
    URL.clear();
    bool ok = false;
    const TdfeModeloDF modelo = StrToModeloDF(ok, QString::number(Modelo));
    if (!ok || (Modelo != 55 && Modelo != 65))
        throw EDODaNFeException(QStringLiteral("Modelo Inválido: ") + QString::number(Modelo));
    TConfiguracoesNFe& c = NFe()->Configuracoes();
    Buscar(ModeloDFToSigla(modelo), c.WebServices().UF(), c.WebServices().Ambiente, VersaoDFToDbl(c.Geral().VersaoDF()));
}

void TNFeInutilizacao::DefinirServicoEAction()
{
    TConfiguracoesNFe& c = NFe()->Configuracoes();
    if (VersaoConfigurada() >= TdfeVersaoDF::ve400) {
        ServicoEAction4(QStringLiteral("NFeInutilizacao4"), QStringLiteral("/nfeInutilizacaoNF"));
    } else if (c.WebServices().UFCodigo() == 29 && Modelo == 55 && VersaoConfigurada() == TdfeVersaoDF::ve310 &&
               c.Geral().FormaEmissao == TDODaTipoEmissao::teNormal) {
        if (NamespaceServico.isEmpty())
            NamespaceServico = UrlBaseWsdl() + QStringLiteral("NfeInutilizacao");
        SoapAction = NamespaceServico + QStringLiteral("/NfeInutilizacao");
    } else {
        ServicoEActionAntigo(QStringLiteral("NfeInutilizacao2"));
    }
}

void TNFeInutilizacao::DefinirDadosMsg()
{
    TConfiguracoesNFe& c = NFe()->Configuracoes();
    TinutNFe inut;
    inut.tpAmb = c.WebServices().Ambiente;
    inut.cUF = c.WebServices().UFCodigo();
    inut.ano = Ano;
    inut.CNPJ = CNPJ;
    inut.mod = Modelo;
    inut.serie = Serie;
    inut.nNFIni = NumeroInicial;
    inut.nNFFin = NumeroFinal;
    inut.xJust = FJustificativa;
    inut.versao = VersaoDados;
    const QString xml = inut.GerarXML();
    AssinarDadosMsg(ConverteXMLtoUTF8(xml), QStringLiteral("inutNFe"), QStringLiteral("infInut"),
                    QStringLiteral("Falha ao assinar Inutilização Nota Fiscal Eletrônica "));
    ID = inut.Id;
}

QString TNFeInutilizacao::PrefixoArquivo() const { return OnlyAlphaNum(ChaveSemPrefixo(ID)).trimmed(); }

bool TNFeInutilizacao::TratarResposta()
{
    ConteudoResposta = PrimeiroConteudo(RespostaBruta, {"nfeInutilizacaoNF2Result", "nfeInutilizacaoNFResult", "nfeResultMsg"});
    ExigirResposta();
    TRetInutNFe r;
    r.XmlRetorno = ConteudoResposta;
    if (!r.LerXml())
        throw EDODaNFeException(QStringLiteral("Resposta da inutilização inválida: ") + r.MsgErro);
    versao = r.versao;
    tpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
    cUF = r.cUF;
    dhRecbto = r.dhRecbto;
    Protocolo = r.nProt;
    Mensagem = xMotivo;
    if (cStat == 102 || cStat == 563) {
        TConfiguracoesNFe& c = NFe()->Configuracoes();
        QString dados = DadosMsg;
        dados.remove(ObtemDeclaracaoXML(dados));
        XML_ProcInutNFe = kDeclaracao + QStringLiteral("<ProcInutNFe versao=\"") + VersaoDados + QStringLiteral("\" xmlns=\"") +
                          kNFeWebServicesNamespace + QStringLiteral("\">") + dados + ConteudoResposta + QStringLiteral("</ProcInutNFe>");
        bool ok = false;
        const TdfeModeloDF modelo = StrToModeloDF(ok, QString::number(Modelo));
        const QString pasta = c.Arquivos().PastaInu(c.Arquivos().SepararPorCNPJ ? CNPJ : QString(), QString(),
                                                    ModeloDFToSigla(modelo));
        NomeArquivo = PathWithDelim(pasta) + PrefixoArquivo() + QStringLiteral("-procInutNFe.xml");
        if (c.Arquivos().Salvar)
            NFe()->GravarArquivoXml(NomeArquivo, XML_ProcInutNFe, QString(), true);
    }
    return cStat == 102;
}

QString TNFeInutilizacao::TextoLog() const
{
    return Formata(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                                  "Status Descrição: %s \r\nUF: %s \r\nRecebimento: %s \r\n"),
                   {versao, TipoAmbienteToStr(tpAmb), verAplic, QString::number(cStat), xMotivo, CodigoUFparaUF(cUF),
                    DataBR(dhRecbto)});
}

// TNFeConsultaCadastro ------------------------------------------------------------------------------

void TNFeConsultaCadastro::Limpar()
{
    TNFeWebService::Limpar();
    Status = 8;
    Layout = TLayOut::LayNfeCadastro;
    ArquivoEnvio = QStringLiteral("ped-cad");
    ArquivoResposta = QStringLiteral("cad");
    versao.clear();
    verAplic.clear();
    xMotivo.clear();
    cStat = 0;
    dhCons = QDateTime();
    if (NFe())
        cUF = NFe()->Configuracoes().WebServices().UFCodigo();
    RetConsCad = std::make_unique<TRetConsCad>();
}

void TNFeConsultaCadastro::SetCNPJ(const QString& valor)
{
    if (!valor.isEmpty()) {
        IE.clear();
        FCPF.clear();
    }
    FCNPJ = valor;
}

void TNFeConsultaCadastro::SetCPF(const QString& valor)
{
    if (!valor.isEmpty()) {
        IE.clear();
        FCNPJ.clear();
    }
    FCPF = valor;
}

void TNFeConsultaCadastro::PrepararServico()
{
    TNFeWebService::PrepararServico();
    FBodyAnterior = ElementoCorpo;
    if (VersaoConfigurada() == TdfeVersaoDF::ve400 && UF.toUpper() == QStringLiteral("MT"))
        ElementoCorpo = QStringLiteral("consultaCadastro");
}

void TNFeConsultaCadastro::Encerrar()
{
    TNFeWebService::Encerrar();
    if (!FBodyAnterior.isEmpty())
        ElementoCorpo = FBodyAnterior;
}

void TNFeConsultaCadastro::DefinirURL()
{
    VersaoDados.clear();
    URL.clear();
    TConfiguracoesNFe& c = NFe()->Configuracoes();
    if (UF.isEmpty())
        UF = c.WebServices().UF();
    Buscar(NFe()->NomeModeloDFe(), UF.toUpper(), c.WebServices().Ambiente, VersaoDFToDbl(c.Geral().VersaoDF()));
}

void TNFeConsultaCadastro::DefinirServicoEAction()
{
    if (VersaoConfigurada() >= TdfeVersaoDF::ve400)
        ServicoEAction4(QStringLiteral("CadConsultaCadastro4"), QStringLiteral("/consultaCadastro"));
    else
        ServicoEActionAntigo(QStringLiteral("CadConsultaCadastro2"));
}

void TNFeConsultaCadastro::DefinirDadosMsg()
{
    TConsCad cons;
    cons.UF = UF.toUpper();
    cons.IE = IE;
    cons.CNPJ = FCNPJ;
    cons.CPF = FCPF;
    cons.Versao = VersaoDados;
    DadosMsg = cons.MontarXml();
    if (VersaoConfigurada() == TdfeVersaoDF::ve400 && UF.toUpper() == QStringLiteral("MT"))
        DadosMsg = QStringLiteral("<nfeDadosMsg>") + DadosMsg + QStringLiteral("</nfeDadosMsg>");
}

QString TNFeConsultaCadastro::MontarUFCabecalho() const
{
    return QStringLiteral("<cUF>") + QString::number(UFToCodigoUF(UF.toUpper())) + QStringLiteral("</cUF>");
}

bool TNFeConsultaCadastro::TratarResposta()
{
    ConteudoResposta = PrimeiroConteudo(RespostaBruta, {"consultaCadastroResult", "consultaCadastro2Result",
                                                        "nfeResultMsg", "consultaCadastro4Result"});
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

QString TNFeConsultaCadastro::TextoLog() const
{
    return Formata(QStringLiteral("Versão Layout: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                                  "Status Descrição: %s \r\nUF: %s \r\nConsulta: %s \r\n"),
                   {versao, verAplic, QString::number(cStat), xMotivo, CodigoUFparaUF(cUF), DataBR(dhCons)});
}

// TNFeEnvEvento -------------------------------------------------------------------------------------

TNFeEnvEvento::TNFeEnvEvento(TDODaNFe* owner, TEventoNFe* eventos) : TNFeWebService(owner), EventoNFe(eventos)
{
    Limpar();
}

void TNFeEnvEvento::Limpar()
{
    TNFeWebService::Limpar();
    Status = 11;
    Layout = TLayOut::LayNFeEvento;
    ArquivoEnvio = QStringLiteral("ped-eve");
    ArquivoResposta = QStringLiteral("eve");
    cStat = 0;
    xMotivo.clear();
    CNPJ.clear();
    if (NFe())
        tpAmb = NFe()->Configuracoes().WebServices().Ambiente;
    EventoRetorno = std::make_unique<TRetEventoNFe>();
}

void TNFeEnvEvento::DefinirURL()
{
    using E = TDODaTipoEvento;
    TConfiguracoesNFe& c = NFe()->Configuracoes();
    Layout = TLayOut::LayNFeEvento;
    double versao = VersaoDFToDbl(c.Geral().VersaoDF());
    if (!EventoNFe || EventoNFe->Evento->Count() == 0)
        throw EDODaNFeException(QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
    const TInfEvento& primeiro = *EventoNFe->Evento->GetItem(0)->InfEvento;
    CNPJ = primeiro.CNPJ;
    tpAmb = primeiro.tpAmb;
    const QString modelo = ModeloDFToSigla(ModeloPelaChave(ChaveSemPrefixo(primeiro.chNFe)));
    IE = primeiro.detEvento->IE;
    QString uf = UFParaBusca(CodigoUFparaUF(UFDaChave(ChaveSemPrefixo(primeiro.chNFe))));
    const E t = primeiro.tpEvento;
    if (t == E::teEPECNFe && c.WebServices().UFCodigo() == 35 && c.Geral().ModeloDF() == TdfeModeloDF::moNFCe) {
        Layout = TLayOut::LayNFCeEPEC;
    } else {
        if (t != E::teCCe && t != E::teCancelamento && t != E::tePedProrrog1 && t != E::tePedProrrog2 &&
            t != E::teCanPedProrrog1 && t != E::teCanPedProrrog2 && t != E::teCancSubst) {
            Layout = TLayOut::LayNFeEventoAN;
            uf = QStringLiteral("AN");
        }
        if (t == E::teInsucessoEntregaNFe || t == E::teCancInsucessoEntregaNFe) {
            Layout = TLayOut::LayNFeEvento;
            uf = QStringLiteral("SVRS");
        } else if (t == E::teConcFinanceira || t == E::teCancConcFinanceira) {
            Layout = TLayOut::LayNFeEvento;
            uf = c.Geral().ModeloDF() == TdfeModeloDF::moNFe ? QStringLiteral("SVRS")
                                                               : CodigoUFparaUF(UFDaChave(ChaveSemPrefixo(primeiro.chNFe)));
        } else if (t >= E::teCancGenerico && t <= E::teAtualizacaoDataPrevisaoEntrega) {
            Layout = TLayOut::LayNFeEvento;
            uf = QStringLiteral("SVRS");
        }
    }
    Buscar(modelo, uf, tpAmb, versao);
}

void TNFeEnvEvento::DefinirServicoEAction()
{
    if (VersaoConfigurada() < TdfeVersaoDF::ve400) {
        NamespaceServico = UrlBaseWsdl() + QStringLiteral("RecepcaoEvento");
        SoapAction = NamespaceServico;
    } else {
        ServicoEAction4(QStringLiteral("NFeRecepcaoEvento4"), QStringLiteral("/nfeRecepcaoEvento"));
    }
}

void TNFeEnvEvento::DefinirDadosMsg()
{
    auto escritor = std::make_unique<TEventoNFe>();
    escritor->idLote = idLote;
    std::vector<std::pair<bool, TSchemaNFe>> schemas;
    bool algumSchema = false;
    for (int i = 0; i < EventoNFe->Evento->Count(); ++i) {
        const TInfEvento& origem = *EventoNFe->Evento->GetItem(i)->InfEvento;
        TInfEvento& destino = *escritor->Evento->New()->InfEvento;
        CopiarInfEvento(origem, destino);
        destino.tpAmb = tpAmb;
        destino.cOrgao = origem.GetcOrgao();
        destino.Id.clear();
        if (destino.tpEvento == TDODaTipoEvento::teCCe || destino.tpEvento == TDODaTipoEvento::teAtorInteressadoNFe)
            destino.detEvento->SetxCondUso(origem.detEvento->xCondUso());
        bool tem = false;
        const TSchemaNFe s = SchemaDoEvento(destino.tpEvento, tem);
        schemas.emplace_back(tem, s);
        algumSchema = algumSchema || tem;
    }
    escritor->Versao = VersaoDados;
    AjustarOpcoesWriter(escritor->GetOpcoes());
    escritor->MontarDocumento();
    const QString gerado = escritor->Xml;

    const qsizetype inicio = gerado.indexOf(QLatin1String("<evento "));
    const QString cabecalho = inicio >= 0 ? gerado.left(inicio) : gerado;
    QString corpo = inicio >= 0 ? gerado.mid(inicio) : QString();
    corpo.remove(QLatin1String("</envEvento>"));
    QString assinado;
    const QString fimEvento = QStringLiteral("</evento>");
    while (corpo.contains(fimEvento)) {
        const qsizetype f = corpo.indexOf(fimEvento) + fimEvento.size();
        QString evento = corpo.left(f);
        corpo = corpo.mid(f);
        // Each event is signed on its own: it carries its namespace so the signature holds inside the batch.
        const qsizetype fimTag = evento.indexOf(u'>');
        if (!evento.left(fimTag).contains(QLatin1String("xmlns=")))
            evento.insert(7, QStringLiteral("xmlns=\"") + kNFeWebServicesNamespace + QStringLiteral("\" "));
        try {
            assinado += NFe()->SSL().Assinar(ConverteXMLtoUTF8(evento).mid(kDeclaracao.size()), QStringLiteral("evento"),
                                             QStringLiteral("infEvento"));
        } catch (const std::exception& e) {
            LevantarErro(QStringLiteral("Falha ao assinar o Envio de Evento ") + kNFeWebServicesCRLF + QString::fromUtf8(e.what()));
            return;
        }
    }
    const qsizetype decl = assinado.indexOf(QLatin1String("?>"));
    if (decl >= 0)
        DadosMsg = assinado.left(decl + 2) + cabecalho + assinado.mid(decl + 2) + QStringLiteral("</envEvento>");
    else
        DadosMsg = cabecalho + assinado + QStringLiteral("</envEvento>");

    Mensagem.clear();
    bool ok = false;
    double versaoSchema = VersaoDados.toDouble(&ok);
    if (!ok) versaoSchema = 0;
    const QString arquivo = NFe()->ArquivoSchemaDoLayout(Layout, versaoSchema);
    QString erro;
    const bool valido = algumSchema && NFe()->SSL().Validar(DadosMsg, arquivo, erro);
    if (!valido) {
        Mensagem = erro;
        if (!algumSchema && Mensagem.isEmpty())
            Mensagem = QStringLiteral("Schema do Evento não foi definido");
        throw EDODaNFeException(QStringLiteral("Falha na validação da Mensagem do Evento: ") + Mensagem);
    }

    // Every event's details against the schema of its own type.
    for (int i = 0; i < escritor->Evento->Count(); ++i) {
        if (!schemas[static_cast<size_t>(i)].first)
            continue;
        const QString id = escritor->Evento->GetItem(i)->InfEvento->Id;
        const qsizetype pi = gerado.indexOf(QStringLiteral("Id=\"") + id + u'"');
        const QString det = RetornarConteudoEntre(gerado.mid(pi), QStringLiteral("<detEvento"), QStringLiteral("</detEvento>"));
        const QString conteudo = det.mid(det.indexOf(u'>') + 1);
        const QString xmlDet = QStringLiteral("<detEvento versao=\"") + VersaoDados + QStringLiteral("\" xmlns=\"") + kNFeWebServicesNamespace +
                               QStringLiteral("\">") + conteudo + QStringLiteral("</detEvento>");
        const QString schemaDet = NFe()->ArquivoSchemaEvento(schemas[static_cast<size_t>(i)].second, versaoSchema);
        QString erroDet;
        if (!NFe()->SSL().Validar(xmlDet, schemaDet, erroDet)) {
            Mensagem = erroDet;
            throw EDODaNFeException(QStringLiteral("Falha na validação dos dados do Evento: ") + Mensagem);
        }
    }
    for (int i = 0; i < escritor->Evento->Count(); ++i)
        EventoNFe->Evento->GetItem(i)->InfEvento->Id = escritor->Evento->GetItem(i)->InfEvento->Id;
}

bool TNFeEnvEvento::TratarResposta()
{
    EventoNFe->idLote = idLote;
    ConteudoResposta = PrimeiroConteudo(RespostaBruta, {"nfeRecepcaoEventoResult", "nfeRecepcaoEventoNFResult", "nfeResultMsg"});
    ExigirResposta();
    EventoRetorno->XmlRetorno = ConteudoResposta;
    if (!EventoRetorno->LerXml())
        throw EDODaNFeException(QStringLiteral("Resposta do evento inválida: ") + EventoRetorno->MsgErro);
    cStat = EventoRetorno->cStat;
    xMotivo = Mensagem = EventoRetorno->xMotivo;
    tpAmb = EventoRetorno->tpAmb;
    if (cStat != 128)
        return false;

    TConfiguracoesNFe& c = NFe()->Configuracoes();
    const TDODaTipoEvento primeiroTipo = EventoNFe->Evento->GetItem(0)->InfEvento->tpEvento;
    for (int i = 0; i < EventoNFe->Evento->Count(); ++i) {
        TInfEventoCollectionItem& item = *EventoNFe->Evento->GetItem(i);
        const TInfEvento& ev = *item.InfEvento;
        for (int j = 0; j < EventoRetorno->retEvento->Count(); ++j) {
            TRetInfEvento& ri = *EventoRetorno->retEvento->GetItem(j)->RetInfEvento;
            if (ri.chNFe != ev.chNFe)
                continue;
            TRetInfEvento& destino = *item.RetInfEvento;
            destino.tpAmb = ri.tpAmb;
            destino.nProt = ri.nProt;
            destino.dhRegEvento = ri.dhRegEvento;
            destino.cStat = ri.cStat;
            destino.xMotivo = ri.xMotivo;
            if (ri.cStat == 135 || ri.cStat == 136 || ri.cStat == 155) {
                const QString v = VersaoDados;
                const qsizetype pId = DadosMsg.indexOf(QStringLiteral("Id=\"") + ev.Id + u'"');
                const qsizetype pInf = DadosMsg.lastIndexOf(QLatin1String("<infEvento"), pId);
                const QString depois = DadosMsg.mid(pInf);
                const QString fimInf = QStringLiteral("</infEvento>");
                const QString infEvento = depois.left(depois.indexOf(fimInf) + fimInf.size());
                const QString resto = depois.mid(infEvento.size());
                const QString assinatura = RetornarConteudoEntre(resto, QStringLiteral("<Signature"), QStringLiteral("</Signature>"));
                const QString conteudoAssinatura = assinatura.mid(assinatura.indexOf(u'>') + 1);
                const qsizetype pRi = ri.XML.indexOf(QLatin1String("<infEvento"));
                const qsizetype fRi = ri.XML.indexOf(fimInf, pRi);
                const QString infRet = pRi >= 0 && fRi >= 0 ? ri.XML.mid(pRi, fRi + fimInf.size() - pRi) : ri.XML;
                const QString proc = QStringLiteral("<procEventoNFe versao=\"") + v + QStringLiteral("\" xmlns=\"") + kNFeWebServicesNamespace +
                                     QStringLiteral("\"><evento versao=\"") + v + QStringLiteral("\">") + infEvento +
                                     QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">") +
                                     conteudoAssinatura + QStringLiteral("</Signature></evento><retEvento versao=\"") + v +
                                     QStringLiteral("\">") + infRet + QStringLiteral("</retEvento></procEventoNFe>");
                if (c.Arquivos().SalvarEvento) {
                    const QString nome = OnlyAlphaNum(ChaveSemPrefixo(ev.Id)) + QStringLiteral("-procEventoNFe.xml");
                    const QString pasta = PathWithDelim(c.Arquivos().PastaEventoNFe(primeiroTipo, ev.CNPJ, ev.detEvento->IE,
                                                                                    ev.dhEvento));
                    NFe()->GravarArquivoXml(pasta + nome, proc, QString(), true);
                    ri.NomeArquivo = destino.NomeArquivo = pasta + nome;
                }
                ri.XML = destino.XML = proc;
            }
            break;
        }
    }
    return true;
}

QString TNFeEnvEvento::TextoLog() const
{
    QString t = Formata(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                                       "Status Descrição: %s \r\n"),
                        {EventoRetorno->versao, TipoAmbienteToStr(EventoRetorno->tpAmb), EventoRetorno->verAplic,
                         QString::number(EventoRetorno->cStat), EventoRetorno->xMotivo});
    if (EventoRetorno->retEvento->Count() > 0)
        t += QStringLiteral("Recebimento: ") + DataBR(EventoRetorno->retEvento->GetItem(0)->RetInfEvento->dhRegEvento) +
             QStringLiteral(" \r\n");
    return t;
}

// TAdministrarCSCNFCe -------------------------------------------------------------------------------

void TAdministrarCSCNFCe::Limpar()
{
    TNFeWebService::Limpar();
    Status = 14;
    Layout = TLayOut::LayAdministrarCSCNFCe;
    ArquivoEnvio = QStringLiteral("ped-csc");
    ArquivoResposta = QStringLiteral("csc");
    RetAdmCSCNFCe = std::make_unique<TRetAdmCSCNFCe>();
}

void TAdministrarCSCNFCe::PrepararServico()
{
    TNFeWebService::PrepararServico();
    ElementoCabecalho = QStringLiteral("nfeCabecMsg");
}

void TAdministrarCSCNFCe::DefinirServicoEAction()
{
    NamespaceServico = UrlBaseWsdl() + QStringLiteral("CscNFCe");
    SoapAction = NamespaceServico + QStringLiteral("/admCscNFCe");
}

void TAdministrarCSCNFCe::DefinirDadosMsg()
{
    TAdmCSCNFCe adm;
    adm.tpAmb = NFe()->Configuracoes().WebServices().Ambiente;
    adm.raizCNPJ = RaizCNPJ;
    adm.indOp = IndOperacao;
    adm.idCsc = IdCSC;
    adm.codigoCsc = CodigoCSC;
    adm.versao = VersaoDados;
    DadosMsg = adm.GerarXML();
}

bool TAdministrarCSCNFCe::TratarResposta()
{
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("admCscNFCeResult"));
    ExigirResposta();
    RetAdmCSCNFCe->XmlRetorno = ConteudoResposta;
    if (!RetAdmCSCNFCe->LerXml())
        throw EDODaNFeException(QStringLiteral("Resposta da administração do CSC inválida: ") + RetAdmCSCNFCe->MsgErro);
    Mensagem = RetAdmCSCNFCe->xMotivo;
    return RetAdmCSCNFCe->cStat >= 150 && RetAdmCSCNFCe->cStat <= 153;
}

QString TAdministrarCSCNFCe::TextoLog() const
{
    return Formata(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nStatus Código: %s \r\nStatus Descrição: %s \r\n"),
                   {RetAdmCSCNFCe->versao, TipoAmbienteToStr(RetAdmCSCNFCe->tpAmb), QString::number(RetAdmCSCNFCe->cStat),
                    RetAdmCSCNFCe->xMotivo});
}

QString TAdministrarCSCNFCe::TextoErro(const std::exception&) const
{
    return QStringLiteral("WebService Administrar CSC da NFC-e:\r\n- Inativo ou Inoperante tente novamente.");
}

// TDistribuicaoDFe ----------------------------------------------------------------------------------

TDistribuicaoDFe::TDistribuicaoDFe(TDODaNFe* owner)
    : TNFeWebService(owner), RetDistDFeInt(std::make_unique<TRetDistDFeInt>(owner, QStringLiteral("NFe")))
{
    Limpar();
}

void TDistribuicaoDFe::Limpar()
{
    TNFeWebService::Limpar();
    Status = 15;
    Layout = TLayOut::LayDistDFeInt;
    ArquivoEnvio = QStringLiteral("con-dist-dfe");
    ArquivoResposta = QStringLiteral("dist-dfe");
    ElementoCorpo = QStringLiteral("nfeDistDFeInteresse");
    ElementoCabecalho.clear();
    RetDistDFeInt = std::make_unique<TRetDistDFeInt>(NFe(), QStringLiteral("NFe"));
    ListaArqs.clear();
}

void TDistribuicaoDFe::DefinirURL()
{
    VersaoDados.clear();
    URL.clear();
    TConfiguracoesNFe& c = NFe()->Configuracoes();
    Buscar(ModeloDFToSigla(ModeloPelaChave(chNFe)), QStringLiteral("AN"), c.WebServices().Ambiente,
           VersaoDFToDbl(c.Geral().VersaoDF()));
}

void TDistribuicaoDFe::DefinirServicoEAction()
{
    NamespaceServico = UrlBaseWsdl() + QStringLiteral("NFeDistribuicaoDFe");
    SoapAction = NamespaceServico + QStringLiteral("/nfeDistDFeInteresse");
}

void TDistribuicaoDFe::DefinirDadosMsg()
{
    TDistDFeInt d(VersaoDados, kNamespaceDecl, QStringLiteral("nfeDadosMsg"), QStringLiteral("consChNFe"),
                  QStringLiteral("chNFe"), true);
    d.tpAmb = NFe()->Configuracoes().WebServices().Ambiente;
    d.cUFAutor = cUFAutor;
    d.CNPJCPF = CNPJCPF;
    d.ultNSU = ultNSU.trimmed();
    d.NSU = NSU.trimmed();
    d.chDFe = chNFe.trimmed();
    DadosMsg = d.MontarXml();
}

bool TDistribuicaoDFe::TratarResposta()
{
    ConteudoResposta = PrimeiroConteudo(RespostaBruta, {"nfeDistDFeInteresseResult", "nfeResultMsg"});
    ExigirResposta();
    RetDistDFeInt->XmlRetorno = ConteudoResposta;
    if (!RetDistDFeInt->InterpretarXml())
        throw EDODaNFeException(QStringLiteral("Resposta da distribuição inválida: ") + RetDistDFeInt->MsgErro);
    TConfiguracoesNFe& c = NFe()->Configuracoes();
    for (int i = 0; i < RetDistDFeInt->docZip->Count(); ++i) {
        TdocZipCollectionItem& item = *RetDistDFeInt->docZip->GetItem(i);
        if (item.XML.isEmpty())
            continue;
        const TSchemaDFe s = item.schema;
        const bool evento = s == TSchemaDFe::schresEvento || s == TSchemaDFe::schprocEventoNFe;
        const bool documento = s == TSchemaDFe::schresNFe || s == TSchemaDFe::schprocNFe;
        NomeArqAtual = evento || documento ? item.NomeSimples : QString();
        QDateTime data = QDateTime::currentDateTime();
        if (c.Arquivos().EmissaoPathNFe) {
            data = item.resDFe->dhEmi;
            if (!data.isValid() || data.date().year() <= 1900) data = item.resEvento->dhEvento;
            if (!data.isValid() || data.date().year() <= 1900) data = item.procEvento->dhEvento;
        }
        QString pasta;
        if (evento) {
            const TDODaTipoEvento tipo = s == TSchemaDFe::schresEvento ? item.resEvento->tpEvento : item.procEvento->tpEvento;
            pasta = c.Arquivos().PastaEvento(tipo, item.resDFe->xNome, item.resDFe->CNPJCPF, item.resDFe->IE, data);
        } else if (documento) {
            pasta = c.Arquivos().PastaDownload(item.resDFe->xNome, item.resDFe->CNPJCPF, item.resDFe->IE, data);
        }
        if (NomeArqAtual.isEmpty()) {
            item.NomeArquivo = pasta;
            continue;
        }
        const QString completo = PathWithDelim(pasta) + NomeArqAtual;
        ListaArqs << completo;
        item.NomeArquivo = completo;
        if (c.Arquivos().Salvar && (documento || c.Arquivos().SalvarEvento))
            NFe()->GravarArquivoXml(completo, item.XML, QString(), true);
    }
    Mensagem = RetDistDFeInt->xMotivo;
    return RetDistDFeInt->cStat == 137 || RetDistDFeInt->cStat == 138;
}

QString TDistribuicaoDFe::TextoLog() const
{
    const TRetDistDFeInt& r = *RetDistDFeInt;
    return Formata(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                                  "Status Descrição: %s \r\nResposta: %s \r\nÚltimo NSU: %s \r\nMáximo NSU: %s \r\n"),
                   {r.versao, TipoAmbienteToStr(r.tpAmb), r.verAplic, QString::number(r.cStat), r.xMotivo, DataBR(r.dhResp),
                    r.ultNSU, r.maxNSU});
}

QString TDistribuicaoDFe::TextoErro(const std::exception&) const
{
    return QStringLiteral("WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente novamente.");
}

// TNFeEnvioWebService -------------------------------------------------------------------------------

TNFeEnvioWebService::TNFeEnvioWebService(TDODaNFe* owner) : TNFeWebService(owner)
{
    Limpar();
}

void TNFeEnvioWebService::Limpar()
{
    TNFeWebService::Limpar();
    Status = 16;
    VersaoEnvio.clear();
}

void TNFeEnvioWebService::PrepararServico() { TNFeWebService::PrepararServico(); }

void TNFeEnvioWebService::DefinirURL() { URL = URLEnvio; }

void TNFeEnvioWebService::DefinirServicoEAction() { NamespaceServico = SoapAction; }

void TNFeEnvioWebService::DefinirDadosMsg() { DadosMsg = XMLEnvio; }

QString TNFeEnvioWebService::GerarVersaoDadosSoap()
{
    return QStringLiteral("<versaoDados>") + VersaoEnvio + QStringLiteral("</versaoDados>");
}

bool TNFeEnvioWebService::TratarResposta()
{
    ConteudoResposta = SeparaDados(RespostaBruta, QStringLiteral("soap:Body"));
    ExigirResposta();
    return true;
}

QString TNFeEnvioWebService::TextoErro(const std::exception&) const
{
    return QStringLiteral("WebService: ") + NamespaceServico + kNFeWebServicesCRLF + QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

// TWebServices --------------------------------------------------------------------------------------

TWebServices::TWebServices(TDODaNFe* owner) : Proprietario(owner)
{
    StatusServico = std::make_unique<TNFeStatusServico>(owner);
    Recepcao = std::make_unique<TNFeRecepcao>(owner, owner->Documentos.get());
    RetRecepcao = std::make_unique<TNFeRetRecepcao>(owner, owner->Documentos.get());
    ConsultaRecibo = std::make_unique<TNFeRecibo>(owner, owner->Documentos.get());
    Consulta = std::make_unique<TNFeConsulta>(owner, owner->Documentos.get());
    Inutilizacao = std::make_unique<TNFeInutilizacao>(owner);
    ConsultaCadastro = std::make_unique<TNFeConsultaCadastro>(owner);
    EnvEvento = std::make_unique<TNFeEnvEvento>(owner, owner->LoteEventos.get());
    AdministrarCSCNFCe = std::make_unique<TAdministrarCSCNFCe>(owner);
    DistribuicaoDFe = std::make_unique<TDistribuicaoDFe>(owner);
    EnvioWebService = std::make_unique<TNFeEnvioWebService>(owner);
}

TWebServices::~TWebServices() = default;

bool TWebServices::Envia(const QString& lote, bool sincrono, bool zipado)
{
    Recepcao->Limpar();
    RetRecepcao->Limpar();
    Recepcao->Lote = lote;
    Recepcao->Sincrono = sincrono;
    Recepcao->Compactado = zipado;
    if (!Recepcao->ExecutarChamada()) {
        const bool recebidoAssincrono = Recepcao->Sincrono && Recepcao->cStat == 103 && !Recepcao->Recibo.isEmpty();
        if (!recebidoAssincrono) {
            Proprietario->GerarExcecao(Recepcao->Mensagem);
            return false;
        }
    } else if (Recepcao->Sincrono) {
        return true;
    }
    RetRecepcao->Recibo = Recepcao->Recibo;
    if (!RetRecepcao->ExecutarChamada()) {
        Proprietario->GerarExcecao(RetRecepcao->Mensagem);
        return false;
    }
    return true;
}

bool TWebServices::Inutiliza(const QString& CNPJ, const QString& justificativa, int ano, int modelo, int serie,
                             int numeroInicial, int numeroFinal)
{
    const QString doc = OnlyCPFCNPJAlphaNum(CNPJ);
    if (!CNPJouCPFValido(doc))
        throw EDODaNFeException(QStringLiteral("CNPJ: ") + doc + QStringLiteral(", inválido."));
    Inutilizacao->CNPJ = doc;
    Inutilizacao->Modelo = modelo;
    Inutilizacao->Serie = serie;
    Inutilizacao->Ano = ano;
    Inutilizacao->NumeroInicial = numeroInicial;
    Inutilizacao->NumeroFinal = numeroFinal;
    Inutilizacao->SetJustificativa(justificativa);
    if (Inutilizacao->ExecutarChamada())
        return true;
    Proprietario->GerarExcecao(Inutilizacao->Mensagem);
    return false;
}

} // namespace doda
