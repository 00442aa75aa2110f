#pragma once
// TCTe: one transport document in memory, of any of the four kinds (CT-e 57, CT-e OS 67, GTV-e 64
// and the simplified CT-e). Fields are named as the XML elements that carry them. The model holds
// data only: every group exists from the owner's construction to its destruction, every list owns
// its items and adds them through New, and a new object has empty texts, zero numbers, null
// dates and every enumeration at its first value unless a default below says otherwise. What is
// written or read, and when, is the writer's and the reader's business.
//
// Amounts and most rates are platform::Currency (four decimals, exact); the IBS/CBS groups are
// the shared tax-reform groups (doubles). Dates are QDate, date-times QDateTime, times QTime; a
// null value means "not set".
#include "doda/dfe/base/DODaDFeRTC.h"
#include "doda/dfe/base/DODaObjectList.h"
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/dfe/cte/DODaCTeConversao.h"
#include "doda/dfe/cte/DODaCTeProc.h"
#include "platform/base/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace doda::cte {

using platform::Currency;
template <class T>
using TLista = TDODaObjectList<T>;

// Identification ---------------------------------------------------------------------------------

class TInfCTe {
public:
    QString Id;         // "CTe" + the 44-digit key
    double versao = 0;  // layout version, such as 4.00
};

class TToma03 {
public:
    TdcteTomador toma = TdcteTomador::tmRemetente;
};

class TEndereco {
public:
    QString xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun;
    int CEP = 0;
    QString UF;
    int cPais = 0;
    QString xPais;
};

class TEnderEmit {
public:
    QString xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun;
    int CEP = 0;
    QString UF;
    QString fone;
};

class TToma4 {
public:
    TdcteTomador toma = TdcteTomador::tmRemetente;
    QString CNPJCPF, IE, xNome, xFant, fone;
    TOwned<TEndereco> enderToma = std::make_unique<TEndereco>();
    QString email;
};

class TinfPercursoCollectionItem {
public:
    QString UFPer;
};
using TinfPercursoCollection = TLista<TinfPercursoCollectionItem>;

class TrefDFeCollectionItem {
public:
    QString refDFeAnt;
};
using TrefDFeCollection = TLista<TrefDFeCollectionItem>;

class TgCompraGovReduzido {
public:
    TtpEnteGov tpEnteGov = TtpEnteGov::tcgNenhum;
    double pRedutor = 0;
    TtpOperGov tpOperGov = TtpOperGov::togNenhum;
    TOwned<TrefDFeCollection> refDFe = std::make_unique<TrefDFeCollection>();
};

class TIde {
public:
    int cUF = 0;
    int cCT = 0;
    int CFOP = 0;
    QString natOp;
    TdcteFormaPagamento forPag = TdcteFormaPagamento::fpPago;
    int mod = 0;
    int serie = 0;
    int nCT = 0;
    QDateTime dhEmi;
    TDODaTipoImpressao tpImp = TDODaTipoImpressao::tiSemGeracao;
    TDODaTipoEmissao tpEmis = TDODaTipoEmissao::teNormal;
    int cDV = 0;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    TdcteTipoCTe tpCTe = TdcteTipoCTe::tcNormal;
    TDODaProcessoEmissao procEmi = TDODaProcessoEmissao::peAplicativoContribuinte;
    QString verProc;
    TIndicador indGlobalizado = TIndicador::tiNao;
    QString refCTE;
    int cMunEnv = 0;
    QString xMunEnv, UFEnv;
    TModal modal = TModal::mdRodoviario;
    TdcteTipoServico tpServ = TdcteTipoServico::tsNormal;
    int cMunIni = 0;
    QString xMunIni, UFIni;
    int cMunFim = 0;
    QString xMunFim, UFFim;
    TdcteRetira retira = TdcteRetira::rtSim;
    QString xDetRetira;
    TindIEDest indIEToma = TindIEDest::inContribuinte;
    QDateTime dhSaidaOrig;
    QDateTime dhChegadaDest;
    TOwned<TToma03> toma03 = std::make_unique<TToma03>();
    TOwned<TToma4> toma4 = std::make_unique<TToma4>();
    TOwned<TinfPercursoCollection> infPercurso = std::make_unique<TinfPercursoCollection>();
    QDateTime dhCont;
    QString xJust;
    TOwned<TgCompraGovReduzido> gCompraGov = std::make_unique<TgCompraGovReduzido>();
};

// Complement ---------------------------------------------------------------------------------------

class TPassCollectionItem {
public:
    QString xPass;
};
using TPassCollection = TLista<TPassCollectionItem>;

