#pragma once
// Register records of block E (assessment of ICMS, ICMS-ST, rate difference and poverty fund, IPI).
#include "doda/sped/efd/DODaEFDRegistro.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace doda {

using platform::Currency;

// IND_PROC (origin of a process): "0" to "3", ordinal 4 "9", ordinal 5 not informed.
enum class TDODaOrigemProcessoE : std::uint8_t { opSefaz, opJusticaFederal, opJusticaEstadual, opSecexRFB, opOutros, opNenhum };

// Written as text: ordinals 0 to 3 as themselves, 4 as "9", 5 empty.
inline QString ProcessoToStr(TDODaOrigemProcessoE v)
{
    const int o = int(v);
    return o <= 3 ? QString::number(o) : o == 4 ? QStringLiteral("9") : QString();
}
// Written as a number: ordinals 0 to 3 as themselves, any other as 9.
inline std::int32_t ProcessoToInt(TDODaOrigemProcessoE v)
{
    const int o = int(v);
    return o <= 3 ? o : 9;
}

// E112, E230 and E312: a collection document or process of an adjustment.
template <const char* R, bool Numero>
class TRegistroDocumentoArrecadacaoE {
public:
    static constexpr const char* Reg = R;
    QString NUM_DA, NUM_PROC;
    TDODaOrigemProcessoE IND_PROC = TDODaOrigemProcessoE::opSefaz;
    QString PROC, TXT_COMPL;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_DA"), NUM_DA);
        v(F("NUM_PROC"), NUM_PROC);
        if constexpr (Numero)
            v(F("IND_PROC"), ProcessoToInt(IND_PROC));
        else
            v(F("IND_PROC"), ProcessoToStr(IND_PROC));
        v(F("PROC"), PROC);
        v(F("TXT_COMPL"), TXT_COMPL);
    }
};
inline constexpr char RegE112[] = "E112";
inline constexpr char RegE230[] = "E230";
inline constexpr char RegE312[] = "E312";
class TRegistroE112 : public TRegistroDocumentoArrecadacaoE<RegE112, false> {};
class TRegistroE230 : public TRegistroDocumentoArrecadacaoE<RegE230, true> {};
class TRegistroE312 : public TRegistroDocumentoArrecadacaoE<RegE312, true> {};
DODA_EFD_LIST_CLASS(E112)
DODA_EFD_LIST_CLASS(E230)
DODA_EFD_LIST_CLASS(E312)

// E113, E240, E313 and E531: a document of an adjustment.
class TRegistroDocumentoAjusteE {
public:
    QString COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    QDate DT_DOC;
    QString COD_ITEM;
    Currency VL_AJ_ITEM;
};

class TRegistroE113 : public TRegistroDocumentoAjusteE {
public:
    static constexpr const char* Reg = "E113";
    QString CHV_DOCe;
    template <class V>
    void Campos(V& v) const
    {
        // Layout 1.02 had the key before the item.
        const bool v102 = v.Contexto().COD_VER == vlVersao102;
        v(F("COD_PART"), COD_PART);
        v(F("COD_MOD"), COD_MOD);
        v(F("SER"), SER);
        v(F("SUB"), SUB);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("DT_DOC"), DT_DOC);
        if (v102)
            v(F("CHV_DOCe"), CHV_DOCe);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("VL_AJ_ITEM"), VL_AJ_ITEM);
        if (!v102)
            v(F("CHV_DOCe").Desde(2017, 1, 1), CHV_DOCe);
    }
};
DODA_EFD_LIST_CLASS(E113)

class TRegistroE240 : public TRegistroDocumentoAjusteE {
public:
    static constexpr const char* Reg = "E240";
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
        v(F("CHV_DOCe").De(vlVersao104), CHV_DOCe);
    }
};
DODA_EFD_LIST_CLASS(E240)

class TRegistroE313 : public TRegistroDocumentoAjusteE {
public:
    static constexpr const char* Reg = "E313";
    QString CHV_DOCe;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_PART"), COD_PART);
        v(F("COD_MOD"), COD_MOD);
        v(F("SER"), SER);
        v(F("SUB"), SUB);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("CHV_DOCe"), CHV_DOCe);
        v(F("DT_DOC"), DT_DOC);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("VL_AJ_ITEM"), VL_AJ_ITEM);
    }
};
DODA_EFD_LIST_CLASS(E313)

