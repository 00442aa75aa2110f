#pragma once
// Register records of block 1 (other information).
#include "doda/sped/efd/DODaEFDRegistro.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace doda {

using platform::Currency;

class TRegistro1010 {
public:
    static constexpr const char* Reg = "1010";
    QString IND_EXP, IND_CCRF, IND_COMB, IND_USINA, IND_VA, IND_EE, IND_CART, IND_FORM, IND_AER, IND_GIAF1,
        IND_GIAF3, IND_GIAF4, IND_REST_RESSARC_COMPL_ICMS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_EXP"), IND_EXP);
        v(F("IND_CCRF"), IND_CCRF);
        v(F("IND_COMB"), IND_COMB);
        v(F("IND_USINA"), IND_USINA);
        v(F("IND_VA"), IND_VA);
        v(F("IND_EE"), IND_EE);
        v(F("IND_CART"), IND_CART);
        v(F("IND_FORM"), IND_FORM);
        v(F("IND_AER"), IND_AER);
        v(F("IND_GIAF1").De(vlVersao112), IND_GIAF1);
        v(F("IND_GIAF3").De(vlVersao112), IND_GIAF3);
        v(F("IND_GIAF4").De(vlVersao112), IND_GIAF4);
        v(F("IND_REST_RESSARC_COMPL_ICMS").De(vlVersao113), IND_REST_RESSARC_COMPL_ICMS);
    }
};
DODA_EFD_LIST_CLASS(1010)

class TRegistro1110 {
public:
    static constexpr const char* Reg = "1110";
    QString COD_PART, COD_MOD, SER, NUM_DOC;
    QDate DT_DOC;
    QString CHV_NFE, NR_MEMO;
    double QTD = 0;
    QString UNID;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_PART"), COD_PART);
        v(F("COD_MOD"), COD_MOD);
        v(F("SER"), SER);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("DT_DOC"), DT_DOC);
        v(F("CHV_NFE"), CHV_NFE);
        v(F("NR_MEMO"), NR_MEMO);
        v(F("QTD", 3), QTD);
        v(F("UNID"), UNID);
    }
};
DODA_EFD_LIST_CLASS(1110)

class TRegistro1105 {
public:
    static constexpr const char* Reg = "1105";
    QString COD_MOD, SERIE, NUM_DOC, CHV_NFE;
    QDate DT_DOC;
    QString COD_ITEM;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD"), COD_MOD);
        v(F("SERIE"), SERIE);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("CHV_NFE"), CHV_NFE);
        v(F("DT_DOC"), DT_DOC);
        v(F("COD_ITEM"), COD_ITEM);
    }
    DODA_EFD_LISTA(1110)
};
DODA_EFD_LIST_CLASS(1105)

class TRegistro1100 {
public:
    static constexpr const char* Reg = "1100";
    std::uint8_t IND_DOC = 0;
    QString NRO_DE;
    QDate DT_DE;
    std::uint8_t NAT_EXP = 0;
    QString NRO_RE;
    QDate DT_RE;
    QString CHC_EMB;
    QDate DT_CHC, DT_AVB;
    std::uint8_t TP_CHC = 0;
    QString PAIS;
    template <class V>
    void Campos(V& v) const
    {
        static const char* const tipos[] = {"01", "02", "03", "04", "06", "07", "08", "09", "10", "11", "12",
                                            "13", "14", "16", "17", "18", "19", "20", "91", "92", "93", "99"};
        v(F("IND_DOC"), std::int32_t(IND_DOC));
        v(F("NRO_DE"), NRO_DE);
        v(F("DT_DE"), DT_DE);
        v(F("NAT_EXP"), std::int32_t(NAT_EXP));
        v(F("NRO_RE"), NRO_RE);
        v(F("DT_RE"), DT_RE);
        v(F("CHC_EMB"), CHC_EMB);
        v(F("DT_CHC"), DT_CHC);
        v(F("DT_AVB"), DT_AVB);
        v(F("TP_CHC"), TP_CHC < 22 ? tipos[TP_CHC] : "");
        v(F("PAIS"), PAIS);
    }
    DODA_EFD_LISTA(1105)
};
DODA_EFD_LIST_CLASS(1100)

