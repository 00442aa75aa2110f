#pragma once
// TNFe: one NF-e (model 55) or NFC-e (model 65) in memory, every group of the national layout 4.00
// with the fields of the older layouts kept. The fiscal records fill it, the NF-e writer turns it
// into XML, the reader fills it back and the DANFE layouts print from it. The model is passive:
// the constructors build the whole tree and set a handful of defaults; nothing validates or
// formats here. Every owned group and collection exists while the document lives, so a user
// reaches, say, the issuer's street as nfe.emit->enderEmit->xLgr without checks.
#include "doda/dfe/base/DODaDFeComumProc.h"
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/dfe/nfe/DODaNFeItem.h"

#include <QDateTime>
#include <QTime>

namespace doda {

class TinfNFe {
public:
    QString Id;
    double versao = 0; // 4 for layout 4.00
};

class TRefNF {
public:
    int cUF = 0;
    QString AAMM;
    QString CNPJ;
    int mod = 0;
    int serie = 0;
    int nNF = 0;
};

class TRefECF {
public:
    TdfeECFModRef mod = TdfeECFModRef::ECFModRefVazio;
    QString nECF;
    QString nCOO;
};

class TRefNFP {
public:
    int cUF = 0;
    QString AAMM;
    QString CNPJCPF;
    QString IE;
    QString mod;
    int serie = 0;
    int nNF = 0;
};

class TNFrefCollectionItem {
public:
    QString refNFe;
    QString refNFeSig;
    QString refCTe;
    TOwned<TRefNF> refNF = std::make_unique<TRefNF>();
    TOwned<TRefECF> refECF = std::make_unique<TRefECF>();
    TOwned<TRefNFP> refNFP = std::make_unique<TRefNFP>();
};
using TNFrefCollection = TDODaObjectList<TNFrefCollectionItem>;

class TIde {
public:
    int cUF = 0;
    int cNF = 0;
    QString natOp;
    TdfeIndicadorPagamento indPag = TdfeIndicadorPagamento::ipVista;
    int mod = 0;
    int serie = 0;
    int nNF = 0;
    QDateTime dEmi;
    QDateTime dSaiEnt;
    QTime hSaiEnt;
    TTipoNFe tpNF = TTipoNFe::tnEntrada;
    TdfeDestinoOperacao idDest = TdfeDestinoOperacao::doInterna;
    int cMunFG = 0;
    TOwned<TNFrefCollection> NFref = std::make_unique<TNFrefCollection>();
    TDODaTipoImpressao tpImp = TDODaTipoImpressao{};
    TDODaTipoEmissao tpEmis = TDODaTipoEmissao{};
    int cDV = 0;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    TdfeFinalidadeNFe finNFe = TdfeFinalidadeNFe::fnNormal;
    TdfeConsumidorFinal indFinal = TdfeConsumidorFinal::cfNao;
    TdfePresencaComprador indPres = TdfePresencaComprador::pcNao;
    TindIntermed indIntermed = TindIntermed::iiSemOperacao;
    TDODaProcessoEmissao procEmi = TDODaProcessoEmissao{};
    QString verProc;
    QDateTime dhCont;
    QString xJust;
    int cMunFGIBS = 0;
    TtpNFDebito tpNFDebito = TtpNFDebito::tdNenhum;
    TtpNFCredito tpNFCredito = TtpNFCredito::tcNenhum;
    TOwned<TgCompraGov> gCompraGov = std::make_unique<TgCompraGov>();
    TOwned<TgPagAntecipado> gPagAntecipado = std::make_unique<TgPagAntecipado>();
    QDate dPrevEntrega;
    QString cIndOp;
};

// The address of the issuer and, with the same fields and defaults, of the recipient.
class TenderEmit {
public:
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString UF;
    int CEP = 0;
    int cPais = 1058;
    QString xPais = QStringLiteral("BRASIL");
    QString fone;
};

class TEnderDest : public TenderEmit {};

class TEmit {
public:
    QString CNPJCPF;
    QString xNome;
    QString xFant;
    TOwned<TenderEmit> enderEmit = std::make_unique<TenderEmit>();
    QString IE;
    QString IEST;
    QString IM;
    QString CNAE;
    TdfeCRT CRT = TdfeCRT::crtRegimeNormal;
    QString ISUFEmit;
};

class TAvulsa {
public:
    QString CNPJ;
    QString xOrgao;
    QString matr;
    QString xAgente;
    QString fone;
    QString UF;
    QString nDAR;
    QDate dEmi;
    Currency vDAR;
    QString repEmi;
    QDate dPag;
};

class TDest {
public:
    QString CNPJCPF;
    QString idEstrangeiro;
    QString xNome;
    TOwned<TEnderDest> enderDest = std::make_unique<TEnderDest>();
    TindIEDest indIEDest = TindIEDest::inContribuinte;
    QString IE;
    QString ISUF;
    QString IM;
    QString email;
};

// The pick-up place and, with the same fields, the delivery place.
class TRetirada {
public:
    QString CNPJCPF;
    QString xNome;
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString UF;
    int CEP = 0;
    int cPais = 0;
    QString xPais;
    QString fone;
    QString email;
    QString IE;
};

class TEntrega : public TRetirada {};

class TautXMLCollectionItem {
public:
    QString CNPJCPF;
};
using TautXMLCollection = TDODaObjectList<TautXMLCollectionItem>;

class TICMSTot {
public:
    Currency vBC;
    Currency vICMS;
    Currency vICMSDeson;
    Currency vFCPUFDest;
    Currency vICMSUFDest;
    Currency vICMSUFRemet;
    Currency vFCP;
    Currency vBCST;
    Currency vST;
    Currency vFCPST;
    Currency vFCPSTRet;
    Currency vProd;
    Currency vFrete;
    Currency vSeg;
    Currency vDesc;
    Currency vII;
    Currency vIPI;
    Currency vIPIDevol;
    Currency vPIS;
    Currency vCOFINS;
    Currency vOutro;
    Currency vNF;
    Currency vTotTrib;
    Currency vICMSMono;
    Currency vICMSMonoReten;
    Currency vICMSMonoRet;
    Currency qBCMono;
    Currency qBCMonoReten;
    Currency qBCMonoRet;
};

class TISSQNtot {
public:
    Currency vServ;
    Currency vBC;
    Currency vISS;
    Currency vPIS;
    Currency vCOFINS;
    QDate dCompet;
    Currency vDeducao;
    Currency vOutro;
    Currency vDescIncond;
    Currency vDescCond;
    Currency vISSRet;
    TRegTribISSQN cRegTrib = TRegTribISSQN{};
};

class TretTrib {
public:
    Currency vRetPIS;
    Currency vRetCOFINS;
    Currency vRetCSLL;
    Currency vBCIRRF;
    Currency vIRRF;
    Currency vBCRetPrev;
    Currency vRetPrev;
};

class TTotal {
public:
    TOwned<TICMSTot> ICMSTot = std::make_unique<TICMSTot>();
    TOwned<TISSQNtot> ISSQNtot = std::make_unique<TISSQNtot>();
    TOwned<TretTrib> retTrib = std::make_unique<TretTrib>();
    TOwned<TISTot> ISTot = std::make_unique<TISTot>();
    TOwned<TIBSCBSTot> IBSCBSTot = std::make_unique<TIBSCBSTot>();
    double vNFTot = 0; // including IBS, CBS and IS charged outside the price
};

class TTransporta {
public:
    QString CNPJCPF;
    QString xNome;
    QString IE;
    QString xEnder;
    QString xMun;
    QString UF;
};

class TretTransp {
public:
    Currency vServ;
    Currency vBCRet;
    Currency pICMSRet;
    Currency vICMSRet;
    QString CFOP;
    int cMunFG = 0;
};

class TveicTransp {
public:
    QString placa;
    QString UF;
    QString RNTC;
};

class TReboqueCollectionItem : public TveicTransp {};
using TReboqueCollection = TDODaObjectList<TReboqueCollectionItem>;

class TLacresCollectionItem {
public:
    QString nLacre;
};
using TLacresCollection = TDODaObjectList<TLacresCollectionItem>;

class TVolCollectionItem {
public:
    int qVol = 0;
    QString esp;
    QString marca;
    QString nVol;
    Currency pesoL;
    Currency pesoB;
    TOwned<TLacresCollection> lacres = std::make_unique<TLacresCollection>();
};
using TVolCollection = TDODaObjectList<TVolCollectionItem>;

class TTransp {
public:
    TdfeModalidadeFrete modFrete = TdfeModalidadeFrete::mfContaEmitente;
    TOwned<TTransporta> transporta = std::make_unique<TTransporta>();
    TOwned<TretTransp> retTransp = std::make_unique<TretTransp>();
    TOwned<TveicTransp> veicTransp = std::make_unique<TveicTransp>();
    TOwned<TVolCollection> vol = std::make_unique<TVolCollection>();
    TOwned<TReboqueCollection> reboque = std::make_unique<TReboqueCollection>();
    QString vagao;
    QString balsa;
};

class TFat {
public:
    QString nFat;
    Currency vOrig;
    Currency vDesc;
    Currency vLiq;
};

class TDupCollectionItem {
public:
    QString nDup;
    QDate dVenc;
    Currency vDup;
};
using TDupCollection = TDODaObjectList<TDupCollectionItem>;

class TCobr {
public:
    TOwned<TFat> fat = std::make_unique<TFat>();
    TOwned<TDupCollection> dup = std::make_unique<TDupCollection>();
};

// One payment (detPag with the card group folded in).
class TpagCollectionItem {
public:
    TdfeFormaPagamento tPag = TdfeFormaPagamento{};
    QString xPag;
    Currency vPag;
    TtpIntegra tpIntegra = TtpIntegra::tiNaoInformado;
    QString CNPJ;
    // 255: no card brand (its code is the empty text).
    TdfeBandeiraCartao tBand = static_cast<TdfeBandeiraCartao>(255);
    QString cAut;
    TdfeIndicadorPagamento indPag = TdfeIndicadorPagamento::ipNenhum;
    QDate dPag;
    QString CNPJPag;
    QString UFPag;
    QString CNPJReceb;
    QString idTermPag;
};

// The payments, plus the change given.
class TpagCollection : public TDODaObjectList<TpagCollectionItem> {
public:
    Currency vTroco;
};

class TinfIntermed {
public:
    QString CNPJ;
    QString idCadIntTran;
};

class TobsContCollectionItem {
public:
    QString xCampo;
    QString xTexto;
};
using TobsContCollection = TDODaObjectList<TobsContCollectionItem>;

class TobsFiscoCollectionItem {
public:
    QString xCampo;
    QString xTexto;
};
using TobsFiscoCollection = TDODaObjectList<TobsFiscoCollectionItem>;

class TprocRefCollectionItem {
public:
    QString nProc;
    TdfeIndProc indProc = TdfeIndProc::ipSEFAZ;
    TtpAto tpAto = TtpAto::taNenhum;
};
using TprocRefCollection = TDODaObjectList<TprocRefCollectionItem>;

class TInfAdic {
public:
    QString infAdFisco;
    QString infCpl;
    TOwned<TobsContCollection> obsCont = std::make_unique<TobsContCollection>();
    TOwned<TobsFiscoCollection> obsFisco = std::make_unique<TobsFiscoCollection>();
    TOwned<TprocRefCollection> procRef = std::make_unique<TprocRefCollection>();
};

class TExporta {
public:
    QString UFEmbarq;   // layouts before 3.10
    QString xLocEmbarq; // layouts before 3.10
    QString UFSaidaPais;
    QString xLocExporta;
    QString xLocDespacho;
};

class TCompra {
public:
    QString xNEmp;
    QString xPed;
    QString xCont;
};

class TForDiaCollectionItem {
public:
    int dia = 0;
    Currency qtde;
};
using TForDiaCollection = TDODaObjectList<TForDiaCollectionItem>;

class TDeducCollectionItem {
public:
    QString xDed;
    Currency vDed;
};
using TDeducCollection = TDODaObjectList<TDeducCollectionItem>;

class Tcana {
public:
    QString safra;
    QString ref;
    TOwned<TForDiaCollection> forDia = std::make_unique<TForDiaCollection>();
    double qTotMes = 0;
    double qTotAnt = 0;
    double qTotGer = 0;
    TOwned<TDeducCollection> deduc = std::make_unique<TDeducCollection>();
    Currency vFor;
    Currency vTotDed;
    Currency vLiqFor;
};

class TinfNFeSupl {
public:
    QString qrCode;
    QString urlChave;
};

class TinfRespTec {
public:
    QString CNPJ;
    QString xContato;
    QString email;
    QString fone;
    int idCSRT = 0;
    QString hashCSRT;
};

class TdefensivoCollectionItem {
public:
    QString nReceituario;
    QString CPFRespTec;
};

class TdefensivoCollection : public TDODaObjectList<TdefensivoCollectionItem> {
public:
    TdefensivoCollectionItem* Add() { return New(); }
};

class TguiaTransito {
public:
    QString UFGuia;
    TtpGuia tpGuia = TtpGuia::tpgNenhum;
    QString serieGuia;
    QString nGuia;
};

class Tagropecuario {
public:
    TOwned<TdefensivoCollection> defensivo = std::make_unique<TdefensivoCollection>();
    TOwned<TguiaTransito> guiaTransito = std::make_unique<TguiaTransito>();
};

class TinfPAA {
public:
    QString CNPJPAA;
    QString SignatureValue;
    QString Modulus;
    QString Exponent;
};

// The document root.
class TNFe {
public:
    TNFe() = default;
    TNFe(const TNFe&) = delete;
    TNFe& operator=(const TNFe&) = delete;

