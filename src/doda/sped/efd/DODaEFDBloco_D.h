#pragma once
// Register records of block D (transport and communication services): the D100 family, the
// consolidated communication documents (D600) and the electronic communication-service invoices
// (D700, D750 families).
#include "doda/sped/efd/DODaEFDBloco_C.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace doda {

// IND_FRT of D100 (sender, recipient, third parties, own transport of the sender, of the
// recipient, no freight, not informed).
using TDODaIndFrtD = TDODaIndFrt;
// IND_FRT_RED of D130: "0", "1", "2", "9", not informed.
enum class TDODaIndFrtRedespacho : std::uint8_t { frSemRedespacho, frEmitente, frDestinatario, frOutros, frNenhum };
// TIP_FAT of D700 and IND_PREPAGO of D750: written as the ordinal.
enum class TDODaTipoFaturamento : std::uint8_t { tfFaturamentoNormal, tfFaturamentoCentralizado, tfCofaturamento };
enum class TDODaIndPrePago : std::uint8_t { ipPrePago, ipPosPago };

class TRegistroD101 {
public:
    static constexpr const char* Reg = "D101";
    Currency VL_FCP_UF_DEST, VL_ICMS_UF_DEST, VL_ICMS_UF_REM;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_FCP_UF_DEST"), VL_FCP_UF_DEST);
        v(F("VL_ICMS_UF_DEST"), VL_ICMS_UF_DEST);
        v(F("VL_ICMS_UF_REM"), VL_ICMS_UF_REM);
    }
};
DODA_EFD_LIST_CLASS(D101)

class TRegistroD120 {
public:
    static constexpr const char* Reg = "D120";
    QString COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID, UF_ID;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MUN_ORIG"), COD_MUN_ORIG);
        v(F("COD_MUN_DEST"), COD_MUN_DEST);
        v(F("VEIC_ID"), VEIC_ID);
        v(F("UF_ID"), UF_ID);
    }
};
DODA_EFD_LIST_CLASS(D120)

class TRegistroD110 {
public:
    static constexpr const char* Reg = "D110";
    std::int32_t NUM_ITEM = 0;
    QString COD_ITEM;
    Currency VL_SERV, VL_OUT;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_ITEM").Larg(3), NUM_ITEM);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("VL_SERV"), VL_SERV);
        v(F("VL_OUT"), VL_OUT);
    }
    DODA_EFD_LISTA(D120)
};
DODA_EFD_LIST_CLASS(D110)

class TRegistroD130 {
public:
    static constexpr const char* Reg = "D130";
    QString COD_PART_CONSG, COD_PART_RED;
    TDODaIndFrtRedespacho IND_FRT_RED = TDODaIndFrtRedespacho::frSemRedespacho;
    QString COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID;
    Currency VL_LIQ_FRT, VL_SEC_CAT, VL_DESP, VL_PEDG, VL_OUT, VL_FRT;
    QString UF_ID;
    template <class V>
    void Campos(V& v) const
    {
        static const char* const red[] = {"0", "1", "2", "9", ""};
        v(F("COD_PART_CONSG"), COD_PART_CONSG);
        v(F("COD_PART_RED"), COD_PART_RED);
        v(F("IND_FRT_RED"), int(IND_FRT_RED) < 5 ? red[int(IND_FRT_RED)] : "");
        v(F("COD_MUN_ORIG"), COD_MUN_ORIG);
        v(F("COD_MUN_DEST"), COD_MUN_DEST);
        v(F("VEIC_ID"), VEIC_ID);
        v(F("VL_LIQ_FRT"), VL_LIQ_FRT);
        v(F("VL_SEC_CAT"), VL_SEC_CAT);
        v(F("VL_DESP"), VL_DESP);
        v(F("VL_PEDG"), VL_PEDG);
        v(F("VL_OUT"), VL_OUT);
        v(F("VL_FRT"), VL_FRT);
        v(F("UF_ID"), UF_ID);
    }
};
DODA_EFD_LIST_CLASS(D130)

class TRegistroD140 {
public:
    static constexpr const char* Reg = "D140";
    QString COD_PART_CONSG, COD_MUN_ORIG, COD_MUN_DEST;
    std::uint8_t IND_VEIC = 0;
    QString VEIC_ID;
    std::uint8_t IND_NAV = 0;
    QString VIAGEM;
    Currency VL_FRT_LIQ, VL_DESP_PORT, VL_DESP_CAR_DESC, VL_OUT, VL_FRT_BRT, VL_FRT_MM;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_PART_CONSG"), COD_PART_CONSG);
        v(F("COD_MUN_ORIG"), COD_MUN_ORIG);
        v(F("COD_MUN_DEST"), COD_MUN_DEST);
        v(F("IND_VEIC"), std::int32_t(IND_VEIC));
        v(F("VEIC_ID"), VEIC_ID);
        v(F("IND_NAV"), std::int32_t(IND_NAV));
        v(F("VIAGEM"), VIAGEM);
        v(F("VL_FRT_LIQ"), VL_FRT_LIQ);
        v(F("VL_DESP_PORT"), VL_DESP_PORT);
        v(F("VL_DESP_CAR_DESC"), VL_DESP_CAR_DESC);
        v(F("VL_OUT"), VL_OUT);
        v(F("VL_FRT_BRT"), VL_FRT_BRT);
        v(F("VL_FRT_MM"), VL_FRT_MM);
    }
};
DODA_EFD_LIST_CLASS(D140)