class TRegistro1210 {
public:
    static constexpr const char* Reg = "1210";
    QString TIPO_UTIL, NR_DOC;
    Currency VL_CRED_UTIL;
    QString CHV_DOCe;
    template <class V>
    void Campos(V& v) const
    {
        v(F("TIPO_UTIL"), TIPO_UTIL);
        v(F("NR_DOC"), NR_DOC);
        v(F("VL_CRED_UTIL"), VL_CRED_UTIL);
        v(F("CHV_DOCe"), CHV_DOCe);
    }
};
DODA_EFD_LIST_CLASS(1210)

class TRegistro1200 {
public:
    static constexpr const char* Reg = "1200";
    QString COD_AJ_APUR;
    Currency SLD_CRED, CRED_APR, CRED_RECEB, CRED_UTIL, SLD_CRED_FIM;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_AJ_APUR"), COD_AJ_APUR);
        v(F("SLD_CRED"), SLD_CRED);
        v(F("CRED_APR"), CRED_APR);
        v(F("CRED_RECEB"), CRED_RECEB);
        v(F("CRED_UTIL"), CRED_UTIL);
        v(F("SLD_CRED_FIM"), SLD_CRED_FIM);
    }
    DODA_EFD_LISTA(1210)
};
DODA_EFD_LIST_CLASS(1200)

class TRegistro1255 {
public:
    static constexpr const char* Reg = "1255";
    QString COD_MOT_REST_COMPL;
    Currency VL_CREDITO_ICMS_OP_MOT, VL_ICMS_ST_REST_MOT, VL_FCP_ST_REST_MOT, VL_ICMS_ST_COMPL_MOT,
        VL_FCP_ST_COMPL_MOT;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOT_REST_COMPL"), COD_MOT_REST_COMPL);
        v(F("VL_CREDITO_ICMS_OP_MOT"), VL_CREDITO_ICMS_OP_MOT);
        v(F("VL_ICMS_ST_REST_MOT"), VL_ICMS_ST_REST_MOT);
        v(F("VL_FCP_ST_REST_MOT"), VL_FCP_ST_REST_MOT);
        v(F("VL_ICMS_ST_COMPL_MOT"), VL_ICMS_ST_COMPL_MOT);
        v(F("VL_FCP_ST_COMPL_MOT"), VL_FCP_ST_COMPL_MOT);
    }
};
DODA_EFD_LIST_CLASS(1255)

class TRegistro1250 {
public:
    static constexpr const char* Reg = "1250";
    Currency VL_CREDITO_ICMS_OP, VL_ICMS_ST_REST, VL_FCP_ST_REST, VL_ICMS_ST_COMPL, VL_FCP_ST_COMPL;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_CREDITO_ICMS_OP"), VL_CREDITO_ICMS_OP);
        v(F("VL_ICMS_ST_REST"), VL_ICMS_ST_REST);
        v(F("VL_FCP_ST_REST"), VL_FCP_ST_REST);
        v(F("VL_ICMS_ST_COMPL"), VL_ICMS_ST_COMPL);
        v(F("VL_FCP_ST_COMPL"), VL_FCP_ST_COMPL);
    }
    DODA_EFD_LISTA(1255)
};
DODA_EFD_LIST_CLASS(1250)

