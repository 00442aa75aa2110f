#pragma once
// TMDFe: one electronic cargo manifest (MDF-e, model 58, layouts 1.00 and 3.00) in memory, one
// class per group of the national layout and one owning list per repeatable group, every field
// named after the element it is written to. The model is passive: the constructors build the
// whole tree and set the few defaults; nothing validates or formats here. Amounts of money are
// platform::Currency; weights, quantities and coordinates are doubles.
//
// The group classes share their names with the NF-e model (TIde, TenderEmit, TinfAdic ...), so
// they live in the nested namespace doda::mdfe; TMDFe itself is also reachable as doda::TMDFe.
#include "doda/dfe/base/DODaDFeComumProc.h"
#include "doda/dfe/base/DODaXmlBase.h"
#include "doda/dfe/mdfe/DODaMDFeConversao.h"
#include "platform/base/Currency.h"

#include <QDateTime>
#include <QString>

namespace doda::mdfe {

using platform::Currency;

class TinfMDFe {
public:
    QString Id;        // "MDFe" + the 44-digit key
    double versao = 0; // 1.00 or 3.00
};

class TinfMunCarregaCollectionItem {
public:
    int cMunCarrega = 0;
    QString xMunCarrega;
};
using TinfMunCarregaCollection = TDODaObjectList<TinfMunCarregaCollectionItem>;

class TinfPercursoCollectionItem {
public:
    QString UFPer;
};
using TinfPercursoCollection = TDODaObjectList<TinfPercursoCollectionItem>;

class TIde {
public:
    int cUF = 0;
    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taProducao;
    TTpEmitenteMDFe tpEmit = TTpEmitenteMDFe::teTransportadora;
    TTransportadorMDFe tpTransp = TTransportadorMDFe::ttNenhum;
    QString mod;
    int serie = 0;
    int nMDF = 0;
    int cMDF = 0;
    int cDV = 0;
    TModalMDFe modal = TModalMDFe::moRodoviario;
    QDateTime dhEmi;
    TDODaTipoEmissao tpEmis = TDODaTipoEmissao::teNormal;
    TDODaProcessoEmissao procEmi = TDODaProcessoEmissao::peAplicativoContribuinte;
    QString verProc;
    QString UFIni;
    QString UFFim;
    TOwned<TinfMunCarregaCollection> infMunCarrega = std::make_unique<TinfMunCarregaCollection>();
    TOwned<TinfPercursoCollection> infPercurso = std::make_unique<TinfPercursoCollection>();
    QDateTime dhIniViagem;
    TIndicador indCanalVerde = TIndicador::tiNao;
    TIndicador indCarregaPosterior = TIndicador::tiNao;
};

class TenderEmit {
public:
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    int CEP = 0;
    QString UF;
    QString fone;
    QString email;
};

class Temit {
public:
    QString CNPJCPF;
    QString IE;
    QString xNome;
    QString xFant;
    TOwned<TenderEmit> enderEmit = std::make_unique<TenderEmit>();
};

class TinfCIOTCollectionItem {
public:
    QString CIOT;
    QString CNPJCPF;
};
using TinfCIOTCollection = TDODaObjectList<TinfCIOTCollectionItem>;

class TinfContrato {
public:
    QString NroContrato;
    Currency vContratoGlobal;
};

class TinfContratanteCollectionItem {
public:
    QString xNome;
    QString CNPJCPF;
    QString idEstrangeiro;
    TOwned<TinfContrato> infContrato = std::make_unique<TinfContrato>();
};
using TinfContratanteCollection = TDODaObjectList<TinfContratanteCollectionItem>;

class TdispCollectionItem {
public:
    QString CNPJForn;
    QString CNPJCPFPg;
    QString nCompra;
    Currency vValePed;
    TtpValePed tpValePed = TtpValePed::tvpNenhum;
};
using TdispCollection = TDODaObjectList<TdispCollectionItem>;

class TvalePed {
public:
    TOwned<TdispCollection> disp = std::make_unique<TdispCollection>();
    TcategCombVeic categCombVeic = TcategCombVeic::tcNenhum;
};

class TCompCollectionItem {
public:
    TComp tpComp = TComp::tcValePedagio;
    Currency vComp;
    QString xComp;
};
using TCompCollection = TDODaObjectList<TCompCollectionItem>;

class TInfPrazoCollectionItem {
public:
    int nParcela = 0;
    QDateTime dVenc;
    Currency vParcela;
};
using TInfPrazoCollection = TDODaObjectList<TInfPrazoCollectionItem>;

class TinfBanc {
public:
    QString codBanco;
    QString codAgencia;
    QString CNPJIPEF;
    QString PIX;
};

class TinfPagCollectionItem {
public:
    QString xNome;
    QString CNPJCPF;
    QString idEstrangeiro;
    TOwned<TCompCollection> Comp = std::make_unique<TCompCollection>();
    Currency vContrato;
    TIndicador indAltoDesemp = TIndicador::tiNao;
    TIndPag indPag = TIndPag::ipVista;
    Currency vAdiant;
    TIndicador indAntecipaAdiant = TIndicador::tiNao;
    TOwned<TInfPrazoCollection> infPrazo = std::make_unique<TInfPrazoCollection>();
    TtpAntecip tpAntecip = TtpAntecip::taNenhum;
    TOwned<TinfBanc> infBanc = std::make_unique<TinfBanc>();
};
using TinfPagCollection = TDODaObjectList<TinfPagCollectionItem>;

class TinfANTT {
public:
    QString RNTRC;
    TOwned<TinfCIOTCollection> infCIOT = std::make_unique<TinfCIOTCollection>();
    TOwned<TinfContratanteCollection> infContratante = std::make_unique<TinfContratanteCollection>();
    TOwned<TvalePed> valePed = std::make_unique<TvalePed>();
    TOwned<TinfPagCollection> infPag = std::make_unique<TinfPagCollection>();
};

class Tprop {
public:
    QString CNPJCPF;
    QString RNTRC;
    QString xNome;
    QString IE;
    QString UF;
    TtpProp tpProp = TtpProp::tpTACAgregado;
};

class TcondutorCollectionItem {
public:
    QString xNome;
    QString CPF;
};
using TcondutorCollection = TDODaObjectList<TcondutorCollectionItem>;

class TveicTracao {
public:
    QString cInt;
    QString placa;
    QString RENAVAM;
    int tara = 0;
    int capKG = 0;
    int capM3 = 0;
    TOwned<Tprop> prop = std::make_unique<Tprop>();
    TOwned<TcondutorCollection> condutor = std::make_unique<TcondutorCollection>();
    TTipoRodado tpRod = TTipoRodado::trNaoAplicavel;
    TTipoCarroceria tpCar = TTipoCarroceria::tcNaoAplicavel;
    QString UF;
};

class TveicReboqueCollectionItem {
public:
    QString cInt;
    QString placa;
    QString RENAVAM;
    int tara = 0;
    int capKG = 0;
    int capM3 = 0;
    TOwned<Tprop> prop = std::make_unique<Tprop>();
    TTipoCarroceria tpCar = TTipoCarroceria::tcNaoAplicavel;
    QString UF;
};
using TveicReboqueCollection = TDODaObjectList<TveicReboqueCollectionItem>;

class TlacresCollectionItem {
public:
    QString nLacre;
};
using TlacresCollection = TDODaObjectList<TlacresCollectionItem>;

class Trodo {
public:
    QString RNTRC;
    QString CIOT;
    TOwned<TinfANTT> infANTT = std::make_unique<TinfANTT>();
    TOwned<TveicTracao> veicTracao = std::make_unique<TveicTracao>();
    TOwned<TveicReboqueCollection> veicReboque = std::make_unique<TveicReboqueCollection>();
    TOwned<TvalePed> valePed = std::make_unique<TvalePed>();
    QString codAgPorto;
    TOwned<TlacresCollection> lacRodo = std::make_unique<TlacresCollection>();
};

class Taereo {
public:
    QString nac;
    QString matr;
    QString nVoo;
    QString cAerEmb;
    QString cAerDes;
    QDateTime dVoo;
};

class TinfTermCarregCollectionItem {
public:
    QString cTermCarreg;
    QString xTermCarreg;
};
using TinfTermCarregCollection = TDODaObjectList<TinfTermCarregCollectionItem>;

class TinfTermDescarregCollectionItem {
public:
    QString cTermDescarreg;
    QString xTermDescarreg;
};
using TinfTermDescarregCollection = TDODaObjectList<TinfTermDescarregCollectionItem>;

class TinfEmbCombCollectionItem {
public:
    QString cEmbComb;
    QString xBalsa;
};
using TinfEmbCombCollection = TDODaObjectList<TinfEmbCombCollectionItem>;

class TinfUnidCargaVaziaCollectionItem {
public:
    QString idUnidCargaVazia;
    TUnidCarga tpUnidCargaVazia = TUnidCarga::ucContainer;
};
using TinfUnidCargaVaziaCollection = TDODaObjectList<TinfUnidCargaVaziaCollectionItem>;

class TinfUnidTranspVaziaCollectionItem {
public:
    QString idUnidTranspVazia;
    TUnidTransp tpUnidTranspVazia = TUnidTransp::utRodoTracao;
};
using TinfUnidTranspVaziaCollection = TDODaObjectList<TinfUnidTranspVaziaCollectionItem>;

class Taquav {
public:
    QString CNPJAgeNav;
    QString irin;
    QString tpEmb;
    QString cEmbar;
    QString xEmbar;
    QString nViag;
    QString cPrtEmb;
    QString cPrtDest;
    QString prtTrans;
    TTipoNavegacao tpNav = TTipoNavegacao::tnInterior;
    TOwned<TinfTermCarregCollection> infTermCarreg = std::make_unique<TinfTermCarregCollection>();
    TOwned<TinfTermDescarregCollection> infTermDescarreg = std::make_unique<TinfTermDescarregCollection>();
    TOwned<TinfEmbCombCollection> infEmbComb = std::make_unique<TinfEmbCombCollection>();
    TOwned<TinfUnidCargaVaziaCollection> infUnidCargaVazia = std::make_unique<TinfUnidCargaVaziaCollection>();
    TOwned<TinfUnidTranspVaziaCollection> infUnidTranspVazia = std::make_unique<TinfUnidTranspVaziaCollection>();
    QString MMSI;
};

class TvagCollectionItem {
public:
    double pesoBC = 0;
    double pesoR = 0;
    QString tpVag;
    QString serie;
    int nVag = 0;
    int nSeq = 0;
    double TU = 0;
};
using TvagCollection = TDODaObjectList<TvagCollectionItem>;

class Tferrov {
public:
    QString xPref;
    QDateTime dhTrem;
    QString xOri;
    QString xDest;
    int qVag = 0;
    TOwned<TvagCollection> vag = std::make_unique<TvagCollection>();
};

class TinfUnidCargaCollectionItem {
public:
    TUnidCarga tpUnidCarga = TUnidCarga::ucContainer;
    QString idUnidCarga;
    TOwned<TlacresCollection> lacUnidCarga = std::make_unique<TlacresCollection>();
    double qtdRat = 0;
};
using TinfUnidCargaCollection = TDODaObjectList<TinfUnidCargaCollectionItem>;

class TinfUnidTranspCollectionItem {
public:
    TUnidTransp tpUnidTransp = TUnidTransp::utRodoTracao;
    QString idUnidTransp;
    TOwned<TlacresCollection> lacUnidTransp = std::make_unique<TlacresCollection>();
    TOwned<TinfUnidCargaCollection> infUnidCarga = std::make_unique<TinfUnidCargaCollection>();
    double qtdRat = 0;
};
using TinfUnidTranspCTeCollection = TDODaObjectList<TinfUnidTranspCollectionItem>;

class TPeriCollectionItem {
public:
    QString nONU;
    QString xNomeAE;
    QString xClaRisco;
    QString grEmb;
    QString qTotProd;
    QString qVolTipo;
};
using TPeriCTeCollection = TDODaObjectList<TPeriCollectionItem>;

class TinfEntregaParcial {
public:
    double qtdTotal = 0;
    double qtdParcial = 0;
};

class TinfNFePrestParcialCollectionItem {
public:
    QString chNFe;
};
using TinfNFePrestParcialCollection = TDODaObjectList<TinfNFePrestParcialCollectionItem>;

class TinfCTeCollectionItem {
public:
    QString chCTe;
    QString SegCodBarra;
    QString indReentrega;
    TOwned<TinfUnidTranspCTeCollection> infUnidTransp = std::make_unique<TinfUnidTranspCTeCollection>();
    TOwned<TPeriCTeCollection> peri = std::make_unique<TPeriCTeCollection>();
    TOwned<TinfEntregaParcial> infEntregaParcial = std::make_unique<TinfEntregaParcial>();
    TIndicadorEx indPrestacaoParcial = TIndicadorEx::tieNenhum;
    TOwned<TinfNFePrestParcialCollection> infNFePrestParcial = std::make_unique<TinfNFePrestParcialCollection>();
};
using TinfCTeCollection = TDODaObjectList<TinfCTeCollectionItem>;

class TinfCTCollectionItem {
public:
    QString nCT;
    int serie = 0;
    int subser = 0;
    QDateTime dEmi;
    Currency vCarga;
    TOwned<TinfUnidTranspCTeCollection> infUnidTransp = std::make_unique<TinfUnidTranspCTeCollection>();
};
using TinfCTCollection = TDODaObjectList<TinfCTCollectionItem>;

class TinfNFeCollectionItem {
public:
    QString chNFe;
    QString SegCodBarra;
    QString indReentrega;
    TOwned<TinfUnidTranspCTeCollection> infUnidTransp = std::make_unique<TinfUnidTranspCTeCollection>();
    TOwned<TPeriCTeCollection> peri = std::make_unique<TPeriCTeCollection>();
};
using TinfNFeCollection = TDODaObjectList<TinfNFeCollectionItem>;

class TinfNFCollectionItem {
public:
    QString CNPJ;
    QString UF;
    int nNF = 0;
    int serie = 0;
    QDateTime dEmi;
    Currency vNF;
    int PIN = 0;
    TOwned<TinfUnidTranspCTeCollection> infUnidTransp = std::make_unique<TinfUnidTranspCTeCollection>();
};
using TinfNFCollection = TDODaObjectList<TinfNFCollectionItem>;

class TinfMDFeTranspCollectionItem {
public:
    QString chMDFe;
    QString indReentrega;
    TOwned<TinfUnidTranspCTeCollection> infUnidTransp = std::make_unique<TinfUnidTranspCTeCollection>();
    TOwned<TPeriCTeCollection> peri = std::make_unique<TPeriCTeCollection>();
};
using TinfMDFeTranspCollection = TDODaObjectList<TinfMDFeTranspCollectionItem>;

class TinfMunDescargaCollectionItem {
public:
    int cMunDescarga = 0;
    QString xMunDescarga;
    TOwned<TinfCTeCollection> infCTe = std::make_unique<TinfCTeCollection>();
    TOwned<TinfCTCollection> infCT = std::make_unique<TinfCTCollection>();
    TOwned<TinfNFeCollection> infNFe = std::make_unique<TinfNFeCollection>();
    TOwned<TinfNFCollection> infNF = std::make_unique<TinfNFCollection>();
    TOwned<TinfMDFeTranspCollection> infMDFeTransp = std::make_unique<TinfMDFeTranspCollection>();
};
using TinfMunDescargaCollection = TDODaObjectList<TinfMunDescargaCollectionItem>;

class TinfDoc {
public:
    TOwned<TinfMunDescargaCollection> infMunDescarga = std::make_unique<TinfMunDescargaCollection>();
};

class TAverCollectionItem {
public:
    QString nAver;
};
using TAverCollection = TDODaObjectList<TAverCollectionItem>;

class TSegCollectionItem {
public:
    TRspSegMDFe respSeg = TRspSegMDFe::rsEmitente;
    QString CNPJCPF;
    QString xSeg;
    QString CNPJ;
    QString nApol;
    TOwned<TAverCollection> aver = std::make_unique<TAverCollection>();
};
using TSegCollection = TDODaObjectList<TSegCollectionItem>;

class TinfLocal {
public:
    int CEP = 0;
    double latitude = 0;
    double longitude = 0;
};

class TprodPred {
public:
    TCarga tpCarga = TCarga::tcGranelSolido;
    QString xProd;
    QString cEAN;
    QString NCM;
    TOwned<TinfLocal> infLocalCarrega = std::make_unique<TinfLocal>();
    TOwned<TinfLocal> infLocalDescarrega = std::make_unique<TinfLocal>();
};

class Ttot {
public:
    int qCTe = 0;
    int qCT = 0;
    int qNFe = 0;
    int qNF = 0;
    int qMDFe = 0;
    Currency vCarga;
    TUnidMed cUnid = TUnidMed::uM3;
    double qCarga = 0;
};

class TautXMLCollectionItem {
public:
    QString CNPJCPF;
};
using TautXMLCollection = TDODaObjectList<TautXMLCollectionItem>;

class TinfAdic {
public:
    QString infAdFisco;
    QString infCpl;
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

class TinfMDFeSupl {
public:
    QString qrCodMDFe;
};

// The namespace declaration the processed manifest's root carries.
inline QString AtributoNamespaceMDFe()
{
    return QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/mdfe\"");
}

class TMDFe {
public:
    TMDFe() = default;
    TMDFe(const TMDFe&) = delete;
    TMDFe& operator=(const TMDFe&) = delete;