class TFluxo {
public:
    QString xOrig;
    TOwned<TPassCollection> pass = std::make_unique<TPassCollection>();
    QString xDest, xRota;
};

class TSemData {
public:
    TdcteTipoDataPeriodo tpPer = TdcteTipoDataPeriodo::tdSemData;
};
class TComData {
public:
    TdcteTipoDataPeriodo tpPer = TdcteTipoDataPeriodo::tdSemData;
    QDate dProg;
};
class TNoPeriodo {
public:
    TdcteTipoDataPeriodo tpPer = TdcteTipoDataPeriodo::tdSemData;
    QDate dIni, dFim;
};
class TSemHora {
public:
    TdcteTipoHorarioIntervalo tpHor = TdcteTipoHorarioIntervalo::thSemHorario;
};
class TComHora {
public:
    TdcteTipoHorarioIntervalo tpHor = TdcteTipoHorarioIntervalo::thSemHorario;
    QTime hProg;
};
class TNoInter {
public:
    TdcteTipoHorarioIntervalo tpHor = TdcteTipoHorarioIntervalo::thSemHorario;
    QTime hIni, hFim;
};

// The programmed delivery: TipoData and TipoHora say which date group and which hour group the
// document carries (none for tdNaoInformado / thNaoInformado).
class TEntrega {
public:
    TdcteTipoDataPeriodo TipoData = TdcteTipoDataPeriodo::tdSemData;
    TdcteTipoHorarioIntervalo TipoHora = TdcteTipoHorarioIntervalo::thSemHorario;
    TOwned<TSemData> semData = std::make_unique<TSemData>();
    TOwned<TComData> comData = std::make_unique<TComData>();
    TOwned<TNoPeriodo> noPeriodo = std::make_unique<TNoPeriodo>();
    TOwned<TSemHora> semHora = std::make_unique<TSemHora>();
    TOwned<TComHora> comHora = std::make_unique<TComHora>();
    TOwned<TNoInter> noInter = std::make_unique<TNoInter>();
};

class TObsContCollectionItem {
public:
    QString xCampo, xTexto;
};
using TObsContCollection = TLista<TObsContCollectionItem>;

class TCompl {
public:
    QString xCaracAd, xCaracSer, xEmi;
    TOwned<TFluxo> fluxo = std::make_unique<TFluxo>();
    TOwned<TEntrega> Entrega = std::make_unique<TEntrega>();
    QString origCalc, destCalc, xObs;
    TOwned<TObsContCollection> ObsCont = std::make_unique<TObsContCollection>();
    TOwned<TObsContCollection> ObsFisco = std::make_unique<TObsContCollection>();
};

// Parties ------------------------------------------------------------------------------------------

class TEmit {
public:
    QString CNPJCPF, IE, IEST, xNome, xFant;
    TOwned<TEnderEmit> enderEmit = std::make_unique<TEnderEmit>();
    TCRT CRT = TCRT::crtNenhum;
    QString ISUFEmit;
};

class TToma {
public:
    QString CNPJCPF, IE, xNome, xFant, fone;
    TOwned<TEndereco> enderToma = std::make_unique<TEndereco>();
    QString email;
    TdcteTomador toma = TdcteTomador::tmRemetente;
    TindIEDest indIEToma = TindIEDest::inContribuinte;
};

// Places of older layouts that nothing reads or fills.
class TLocColeta {};
class TLocEnt {};

class TRem {
public:
    QString CNPJCPF, IE, xNome, xFant, fone;
    TOwned<TEndereco> enderReme = std::make_unique<TEndereco>();
    QString email;
    TOwned<TLocColeta> locColeta = std::make_unique<TLocColeta>();
};

class TExped {
public:
    QString CNPJCPF, IE, xNome, fone;
    TOwned<TEndereco> enderExped = std::make_unique<TEndereco>();
    QString email;
};

class TReceb {
public:
    QString CNPJCPF, IE, xNome, fone;
    TOwned<TEndereco> enderReceb = std::make_unique<TEndereco>();
    QString email;
};

class TDest {
public:
    QString CNPJCPF, IE, xNome, fone, ISUF;
    TOwned<TEndereco> enderDest = std::make_unique<TEndereco>();
    QString email;
    TOwned<TLocEnt> locEnt = std::make_unique<TLocEnt>();
};

// Values and taxes ---------------------------------------------------------------------------------

class TCompCollectionItem {
public:
    QString xNome;
    Currency vComp;
};
using TCompCollection = TLista<TCompCollectionItem>;