// 1300 and 1310: fuel stock movement of a day (1310: of one tank).
class TMovimentoCombustivel {
public:
    double ESTQ_ABERT = 0, VOL_ENTR = 0, VOL_DISP = 0, VOL_SAIDAS = 0, ESTQ_ESCR = 0, VAL_AJ_PERDA = 0,
           VAL_AJ_GANHO = 0, FECH_FISICO = 0;
    template <class V>
    void CamposMovimento(V& v) const
    {
        v(F("ESTQ_ABERT", 3), ESTQ_ABERT);
        v(F("VOL_ENTR", 3), VOL_ENTR);
        v(F("VOL_DISP", 3), VOL_DISP);
        v(F("VOL_SAIDAS", 3), VOL_SAIDAS);
        v(F("ESTQ_ESCR", 3), ESTQ_ESCR);
        v(F("VAL_AJ_PERDA", 3), VAL_AJ_PERDA);
        v(F("VAL_AJ_GANHO", 3), VAL_AJ_GANHO);
        v(F("FECH_FISICO", 3), FECH_FISICO);
    }
};

class TRegistro1320 {
public:
    static constexpr const char* Reg = "1320";
    QString NUM_BICO, NR_INTERV, MOT_INTERV, NOM_INTERV, CNPJ_INTERV, CPF_INTERV;
    double VAL_FECHA = 0, VAL_ABERT = 0, VOL_AFERI = 0, VOL_VENDAS = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_BICO"), NUM_BICO);
        v(F("NR_INTERV"), NR_INTERV);
        v(F("MOT_INTERV"), MOT_INTERV);
        v(F("NOM_INTERV"), NOM_INTERV);
        v(F("CNPJ_INTERV"), CNPJ_INTERV);
        v(F("CPF_INTERV"), CPF_INTERV);
        v(F("VAL_FECHA", 3), VAL_FECHA);
        v(F("VAL_ABERT", 3), VAL_ABERT);
        v(F("VOL_AFERI", 3), VOL_AFERI);
        v(F("VOL_VENDAS", 3), VOL_VENDAS);
    }
};
DODA_EFD_LIST_CLASS(1320)

class TRegistro1310 : public TMovimentoCombustivel {
public:
    static constexpr const char* Reg = "1310";
    QString NUM_TANQUE;
    std::int32_t NUM_CAMPO11 = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_TANQUE"), NUM_TANQUE);
        CamposMovimento(v);
        v(F("NUM_CAMPO11").Larg(6).Desde(2026, 1, 1), NUM_CAMPO11);
    }
    DODA_EFD_LISTA(1320)
};
DODA_EFD_LIST_CLASS(1310)

class TRegistro1300 : public TMovimentoCombustivel {
public:
    static constexpr const char* Reg = "1300";
    QString COD_ITEM;
    QDate DT_FECH;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_ITEM"), COD_ITEM);
        v(F("DT_FECH"), DT_FECH);
        CamposMovimento(v);
    }
    DODA_EFD_LISTA(1310)
};
DODA_EFD_LIST_CLASS(1300)

class TRegistro1360 {
public:
    static constexpr const char* Reg = "1360";
    QString NUM_LACRE;
    QDate DT_APLICACAO;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_LACRE"), NUM_LACRE);
        v(F("DT_APLICACAO"), DT_APLICACAO);
    }
};
DODA_EFD_LIST_CLASS(1360)

class TRegistro1370 {
public:
    static constexpr const char* Reg = "1370";
    QString NUM_BICO, COD_ITEM, NUM_TANQUE;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_BICO"), NUM_BICO);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("NUM_TANQUE"), NUM_TANQUE);
    }
};
DODA_EFD_LIST_CLASS(1370)

class TRegistro1350 {
public:
    static constexpr const char* Reg = "1350";
    QString SERIE, FABRICANTE, MODELO;
    std::uint8_t TIPO_MEDICAO = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("SERIE"), SERIE);
        v(F("FABRICANTE"), FABRICANTE);
        v(F("MODELO"), MODELO);
        v(F("TIPO_MEDICAO"), std::int32_t(TIPO_MEDICAO));
    }
    DODA_EFD_LISTA(1360)
    DODA_EFD_LISTA(1370)
};
DODA_EFD_LIST_CLASS(1350)