    TOwned<TinfMDFe> infMDFe = std::make_unique<TinfMDFe>();
    TOwned<TIde> ide = std::make_unique<TIde>();
    TOwned<Temit> emit = std::make_unique<Temit>();
    TOwned<Trodo> rodo = std::make_unique<Trodo>();
    TOwned<Taereo> aereo = std::make_unique<Taereo>();
    TOwned<Taquav> aquav = std::make_unique<Taquav>();
    TOwned<Tferrov> ferrov = std::make_unique<Tferrov>();
    TOwned<TinfDoc> infDoc = std::make_unique<TinfDoc>();
    TOwned<TSegCollection> seg = std::make_unique<TSegCollection>();
    TOwned<Ttot> tot = std::make_unique<Ttot>();
    TOwned<TlacresCollection> lacres = std::make_unique<TlacresCollection>();
    TOwned<TautXMLCollection> autXML = std::make_unique<TautXMLCollection>();
    TOwned<TinfAdic> infAdic = std::make_unique<TinfAdic>();
    TOwned<TinfRespTec> infRespTec = std::make_unique<TinfRespTec>();
    TOwned<TinfMDFeSupl> infMDFeSupl = std::make_unique<TinfMDFeSupl>();
    TOwned<TprodPred> prodPred = std::make_unique<TprodPred>();
    TOwned<TProcDFe> procMDFe = std::make_unique<TProcDFe>(QStringLiteral("3.00"), AtributoNamespaceMDFe(),
                                                           QStringLiteral("mdfeProc"), QStringLiteral("MDFe"));
    TOwned<TSignature> Signature = std::make_unique<TSignature>();
};

// The protocol of the infrastructure system an answer may carry.
class TProcInfraSA {
public:
    QString nProtDTe;
    QDateTime dhProt;
};

} // namespace doda::mdfe

namespace doda {
using mdfe::TMDFe;
} // namespace doda