class TRegistroD150 {
public:
    static constexpr const char* Reg = "D150";
    QString COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID, VIAGEM;
    std::uint8_t IND_TFA = 0;
    Currency VL_PESO_TX, VL_TX_TERR, VL_TX_RED, VL_OUT, VL_TX_ADV;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MUN_ORIG"), COD_MUN_ORIG);
        v(F("COD_MUN_DEST"), COD_MUN_DEST);
        v(F("VEIC_ID"), VEIC_ID);
        v(F("VIAGEM"), VIAGEM);
        v(F("IND_TFA"), std::int32_t(IND_TFA <= 2 ? IND_TFA : 9));
        v(F("VL_PESO_TX"), VL_PESO_TX);
        v(F("VL_TX_TERR"), VL_TX_TERR);
        v(F("VL_TX_RED"), VL_TX_RED);
        v(F("VL_OUT"), VL_OUT);
        v(F("VL_TX_ADV"), VL_TX_ADV);
    }
};
DODA_EFD_LIST_CLASS(D150)

class TRegistroD161 {
public:
    static constexpr const char* Reg = "D161";
    std::uint8_t IND_CARGA = 0;
    QString CNPJ_CPF_COL, IE_COL, COD_MUN_COL, CNPJ_CPF_ENTG, IE_ENTG, COD_MUN_ENTG;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_CARGA"), std::int32_t(IND_CARGA <= 5 ? IND_CARGA : 9));
        v(F("CNPJ_CPF_COL"), CNPJ_CPF_COL);
        v(F("IE_COL"), IE_COL);
        v(F("COD_MUN_COL"), COD_MUN_COL);
        v(F("CNPJ_CPF_ENTG"), CNPJ_CPF_ENTG);
        v(F("IE_ENTG"), IE_ENTG);
        v(F("COD_MUN_ENTG"), COD_MUN_ENTG);
    }
};
DODA_EFD_LIST_CLASS(D161)

class TRegistroD162 {
public:
    static constexpr const char* Reg = "D162";
    QString COD_MOD, SER, NUM_DOC;
    QDate DT_DOC;
    Currency VL_DOC, VL_MERC;
    std::int32_t QTD_VOL = 0;
    Currency PESO_BRT, PESO_LIQ;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD"), COD_MOD);
        v(F("SER"), SER);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("DT_DOC"), DT_DOC);
        v(F("VL_DOC"), VL_DOC);
        v(F("VL_MERC"), VL_MERC);
        v(F("QTD_VOL"), QTD_VOL);
        v(F("PESO_BRT"), PESO_BRT);
        v(F("PESO_LIQ"), PESO_LIQ);
    }
};
DODA_EFD_LIST_CLASS(D162)

class TRegistroD160 {
public:
    static constexpr const char* Reg = "D160";
    QString DESPACHO, CNPJ_CPF_REM, IE_REM, COD_MUN_ORI, CNPJ_CPF_DEST, IE_DEST, COD_MUN_DEST;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DESPACHO"), DESPACHO);
        v(F("CNPJ_CPF_REM"), CNPJ_CPF_REM);
        v(F("IE_REM"), IE_REM);
        v(F("COD_MUN_ORI"), COD_MUN_ORI);
        v(F("CNPJ_CPF_DEST"), CNPJ_CPF_DEST);
        v(F("IE_DEST"), IE_DEST);
        v(F("COD_MUN_DEST"), COD_MUN_DEST);
    }
    DODA_EFD_LISTA(D161)
    DODA_EFD_LISTA(D162)
};
DODA_EFD_LIST_CLASS(D160)

class TRegistroD170 {
public:
    static constexpr const char* Reg = "D170";
    QString COD_PART_CONSG, COD_PART_RED, COD_MUN_ORIG, COD_MUN_DEST, OTM;
    std::uint8_t IND_NAT_FRT = 0;
    Currency VL_LIQ_FRT, VL_GRIS, VL_PDG, VL_OUT, VL_FRT;
    QString VEIC_ID, UF_ID;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_PART_CONSG"), COD_PART_CONSG);
        v(F("COD_PART_RED"), COD_PART_RED);
        v(F("COD_MUN_ORIG"), COD_MUN_ORIG);
        v(F("COD_MUN_DEST"), COD_MUN_DEST);
        v(F("OTM"), OTM);
        v(F("IND_NAT_FRT"), std::int32_t(IND_NAT_FRT));
        v(F("VL_LIQ_FRT"), VL_LIQ_FRT);
        v(F("VL_GRIS"), VL_GRIS);
        v(F("VL_PDG"), VL_PDG);
        v(F("VL_OUT"), VL_OUT);
        v(F("VL_FRT"), VL_FRT);
        v(F("VEIC_ID"), VEIC_ID);
        v(F("UF_ID"), UF_ID);
    }
};
DODA_EFD_LIST_CLASS(D170)