class TRegistro1391 {
public:
    static constexpr const char* Reg = "1391";
    QDate DT_REGISTRO;
    Currency QTD_MOID, ESTQ_INI, QTD_PRODUZ, ENT_ANID_HID, OUTR_ENTR, PERDA, CONS, SAI_ANI_HID, SAIDAS, ESTQ_FIN,
        ESTQ_INI_MEL, PROD_DIA_MEL, UTIL_MEL, PROD_ALC_MEL;
    QString OBS, COD_ITEM;
    TDODaTipoResiduo TP_RESIDUO = TDODaTipoResiduo::trBagacodeCana;
    double QTD_RESIDUO = 0, QTD_RESIDUO_DDG = 0, QTD_RESIDUO_WDG = 0, QTD_RESIDUO_CANA = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_REGISTRO"), DT_REGISTRO);
        v(F("QTD_MOID"), QTD_MOID);
        v(F("ESTQ_INI"), ESTQ_INI);
        v(F("QTD_PRODUZ"), QTD_PRODUZ);
        v(F("ENT_ANID_HID"), ENT_ANID_HID);
        v(F("OUTR_ENTR"), OUTR_ENTR);
        v(F("PERDA"), PERDA);
        v(F("CONS"), CONS);
        v(F("SAI_ANI_HID"), SAI_ANI_HID);
        v(F("SAIDAS"), SAIDAS);
        v(F("ESTQ_FIN"), ESTQ_FIN);
        v(F("ESTQ_INI_MEL"), ESTQ_INI_MEL);
        v(F("PROD_DIA_MEL"), PROD_DIA_MEL);
        v(F("UTIL_MEL"), UTIL_MEL);
        v(F("PROD_ALC_MEL"), PROD_ALC_MEL);
        v(F("OBS"), OBS);
        v(F("COD_ITEM").De(vlVersao113), COD_ITEM);
        v(F("TP_RESIDUO").De(vlVersao113), TipoResiduoToStr(TP_RESIDUO));
        v(F("QTD_RESIDUO").Dec().De(vlVersao113), QTD_RESIDUO);
        v(F("QTD_RESIDUO_DDG").Dec().De(vlVersao117), QTD_RESIDUO_DDG);
        v(F("QTD_RESIDUO_WDG").Dec().De(vlVersao117), QTD_RESIDUO_WDG);
        v(F("QTD_RESIDUO_CANA").Dec().De(vlVersao117), QTD_RESIDUO_CANA);
    }
};
DODA_EFD_LIST_CLASS(1391)

class TRegistro1390 {
public:
    static constexpr const char* Reg = "1390";
    QString COD_PROD;
    template <class V>
    void Campos(V& v) const { v(F("COD_PROD"), COD_PROD); }
    DODA_EFD_LISTA(1391)
};
DODA_EFD_LIST_CLASS(1390)

class TRegistro1400 {
public:
    static constexpr const char* Reg = "1400";
    QString COD_ITEM, COD_ITEM_IPM, MUN;
    Currency VALOR;
    template <class V>
    void Campos(V& v) const
    {
        // The item of the municipal share, or the item itself when it has none.
        const QString ipm = SpedTrim(COD_ITEM_IPM);
        v(F("COD_ITEM_IPM"), ipm.isEmpty() ? SpedTrim(COD_ITEM) : ipm);
        v(F("MUN"), SpedTrim(MUN));
        v(F("VALOR"), VALOR);
    }
};
DODA_EFD_LIST_CLASS(1400)

class TRegistro1510 {
public:
    static constexpr const char* Reg = "1510";
    QString NUM_ITEM, COD_ITEM, COD_CLASS;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM, VL_DESC;
    QString CST_ICMS, CFOP;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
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
        v(F("VL_BC_ICMS_ST"), VL_BC_ICMS_ST);
        v(F("ALIQ_ST"), ALIQ_ST);
        v(F("VL_ICMS_ST"), VL_ICMS_ST);
        v(F("IND_REC"), std::int32_t(IND_REC));
        v(F("COD_PART"), COD_PART);
        v(F("VL_PIS"), VL_PIS);
        v(F("VL_COFINS"), VL_COFINS);
        v(F("COD_CTA"), COD_CTA);
    }
};
DODA_EFD_LIST_CLASS(1510)

