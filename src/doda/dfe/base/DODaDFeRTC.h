#pragma once
// The groups of the tax reform (IBS with its state and municipal shares, CBS and the selective
// tax IS), the same for every document model: the IBS/CBS and IS groups of an item, the document
// totals of both, the government-purchase and advance-payment groups of the header and the
// referenced document of an item. They hold values only; the tax-reform writer and reader turn
// them into XML and back.
//
// Every subgroup and list exists from construction to destruction; a new object has every number
// 0, every text empty, every date null and every enumeration at its first value.
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaObjectList.h"

#include <QDate>
#include <QString>

namespace doda {

class TgDif {
public:
    double pDif = 0;
    double vDif = 0;
};

class TgDevTrib {
public:
    double vDevTrib = 0;
    double pDevTrib = 0;
};

class TgRed {
public:
    double pRedAliq = 0;
    double pAliqEfet = 0;
};

class TgALCZFMCBS {
public:
    QString nProcSuframa;
    double pAliqEfetRegCBS = 0;
    TtpALCZFMCBS tpALCZFMCBS = TtpALCZFMCBS::tpALCZFMCBSnOpInd;
    double vTribRegCBS = 0;
};

class TgIBSUFValores {
public:
    double pIBSUF = 0;
    TOwned<TgDif> gDif = std::make_unique<TgDif>();
    TOwned<TgDevTrib> gDevTrib = std::make_unique<TgDevTrib>();
    TOwned<TgRed> gRed = std::make_unique<TgRed>();
    double vIBSUF = 0;
};

class TgIBSMunValores {
public:
    double pIBSMun = 0;
    TOwned<TgDif> gDif = std::make_unique<TgDif>();
    TOwned<TgDevTrib> gDevTrib = std::make_unique<TgDevTrib>();
    TOwned<TgRed> gRed = std::make_unique<TgRed>();
    double vIBSMun = 0;
};

class TgCBSValores {
public:
    double pCBS = 0;
    TOwned<TgDif> gDif = std::make_unique<TgDif>();
    TOwned<TgDevTrib> gDevTrib = std::make_unique<TgDevTrib>();
    TOwned<TgRed> gRed = std::make_unique<TgRed>();
    double vCBS = 0;
    TOwned<TgALCZFMCBS> gALCZFMCBS = std::make_unique<TgALCZFMCBS>();
};

class TgTribRegular {
public:
    TCSTIBSCBS CSTReg = TCSTIBSCBS::cstNenhum;
    QString cClassTribReg;
    double pAliqEfetRegIBSUF = 0;
    double vTribRegIBSUF = 0;
    double pAliqEfetRegIBSMun = 0;
    double vTribRegIBSMun = 0;
    double pAliqEfetRegCBS = 0;
    double vTribRegCBS = 0;
};

class TgTribCompraGov {
public:
    double pAliqIBSUF = 0;
    double vTribIBSUF = 0;
    double pAliqIBSMun = 0;
    double vTribIBSMun = 0;
    double pAliqCBS = 0;
    double vTribCBS = 0;
};

class TgIBSCBS {
public:
    double vBC = 0;
    double vIBS = 0;
    TOwned<TgIBSUFValores> gIBSUF = std::make_unique<TgIBSUFValores>();
    TOwned<TgIBSMunValores> gIBSMun = std::make_unique<TgIBSMunValores>();
    TOwned<TgCBSValores> gCBS = std::make_unique<TgCBSValores>();
    TOwned<TgTribRegular> gTribRegular = std::make_unique<TgTribRegular>();
    TOwned<TgTribCompraGov> gTribCompraGov = std::make_unique<TgTribCompraGov>();
};

// Monophase leaves -------------------------------------------------------------------------------

class TgMonoPadraoIBSQtde {
public:
    double qBCMono = 0;
    double adRemIBS = 0;
    double vIBSMono = 0;
};

class TgMonoRetenIBSQtde {
public:
    double qBCMonoReten = 0;
    double adRemIBSReten = 0;
    double vIBSMonoReten = 0;
};

class TgMonoPadraoIBSAliq {
public:
    double vBCMono = 0;
    double pAliqMonoUF = 0;
    double vIBSMonoUF = 0;
    double pAliqMonoMun = 0;
    double vIBSMonoMun = 0;
    double vIBSMono = 0;
};

class TgMonoRetenIBSAliq {
public:
    double vBCMonoReten = 0;
    double pAliqMonoReten = 0;
    double vIBSMonoReten = 0;
};

class TgMonoRetIBS {
public:
    double vIBSMonoRet = 0;
};

class TgpBioDiferencaIBS {
public:
    double qBCBioComb = 0;
    double vIBSDiferenca = 0;
};

class TgMonoPadraoCBSQtde {
public:
    double qBCMono = 0;
    double adRemCBS = 0;
    double vCBSMono = 0;
};

class TgMonoRetenCBSQtde {
public:
    double qBCMonoReten = 0;
    double adRemCBSReten = 0;
    double vCBSMonoReten = 0;
};

class TgMonoPadraoCBSAliq {
public:
    double vBCMono = 0;
    double pAliqMonoCBS = 0;
    double vCBSMono = 0;
};

class TgMonoRetenCBSAliq {
public:
    double vBCMonoReten = 0;
    double pAliqMonoReten = 0;
    double vCBSMonoReten = 0;
};

class TgMonoRetCBS {
public:
    double vCBSMonoRet = 0;
};

class TgpBioDiferencaCBS {
public:
    double qBCBioComb = 0;
    double vCBSDiferenca = 0;
};

class TgIBSMonoAdRem {
public:
    TOwned<TgMonoPadraoIBSQtde> gMonoPadrao = std::make_unique<TgMonoPadraoIBSQtde>();
    TOwned<TgMonoRetenIBSQtde> gMonoReten = std::make_unique<TgMonoRetenIBSQtde>();
    TOwned<TgMonoRetIBS> gMonoRet = std::make_unique<TgMonoRetIBS>();
    TOwned<TgpBioDiferencaIBS> gpBioDiferenca = std::make_unique<TgpBioDiferencaIBS>();
};

class TgIBSMonoAdValorem {
public:
    TOwned<TgMonoPadraoIBSAliq> gMonoPadrao = std::make_unique<TgMonoPadraoIBSAliq>();
    TOwned<TgMonoRetenIBSAliq> gMonoReten = std::make_unique<TgMonoRetenIBSAliq>();
    TOwned<TgMonoRetIBS> gMonoRet = std::make_unique<TgMonoRetIBS>();
    TOwned<TgpBioDiferencaIBS> gpBioDiferenca = std::make_unique<TgpBioDiferencaIBS>();
};

class TgCBSMonoAdRem {
public:
    TOwned<TgMonoPadraoCBSQtde> gMonoPadrao = std::make_unique<TgMonoPadraoCBSQtde>();
    TOwned<TgMonoRetenCBSQtde> gMonoReten = std::make_unique<TgMonoRetenCBSQtde>();
    TOwned<TgMonoRetCBS> gMonoRet = std::make_unique<TgMonoRetCBS>();
    TOwned<TgpBioDiferencaCBS> gpBioDiferenca = std::make_unique<TgpBioDiferencaCBS>();
};

class TgCBSMonoAdValorem {
public:
    TOwned<TgMonoPadraoCBSAliq> gMonoPadrao = std::make_unique<TgMonoPadraoCBSAliq>();
    TOwned<TgMonoRetenCBSAliq> gMonoReten = std::make_unique<TgMonoRetenCBSAliq>();
    TOwned<TgMonoRetCBS> gMonoRet = std::make_unique<TgMonoRetCBS>();
    TOwned<TgpBioDiferencaCBS> gpBioDiferenca = std::make_unique<TgpBioDiferencaCBS>();
};

class TgIBSCBSMono {
public:
    TOwned<TgIBSMonoAdRem> gIBSMonoAdRem = std::make_unique<TgIBSMonoAdRem>();
    TOwned<TgIBSMonoAdValorem> gIBSMonoAdValorem = std::make_unique<TgIBSMonoAdValorem>();
    TOwned<TgCBSMonoAdRem> gCBSMonoAdRem = std::make_unique<TgCBSMonoAdRem>();
    TOwned<TgCBSMonoAdValorem> gCBSMonoAdValorem = std::make_unique<TgCBSMonoAdValorem>();
    double vTotIBSMonoItem = 0;
    double vTotCBSMonoItem = 0;
};

// Other item subgroups ---------------------------------------------------------------------------

class TgTransfCred {
public:
    double vCBS = 0;
    double vIBS = 0;
};

class TgAjusteCompet {
public:
    QDate competApur; // only the year and month count
    double vCBS = 0;
    double vIBS = 0;
};

// Owned both by the item group and by the totals (two distinct objects).
class TgEstornoCred {
public:
    double vIBSEstCred = 0;
    double vCBSEstCred = 0;
};

class TgIBSCBSCredPres {
public:
    double pCredPres = 0;
    double vCredPres = 0;
    double vCredPresCondSus = 0;
};

class TgCredPresOper {
public:
    double vBCCredPres = 0;
    TcCredPres cCredPres = TcCredPres::cpNenhum;
    TOwned<TgIBSCBSCredPres> gIBSCredPres = std::make_unique<TgIBSCBSCredPres>();
    TOwned<TgIBSCBSCredPres> gCBSCredPres = std::make_unique<TgIBSCBSCredPres>();
};

class TCredPresIBSZFM {
public:
    QDate competApur; // only the year and month count
    TTpCredPresIBSZFM tpCredPresIBSZFM = TTpCredPresIBSZFM::tcpNenhum;
    double vCredPresIBSZFM = 0;
};

// The IBS/CBS group of one item.
class TIBSCBS {
public:
    TCSTIBSCBS CST = TCSTIBSCBS::cstNenhum;
    QString cClassTrib;
    TIndicadorEx indDoacao = TIndicadorEx::tieNenhum; // tieSim marks a donation
    TOwned<TgIBSCBS> gIBSCBS = std::make_unique<TgIBSCBS>();
    TOwned<TgIBSCBSMono> gIBSCBSMono = std::make_unique<TgIBSCBSMono>();
    TOwned<TgTransfCred> gTransfCred = std::make_unique<TgTransfCred>();
    TOwned<TgAjusteCompet> gAjusteCompet = std::make_unique<TgAjusteCompet>();
    TOwned<TgEstornoCred> gEstornoCred = std::make_unique<TgEstornoCred>();
    TOwned<TgCredPresOper> gCredPresOper = std::make_unique<TgCredPresOper>();
    TOwned<TCredPresIBSZFM> gCredPresIBSZFM = std::make_unique<TCredPresIBSZFM>();
};

// The selective tax of one item.
class TgIS {
public:
    QString CSTIS;
    QString cClassTribIS;
    double vBCIS = 0;
    double pIS = 0;
    double adRemIS = 0;
    QString uTrib;
    double qTrib = 0;
    double vIS = 0;
};

// Totals -----------------------------------------------------------------------------------------

class TISTot {
public:
    double vIS = 0;
};

class TgIBSUFTot {
public:
    double vDif = 0;
    double vDevTrib = 0;
    double vIBSUF = 0;
};

class TgIBSMunTot {
public:
    double vDif = 0;
    double vDevTrib = 0;
    double vIBSMun = 0;
};

class TgIBS {
public:
    TOwned<TgIBSUFTot> gIBSUF = std::make_unique<TgIBSUFTot>();
    TOwned<TgIBSMunTot> gIBSMun = std::make_unique<TgIBSMunTot>();
    double vIBS = 0;
    double vCredPres = 0;
    double vCredPresCondSus = 0;
};

class TgCBS {
public:
    double vDif = 0;
    double vDevTrib = 0;
    double vCBS = 0;
    double vCredPres = 0;
    double vCredPresCondSus = 0;
};

class TgMono {
public:
    double vIBSMono = 0;
    double vCBSMono = 0;
    double vIBSMonoReten = 0;
    double vCBSMonoReten = 0;
    double vIBSMonoRet = 0;
    double vCBSMonoRet = 0;
};

class TIBSCBSTot {
public:
    double vBCIBSCBS = 0;
    TOwned<TgIBS> gIBS = std::make_unique<TgIBS>();
    TOwned<TgCBS> gCBS = std::make_unique<TgCBS>();
    TOwned<TgEstornoCred> gEstornoCred = std::make_unique<TgEstornoCred>();
    TOwned<TgMono> gMono = std::make_unique<TgMono>();
};

// Header groups ----------------------------------------------------------------------------------

class TDFErefCollectionItem {
public:
    QString refDFeAnt; // access key, 44 digits
};
using TDFErefCollection = TDODaObjectList<TDFErefCollectionItem>;

class TgCompraGov {
public:
    TtpEnteGov tpEnteGov = TtpEnteGov::tcgNenhum;
    double pRedutor = 0; // percent
    TtpOperGov tpOperGov = TtpOperGov::togNenhum;
    TOwned<TDFErefCollection> refDFeAnt = std::make_unique<TDFErefCollection>();
};

class TrefDFePagAntCollectionItem {
public:
    QString refNFe; // NF-e access key, 44 digits
};
using TrefDFePagAntCollection = TDODaObjectList<TrefDFePagAntCollectionItem>;

class TgPagAntecipado {
public:
    TOwned<TrefDFePagAntCollection> refNFe = std::make_unique<TrefDFePagAntCollection>();
};

// The referenced document of an item.
class TDFeReferenciado {
public:
    QString chaveAcesso;
    int nItem = 0;
};

} // namespace doda