class TRegistroD180 {
public:
    static constexpr const char* Reg = "D180";
    QString NUM_SEQ;
    TDODaIndEmit IND_EMIT = TDODaIndEmit::edEmissaoPropria;
    QString CNPJ_EMIT, UF_EMIT, IE_EMIT, COD_MUN_ORIG, CNPJ_CPF_TOM, UF_TOM, IE_TOM, COD_MUN_DEST, COD_MOD, SER,
        SUB, NUM_DOC;
    QDate DT_DOC;
    Currency VL_DOC;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_SEQ"), NUM_SEQ);
        v(F("IND_EMIT"), IND_EMIT);
        v(F("CNPJ_EMIT"), CNPJ_EMIT);
        v(F("UF_EMIT"), UF_EMIT);
        v(F("IE_EMIT"), IE_EMIT);
        v(F("COD_MUN_ORIG"), COD_MUN_ORIG);
        v(F("CNPJ_CPF_TOM"), CNPJ_CPF_TOM);
        v(F("UF_TOM"), UF_TOM);
        v(F("IE_TOM"), IE_TOM);
        v(F("COD_MUN_DEST"), COD_MUN_DEST);
        v(F("COD_MOD"), COD_MOD);
        v(F("SER"), SER);
        v(F("SUB"), SUB);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("DT_DOC"), DT_DOC);
        v(F("VL_DOC"), VL_DOC);
    }
};
DODA_EFD_LIST_CLASS(D180)

class TRegistroD190 {
public:
    static constexpr const char* Reg = "D190";
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    QString COD_OBS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("CST_ICMS"), CST_ICMS);
        v(F("CFOP"), CFOP);
        v(F("ALIQ_ICMS"), ALIQ_ICMS);
        v(F("VL_OPR"), VL_OPR);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("VL_RED_BC"), VL_RED_BC);
        v(F("COD_OBS"), COD_OBS);
    }
};
DODA_EFD_LIST_CLASS(D190)

inline constexpr char RegD197[] = "D197";
inline constexpr char RegD737[] = "D737";
class TRegistroD197 : public TRegistroAjusteDocumento<RegD197> {};
class TRegistroD737 : public TRegistroAjusteDocumento<RegD737> {};
DODA_EFD_LIST_CLASS(D197)
DODA_EFD_LIST_CLASS(D737)

inline constexpr char RegD195[] = "D195";
inline constexpr char RegD735[] = "D735";
class TRegistroD195 : public TRegistroObservacaoDocumento<RegD195> {
    DODA_EFD_LISTA(D197)
};
class TRegistroD735 : public TRegistroObservacaoDocumento<RegD735> {
    DODA_EFD_LISTA(D737)
};
DODA_EFD_LIST_CLASS(D195)
DODA_EFD_LIST_CLASS(D735)

class TRegistroD100 {
public:
    static constexpr const char* Reg = "D100";
    static constexpr std::uint8_t gCancelado = 1;
    TDODaIndicadorOperacao IND_OPER = TDODaIndicadorOperacao::tpEntradaAquisicao;
    TDODaIndEmit IND_EMIT = TDODaIndEmit::edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TDODaSituacaoDocumento COD_SIT = TDODaSituacaoDocumento::sdRegular;
    QString SER, SUB, NUM_DOC, CHV_CTE;
    QDate DT_DOC, DT_A_P;
    QString TP_CT_e, CHV_CTE_REF;
    Currency VL_DOC, VL_DESC;
    TDODaIndFrtD IND_FRT = TDODaIndFrt::tfPorContaEmitente;
    Currency VL_SERV, VL_BC_ICMS, VL_ICMS, VL_NT;
    QString COD_INF, COD_CTA, COD_MUN_ORIG, COD_MUN_DEST;

    // The freight code follows the period start: the table changed in July 2012.
    static QString CodigoFrete(TDODaIndFrtD value, const QDate& DT_INI);

