#pragma once
// The models behind the reader's fixture files (tests/fixtures/nfe-reader): each file is the
// writer's text of one of these models, so a test can rebuild the text a fixture must equal.
// Together they carry every group the reader knows, each document small.
#include "NFeEscritaComum.h"

namespace nfeleitura {

using namespace doda;
using namespace nfeescrita;

// Parties and references: every kind of referenced document, pick-up and delivery places,
// authorised downloaders, the issuing authority's group and a recipient name with an ampersand.
inline void DocReferenciasEPartes(TNFe& nfe)
{
    PreencherNFe(nfe, 55, 4.00);
    TIde& ide = *nfe.ide;
    ide.dSaiEnt = QDateTime(QDate(2026, 12, 17), QTime(14, 0, 0));
    ide.finNFe = TdfeFinalidadeNFe::fnDevolucao;
    ide.tpNF = TTipoNFe::tnEntrada;
    ide.NFref->New()->refNFe = QStringLiteral("35261111222333000181550010000000991123456780");
    TRefNF& nf = *ide.NFref->New()->refNF;
    nf.cUF = 35;
    nf.AAMM = QStringLiteral("2611");
    nf.CNPJ = QStringLiteral("11222333000181");
    nf.mod = 1;
    nf.serie = 2;
    nf.nNF = 77;
    TRefNFP& nfp = *ide.NFref->New()->refNFP;
    nfp.cUF = 35;
    nfp.AAMM = QStringLiteral("2611");
    nfp.CNPJCPF = QStringLiteral("11144477735");
    nfp.IE = QStringLiteral("ISENTO");
    nfp.mod = QStringLiteral("4");
    nfp.serie = 0;
    nfp.nNF = 12;
    ide.NFref->New()->refCTe = QStringLiteral("35261111222333000181570010000000991123456787");
    TRefECF& ecf = *ide.NFref->New()->refECF;
    ecf.mod = TdfeECFModRef::ECFModRef2D;
    ecf.nECF = QStringLiteral("001");
    ecf.nCOO = QStringLiteral("000123");
    nfe.emit->xFant = QStringLiteral("TESTE");
    nfe.emit->IM = QStringLiteral("12345");
    nfe.emit->CNAE = QStringLiteral("4711302");
    nfe.dest->xNome = QStringLiteral("ALFA & OMEGA COMERCIO");
    nfe.dest->indIEDest = TindIEDest::inContribuinte;
    nfe.dest->IE = QStringLiteral("110042490114");
    nfe.dest->email = QStringLiteral("compras@cliente.com.br");
    nfe.dest->enderDest->xCpl = QStringLiteral("SALA 2");
    for (TRetirada* l : {static_cast<TRetirada*>(nfe.retirada.get()), static_cast<TRetirada*>(nfe.entrega.get())}) {
        l->CNPJCPF = QStringLiteral("00000000000191");
        l->xNome = QStringLiteral("DEPOSITO CENTRAL");
        l->xLgr = QStringLiteral("AV PAULISTA");
        l->nro = QStringLiteral("1000");
        l->xBairro = QStringLiteral("BELA VISTA");
        l->cMun = 3550308;
        l->xMun = QStringLiteral("SAO PAULO");
        l->UF = QStringLiteral("SP");
        l->CEP = 1310100;
        l->cPais = 1058;
        l->xPais = QStringLiteral("BRASIL");
        l->fone = QStringLiteral("1133334444");
        l->email = QStringLiteral("deposito@cliente.com.br");
        l->IE = QStringLiteral("110042490114");
    }
    nfe.autXML->New()->CNPJCPF = QStringLiteral("11144477735");
    nfe.autXML->New()->CNPJCPF = QStringLiteral("00000000000191");
}

// One item of each product-specific group: import with additions, export, traceability, vehicle,
// medicine, weapon, fuel (CIDE, pump, origins) and RECOPI.
inline void DocProdutos(TNFe& nfe)
{
    PreencherNFe(nfe, 55, 4.00, 6);
    TProd& p1 = *(*nfe.det)[0]->prod;
    p1.SetCFOP(QStringLiteral("3102"));
    p1.cEAN = p1.cEANTrib = QStringLiteral("7891234567895");
    p1.CEST = QStringLiteral("0300100");
    p1.indEscala = TdfeIndEscala::ieNaoRelevante;
    p1.CNPJFab = QStringLiteral("11222333000181");
    p1.cBenef = QStringLiteral("SP070001");
    p1.EXTIPI = QStringLiteral("01");
    p1.xPed = QStringLiteral("PED1");
    p1.nItemPed = QStringLiteral("1");
    p1.nFCI = QStringLiteral("B01F70AF-10BF-4B1F-848C-65FF57F616FE");
    p1.NVE->New()->NVE = QStringLiteral("AA0001");
    p1.NVE->New()->NVE = QStringLiteral("AB0002");
    TCredPresumidoCollectionItem& cred = *p1.gCred->New();
    cred.cCredPresumido = QStringLiteral("SP000001");
    cred.pCredPresumido = 1.5;
    cred.vCredPresumido = 0.32;
    TDICollectionItem& di = *p1.DI->New();
    di.nDI = QStringLiteral("2612345678");
    di.dDI = QDate(2026, 12, 1);
    di.xLocDesemb = QStringLiteral("SANTOS");
    di.UFDesemb = QStringLiteral("SP");
    di.dDesemb = QDate(2026, 12, 2);
    di.tpViaTransp = TdfeTipoViaTransp::tvEntradaSaidaFicta;
    di.tpIntermedio = TdfeTipoIntermedio::tiContaOrdem;
    di.CNPJ = QStringLiteral("00000000000191");
    di.UFTerceiro = QStringLiteral("RJ");
    di.cExportador = QStringLiteral("EXP01");
    TAdiCollectionItem& adi = *di.adi->New();
    adi.nAdicao = 1;
    adi.nSeqAdic = 1;
    adi.cFabricante = QStringLiteral("FAB01");
    adi.vDescDI = Currency(1.5);
    TdetExportCollectionItem& ex = *p1.detExport->New();
    ex.nRE = QStringLiteral("000000000000");
    ex.chNFe = QStringLiteral("35261111222333000181550010000000991123456780");
    ex.qExport = Currency(2);
    TRastroCollectionItem& ra = *p1.rastro->New();
    ra.nLote = QStringLiteral("L42");
    ra.qLote = Currency(2);
    ra.dFab = QDate(2026, 1, 10);
    ra.dVal = QDate(2027, 1, 10);
    ra.cAgreg = QStringLiteral("AG1");

    TveicProd& v = *(*nfe.det)[1]->prod->veicProd;
    v.tpOp = TdfeTipoOperacao::toFaturamentoDireto;
    v.chassi = QStringLiteral("9BWZZZ377VT004251");
    v.cCor = QStringLiteral("1");
    v.xCor = QStringLiteral("BRANCO");
    v.pot = QStringLiteral("100");
    v.cilin = QStringLiteral("1600");
    v.pesoL = QStringLiteral("1000");
    v.pesoB = QStringLiteral("1200");
    v.nSerie = QStringLiteral("123");
    v.tpComb = QStringLiteral("16");
    v.nMotor = QStringLiteral("MOT123");
    v.CMT = QStringLiteral("1500.0000");
    v.dist = QStringLiteral("2500");
    v.anoMod = 2027;
    v.anoFab = 2026;
    v.tpPint = QStringLiteral("S");
    v.tpVeic = 6;
    v.espVeic = 1;
    v.VIN = QStringLiteral("N");
    v.condVeic = TdfeCondicaoVeiculo::cvAcabado;
    v.cMod = QStringLiteral("123456");
    v.cCorDENATRAN = QStringLiteral("16");
    v.lota = 5;
    v.tpRest = 0;

    TMedCollectionItem& m = *(*nfe.det)[2]->prod->med->New();
    m.cProdANVISA = QStringLiteral("1234567890123");
    m.vPMC = Currency(30);

    TArmaCollectionItem& a = *(*nfe.det)[3]->prod->arma->New();
    a.tpArma = TdfeTipoArma::taUsoRestrito;
    a.nSerie = QStringLiteral("S123");
    a.nCano = QStringLiteral("C456");
    a.descr = QStringLiteral("PISTOLA");

    TComb& c = *(*nfe.det)[4]->prod->comb;
    c.cProdANP = 210203001;
    c.descANP = QStringLiteral("GLP");
    c.pGLP = Currency(60);
    c.pGNn = Currency(30);
    c.pGNi = Currency(10);
    c.vPart = Currency(5);
    c.CODIF = QStringLiteral("123");
    c.qTemp = Currency(2);
    c.UFCons = QStringLiteral("SP");
    c.CIDE->qBCProd = Currency(2);
    c.CIDE->vAliqProd = Currency(0.1);
    c.CIDE->vCIDE = Currency(0.2);
    c.encerrante->nBico = 1;
    c.encerrante->nBomba = 2;
    c.encerrante->nTanque = 3;
    c.encerrante->vEncIni = Currency(1000);
    c.encerrante->vEncFin = Currency(1002);
    c.pBio = Currency(12);
    TorigCombCollectionItem& o = *c.origComb->New();
    o.indImport = TindImport::iiImportado;
    o.cUFOrig = 35;
    o.pOrig = Currency(100);

    (*nfe.det)[5]->prod->nRECOPI = QStringLiteral("20260101123456789049");
}


// Every ICMS group by CST of a regular-regime issuer, with the IPI, II, PIS, COFINS and their ST
// forms, the interstate share, returned IPI and item observations spread over the items.
inline void DocImpostosCST(TNFe& nfe)
{
    using enum TCSTIcms;
    const TCSTIcms csts[] = {cst00, cst02, cst10, cst15, cst20, cst30, cst40, cst41, cst50, cst51, cst53,
                             cst60, cst61, cst70, cst90, cstPart10, cstPart90, cstRep41, cstRep60};
    PreencherNFe(nfe, 55, 4.00, static_cast<int>(std::size(csts)));
    nfe.ide->idDest = TdfeDestinoOperacao::doInterestadual;
    nfe.ide->indFinal = TdfeConsumidorFinal::cfConsumidorFinal;
    nfe.dest->enderDest->UF = QStringLiteral("RJ");
    nfe.dest->enderDest->cMun = 3304557;
    nfe.dest->enderDest->xMun = QStringLiteral("RIO DE JANEIRO");
    for (int i = 0; i < nfe.det->Count(); ++i) {
        TDetCollectionItem& item = *(*nfe.det)[i];
        TICMS& icms = *item.imposto->ICMS;
        icms.CST = csts[i];
        icms.modBCST = TdfeDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
        icms.pMVAST = Currency(40);
        icms.vBCST = Currency(29.4);
        icms.pICMSST = Currency(18);
        icms.vICMSST = Currency(1.51);
        icms.pRedBC = Currency(10);
        icms.pRedBCST = Currency(5);
        icms.vBCFCP = Currency(21);
        icms.pFCP = Currency(2);
        icms.vFCP = Currency(0.42);
        icms.vBCFCPST = Currency(29.4);
        icms.pFCPST = Currency(2);
        icms.vFCPST = Currency(0.59);
        icms.vICMSDeson = Currency(1);
        icms.motDesICMS = TdfeMotivoDesoneracaoICMS::mdiOutros;
        icms.vICMSOp = Currency(3.78);
        icms.pDif = Currency(50);
        icms.vICMSDif = Currency(1.89);
        icms.vBCSTRet = Currency(21);
        icms.pST = Currency(18);
        icms.vICMSSubstituto = Currency(1);
        icms.vICMSSTRet = Currency(3.78);
        icms.vBCSTDest = Currency(21);
        icms.vICMSSTDest = Currency(3.78);
        if (icms.CST == cstPart10 || icms.CST == cstPart90) {
            icms.pBCOp = Currency(100);
            icms.UFST = QStringLiteral("RJ");
        }
        if (icms.CST == cstPart10 || icms.CST == cstPart90) icms.vBCFCP = icms.pFCP = icms.vFCP = icms.vICMSDeson = Currency();
        icms.qBCMono = Currency(10);
        icms.adRemICMS = Currency(1.2);
        icms.vICMSMono = Currency(12);
        icms.qBCMonoReten = Currency(10);
        icms.adRemICMSReten = Currency(1.2);
        icms.vICMSMonoReten = Currency(12);
        icms.qBCMonoRet = Currency(10);
        icms.adRemICMSRet = Currency(1.2);
        icms.vICMSMonoRet = Currency(12);
        icms.pRedAdRem = Currency(10);
        icms.motRedAdRem = TmotRedAdRem::motOutros;
        icms.vICMSMonoOp = Currency(12);
        icms.pDif = Currency(50);
        icms.vICMSMonoDif = Currency(6);
    }
    TImposto& i1 = *(*nfe.det)[0]->imposto;
    i1.vTotTrib = Currency(5);
    i1.IPI->cEnq = QStringLiteral("999");
    i1.IPI->CST = TdfeCstIpi::ipi50;
    i1.IPI->vBC = Currency(21);
    i1.IPI->pIPI = Currency(5);
    i1.IPI->vIPI = Currency(1.05);
    i1.ICMSUFDest->vBCUFDest = Currency(21);
    i1.ICMSUFDest->vBCFCPUFDest = Currency(21);
    i1.ICMSUFDest->pFCPUFDest = Currency(2);
    i1.ICMSUFDest->pICMSUFDest = Currency(20);
    i1.ICMSUFDest->pICMSInter = Currency(12);
    i1.ICMSUFDest->pICMSInterPart = Currency(100);
    i1.ICMSUFDest->vFCPUFDest = Currency(0.42);
    i1.ICMSUFDest->vICMSUFDest = Currency(1.68);
    TImposto& i2 = *(*nfe.det)[1]->imposto;
    i2.IPI->cEnq = QStringLiteral("999");
    i2.IPI->CST = TdfeCstIpi::ipi99;
    i2.IPI->qUnid = Currency(2);
    i2.IPI->vUnid = Currency(0.5);
    i2.IPI->vIPI = Currency(1);
    i2.PIS->CST = TCSTPis::pis03;
    i2.PIS->qBCProd = Currency(2);
    i2.PIS->vAliqProd = Currency(0.1);
    i2.PIS->vPIS = Currency(0.2);
    i2.COFINS->CST = TCSTCofins::cof03;
    i2.COFINS->qBCProd = Currency(2);
    i2.COFINS->vAliqProd = Currency(0.3);
    i2.COFINS->vCOFINS = Currency(0.6);
    TImposto& i3 = *(*nfe.det)[2]->imposto;
    i3.IPI->cEnq = QStringLiteral("999");
    i3.IPI->CST = TdfeCstIpi::ipi53;
    i3.PIS->CST = TCSTPis::pis07;
    i3.COFINS->CST = TCSTCofins::cof07;
    i3.II->vBC = Currency(21);
    i3.II->vDespAdu = Currency(1);
    i3.II->vII = Currency(2);
    i3.II->vIOF = Currency(0.5);
    TImposto& i4 = *(*nfe.det)[3]->imposto;
    i4.PIS->CST = TCSTPis::pis99;
    i4.PIS->vBC = Currency(21);
    i4.PIS->pPIS = Currency(1.65);
    i4.PIS->vPIS = Currency(0.35);
    i4.PISST->vBC = Currency(21);
    i4.PISST->pPIS = Currency(1.65);
    i4.PISST->vPIS = Currency(0.35);
    i4.PISST->indSomaPISST = TdfeIndSomaPISST::ispPISSTCompoe;
    i4.COFINS->CST = TCSTCofins::cof99;
    i4.COFINS->vBC = Currency(21);
    i4.COFINS->pCOFINS = Currency(7.6);
    i4.COFINS->vCOFINS = Currency(1.6);
    i4.COFINSST->vBC = Currency(21);
    i4.COFINSST->pCOFINS = Currency(7.6);
    i4.COFINSST->vCOFINS = Currency(1.6);
    i4.COFINSST->indSomaCOFINSST = TdfeIndSomaCOFINSST::iscCOFINSSTNaoCompoe;
    TDetCollectionItem& d5 = *(*nfe.det)[4];
    d5.pDevol = Currency(100);
    d5.vIPIDevol = Currency(1);
    d5.infAdProd = QStringLiteral("DEVOLVIDO");
    d5.obsCont->xCampo = QStringLiteral("LOTE");
    d5.obsCont->xTexto = QStringLiteral("42");
    d5.obsFisco->xCampo = QStringLiteral("PROCESSO");
    d5.obsFisco->xTexto = QStringLiteral("7");
}

// Every ICMS group by CSOSN of a Simples Nacional issuer.
inline void DocImpostosCSOSN(TNFe& nfe)
{
    using enum TCSOSNIcms;
    const TCSOSNIcms csosns[] = {csosn101, csosn102, csosn103, csosn201, csosn202, csosn300, csosn400, csosn500, csosn900};
    PreencherNFe(nfe, 55, 4.00, static_cast<int>(std::size(csosns)));
    nfe.emit->CRT = TdfeCRT::crtSimplesNacional;
    for (int i = 0; i < nfe.det->Count(); ++i) {
        TICMS& icms = *(*nfe.det)[i]->imposto->ICMS;
        icms.CST = TCSTIcms::cstVazio;
        icms.CSOSN = csosns[i];
        icms.pCredSN = Currency(2.5);
        icms.vCredICMSSN = Currency(0.53);
        icms.modBCST = TdfeDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
        icms.pMVAST = Currency(40);
        icms.vBCST = Currency(29.4);
        icms.pICMSST = Currency(18);
        icms.vICMSST = Currency(1.51);
        icms.vBCFCPST = Currency(29.4);
        icms.pFCPST = Currency(2);
        icms.vFCPST = Currency(0.59);
        icms.vBCSTRet = Currency(21);
        icms.pST = Currency(18);
        icms.vICMSSubstituto = Currency(1);
        icms.vICMSSTRet = Currency(3.78);
    }
}


// Services under ISSQN with the service totals and the withheld federal taxes.
inline void DocServicos(TNFe& nfe)
{
    PreencherNFe(nfe, 55, 4.00, 2);
    for (int i = 0; i < 2; ++i) {
        TDetCollectionItem& item = *(*nfe.det)[i];
        item.prod->NCM = QStringLiteral("00");
        item.prod->SetCFOP(QStringLiteral("5933"));
        TISSQN& s = *item.imposto->ISSQN;
        s.vBC = Currency(21);
        s.vAliq = Currency(5);
        s.vISSQN = Currency(1.05);
        s.cMunFG = 3550308;
        s.cListServ = QStringLiteral("01.01");
        s.vDeducao = Currency(1);
        s.vOutro = Currency(0.5);
        s.vDescIncond = Currency(0.25);
        s.vDescCond = Currency(0.1);
        s.vISSRet = Currency(0.2);
        s.indISS = i == 0 ? TdfeindISS::iiExigivel : TdfeindISS::iiExigSuspDecisaoJudicial;
        s.cServico = QStringLiteral("0101");
        s.cMun = 3550308;
        s.nProcesso = i == 0 ? QString() : QStringLiteral("PROC123");
        s.indIncentivo = i == 0 ? TindIncentivo::iiNao : TindIncentivo::iiSim;
    }
    TISSQNtot& t = *nfe.total->ISSQNtot;
    t.vServ = Currency(42);
    t.vBC = Currency(42);
    t.vISS = Currency(2.1);
    t.vPIS = Currency(0.7);
    t.vCOFINS = Currency(3.2);
    t.dCompet = QDate(2026, 12, 17);
    t.vDeducao = Currency(2);
    t.vOutro = Currency(1);
    t.vDescIncond = Currency(0.5);
    t.vDescCond = Currency(0.2);
    t.vISSRet = Currency(0.4);
    t.cRegTrib = TRegTribISSQN::RTISSMEEPP;
    TretTrib& r = *nfe.total->retTrib;
    r.vRetPIS = Currency(0.1);
    r.vRetCOFINS = Currency(0.2);
    r.vRetCSLL = Currency(0.3);
    r.vBCIRRF = Currency(42);
    r.vIRRF = Currency(0.63);
    r.vBCRetPrev = Currency(42);
    r.vRetPrev = Currency(4.62);
    nfe.total->ICMSTot->vBC = nfe.total->ICMSTot->vICMS = Currency();
}

// The groups after the items: transport with carrier, withheld ICMS, vehicle, trailers and volumes
// with seals; billing; three payments with a card and change; intermediary; additional
// information with observations and processes; export; purchase; sugar cane; technical contact;
// agricultural pesticides.
inline void DocFechamento(TNFe& nfe)
{
    PreencherNFe(nfe, 55, 4.00);
    nfe.ide->indPres = TdfePresencaComprador::pcInternet;
    nfe.ide->indIntermed = TindIntermed::iiOperacaoComIntermediador;
    TTransp& tr = *nfe.transp;
    tr.modFrete = TdfeModalidadeFrete::mfContaDestinatario;
    tr.transporta->CNPJCPF = QStringLiteral("00000000000191");
    tr.transporta->xNome = QStringLiteral("TRANSPORTES A & B");
    tr.transporta->IE = QStringLiteral("110042490114");
    tr.transporta->xEnder = QStringLiteral("RUA A 1");
    tr.transporta->xMun = QStringLiteral("SAO PAULO");
    tr.transporta->UF = QStringLiteral("SP");
    tr.retTransp->vServ = Currency(100);
    tr.retTransp->vBCRet = Currency(100);
    tr.retTransp->pICMSRet = Currency(12);
    tr.retTransp->vICMSRet = Currency(12);
    tr.retTransp->CFOP = QStringLiteral("5352");
    tr.retTransp->cMunFG = 3550308;
    tr.veicTransp->placa = QStringLiteral("ABC1D23");
    tr.veicTransp->UF = QStringLiteral("SP");
    tr.veicTransp->RNTC = QStringLiteral("12345678");
    for (const char* placa : {"DEF4G56", "HIJ7K89"}) {
        TReboqueCollectionItem& r = *tr.reboque->New();
        r.placa = QString::fromLatin1(placa);
        r.UF = QStringLiteral("MG");
    }
    for (int i = 1; i <= 2; ++i) {
        TVolCollectionItem& vol = *tr.vol->New();
        vol.qVol = i;
        vol.esp = QStringLiteral("CAIXA");
        vol.marca = QStringLiteral("ORDAVO");
        vol.nVol = QStringLiteral("V%1").arg(i);
        vol.pesoL = Currency(10.5);
        vol.pesoB = Currency(11.25);
        vol.lacres->New()->nLacre = QStringLiteral("L%1A").arg(i);
        vol.lacres->New()->nLacre = QStringLiteral("L%1B").arg(i);
    }
    nfe.cobr->fat->nFat = QStringLiteral("123");
    nfe.cobr->fat->vOrig = Currency(23);
    nfe.cobr->fat->vDesc = Currency(2);
    nfe.cobr->fat->vLiq = Currency(21);
    for (int i = 1; i <= 2; ++i) {
        TDupCollectionItem& dup = *nfe.cobr->dup->New();
        dup.nDup = QStringLiteral("00%1").arg(i);
        dup.dVenc = QDate(2027, i, 17);
        dup.vDup = Currency(10.5);
    }
    TpagCollection& pag = *nfe.pag;
    (*nfe.pag)[0]->vPag = Currency(5);
    (*nfe.pag)[0]->indPag = TdfeIndicadorPagamento::ipVista;
    TpagCollectionItem& cartao = *pag.New();
    cartao.indPag = TdfeIndicadorPagamento::ipPrazo;
    cartao.tPag = TdfeFormaPagamento::fpCartaoCredito;
    cartao.vPag = Currency(10);
    cartao.tpIntegra = TtpIntegra::tiPagIntegrado;
    cartao.CNPJ = QStringLiteral("00000000000191");
    cartao.tBand = TdfeBandeiraCartao::bcMasterCard;
    cartao.cAut = QStringLiteral("AUT123");
    TpagCollectionItem& outro = *pag.New();
    outro.tPag = TdfeFormaPagamento::fpOutro;
    outro.xPag = QStringLiteral("PERMUTA");
    outro.vPag = Currency(10);
    pag.vTroco = Currency(4);
    nfe.infIntermed->CNPJ = QStringLiteral("11222333000181");
    nfe.infIntermed->idCadIntTran = QStringLiteral("LOJA123");
    TInfAdic& ad = *nfe.infAdic;
    ad.infAdFisco = QStringLiteral("FISCO");
    ad.infCpl = QStringLiteral("PEDIDO 555");
    TobsContCollectionItem& oc = *ad.obsCont->New();
    oc.xCampo = QStringLiteral("VENDEDOR");
    oc.xTexto = QStringLiteral("JOAO");
    TobsFiscoCollectionItem& of = *ad.obsFisco->New();
    of.xCampo = QStringLiteral("REGIME");
    of.xTexto = QStringLiteral("ESPECIAL");
    TprocRefCollectionItem& pr = *ad.procRef->New();
    pr.nProc = QStringLiteral("PROC1");
    pr.indProc = TdfeIndProc::ipJusticaFederal;
    pr.tpAto = TtpAto::taTermoAcordo;
    nfe.exporta->UFSaidaPais = QStringLiteral("SP");
    nfe.exporta->xLocExporta = QStringLiteral("PORTO DE SANTOS");
    nfe.exporta->xLocDespacho = QStringLiteral("SANTOS");
    nfe.compra->xNEmp = QStringLiteral("EMP1");
    nfe.compra->xPed = QStringLiteral("555");
    nfe.compra->xCont = QStringLiteral("CT9");
    Tcana& c = *nfe.cana;
    c.safra = QStringLiteral("2026/2027");
    c.ref = QStringLiteral("12/2026");
    for (int dia = 1; dia <= 2; ++dia) {
        TForDiaCollectionItem& f = *c.forDia->New();
        f.dia = dia;
        f.qtde = Currency(10);
    }
    c.qTotMes = 20;
    c.qTotAnt = 100;
    c.qTotGer = 120;
    TDeducCollectionItem& de = *c.deduc->New();
    de.xDed = QStringLiteral("FRETE");
    de.vDed = Currency(5);
    c.vFor = Currency(200);
    c.vTotDed = Currency(5);
    c.vLiqFor = Currency(195);
    TinfRespTec& r = *nfe.infRespTec;
    r.CNPJ = QStringLiteral("11222333000181");
    r.xContato = QStringLiteral("SUPORTE");
    r.email = QStringLiteral("suporte@ordavo.com.br");
    r.fone = QStringLiteral("1133334444");
    TdefensivoCollectionItem& d = *nfe.agropecuario->defensivo->Add();
    d.nReceituario = QStringLiteral("REC1");
    d.CPFRespTec = QStringLiteral("11144477735");
}

// The issuing authority's group and an agricultural transit guide (the other choice of its group).
inline void DocAvulsaEGuia(TNFe& nfe)
{
    PreencherNFe(nfe, 55, 4.00);
    TAvulsa& a = *nfe.avulsa;
    a.CNPJ = QStringLiteral("46377222000129");
    a.xOrgao = QStringLiteral("SECRETARIA DA FAZENDA");
    a.matr = QStringLiteral("12345");
    a.xAgente = QStringLiteral("AGENTE FISCAL");
    a.fone = QStringLiteral("1133334444");
    a.UF = QStringLiteral("SP");
    a.nDAR = QStringLiteral("DAR1");
    a.dEmi = QDate(2026, 12, 17);
    a.vDAR = Currency(21);
    a.repEmi = QStringLiteral("SAO PAULO");
    a.dPag = QDate(2026, 12, 17);
    TguiaTransito& g = *nfe.agropecuario->guiaTransito;
    g.UFGuia = QStringLiteral("SP");
    g.tpGuia = TtpGuia::tpgGTA;
    g.serieGuia = QStringLiteral("A");
    g.nGuia = QStringLiteral("123456");
}

// The tax-reform groups: IBS and CBS with every share, the selective tax, their totals, the total
// with them, a government purchase, advance payments and an item's referenced document.
inline void DocReforma(TNFe& nfe)
{
    PreencherNFe(nfe, 55, 4.00);
    TIde& ide = *nfe.ide;
    ide.cMunFGIBS = 3550308;
    ide.gCompraGov->tpEnteGov = TtpEnteGov::tcgUniao;
    ide.gCompraGov->pRedutor = 10;
    ide.gCompraGov->tpOperGov = TtpOperGov::togFornecimento;
    TDetCollectionItem& item = *(*nfe.det)[0];
    TIBSCBS& g = *item.imposto->IBSCBS;
    g.CST = TCSTIBSCBS::cst000;
    g.cClassTrib = QStringLiteral("000001");
    g.gIBSCBS->vBC = 21;
    g.gIBSCBS->gIBSUF->pIBSUF = 0.1;
    g.gIBSCBS->gIBSUF->gDif->pDif = 10;
    g.gIBSCBS->gIBSUF->gDif->vDif = 0.01;
    g.gIBSCBS->gIBSUF->vIBSUF = 0.02;
    g.gIBSCBS->gIBSMun->pIBSMun = 0.05;
    g.gIBSCBS->gIBSMun->vIBSMun = 0.01;
    g.gIBSCBS->vIBS = 0.03;
    g.gIBSCBS->gCBS->pCBS = 0.9;
    g.gIBSCBS->gCBS->vCBS = 0.19;
    g.gIBSCBS->gTribCompraGov->pAliqIBSUF = 0.1;
    g.gIBSCBS->gTribCompraGov->vTribIBSUF = 0.02;
    g.gIBSCBS->gTribCompraGov->pAliqIBSMun = 0.05;
    g.gIBSCBS->gTribCompraGov->vTribIBSMun = 0.01;
    g.gIBSCBS->gTribCompraGov->pAliqCBS = 0.9;
    g.gIBSCBS->gTribCompraGov->vTribCBS = 0.19;
    TgIS& is = *item.imposto->IS;
    is.CSTIS = QStringLiteral("000");
    is.cClassTribIS = QStringLiteral("000001");
    is.vBCIS = 21;
    is.pIS = 1;
    is.vIS = 0.21;
    item.vItem = Currency(21.21);
    item.DFeReferenciado->chaveAcesso = QStringLiteral("35261111222333000181550010000000991123456780");
    item.DFeReferenciado->nItem = 1;
    TIBSCBSTot& t = *nfe.total->IBSCBSTot;
    t.vBCIBSCBS = 21;
    t.gIBS->gIBSUF->vIBSUF = 0.02;
    t.gIBS->gIBSMun->vIBSMun = 0.01;
    t.gIBS->vIBS = 0.03;
    t.gCBS->vCBS = 0.19;
    nfe.total->ISTot->vIS = 0.21;
    nfe.total->vNFTot = 21.21;
}

// A debit note for an advance payment, issued in contingency, with an expected delivery date.
inline void DocDebitoContingencia(TNFe& nfe)
{
    PreencherNFe(nfe, 55, 4.00);
    TIde& ide = *nfe.ide;
    ide.finNFe = TdfeFinalidadeNFe::fnDebito;
    ide.tpNFDebito = TtpNFDebito::tdPagamentoAntecipado;
    ide.tpEmis = TDODaTipoEmissao::teSVCAN;
    ide.dhCont = QDateTime(QDate(2026, 12, 17), QTime(9, 0, 0));
    ide.xJust = QStringLiteral("SEFAZ FORA DO AR PARA MANUTENCAO");
    ide.dPrevEntrega = QDate(2026, 12, 20);
    ide.gPagAntecipado->refNFe->New()->refNFe = QStringLiteral("35261111222333000181550010000000991123456780");
}

// A layout-3.10 NF-e: dates with offsets, its payment indicator in the header, and no payment group.
inline void Doc310(TNFe& nfe)
{
    PreencherNFe(nfe, 55, 3.10);
    nfe.ide->indPag = TdfeIndicadorPagamento::ipPrazo;
    nfe.ide->dSaiEnt = QDateTime(QDate(2026, 12, 18), QTime(8, 0, 0));
    nfe.dest->indIEDest = TindIEDest::inIsento;
    nfe.dest->IM = QStringLiteral("9876");
    nfe.exporta->UFSaidaPais = QStringLiteral("SP");
    nfe.exporta->xLocExporta = QStringLiteral("PORTO DE SANTOS");
    TVolCollectionItem& vol = *nfe.transp->vol->New();
    vol.qVol = 1;
    vol.esp = QStringLiteral("CAIXA");
}

// A processed document: the document and the authority's protocol under "nfeProc".
inline void DocProcessada(TNFe& nfe)
{
    PreencherNFe(nfe, 55, 4.00);
    nfe.ide->tpAmb = TDODaTipoAmbiente::taProducao;
    TProcDFe& p = *nfe.protNFe;
    p.tpAmb = TDODaTipoAmbiente::taProducao;
    p.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    p.chDFe = QStringLiteral("35261211222333000181550010000001231123456783");
    p.dhRecbto = QDateTime(QDate(2026, 12, 17), QTime(10, 31, 5));
    p.nProt = QStringLiteral("135260000000001");
    p.digVal = QStringLiteral("Mv8mVS6o7Jf3mXrqZB5Pp0i4Q1k=");
    p.cStat = 100;
    p.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
}

inline QString SchemaProc400()
{
    const QString p = PastaSchemas(QStringLiteral("PL_010_V1.30"));
    return p.isEmpty() ? p : p + QStringLiteral("/procNFe_v4.00.xsd");
}

struct FixtureLeitura {
    const char* arquivo;
    void (*preencher)(TNFe&);
    QString (*schema)();
};

inline const FixtureLeitura kFixturesLeitura[] = {
    {"nfe-400-referencias-partes.xml", DocReferenciasEPartes, Schema400},
    {"nfe-400-produtos.xml", DocProdutos, Schema400},
    {"nfe-400-impostos-cst.xml", DocImpostosCST, Schema400},
    {"nfe-400-impostos-csosn.xml", DocImpostosCSOSN, Schema400},
    {"nfe-400-servicos.xml", DocServicos, Schema400},
    {"nfe-400-fechamento.xml", DocFechamento, Schema400},
    {"nfe-400-avulsa-guia.xml", DocAvulsaEGuia, Schema400},
    {"nfe-400-reforma.xml", DocReforma, Schema400},
    {"nfe-400-debito-contingencia.xml", DocDebitoContingencia, Schema400},
    {"nfe-310.xml", Doc310, Schema310},
    {"nfeproc-400.xml", DocProcessada, SchemaProc400},
};

} // namespace nfeleitura
