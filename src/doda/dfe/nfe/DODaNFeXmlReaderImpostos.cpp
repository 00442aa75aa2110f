// The NF-e reader: the taxes of an item.
#include "doda/dfe/nfe/DODaNFeXmlReader.h"

namespace doda {

namespace {

// The ICMS groups in the order they are looked for; a later one wins field by field.
const char* const kGruposICMS[] = {
    "ICMS00",    "ICMS02",    "ICMS10",    "ICMS15",    "ICMS20",    "ICMS30",    "ICMS40",
    "ICMS51",    "ICMS53",    "ICMS60",    "ICMS61",    "ICMS70",    "ICMS90",    "ICMSSN101",
    "ICMSSN102", "ICMSSN201", "ICMSSN202", "ICMSSN500", "ICMSSN900", "ICMSPart",  "ICMSST",
};

} // namespace

void TNFeXmlReader::LerImposto(No no, TImposto& i)
{
    if (!no) return;
    i.vTotTrib = Valor(no, "vTotTrib");

    if (No icms = Filho(no, "ICMS")) {
        for (const char* grupo : kGruposICMS)
            if (No g = Filho(icms, grupo)) LerICMS(g, *i.ICMS);
        TCSTIcms& cst = i.ICMS->CST;
        if (Filho(icms, "ICMSPart")) {
            if (cst == TCSTIcms::cst10) cst = TCSTIcms::cstPart10;
            else if (cst == TCSTIcms::cst90) cst = TCSTIcms::cstPart90;
        } else if (Filho(icms, "ICMSST")) {
            if (cst == TCSTIcms::cst41) cst = TCSTIcms::cstRep41;
            else if (cst == TCSTIcms::cst60) cst = TCSTIcms::cstRep60;
        }
    }

    if (No uf = Filho(no, "ICMSUFDest")) {
        TICMSUFDest& d = *i.ICMSUFDest;
        d.vBCUFDest = Valor(uf, "vBCUFDest");
        d.vBCFCPUFDest = Valor(uf, "vBCFCPUFDest");
        d.pFCPUFDest = Valor(uf, "pFCPUFDest");
        d.pICMSUFDest = Valor(uf, "pICMSUFDest");
        d.pICMSInter = Valor(uf, "pICMSInter");
        d.pICMSInterPart = Valor(uf, "pICMSInterPart");
        d.vFCPUFDest = Valor(uf, "vFCPUFDest");
        d.vICMSUFDest = Valor(uf, "vICMSUFDest");
        d.vICMSUFRemet = Valor(uf, "vICMSUFRemet");
    }

    LerIPI(Filho(no, "IPI"), *i.IPI);

    if (No ii = Filho(no, "II")) {
        i.II->vBC = Valor(ii, "vBC");
        i.II->vDespAdu = Valor(ii, "vDespAdu");
        i.II->vII = Valor(ii, "vII");
        i.II->vIOF = Valor(ii, "vIOF");
    }

    LerPIS(Filho(no, "PIS"), *i.PIS);
    bool ok = false;
    if (No st = Filho(no, "PISST")) {
        TPISST& p = *i.PISST;
        p.vBC = Valor(st, "vBC");
        p.pPIS = Valor(st, "pPIS");
        p.qBCProd = Valor(st, "qBCProd");
        p.vAliqProd = Valor(st, "vAliqProd");
        p.vPIS = Valor(st, "vPIS");
        p.indSomaPISST = StrToIndSomaPISST(ok, Texto(st, "indSomaPISST"));
    }
    LerCOFINS(Filho(no, "COFINS"), *i.COFINS);
    if (No st = Filho(no, "COFINSST")) {
        TCOFINSST& c = *i.COFINSST;
        c.vBC = Valor(st, "vBC");
        c.pCOFINS = Valor(st, "pCOFINS");
        c.qBCProd = Valor(st, "qBCProd");
        c.vAliqProd = Valor(st, "vAliqProd");
        c.vCOFINS = Valor(st, "vCOFINS");
        c.indSomaCOFINSST = StrToIndSomaCOFINSST(ok, Texto(st, "indSomaCOFINSST"));
    }
    LerISSQN(Filho(no, "ISSQN"), *i.ISSQN);
    LerIS(Filho(no, "IS"), *i.IS);
    LerIBSCBS(Filho(no, "IBSCBS"), *i.IBSCBS);
}

void TNFeXmlReader::LerICMS(No g, TICMS& icms)
{
    bool ok = false;
    icms.orig = StrToOrigemMercadoria(Texto(g, "orig"));
    icms.CST = StrToCSTIcms(Texto(g, "CST"));
    icms.CSOSN = StrToCSOSNIcms(Texto(g, "CSOSN"));
    icms.modBC = StrToDeterminacaoBaseIcms(ok, Texto(g, "modBC"));
    icms.pRedBC = Valor(g, "pRedBC");
    icms.vBC = Valor(g, "vBC");
    icms.pICMS = Valor(g, "pICMS");
    icms.vICMSOp = Valor(g, "vICMSOp");
    icms.pDif = Valor(g, "pDif");
    icms.vICMSDif = Valor(g, "vICMSDif");
    icms.vICMS = Valor(g, "vICMS");
    icms.vBCFCP = Valor(g, "vBCFCP");
    icms.pFCP = Valor(g, "pFCP");
    icms.vFCP = Valor(g, "vFCP");
    icms.modBCST = StrToDeterminacaoBaseIcmsST(ok, Texto(g, "modBCST"));
    icms.pMVAST = Valor(g, "pMVAST");
    icms.pRedBCST = Valor(g, "pRedBCST");
    icms.vBCST = Valor(g, "vBCST");
    icms.pICMSST = Valor(g, "pICMSST");
    icms.vICMSST = Valor(g, "vICMSST");
    icms.vBCFCPST = Valor(g, "vBCFCPST");
    icms.pFCPST = Valor(g, "pFCPST");
    icms.vFCPST = Valor(g, "vFCPST");
    icms.UFST = Texto(g, "UFST");
    icms.pBCOp = Valor(g, "pBCOp");
    icms.vBCSTRet = Valor(g, "vBCSTRet");
    icms.vICMSSTRet = Valor(g, "vICMSSTRet");
    icms.vICMSDeson = Valor(g, "vICMSDeson");
    icms.vBCFCPSTRet = Valor(g, "vBCFCPSTRet");
    icms.pFCPSTRet = Valor(g, "pFCPSTRet");
    icms.vFCPSTRet = Valor(g, "vFCPSTRet");
    icms.pST = Valor(g, "pST");
    icms.motDesICMS = StrToMotivoDesoneracaoICMS(ok, Texto(g, "motDesICMS"));
    icms.pCredSN = Valor(g, "pCredSN");
    icms.vCredICMSSN = Valor(g, "vCredICMSSN");
    icms.vBCSTDest = Valor(g, "vBCSTDest");
    icms.vICMSSTDest = Valor(g, "vICMSSTDest");
    icms.pRedBCEfet = Valor(g, "pRedBCEfet");
    icms.vBCEfet = Valor(g, "vBCEfet");
    icms.pICMSEfet = Valor(g, "pICMSEfet");
    icms.vICMSEfet = Valor(g, "vICMSEfet");
    icms.vICMSSubstituto = Valor(g, "vICMSSubstituto");
    icms.vICMSSTDeson = Valor(g, "vICMSSTDeson");
    icms.motDesICMSST = StrToMotivoDesoneracaoICMS(ok, Texto(g, "motDesICMSST"));
    icms.pFCPDif = Valor(g, "pFCPDif");
    icms.vFCPDif = Valor(g, "vFCPDif");
    icms.vFCPEfet = Valor(g, "vFCPEfet");
    icms.adRemICMS = Valor(g, "adRemICMS");
    icms.vICMSMono = Valor(g, "vICMSMono");
    icms.adRemICMSReten = Valor(g, "adRemICMSReten");
    icms.vICMSMonoReten = Valor(g, "vICMSMonoReten");
    icms.vICMSMonoDif = Valor(g, "vICMSMonoDif");
    icms.adRemICMSRet = Valor(g, "adRemICMSRet");
    icms.vICMSMonoRet = Valor(g, "vICMSMonoRet");
    icms.qBCMono = Valor(g, "qBCMono");
    icms.qBCMonoReten = Valor(g, "qBCMonoReten");
    icms.pRedAdRem = Valor(g, "pRedAdRem");
    icms.motRedAdRem = StrTomotRedAdRem(ok, Texto(g, "motRedAdRem"));
    icms.qBCMonoRet = Valor(g, "qBCMonoRet");
    icms.vICMSMonoOp = Valor(g, "vICMSMonoOp");
    icms.qBCMonoDif = Valor(g, "qBCMonoDif");
    icms.adRemICMSDif = Valor(g, "adRemICMSDif");
    const QString deduz = Texto(g, "indDeduzDeson");
    icms.indDeduzDeson = deduz == QLatin1String("1")   ? TIndicadorEx::tieSim
                         : deduz == QLatin1String("0") ? TIndicadorEx::tieNao
                                                       : TIndicadorEx::tieNenhum;
    icms.cBenefRBC = Texto(g, "cBenefRBC");
}

void TNFeXmlReader::LerIPI(No no, TIPI& i)
{
    if (!no) return;
    bool ok = false;
    i.clEnq = Texto(no, "clEnq");
    i.CNPJProd = Texto(no, "CNPJProd");
    i.cSelo = Texto(no, "cSelo");
    i.qSelo = Inteiro(no, "qSelo");
    i.cEnq = Texto(no, "cEnq");
    // Without a subgroup the code follows the document's direction: not taxed on entry or on exit.
    if (NFe->ide->tpNF == TTipoNFe::tnEntrada) i.CST = StrToCstIpi(ok, QStringLiteral("53"));
    else i.CST = StrToCstIpi(ok, QStringLiteral("03"));
    if (No trib = Filho(no, "IPITrib")) {
        i.CST = StrToCstIpi(ok, Texto(trib, "CST"));
        i.vBC = Valor(trib, "vBC");
        i.qUnid = Valor(trib, "qUnid");
        i.vUnid = Valor(trib, "vUnid");
        i.pIPI = Valor(trib, "pIPI");
        i.vIPI = Valor(trib, "vIPI");
    }
    if (No nt = Filho(no, "IPINT")) i.CST = StrToCstIpi(ok, Texto(nt, "CST"));
}

void TNFeXmlReader::LerPIS(No no, TPIS& p)
{
    if (!no) return;
    if (No g = Filho(no, "PISAliq")) {
        p.CST = StrToCSTPis(Texto(g, "CST"));
        p.vBC = Valor(g, "vBC");
        p.pPIS = Valor(g, "pPIS");
        p.vPIS = Valor(g, "vPIS");
    }
    if (No g = Filho(no, "PISQtde")) {
        p.CST = StrToCSTPis(Texto(g, "CST"));
        p.qBCProd = Valor(g, "qBCProd");
        p.vAliqProd = Valor(g, "vAliqProd");
        p.vPIS = Valor(g, "vPIS");
    }
    if (No g = Filho(no, "PISNT")) p.CST = StrToCSTPis(Texto(g, "CST"));
    if (No g = Filho(no, "PISOutr")) {
        p.CST = StrToCSTPis(Texto(g, "CST"));
        p.vBC = Valor(g, "vBC");
        p.pPIS = Valor(g, "pPIS");
        p.qBCProd = Valor(g, "qBCProd");
        p.vAliqProd = Valor(g, "vAliqProd");
        p.vPIS = Valor(g, "vPIS");
    }
}

void TNFeXmlReader::LerCOFINS(No no, TCOFINS& c)
{
    if (!no) return;
    if (No g = Filho(no, "COFINSAliq")) {
        c.CST = StrToCSTCofins(Texto(g, "CST"));
        c.vBC = Valor(g, "vBC");
        c.pCOFINS = Valor(g, "pCOFINS");
        c.vCOFINS = Valor(g, "vCOFINS");
    }
    if (No g = Filho(no, "COFINSQtde")) {
        c.CST = StrToCSTCofins(Texto(g, "CST"));
        c.qBCProd = Valor(g, "qBCProd");
        c.vAliqProd = Valor(g, "vAliqProd");
        c.vCOFINS = Valor(g, "vCOFINS");
    }
    if (No g = Filho(no, "COFINSNT")) c.CST = StrToCSTCofins(Texto(g, "CST"));
    if (No g = Filho(no, "COFINSOutr")) {
        c.CST = StrToCSTCofins(Texto(g, "CST"));
        c.vBC = Valor(g, "vBC");
        c.pCOFINS = Valor(g, "pCOFINS");
        c.qBCProd = Valor(g, "qBCProd");
        c.vAliqProd = Valor(g, "vAliqProd");
        c.vCOFINS = Valor(g, "vCOFINS");
    }
}

void TNFeXmlReader::LerISSQN(No no, TISSQN& i)
{
    if (!no) return;
    bool ok = false;
    i.vBC = Valor(no, "vBC");
    i.vAliq = Valor(no, "vAliq");
    i.vISSQN = Valor(no, "vISSQN");
    i.cMunFG = Inteiro(no, "cMunFG");
    i.cListServ = Texto(no, "cListServ");
    i.cSitTrib = StrToSitTribISSQN(ok, Texto(no, "cSitTrib"));
    i.vDeducao = Valor(no, "vDeducao");
    i.vOutro = Valor(no, "vOutro");
    i.vDescIncond = Valor(no, "vDescIncond");
    i.vDescCond = Valor(no, "vDescCond");
    i.vISSRet = Valor(no, "vISSRet");
    i.indISS = StrToindISS(ok, Texto(no, "indISS"));
    i.cServico = Texto(no, "cServico");
    i.cMun = Inteiro(no, "cMun");
    i.cPais = Inteiro(no, "cPais");
    i.nProcesso = Texto(no, "nProcesso");
    i.indIncentivo = StrToindIncentivo(Texto(no, "indIncentivo"));
}

} // namespace doda