class TRegistroE531 : public TRegistroDocumentoAjusteE {
public:
    static constexpr const char* Reg = "E531";
    QString CHV_NFE;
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
        v(F("CHV_NFE"), CHV_NFE);
    }
};
DODA_EFD_LIST_CLASS(E531)

// E116, E250 and E316: an obligation to pay. MES_REF exists from layout 1.03 (E316: always).
template <const char* R, bool SempreMesRef>
class TRegistroObrigacaoE {
public:
    static constexpr const char* Reg = R;
    QString COD_OR;
    Currency VL_OR;
    QDate DT_VCTO;
    QString COD_REC, NUM_PROC;
    TDODaOrigemProcessoE IND_PROC = TDODaOrigemProcessoE::opSefaz;
    QString PROC, TXT_COMPL, MES_REF;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_OR"), COD_OR);
        v(F("VL_OR"), VL_OR);
        v(F("DT_VCTO"), DT_VCTO);
        v(F("COD_REC"), COD_REC);
        v(F("NUM_PROC"), NUM_PROC);
        v(F("IND_PROC"), ProcessoToStr(IND_PROC));
        v(F("PROC"), PROC);
        v(F("TXT_COMPL"), TXT_COMPL);
        if constexpr (SempreMesRef)
            v(F("MES_REF"), MES_REF);
        else
            v(F("MES_REF").De(vlVersao103), MES_REF);
    }
};
inline constexpr char RegE116[] = "E116";
inline constexpr char RegE250[] = "E250";
inline constexpr char RegE316[] = "E316";
class TRegistroE116 : public TRegistroObrigacaoE<RegE116, false> {};
class TRegistroE250 : public TRegistroObrigacaoE<RegE250, false> {};
class TRegistroE316 : public TRegistroObrigacaoE<RegE316, true> {};
DODA_EFD_LIST_CLASS(E116)
DODA_EFD_LIST_CLASS(E250)
DODA_EFD_LIST_CLASS(E316)

// E111, E220 and E311: an adjustment of the assessment.
template <const char* R>
class TRegistroAjusteApuracaoE {
public:
    static constexpr const char* Reg = R;
    QString COD_AJ_APUR, DESCR_COMPL_AJ;
    Currency VL_AJ_APUR;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_AJ_APUR"), COD_AJ_APUR);
        v(F("DESCR_COMPL_AJ"), DESCR_COMPL_AJ);
        v(F("VL_AJ_APUR"), VL_AJ_APUR);
    }
};
inline constexpr char RegE111[] = "E111";
inline constexpr char RegE220[] = "E220";
inline constexpr char RegE311[] = "E311";
class TRegistroE111 : public TRegistroAjusteApuracaoE<RegE111> {
    DODA_EFD_LISTA(E112)
    DODA_EFD_LISTA(E113)
};
class TRegistroE220 : public TRegistroAjusteApuracaoE<RegE220> {
    DODA_EFD_LISTA(E230)
    DODA_EFD_LISTA(E240)
};
class TRegistroE311 : public TRegistroAjusteApuracaoE<RegE311> {
    DODA_EFD_LISTA(E312)
    DODA_EFD_LISTA(E313)
};
DODA_EFD_LIST_CLASS(E111)
DODA_EFD_LIST_CLASS(E220)
DODA_EFD_LIST_CLASS(E311)

