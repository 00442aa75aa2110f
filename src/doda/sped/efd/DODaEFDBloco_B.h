#pragma once
// Register records of block B (ISS of Federal District taxpayers).
#include "doda/sped/efd/DODaEFDBloco_C.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace doda {

// B025 and B035: the values of one service.
template <const char* R>
class TRegistroServicoB {
public:
    static constexpr const char* Reg = R;
    Currency VL_CONT_P, VL_BC_ISS_P, ALIQ_ISS, VL_ISS_P, VL_ISNT_ISS_P;
    QString COD_SERV;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_CONT_P"), VL_CONT_P);
        v(F("VL_BC_ISS_P"), VL_BC_ISS_P);
        v(F("ALIQ_ISS"), ALIQ_ISS);
        v(F("VL_ISS_P"), VL_ISS_P);
        v(F("VL_ISNT_ISS_P"), VL_ISNT_ISS_P);
        v(F("COD_SERV"), COD_SERV);
    }
};
inline constexpr char RegB025[] = "B025";
inline constexpr char RegB035[] = "B035";
class TRegistroB025 : public TRegistroServicoB<RegB025> {};
class TRegistroB035 : public TRegistroServicoB<RegB035> {};
DODA_EFD_LIST_CLASS(B025)
DODA_EFD_LIST_CLASS(B035)

class TRegistroB020 {
public:
    static constexpr const char* Reg = "B020";
    TDODaIndicadorOperacao IND_OPER = TDODaIndicadorOperacao::tpEntradaAquisicao;
    TDODaIndEmit IND_EMIT = TDODaIndEmit::edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TDODaSituacaoDocumento COD_SIT = TDODaSituacaoDocumento::sdRegular;
    QString SER, NUM_DOC, CHV_NFE;
    QDate DT_DOC;
    QString COD_MUN_SERV;
    Currency VL_CONT, VL_MAT_TERC, VL_SUB, VL_ISNT_ISS, VL_DED_BC, VL_BC_ISS, VL_BC_ISS_RT, VL_ISS_RT, VL_ISS;
    QString COD_INF_OBS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_OPER"), IND_OPER);
        v(F("IND_EMIT"), IND_EMIT);
        v(F("COD_PART"), COD_PART);
        v(F("COD_MOD"), COD_MOD);
        v(F("COD_SIT"), SituacaoToStr(COD_SIT));
        v(F("SER"), SER);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("CHV_NFE"), CHV_NFE);
        v(F("DT_DOC"), DT_DOC);
        v(F("COD_MUN_SERV"), COD_MUN_SERV);
        v(F("VL_CONT"), VL_CONT);
        v(F("VL_MAT_TERC"), VL_MAT_TERC);
        v(F("VL_SUB"), VL_SUB);
        v(F("VL_ISNT_ISS"), VL_ISNT_ISS);
        v(F("VL_DED_BC"), VL_DED_BC);
        v(F("VL_BC_ISS"), VL_BC_ISS);
        v(F("VL_BC_ISS_RT"), VL_BC_ISS_RT);
        v(F("VL_ISS_RT"), VL_ISS_RT);
        v(F("VL_ISS"), VL_ISS);
        v(F("COD_INF_OBS"), COD_INF_OBS);
    }
    DODA_EFD_LISTA(B025)
};
DODA_EFD_LIST_CLASS(B020)

class TRegistroB030 {
public:
    static constexpr const char* Reg = "B030";
    QString COD_MOD, SER, NUM_DOC_INI, NUM_DOC_FIN;
    QDate DT_DOC;
    Currency QTD_CANC, VL_CONT, VL_ISNT_ISS, VL_BC_ISS, VL_ISS;
    QString COD_INF_OBS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD"), COD_MOD);
        v(F("SER"), SER);
        v(F("NUM_DOC_INI"), NUM_DOC_INI);
        v(F("NUM_DOC_FIN"), NUM_DOC_FIN);
        v(F("DT_DOC"), DT_DOC);
        v(F("QTD_CANC"), QTD_CANC);
        v(F("VL_CONT").Nulo(), VL_CONT);
        v(F("VL_ISNT_ISS").Nulo(), VL_ISNT_ISS);
        v(F("VL_BC_ISS").Nulo(), VL_BC_ISS);
        v(F("VL_ISS").Nulo(), VL_ISS);
        v(F("COD_INF_OBS"), COD_INF_OBS);
    }
    DODA_EFD_LISTA(B035)
};
DODA_EFD_LIST_CLASS(B030)

class TRegistroB350 {
public:
    static constexpr const char* Reg = "B350";
    QString COD_CTD, CTA_ISS, CTA_COSIF;
    Currency QTD_OCOR;
    QString COD_SERV;
    Currency VL_CONT, VL_BC_ISS, ALIQ_ISS, VL_ISS;
    QString COD_INF_OBS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_CTD"), COD_CTD);
        v(F("CTA_ISS"), CTA_ISS);
        v(F("CTA_COSIF").Larg(8), CTA_COSIF);
        v(F("QTD_OCOR"), QTD_OCOR);
        v(F("COD_SERV").Larg(4), COD_SERV);
        v(F("VL_CONT"), VL_CONT);
        v(F("VL_BC_ISS"), VL_BC_ISS);
        v(F("ALIQ_ISS"), ALIQ_ISS);
        v(F("VL_ISS"), VL_ISS);
        v(F("COD_INF_OBS"), COD_INF_OBS);
    }
};
DODA_EFD_LIST_CLASS(B350)

