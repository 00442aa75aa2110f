#include "doda/dfe/cte/DODaCTeRetornos.h"

#include "doda/dfe/base/DODaDFeLeituraNos.h"
#include "doda/dfe/base/DODaXml.h"

namespace doda::cte {

namespace {

const QString kCTeRetNamespace = QStringLiteral("http://www.portalfiscal.inf.br/cte");

TDODaTipoEvento CTeRetTipoEvento(const QString& codigo)
{
    bool ok = false;
    return StrToTpEventoCTe(ok, codigo);
}

// "1" production, "2" homologation, anything else production.
TDODaTipoAmbiente CTeRetAmbiente(const QString& texto)
{
    TDODaTipoAmbiente t = TDODaTipoAmbiente::taProducao;
    if (!TryStrToTipoAmbiente(texto, t)) t = TDODaTipoAmbiente::taProducao;
    return t;
}

QString CTeRetCNPJCPF(const TDODaXmlNode* no)
{
    return DFeNoFilho(no, QStringLiteral("CNPJ")) ? DFeNoTexto(no, "CNPJ") : DFeNoTexto(no, "CPF");
}

void CTeRetRemDest(const TDODaXmlNode* no, TInfRemDest& p)
{
    if (!no) return;
    p.CNPJCPF = CTeRetCNPJCPF(no);
    p.IE = DFeNoTexto(no, "IE");
    p.UF = DFeNoTexto(no, "UF");
    p.xNome = DFeNoTexto(no, "xNome");
}

} // namespace

bool TRetEventoCTe::LerXml()
{
    if (XmlRetorno.isEmpty()) return false;
    try {
        TDODaXmlDocument doc;
        doc.CarregarTexto(XmlRetorno);
        const TDODaXmlNode* raiz = doc.Raiz();
        if (!raiz) return true;
        const QString nome = raiz->GetNomeLocal();
        if (nome == u"procEventoCTe") {
            versao = DFeNoAtributo(raiz, "versao");
            const TDODaXmlNode* evento = DFeNoFilho(raiz, QStringLiteral("eventoCTe"));
            if (!evento) evento = DFeNoFilho(raiz, QStringLiteral("evento"));
            LerAssinatura(DFeNoFilho(evento, QStringLiteral("Signature")), *signature);
            LerPedido(DFeNoFilho(evento, QStringLiteral("infEvento")));
            if (const TDODaXmlNode* ret = DFeNoFilho(raiz, QStringLiteral("retEventoCTe")))
                for (const TDODaXmlNode* inf : ret->Filhos().BuscarTodosNomeLocal(QStringLiteral("infEvento"))) LerResposta(inf);
        } else if (nome == u"retEventoCTe") {
            for (const TDODaXmlNode* inf : raiz->Filhos().BuscarTodosNomeLocal(QStringLiteral("infEvento"))) LerResposta(inf);
        } else if (nome == u"eventoCTe" || nome == u"evento") {
            LerPedido(DFeNoFilho(raiz, QStringLiteral("infEvento")));
            LerAssinatura(DFeNoFilho(raiz, QStringLiteral("Signature")), *signature);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TRetEventoCTe::LerResposta(const TDODaXmlNode* inf)
{
    TRetInfEvento& r = *retEvento->New()->RetInfEvento;
    r.XML = inf->GetXmlExterno();
    r.Id = DFeNoAtributo(inf, "Id");
    r.tpAmb = CTeRetAmbiente(DFeNoTexto(inf, "tpAmb"));
    r.verAplic = DFeNoTexto(inf, "verAplic");
    r.cOrgao = DFeNoInteiro(inf, "cOrgao");
    r.cStat = DFeNoInteiro(inf, "cStat");
    r.xMotivo = DFeNoTexto(inf, "xMotivo");
    r.chCTe = DFeNoTexto(inf, "chCTe");
    r.tpEvento = CTeRetTipoEvento(DFeNoTexto(inf, "tpEvento"));
    r.xEvento = DFeNoTexto(inf, "xEvento");
    r.nSeqEvento = DFeNoInteiro(inf, "nSeqEvento");
    r.CNPJDest = DFeNoTexto(inf, "CNPJDest");
    r.dhRegEvento = DFeNoDataHora(inf, "dhRegEvento");
    r.nProt = DFeNoTexto(inf, "nProt");
    tpAmb = r.tpAmb;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
}

void TRetEventoCTe::LerPedido(const TDODaXmlNode* inf)
{
    if (!inf) return;
    TInfEvento& ev = *InfEvento;
    ev.Id = DFeNoAtributo(inf, "Id");
    ev.tpAmb = CTeRetAmbiente(DFeNoTexto(inf, "tpAmb"));
    ev.SetcOrgao(DFeNoInteiro(inf, "cOrgao"));
    ev.CNPJ = CTeRetCNPJCPF(inf);
    ev.chCTe = DFeNoTexto(inf, "chCTe");
    ev.dhEvento = DFeNoDataHora(inf, "dhEvento");
    ev.tpEvento = CTeRetTipoEvento(DFeNoTexto(inf, "tpEvento"));
    ev.nSeqEvento = DFeNoInteiro(inf, "nSeqEvento");
    const TDODaXmlNode* det = DFeNoFilho(inf, QStringLiteral("detEvento"));
    if (!det) return;
    ev.versaoEvento = DFeNoAtributo(det, "versaoEvento");
    QString grupo = GrupoEventoCTe(ev.tpEvento);
    if (ev.tpEvento == TDODaTipoEvento::teMDFeAutorizado2) grupo = QStringLiteral("evCTeAutorizadoMDFe");
    if (ev.tpEvento == TDODaTipoEvento::teRegistroPassagemMDFe) grupo = QStringLiteral("evCTeRegPassagemAutoMDFe");
    const TDODaXmlNode* g = grupo.isEmpty() ? nullptr : DFeNoFilho(det, grupo);
    if (!g) return;
    TDetEvento& d = *ev.detEvento;
    d.descEvento = DFeNoTexto(g, "descEvento");
    d.nProt = DFeNoTexto(g, "nProt");
    d.xJust = DFeNoTexto(g, "xJust");
    d.vICMS = platform::Currency(DFeNoDecimal(g, "vICMS"));
    d.vICMSST = platform::Currency(DFeNoDecimal(g, "vICMSST"));
    d.vTPrest = platform::Currency(DFeNoDecimal(g, "vTPrest"));
    d.vCarga = platform::Currency(DFeNoDecimal(g, "vCarga"));
    const TDODaXmlNode* toma = g;
    if (ev.tpEvento == TDODaTipoEvento::teEPEC) {
        toma = DFeNoFilho(g, QStringLiteral("toma4"));
        if (!toma) toma = DFeNoFilho(g, QStringLiteral("toma04"));
    }
    bool ok = false;
    d.toma = StrToTomador(ok, DFeNoTexto(toma, "toma"));
    d.UF = DFeNoTexto(toma, "UF");
    d.CNPJCPF = CTeRetCNPJCPF(toma);
    d.IE = DFeNoTexto(toma, "IE");
    TModal modal = TModal::mdRodoviario;
    if (TryStrToModal(DFeNoTexto(g, "modal"), modal)) d.modal = modal;
    d.UFIni = DFeNoTexto(g, "UFIni");
    d.UFFim = DFeNoTexto(g, "UFFim");
    d.xObs = DFeNoTexto(g, "xOBS");
    if (d.xObs.isEmpty()) d.xObs = DFeNoTexto(g, "xObs");
    d.dhEntrega = DFeNoDataHora(g, "dhEntrega");
    d.nDoc = DFeNoTexto(g, "nDoc");
    d.xNome = DFeNoTexto(g, "xNome");
    d.latitude = DFeNoDecimal(g, "latitude");
    d.longitude = DFeNoDecimal(g, "longitude");
    d.hashEntrega = DFeNoTexto(g, "hashEntrega");
    d.dhHashEntrega = DFeNoDataHora(g, "dhHashEntrega");
    d.nProtCE = DFeNoTexto(g, "nProtCE");
    d.dhTentativaEntrega = DFeNoDataHora(g, "dhTentativaEntrega");
    d.nTentativa = DFeNoInteiro(g, "nTentativa");
    d.tpMotivo = StrToMotivo(ok, DFeNoTexto(g, "tpMotivo"));
    d.xJustMotivo = DFeNoTexto(g, "xJustMotivo");
    d.hashTentativaEntrega = DFeNoTexto(g, "hashTentativaEntrega");
    d.dhHashTentativaEntrega = DFeNoDataHora(g, "dhHashTentativaEntrega");
    d.nProtIE = DFeNoTexto(g, "nProtIE");
    for (const TDODaXmlNode* c : g->Filhos().BuscarTodosNomeLocal(QStringLiteral("infCorrecao"))) {
        TInfCorrecaoCollectionItem* item = d.infCorrecao->New();
        item->grupoAlterado = DFeNoTexto(c, "grupoAlterado");
        item->campoAlterado = DFeNoTexto(c, "campoAlterado");
        item->valorAlterado = DFeNoTexto(c, "valorAlterado");
        item->nroItemAlterado = DFeNoInteiro(c, "nroItemAlterado");
    }
    for (const TDODaXmlNode* n : g->Filhos().BuscarTodosNomeLocal(QStringLiteral("infGTV"))) {
        TInfGTVCollectionItem* item = d.infGTV->New();
        item->nDoc = DFeNoTexto(n, "nDoc");
        item->id = DFeNoTexto(n, "id");
        item->serie = DFeNoTexto(n, "serie");
        item->subserie = DFeNoTexto(n, "subserie");
        item->dEmi = DFeNoDataHora(n, "dEmi").date();
        item->nDV = DFeNoInteiro(n, "nDV");
        item->qCarga = platform::Currency(DFeNoDecimal(n, "qCarga"));
        item->placa = DFeNoTexto(n, "placa");
        item->UF = DFeNoTexto(n, "UF");
        item->RNTRC = DFeNoTexto(n, "RNTRC");
        for (const TDODaXmlNode* e : n->Filhos().BuscarTodosNomeLocal(QStringLiteral("infEspecie"))) {
            TInfEspecieCollectionItem* esp = item->infEspecie->New();
            esp->tpEspecie = StrToEspecie(ok, DFeNoTexto(e, "tpEspecie"));
            esp->vEspecie = platform::Currency(DFeNoDecimal(e, "vEspecie"));
        }
        CTeRetRemDest(DFeNoFilho(n, QStringLiteral("rem")), *item->rem);
        CTeRetRemDest(DFeNoFilho(n, QStringLiteral("dest")), *item->dest);
    }
    for (const TDODaXmlNode* e : g->Filhos().BuscarTodosNomeLocal(QStringLiteral("infEntrega")))
        d.infEntrega->New()->chNFe = DFeNoTexto(e, "chNFe");
    if (const TDODaXmlNode* m = DFeNoFilho(g, QStringLiteral("MDFe"))) {
        d.MDFe->chMDFe = DFeNoTexto(m, "chMDFe");
        if (TryStrToModal(DFeNoTexto(m, "modal"), modal)) d.MDFe->modal = modal;
        d.MDFe->dhEmi = DFeNoDataHora(m, "dhEmi");
        d.MDFe->nProt = DFeNoTexto(m, "nProt");
        d.MDFe->dhRecbto = DFeNoDataHora(m, "dhRecbto");
    }
    CTeRetRemDest(DFeNoFilho(g, QStringLiteral("emit")), *d.emit);
    d.cUFTransito = DFeNoInteiro(g, "cUFTransito");
    d.cUnidFiscal = DFeNoInteiro(g, "cUnidFiscal");
    d.xUnidFiscal = DFeNoTexto(g, "xUnidFiscal");
    d.dhPass = DFeNoDataHora(g, "dhPass");
    d.CPFFunc = DFeNoTexto(g, "CPFFunc");
    d.xFunc = DFeNoTexto(g, "xFunc");
    d.tpTransm = DFeNoTexto(g, "tpTransm");
    d.tpSentido = DFeNoTexto(g, "tpSentido");
    d.placa = DFeNoTexto(g, "placa");
    d.SegCodBarras = DFeNoTexto(g, "SegCodBarras");
    d.chMDFe = DFeNoTexto(g, "chMDFe");
    d.nProtVincPgto = DFeNoTexto(g, "nProtVincPgto");
    if (const TDODaXmlNode* p = DFeNoFilho(g, QStringLiteral("pgto"))) {
        d.pgto->nPag = DFeNoAtributo(p, "nPag").toInt();
        d.pgto->idTransacao = DFeNoAtributo(p, "idTransacao");
        d.pgto->tpMeioPgto = DFeNoTexto(p, "tpMeioPgto");
        d.pgto->CNPJReceb = DFeNoTexto(p, "CNPJReceb");
        d.pgto->CNPJBasePSP = DFeNoTexto(p, "CNPJBasePSP");
    }
}

// Situation request and answer --------------------------------------------------------------------

QString TConsSitCTe::GerarXML() const
{
    return QStringLiteral("<consSitCTe xmlns=\"") + kCTeRetNamespace + QStringLiteral("\" versao=\"") + versao +
           QStringLiteral("\"><tpAmb>") + TipoAmbienteToStr(tpAmb) + QStringLiteral("</tpAmb><xServ>CONSULTAR</xServ><chCTe>") +
           chCTe + QStringLiteral("</chCTe></consSitCTe>");
}

TRetConsSitCTe::TRetConsSitCTe(const QString& versaoServico)
    : protCTe(std::make_unique<TProcDFe>(versaoServico, QStringLiteral("xmlns=\"") + kCTeRetNamespace + u'"',
                                         QStringLiteral("cteProc"), QStringLiteral("CTe")))
{
}

bool TRetConsSitCTe::LerXml()
{
    if (XmlRetorno.isEmpty()) return false;
    try {
        TDODaXmlDocument doc;
        doc.CarregarTexto(XmlRetorno);
        const TDODaXmlNode* raiz = doc.Raiz();
        if (!raiz) return false;
        versao = DFeNoAtributo(raiz, "versao").trimmed();
        verAplic = DFeNoTexto(raiz, "verAplic");
        tpAmb = CTeRetAmbiente(DFeNoTexto(raiz, "tpAmb"));
        cUF = DFeNoInteiro(raiz, "cUF");
        nRec = DFeNoTexto(raiz, "nRec");
        cStat = DFeNoInteiro(raiz, "cStat");
        xMotivo = DFeNoTexto(raiz, "xMotivo");
        dhRecbto = DFeNoDataHora(raiz, "dhRecbto");
        chCTe = DFeNoTexto(raiz, "chCTe");
        static const QList<int> comProtocolo = {100, 101, 104, 150, 151, 155};
        const TDODaXmlNode* prot = DFeNoFilho(raiz, QStringLiteral("protCTe"));
        if (comProtocolo.contains(cStat) && prot) {
            XMLprotCTe = prot->GetXmlExterno();
            if (const TDODaXmlNode* inf = DFeNoFilho(prot, QStringLiteral("infProt"))) {
                TProcDFe& p = *protCTe;
                p.tpAmb = StrToTipoAmbiente(DFeNoTexto(inf, "tpAmb")); // raises on anything but "1" and "2"
                p.verAplic = DFeNoTexto(inf, "verAplic");
                p.chDFe = DFeNoTexto(inf, "chCTe");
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
        }
        retCancCTe->cStat = 0;
        const TDODaXmlNode* canc = DFeNoFilho(raiz, QStringLiteral("infCanc"));
        if ((cStat == 101 || cStat == 151 || cStat == 155) && canc) {
            TRetCancCTe& c = *retCancCTe;
            c.tpAmb = CTeRetAmbiente(DFeNoTexto(canc, "tpAmb"));
            c.verAplic = DFeNoTexto(canc, "verAplic");
            c.cStat = DFeNoInteiro(canc, "cStat");
            c.xMotivo = DFeNoTexto(canc, "xMotivo");
            c.cUF = DFeNoInteiro(canc, "cUF");
            c.chCTe = DFeNoTexto(canc, "chCTe");
            c.dhRecbto = DFeNoDataHora(canc, "dhRecbto");
            c.nProt = DFeNoTexto(canc, "nProt");
        }
        procEventoCTe = std::make_unique<TRetEventoCTeCollection>();
        for (const TDODaXmlNode* ev : raiz->Filhos().BuscarTodosNomeLocal(QStringLiteral("procEventoCTe"))) {
            TRetEventoCTe& r = *procEventoCTe->New()->RetEventoCTe;
            r.XmlRetorno = r.XML = ev->GetXmlExterno();
            r.LerXml();
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace doda::cte