    template <class V>
    void Campos(V& v) const
    {
        const QString sit = SituacaoToStr(COD_SIT);
        v(F("IND_OPER"), IND_OPER);
        v(F("IND_EMIT"), IND_EMIT);
        v(F("COD_PART"), COD_PART);
        v(F("COD_MOD"), COD_MOD);
        v(F("COD_SIT"), sit);
        v(F("SER"), SER);
        v(F("SUB"), SUB);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("CHV_CTE"), sit == QLatin1String("05") ? QString() : CHV_CTE);
        v(F("DT_DOC"), DT_DOC);
        v(F("DT_A_P"), DT_A_P);
        v(F("TP_CT_e"), TP_CT_e);
        v(F("CHV_CTE_REF"), CHV_CTE_REF);
        v(F("VL_DOC").NuloSe(gCancelado), VL_DOC);
        v(F("VL_DESC").NuloSe(gCancelado), VL_DESC);
        v(F("IND_FRT"), CodigoFrete(IND_FRT, v.Contexto().DT_INI));
        v(F("VL_SERV").NuloSe(gCancelado), VL_SERV);
        v(F("VL_BC_ICMS").NuloSe(gCancelado), VL_BC_ICMS);
        v(F("VL_ICMS").NuloSe(gCancelado), VL_ICMS);
        v(F("VL_NT").NuloSe(gCancelado), VL_NT);
        v(F("COD_INF"), COD_INF);
        v(F("COD_CTA"), COD_CTA);
        v(F("COD_MUN_ORIG").Desde(2018, 1, 1), COD_MUN_ORIG);
        v(F("COD_MUN_DEST").Desde(2018, 1, 1), COD_MUN_DEST);
    }
    DODA_EFD_LISTA(D101)
    DODA_EFD_LISTA(D110)
    DODA_EFD_LISTA(D130)
    DODA_EFD_LISTA(D140)
    DODA_EFD_LISTA(D150)
    DODA_EFD_LISTA(D160)
    DODA_EFD_LISTA(D170)
    DODA_EFD_LISTA(D180)
    DODA_EFD_LISTA(D190)
    DODA_EFD_LISTA(D195)
};
DODA_EFD_LIST_CLASS(D100)

// --- D300, D350, D400: passenger tickets and fiscal printers ---

// D301 and D411: a cancelled document number.
template <const char* R>
class TRegistroCanceladoD {
public:
    static constexpr const char* Reg = R;
    QString NUM_DOC_CANC;
    template <class V>
    void Campos(V& v) const { v(F("NUM_DOC_CANC"), NUM_DOC_CANC); }
};
// D310 and D420: the values of a municipality of origin.
template <const char* R>
class TRegistroOrigemD {
public:
    static constexpr const char* Reg = R;
    QString COD_MUN_ORIG;
    Currency VL_SERV, VL_BC_ICMS, VL_ICMS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MUN_ORIG"), COD_MUN_ORIG);
        v(F("VL_SERV"), VL_SERV);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
    }
};
inline constexpr char RegD301[] = "D301";
inline constexpr char RegD310[] = "D310";
inline constexpr char RegD411[] = "D411";
inline constexpr char RegD420[] = "D420";
class TRegistroD301 : public TRegistroCanceladoD<RegD301> {};
class TRegistroD411 : public TRegistroCanceladoD<RegD411> {};
class TRegistroD310 : public TRegistroOrigemD<RegD310> {};
class TRegistroD420 : public TRegistroOrigemD<RegD420> {};
DODA_EFD_LIST_CLASS(D301)
DODA_EFD_LIST_CLASS(D411)
DODA_EFD_LIST_CLASS(D310)
DODA_EFD_LIST_CLASS(D420)

class TRegistroD300 {
public:
    static constexpr const char* Reg = "D300";
    QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN, CST_ICMS, CFOP;
    Currency ALIQ_ICMS;
    QDate DT_DOC;
    Currency VL_OPR, VL_DESC, VL_SERV, VL_SEG, VL_OUT_DESP, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    QString COD_OBS, COD_CTA;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD"), COD_MOD);
        v(F("SER"), SER);
        v(F("SUB"), SUB);
        v(F("NUM_DOC_INI"), NUM_DOC_INI);
        v(F("NUM_DOC_FIN"), NUM_DOC_FIN);
        v(F("CST_ICMS"), CST_ICMS);
        v(F("CFOP"), CFOP);
        v(F("ALIQ_ICMS"), ALIQ_ICMS);
        v(F("DT_DOC"), DT_DOC);
        v(F("VL_OPR"), VL_OPR);
        v(F("VL_DESC"), VL_DESC);
        v(F("VL_SERV"), VL_SERV);
        v(F("VL_SEG"), VL_SEG);
        v(F("VL_OUT_DESP"), VL_OUT_DESP);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("VL_RED_BC"), VL_RED_BC);
        v(F("COD_OBS"), COD_OBS);
        v(F("COD_CTA"), COD_CTA);
    }
    DODA_EFD_LISTA(D301)
    DODA_EFD_LISTA(D310)
};
DODA_EFD_LIST_CLASS(D300)

class TRegistroD360 {
public:
    static constexpr const char* Reg = "D360";
    Currency VL_PIS, VL_COFINS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_PIS"), VL_PIS);
        v(F("VL_COFINS"), VL_COFINS);
    }
};
DODA_EFD_LIST_CLASS(D360)

class TRegistroD370 {
public:
    static constexpr const char* Reg = "D370";
    QString COD_MUN_ORIG;
    Currency VL_SERV;
    std::int32_t QTD_BILH = 0;
    Currency VL_BC_ICMS, VL_ICMS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MUN_ORIG"), COD_MUN_ORIG);
        v(F("VL_SERV"), VL_SERV);
        v(F("QTD_BILH"), QTD_BILH);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
    }
};
DODA_EFD_LIST_CLASS(D370)