class TRegistro1500 {
public:
    static constexpr const char* Reg = "1500";
    QString IND_OPER, IND_EMIT, COD_PART, COD_MOD;
    TDODaSituacaoDocumento COD_SIT = TDODaSituacaoDocumento::sdRegular;
    QString SER, SUB;
    std::uint8_t COD_CONS = 0;
    QString NUM_DOC;
    QDate DT_DOC, DT_E_S;
    Currency VL_DOC, VL_DESC, VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST;
    QString COD_INF;
    Currency VL_PIS, VL_COFINS;
    TDODaTipoLigacao TP_LIGACAO = TDODaTipoLigacao::tlNenhum;
    TDODaGrupoTensao COD_GRUPO_TENSAO = TDODaGrupoTensao::gtNenhum;
    template <class V>
    void Campos(V& v) const
    {
        const int lig = int(TP_LIGACAO);
        v(F("IND_OPER"), IND_OPER);
        v(F("IND_EMIT"), IND_EMIT);
        v(F("COD_PART"), COD_PART);
        v(F("COD_MOD"), COD_MOD);
        v(F("COD_SIT"), QStringLiteral("%1").arg(int(COD_SIT), 2, 10, QLatin1Char('0')));
        v(F("SER"), SER);
        v(F("SUB"), SUB);
        v(F("COD_CONS"), QStringLiteral("%1").arg(int(COD_CONS) + 1, 2, 10, QLatin1Char('0')));
        v(F("NUM_DOC"), NUM_DOC);
        v(F("DT_DOC"), DT_DOC);
        v(F("DT_E_S"), DT_E_S);
        v(F("VL_DOC"), VL_DOC);
        v(F("VL_DESC"), VL_DESC);
        v(F("VL_FORN"), VL_FORN);
        v(F("VL_SERV_NT"), VL_SERV_NT);
        v(F("VL_TERC"), VL_TERC);
        v(F("VL_DA"), VL_DA);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("VL_BC_ICMS_ST"), VL_BC_ICMS_ST);
        v(F("VL_ICMS_ST"), VL_ICMS_ST);
        v(F("COD_INF"), COD_INF);
        v(F("VL_PIS"), VL_PIS);
        v(F("VL_COFINS"), VL_COFINS);
        // Connection 1, 2 or 3; anything else, not informed included, is written 1.
        v(F("TP_LIGACAO"), std::int32_t(lig >= 1 && lig <= 3 ? lig : 1));
        v(F("COD_GRUPO_TENSAO"), GrupoTensaoToStr(COD_GRUPO_TENSAO));
    }
    DODA_EFD_LISTA(1510)
};
DODA_EFD_LIST_CLASS(1500)

class TRegistro1600 {
public:
    static constexpr const char* Reg = "1600";
    QString COD_PART;
    Currency TOT_CREDITO, TOT_DEBITO;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_PART"), COD_PART);
        v(F("TOT_CREDITO"), TOT_CREDITO);
        v(F("TOT_DEBITO"), TOT_DEBITO);
    }
};
DODA_EFD_LIST_CLASS(1600)

class TRegistro1601 {
public:
    static constexpr const char* Reg = "1601";
    QString COD_PART_IP, COD_PART_IT;
    Currency TOT_VS, TOT_ISS, TOT_OUTROS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_PART_IP"), COD_PART_IP);
        v(F("COD_PART_IT"), COD_PART_IT);
        v(F("TOT_VS"), TOT_VS);
        v(F("TOT_ISS"), TOT_ISS);
        v(F("TOT_OUTROS"), TOT_OUTROS);
    }
};
DODA_EFD_LIST_CLASS(1601)

class TRegistro1710 {
public:
    static constexpr const char* Reg = "1710";
    QString NUM_DOC_INI, NUM_DOC_FIN;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_DOC_INI").Larg(12), NUM_DOC_INI);
        v(F("NUM_DOC_FIN").Larg(12), NUM_DOC_FIN);
    }
};
DODA_EFD_LIST_CLASS(1710)