class TVPrest {
public:
    Currency vTPrest, vRec;
    TOwned<TCompCollection> Comp = std::make_unique<TCompCollection>();
};

class TCST00 {
public:
    TCSTIcms CST = TCSTIcms::cst00;
    Currency vBC, pICMS, vICMS;
};
class TCST20 {
public:
    TCSTIcms CST = TCSTIcms::cst20;
    Currency pRedBC, vBC, pICMS, vICMS, vICMSDeson;
    QString cBenef;
};
class TCST45 {
public:
    TCSTIcms CST = TCSTIcms::cst40;
    Currency vICMSDeson;
    QString cBenef;
};
class TCST60 {
public:
    TCSTIcms CST = TCSTIcms::cst60;
    Currency vBCSTRet, vICMSSTRet, pICMSSTRet, vCred, vICMSDeson;
    QString cBenef;
};
class TCST90 {
public:
    TCSTIcms CST = TCSTIcms::cst90;
    Currency pRedBC, vBC, pICMS, vICMS, vCred, vICMSDeson;
    QString cBenef;
};
class TICMSOutraUF {
public:
    TCSTIcms CST = TCSTIcms::cst90;
    Currency pRedBCOutraUF, vBCOutraUF, pICMSOutraUF, vICMSOutraUF, vICMSDeson;
    QString cBenef;
};
class TICMSSN {
public:
    TCSTIcms CST = TCSTIcms::cst90;
    int indSN = 0;
};

// SituTrib says which group the document carries; the others stay present and empty.
class TICMS {
public:
    TCSTIcms SituTrib = TCSTIcms::cstVazio;
    TOwned<TCST00> ICMS00 = std::make_unique<TCST00>();
    TOwned<TCST20> ICMS20 = std::make_unique<TCST20>();
    TOwned<TCST45> ICMS45 = std::make_unique<TCST45>();
    TOwned<TCST60> ICMS60 = std::make_unique<TCST60>();
    TOwned<TCST90> ICMS90 = std::make_unique<TCST90>();
    TOwned<TICMSOutraUF> ICMSOutraUF = std::make_unique<TICMSOutraUF>();
    TOwned<TICMSSN> ICMSSN = std::make_unique<TICMSSN>();
};

class TICMSUFFim {
public:
    Currency vBCUFFim, pFCPUFFim, pICMSUFFim, pICMSInter, pICMSInterPart, vFCPUFFim, vICMSUFFim, vICMSUFIni;
};

class TinfTribFed {
public:
    Currency vPIS, vCOFINS, vIR, vINSS, vCSLL;
};

// The IBS/CBS group of the document: the shared tax-reform subgroups (each of gIBSUF, gIBSMun and
// gCBS owns its own gDif, gDevTrib and gRed).
class TIBSCBS {
public:
    TCSTIBSCBS CST = TCSTIBSCBS::cstNenhum;
    QString cClassTrib;
    TIndicadorEx indDoacao = TIndicadorEx::tieNenhum;
    TOwned<TgIBSCBS> gIBSCBS = std::make_unique<TgIBSCBS>();
    TOwned<TgEstornoCred> gEstornoCred = std::make_unique<TgEstornoCred>();
};

class TImp {
public:
    TOwned<TICMS> ICMS = std::make_unique<TICMS>();
    Currency vTotTrib;
    QString infAdFisco;
    TOwned<TICMSUFFim> ICMSUFFim = std::make_unique<TICMSUFFim>();
    TOwned<TinfTribFed> infTribFed = std::make_unique<TinfTribFed>();
    TOwned<TIBSCBS> IBSCBS = std::make_unique<TIBSCBS>();
    double vTotDFe = 0;
};

class Ttotal {
public:
    Currency vTPrest, vTRec;
};

class TautXMLCollectionItem {
public:
    QString CNPJCPF;
};
using TautXMLCollection = TLista<TautXMLCollectionItem>;

class TinfRespTec {
public:
    QString CNPJ, xContato, email, fone;
    int idCSRT = 0;
    QString hashCSRT;
};

class TinfCTeSupl {
public:
    QString qrCodCTe;
};

// Cargo and carried documents ----------------------------------------------------------------------

class TInfQCollectionItem {
public:
    TUnidMed cUnid = TUnidMed::uM3;
    QString tpMed;
    Currency qCarga;
};
using TInfQCollection = TLista<TInfQCollectionItem>;

class TInfCarga {
public:
    Currency vCarga;
    QString proPred, xOutCat;
    TOwned<TInfQCollection> infQ = std::make_unique<TInfQCollection>();
    Currency vCargaAverb;
};

