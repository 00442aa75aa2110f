// The NF-e reader: totals, transport, billing, payment and the document-level groups after them.
#include "doda/dfe/nfe/DODaNFeXmlReader.h"

#include "doda/dfe/base/DODaUtil.h"

namespace doda {

void TNFeXmlReader::LerTotal(No no)
{
    if (!no) return;
    TTotal& t = *NFe->total;
    if (No g = Filho(no, "ICMSTot")) {
        TICMSTot& i = *t.ICMSTot;
        i.vBC = Valor(g, "vBC");
        i.vICMS = Valor(g, "vICMS");
        i.vICMSDeson = Valor(g, "vICMSDeson");
        i.vFCPUFDest = Valor(g, "vFCPUFDest");
        i.vICMSUFDest = Valor(g, "vICMSUFDest");
        i.vICMSUFRemet = Valor(g, "vICMSUFRemet");
        i.vFCP = Valor(g, "vFCP");
        i.vBCST = Valor(g, "vBCST");
        i.vST = Valor(g, "vST");
        i.vFCPST = Valor(g, "vFCPST");
        i.vFCPSTRet = Valor(g, "vFCPSTRet");
        i.qBCMono = Valor(g, "qBCMono");
        i.vICMSMono = Valor(g, "vICMSMono");
        i.qBCMonoReten = Valor(g, "qBCMonoReten");
        i.vICMSMonoReten = Valor(g, "vICMSMonoReten");
        i.qBCMonoRet = Valor(g, "qBCMonoRet");
        i.vICMSMonoRet = Valor(g, "vICMSMonoRet");
        i.vProd = Valor(g, "vProd");
        i.vFrete = Valor(g, "vFrete");
        i.vSeg = Valor(g, "vSeg");
        i.vDesc = Valor(g, "vDesc");
        i.vII = Valor(g, "vII");
        i.vIPI = Valor(g, "vIPI");
        i.vIPIDevol = Valor(g, "vIPIDevol");
        i.vPIS = Valor(g, "vPIS");
        i.vCOFINS = Valor(g, "vCOFINS");
        i.vOutro = Valor(g, "vOutro");
        i.vNF = Valor(g, "vNF");
        i.vTotTrib = Valor(g, "vTotTrib");
    }
    if (No g = Filho(no, "ISSQNtot")) {
        TISSQNtot& i = *t.ISSQNtot;
        i.vServ = Valor(g, "vServ");
        i.vBC = Valor(g, "vBC");
        i.vISS = Valor(g, "vISS");
        i.vPIS = Valor(g, "vPIS");
        i.vCOFINS = Valor(g, "vCOFINS");
        if (Versao(3.00)) {
            i.dCompet = Data(g, "dCompet");
            i.vDeducao = Valor(g, "vDeducao");
            i.vOutro = Valor(g, "vOutro");
            i.vDescIncond = Valor(g, "vDescIncond");
            i.vDescCond = Valor(g, "vDescCond");
            i.vISSRet = Valor(g, "vISSRet");
            QString regime = Texto(g, "cRegTrib");
            if (regime.isEmpty()) regime = QStringLiteral("0");
            i.cRegTrib = StrToRegTribISSQN(regime);
        }
    }
    if (No g = Filho(no, "retTrib")) {
        TretTrib& r = *t.retTrib;
        r.vRetPIS = Valor(g, "vRetPIS");
        r.vRetCOFINS = Valor(g, "vRetCOFINS");
        r.vRetCSLL = Valor(g, "vRetCSLL");
        r.vBCIRRF = Valor(g, "vBCIRRF");
        r.vIRRF = Valor(g, "vIRRF");
        r.vBCRetPrev = Valor(g, "vBCRetPrev");
        r.vRetPrev = Valor(g, "vRetPrev");
    }
    LerISTot(Filho(no, "ISTot"), *t.ISTot);
    LerIBSCBSTot(Filho(no, "IBSCBSTot"), *t.IBSCBSTot);
    t.vNFTot = Real(no, "vNFTot");
}

void TNFeXmlReader::LerTransp(No no)
{
    if (!no) return;
    TTransp& t = *NFe->transp;
    bool ok = false;
    t.modFrete = StrToModalidadeFrete(ok, Texto(no, "modFrete"));
    t.vagao = Texto(no, "vagao");
    t.balsa = Texto(no, "balsa");
    if (No g = Filho(no, "transporta")) {
        TTransporta& r = *t.transporta;
        r.CNPJCPF = LerCNPJouCPF(g);
        r.xNome = DecodeHTMLEntities(Texto(g, "xNome"));
        r.IE = Texto(g, "IE");
        r.xEnder = Texto(g, "xEnder");
        r.xMun = Texto(g, "xMun");
        r.UF = Texto(g, "UF");
    }
    if (No g = Filho(no, "retTransp")) {
        TretTransp& r = *t.retTransp;
        r.vServ = Valor(g, "vServ");
        r.vBCRet = Valor(g, "vBCRet");
        r.pICMSRet = Valor(g, "pICMSRet");
        r.vICMSRet = Valor(g, "vICMSRet");
        r.CFOP = Texto(g, "CFOP");
        r.cMunFG = Inteiro(g, "cMunFG");
    }
    if (No g = Filho(no, "veicTransp")) {
        t.veicTransp->placa = Texto(g, "placa");
        t.veicTransp->UF = Texto(g, "UF");
        t.veicTransp->RNTC = Texto(g, "RNTC");
    }
    t.reboque->Clear();
    for (No g : Filhos(no, "reboque")) {
        TReboqueCollectionItem& r = *t.reboque->New();
        r.placa = Texto(g, "placa");
        r.UF = Texto(g, "UF");
        r.RNTC = Texto(g, "RNTC");
    }
    t.vol->Clear();
    for (No g : Filhos(no, "vol")) {
        TVolCollectionItem& v = *t.vol->New();
        v.qVol = Inteiro(g, "qVol");
        v.esp = Texto(g, "esp");
        v.marca = Texto(g, "marca");
        v.nVol = Texto(g, "nVol");
        v.pesoL = Valor(g, "pesoL");
        v.pesoB = Valor(g, "pesoB");
        v.lacres->Clear();
        for (No l : Filhos(g, "lacres")) v.lacres->New()->nLacre = Texto(l, "nLacre");
    }
}

void TNFeXmlReader::LerCobr(No infNFe)
{
    No cobr = FilhoLocal(infNFe, "cobr");
    if (!cobr) return;
    TCobr& c = *NFe->cobr;
    if (No fat = FilhoLocal(cobr, "fat")) {
        c.fat->nFat = Texto(fat, "nFat");
        c.fat->vOrig = Valor(fat, "vOrig");
        c.fat->vDesc = Valor(fat, "vDesc");
        c.fat->vLiq = Valor(fat, "vLiq");
    }
    c.dup->Clear();
    for (No d : Filhos(cobr, "dup")) {
        TDupCollectionItem& dup = *c.dup->New();
        dup.nDup = Texto(d, "nDup");
        dup.dVenc = Data(d, "dVenc");
        dup.vDup = Valor(d, "vDup");
    }
}

void TNFeXmlReader::LerPag(No infNFe)
{
    if (!Versao(3.00)) return;
    TpagCollection& pag = *NFe->pag;
    pag.Clear();
    std::vector<TDODaXmlNode*> ocorrencias;
    if (Versao(4.00)) {
        if (No container = FilhoLocal(infNFe, "pag")) {
            pag.vTroco = Valor(container, "vTroco");
            ocorrencias = FilhosLocal(container, "detPag");
        }
    } else {
        ocorrencias = FilhosLocal(infNFe, "pag");
    }
    bool ok = false;
    for (No o : ocorrencias) {
        TpagCollectionItem& p = *pag.New();
        p.indPag = StrToIndicadorPagamento(Texto(o, "indPag"));
        p.tPag = StrToFormaPagamento(ok, Texto(o, "tPag"));
        p.xPag = Texto(o, "xPag");
        p.vPag = Valor(o, "vPag");
        p.dPag = Data(o, "dPag");
        p.CNPJPag = Texto(o, "CNPJPag");
        p.UFPag = Texto(o, "UFPag");
        if (No card = Filho(o, "card")) {
            p.tpIntegra = StrTotpIntegra(Texto(card, "tpIntegra"));
            p.CNPJ = Texto(card, "CNPJ");
            p.tBand = StrToBandeiraCartao(ok, Texto(card, "tBand"));
            p.cAut = Texto(card, "cAut");
            p.CNPJReceb = Texto(card, "CNPJReceb");
            p.idTermPag = Texto(card, "idTermPag");
        }
    }
}

void TNFeXmlReader::LerInfIntermed(No no)
{
    if (!no) return;
    NFe->infIntermed->CNPJ = Texto(no, "CNPJ");
    NFe->infIntermed->idCadIntTran = Texto(no, "idCadIntTran");
}

void TNFeXmlReader::LerInfAdic(No no)
{
    if (!no) return;
    TInfAdic& a = *NFe->infAdic;
    a.infAdFisco = Texto(no, "infAdFisco");
    a.infCpl = Texto(no, "infCpl");
    const auto campo = [](No obs) {
        const TDODaXmlAttribute* atributo = obs->Atributos().Buscar(QStringLiteral("xCampo"));
        return atributo ? LerAtributo(atributo) : QString();
    };
    a.obsCont->Clear();
    for (No obs : Filhos(no, "obsCont")) {
        TobsContCollectionItem& o = *a.obsCont->New();
        o.xCampo = campo(obs);
        o.xTexto = Texto(obs, "xTexto");
    }
    a.obsFisco->Clear();
    for (No obs : Filhos(no, "obsFisco")) {
        TobsFiscoCollectionItem& o = *a.obsFisco->New();
        o.xCampo = campo(obs);
        o.xTexto = Texto(obs, "xTexto");
    }
    a.procRef->Clear();
    bool ok = false;
    for (No ref : Filhos(no, "procRef")) {
        TprocRefCollectionItem& p = *a.procRef->New();
        p.nProc = Texto(ref, "nProc");
        p.indProc = StrToIndProc(ok, Texto(ref, "indProc"));
        p.tpAto = StrTotpAto(ok, Texto(ref, "tpAto"));
    }
}

void TNFeXmlReader::LerExporta(No no)
{
    if (!no) return;
    TExporta& e = *NFe->exporta;
    e.UFEmbarq = Texto(no, "UFEmbarq");
    e.xLocEmbarq = Texto(no, "xLocEmbarq");
    e.UFSaidaPais = Texto(no, "UFSaidaPais");
    e.xLocExporta = Texto(no, "xLocExporta");
    e.xLocDespacho = Texto(no, "xLocDespacho");
}

void TNFeXmlReader::LerCompra(No no)
{
    if (!no) return;
    NFe->compra->xNEmp = Texto(no, "xNEmp");
    NFe->compra->xPed = Texto(no, "xPed");
    NFe->compra->xCont = Texto(no, "xCont");
}

void TNFeXmlReader::LerCana(No no)
{
    if (!no) return;
    Tcana& c = *NFe->cana;
    c.safra = Texto(no, "safra");
    c.ref = Texto(no, "ref");
    c.qTotMes = Real(no, "qTotMes");
    c.qTotAnt = Real(no, "qTotAnt");
    c.qTotGer = Real(no, "qTotGer");
    c.vFor = Valor(no, "vFor");
    c.vTotDed = Valor(no, "vTotDed");
    c.vLiqFor = Valor(no, "vLiqFor");
    c.forDia->Clear();
    for (No dia : Filhos(no, "forDia")) {
        const TDODaXmlAttribute* atributo = dia->Atributos().Buscar(QStringLiteral("dia"));
        if (!atributo) throw EDODaException(QString::fromUtf8("Não encontrei o atributo: dia"));
        const QString texto = LerAtributo(atributo);
        bool ok = false;
        const int d = texto.toInt(&ok);
        if (!ok) throw EDODaException(QStringLiteral("\"%1\" is an invalid integer").arg(texto));
        TForDiaCollectionItem& f = *c.forDia->New();
        f.dia = d;
        f.qtde = Valor(dia, "qtde");
    }
    c.deduc->Clear();
    for (No ded : Filhos(no, "deduc")) {
        TDeducCollectionItem& d = *c.deduc->New();
        d.xDed = Texto(ded, "xDed");
        d.vDed = Valor(ded, "vDed");
    }
}

void TNFeXmlReader::LerInfRespTec(No no)
{
    if (!no) return;
    TinfRespTec& r = *NFe->infRespTec;
    r.CNPJ = Texto(no, "CNPJ");
    r.xContato = Texto(no, "xContato");
    r.email = Texto(no, "email");
    r.fone = Texto(no, "fone");
    r.idCSRT = Inteiro(no, "idCSRT");
    r.hashCSRT = Texto(no, "hashCSRT");
}

void TNFeXmlReader::LerAgropecuario(No no)
{
    if (!no) return;
    Tagropecuario& a = *NFe->agropecuario;
    for (No d : Filhos(no, "defensivo")) {
        TdefensivoCollectionItem& item = *a.defensivo->Add();
        item.nReceituario = ObterConteudo(FilhoLocal(d, "nReceituario"), tcxTexto).toString();
        item.CPFRespTec = ObterConteudo(FilhoLocal(d, "CPFRespTec"), tcxTexto).toString();
    }
    if (No g = FilhoLocal(no, "guiaTransito")) {
        TguiaTransito& t = *a.guiaTransito;
        t.UFGuia = Texto(g, "UFGuia");
        t.tpGuia = StrTotpGuia(Texto(g, "tpGuia"));
        t.serieGuia = Texto(g, "serieGuia");
        t.nGuia = Texto(g, "nGuia");
    }
}

} // namespace doda
