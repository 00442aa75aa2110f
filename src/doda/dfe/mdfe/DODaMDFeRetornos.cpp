#include "doda/dfe/mdfe/DODaMDFeRetornos.h"

#include "doda/dfe/base/DODaDFeLeituraNos.h"
#include "doda/dfe/base/DODaXml.h"
#include "doda/dfe/mdfe/DODaMDFeConversao.h"

namespace doda::mdfe {

namespace {

TDODaTipoEvento MDFeRetTipoEvento(const QString& codigo)
{
    bool ok = false;
    return StrToTpEventoMDFe(ok, codigo);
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
            versao = DFeNoAtributo(raiz, "versao");
            const TDODaXmlNode* evento = DFeNoFilho(raiz, QStringLiteral("eventoMDFe"));
            if (!evento) evento = DFeNoFilho(raiz, QStringLiteral("evento"));
            if (!evento) return false;
            LerPedido(DFeNoFilho(evento, QStringLiteral("infEvento")));
            LerAssinatura(DFeNoFilho(evento, QStringLiteral("Signature")), *Signature);
            if (const TDODaXmlNode* ret = DFeNoFilho(raiz, QStringLiteral("retEventoMDFe")))
                for (const TDODaXmlNode* inf : ret->Filhos().BuscarTodosNomeLocal(QStringLiteral("infEvento"))) LerResposta(inf);
        } else if (nome == u"retEventoMDFe") {
            for (const TDODaXmlNode* inf : raiz->Filhos().BuscarTodosNomeLocal(QStringLiteral("infEvento"))) LerResposta(inf);
        } else if (nome == u"eventoMDFe" || nome == u"evento") {
            LerPedido(DFeNoFilho(raiz, QStringLiteral("infEvento")));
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
    r.Id = DFeNoAtributo(inf, "Id");
    r.tpAmb = StrToTipoAmbiente(DFeNoTexto(inf, "tpAmb"));
    r.verAplic = DFeNoTexto(inf, "verAplic");
    r.cOrgao = DFeNoInteiro(inf, "cOrgao");
    r.cStat = DFeNoInteiro(inf, "cStat");
    r.xMotivo = DFeNoTexto(inf, "xMotivo");
    r.chMDFe = DFeNoTexto(inf, "chMDFe");
    r.tpEvento = MDFeRetTipoEvento(DFeNoTexto(inf, "tpEvento"));
    r.xEvento = DFeNoTexto(inf, "xEvento");
    r.nSeqEvento = DFeNoInteiro(inf, "nSeqEvento");
    r.dhRegEvento = DFeNoDataHora(inf, "dhRegEvento");
    r.nProt = DFeNoTexto(inf, "nProt");
    tpAmb = r.tpAmb;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
}

void TRetEventoMDFe::LerPedido(const TDODaXmlNode* inf)
{
    if (!inf) return;
    TInfEvento& ev = *InfEvento;
    ev.Id = DFeNoAtributo(inf, "Id");
    ev.SetcOrgao(DFeNoInteiro(inf, "cOrgao"));
    ev.tpAmb = StrToTipoAmbiente(DFeNoTexto(inf, "tpAmb"));
    ev.CNPJ = DFeNoFilho(inf, QStringLiteral("CNPJ")) ? DFeNoTexto(inf, "CNPJ") : DFeNoTexto(inf, "CPF");
    ev.chMDFe = DFeNoTexto(inf, "chMDFe");
    ev.dhEvento = DFeNoDataHora(inf, "dhEvento");
    ev.tpEvento = MDFeRetTipoEvento(DFeNoTexto(inf, "tpEvento"));
    ev.nSeqEvento = DFeNoInteiro(inf, "nSeqEvento");
    ev.versaoEvento = DFeNoTexto(inf, "verEvento");
    const TDODaXmlNode* det = DFeNoFilho(inf, QStringLiteral("detEvento"));
    if (!det) return;
    ev.versaoEvento = DFeNoAtributo(det, "versaoEvento");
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
    const TDODaXmlNode* g = DFeNoFilho(det, grupo);
    if (!g) return;
    TDetEvento& d = *ev.detEvento;
    d.descEvento = DFeNoTexto(g, "descEvento");
    d.nProt = DFeNoTexto(g, "nProt");
    d.dtEnc = DFeNoDataHora(g, "dtEnc");
    d.cUF = DFeNoInteiro(g, "cUF");
    d.cMun = DFeNoInteiro(g, "cMun");
    d.xJust = DFeNoTexto(g, "xJust");
    if (const TDODaXmlNode* c = DFeNoFilho(g, QStringLiteral("condutor"))) {
        d.xNome = DFeNoTexto(c, "xNome");
        d.CPF = DFeNoTexto(c, "CPF");
    }
    if (DFeNoTexto(g, "indEncPorTerceiro") == u"1") d.indEncPorTerceiro = TIndicador::tiSim;
    d.cMunCarrega = DFeNoInteiro(g, "cMunCarrega");
    d.xMunCarrega = DFeNoTexto(g, "xMunCarrega");
    if (const TDODaXmlNode* v = DFeNoFilho(g, QStringLiteral("infViagens"))) {
        d.infViagens->qtdViagens = DFeNoInteiro(v, "qtdViagens");
        d.infViagens->nroViagem = DFeNoInteiro(v, "nroViagem");
    }
    for (const TDODaXmlNode* doc : g->Filhos().BuscarTodos(QStringLiteral("infDoc"))) {
        TInfDocCollectionItem* item = d.infDoc->New();
        item->cMunDescarga = DFeNoInteiro(doc, "cMunDescarga");
        item->xMunDescarga = DFeNoTexto(doc, "xMunDescarga");
        item->chNFe = DFeNoTexto(doc, "chNFe");
    }
    for (const TDODaXmlNode* p : g->Filhos().BuscarTodos(QStringLiteral("infPag"))) {
        TinfPagCollectionItem* pag = d.infPag->New();
        bool ok = false;
        pag->xNome = DFeNoTexto(p, "xNome");
        pag->idEstrangeiro = DFeNoTexto(p, "idEstrangeiro");
        pag->CNPJCPF = DFeNoTexto(p, "CNPJ");
        if (pag->CNPJCPF.isEmpty()) pag->CNPJCPF = DFeNoTexto(p, "CPF");
        pag->vContrato = platform::Currency(DFeNoDecimal(p, "vContrato"));
        pag->indPag = StrToIndPag(ok, DFeNoTexto(p, "indPag"));
        pag->vAdiant = platform::Currency(DFeNoDecimal(p, "vAdiant"));
        if (const QString antecipa = DFeNoTexto(p, "indAntecipaAdiant"); !antecipa.isEmpty())
            pag->indAntecipaAdiant = StrToIndicador(antecipa);
        pag->tpAntecip = StrTotpAntecip(ok, DFeNoTexto(p, "tpAntecip"));
        for (const TDODaXmlNode* c : p->Filhos().BuscarTodosNomeLocal(QStringLiteral("Comp"))) {
            TCompCollectionItem* comp = pag->Comp->New();
            comp->tpComp = StrToComp(ok, DFeNoTexto(c, "tpComp"));
            comp->vComp = platform::Currency(DFeNoDecimal(c, "vComp"));
            comp->xComp = DFeNoTexto(c, "xComp");
        }
        if (pag->indPag == TIndPag::ipPrazo) {
            for (const TDODaXmlNode* z : p->Filhos().BuscarTodosNomeLocal(QStringLiteral("infPrazo"))) {
                TInfPrazoCollectionItem* prazo = pag->infPrazo->New();
                prazo->nParcela = DFeNoInteiro(z, "nParcela");
                prazo->dVenc = DFeNoDataHora(z, "dVenc");
                prazo->vParcela = platform::Currency(DFeNoDecimal(z, "vParcela"));
            }
        }
        if (const TDODaXmlNode* b = DFeNoFilho(p, QStringLiteral("infBanc"))) {
            pag->infBanc->PIX = DFeNoTexto(b, "PIX");
            pag->infBanc->CNPJIPEF = DFeNoTexto(b, "CNPJIPEF");
            pag->infBanc->codBanco = DFeNoTexto(b, "codBanco");
            pag->infBanc->codAgencia = DFeNoTexto(b, "codAgencia");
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
        versao = DFeNoAtributo(raiz, "versao");
        verAplic = DFeNoTexto(raiz, "verAplic");
        tpAmb = StrToTipoAmbiente(DFeNoTexto(raiz, "tpAmb"));
        cUF = DFeNoInteiro(raiz, "cUF");
        cStat = DFeNoInteiro(raiz, "cStat");
        xMotivo = DFeNoTexto(raiz, "xMotivo");
        chMDFe = DFeNoTexto(raiz, "chMDFe");
        const TDODaXmlNode* prot = DFeNoFilho(raiz, QStringLiteral("protMDFe"));
        if ((cStat == 100 || cStat == 101 || cStat == 132) && prot) {
            XMLprotMDFe = prot->GetXmlExterno();
            if (const TDODaXmlNode* inf = DFeNoFilho(prot, QStringLiteral("infProt"))) {
                TProcDFe& p = *protMDFe;
                p.tpAmb = StrToTipoAmbiente(DFeNoTexto(inf, "tpAmb"));
                p.verAplic = DFeNoTexto(inf, "verAplic");
                p.chDFe = DFeNoTexto(inf, "chMDFe");
                p.dhRecbto = DFeNoDataHora(inf, "dhRecbto");
                p.nProt = DFeNoTexto(inf, "nProt");
                p.digVal = DFeNoTexto(inf, "digVal");
                p.cStat = DFeNoInteiro(inf, "cStat");
                p.xMotivo = DFeNoTexto(inf, "xMotivo");
                if (const TDODaXmlNode* fisco = DFeNoFilho(inf, QStringLiteral("infFisco"))) {
                    p.cMsg = DFeNoInteiro(fisco, "cMsg");
                    p.xMsg = DFeNoTexto(fisco, "xMsg");
                }
            }
            if (const TDODaXmlNode* infra = DFeNoFilho(prot, QStringLiteral("procInfraSA"))) {
                procInfraSA->nProtDTe = DFeNoTexto(infra, "nProtDTe");
                procInfraSA->dhProt = DFeNoDataHora(infra, "dhProt");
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