class TRegistro1700 {
public:
    static constexpr const char* Reg = "1700";
    std::uint8_t COD_DISP = 0;
    QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN, NUM_AUT;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_DISP").Larg(2), QStringLiteral("%1").arg(int(COD_DISP), 2, 10, QLatin1Char('0')));
        v(F("COD_MOD").Larg(2), COD_MOD);
        v(F("SER").Larg(4), SER);
        v(F("SUB").Larg(3), SUB);
        v(F("NUM_DOC_INI").Larg(12), NUM_DOC_INI);
        v(F("NUM_DOC_FIN").Larg(12), NUM_DOC_FIN);
        v(F("NUM_AUT").Larg(60), NUM_AUT);
    }
    DODA_EFD_LISTA(1710)
};
DODA_EFD_LIST_CLASS(1700)

class TRegistro1800 {
public:
    static constexpr const char* Reg = "1800";
    Currency VL_CARGA, VL_PASS, VL_FAT, IND_RAT, VL_ICMS_ANT, VL_BC_ICMS, VL_ICMS_APUR, VL_BC_ICMS_APUR, VL_DIF;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_CARGA").Nulo(), VL_CARGA);
        v(F("VL_PASS").Nulo(), VL_PASS);
        v(F("VL_FAT").Nulo(), VL_FAT);
        v(F("IND_RAT").Larg(6).Nulo(), IND_RAT);
        v(F("VL_ICMS_ANT").Nulo(), VL_ICMS_ANT);
        v(F("VL_BC_ICMS").Nulo(), VL_BC_ICMS);
        v(F("VL_ICMS_APUR").Nulo(), VL_ICMS_APUR);
        v(F("VL_BC_ICMS_APUR").Nulo(), VL_BC_ICMS_APUR);
        v(F("VL_DIF").Nulo(), VL_DIF);
    }
};
DODA_EFD_LIST_CLASS(1800)

class TRegistro1922 {
public:
    static constexpr const char* Reg = "1922";
    QString NUM_DA, NUM_PROC, IND_PROC, PROC, TXT_COMPL;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_DA"), NUM_DA);
        v(F("NUM_PROC"), NUM_PROC);
        v(F("IND_PROC"), IND_PROC);
        v(F("PROC"), PROC);
        v(F("TXT_COMPL"), TXT_COMPL);
    }
};
DODA_EFD_LIST_CLASS(1922)

class TRegistro1923 {
public:
    static constexpr const char* Reg = "1923";
    QString COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    QDate DT_DOC;
    QString COD_ITEM;
    Currency VL_AJ_ITEM;
    QString CHV_DOCe;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_PART"), COD_PART);
        v(F("COD_MOD"), COD_MOD);
        v(F("SER"), SER);
        v(F("SUB"), SUB);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("DT_DOC"), DT_DOC);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("VL_AJ_ITEM"), VL_AJ_ITEM);
        v(F("CHV_DOCe"), CHV_DOCe);
    }
};
DODA_EFD_LIST_CLASS(1923)

class TRegistro1921 {
public:
    static constexpr const char* Reg = "1921";
    QString COD_AJ_APUR, DESCR_COMPL_AJ;
    Currency VL_AJ_APUR;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_AJ_APUR"), COD_AJ_APUR);
        v(F("DESCR_COMPL_AJ"), DESCR_COMPL_AJ);
        v(F("VL_AJ_APUR"), VL_AJ_APUR);
    }
    DODA_EFD_LISTA(1922)
    DODA_EFD_LISTA(1923)
};
DODA_EFD_LIST_CLASS(1921)

class TRegistro1925 {
public:
    static constexpr const char* Reg = "1925";
    QString COD_INF_ADIC;
    Currency VL_INF_ADIC;
    QString DESCR_COMPL_AJ;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_INF_ADIC"), COD_INF_ADIC);
        v(F("VL_INF_ADIC"), VL_INF_ADIC);
        v(F("DESCR_COMPL_AJ"), DESCR_COMPL_AJ);
    }
};
DODA_EFD_LIST_CLASS(1925)