class TLacreCollectionItem {
public:
    QString nLacre;
};
using TLacreCollection = TLista<TLacreCollectionItem>;

class TinfUnidCargaCollectionItem {
public:
    TUnidCarga tpUnidCarga = TUnidCarga::ucContainer;
    QString idUnidCarga;
    TOwned<TLacreCollection> lacUnidCarga = std::make_unique<TLacreCollection>();
    double qtdRat = 0;
};
using TinfUnidCargaCollection = TLista<TinfUnidCargaCollectionItem>;

class TinfUnidTranspCollectionItem {
public:
    TUnidTransp tpUnidTransp = TUnidTransp::utRodoTracao;
    QString idUnidTransp;
    TOwned<TLacreCollection> lacUnidTransp = std::make_unique<TLacreCollection>();
    TOwned<TinfUnidCargaCollection> infUnidCarga = std::make_unique<TinfUnidCargaCollection>();
    double qtdRat = 0;
};
using TinfUnidTranspCollection = TLista<TinfUnidTranspCollectionItem>;

class TInfNFCollectionItem {
public:
    QString nRoma, nPed;
    TdcteModeloNF mod = TdcteModeloNF::moNF011AAvulsa;
    QString serie, nDoc;
    QDate dEmi;
    Currency vBC, vICMS, vBCST, vST, vProd, vNF;
    int nCFOP = 0;
    Currency nPeso;
    QString PIN;
    QDate dPrev;
    TOwned<TinfUnidTranspCollection> infUnidTransp = std::make_unique<TinfUnidTranspCollection>();
    TOwned<TinfUnidCargaCollection> infUnidCarga = std::make_unique<TinfUnidCargaCollection>();
};
using TInfNFCollection = TLista<TInfNFCollectionItem>;

class TInfNFeCollectionItem {
public:
    QString chave, PIN;
    QDate dPrev;
    TOwned<TinfUnidTranspCollection> infUnidTransp = std::make_unique<TinfUnidTranspCollection>();
    TOwned<TinfUnidCargaCollection> infUnidCarga = std::make_unique<TinfUnidCargaCollection>();
};
using TInfNFeCollection = TLista<TInfNFeCollectionItem>;

class TInfOutrosCollectionItem {
public:
    TdcteTipoDocumento tpDoc = TdcteTipoDocumento::tdDeclaracao;
    QString descOutros, nDoc;
    QDate dEmi;
    Currency vDocFisc;
    QDate dPrev;
    TOwned<TinfUnidTranspCollection> infUnidTransp = std::make_unique<TinfUnidTranspCollection>();
    TOwned<TinfUnidCargaCollection> infUnidCarga = std::make_unique<TinfUnidCargaCollection>();
};
using TInfOutrosCollection = TLista<TInfOutrosCollectionItem>;

class TInfDCeCollectionItem {
public:
    QString chave;
};
using TInfDCeCollection = TLista<TInfDCeCollectionItem>;

class TInfDoc {
public:
    TOwned<TInfNFCollection> infNF = std::make_unique<TInfNFCollection>();
    TOwned<TInfNFeCollection> infNFe = std::make_unique<TInfNFeCollection>();
    TOwned<TInfOutrosCollection> infOutros = std::make_unique<TInfOutrosCollection>();
    TOwned<TInfDCeCollection> infDCe = std::make_unique<TInfDCeCollection>();
};

class TIdDocAntPapCollectionItem {
public:
    TdcteTipoDocumentoAnterior tpDoc = TdcteTipoDocumentoAnterior::daCTRC;
    QString serie, subser, nDoc;
    QDate dEmi;
};
using TIdDocAntPapCollection = TLista<TIdDocAntPapCollectionItem>;

class TIdDocAntEleCollectionItem {
public:
    QString chave; // layout 2.00
    QString chCTe; // layouts 3.00 and 4.00
};
using TIdDocAntEleCollection = TLista<TIdDocAntEleCollectionItem>;

class TIdDocAntCollectionItem {
public:
    TOwned<TIdDocAntPapCollection> idDocAntPap = std::make_unique<TIdDocAntPapCollection>();
    TOwned<TIdDocAntEleCollection> idDocAntEle = std::make_unique<TIdDocAntEleCollection>();
};
using TIdDocAntCollection = TLista<TIdDocAntCollectionItem>;

class TEmiDocAntCollectionItem {
public:
    QString CNPJCPF, IE, UF, xNome;
    TOwned<TIdDocAntCollection> idDocAnt = std::make_unique<TIdDocAntCollection>();
};
using TEmiDocAntCollection = TLista<TEmiDocAntCollectionItem>;