class TRegistroD365 {
public:
    static constexpr const char* Reg = "D365";
    QString COD_TOT_PAR;
    Currency VLR_ACUM_TOT;
    QString NR_TOT, DESCR_NR_TOT;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_TOT_PAR"), COD_TOT_PAR);
        v(F("VLR_ACUM_TOT"), VLR_ACUM_TOT);
        v(F("NR_TOT"), NR_TOT);
        v(F("DESCR_NR_TOT"), DESCR_NR_TOT);
    }
    DODA_EFD_LISTA(D370)
};
DODA_EFD_LIST_CLASS(D365)

class TRegistroD390 {
public:
    static constexpr const char* Reg = "D390";
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ISSQN, ALIQ_ISSQN, VL_ISSQN, VL_BC_ICMS, VL_ICMS;
    QString COD_OBS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("CST_ICMS"), CST_ICMS);
        v(F("CFOP"), CFOP);
        v(F("ALIQ_ICMS"), ALIQ_ICMS);
        v(F("VL_OPR"), VL_OPR);
        v(F("VL_BC_ISSQN"), VL_BC_ISSQN);
        v(F("ALIQ_ISSQN"), ALIQ_ISSQN);
        v(F("VL_ISSQN"), VL_ISSQN);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("COD_OBS"), COD_OBS);
    }
};
DODA_EFD_LIST_CLASS(D390)

class TRegistroD355 {
public:
    static constexpr const char* Reg = "D355";
    QDate DT_DOC;
    std::int32_t CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
    Currency GT_FIN, VL_BRT;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_DOC"), DT_DOC);
        v(F("CRO").Larg(3), CRO);
        v(F("CRZ").Larg(6), CRZ);
        v(F("NUM_COO_FIN").Larg(6), NUM_COO_FIN);
        v(F("GT_FIN"), GT_FIN);
        v(F("VL_BRT"), VL_BRT);
    }
    DODA_EFD_LISTA(D360)
    DODA_EFD_LISTA(D365)
    DODA_EFD_LISTA(D390)
};
DODA_EFD_LIST_CLASS(D355)

class TRegistroD350 {
public:
    static constexpr const char* Reg = "D350";
    QString COD_MOD, ECF_MOD, ECF_FAB, ECF_CX;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD"), COD_MOD);
        v(F("ECF_MOD"), ECF_MOD);
        v(F("ECF_FAB"), ECF_FAB);
        v(F("ECF_CX"), ECF_CX);
    }
    DODA_EFD_LISTA(D355)
};
DODA_EFD_LIST_CLASS(D350)

class TRegistroD410 {
public:
    static constexpr const char* Reg = "D410";
    QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN;
    QDate DT_DOC;
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_DESC, VL_SERV, VL_BC_ICMS, VL_ICMS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD"), COD_MOD);
        v(F("SER"), SER);
        v(F("SUB"), SUB);
        v(F("NUM_DOC_INI"), NUM_DOC_INI);
        v(F("NUM_DOC_FIN"), NUM_DOC_FIN);
        v(F("DT_DOC"), DT_DOC);
        v(F("CST_ICMS"), CST_ICMS);
        v(F("CFOP"), CFOP);
        v(F("ALIQ_ICMS"), ALIQ_ICMS);
        v(F("VL_OPR"), VL_OPR);
        v(F("VL_DESC"), VL_DESC);
        v(F("VL_SERV"), VL_SERV);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
    }
    DODA_EFD_LISTA(D411)
};
DODA_EFD_LIST_CLASS(D410)

class TRegistroD400 {
public:
    static constexpr const char* Reg = "D400";
    QString COD_PART, COD_MOD;
    TDODaSituacaoDocumento COD_SIT = TDODaSituacaoDocumento::sdRegular;
    QString SER, SUB, NUM_DOC;
    QDate DT_DOC;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS;
    QString COD_CTA;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_PART"), COD_PART);
        v(F("COD_MOD"), COD_MOD);
        v(F("COD_SIT"), SituacaoToStr(COD_SIT));
        v(F("SER"), SER);
        v(F("SUB"), SUB);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("DT_DOC"), DT_DOC);
        v(F("VL_DOC"), VL_DOC);
        v(F("VL_DESC"), VL_DESC);
        v(F("VL_SERV"), VL_SERV);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("VL_PIS"), VL_PIS);
        v(F("VL_COFINS"), VL_COFINS);
        v(F("COD_CTA"), COD_CTA);
    }
    DODA_EFD_LISTA(D410)
    DODA_EFD_LISTA(D420)
};
DODA_EFD_LIST_CLASS(D400)

// --- D500: communication and telecommunication service invoices ---