class TRegistro1926 {
public:
    static constexpr const char* Reg = "1926";
    QString COD_OR;
    Currency VL_OR;
    QDate DT_VCTO;
    QString COD_REC, NUM_PROC, IND_PROC, PROC, TXT_COMPL, MES_REF;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_OR"), COD_OR);
        v(F("VL_OR"), VL_OR);
        v(F("DT_VCTO"), DT_VCTO);
        v(F("COD_REC"), COD_REC);
        v(F("NUM_PROC"), NUM_PROC);
        v(F("IND_PROC"), IND_PROC);
        v(F("PROC"), PROC);
        v(F("TXT_COMPL"), TXT_COMPL);
        v(F("MES_REF"), MES_REF);
    }
};
DODA_EFD_LIST_CLASS(1926)

class TRegistro1920 {
public:
    static constexpr const char* Reg = "1920";
    Currency VL_TOT_TRANSF_DEBITOS_OA, VL_TOT_AJ_DEBITOS_OA, VL_ESTORNOS_CRED_OA, VL_TOT_TRANSF_CREDITOS_OA,
        VL_TOT_AJ_CREDITOS_OA, VL_ESTORNOS_DEB_OA, VL_SLD_CREDOR_ANT_OA, VL_SLD_APURADO_OA, VL_TOT_DED,
        VL_ICMS_RECOLHER_OA, VL_SLD_CREDOR_TRANSP_OA, DEB_ESP_OA;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_TOT_TRANSF_DEBITOS_OA"), VL_TOT_TRANSF_DEBITOS_OA);
        v(F("VL_TOT_AJ_DEBITOS_OA"), VL_TOT_AJ_DEBITOS_OA);
        v(F("VL_ESTORNOS_CRED_OA"), VL_ESTORNOS_CRED_OA);
        v(F("VL_TOT_TRANSF_CREDITOS_OA"), VL_TOT_TRANSF_CREDITOS_OA);
        v(F("VL_TOT_AJ_CREDITOS_OA"), VL_TOT_AJ_CREDITOS_OA);
        v(F("VL_ESTORNOS_DEB_OA"), VL_ESTORNOS_DEB_OA);
        v(F("VL_SLD_CREDOR_ANT_OA"), VL_SLD_CREDOR_ANT_OA);
        v(F("VL_SLD_APURADO_OA"), VL_SLD_APURADO_OA);
        v(F("VL_TOT_DED"), VL_TOT_DED);
        v(F("VL_ICMS_RECOLHER_OA"), VL_ICMS_RECOLHER_OA);
        v(F("VL_SLD_CREDOR_TRANSP_OA"), VL_SLD_CREDOR_TRANSP_OA);
        v(F("DEB_ESP_OA"), DEB_ESP_OA);
    }
    DODA_EFD_LISTA(1921)
    DODA_EFD_LISTA(1925)
    DODA_EFD_LISTA(1926)
};
DODA_EFD_LIST_CLASS(1920)

class TRegistro1910 {
public:
    static constexpr const char* Reg = "1910";
    QDate DT_INI, DT_FIN;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_INI"), DT_INI);
        v(F("DT_FIN"), DT_FIN);
    }
    DODA_EFD_LISTA(1920)
};
DODA_EFD_LIST_CLASS(1910)

class TRegistro1900 {
public:
    static constexpr const char* Reg = "1900";
    QString IND_APUR_ICMS, DESCR_COMPL_OUT_APUR;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_APUR_ICMS").Larg(1), IND_APUR_ICMS);
        v(F("DESCR_COMPL_OUT_APUR"), DESCR_COMPL_OUT_APUR);
    }
    DODA_EFD_LISTA(1910)
};
DODA_EFD_LIST_CLASS(1900)

