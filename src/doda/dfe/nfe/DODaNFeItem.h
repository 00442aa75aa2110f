#pragma once
// The items of an NF-e or NFC-e: one TDetCollectionItem per item, owning its product (with the
// product's special groups) and its taxes. Passive objects: every owned group and list exists
// while its owner lives; amounts are Currency (four decimals), unit prices and a few rates double.
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaDFeRTC.h"
#include "doda/dfe/base/DODaNFeConversao.h"
#include "doda/dfe/base/DODaObjectList.h"
#include "platform/base/Currency.h"

#include <QDate>
#include <QString>

namespace doda {

using platform::Currency;

class TobsItem {
public:
    QString xCampo;
    QString xTexto;
};

class TCredPresumidoCollectionItem {
public:
    QString cCredPresumido;
    double pCredPresumido = 0;
    double vCredPresumido = 0;
};
using TCredPresumidoCollection = TDODaObjectList<TCredPresumidoCollectionItem>;

class TNVECollectionItem {
public:
    QString NVE;
};
using TNVECollection = TDODaObjectList<TNVECollectionItem>;

class TAdiCollectionItem {
public:
    int nAdicao = 0;
    int nSeqAdic = 0;
    QString cFabricante;
    Currency vDescDI;
    QString nDraw;
};
using TAdiCollection = TDODaObjectList<TAdiCollectionItem>;

class TDICollectionItem {
public:
    QString nDI;
    QDate dDI;
    QString xLocDesemb;
    QString UFDesemb;
    QDate dDesemb;
    TdfeTipoViaTransp tpViaTransp = TdfeTipoViaTransp::tvMaritima;
    Currency vAFRMM;
    TdfeTipoIntermedio tpIntermedio = TdfeTipoIntermedio::tiContaPropria;
    QString CNPJ;
    QString UFTerceiro;
    QString cExportador;
    TOwned<TAdiCollection> adi = std::make_unique<TAdiCollection>();
};
using TDICollection = TDODaObjectList<TDICollectionItem>;

class TdetExportCollectionItem {
public:
    QString nDraw;
    QString nRE;
    QString chNFe;
    Currency qExport;
};
using TdetExportCollection = TDODaObjectList<TdetExportCollectionItem>;

class TRastroCollectionItem {
public:
    QString nLote;
    Currency qLote;
    QDate dFab;
    QDate dVal;
    QString cAgreg;
};
using TRastroCollection = TDODaObjectList<TRastroCollectionItem>;

class TveicProd {
public:
    TdfeTipoOperacao tpOp = TdfeTipoOperacao::toVendaConcessionaria;
    QString chassi;
    QString cCor;
    QString xCor;
    QString pot;
    QString cilin;
    QString pesoL;
    QString pesoB;
    QString nSerie;
    QString tpComb;
    QString nMotor;
    QString CMT;
    QString dist;
    int anoMod = 0;
    int anoFab = 0;
    QString tpPint;
    int tpVeic = 0;
    int espVeic = 0;
    QString VIN;
    TdfeCondicaoVeiculo condVeic = TdfeCondicaoVeiculo::cvAcabado;
    QString cMod;
    QString cCorDENATRAN;
    int lota = 0;
    int tpRest = 0;
};

class TMedCollectionItem {
public:
    QString cProdANVISA;
    QString xMotivoIsencao;
    QString nLote;
    Currency qLote;
    QDate dFab;
    QDate dVal;
    Currency vPMC;
};
using TMedCollection = TDODaObjectList<TMedCollectionItem>;

class TArmaCollectionItem {
public:
    TdfeTipoArma tpArma = TdfeTipoArma::taUsoPermitido;
    QString nSerie;
    QString nCano;
    QString descr;
};
using TArmaCollection = TDODaObjectList<TArmaCollectionItem>;

class TCIDE {
public:
    Currency qBCProd;
    Currency vAliqProd;
    Currency vCIDE;
};

class TICMSComb {
public:
    Currency vBCICMS;
    Currency vICMS;
    Currency vBCICMSST;
    Currency vICMSST;
};

class TICMSInter {
public:
    Currency vBCICMSSTDest;
    Currency vICMSSTDest;
};

class TICMSCons {
public:
    Currency vBCICMSSTCons;
    Currency vICMSSTCons;
    QString UFcons;
};

class Tencerrante {
public:
    int nBico = 0;
    int nBomba = 0;
    int nTanque = 0;
    Currency vEncIni;
    Currency vEncFin;
};

class TorigCombCollectionItem {
public:
    TindImport indImport = TindImport::iiNacional;
    int cUFOrig = 0;
    Currency pOrig;
};
using TorigCombCollection = TDODaObjectList<TorigCombCollectionItem>;

class TComb {
public:
    int cProdANP = 0;
    Currency pMixGN;
    QString descANP;
    Currency pGLP;
    Currency pGNn;
    Currency pGNi;
    Currency vPart;
    QString CODIF;
    Currency qTemp;
    QString UFCons;
    TOwned<TCIDE> CIDE = std::make_unique<TCIDE>();
    TOwned<TICMSComb> ICMSComb = std::make_unique<TICMSComb>();
    TOwned<TICMSInter> ICMSInter = std::make_unique<TICMSInter>();
    TOwned<TICMSCons> ICMSCons = std::make_unique<TICMSCons>();
    TOwned<Tencerrante> encerrante = std::make_unique<Tencerrante>();
    Currency pBio;
    TOwned<TorigCombCollection> origComb = std::make_unique<TorigCombCollection>();
};

class TProd {
public:
    QString cProd;
    int nItem = 0; // 1-based; set by whoever adds the item
    QString cEAN;
    QString xProd;
    QString NCM;
    QString EXTIPI;
    QString CFOP; // set through SetCFOP
    QString uCom;
    Currency qCom;
    double vUnCom = 0;
    Currency vProd;
    QString cEANTrib;
    QString uTrib;
    Currency qTrib;
    double vUnTrib = 0;
    Currency vFrete;
    Currency vSeg;
    Currency vDesc;
    Currency vOutro;
    TdfeIndicadorTotal indTot = TdfeIndicadorTotal::itSomaTotalNFe;
    TOwned<TDICollection> DI = std::make_unique<TDICollection>();
    QString xPed;
    QString nItemPed;
    TOwned<TdetExportCollection> detExport = std::make_unique<TdetExportCollection>();
    TOwned<TRastroCollection> rastro = std::make_unique<TRastroCollection>();
    TOwned<TveicProd> veicProd = std::make_unique<TveicProd>();
    TOwned<TMedCollection> med = std::make_unique<TMedCollection>();
    TOwned<TArmaCollection> arma = std::make_unique<TArmaCollection>();
    TOwned<TComb> comb = std::make_unique<TComb>();
    QString nRECOPI;
    QString nFCI;
    TOwned<TNVECollection> NVE = std::make_unique<TNVECollection>();
    QString CEST;
    TdfeIndEscala indEscala = TdfeIndEscala::ieNenhum;
    QString CNPJFab;
    QString cBenef;
    QString cBarra;
    QString cBarraTrib;
    TOwned<TCredPresumidoCollection> gCred = std::make_unique<TCredPresumidoCollection>();
    TIndicadorEx indBemMovelUsado = TIndicadorEx::tieNenhum;
    TTpCredPresIBSZFM tpCredPresIBSZFM = TTpCredPresIBSZFM::tcpNenhum;