class TRegistroD510 {
public:
    static constexpr const char* Reg = "D510";
    QString NUM_ITEM, COD_ITEM, COD_CLASS;
    Currency QTD;
    QString UNID;
    Currency VL_ITEM, VL_DESC;
    QString CST_ICMS, CFOP;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_UF, VL_ICMS_UF;
    std::uint8_t IND_REC = 0;
    QString COD_PART;
    Currency VL_PIS, VL_COFINS;
    QString COD_CTA;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_ITEM"), NUM_ITEM);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("COD_CLASS"), COD_CLASS);
        v(F("QTD", 3), QTD);
        v(F("UNID"), UNID);
        v(F("VL_ITEM"), VL_ITEM);
        v(F("VL_DESC"), VL_DESC);
        v(F("CST_ICMS").Larg(3), CST_ICMS);
        v(F("CFOP").Larg(4), CFOP);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("ALIQ_ICMS"), ALIQ_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("VL_BC_ICMS_UF"), VL_BC_ICMS_UF);
        v(F("VL_ICMS_UF"), VL_ICMS_UF);
        v(F("IND_REC"), std::int32_t(IND_REC <= 5 ? IND_REC : IND_REC == 6 ? 9 : 0));
        v(F("COD_PART"), COD_PART);
        v(F("VL_PIS"), VL_PIS);
        v(F("VL_COFINS"), VL_COFINS);
        v(F("COD_CTA"), COD_CTA);
    }
};
DODA_EFD_LIST_CLASS(D510)

class TRegistroD530 {
public:
    static constexpr const char* Reg = "D530";
    std::uint8_t IND_SERV = 0;
    QDate DT_INI_SERV, DT_FIN_SERV;
    QString PER_FISCAL, COD_AREA, TERMINAL;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_SERV"), std::int32_t(IND_SERV <= 4 ? IND_SERV : 9));
        v(F("DT_INI_SERV"), DT_INI_SERV);
        v(F("DT_FIN_SERV"), DT_FIN_SERV);
        v(F("PER_FISCAL"), PER_FISCAL);
        v(F("COD_AREA"), COD_AREA);
        v(F("TERMINAL"), TERMINAL);
    }
};
DODA_EFD_LIST_CLASS(D530)

// D590, D690 and D696: analytic lines of communication documents.
template <const char* R>
class TRegistroAnaliticoComunicacao {
public:
    static constexpr const char* Reg = R;
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_UF, VL_ICMS_UF, VL_RED_BC;
    QString COD_OBS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("CST_ICMS").Larg(3), CST_ICMS);
        v(F("CFOP").Larg(4), CFOP);
        v(F("ALIQ_ICMS").Larg(6), ALIQ_ICMS);
        v(F("VL_OPR"), VL_OPR);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("VL_BC_ICMS_UF"), VL_BC_ICMS_UF);
        v(F("VL_ICMS_UF"), VL_ICMS_UF);
        v(F("VL_RED_BC"), VL_RED_BC);
        v(F("COD_OBS"), COD_OBS);
    }
};
inline constexpr char RegD590[] = "D590";
inline constexpr char RegD690[] = "D690";
inline constexpr char RegD696[] = "D696";
class TRegistroD590 : public TRegistroAnaliticoComunicacao<RegD590> {};
DODA_EFD_LIST_CLASS(D590)

class TRegistroD500 {
public:
    static constexpr const char* Reg = "D500";
    static constexpr std::uint8_t gCancelado = 1;
    TDODaIndicadorOperacao IND_OPER = TDODaIndicadorOperacao::tpEntradaAquisicao;
    TDODaIndEmit IND_EMIT = TDODaIndEmit::edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TDODaSituacaoDocumento COD_SIT = TDODaSituacaoDocumento::sdRegular;
    QString SER, SUB, NUM_DOC;
    QDate DT_DOC, DT_A_P;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS;
    QString COD_INF;
    Currency VL_PIS, VL_COFINS;
    QString COD_CTA;
    std::uint8_t TP_ASSINANTE = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_OPER"), IND_OPER);
        v(F("IND_EMIT"), IND_EMIT);
        v(F("COD_PART"), COD_PART);
        v(F("COD_MOD"), COD_MOD);
        v(F("COD_SIT"), SituacaoToStr(COD_SIT));
        v(F("SER"), SER);
        v(F("SUB"), SUB);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("DT_DOC"), DT_DOC);
        v(F("DT_A_P"), DT_A_P);
        v(F("VL_DOC").NuloSe(gCancelado), VL_DOC);
        v(F("VL_DESC").NuloSe(gCancelado), VL_DESC);
        v(F("VL_SERV").NuloSe(gCancelado), VL_SERV);
        v(F("VL_SERV_NT").NuloSe(gCancelado), VL_SERV_NT);
        v(F("VL_TERC").NuloSe(gCancelado), VL_TERC);
        v(F("VL_DA").NuloSe(gCancelado), VL_DA);
        v(F("VL_BC_ICMS").NuloSe(gCancelado), VL_BC_ICMS);
        v(F("VL_ICMS").NuloSe(gCancelado), VL_ICMS);
        v(F("COD_INF"), COD_INF);
        v(F("VL_PIS").Nulo(), VL_PIS);
        v(F("VL_COFINS").Nulo(), VL_COFINS);
        v(F("COD_CTA"), COD_CTA);
        v(F("TP_ASSINANTE").Nulo(), std::int32_t(TP_ASSINANTE <= 6 ? TP_ASSINANTE : 0));
    }
    DODA_EFD_LISTA(D510)
    DODA_EFD_LISTA(D530)
    DODA_EFD_LISTA(D590)
};
DODA_EFD_LIST_CLASS(D500)

// --- D600: consolidated communication and telecommunication documents ---