class TRegistroE115 {
public:
    static constexpr const char* Reg = "E115";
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
DODA_EFD_LIST_CLASS(E115)

class TRegistroE110 {
public:
    static constexpr const char* Reg = "E110";
    Currency VL_TOT_DEBITOS, VL_AJ_DEBITOS, VL_TOT_AJ_DEBITOS, VL_ESTORNOS_CRED, VL_TOT_CREDITOS, VL_AJ_CREDITOS,
        VL_TOT_AJ_CREDITOS, VL_ESTORNOS_DEB, VL_SLD_CREDOR_ANT, VL_SLD_APURADO, VL_TOT_DED, VL_ICMS_RECOLHER,
        VL_SLD_CREDOR_TRANSPORTAR, DEB_ESP;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_TOT_DEBITOS"), VL_TOT_DEBITOS);
        v(F("VL_AJ_DEBITOS"), VL_AJ_DEBITOS);
        v(F("VL_TOT_AJ_DEBITOS"), VL_TOT_AJ_DEBITOS);
        v(F("VL_ESTORNOS_CRED"), VL_ESTORNOS_CRED);
        v(F("VL_TOT_CREDITOS"), VL_TOT_CREDITOS);
        v(F("VL_AJ_CREDITOS"), VL_AJ_CREDITOS);
        v(F("VL_TOT_AJ_CREDITOS"), VL_TOT_AJ_CREDITOS);
        v(F("VL_ESTORNOS_DEB"), VL_ESTORNOS_DEB);
        v(F("VL_SLD_CREDOR_ANT"), VL_SLD_CREDOR_ANT);
        v(F("VL_SLD_APURADO"), VL_SLD_APURADO);
        v(F("VL_TOT_DED"), VL_TOT_DED);
        v(F("VL_ICMS_RECOLHER"), VL_ICMS_RECOLHER);
        v(F("VL_SLD_CREDOR_TRANSPORTAR"), VL_SLD_CREDOR_TRANSPORTAR);
        v(F("DEB_ESP"), DEB_ESP);
    }
    DODA_EFD_LISTA(E111)
    DODA_EFD_LISTA(E115)
    DODA_EFD_LISTA(E116)
};

class TRegistroE100 {
public:
    static constexpr const char* Reg = "E100";
    QDate DT_INI, DT_FIN;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_INI"), DT_INI);
        v(F("DT_FIN"), DT_FIN);
    }
    DODA_EFD_FILHO(E110)
};
DODA_EFD_LIST_CLASS(E100)

class TRegistroE210 {
public:
    static constexpr const char* Reg = "E210";
    TDODaIndicadorMovimento IND_MOV_ST = TDODaIndicadorMovimento::imComDados;
    Currency VL_SLD_CRED_ANT_ST, VL_DEVOL_ST, VL_RESSARC_ST, VL_OUT_CRED_ST, VL_AJ_CREDITOS_ST, VL_RETENCAO_ST,
        VL_OUT_DEB_ST, VL_AJ_DEBITOS_ST, VL_SLD_DEV_ANT_ST, VL_DEDUCOES_ST, VL_ICMS_RECOL_ST,
        VL_SLD_CRED_ST_TRANSPORTAR, DEB_ESP_ST;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_MOV_ST"), IND_MOV_ST);
        v(F("VL_SLD_CRED_ANT_ST"), VL_SLD_CRED_ANT_ST);
        v(F("VL_DEVOL_ST"), VL_DEVOL_ST);
        v(F("VL_RESSARC_ST"), VL_RESSARC_ST);
        v(F("VL_OUT_CRED_ST"), VL_OUT_CRED_ST);
        v(F("VL_AJ_CREDITOS_ST"), VL_AJ_CREDITOS_ST);
        v(F("VL_RETENCAO_ST"), VL_RETENCAO_ST);
        v(F("VL_OUT_DEB_ST"), VL_OUT_DEB_ST);
        v(F("VL_AJ_DEBITOS_ST"), VL_AJ_DEBITOS_ST);
        v(F("VL_SLD_DEV_ANT_ST"), VL_SLD_DEV_ANT_ST);
        v(F("VL_DEDUCOES_ST"), VL_DEDUCOES_ST);
        v(F("VL_ICMS_RECOL_ST"), VL_ICMS_RECOL_ST);
        v(F("VL_SLD_CRED_ST_TRANSPORTAR"), VL_SLD_CRED_ST_TRANSPORTAR);
        v(F("DEB_ESP_ST"), DEB_ESP_ST);
    }
    DODA_EFD_LISTA(E220)
    DODA_EFD_LISTA(E250)
};
DODA_EFD_LIST_CLASS(E210)