class TDocAnt {
public:
    TOwned<TEmiDocAntCollection> emiDocAnt = std::make_unique<TEmiDocAntCollection>();
};

class TSegCollectionItem {
public:
    TdcteRspSeg respSeg = TdcteRspSeg::rsRemetente;
    QString xSeg, nApol, nAver;
    Currency vCarga;
};
using TSegCollection = TLista<TSegCollectionItem>;

// Modals -------------------------------------------------------------------------------------------

class TEmiOCC {
public:
    QString CNPJ, cInt, IE, UF, fone;
};

class TOccCollectionItem {
public:
    QString serie;
    int nOcc = 0;
    QDate dEmi;
    TOwned<TEmiOCC> emiOcc = std::make_unique<TEmiOCC>();
};
using TOccCollection = TLista<TOccCollectionItem>;

class TValePedCollectionItem {
public:
    QString CNPJForn, nCompra, CNPJPg;
    Currency vValePed;
};
using TValePedCollection = TLista<TValePedCollectionItem>;

class TProp {
public:
    QString CNPJCPF, RNTRC, xNome, IE, UF;
    TtpProp tpProp = TtpProp::tpTACAgregado;
};

class TVeicCollectionItem {
public:
    QString cInt, RENAVAM, placa;
    int tara = 0, capKG = 0, capM3 = 0;
    TdcteTipoPropriedade tpProp = TdcteTipoPropriedade::tpProprio;
    TdcteTipoVeiculo tpVeic = TdcteTipoVeiculo::tvTracao;
    TTipoRodado tpRod = TTipoRodado::trNaoAplicavel;
    TTipoCarroceria tpCar = TTipoCarroceria::tcNaoAplicavel;
    QString UF;
    TOwned<TProp> prop = std::make_unique<TProp>();
};
using TVeicCollection = TLista<TVeicCollectionItem>;

class TMotoCollectionItem {
public:
    QString xNome, CPF;
};
using TMotoCollection = TLista<TMotoCollectionItem>;

class TRodo {
public:
    QString RNTRC;
    QDate dPrev;
    TdcteLotacao lota = TdcteLotacao::ltNao;
    QString CIOT;
    TOwned<TOccCollection> occ = std::make_unique<TOccCollection>();
    TOwned<TValePedCollection> valePed = std::make_unique<TValePedCollection>();
    TOwned<TVeicCollection> veic = std::make_unique<TVeicCollection>();
    TOwned<TLacreCollection> lacRodo = std::make_unique<TLacreCollection>();
    TOwned<TMotoCollection> moto = std::make_unique<TMotoCollection>();
};

class TPropOS {
public:
    QString CNPJCPF, TAF, NroRegEstadual, xNome, IE, UF;
    TtpProp tpProp = TtpProp::tpTACAgregado;
};

class TVeicOS {
public:
    QString placa, RENAVAM, UF;
    TOwned<TPropOS> prop = std::make_unique<TPropOS>();
};

class TinfFretamento {
public:
    TtpFretamento tpFretamento = TtpFretamento::tfNenhum;
    QDateTime dhViagem;
};

class TRodoOS {
public:
    QString NroRegEstadual, TAF;
    TOwned<TVeicOS> veic = std::make_unique<TVeicOS>();
    TOwned<TinfFretamento> infFretamento = std::make_unique<TinfFretamento>();
};

class TTarifa {
public:
    QString CL, cTar;
    Currency vTar;
};

class TpInfManuCollectionItem {
public:
    TpInfManu nInfManu = TpInfManu::imCEEAV;
};
using TpInfManuCollection = TLista<TpInfManuCollectionItem>;

class TNatCarga {
public:
    QString xDime;
    TOwned<TpInfManuCollection> cInfManu = std::make_unique<TpInfManuCollection>();
    QString cIMP;
};

class TPeriCollectionItem {
public:
    QString nONU, xNomeAE, xClaRisco, grEmb, qTotProd, qVolTipo, pontoFulgor, qTotEmb;
    TpUniMed uniAP = TpUniMed::umKG;
};
using TPeriCollection = TLista<TPeriCollectionItem>;

class TAereo {
public:
    int nMinu = 0;
    QString nOCA;
    QDate dPrevAereo;
    QString xLAgEmi, IdT;
    TOwned<TTarifa> tarifa = std::make_unique<TTarifa>();
    TOwned<TNatCarga> natCarga = std::make_unique<TNatCarga>();
    TOwned<TPeriCollection> peri = std::make_unique<TPeriCollection>();
};