class TRegistroD610 {
public:
    static constexpr const char* Reg = "D610";
    std::int32_t COD_CLASS = 0;
    QString COD_ITEM;
    Currency QTD;
    QString UNID;
    Currency VL_ITEM;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_CLASS"), COD_CLASS);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD", 3), QTD);
        v(F("UNID"), UNID);
        v(F("VL_ITEM"), VL_ITEM);
    }
};
DODA_EFD_LIST_CLASS(D610)

class TRegistroD690 : public TRegistroAnaliticoComunicacao<RegD690> {};
DODA_EFD_LIST_CLASS(D690)

class TRegistroD600 {
public:
    static constexpr const char* Reg = "D600";
    QString COD_MOD, COD_MUN, SER;
    std::int32_t SUB = 0, COD_CONS = 0, QTD_CONS = 0;
    QDate DT_DOC;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD"), COD_MOD);
        v(F("COD_MUN").Larg(7), COD_MUN);
        v(F("SER").Larg(4), SER);
        v(F("SUB").Larg(3), SUB);
        v(F("COD_CONS").Larg(2), COD_CONS);
        v(F("QTD_CONS"), QTD_CONS);
        v(F("DT_DOC"), DT_DOC);
        v(F("VL_DOC"), VL_DOC);
        v(F("VL_DESC"), VL_DESC);
        v(F("VL_SERV"), VL_SERV);
        v(F("VL_SERV_NT"), VL_SERV_NT);
        v(F("VL_TERC"), VL_TERC);
        v(F("VL_DA"), VL_DA);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("VL_PIS"), VL_PIS);
        v(F("VL_COFINS"), VL_COFINS);
    }
    DODA_EFD_LISTA(D610)
    DODA_EFD_LISTA(D690)
};
DODA_EFD_LIST_CLASS(D600)

// --- D695: consolidated documents issued under special arrangement ---

class TRegistroD697 {
public:
    static constexpr const char* Reg = "D697";
    QString UF;
    Currency VL_BC_ICMS, VL_ICMS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("UF").Larg(2), UF);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
    }
};
DODA_EFD_LIST_CLASS(D697)

class TRegistroD696 : public TRegistroAnaliticoComunicacao<RegD696> {
    DODA_EFD_LISTA(D697)
};
DODA_EFD_LIST_CLASS(D696)

class TRegistroD695 {
public:
    static constexpr const char* Reg = "D695";
    QString COD_MOD, SER;
    std::int32_t NRO_ORD_INI = 0, NRO_ORD_FIN = 0;
    QDate DT_DOC_INI, DT_DOC_FIN;
    QString NOM_MEST, CHV_COD_DIG;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD"), COD_MOD);
        v(F("SER"), SER);
        v(F("NRO_ORD_INI").Larg(9), NRO_ORD_INI);
        v(F("NRO_ORD_FIN").Larg(9), NRO_ORD_FIN);
        v(F("DT_DOC_INI"), DT_DOC_INI);
        v(F("DT_DOC_FIN"), DT_DOC_FIN);
        v(F("NOM_MEST"), NOM_MEST);
        v(F("CHV_COD_DIG"), CHV_COD_DIG);
    }
    DODA_EFD_LISTA(D696)
};
DODA_EFD_LIST_CLASS(D695)

// --- D700, D750: electronic communication-service invoices (model 62) ---

// D730 and D760: analytic lines.
template <const char* R>
class TRegistroAnaliticoD7 {
public:
    static constexpr const char* Reg = R;
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    QString COD_OBS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("CST_ICMS").Larg(3), CST_ICMS);
        v(F("CFOP").Larg(4), CFOP);
        v(F("ALIQ_ICMS").Larg(6), ALIQ_ICMS);
        v(F("VL_OPR"), VL_OPR);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("VL_RED_BC"), VL_RED_BC);
        v(F("COD_OBS"), COD_OBS);
    }
};
// D731 and D761: the poverty-fund value of an analytic line.
template <const char* R>
class TRegistroFCPD7 {
public:
    static constexpr const char* Reg = R;
    Currency VL_FCP_OP;
    template <class V>
    void Campos(V& v) const { v(F("VL_FCP_OP"), VL_FCP_OP); }
};
inline constexpr char RegD730[] = "D730";
inline constexpr char RegD731[] = "D731";
inline constexpr char RegD760[] = "D760";
inline constexpr char RegD761[] = "D761";
class TRegistroD731 : public TRegistroFCPD7<RegD731> {};
class TRegistroD761 : public TRegistroFCPD7<RegD761> {};
DODA_EFD_LIST_CLASS(D731)
DODA_EFD_LIST_CLASS(D761)
class TRegistroD730 : public TRegistroAnaliticoD7<RegD730> {
    DODA_EFD_LISTA(D731)
};
class TRegistroD760 : public TRegistroAnaliticoD7<RegD760> {
    DODA_EFD_LISTA(D761)
};
DODA_EFD_LIST_CLASS(D730)
DODA_EFD_LIST_CLASS(D760)