class TRegistroB420 {
public:
    static constexpr const char* Reg = "B420";
    Currency VL_CONT, VL_BC_ISS, ALIQ_ISS, VL_ISNT_ISS, VL_ISS;
    QString COD_SERV;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_CONT"), VL_CONT);
        v(F("VL_BC_ISS"), VL_BC_ISS);
        v(F("ALIQ_ISS"), ALIQ_ISS);
        v(F("VL_ISNT_ISS"), VL_ISNT_ISS);
        v(F("VL_ISS"), VL_ISS);
        v(F("COD_SERV"), COD_SERV);
    }
};
DODA_EFD_LIST_CLASS(B420)

class TRegistroB440 {
public:
    static constexpr const char* Reg = "B440";
    TDODaIndicadorOperacao IND_OPER = TDODaIndicadorOperacao::tpEntradaAquisicao;
    QString COD_PART;
    Currency VL_CONT_RT, VL_BC_ISS_RT, VL_ISS_RT;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_OPER"), IND_OPER);
        v(F("COD_PART"), COD_PART);
        v(F("VL_CONT_RT"), VL_CONT_RT);
        v(F("VL_BC_ISS_RT"), VL_BC_ISS_RT);
        v(F("VL_ISS_RT"), VL_ISS_RT);
    }
};
DODA_EFD_LIST_CLASS(B440)

class TRegistroB460 {
public:
    static constexpr const char* Reg = "B460";
    TDODaIndicadorDeducao IND_DED = TDODaIndicadorDeducao::indDed0;
    Currency VL_DED;
    QString NUM_PROC;
    TDODaIndicadorProcesso IND_PROC = TDODaIndicadorProcesso::indProc0;
    QString PROC, COD_INF_OBS;
    TDODaIndicadorObrigacao IND_OBR = TDODaIndicadorObrigacao::indObr0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_DED"), IndicadorDeducaoToStr(IND_DED));
        v(F("VL_DED"), VL_DED);
        v(F("NUM_PROC"), NUM_PROC);
        v(F("IND_PROC"), IndicadorProcessoToStr(IND_PROC));
        v(F("PROC"), PROC);
        v(F("COD_INF_OBS"), COD_INF_OBS);
        v(F("IND_OBR"), IndicadorObrigacaoToStr(IND_OBR));
    }
};
DODA_EFD_LIST_CLASS(B460)

class TRegistroB470 {
public:
    static constexpr const char* Reg = "B470";
    Currency VL_CONT, VL_MAT_TERC, VL_MAT_PROP, VL_SUB, VL_ISNT, VL_DED_BC, VL_BC_ISS, VL_BC_ISS_RT, VL_ISS,
        VL_ISS_RT, VL_DED, VL_ISS_REC, VL_ISS_ST, VL_ISS_REC_UNI;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_CONT"), VL_CONT);
        v(F("VL_MAT_TERC"), VL_MAT_TERC);
        v(F("VL_MAT_PROP"), VL_MAT_PROP);
        v(F("VL_SUB"), VL_SUB);
        v(F("VL_ISNT"), VL_ISNT);
        v(F("VL_DED_BC"), VL_DED_BC);
        v(F("VL_BC_ISS"), VL_BC_ISS);
        v(F("VL_BC_ISS_RT"), VL_BC_ISS_RT);
        v(F("VL_ISS"), VL_ISS);
        v(F("VL_ISS_RT"), VL_ISS_RT);
        v(F("VL_DED"), VL_DED);
        v(F("VL_ISS_REC"), VL_ISS_REC);
        v(F("VL_ISS_ST"), VL_ISS_ST);
        v(F("VL_ISS_REC_UNI"), VL_ISS_REC_UNI);
    }
};
DODA_EFD_LIST_CLASS(B470)

class TRegistroB510 {
public:
    static constexpr const char* Reg = "B510";
    QString IND_PROF, IND_ESC, IND_SOC, CPF, NOME;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_PROF"), IND_PROF);
        v(F("IND_ESC"), IND_ESC);
        v(F("IND_SOC"), IND_SOC);
        v(F("CPF"), CPF);
        v(F("NOME"), NOME);
    }
};
DODA_EFD_LIST_CLASS(B510)

class TRegistroB500 {
public:
    static constexpr const char* Reg = "B500";
    Currency VL_REC, QTD_PROF, VL_OR;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_REC"), VL_REC);
        v(F("QTD_PROF"), QTD_PROF);
        v(F("VL_OR"), VL_OR);
    }
    DODA_EFD_LISTA(B510)
};
DODA_EFD_LIST_CLASS(B500)

// IND_MOV is written as the field IND_DAD.
class TRegistroB001 : public TOpenBlocos {
    DODA_EFD_LISTA(B020)
    DODA_EFD_LISTA(B030)
    DODA_EFD_LISTA(B350)
    DODA_EFD_LISTA(B420)
    DODA_EFD_LISTA(B440)
    DODA_EFD_LISTA(B460)
    DODA_EFD_LISTA(B470)
    DODA_EFD_LISTA(B500)
};

class TRegistroB990 {
public:
    std::int32_t QTD_LIN_B = 0;
};

} // namespace doda