class TBalsaCollectionItem {
public:
    QString xBalsa;
};
using TBalsaCollection = TLista<TBalsaCollectionItem>;

class TInfNFAquavCollectionItem {
public:
    QString serie, nDoc;
    double unidRat = 0;
};
using TInfNFAquavCollection = TLista<TInfNFAquavCollectionItem>;

class TInfNFeAquavCollectionItem {
public:
    QString chave;
    double unidRat = 0;
};
using TInfNFeAquavCollection = TLista<TInfNFeAquavCollectionItem>;

class TInfDocAquav {
public:
    TOwned<TInfNFAquavCollection> infNF = std::make_unique<TInfNFAquavCollection>();
    TOwned<TInfNFeAquavCollection> infNFe = std::make_unique<TInfNFeAquavCollection>();
};

class TdetContCollectionItem {
public:
    QString nCont;
    TOwned<TLacreCollection> lacre = std::make_unique<TLacreCollection>();
    TOwned<TInfDocAquav> infDoc = std::make_unique<TInfDocAquav>();
};
using TdetContCollection = TLista<TdetContCollectionItem>;

class TAquav {
public:
    Currency vPrest, vAFRMM;
    QString nBooking, nCtrl, xNavio;
    TOwned<TBalsaCollection> balsa = std::make_unique<TBalsaCollection>();
    QString nViag;
    TdcteDirecao direc = TdcteDirecao::drNorte;
    QString prtEmb, prtTrans, prtDest;
    TTipoNavegacao tpNav = TTipoNavegacao::tnInterior;
    QString irin;
    TOwned<TdetContCollection> detCont = std::make_unique<TdetContCollection>();
};

class TTrafMut {
public:
    TdcteTrafegoMutuo respFat = TdcteTrafegoMutuo::tmOrigem;
    TdcteTrafegoMutuo ferrEmi = TdcteTrafegoMutuo::tmOrigem;
    Currency vFrete;
    QString chCTeFerroOrigem;
};

class TEnderFerro {
public:
    QString xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun;
    int CEP = 0;
    QString UF;
};

class TFerroEnvCollectionItem {
public:
    QString xNome, IE, CNPJ, cInt;
    TOwned<TEnderFerro> enderFerro = std::make_unique<TEnderFerro>();
};
using TFerroEnvCollection = TLista<TFerroEnvCollectionItem>;

// Wagon details: the layout has the group, nothing in the system fills it.
class TDetVagCollectionItem {};
using TDetVagCollection = TLista<TDetVagCollectionItem>;

class TFerrov {
public:
    TdcteTipoTrafego tpTraf = TdcteTipoTrafego::ttProprio;
    TOwned<TTrafMut> trafMut = std::make_unique<TTrafMut>();
    QString fluxo, idTrem;
    Currency vFrete;
    TOwned<TFerroEnvCollection> ferroEnv = std::make_unique<TFerroEnvCollection>();
    TOwned<TDetVagCollection> detVag = std::make_unique<TDetVagCollection>();
};

class TDuto {
public:
    Currency vTar;
    QDate dIni, dFim;
    TclassDuto classDuto = TclassDuto::tcdNenhum;
    TtpContratacao tpContratacao = TtpContratacao::tcNenhum;
    QString codPontoEntrada, codPontoSaida, nContrato;
};

class TMultimodal {
public:
    QString COTM;
    TdfeindNegociavel indNegociavel = TdfeindNegociavel::inNaoNegociavel;
    QString xSeg, CNPJ, nApol, nAver;
};

class TVeicNovosCollectionItem {
public:
    QString chassi, cCor, xCor, cMod;
    Currency vUnit, vFrete;
};
using TVeicNovosCollection = TLista<TVeicNovosCollectionItem>;

// Billing, substitution and the other content ------------------------------------------------------

class TFat {
public:
    QString nFat;
    Currency vOrig, vDesc, vLiq;
};

class TDupCollectionItem {
public:
    QString nDup;
    QDate dVenc;
    Currency vDup;
};
using TDupCollection = TLista<TDupCollectionItem>;

class TCobr {
public:
    TOwned<TFat> fat = std::make_unique<TFat>();
    TOwned<TDupCollection> dup = std::make_unique<TDupCollection>();
};

class TRefNF {
public:
    QString CNPJCPF, mod;
    int serie = 0, subserie = 0, nro = 0;
    Currency valor;
    QDate dEmi;
};

class TTomaICMS {
public:
    QString refNFe;
    TOwned<TRefNF> refNF = std::make_unique<TRefNF>();
    QString refCte;
};

class TTomaNaoICMS {
public:
    QString refCteAnu;
};