// E200 and E300: a state's assessment period.
template <const char* R>
class TRegistroPeriodoUFE {
public:
    static constexpr const char* Reg = R;
    QString UF;
    QDate DT_INI, DT_FIN;
    template <class V>
    void Campos(V& v) const
    {
        v(F("UF"), UF);
        v(F("DT_INI"), DT_INI);
        v(F("DT_FIN"), DT_FIN);
    }
};
inline constexpr char RegE200[] = "E200";
inline constexpr char RegE300[] = "E300";
class TRegistroE200 : public TRegistroPeriodoUFE<RegE200> {
    DODA_EFD_LISTA(E210)
};
DODA_EFD_LIST_CLASS(E200)

class TRegistroE310 {
public:
    static constexpr const char* Reg = "E310";
    TDODaIndicadorMovimento IND_MOV_FCP_DIFAL = TDODaIndicadorMovimento::imComDados;
    Currency VL_SLD_CRED_ANT_DIFAL, VL_TOT_DEBITOS_DIFAL, VL_OUT_DEB_DIFAL, VL_TOT_CREDITOS_DIFAL,
        VL_OUT_CRED_DIFAL, VL_SLD_DEV_ANT_DIFAL, VL_DEDUCOES_DIFAL, VL_RECOL_DIFAL, VL_SLD_CRED_TRANSPORTAR_DIFAL,
        DEB_ESP_DIFAL, VL_SLD_CRED_ANT_FCP, VL_TOT_DEB_FCP, VL_OUT_DEB_FCP, VL_TOT_CRED_FCP, VL_OUT_CRED_FCP,
        VL_SLD_DEV_ANT_FCP, VL_DEDUCOES_FCP, VL_RECOL_FCP, VL_SLD_CRED_TRANSPORTAR_FCP, DEB_ESP_FCP, VL_RECOL,
        VL_SLD_CRED_TRANSPORTAR;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_MOV_FCP_DIFAL"), IND_MOV_FCP_DIFAL);
        v(F("VL_SLD_CRED_ANT_DIFAL"), VL_SLD_CRED_ANT_DIFAL);
        v(F("VL_TOT_DEBITOS_DIFAL"), VL_TOT_DEBITOS_DIFAL);
        v(F("VL_OUT_DEB_DIFAL"), VL_OUT_DEB_DIFAL);
        // Periods ending by 2016 have the shorter form of the first layout of the register.
        if (DiaNumero(v.Contexto().DT_FIN) <= 20161231) {
            v(F("VL_TOT_DEB_FCP"), VL_TOT_DEB_FCP);
            v(F("VL_TOT_CREDITOS_DIFAL"), VL_TOT_CREDITOS_DIFAL);
            v(F("VL_TOT_CRED_FCP"), VL_TOT_CRED_FCP);
            v(F("VL_OUT_CRED_DIFAL"), VL_OUT_CRED_DIFAL);
            v(F("VL_SLD_DEV_ANT_DIFAL"), VL_SLD_DEV_ANT_DIFAL);
            v(F("VL_DEDUCOES_DIFAL"), VL_DEDUCOES_DIFAL);
            v(F("VL_RECOL"), VL_RECOL);
            v(F("VL_SLD_CRED_TRANSPORTAR"), VL_SLD_CRED_TRANSPORTAR);
            v(F("DEB_ESP_DIFAL"), DEB_ESP_DIFAL);
            return;
        }
        v(F("VL_TOT_CREDITOS_DIFAL"), VL_TOT_CREDITOS_DIFAL);
        v(F("VL_OUT_CRED_DIFAL"), VL_OUT_CRED_DIFAL);
        v(F("VL_SLD_DEV_ANT_DIFAL"), VL_SLD_DEV_ANT_DIFAL);
        v(F("VL_DEDUCOES_DIFAL"), VL_DEDUCOES_DIFAL);
        v(F("VL_RECOL_DIFAL"), VL_RECOL_DIFAL);
        v(F("VL_SLD_CRED_TRANSPORTAR_DIFAL"), VL_SLD_CRED_TRANSPORTAR_DIFAL);
        v(F("DEB_ESP_DIFAL"), DEB_ESP_DIFAL);
        v(F("VL_SLD_CRED_ANT_FCP"), VL_SLD_CRED_ANT_FCP);
        v(F("VL_TOT_DEB_FCP"), VL_TOT_DEB_FCP);
        v(F("VL_OUT_DEB_FCP"), VL_OUT_DEB_FCP);
        v(F("VL_TOT_CRED_FCP"), VL_TOT_CRED_FCP);
        v(F("VL_OUT_CRED_FCP"), VL_OUT_CRED_FCP);
        v(F("VL_SLD_DEV_ANT_FCP"), VL_SLD_DEV_ANT_FCP);
        v(F("VL_DEDUCOES_FCP"), VL_DEDUCOES_FCP);
        v(F("VL_RECOL_FCP"), VL_RECOL_FCP);
        v(F("VL_SLD_CRED_TRANSPORTAR_FCP"), VL_SLD_CRED_TRANSPORTAR_FCP);
        v(F("DEB_ESP_FCP"), DEB_ESP_FCP);
    }
    DODA_EFD_LISTA(E311)
    DODA_EFD_LISTA(E316)
};
DODA_EFD_LIST_CLASS(E310)