    // Stores the text unchanged, blanks included.
    void SetCFOP(const QString& valor) { CFOP = valor; }
};

// The ICMS of the item: the fields of every ICMS group; CST or CSOSN says which group applies
// (cstPart10/cstPart90 the sharing group, cstRep41/cstRep60 the ST-transfer group).
class TICMS {
public:
    TOrigemMercadoria orig = TOrigemMercadoria{};
    TCSTIcms CST = TCSTIcms{};
    TCSOSNIcms CSOSN = TCSOSNIcms{};
    TdfeDeterminacaoBaseIcms modBC = TdfeDeterminacaoBaseIcms::dbiMargemValorAgregado;
    Currency pRedBC;
    Currency vBC;
    Currency pICMS;
    Currency vICMS;
    TdfeDeterminacaoBaseIcmsST modBCST = TdfeDeterminacaoBaseIcmsST::dbisPrecoTabelado;
    Currency pMVAST;
    Currency pRedBCST;
    Currency vBCST;
    Currency pICMSST;
    Currency vICMSST;
    QString UFST;
    Currency pBCOp;
    Currency vBCSTRet;
    Currency vICMSSTRet;
    TdfeMotivoDesoneracaoICMS motDesICMS = TdfeMotivoDesoneracaoICMS{};
    Currency pCredSN;
    Currency vCredICMSSN;
    Currency vBCSTDest;
    Currency vICMSSTDest;
    Currency vICMSDeson;
    Currency vICMSOp;
    Currency pDif;
    Currency vICMSDif;
    Currency vBCFCP;
    Currency pFCP;
    Currency vFCP;
    Currency vBCFCPST;
    Currency pFCPST;
    Currency vFCPST;
    Currency vBCFCPSTRet;
    Currency pFCPSTRet;
    Currency vFCPSTRet;
    Currency pST;
    Currency pRedBCEfet;
    Currency vBCEfet;
    Currency pICMSEfet;
    Currency vICMSEfet;
    Currency vICMSSubstituto;
    Currency vICMSSTDeson;
    TdfeMotivoDesoneracaoICMS motDesICMSST = TdfeMotivoDesoneracaoICMS{};
    Currency vFCPDif;
    Currency vFCPEfet;
    Currency pFCPDif;
    Currency adRemICMS;
    Currency vICMSMono;
    Currency adRemICMSReten;
    Currency vICMSMonoReten;
    Currency vICMSMonoDif;
    Currency qBCMonoDif;
    Currency adRemICMSDif;
    Currency adRemICMSRet;
    Currency vICMSMonoRet;
    Currency qBCMono;
    Currency qBCMonoReten;
    Currency pRedAdRem;
    TmotRedAdRem motRedAdRem = TmotRedAdRem::motTranspColetivo;
    Currency vICMSMonoOp;
    Currency qBCMonoRet;
    TIndicadorEx indDeduzDeson = TIndicadorEx::tieNenhum;
    QString cBenefRBC;
};

class TIPI {
public:
    QString clEnq;
    QString CNPJProd;
    QString cSelo;
    int qSelo = 0;
    QString cEnq;
    TdfeCstIpi CST = TdfeCstIpi::ipi00;
    Currency vBC;
    Currency qUnid;
    Currency vUnid;
    Currency pIPI;
    Currency vIPI;
};

class TII {
public:
    Currency vBC;
    Currency vDespAdu;
    Currency vII;
    Currency vIOF;
};

class TPIS {
public:
    TCSTPis CST = TCSTPis{};
    Currency vBC;
    Currency pPIS;
    Currency vPIS;
    Currency qBCProd;
    Currency vAliqProd;
};

class TPISST {
public:
    Currency vBC;
    Currency pPIS;
    Currency qBCProd;
    Currency vAliqProd;
    Currency vPIS;
    TdfeIndSomaPISST indSomaPISST = TdfeIndSomaPISST::ispNenhum;
};

class TCOFINS {
public:
    TCSTCofins CST = TCSTCofins{};
    Currency vBC;
    Currency pCOFINS;
    Currency vCOFINS;
    Currency vAliqProd;
    Currency qBCProd;
};

class TCOFINSST {
public:
    Currency vBC;
    Currency pCOFINS;
    Currency qBCProd;
    Currency vAliqProd;
    Currency vCOFINS;
    TdfeIndSomaCOFINSST indSomaCOFINSST = TdfeIndSomaCOFINSST::iscNenhum;
};

class TISSQN {
public:
    Currency vBC;
    Currency vAliq;
    Currency vISSQN;
    int cMunFG = 0;
    QString cListServ;
    TdfeSitTribISSQN cSitTrib = TdfeSitTribISSQN::sitVazio;
    Currency vDeducao;
    Currency vOutro;
    Currency vDescIncond;
    Currency vDescCond;
    Currency vISSRet;
    TdfeindISS indISS = TdfeindISS::iiExigivel;
    QString cServico;
    int cMun = 0;
    int cPais = 0;
    QString nProcesso;
    TindIncentivo indIncentivo = TindIncentivo::iiSim;
};

class TICMSUFDest {
public:
    Currency vBCUFDest;
    Currency vBCFCPUFDest;
    Currency pFCPUFDest;
    Currency pICMSUFDest;
    Currency pICMSInter;
    Currency pICMSInterPart;
    Currency vFCPUFDest;
    Currency vICMSUFDest;
    Currency vICMSUFRemet;
};

class TImposto {
public:
    Currency vTotTrib;
    TOwned<TICMS> ICMS = std::make_unique<TICMS>();
    TOwned<TIPI> IPI = std::make_unique<TIPI>();
    TOwned<TII> II = std::make_unique<TII>();
    TOwned<TPIS> PIS = std::make_unique<TPIS>();
    TOwned<TPISST> PISST = std::make_unique<TPISST>();
    TOwned<TCOFINS> COFINS = std::make_unique<TCOFINS>();
    TOwned<TCOFINSST> COFINSST = std::make_unique<TCOFINSST>();
    TOwned<TISSQN> ISSQN = std::make_unique<TISSQN>();
    TOwned<TICMSUFDest> ICMSUFDest = std::make_unique<TICMSUFDest>();
    TOwned<TgIS> IS = std::make_unique<TgIS>();
    TOwned<TIBSCBS> IBSCBS = std::make_unique<TIBSCBS>();
};

class TDetCollectionItem {
public:
    TOwned<TProd> prod = std::make_unique<TProd>();
    TOwned<TImposto> imposto = std::make_unique<TImposto>();
    Currency pDevol;
    Currency vIPIDevol;
    QString infAdProd;
    TOwned<TobsItem> obsCont = std::make_unique<TobsItem>();
    TOwned<TobsItem> obsFisco = std::make_unique<TobsItem>();
    Currency vItem;
    TOwned<TDFeReferenciado> DFeReferenciado = std::make_unique<TDFeReferenciado>();
};
using TDetCollection = TDODaObjectList<TDetCollectionItem>;

} // namespace doda