class TInfCteSub {
public:
    QString chCte, refCteAnu;
    TOwned<TTomaICMS> tomaICMS = std::make_unique<TTomaICMS>();
    TOwned<TTomaNaoICMS> tomaNaoICMS = std::make_unique<TTomaNaoICMS>();
    TIndicador indAlteraToma = TIndicador::tiNao;
};

class TInfGlobalizado {
public:
    QString xObs;
};

class TInfCTeMultimodalCollectionItem {
public:
    QString chCTeMultimodal;
};
using TInfCTeMultimodalCollection = TLista<TInfCTeMultimodalCollectionItem>;

class TInfServVinc {
public:
    TOwned<TInfCTeMultimodalCollection> infCTeMultimodal = std::make_unique<TInfCTeMultimodalCollection>();
};

class TInfServico {
public:
    QString xDescServ;
    Currency qCarga;
};

class TinfDocRefCollectionItem {
public:
    QString nDoc, serie, subserie;
    QDate dEmi;
    Currency vDoc;
    QString chBPe;
};
using TinfDocRefCollection = TLista<TinfDocRefCollectionItem>;

class TinfGTVeCompCollectionItem {
public:
    TtpComp tpComp = TtpComp::tcCustodia;
    Currency vComp;
    QString xComp;
};
using TinfGTVeCompCollection = TLista<TinfGTVeCompCollectionItem>;

class TinfGTVeCollectionItem {
public:
    QString chCTe;
    TOwned<TinfGTVeCompCollection> Comp = std::make_unique<TinfGTVeCompCollection>();
};
using TinfGTVeCollection = TLista<TinfGTVeCollectionItem>;

class TInfCTeNorm {
public:
    TOwned<TInfCarga> infCarga = std::make_unique<TInfCarga>();
    TOwned<TInfDoc> infDoc = std::make_unique<TInfDoc>();
    TOwned<TDocAnt> docAnt = std::make_unique<TDocAnt>();
    TOwned<TSegCollection> seg = std::make_unique<TSegCollection>();
    TOwned<TRodo> rodo = std::make_unique<TRodo>();
    TOwned<TRodoOS> rodoOS = std::make_unique<TRodoOS>();
    TOwned<TAereo> aereo = std::make_unique<TAereo>();
    TOwned<TAquav> aquav = std::make_unique<TAquav>();
    TOwned<TFerrov> ferrov = std::make_unique<TFerrov>();
    TOwned<TDuto> duto = std::make_unique<TDuto>();
    TOwned<TMultimodal> multimodal = std::make_unique<TMultimodal>();
    TOwned<TPeriCollection> peri = std::make_unique<TPeriCollection>();
    TOwned<TVeicNovosCollection> veicNovos = std::make_unique<TVeicNovosCollection>();
    TOwned<TCobr> cobr = std::make_unique<TCobr>();
    TOwned<TInfCteSub> infCteSub = std::make_unique<TInfCteSub>();
    TOwned<TInfGlobalizado> infGlobalizado = std::make_unique<TInfGlobalizado>();
    TOwned<TInfServVinc> infServVinc = std::make_unique<TInfServVinc>();
    TOwned<TInfServico> infServico = std::make_unique<TInfServico>();
    TOwned<TinfDocRefCollection> infDocRef = std::make_unique<TinfDocRefCollection>();
    QString refCTeCanc;
    TOwned<TinfGTVeCollection> infGTVe = std::make_unique<TinfGTVeCollection>();
};

class TInfCteComp {
public:
    QString chCTe;
};
class TInfCteCompCollectionItem {
public:
    QString chCTe;
};
using TInfCteCompCollection = TLista<TInfCteCompCollectionItem>;

class TInfCteAnu {
public:
    QString chCte;
    QDate dEmi;
};

// Simplified CT-e.
class TinfNFeTranspParcialCollectionItem {
public:
    QString chNFe;
};
using TinfNFeTranspParcialCollection = TLista<TinfNFeTranspParcialCollectionItem>;

class TinfDocAntCollectionItem {
public:
    QString chCTe;
    TtpPrest tpPrest = TtpPrest::tpTotal;
    TOwned<TinfNFeTranspParcialCollection> infNFeTranspParcial =
        std::make_unique<TinfNFeTranspParcialCollection>();
};
using TinfDocAntCollection = TLista<TinfDocAntCollectionItem>;