    TOwned<TinfNFe> infNFe = std::make_unique<TinfNFe>();
    TOwned<TIde> ide = std::make_unique<TIde>();
    TOwned<TEmit> emit = std::make_unique<TEmit>();
    TOwned<TAvulsa> avulsa = std::make_unique<TAvulsa>();
    TOwned<TDest> dest = std::make_unique<TDest>();
    TOwned<TRetirada> retirada = std::make_unique<TRetirada>();
    TOwned<TEntrega> entrega = std::make_unique<TEntrega>();
    TOwned<TautXMLCollection> autXML = std::make_unique<TautXMLCollection>();
    TOwned<TDetCollection> det = std::make_unique<TDetCollection>();
    TOwned<TTotal> total = std::make_unique<TTotal>();
    TOwned<TCobr> cobr = std::make_unique<TCobr>();
    TOwned<TpagCollection> pag = std::make_unique<TpagCollection>();
    TOwned<TTransp> transp = std::make_unique<TTransp>();
    TOwned<TinfIntermed> infIntermed = std::make_unique<TinfIntermed>();
    TOwned<TInfAdic> infAdic = std::make_unique<TInfAdic>();
    TOwned<TExporta> exporta = std::make_unique<TExporta>();
    TOwned<TCompra> compra = std::make_unique<TCompra>();
    TOwned<Tcana> cana = std::make_unique<Tcana>();
    TOwned<TinfNFeSupl> infNFeSupl = std::make_unique<TinfNFeSupl>();
    TOwned<TSignature> Signature = std::make_unique<TSignature>();
    TOwned<TProcDFe> protNFe = std::make_unique<TProcDFe>();
    TOwned<TinfRespTec> infRespTec = std::make_unique<TinfRespTec>();
    TOwned<Tagropecuario> agropecuario = std::make_unique<Tagropecuario>();
    TOwned<TinfPAA> infPAA = std::make_unique<TinfPAA>();
};

} // namespace doda