// The state forms of Pernambuco (1960, 1970 with 1975, 1980).
class TRegistro1960 {
public:
    static constexpr const char* Reg = "1960";
    QString IND_AP;
    Currency G1_01, G1_02, G1_03, G1_04, G1_05, G1_06, G1_07, G1_08, G1_09, G1_10, G1_11;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_AP"), IND_AP);
        v(F("G1_01"), G1_01);
        v(F("G1_02"), G1_02);
        v(F("G1_03"), G1_03);
        v(F("G1_04"), G1_04);
        v(F("G1_05"), G1_05);
        v(F("G1_06"), G1_06);
        v(F("G1_07"), G1_07);
        v(F("G1_08"), G1_08);
        v(F("G1_09"), G1_09);
        v(F("G1_10"), G1_10);
        v(F("G1_11"), G1_11);
    }
};
DODA_EFD_LIST_CLASS(1960)

class TRegistro1975 {
public:
    static constexpr const char* Reg = "1975";
    Currency ALIQ_IMP_BASE, G3_10, G3_11, G3_12;
    template <class V>
    void Campos(V& v) const
    {
        v(F("ALIQ_IMP_BASE"), ALIQ_IMP_BASE);
        v(F("G3_10"), G3_10);
        v(F("G3_11"), G3_11);
        v(F("G3_12"), G3_12);
    }
};
DODA_EFD_LIST_CLASS(1975)

class TRegistro1970 {
public:
    static constexpr const char* Reg = "1970";
    QString IND_AP;
    Currency G3_01, G3_02, G3_03, G3_04, G3_05, G3_06, G3_07, G3_T, G3_08, G3_09;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_AP"), IND_AP);
        v(F("G3_01"), G3_01);
        v(F("G3_02"), G3_02);
        v(F("G3_03"), G3_03);
        v(F("G3_04"), G3_04);
        v(F("G3_05"), G3_05);
        v(F("G3_06"), G3_06);
        v(F("G3_07"), G3_07);
        v(F("G3_T"), G3_T);
        v(F("G3_08"), G3_08);
        v(F("G3_09"), G3_09);
    }
    DODA_EFD_LISTA(1975)
};
DODA_EFD_LIST_CLASS(1970)

class TRegistro1980 {
public:
    static constexpr const char* Reg = "1980";
    QString IND_AP;
    Currency G4_01, G4_02, G4_03, G4_04, G4_05, G4_06, G4_07, G4_08, G4_09, G4_10, G4_11, G4_12;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_AP"), IND_AP);
        v(F("G4_01"), G4_01);
        v(F("G4_02"), G4_02);
        v(F("G4_03"), G4_03);
        v(F("G4_04"), G4_04);
        v(F("G4_05"), G4_05);
        v(F("G4_06"), G4_06);
        v(F("G4_07"), G4_07);
        v(F("G4_08"), G4_08);
        v(F("G4_09"), G4_09);
        v(F("G4_10"), G4_10);
        v(F("G4_11"), G4_11);
        v(F("G4_12"), G4_12);
    }
};
DODA_EFD_LIST_CLASS(1980)

class TRegistro1001 : public TOpenBlocos {
    DODA_EFD_LISTA(1010)
    DODA_EFD_LISTA(1100)
    DODA_EFD_LISTA(1200)
    DODA_EFD_LISTA(1250)
    DODA_EFD_LISTA(1300)
    DODA_EFD_LISTA(1350)
    DODA_EFD_LISTA(1390)
    DODA_EFD_LISTA(1400)
    DODA_EFD_LISTA(1500)
    DODA_EFD_LISTA(1600)
    DODA_EFD_LISTA(1601)
    DODA_EFD_LISTA(1700)
    DODA_EFD_LISTA(1800)
    DODA_EFD_LISTA(1900)
    DODA_EFD_LISTA(1960)
    DODA_EFD_LISTA(1970)
    DODA_EFD_LISTA(1980)
};

class TRegistro1990 {
public:
    std::int32_t QTD_LIN_1 = 0;
};

} // namespace doda
