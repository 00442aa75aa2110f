#include "doda/dfe/mdfe/DODaMDFeRetornos.h"

#include "doda/dfe/base/DODaXml.h"
#include "doda/dfe/mdfe/DODaMDFeConversao.h"

namespace doda::mdfe {

namespace {

const TDODaXmlNode* MDFeRetFilho(const TDODaXmlNode* pai, const QString& nome)
{
    return pai ? pai->Filhos().BuscarNomeLocal(nome) : nullptr;
}

QString MDFeRetTexto(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(MDFeRetFilho(pai, QString::fromLatin1(nome)), tcxTexto).toString();
}

int MDFeRetInteiro(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(MDFeRetFilho(pai, QString::fromLatin1(nome)), tcxInteiro).toInt();
}

double MDFeRetDecimal(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(MDFeRetFilho(pai, QString::fromLatin1(nome)), tcxDecimal4).toDouble();
}

QDateTime MDFeRetDataHora(const TDODaXmlNode* pai, const char* nome)
{
    const TDODaXmlNode* no = MDFeRetFilho(pai, QString::fromLatin1(nome));
    if (!no) return QDateTime();
    const QDateTime d = ConteudoDoNo(no, tcxDataHora).toDateTime();
    return !d.isValid() || d.date() == QDate(1899, 12, 30) ? QDateTime() : d;
}

TDODaTipoEvento MDFeRetTipoEvento(const QString& codigo)
{
    bool ok = false;
    return StrToTpEventoMDFe(ok, codigo);
}

QString MDFeRetAtributo(const TDODaXmlNode* no, const char* nome)
{
    return no ? LerAtributo(no->Atributos().Buscar(QString::fromLatin1(nome))) : QString();
}

} // namespace

bool TRetEventoMDFe::LerXml()
{
    if (XmlRetorno.isEmpty()) return false;
    try {
        TDODaXmlDocument doc;
        doc.CarregarTexto(XmlRetorno);
        const TDODaXmlNode* raiz = doc.Raiz();
        if (!raiz) return true;
        const QString nome = raiz->GetNomeLocal();
        if (nome == u"procEventoMDFe") {
            versao = MDFeRetAtributo(raiz, "versao");
            const TDODaXmlNode* evento = MDFeRetFilho(raiz, QStringLiteral("eventoMDFe"));
            if (!evento) evento = MDFeRetFilho(raiz, QStringLiteral("evento"));
            if (!evento) return false;
            LerPedido(MDFeRetFilho(evento, QStringLiteral("infEvento")));
            LerAssinatura(MDFeRetFilho(evento, QStringLiteral("Signature")), *Signature);
            if (const TDODaXmlNode* ret = MDFeRetFilho(raiz, QStringLiteral("retEventoMDFe")))
                for (const TDODaXmlNode* inf : ret->Filhos().BuscarTodosNomeLocal(QStringLiteral("infEvento"))) LerResposta(inf);
        } else if (nome == u"retEventoMDFe") {
            for (const TDODaXmlNode* inf : raiz->Filhos().BuscarTodosNomeLocal(QStringLiteral("infEvento"))) LerResposta(inf);
        } else if (nome == u"eventoMDFe" || nome == u"evento") {
            LerPedido(MDFeRetFilho(raiz, QStringLiteral("infEvento")));
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TRetEventoMDFe::LerResposta(const TDODaXmlNode* inf)
{
    TRetInfEvento& r = *retEvento->New()->RetInfEvento;
    r.XML = inf->GetXmlExterno();
    r.Id = MDFeRetAtributo(inf, "Id");
    r.tpAmb = StrToTipoAmbiente(MDFeRetTexto(inf, "tpAmb"));
    r.verAplic = MDFeRetTexto(inf, "verAplic");
    r.cOrgao = MDFeRetInteiro(inf, "cOrgao");
    r.cStat = MDFeRetInteiro(inf, "cStat");
    r.xMotivo = MDFeRetTexto(inf, "xMotivo");
    r.chMDFe = MDFeRetTexto(inf, "chMDFe");
    r.tpEvento = MDFeRetTipoEvento(MDFeRetTexto(inf, "tpEvento"));
    r.xEvento = MDFeRetTexto(inf, "xEvento");
    r.nSeqEvento = MDFeRetInteiro(inf, "nSeqEvento");
    r.dhRegEvento = MDFeRetDataHora(inf, "dhRegEvento");
    r.nProt = MDFeRetTexto(inf, "nProt");
    tpAmb = r.tpAmb;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
}

void TRetEventoMDFe::LerPedido(const TDODaXmlNode* inf)
{
    if (!inf) return;
    TInfEvento& ev = *InfEvento;
    ev.Id = MDFeRetAtributo(inf, "Id");
    ev.SetcOrgao(MDFeRetInteiro(inf, "cOrgao"));
    ev.tpAmb = StrToTipoAmbiente(MDFeRetTexto(inf, "tpAmb"));
    ev.CNPJ = MDFeRetFilho(inf, QStringLiteral("CNPJ")) ? MDFeRetTexto(inf, "CNPJ") : MDFeRetTexto(inf, "CPF");
    ev.chMDFe = MDFeRetTexto(inf, "chMDFe");
    ev.dhEvento = MDFeRetDataHora(inf, "dhEvento");
    ev.tpEvento = MDFeRetTipoEvento(MDFeRetTexto(inf, "tpEvento"));
    ev.nSeqEvento = MDFeRetInteiro(inf, "nSeqEvento");
    ev.versaoEvento = MDFeRetTexto(inf, "verEvento");
    const TDODaXmlNode* det = MDFeRetFilho(inf, QStringLiteral("detEvento"));
    if (!det) return;
    ev.versaoEvento = MDFeRetAtributo(det, "versaoEvento");
    QString grupo;
    switch (ev.tpEvento) {
    case TDODaTipoEvento::teCancelamento: grupo = QStringLiteral("evCancMDFe"); break;
    case TDODaTipoEvento::teEncerramento: grupo = QStringLiteral("evEncMDFe"); break;
    case TDODaTipoEvento::teInclusaoCondutor: grupo = QStringLiteral("evIncCondutorMDFe"); break;
    case TDODaTipoEvento::teInclusaoDFe: grupo = QStringLiteral("evIncDFeMDFe"); break;
    case TDODaTipoEvento::tePagamentoOperacao: grupo = QStringLiteral("evPagtoOperMDFe"); break;
    case TDODaTipoEvento::teAlteracaoPagtoServMDFe: grupo = QStringLiteral("evAlteracaoPagtoServMDFe"); break;
    case TDODaTipoEvento::teConfirmaServMDFe: grupo = QStringLiteral("evConfirmaServMDFe"); break;
    default: return;
    }
    const TDODaXmlNode* g = MDFeRetFilho(det, grupo);
    if (!g) return;
    TDetEvento& d = *ev.detEvento;
    d.descEvento = MDFeRetTexto(g, "descEvento");
    d.nProt = MDFeRetTexto(g, "nProt");
    d.dtEnc = MDFeRetDataHora(g, "dtEnc");
    d.cUF = MDFeRetInteiro(g, "cUF");
    d.cMun = MDFeRetInteiro(g, "cMun");
    d.xJust = MDFeRetTexto(g, "xJust");
    if (const TDODaXmlNode* c = MDFeRetFilho(g, QStringLiteral("condutor"))) {
        d.xNome = MDFeRetTexto(c, "xNome");
        d.CPF = MDFeRetTexto(c, "CPF");
    }
    if (MDFeRetTexto(g, "indEncPorTerceiro") == u"1") d.indEncPorTerceiro = TIndicador::tiSim;
    d.cMunCarrega = MDFeRetInteiro(g, "cMunCarrega");
    d.xMunCarrega = MDFeRetTexto(g, "xMunCarrega");
    if (const TDODaXmlNode* v = MDFeRetFilho(g, QStringLiteral("infViagens"))) {
        d.infViagens->qtdViagens = MDFeRetInteiro(v, "qtdViagens");
        d.infViagens->nroViagem = MDFeRetInteiro(v, "nroViagem");
    }
    for (const TDODaXmlNode* doc : g->Filhos().BuscarTodos(QStringLiteral("infDoc"))) {
        TInfDocCollectionItem* item = d.infDoc->New();
        item->cMunDescarga = MDFeRetInteiro(doc, "cMunDescarga");
        item->xMunDescarga = MDFeRetTexto(doc, "xMunDescarga");
        item->chNFe = MDFeRetTexto(doc, "chNFe");
    }
    for (const TDODaXmlNode* p : g->Filhos().BuscarTodos(QStringLiteral("infPag"))) {
        TinfPagCollectionItem* pag = d.infPag->New();
        bool ok = false;
        pag->xNome = MDFeRetTexto(p, "xNome");
        pag->idEstrangeiro = MDFeRetTexto(p, "idEstrangeiro");
        pag->CNPJCPF = MDFeRetTexto(p, "CNPJ");
        if (pag->CNPJCPF.isEmpty()) pag->CNPJCPF = MDFeRetTexto(p, "CPF");
        pag->vContrato = platform::Currency(MDFeRetDecimal(p, "vContrato"));
        pag->indPag = StrToIndPag(ok, MDFeRetTexto(p, "indPag"));
        pag->vAdiant = platform::Currency(MDFeRetDecimal(p, "vAdiant"));
        if (const QString antecipa = MDFeRetTexto(p, "indAntecipaAdiant"); !antecipa.isEmpty())
            pag->indAntecipaAdiant = StrToIndicador(antecipa);
        pag->tpAntecip = StrTotpAntecip(ok, MDFeRetTexto(p, "tpAntecip"));
        for (const TDODaXmlNode* c : p->Filhos().BuscarTodosNomeLocal(QStringLiteral("Comp"))) {
            TCompCollectionItem* comp = pag->Comp->New();
            comp->tpComp = StrToComp(ok, MDFeRetTexto(c, "tpComp"));
            comp->vComp = platform::Currency(MDFeRetDecimal(c, "vComp"));
            comp->xComp = MDFeRetTexto(c, "xComp");
        }
        if (pag->indPag == TIndPag::ipPrazo) {
            for (const TDODaXmlNode* z : p->Filhos().BuscarTodosNomeLocal(QStringLiteral("infPrazo"))) {
                TInfPrazoCollectionItem* prazo = pag->infPrazo->New();
                prazo->nParcela = MDFeRetInteiro(z, "nParcela");
                prazo->dVenc = MDFeRetDataHora(z, "dVenc");
                prazo->vParcela = platform::Currency(MDFeRetDecimal(z, "vParcela"));
            }
        }
        if (const TDODaXmlNode* b = MDFeRetFilho(p, QStringLiteral("infBanc"))) {
            pag->infBanc->PIX = MDFeRetTexto(b, "PIX");
            pag->infBanc->CNPJIPEF = MDFeRetTexto(b, "CNPJIPEF");
            pag->infBanc->codBanco = MDFeRetTexto(b, "codBanco");
            pag->infBanc->codAgencia = MDFeRetTexto(b, "codAgencia");
        }
    }
}

TRetConsSitMDFe::TRetConsSitMDFe(const QString& versaoServico)
    : protMDFe(std::make_unique<TProcDFe>(versaoServico, AtributoNamespaceMDFe(), QStringLiteral("mdfeProc"),
                                          QStringLiteral("MDFe")))
{
}

bool TRetConsSitMDFe::LerXml()
{
    if (XmlRetorno.isEmpty()) return false;
    try {
        TDODaXmlDocument doc;
        doc.CarregarTexto(XmlRetorno);
        const TDODaXmlNode* raiz = doc.Raiz();
        if (!raiz) return false;
        versao = MDFeRetAtributo(raiz, "versao");
        verAplic = MDFeRetTexto(raiz, "verAplic");
        tpAmb = StrToTipoAmbiente(MDFeRetTexto(raiz, "tpAmb"));
        cUF = MDFeRetInteiro(raiz, "cUF");
        cStat = MDFeRetInteiro(raiz, "cStat");
        xMotivo = MDFeRetTexto(raiz, "xMotivo");
        chMDFe = MDFeRetTexto(raiz, "chMDFe");
        const TDODaXmlNode* prot = MDFeRetFilho(raiz, QStringLiteral("protMDFe"));
        if ((cStat == 100 || cStat == 101 || cStat == 132) && prot) {
            XMLprotMDFe = prot->GetXmlExterno();
            if (const TDODaXmlNode* inf = MDFeRetFilho(prot, QStringLiteral("infProt"))) {
                TProcDFe& p = *protMDFe;
                p.tpAmb = StrToTipoAmbiente(MDFeRetTexto(inf, "tpAmb"));
                p.verAplic = MDFeRetTexto(inf, "verAplic");
                p.chDFe = MDFeRetTexto(inf, "chMDFe");
                p.dhRecbto = MDFeRetDataHora(inf, "dhRecbto");
                p.nProt = MDFeRetTexto(inf, "nProt");
                p.digVal = MDFeRetTexto(inf, "digVal");
                p.cStat = MDFeRetInteiro(inf, "cStat");
                p.xMotivo = MDFeRetTexto(inf, "xMotivo");
                if (const TDODaXmlNode* fisco = MDFeRetFilho(inf, QStringLiteral("infFisco"))) {
                    p.cMsg = MDFeRetInteiro(fisco, "cMsg");
                    p.xMsg = MDFeRetTexto(fisco, "xMsg");
                }
            }
            if (const TDODaXmlNode* infra = MDFeRetFilho(prot, QStringLiteral("procInfraSA"))) {
                procInfraSA->nProtDTe = MDFeRetTexto(infra, "nProtDTe");
                procInfraSA->dhProt = MDFeRetDataHora(infra, "dhProt");
            }
        }
        procEventoMDFe = std::make_unique<TRetEventoMDFeCollection>();
        for (const TDODaXmlNode* ev : raiz->Filhos().BuscarTodosNomeLocal(QStringLiteral("procEventoMDFe"))) {
            TRetEventoMDFe& r = *procEventoMDFe->New()->RetEventoMDFe;
            r.XmlRetorno = r.XML = ev->GetXmlExterno();
            r.LerXml();
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace doda::mdfe
