#pragma once
// Register records of block G (ICMS credit on fixed assets, CIAP).
#include "doda/sped/efd/DODaEFDRegistro.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace doda {

class TRegistroG140 {
public:
    static constexpr const char* Reg = "G140";
    QString NUM_ITEM, COD_ITEM;
    double QTDE = 0;
    QString UNID;
    double VL_ICMS_OP_APLICADO = 0, VL_ICMS_ST_APLICADO = 0, VL_ICMS_FRT_APLICADO = 0, VL_ICMS_DIF_APLICADO = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_ITEM").Larg(3), NUM_ITEM);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTDE").Dec().De(vlVersao113), QTDE);
        v(F("UNID").De(vlVersao113), UNID);
        v(F("VL_ICMS_OP_APLICADO").Dec().De(vlVersao113), VL_ICMS_OP_APLICADO);
        v(F("VL_ICMS_ST_APLICADO").Dec().De(vlVersao113), VL_ICMS_ST_APLICADO);
        v(F("VL_ICMS_FRT_APLICADO").Dec().De(vlVersao113), VL_ICMS_FRT_APLICADO);
        v(F("VL_ICMS_DIF_APLICADO").Dec().De(vlVersao113), VL_ICMS_DIF_APLICADO);
    }
};
DODA_EFD_LIST_CLASS(G140)

class TRegistroG130 {
public:
    static constexpr const char* Reg = "G130";
    TDODaIndEmit IND_EMIT = TDODaIndEmit::edEmissaoPropria;
    QString COD_PART, COD_MOD, SERIE, NUM_DOC, CHV_NFE_CTE;
    QDate DT_DOC;
    QString NUM_DA;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_EMIT"), IND_EMIT);
        v(F("COD_PART"), COD_PART);
        v(F("COD_MOD"), COD_MOD);
        v(F("SERIE"), SERIE);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("CHV_NFE_CTE"), CHV_NFE_CTE);
        v(F("DT_DOC"), DT_DOC);
        v(F("NUM_DA").De(vlVersao113), NUM_DA);
    }
    DODA_EFD_LISTA(G140)
};
DODA_EFD_LIST_CLASS(G130)

class TRegistroG126 {
public:
    static constexpr const char* Reg = "G126";
    QDate DT_INI, DT_FIN;
    std::int32_t NUM_PARC = 0;
    platform::Currency VL_PARC_PASS, VL_TRIB_OC, VL_TOTAL;
    double IND_PER_SAI = 0;
    platform::Currency VL_PARC_APROP;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_INI"), DT_INI);
        v(F("DT_FIN"), DT_FIN);
        v(F("NUM_PARC").Larg(3), NUM_PARC);
        v(F("VL_PARC_PASS"), VL_PARC_PASS);
        v(F("VL_TRIB_OC"), VL_TRIB_OC);
        v(F("VL_TOTAL"), VL_TOTAL);
        v(F("IND_PER_SAI", 8), IND_PER_SAI);
        v(F("VL_PARC_APROP"), VL_PARC_APROP);
    }
};
DODA_EFD_LIST_CLASS(G126)

class TRegistroG125 {
public:
    static constexpr const char* Reg = "G125";
    QString COD_IND_BEM;
    QDate DT_MOV;
    TDODaTipoMovimentoBem TIPO_MOV = TDODaTipoMovimentoBem::mbcSI;
    platform::Currency VL_IMOB_ICMS_OP, VL_IMOB_ICMS_ST, VL_IMOB_ICMS_FRT, VL_IMOB_ICMS_DIF;
    std::int32_t NUM_PARC = 0;
    platform::Currency VL_PARC_PASS, VL_PARC_APROP;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_IND_BEM"), COD_IND_BEM);
        v(F("DT_MOV"), DT_MOV);
        v(F("TIPO_MOV"), TipoMovimentoBemToStr(TIPO_MOV));
        v(F("VL_IMOB_ICMS_OP"), VL_IMOB_ICMS_OP);
        v(F("VL_IMOB_ICMS_ST"), VL_IMOB_ICMS_ST);
        v(F("VL_IMOB_ICMS_FRT"), VL_IMOB_ICMS_FRT);
        v(F("VL_IMOB_ICMS_DIF"), VL_IMOB_ICMS_DIF);
        v(F("NUM_PARC").Larg(3), NUM_PARC);
        v(F("VL_PARC_PASS"), VL_PARC_PASS);
        v(F("VL_PARC_APROP").Ate(vlVersao103), VL_PARC_APROP);
    }
    DODA_EFD_LISTA(G130)
    DODA_EFD_LISTA(G126)
};
DODA_EFD_LIST_CLASS(G125)

class TRegistroG110 {
public:
    static constexpr const char* Reg = "G110";
    QDate DT_INI, DT_FIN;
    QString MODO_CIAP;
    platform::Currency SALDO_IN_ICMS, SALDO_FN_ICMS, SOM_PARC, VL_TRIB_EXP, VL_TOTAL;
    double IND_PER_SAI = 0;
    platform::Currency ICMS_APROP, SOM_ICMS_OC;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_INI"), DT_INI);
        v(F("DT_FIN"), DT_FIN);
        v(F("MODO_CIAP").Ate(vlVersao103), MODO_CIAP);
        v(F("SALDO_IN_ICMS"), SALDO_IN_ICMS);
        v(F("SALDO_FN_ICMS").Ate(vlVersao103), SALDO_FN_ICMS);
        v(F("SOM_PARC"), SOM_PARC);
        v(F("VL_TRIB_EXP"), VL_TRIB_EXP);
        v(F("VL_TOTAL"), VL_TOTAL);
        v(F("IND_PER_SAI", 8), IND_PER_SAI);
        v(F("ICMS_APROP"), ICMS_APROP);
        v(F("SOM_ICMS_OC"), SOM_ICMS_OC);
    }
    DODA_EFD_LISTA(G125)
};
DODA_EFD_LIST_CLASS(G110)

class TRegistroG001 : public TOpenBlocos {
    DODA_EFD_LISTA(G110)
};

class TRegistroG990 {
public:
    std::int32_t QTD_LIN_G = 0;
};

} // namespace doda
