// The NF-e reader: items and their products with the product-specific groups.
#include "doda/dfe/nfe/DODaNFeXmlReader.h"

namespace doda {

void TNFeXmlReader::LerDet(No det)
{
    TDetCollectionItem& item = *NFe->det->New();
    // The position in the list numbers the item; the document's own "nItem" is not used.
    item.prod->nItem = NFe->det->Count();
    item.infAdProd = Texto(det, "infAdProd");
    LerProd(Filho(det, "prod"), *item.prod);
    LerImposto(Filho(det, "imposto"), *item.imposto);
    if (No devol = Filho(det, "impostoDevol")) {
        item.pDevol = Valor(devol, "pDevol");
        if (No ipi = Filho(devol, "IPI")) item.vIPIDevol = Valor(ipi, "vIPIDevol");
    }
    if (No obs = Filho(det, "obsItem")) {
        const auto lerObs = [this](No no, TobsItem& o) {
            if (!no) return;
            if (const TDODaXmlAttribute* campo = no->Atributos().Buscar(QStringLiteral("xCampo")))
                o.xCampo = LerAtributo(campo);
            o.xTexto = Texto(no, "xTexto");
        };
        lerObs(Filho(obs, "obsCont"), *item.obsCont);
        lerObs(Filho(obs, "obsFisco"), *item.obsFisco);
    }
    item.vItem = Valor(det, "vItem");
    LerDFeReferenciado(Filho(det, "DFeReferenciado"), *item.DFeReferenciado);
}

void TNFeXmlReader::LerProd(No no, TProd& p)
{
    if (!no) return;
    bool ok = false;
    p.cProd = Texto(no, "cProd");
    p.cEAN = Texto(no, "cEAN");
    p.cBarra = Texto(no, "cBarra");
    p.xProd = Texto(no, "xProd");
    p.NCM = Texto(no, "NCM");
    p.CEST = Texto(no, "CEST");
    p.EXTIPI = Texto(no, "EXTIPI");
    p.SetCFOP(Texto(no, "CFOP"));
    p.uCom = Texto(no, "uCom");
    p.qCom = Valor(no, "qCom");
    p.vUnCom = Real(no, "vUnCom");
    p.vProd = Valor(no, "vProd");
    p.cEANTrib = Texto(no, "cEANTrib");
    p.cBarraTrib = Texto(no, "cBarraTrib");
    p.uTrib = Texto(no, "uTrib");
    p.qTrib = Valor(no, "qTrib");
    p.vUnTrib = Real(no, "vUnTrib");
    p.vFrete = Valor(no, "vFrete");
    p.vSeg = Valor(no, "vSeg");
    p.vDesc = Valor(no, "vDesc");
    p.vOutro = Valor(no, "vOutro");
    p.xPed = Texto(no, "xPed");
    p.nItemPed = Texto(no, "nItemPed");
    p.nRECOPI = Texto(no, "nRECOPI");
    p.nFCI = Texto(no, "nFCI");
    if (Versao(4.00)) {
        p.indEscala = StrToIndEscala(ok, Texto(no, "indEscala"));
        p.CNPJFab = Texto(no, "CNPJFab");
        p.cBenef = Texto(no, "cBenef");
        for (No cred : Filhos(no, "gCred")) {
            TCredPresumidoCollectionItem& c = *p.gCred->New();
            c.cCredPresumido = Texto(cred, "cCredPresumido");
            c.pCredPresumido = Real(cred, "pCredPresumido");
            c.vCredPresumido = Real(cred, "vCredPresumido");
        }
    }
    p.tpCredPresIBSZFM = StrToTpCredPresIBSZFM(Texto(no, "tpCredPresIBSZFM"));
    p.indTot = StrToIndicadorTotal(ok, Texto(no, "indTot"));
    p.indBemMovelUsado = StrToIndicadorEx(Texto(no, "indBemMovelUsado"));
    for (No nve : Filhos(no, "NVE")) p.NVE->New()->NVE = ObterConteudo(nve, tcxTexto).toString();

    const std::vector<TDODaXmlNode*> dis = Filhos(no, "DI");
    if (!dis.empty()) p.DI->Clear();
    for (No di : dis) LerDI(di, *p.DI->New());

    const std::vector<TDODaXmlNode*> exportacoes = Filhos(no, "detExport");
    if (!exportacoes.empty()) p.detExport->Clear();
    for (No ex : exportacoes) {
        TdetExportCollectionItem& d = *p.detExport->New();
        d.nDraw = Texto(ex, "nDraw");
        if (No ind = Filho(ex, "exportInd")) {
            d.nRE = Texto(ind, "nRE");
            d.chNFe = Texto(ind, "chNFe");
            d.qExport = Valor(ind, "qExport");
        }
    }

    const std::vector<TDODaXmlNode*> rastros = Filhos(no, "rastro");
    if (!rastros.empty()) p.rastro->Clear();
    for (No ra : rastros) {
        TRastroCollectionItem& r = *p.rastro->New();
        r.nLote = Texto(ra, "nLote");
        r.qLote = Valor(ra, "qLote");
        r.dFab = Data(ra, "dFab");
        r.dVal = Data(ra, "dVal");
        r.cAgreg = Texto(ra, "cAgreg");
    }

    LerVeicProd(Filho(no, "veicProd"), *p.veicProd);

    const std::vector<TDODaXmlNode*> meds = Filhos(no, "med");
    if (!meds.empty()) p.med->Clear();
    for (No me : meds) {
        TMedCollectionItem& m = *p.med->New();
        m.cProdANVISA = Texto(me, "cProdANVISA");
        m.xMotivoIsencao = Texto(me, "xMotivoIsencao");
        m.nLote = Texto(me, "nLote");
        m.qLote = Valor(me, "qLote");
        m.dFab = Data(me, "dFab");
        m.dVal = Data(me, "dVal");
        m.vPMC = Valor(me, "vPMC");
    }

    const std::vector<TDODaXmlNode*> armas = Filhos(no, "arma");
    if (!armas.empty()) p.arma->Clear();
    for (No ar : armas) {
        TArmaCollectionItem& a = *p.arma->New();
        a.tpArma = StrToTipoArma(ok, Texto(ar, "tpArma"));
        a.nSerie = Texto(ar, "nSerie");
        a.nCano = Texto(ar, "nCano");
        a.descr = Texto(ar, "descr");
    }

    LerComb(Filho(no, "comb"), *p.comb);
}

void TNFeXmlReader::LerDI(No no, TDICollectionItem& d)
{
    bool ok = false;
    d.nDI = Texto(no, "nDI");
    d.dDI = Data(no, "dDI");
    d.xLocDesemb = Texto(no, "xLocDesemb");
    d.UFDesemb = Texto(no, "UFDesemb");
    d.dDesemb = Data(no, "dDesemb");
    // Read as numbers first, so that "01" and "1" are the same code.
    d.tpViaTransp = StrToTipoViaTransp(ok, QString::number(Inteiro(no, "tpViaTransp")));
    d.vAFRMM = Valor(no, "vAFRMM");
    d.tpIntermedio = StrToTipoIntermedio(ok, QString::number(Inteiro(no, "tpIntermedio")));
    d.CNPJ = LerCNPJouCPF(no);
    d.UFTerceiro = Texto(no, "UFTerceiro");
    d.cExportador = Texto(no, "cExportador");
    d.adi->Clear();
    for (No ad : Filhos(no, "adi")) {
        TAdiCollectionItem& a = *d.adi->New();
        a.nAdicao = Inteiro(ad, "nAdicao");
        a.nSeqAdic = Inteiro(ad, "nSeqAdic");
        a.cFabricante = Texto(ad, "cFabricante");
        a.vDescDI = Valor(ad, "vDescDI");
        a.nDraw = Texto(ad, "nDraw");
    }
}

void TNFeXmlReader::LerVeicProd(No no, TveicProd& v)
{
    if (!no) return;
    bool ok = false;
    v.tpOp = StrToTipoOperacao(ok, Texto(no, "tpOp"));
    v.chassi = Texto(no, "chassi");
    v.cCor = Texto(no, "cCor");
    v.xCor = Texto(no, "xCor");
    v.pot = Texto(no, "pot");
    v.cilin = Texto(no, "cilin");
    v.pesoL = Texto(no, "pesoL");
    v.pesoB = Texto(no, "pesoB");
    v.nSerie = Texto(no, "nSerie");
    v.tpComb = Texto(no, "tpComb");
    v.nMotor = Texto(no, "nMotor");
    v.CMT = Texto(no, "CMT");
    v.dist = Texto(no, "dist");
    v.anoMod = Inteiro(no, "anoMod");
    v.anoFab = Inteiro(no, "anoFab");
    v.tpPint = Texto(no, "tpPint");
    v.tpVeic = Inteiro(no, "tpVeic");
    v.espVeic = Inteiro(no, "espVeic");
    v.VIN = Texto(no, "VIN");
    v.condVeic = StrToCondicaoVeiculo(ok, Texto(no, "condVeic"));
    v.cMod = Texto(no, "cMod");
    v.cCorDENATRAN = Texto(no, "cCorDENATRAN");
    v.lota = Inteiro(no, "lota");
    v.tpRest = Inteiro(no, "tpRest");
}

void TNFeXmlReader::LerComb(No no, TComb& c)
{
    if (!no) return;
    bool ok = false;
    c.cProdANP = Inteiro(no, "cProdANP");
    // The layout's element is "pMixGN" (the percentage the writer writes).
    c.pMixGN = Valor(no, "pMixGN");
    c.descANP = Texto(no, "descANP");
    c.pGLP = Valor(no, "pGLP");
    c.pGNn = Valor(no, "pGNn");
    c.pGNi = Valor(no, "pGNi");
    c.vPart = Valor(no, "vPart");
    c.CODIF = Texto(no, "CODIF");
    c.qTemp = Valor(no, "qTemp");
    c.UFCons = Texto(no, "UFCons");
    if (Filho(no, "UFcons")) c.ICMSCons->UFcons = Texto(no, "UFcons");
    if (No cide = Filho(no, "CIDE")) {
        c.CIDE->qBCProd = Valor(cide, "qBCProd");
        c.CIDE->vAliqProd = Valor(cide, "vAliqProd");
        c.CIDE->vCIDE = Valor(cide, "vCIDE");
    }
    if (No enc = Filho(no, "encerrante")) {
        c.encerrante->nBico = Inteiro(enc, "nBico");
        c.encerrante->nBomba = Inteiro(enc, "nBomba");
        c.encerrante->nTanque = Inteiro(enc, "nTanque");
        c.encerrante->vEncIni = Valor(enc, "vEncIni");
        c.encerrante->vEncFin = Valor(enc, "vEncFin");
    }
    c.pBio = Valor(no, "pBio");
    for (No orig : Filhos(no, "origComb")) {
        TorigCombCollectionItem& o = *c.origComb->New();
        o.indImport = StrToindImport(ok, Texto(orig, "indImport"));
        o.cUFOrig = Inteiro(orig, "cUFOrig");
        o.pOrig = Valor(orig, "pOrig");
    }
    if (No icms = Filho(no, "ICMSComb")) {
        c.ICMSComb->vBCICMS = Valor(icms, "vBCICMS");
        c.ICMSComb->vICMS = Valor(icms, "vICMS");
        c.ICMSComb->vBCICMSST = Valor(icms, "vBCICMSST");
        c.ICMSComb->vICMSST = Valor(icms, "vICMSST");
    }
    if (No inter = Filho(no, "ICMSInter")) {
        c.ICMSInter->vBCICMSSTDest = Valor(inter, "vBCICMSSTDest");
        c.ICMSInter->vICMSSTDest = Valor(inter, "vICMSSTDest");
    }
    if (No cons = Filho(no, "ICMSCons")) {
        c.ICMSCons->vBCICMSSTCons = Valor(cons, "vBCICMSSTCons");
        c.ICMSCons->vICMSSTCons = Valor(cons, "vICMSSTCons");
        c.ICMSCons->UFcons = Texto(cons, "UFCons");
    }
}

} // namespace doda