class TRegistroE300 : public TRegistroPeriodoUFE<RegE300> {
    DODA_EFD_LISTA(E310)
};
DODA_EFD_LIST_CLASS(E300)

class TRegistroE510 {
public:
    static constexpr const char* Reg = "E510";
    QString CFOP, CST_IPI;
    Currency VL_CONT_IPI, VL_BC_IPI, VL_IPI;
    template <class V>
    void Campos(V& v) const
    {
        v(F("CFOP").Larg(4), CFOP);
        v(F("CST_IPI"), CST_IPI);
        v(F("VL_CONT_IPI"), VL_CONT_IPI);
        v(F("VL_BC_IPI"), VL_BC_IPI);
        v(F("VL_IPI"), VL_IPI);
    }
};
DODA_EFD_LIST_CLASS(E510)

class TRegistroE530 {
public:
    static constexpr const char* Reg = "E530";
    std::uint8_t IND_AJ = 0;
    Currency VL_AJ;
    QString COD_AJ;
    TDODaOrigemProcessoE IND_DOC = TDODaOrigemProcessoE::opSefaz;
    QString NUM_DOC, DESCR_AJ;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_AJ"), std::int32_t(IND_AJ));
        v(F("VL_AJ"), VL_AJ);
        v(F("COD_AJ"), COD_AJ);
        v(F("IND_DOC"), ProcessoToInt(IND_DOC));
        v(F("NUM_DOC"), NUM_DOC);
        v(F("DESCR_AJ"), DESCR_AJ);
    }
    DODA_EFD_LISTA(E531)
};
DODA_EFD_LIST_CLASS(E530)

class TRegistroE520 {
public:
    static constexpr const char* Reg = "E520";
    Currency VL_SD_ANT_IPI, VL_DEB_IPI, VL_CRED_IPI, VL_OD_IPI, VL_OC_IPI, VL_SC_IPI, VL_SD_IPI;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_SD_ANT_IPI"), VL_SD_ANT_IPI);
        v(F("VL_DEB_IPI"), VL_DEB_IPI);
        v(F("VL_CRED_IPI"), VL_CRED_IPI);
        v(F("VL_OD_IPI"), VL_OD_IPI);
        v(F("VL_OC_IPI"), VL_OC_IPI);
        v(F("VL_SC_IPI"), VL_SC_IPI);
        v(F("VL_SD_IPI"), VL_SD_IPI);
    }
    DODA_EFD_LISTA(E530)
};
DODA_EFD_LIST_CLASS(E520)

class TRegistroE500 {
public:
    static constexpr const char* Reg = "E500";
    std::uint8_t IND_APUR = 0;
    QDate DT_INI, DT_FIN;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_APUR"), std::int32_t(IND_APUR));
        v(F("DT_INI"), DT_INI);
        v(F("DT_FIN"), DT_FIN);
    }
    DODA_EFD_LISTA(E510)
    DODA_EFD_LISTA(E520)
};
DODA_EFD_LIST_CLASS(E500)

class TRegistroE001 : public TOpenBlocos {
    DODA_EFD_LISTA(E100)
    DODA_EFD_LISTA(E200)
    DODA_EFD_LISTA(E300)
    DODA_EFD_LISTA(E500)
};

class TRegistroE990 {
public:
    std::int32_t QTD_LIN_E = 0;
};

} // namespace doda