class TdetCollectionItem {
public:
    int cMunIni = 0;
    QString xMunIni;
    int cMunFim = 0;
    QString xMunFim;
    Currency vPrest, vRec;
    TOwned<TCompCollection> Comp = std::make_unique<TCompCollection>();
    TOwned<TInfNFeCollection> infNFe = std::make_unique<TInfNFeCollection>();
    TOwned<TinfDocAntCollection> infDocAnt = std::make_unique<TinfDocAntCollection>();
};
using TdetCollection = TLista<TdetCollectionItem>;

class TinfModal {
public:
    TOwned<TRodo> rodo = std::make_unique<TRodo>();
    TOwned<TAereo> aereo = std::make_unique<TAereo>();
    TOwned<TAquav> aquav = std::make_unique<TAquav>();
};

// GTV-e.
class TinfEspecieCollectionItem {
public:
    TEspecie tpEspecie = TEspecie::teNumerario;
    double vEspecie = 0;
    TtpNumerario tpNumerario = TtpNumerario::tnNacional;
    QString xMoedaEstr;
};
using TinfEspecieCollection = TLista<TinfEspecieCollectionItem>;

class TinfVeiculoCollectionItem {
public:
    QString placa, UF, RNTRC;
};
using TinfVeiculoCollection = TLista<TinfVeiculoCollectionItem>;

class TdetGTV {
public:
    double qCarga = 0;
    TOwned<TinfEspecieCollection> infEspecie = std::make_unique<TinfEspecieCollection>();
    TOwned<TinfVeiculoCollection> infVeiculo = std::make_unique<TinfVeiculoCollection>();
};

// Linked payments.
class TpgtoCollectionItem {
public:
    QString tpMeioPgto, CNPJReceb, CNPJBasePSP;
    int nPag = 0;
    QString idTransacao;
};
using TpgtoCollection = TLista<TpgtoCollectionItem>;

class TpgtoVinc {
public:
    TOwned<TpgtoCollection> pgto = std::make_unique<TpgtoCollection>();
};

// The document ------------------------------------------------------------------------------------

class TCTe {
public:
    TCTe() = default;
    TCTe(const TCTe&) = delete;
    TCTe& operator=(const TCTe&) = delete;

    TOwned<TInfCTe> infCte = std::make_unique<TInfCTe>();
    TOwned<TIde> ide = std::make_unique<TIde>();
    TOwned<TCompl> compl_ = std::make_unique<TCompl>(); // "compl" (a reserved word of C++)
    TOwned<TEmit> emit = std::make_unique<TEmit>();
    TOwned<TToma> toma = std::make_unique<TToma>();
    TOwned<TRem> rem = std::make_unique<TRem>();
    TOwned<TExped> exped = std::make_unique<TExped>();
    TOwned<TReceb> receb = std::make_unique<TReceb>();
    TOwned<TDest> dest = std::make_unique<TDest>();
    TOwned<TVPrest> vPrest = std::make_unique<TVPrest>();
    TOwned<TImp> imp = std::make_unique<TImp>();
    TOwned<TInfCTeNorm> infCTeNorm = std::make_unique<TInfCTeNorm>();
    TOwned<TInfCteComp> infCteComp = std::make_unique<TInfCteComp>();
    TOwned<TInfCteCompCollection> infCteCompLista = std::make_unique<TInfCteCompCollection>();
    TOwned<TInfCteAnu> infCteAnu = std::make_unique<TInfCteAnu>();
    TOwned<TautXMLCollection> autXML = std::make_unique<TautXMLCollection>();
    TOwned<TinfRespTec> infRespTec = std::make_unique<TinfRespTec>();
    TOwned<TinfCTeSupl> infCTeSupl = std::make_unique<TinfCTeSupl>();
    TOwned<TEnderEmit> origem = std::make_unique<TEnderEmit>();
    TOwned<TEnderEmit> destino = std::make_unique<TEnderEmit>();
    TOwned<TdetGTV> detGTV = std::make_unique<TdetGTV>();
    TOwned<TProcCTe> procCTe = std::make_unique<TProcCTe>();
    TOwned<TSignature> signature = std::make_unique<TSignature>();
    TOwned<TInfCarga> infCarga = std::make_unique<TInfCarga>();
    TOwned<TdetCollection> det = std::make_unique<TdetCollection>();
    TOwned<TinfModal> infModal = std::make_unique<TinfModal>();
    TOwned<TCobr> cobr = std::make_unique<TCobr>();
    TOwned<TInfCteSub> infCteSub = std::make_unique<TInfCteSub>();
    TOwned<Ttotal> total = std::make_unique<Ttotal>();
    TOwned<TpgtoVinc> pgtoVinc = std::make_unique<TpgtoVinc>();
};

} // namespace doda::cte