class TRegistroD700 {
public:
    static constexpr const char* Reg = "D700";
    TDODaIndicadorOperacao IND_OPER = TDODaIndicadorOperacao::tpEntradaAquisicao;
    TDODaIndEmit IND_EMIT = TDODaIndEmit::edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TDODaSituacaoDocumento COD_SIT = TDODaSituacaoDocumento::sdRegular;
    QString SER, NUM_DOC;
    QDate DT_DOC, DT_E_S;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS;
    QString COD_INF;
    Currency VL_PIS, VL_COFINS;
    QString CHV_DOCe;
    TDODaFinalidadeEmissaoDocumentoEletronico FIN_DOCe = TDODaFinalidadeEmissaoDocumentoEletronico::fedVazio;
    TDODaTipoFaturamento TIP_FAT = TDODaTipoFaturamento::tfFaturamentoNormal;
    QString COD_MOD_DOC_REF, CHV_DOCe_REF, HASH_DOC_REF, SER_DOC_REF, NUM_DOC_REF, MES_DOC_REF, COD_MUN_DEST;
    Currency DED;
    template <class V>
    void Campos(V& v) const
    {
        const bool v118 = v.Contexto().COD_VER >= vlVersao118;
        v(F("IND_OPER"), IndOperToStr(IND_OPER));
        v(F("IND_EMIT"), IndEmitToStr(IND_EMIT));
        v(F("COD_PART"), COD_PART);
        v(F("COD_MOD").Larg(2), COD_MOD);
        v(F("COD_SIT"), SituacaoToStr(COD_SIT));
        v(F("SER"), SER);
        v(F("NUM_DOC").Larg(9), NUM_DOC);
        v(F("DT_DOC"), DT_DOC);
        v(F("DT_E_S"), DT_E_S);
        v(F("VL_DOC"), VL_DOC);
        v(F("VL_DESC"), VL_DESC);
        v(F("VL_SERV"), VL_SERV);
        v(F("VL_SERV_NT"), VL_SERV_NT);
        v(F("VL_TERC"), VL_TERC);
        v(F("VL_DA"), VL_DA);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("COD_INF"), COD_INF);
        v(F("VL_PIS").Nulo(), VL_PIS);
        v(F("VL_COFINS").Nulo(), VL_COFINS);
        v(F("CHV_DOCe"), CHV_DOCe);
        v(F("FIN_DOCe").Larg(v118 ? 1 : 0), FinalidadeEmissaoDocumentoEletronicoToStr(FIN_DOCe));
        v(F("TIP_FAT").Larg(v118 ? 1 : 0), OrdinalToStr(TIP_FAT));
        v(F("COD_MOD_DOC_REF"), COD_MOD_DOC_REF);
        v(F("CHV_DOCe_REF"), CHV_DOCe_REF);
        v(F("HASH_DOC_REF"), HASH_DOC_REF);
        v(F("SER_DOC_REF"), SER_DOC_REF);
        v(F("NUM_DOC_REF"), NUM_DOC_REF);
        v(F("MES_DOC_REF"), MES_DOC_REF);
        v(F("COD_MUN_DEST"), COD_MUN_DEST);
        v(F("DED").Nulo().De(vlVersao118), DED);
    }
    DODA_EFD_LISTA(D730)
    DODA_EFD_LISTA(D735)
};
DODA_EFD_LIST_CLASS(D700)

class TRegistroD750 {
public:
    static constexpr const char* Reg = "D750";
    QString COD_MOD, SER;
    QDate DT_DOC;
    Currency QTD_CONS;
    TDODaIndPrePago IND_PREPAGO = TDODaIndPrePago::ipPrePago;
    Currency VL_DOC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DESC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS, DED;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD").Larg(2), COD_MOD);
        v(F("SER"), SER);
        v(F("DT_DOC"), DT_DOC);
        v(F("QTD_CONS"), QTD_CONS);
        v(F("IND_PREPAGO"), OrdinalToStr(IND_PREPAGO));
        v(F("VL_DOC"), VL_DOC);
        v(F("VL_SERV"), VL_SERV);
        v(F("VL_SERV_NT"), VL_SERV_NT);
        v(F("VL_TERC"), VL_TERC);
        v(F("VL_DESC"), VL_DESC);
        v(F("VL_DA"), VL_DA);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        // Written with their values also when zero, in every layout.
        v(F("VL_PIS"), VL_PIS);
        v(F("VL_COFINS"), VL_COFINS);
        v(F("DED").Nulo().De(vlVersao118), DED);
    }
    DODA_EFD_LISTA(D760)
};
DODA_EFD_LIST_CLASS(D750)

class TRegistroD001 : public TOpenBlocos {
    DODA_EFD_LISTA(D100)
    DODA_EFD_LISTA(D300)
    DODA_EFD_LISTA(D350)
    DODA_EFD_LISTA(D400)
    DODA_EFD_LISTA(D500)
    DODA_EFD_LISTA(D600)
    DODA_EFD_LISTA(D695)
    DODA_EFD_LISTA(D700)
    DODA_EFD_LISTA(D750)
};

class TRegistroD990 {
public:
    std::int32_t QTD_LIN_D = 0;
};

} // namespace doda
