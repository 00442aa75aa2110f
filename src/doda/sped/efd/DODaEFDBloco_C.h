#pragma once
// Register records of block C (goods documents, ICMS/IPI): the C100 document family, the
// consumer-sale notes (C300, C350), the fiscal printers (C400, C495), the utility bills (C500,
// C600, C700) and the electronic consumer receipts (C800, C860 families).
#include "doda/sped/efd/DODaEFDRegistro.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

namespace doda {

using platform::Currency;
using TValorOpcional = std::optional<platform::Currency>;

// IND_PGTO of C100: cash, credit, other, none, not informed.
enum class TDODaIndPgto : std::uint8_t { tpVista, tpPrazo, tpOutros, tpSemPagamento, tpNenhum };
// IND_FRT of C100: by the sender, the recipient, third parties, own transport of the sender, of
// the recipient, no transport, not informed.
enum class TDODaIndFrt : std::uint8_t {
    tfPorContaEmitente, tfPorContaDestinatario, tfPorContaTerceiros, tfProprioRemetente, tfProprioDestinatario,
    tfSemCobrancaFrete, tfNenhum
};
// IND_APUR of C170: monthly, ten-day, not informed.
enum class TDODaIndApuracao : std::uint8_t { iaMensal, iaDecendial, iaNenhum };
// IND_PROC of C111 (0, 1, 2; any other value is written 9).
enum class TDODaOrigemProcesso : std::uint8_t { opSefaz, opJusticaFederal, opJusticaEstadual, opOutros };
// IND_TIT of C140.
enum class TDODaTipoTitulo : std::uint8_t { ttDuplicata, ttCheque, ttPromissoria, ttRecibo, ttOutros };

// Situation code: the ordinal in two digits.
QString SituacaoToStr(TDODaSituacaoDocumento value);
// Situations "02" to "05": cancelled, refused or unused numbers.
bool SituacaoCancelada(TDODaSituacaoDocumento value);

class TRegistroC990 {
public:
    std::int32_t QTD_LIN_C = 0;
};

// --- C100 family ---

class TRegistroC101 {
public:
    static constexpr const char* Reg = "C101";
    Currency VL_FCP_UF_DEST, VL_ICMS_UF_DEST, VL_ICMS_UF_REM;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_FCP_UF_DEST"), VL_FCP_UF_DEST);
        v(F("VL_ICMS_UF_DEST"), VL_ICMS_UF_DEST);
        v(F("VL_ICMS_UF_REM"), VL_ICMS_UF_REM);
    }
};
DODA_EFD_LIST_CLASS(C101)

class TRegistroC105 {
public:
    static constexpr const char* Reg = "C105";
    TDODaIndTipoOperacaoST OPER = TDODaIndTipoOperacaoST::toCombustiveisLubrificantes;
    QString UF;
    template <class V>
    void Campos(V& v) const
    {
        v(F("OPER"), IndTipoOperacaoSTToStr(OPER));
        v(F("UF"), UF);
    }
};
DODA_EFD_LIST_CLASS(C105)

class TRegistroC111 {
public:
    static constexpr const char* Reg = "C111";
    QString NUM_PROC;
    TDODaOrigemProcesso IND_PROC = TDODaOrigemProcesso::opSefaz;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_PROC"), NUM_PROC);
        const int o = int(IND_PROC);
        v(F("IND_PROC"), std::int32_t(o <= 2 ? o : 9));
    }
};
DODA_EFD_LIST_CLASS(C111)

class TRegistroC112 {
public:
    static constexpr const char* Reg = "C112";
    std::uint8_t COD_DA = 0;
    QString UF, NUM_DA, COD_AUT;
    Currency VL_DA;
    QDate DT_VCTO, DT_PGTO;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_DA"), std::int32_t(COD_DA));
        v(F("UF"), UF);
        v(F("NUM_DA"), NUM_DA);
        v(F("COD_AUT"), COD_AUT);
        v(F("VL_DA"), VL_DA);
        v(F("DT_VCTO"), DT_VCTO);
        v(F("DT_PGTO"), DT_PGTO);
    }
};
DODA_EFD_LIST_CLASS(C112)

class TRegistroC113 {
public:
    static constexpr const char* Reg = "C113";
    TDODaIndicadorOperacao IND_OPER = TDODaIndicadorOperacao::tpEntradaAquisicao;
    TDODaIndEmit IND_EMIT = TDODaIndEmit::edEmissaoPropria;
    QString COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    QDate DT_DOC;
    QString CHV_DOCe;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_OPER"), IND_OPER);
        v(F("IND_EMIT"), IND_EMIT);
        v(F("COD_PART"), COD_PART);
        v(F("COD_MOD"), COD_MOD);
        v(F("SER"), SER);
        v(F("SUB"), SUB);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("DT_DOC"), DT_DOC);
        v(F("CHV_DOCe").De(vlVersao110), CHV_DOCe);
    }
};
DODA_EFD_LIST_CLASS(C113)

class TRegistroC114 {
public:
    static constexpr const char* Reg = "C114";
    QString COD_MOD, ECF_FAB, ECF_CX, NUM_DOC;
    QDate DT_DOC;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD"), COD_MOD);
        v(F("ECF_FAB"), ECF_FAB);
        v(F("ECF_CX"), ECF_CX);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("DT_DOC"), DT_DOC);
    }
};
DODA_EFD_LIST_CLASS(C114)

class TRegistroC115 {
public:
    static constexpr const char* Reg = "C115";
    std::uint8_t IND_CARGA = 0;
    QString CNPJ_COL, IE_COL, CPF_COL, COD_MUN_COL, CNPJ_ENTG, IE_ENTG, CPF_ENTG, COD_MUN_ENTG;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_CARGA"), std::int32_t(IND_CARGA <= 5 ? IND_CARGA : 9));
        v(F("CNPJ_COL"), CNPJ_COL);
        v(F("IE_COL"), IE_COL);
        v(F("CPF_COL"), CPF_COL);
        v(F("COD_MUN_COL"), COD_MUN_COL);
        v(F("CNPJ_ENTG"), CNPJ_ENTG);
        v(F("IE_ENTG"), IE_ENTG);
        v(F("CPF_ENTG"), CPF_ENTG);
        v(F("COD_MUN_ENTG"), COD_MUN_ENTG);
    }
};
DODA_EFD_LIST_CLASS(C115)

class TRegistroC116 {
public:
    static constexpr const char* Reg = "C116";
    QString COD_MOD, NR_SAT, CHV_CFE, NUM_CFE;
    QDate DT_DOC;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD"), COD_MOD);
        v(F("NR_SAT"), NR_SAT);
        v(F("CHV_CFE"), CHV_CFE);
        v(F("NUM_CFE"), NUM_CFE);
        v(F("DT_DOC"), DT_DOC);
    }
};
DODA_EFD_LIST_CLASS(C116)

class TRegistroC110 {
public:
    static constexpr const char* Reg = "C110";
    QString COD_INF, TXT_COMPL;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_INF"), COD_INF);
        v(F("TXT_COMPL"), TXT_COMPL);
    }
    DODA_EFD_LISTA(C111)
    DODA_EFD_LISTA(C112)
    DODA_EFD_LISTA(C113)
    DODA_EFD_LISTA(C114)
    DODA_EFD_LISTA(C115)
    DODA_EFD_LISTA(C116)
};
DODA_EFD_LIST_CLASS(C110)

class TRegistroC120 {
public:
    static constexpr const char* Reg = "C120";
    std::uint8_t COD_DOC_IMP = 0;
    QString NUM_DOC_IMP;
    Currency PIS_IMP, COFINS_IMP;
    QString NUM_ACDRAW;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_DOC_IMP"), std::int32_t(COD_DOC_IMP));
        v(F("NUM_DOC_IMP"), NUM_DOC_IMP);
        v(F("PIS_IMP").Nulo(), PIS_IMP);
        v(F("COFINS_IMP").Nulo(), COFINS_IMP);
        v(F("NUM_ACDRAW"), NUM_ACDRAW);
    }
};
DODA_EFD_LIST_CLASS(C120)

class TRegistroC130 {
public:
    static constexpr const char* Reg = "C130";
    Currency VL_SERV_NT, VL_BC_ISSQN, VL_ISSQN, VL_BC_IRRF, VL_IRRF, VL_BC_PREV, VL_PREV;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_SERV_NT"), VL_SERV_NT);
        v(F("VL_BC_ISSQN"), VL_BC_ISSQN);
        v(F("VL_ISSQN"), VL_ISSQN);
        v(F("VL_BC_IRRF"), VL_BC_IRRF);
        v(F("VL_IRRF"), VL_IRRF);
        v(F("VL_BC_PREV"), VL_BC_PREV);
        v(F("VL_PREV"), VL_PREV);
    }
};
DODA_EFD_LIST_CLASS(C130)

class TRegistroC141 {
public:
    static constexpr const char* Reg = "C141";
    QString NUM_PARC;
    QDate DT_VCTO;
    Currency VL_PARC;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_PARC"), NUM_PARC);
        v(F("DT_VCTO"), DT_VCTO);
        v(F("VL_PARC"), VL_PARC);
    }
};
DODA_EFD_LIST_CLASS(C141)

class TRegistroC140 {
public:
    static constexpr const char* Reg = "C140";
    TDODaIndEmit IND_EMIT = TDODaIndEmit::edEmissaoPropria;
    TDODaTipoTitulo IND_TIT = TDODaTipoTitulo::ttDuplicata;
    QString DESC_TIT, NUM_TIT;
    std::int32_t QTD_PARC = 0;
    Currency VL_TIT;
    template <class V>
    void Campos(V& v) const
    {
        static const char* const tit[] = {"00", "01", "02", "03", "99"};
        v(F("IND_EMIT"), IND_EMIT);
        v(F("IND_TIT"), int(IND_TIT) < 5 ? tit[int(IND_TIT)] : "");
        v(F("DESC_TIT"), DESC_TIT);
        v(F("NUM_TIT"), NUM_TIT);
        v(F("QTD_PARC").Larg(2), QTD_PARC);
        v(F("VL_TIT"), VL_TIT);
    }
    DODA_EFD_LISTA(C141)
};
DODA_EFD_LIST_CLASS(C140)

class TRegistroC160 {
public:
    static constexpr const char* Reg = "C160";
    QString COD_PART, VEIC_ID;
    std::int32_t QTD_VOL = 0;
    Currency PESO_BRT, PESO_LIQ;
    QString UF_ID;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_PART"), COD_PART);
        v(F("VEIC_ID"), VEIC_ID);
        v(F("QTD_VOL"), QTD_VOL);
        v(F("PESO_BRT"), PESO_BRT);
        v(F("PESO_LIQ"), PESO_LIQ);
        v(F("UF_ID"), UF_ID);
    }
};
DODA_EFD_LIST_CLASS(C160)

class TRegistroC165 {
public:
    static constexpr const char* Reg = "C165";
    QString COD_PART, VEIC_ID, COD_AUT, NR_PASSE, HORA, TEMPER;
    std::int32_t QTD_VOL = 0;
    Currency PESO_BRT, PESO_LIQ;
    QString NOM_MOT, CPF, UF_ID;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_PART"), COD_PART);
        v(F("VEIC_ID"), VEIC_ID);
        v(F("COD_AUT"), COD_AUT);
        v(F("NR_PASSE"), NR_PASSE);
        v(F("HORA"), HORA);
        v(F("TEMPER"), TEMPER);
        v(F("QTD_VOL"), QTD_VOL);
        v(F("PESO_BRT"), PESO_BRT);
        v(F("PESO_LIQ"), PESO_LIQ);
        v(F("NOM_MOT"), NOM_MOT);
        v(F("CPF"), CPF);
        v(F("UF_ID"), UF_ID);
    }
};
DODA_EFD_LIST_CLASS(C165)

class TRegistroC171 {
public:
    static constexpr const char* Reg = "C171";
    QString NUM_TANQUE;
    double QTDE = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_TANQUE").Larg(3), NUM_TANQUE);
        v(F("QTDE", 3), QTDE);
    }
};
DODA_EFD_LIST_CLASS(C171)

class TRegistroC172 {
public:
    static constexpr const char* Reg = "C172";
    Currency VL_BC_ISSQN, ALIQ_ISSQN, VL_ISSQN;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_BC_ISSQN"), VL_BC_ISSQN);
        v(F("ALIQ_ISSQN"), ALIQ_ISSQN);
        v(F("VL_ISSQN"), VL_ISSQN);
    }
};
DODA_EFD_LIST_CLASS(C172)

class TRegistroC173 {
public:
    static constexpr const char* Reg = "C173";
    QString LOTE_MED;
    double QTD_ITEM = 0;
    QDate DT_FAB, DT_VAL;
    std::uint8_t IND_MED = 0;
    std::uint8_t TP_PROD = 0;
    Currency VL_TAB_MAX;
    template <class V>
    void Campos(V& v) const
    {
        v(F("LOTE_MED"), LOTE_MED);
        v(F("QTD_ITEM", 3), QTD_ITEM);
        v(F("DT_FAB"), DT_FAB);
        v(F("DT_VAL"), DT_VAL);
        v(F("IND_MED"), std::int32_t(IND_MED));
        v(F("TP_PROD"), std::int32_t(TP_PROD));
        v(F("VL_TAB_MAX"), VL_TAB_MAX);
    }
};
DODA_EFD_LIST_CLASS(C173)

class TRegistroC174 {
public:
    static constexpr const char* Reg = "C174";
    std::uint8_t IND_ARM = 0;
    QString NUM_ARM, DESCR_COMPL;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_ARM"), std::int32_t(IND_ARM));
        v(F("NUM_ARM"), NUM_ARM);
        v(F("DESCR_COMPL"), DESCR_COMPL);
    }
};
DODA_EFD_LIST_CLASS(C174)

class TRegistroC175 {
public:
    static constexpr const char* Reg = "C175";
    std::uint8_t IND_VEIC_OPER = 0;
    QString CNPJ, UF, CHASSI_VEIC;
    template <class V>
    void Campos(V& v) const
    {
        v(F("IND_VEIC_OPER"), std::int32_t(IND_VEIC_OPER <= 3 ? IND_VEIC_OPER : 9));
        v(F("CNPJ"), CNPJ);
        v(F("UF"), UF);
        v(F("CHASSI_VEIC"), CHASSI_VEIC);
    }
};
DODA_EFD_LIST_CLASS(C175)

class TRegistroC176 {
public:
    static constexpr const char* Reg = "C176";
    QString COD_MOD_ULT_E, NUM_DOC_ULT_E, SER_ULT_E;
    QDate DT_ULT_E;
    QString COD_PART_ULT_E;
    double QUANT_ULT_E = 0, VL_UNIT_ULT_E = 0, VL_UNIT_BC_ST = 0;
    QString CHAVE_NFE_ULT_E, NUM_ITEM_ULT_E;
    Currency VL_UNIT_BC_ICMS_ULT_E, ALIQ_ICMS_ULT_E, VL_UNIT_LIMITE_BC_ICMS_ULT_E, VL_UNIT_ICMS_ULT_E,
        ALIQ_ST_ULT_E, VL_UNIT_RES;
    QString COD_RESP_RET;
    TDODaMotivoRessarcimento COD_MOT_RES = TDODaMotivoRessarcimento::mrNenhum;
    QString CHAVE_NFE_RET, COD_PART_NFE_RET, SER_NFE_RET, NUM_NFE_RET, ITEM_NFE_RET, COD_DA, NUM_DA;
    Currency VL_UNIT_RES_FCP_ST;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD_ULT_E"), COD_MOD_ULT_E);
        v(F("NUM_DOC_ULT_E"), NUM_DOC_ULT_E);
        v(F("SER_ULT_E"), SER_ULT_E);
        v(F("DT_ULT_E"), DT_ULT_E);
        v(F("COD_PART_ULT_E"), COD_PART_ULT_E);
        v(F("QUANT_ULT_E", 3), QUANT_ULT_E);
        v(F("VL_UNIT_ULT_E", 3), VL_UNIT_ULT_E);
        v(F("VL_UNIT_BC_ST", 3), VL_UNIT_BC_ST);
        v(F("CHAVE_NFE_ULT_E").Desde(2017, 1, 1), CHAVE_NFE_ULT_E);
        v(F("NUM_ITEM_ULT_E").Desde(2017, 1, 1), NUM_ITEM_ULT_E);
        v(F("VL_UNIT_BC_ICMS_ULT_E").Fix().Nulo().Desde(2017, 1, 1), VL_UNIT_BC_ICMS_ULT_E);
        v(F("ALIQ_ICMS_ULT_E").Fix().Nulo().Desde(2017, 1, 1), ALIQ_ICMS_ULT_E);
        v(F("VL_UNIT_LIMITE_BC_ICMS_ULT_E").Fix().Nulo().Desde(2017, 1, 1), VL_UNIT_LIMITE_BC_ICMS_ULT_E);
        v(F("VL_UNIT_ICMS_ULT_E", 3).Fix().Nulo().Desde(2017, 1, 1), VL_UNIT_ICMS_ULT_E);
        v(F("ALIQ_ST_ULT_E").Fix().Nulo().Desde(2017, 1, 1), ALIQ_ST_ULT_E);
        v(F("VL_UNIT_RES", 3).Fix().Nulo().Desde(2017, 1, 1), VL_UNIT_RES);
        v(F("COD_RESP_RET").Desde(2017, 1, 1), COD_RESP_RET);
        v(F("COD_MOT_RES").Desde(2017, 1, 1), MotivoRessarcimentoToStr(COD_MOT_RES));
        v(F("CHAVE_NFE_RET").Desde(2017, 1, 1), CHAVE_NFE_RET);
        v(F("COD_PART_NFE_RET").Desde(2017, 1, 1), COD_PART_NFE_RET);
        v(F("SER_NFE_RET").Desde(2017, 1, 1), SER_NFE_RET);
        v(F("NUM_NFE_RET").Desde(2017, 1, 1), NUM_NFE_RET);
        v(F("ITEM_NFE_RET").Desde(2017, 1, 1), ITEM_NFE_RET);
        v(F("COD_DA").Desde(2017, 1, 1), COD_DA);
        v(F("NUM_DA").Desde(2017, 1, 1), NUM_DA);
        v(F("VL_UNIT_RES_FCP_ST", 3).Desde(2017, 1, 1).De(vlVersao112), VL_UNIT_RES_FCP_ST);
    }
};
DODA_EFD_LIST_CLASS(C176)

class TRegistroC177 {
public:
    static constexpr const char* Reg = "C177";
    QString COD_SELO_IPI;
    Currency QT_SELO_IPI;
    QString COD_INF_ITEM;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_SELO_IPI").Ate(vlVersao112), COD_SELO_IPI);
        v(F("QT_SELO_IPI", 0).Ate(vlVersao112), QT_SELO_IPI);
        v(F("COD_INF_ITEM").De(vlVersao112), COD_INF_ITEM);
    }
};
DODA_EFD_LIST_CLASS(C177)

class TRegistroC178 {
public:
    static constexpr const char* Reg = "C178";
    QString CL_ENQ;
    Currency VL_UNID;
    double QUANT_PAD = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("CL_ENQ"), CL_ENQ);
        v(F("VL_UNID"), VL_UNID);
        v(F("QUANT_PAD", 3), QUANT_PAD);
    }
};
DODA_EFD_LIST_CLASS(C178)

class TRegistroC179 {
public:
    static constexpr const char* Reg = "C179";
    Currency BC_ST_ORIG_DEST, ICMS_ST_REP, ICMS_ST_COMPL, BC_RET, ICMS_RET;
    template <class V>
    void Campos(V& v) const
    {
        v(F("BC_ST_ORIG_DEST"), BC_ST_ORIG_DEST);
        v(F("ICMS_ST_REP"), ICMS_ST_REP);
        v(F("ICMS_ST_COMPL"), ICMS_ST_COMPL);
        v(F("BC_RET"), BC_RET);
        v(F("ICMS_RET"), ICMS_RET);
    }
};
DODA_EFD_LIST_CLASS(C179)

class TRegistroC180 {
public:
    static constexpr const char* Reg = "C180";
    QString COD_RESP_RET;
    double QUANT_CONV = 0;
    QString UNID;
    double VL_UNIT_CONV = 0, VL_UNIT_ICMS_OP_CONV = 0, VL_UNIT_BC_ICMS_ST_CONV = 0, VL_UNIT_ICMS_ST_CONV = 0,
           VL_UNIT_FCP_ST_CONV = 0;
    QString COD_DA, NUM_DA;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_RESP_RET"), COD_RESP_RET);
        v(F("QUANT_CONV", 6), QUANT_CONV);
        v(F("UNID"), UNID);
        v(F("VL_UNIT_CONV", 6), VL_UNIT_CONV);
        v(F("VL_UNIT_ICMS_OP_CONV", 6), VL_UNIT_ICMS_OP_CONV);
        v(F("VL_UNIT_BC_ICMS_ST_CONV", 6), VL_UNIT_BC_ICMS_ST_CONV);
        v(F("VL_UNIT_ICMS_ST_CONV", 6), VL_UNIT_ICMS_ST_CONV);
        v(F("VL_UNIT_FCP_ST_CONV", 6), VL_UNIT_FCP_ST_CONV);
        v(F("COD_DA"), COD_DA);
        v(F("NUM_DA"), NUM_DA);
    }
};
DODA_EFD_LIST_CLASS(C180)

class TRegistroC181 {
public:
    static constexpr const char* Reg = "C181";
    QString COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    QString UNID, COD_MOD_SAIDA, SERIE_SAIDA, ECF_FAB_SAIDA, NUM_DOC_SAIDA, CHV_DFE_SAIDA;
    QDate DT_DOC_SAIDA;
    QString NUM_ITEM_SAIDA;
    double VL_UNIT_CONV_SAIDA = 0;
    TValorOpcional VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA, VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA, VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA, VL_UNIT_ICMS_OP_CONV_SAIDA,
        VL_UNIT_ICMS_ST_CONV_REST, VL_UNIT_FCP_ST_CONV_REST, VL_UNIT_ICMS_ST_CONV_COMPL, VL_UNIT_FCP_ST_CONV_COMPL;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOT_REST_COMPL"), COD_MOT_REST_COMPL);
        v(F("QUANT_CONV", 6).Dec(), QUANT_CONV);
        v(F("UNID"), UNID);
        v(F("COD_MOD_SAIDA"), COD_MOD_SAIDA);
        v(F("SERIE_SAIDA"), SERIE_SAIDA);
        v(F("ECF_FAB_SAIDA"), ECF_FAB_SAIDA);
        v(F("NUM_DOC_SAIDA"), NUM_DOC_SAIDA);
        v(F("CHV_DFE_SAIDA"), CHV_DFE_SAIDA);
        v(F("DT_DOC_SAIDA"), DT_DOC_SAIDA);
        v(F("NUM_ITEM_SAIDA"), NUM_ITEM_SAIDA);
        v(F("VL_UNIT_CONV_SAIDA", 6).Nulo(), VL_UNIT_CONV_SAIDA);
        v(F("VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA", 6), VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA);
        v(F("VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA", 6), VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA);
        v(F("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA", 6), VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA);
        v(F("VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA", 6), VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA);
        v(F("VL_UNIT_ICMS_OP_CONV_SAIDA", 6), VL_UNIT_ICMS_OP_CONV_SAIDA);
        v(F("VL_UNIT_ICMS_ST_CONV_REST", 6), VL_UNIT_ICMS_ST_CONV_REST);
        v(F("VL_UNIT_FCP_ST_CONV_REST", 6), VL_UNIT_FCP_ST_CONV_REST);
        v(F("VL_UNIT_ICMS_ST_CONV_COMPL", 6), VL_UNIT_ICMS_ST_CONV_COMPL);
        v(F("VL_UNIT_FCP_ST_CONV_COMPL", 6), VL_UNIT_FCP_ST_CONV_COMPL);
    }
};
DODA_EFD_LIST_CLASS(C181)

class TRegistroC170 {
public:
    static constexpr const char* Reg = "C170";
    QString NUM_ITEM, COD_ITEM, DESCR_COMPL;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM, VL_DESC;
    TDODaIndicadorMovimento IND_MOV = TDODaIndicadorMovimento::imComDados;
    QString CST_ICMS, CFOP, COD_NAT;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
    TDODaIndApuracao IND_APUR = TDODaIndApuracao::iaMensal;
    QString CST_IPI, COD_ENQ;
    Currency VL_BC_IPI, ALIQ_IPI, VL_IPI;
    QString CST_PIS;
    Currency VL_BC_PIS, ALIQ_PIS;
    double QUANT_BC_PIS = 0, ALIQ_PIS_QUANT = 0;
    Currency VL_PIS;
    QString CST_COFINS;
    Currency VL_BC_COFINS, ALIQ_COFINS;
    double QUANT_BC_COFINS = 0, ALIQ_COFINS_QUANT = 0;
    Currency VL_COFINS;
    QString COD_CTA;
    Currency VL_ABAT_NT;

    template <class V>
    void Campos(V& v) const
    {
        // Percentage rates of PIS and COFINS: four places from 2012, two before.
        const bool quatro = DiaNumero(v.Contexto().DT_INI) >= 20120101;
        const F aliq = quatro ? F("ALIQ", 4).Mask("#0.0000").Nulo() : F("ALIQ", 2).Mask("#0.00").Nulo();
        static const char* const apur[] = {"0", "1", " "};
        v(F("NUM_ITEM"), NUM_ITEM);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("DESCR_COMPL"), DESCR_COMPL);
        v(F("QTD", 4).Dec().Mask("#0.00000"), QTD);
        v(F("UNID"), UNID);
        v(F("VL_ITEM"), VL_ITEM);
        v(F("VL_DESC"), VL_DESC);
        v(F("IND_MOV"), IND_MOV);
        v(F("CST_ICMS").Larg(3), CST_ICMS);
        v(F("CFOP").Larg(4), CFOP);
        v(F("COD_NAT"), COD_NAT);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("ALIQ_ICMS"), ALIQ_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("VL_BC_ICMS_ST"), VL_BC_ICMS_ST);
        v(F("ALIQ_ST"), ALIQ_ST);
        v(F("VL_ICMS_ST"), VL_ICMS_ST);
        v(F("IND_APUR"), int(IND_APUR) < 3 ? apur[int(IND_APUR)] : "");
        v(F("CST_IPI").Larg(2).Nulo(), CST_IPI);
        v(F("COD_ENQ"), COD_ENQ);
        v(F("VL_BC_IPI"), VL_BC_IPI);
        v(F("ALIQ_IPI"), ALIQ_IPI);
        v(F("VL_IPI"), VL_IPI);
        v(F("CST_PIS").Larg(2).Nulo(), CST_PIS);
        v(F("VL_BC_PIS").Nulo(), VL_BC_PIS);
        v(aliq, ALIQ_PIS);
        v(F("QUANT_BC_PIS", 3).Dec().Mask("#0.000").Nulo(), QUANT_BC_PIS);
        v(F("ALIQ_PIS_QUANT", 4).Dec().Mask("#0.0000").Nulo(), ALIQ_PIS_QUANT);
        v(F("VL_PIS").Nulo(), VL_PIS);
        v(F("CST_COFINS").Larg(2).Nulo(), CST_COFINS);
        v(F("VL_BC_COFINS").Nulo(), VL_BC_COFINS);
        v(aliq, ALIQ_COFINS);
        v(F("QUANT_BC_COFINS", 3).Dec().Mask("#0.000").Nulo(), QUANT_BC_COFINS);
        v(F("ALIQ_COFINS_QUANT", 4).Dec().Mask("#0.0000").Nulo(), ALIQ_COFINS_QUANT);
        v(F("VL_COFINS").Nulo(), VL_COFINS);
        v(F("COD_CTA"), COD_CTA);
        v(F("VL_ABAT_NT").Nulo().De(vlVersao112), VL_ABAT_NT);
    }
    DODA_EFD_LISTA(C171)
    DODA_EFD_LISTA(C172)
    DODA_EFD_LISTA(C173)
    DODA_EFD_LISTA(C174)
    DODA_EFD_LISTA(C175)
    DODA_EFD_LISTA(C176)
    DODA_EFD_LISTA(C177)
    DODA_EFD_LISTA(C178)
    DODA_EFD_LISTA(C179)
    DODA_EFD_LISTA(C180)
    DODA_EFD_LISTA(C181)
};
DODA_EFD_LIST_CLASS(C170)

// Fields shared by C185 and C186.
class TRegistroC185 {
public:
    static constexpr const char* Reg = "C185";
    QString NUM_ITEM, COD_ITEM, CST_ICMS, CFOP, COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    QString UNID;
    double VL_UNIT_CONV = 0;
    TValorOpcional VL_UNIT_ICMS_NA_OPERACAO_CONV, VL_UNIT_ICMS_OP_CONV, VL_UNIT_ICMS_OP_ESTOQUE_CONV,
        VL_UNIT_ICMS_ST_ESTOQUE_CONV, VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, VL_UNIT_ICMS_ST_CONV_REST,
        VL_UNIT_FCP_ST_CONV_REST, VL_UNIT_ICMS_ST_CONV_COMPL, VL_UNIT_FCP_ST_CONV_COMPL;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_ITEM"), NUM_ITEM);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("CST_ICMS"), CST_ICMS);
        v(F("CFOP"), CFOP);
        v(F("COD_MOT_REST_COMPL"), COD_MOT_REST_COMPL);
        v(F("QUANT_CONV", 6), QUANT_CONV);
        v(F("UNID"), UNID);
        v(F("VL_UNIT_CONV", 6), VL_UNIT_CONV);
        v(F("VL_UNIT_ICMS_NA_OPERACAO_CONV", 6), VL_UNIT_ICMS_NA_OPERACAO_CONV);
        v(F("VL_UNIT_ICMS_OP_CONV", 6), VL_UNIT_ICMS_OP_CONV);
        v(F("VL_UNIT_ICMS_OP_ESTOQUE_CONV", 6), VL_UNIT_ICMS_OP_ESTOQUE_CONV);
        v(F("VL_UNIT_ICMS_ST_ESTOQUE_CONV", 6), VL_UNIT_ICMS_ST_ESTOQUE_CONV);
        v(F("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV", 6), VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV);
        v(F("VL_UNIT_ICMS_ST_CONV_REST", 6), VL_UNIT_ICMS_ST_CONV_REST);
        v(F("VL_UNIT_FCP_ST_CONV_REST", 6), VL_UNIT_FCP_ST_CONV_REST);
        v(F("VL_UNIT_ICMS_ST_CONV_COMPL", 6), VL_UNIT_ICMS_ST_CONV_COMPL);
        v(F("VL_UNIT_FCP_ST_CONV_COMPL", 6), VL_UNIT_FCP_ST_CONV_COMPL);
    }
};
DODA_EFD_LIST_CLASS(C185)

class TRegistroC186 {
public:
    static constexpr const char* Reg = "C186";
    QString NUM_ITEM, COD_ITEM, CST_ICMS, CFOP, COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    QString UNID, COD_MOD_ENTRADA, SERIE_ENTRADA, NUM_DOC_ENTRADA, CHV_DFE_ENTRADA;
    QDate DT_DOC_ENTRADA;
    QString NUM_ITEM_ENTRADA;
    double VL_UNIT_CONV_ENTRADA = 0, VL_UNIT_ICMS_OP_CONV_ENTRADA = 0, VL_UNIT_BC_ICMS_ST_CONV_ENTRADA = 0,
           VL_UNIT_ICMS_ST_CONV_ENTRADA = 0, VL_UNIT_FCP_ST_CONV_ENTRADA = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_ITEM"), NUM_ITEM);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("CST_ICMS"), CST_ICMS);
        v(F("CFOP"), CFOP);
        v(F("COD_MOT_REST_COMPL"), COD_MOT_REST_COMPL);
        v(F("QUANT_CONV", 6), QUANT_CONV);
        v(F("UNID"), UNID);
        v(F("COD_MOD_ENTRADA"), COD_MOD_ENTRADA);
        v(F("SERIE_ENTRADA"), SERIE_ENTRADA);
        v(F("NUM_DOC_ENTRADA"), NUM_DOC_ENTRADA);
        v(F("CHV_DFE_ENTRADA"), CHV_DFE_ENTRADA);
        v(F("DT_DOC_ENTRADA"), DT_DOC_ENTRADA);
        v(F("NUM_ITEM_ENTRADA"), NUM_ITEM_ENTRADA);
        v(F("VL_UNIT_CONV_ENTRADA", 6), VL_UNIT_CONV_ENTRADA);
        v(F("VL_UNIT_ICMS_OP_CONV_ENTRADA", 6), VL_UNIT_ICMS_OP_CONV_ENTRADA);
        v(F("VL_UNIT_BC_ICMS_ST_CONV_ENTRADA", 6), VL_UNIT_BC_ICMS_ST_CONV_ENTRADA);
        v(F("VL_UNIT_ICMS_ST_CONV_ENTRADA", 6), VL_UNIT_ICMS_ST_CONV_ENTRADA);
        v(F("VL_UNIT_FCP_ST_CONV_ENTRADA", 6), VL_UNIT_FCP_ST_CONV_ENTRADA);
    }
};
DODA_EFD_LIST_CLASS(C186)

class TRegistroC191 {
public:
    static constexpr const char* Reg = "C191";
    Currency VL_FCP_OP, VL_FCP_ST, VL_FCP_RET;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_FCP_OP"), VL_FCP_OP);
        v(F("VL_FCP_ST"), VL_FCP_ST);
        v(F("VL_FCP_RET"), VL_FCP_RET);
    }
};
DODA_EFD_LIST_CLASS(C191)

class TRegistroC190 {
public:
    static constexpr const char* Reg = "C190";
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC, VL_IPI;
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
        v(F("VL_BC_ICMS_ST"), VL_BC_ICMS_ST);
        v(F("VL_ICMS_ST"), VL_ICMS_ST);
        v(F("VL_RED_BC"), VL_RED_BC);
        v(F("VL_IPI"), VL_IPI);
        v(F("COD_OBS"), COD_OBS);
    }
    DODA_EFD_LISTA(C191)
};
DODA_EFD_LIST_CLASS(C190)

// An adjustment of a document (C197, C857, C897, D197, D737).
template <const char* R>
class TRegistroAjusteDocumento {
public:
    static constexpr const char* Reg = R;
    QString COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_AJ"), COD_AJ);
        v(F("DESCR_COMPL_AJ"), DESCR_COMPL_AJ);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("ALIQ_ICMS").Larg(6), ALIQ_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("VL_OUTROS"), VL_OUTROS);
    }
};
inline constexpr char RegC197[] = "C197";
class TRegistroC197 : public TRegistroAjusteDocumento<RegC197> {};
DODA_EFD_LIST_CLASS(C197)

// An observation of a document (C195, C855, C895, D195, D735); the child list differs.
template <const char* R>
class TRegistroObservacaoDocumento {
public:
    static constexpr const char* Reg = R;
    QString COD_OBS, TXT_COMPL;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_OBS"), COD_OBS);
        v(F("TXT_COMPL"), TXT_COMPL);
    }
};
inline constexpr char RegC195[] = "C195";
class TRegistroC195 : public TRegistroObservacaoDocumento<RegC195> {
    DODA_EFD_LISTA(C197)
};
DODA_EFD_LIST_CLASS(C195)

class TRegistroC100 {
public:
    static constexpr const char* Reg = "C100";
    // Groups of fields written empty when zero: every amount of a cancelled document, and three
    // more of a model "65" note.
    static constexpr std::uint8_t gCancelado = 1;
    static constexpr std::uint8_t gModelo65 = 2;

    TDODaIndicadorOperacao IND_OPER = TDODaIndicadorOperacao::tpEntradaAquisicao;
    TDODaIndEmit IND_EMIT = TDODaIndEmit::edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TDODaSituacaoDocumento COD_SIT = TDODaSituacaoDocumento::sdRegular;
    QString SER, NUM_DOC, CHV_NFE;
    QDate DT_DOC, DT_E_S;
    Currency VL_DOC;
    TDODaIndPgto IND_PGTO = TDODaIndPgto::tpVista;
    Currency VL_DESC, VL_ABAT_NT, VL_MERC;
    TDODaIndFrt IND_FRT = TDODaIndFrt::tfPorContaEmitente;
    Currency VL_FRT, VL_SEG, VL_OUT_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_IPI, VL_PIS,
        VL_COFINS, VL_PIS_ST, VL_COFINS_ST;

    // The codes of IND_PGTO and IND_FRT follow the period start (tables of the layout by period).
    static QString CodigoPagamento(TDODaIndPgto value, const QDate& DT_INI);
    static QString CodigoFrete(TDODaIndFrt value, const QDate& DT_INI);

    template <class V>
    void Campos(V& v) const
    {
        const QDate& ini = v.Contexto().DT_INI;
        v(F("IND_OPER"), IND_OPER);
        v(F("IND_EMIT"), IND_EMIT);
        v(F("COD_PART"), COD_PART);
        v(F("COD_MOD"), COD_MOD);
        v(F("COD_SIT"), SituacaoToStr(COD_SIT));
        v(F("SER"), SER);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("CHV_NFE"), CHV_NFE);
        v(F("DT_DOC"), DT_DOC);
        v(F("DT_E_S"), DT_E_S);
        v(F("VL_DOC").NuloSe(gCancelado), VL_DOC);
        v(F("IND_PGTO"), CodigoPagamento(IND_PGTO, ini));
        v(F("VL_DESC").NuloSe(gCancelado), VL_DESC);
        v(F("VL_ABAT_NT").NuloSe(gCancelado), VL_ABAT_NT);
        v(F("VL_MERC").NuloSe(gCancelado), VL_MERC);
        v(F("IND_FRT"), CodigoFrete(IND_FRT, ini));
        v(F("VL_FRT").NuloSe(gCancelado), VL_FRT);
        v(F("VL_SEG").NuloSe(gCancelado), VL_SEG);
        v(F("VL_OUT_DA").NuloSe(gCancelado), VL_OUT_DA);
        v(F("VL_BC_ICMS").NuloSe(gCancelado), VL_BC_ICMS);
        v(F("VL_ICMS").NuloSe(gCancelado), VL_ICMS);
        v(F("VL_BC_ICMS_ST").NuloSe(gCancelado | gModelo65), VL_BC_ICMS_ST);
        v(F("VL_ICMS_ST").NuloSe(gCancelado | gModelo65), VL_ICMS_ST);
        v(F("VL_IPI").NuloSe(gCancelado | gModelo65), VL_IPI);
        v(F("VL_PIS").Nulo(), VL_PIS);
        v(F("VL_COFINS").Nulo(), VL_COFINS);
        v(F("VL_PIS_ST").Nulo(), VL_PIS_ST);
        v(F("VL_COFINS_ST").Nulo(), VL_COFINS_ST);
    }
    DODA_EFD_LISTA(C101)
    DODA_EFD_LISTA(C105)
    DODA_EFD_LISTA(C110)
    DODA_EFD_LISTA(C120)
    DODA_EFD_LISTA(C130)
    DODA_EFD_LISTA(C140)
    DODA_EFD_LISTA(C160)
    DODA_EFD_LISTA(C165)
    DODA_EFD_LISTA(C170)
    DODA_EFD_LISTA(C185)
    DODA_EFD_LISTA(C186)
    DODA_EFD_LISTA(C190)
    DODA_EFD_LISTA(C195)
};
DODA_EFD_LIST_CLASS(C100)

// --- consumer-sale notes of model 02 (C300, C350 families) ---

class TRegistroC310 {
public:
    static constexpr const char* Reg = "C310";
    QString NUM_DOC_CANC;
    template <class V>
    void Campos(V& v) const { v(F("NUM_DOC_CANC"), NUM_DOC_CANC); }
};
DODA_EFD_LIST_CLASS(C310)

// C330 and C380: tax-substitution details of an item, in stock units.
template <const char* R>
class TRegistroConversaoNota {
public:
    static constexpr const char* Reg = R;
    QString COD_MOT_REST_COMPL;
    Currency QUANT_CONV;
    QString UNID;
    Currency VL_UNIT_CONV, VL_UNIT_ICMS_NA_OPERACAO_CONV, VL_UNIT_ICMS_OP_CONV, VL_UNIT_ICMS_OP_ESTOQUE_CONV,
        VL_UNIT_ICMS_ST_ESTOQUE_CONV, VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV;
    TValorOpcional VL_UNIT_ICMS_ST_CONV_REST, VL_UNIT_FCP_ST_CONV_REST, VL_UNIT_ICMS_ST_CONV_COMPL,
        VL_UNIT_FCP_ST_CONV_COMPL;
    template <class V>
    void CamposConversao(V& v) const
    {
        v(F("COD_MOT_REST_COMPL"), COD_MOT_REST_COMPL);
        v(F("QUANT_CONV", 6), QUANT_CONV);
        v(F("UNID"), UNID);
        v(F("VL_UNIT_CONV", 6), VL_UNIT_CONV);
        v(F("VL_UNIT_ICMS_NA_OPERACAO_CONV", 6), VL_UNIT_ICMS_NA_OPERACAO_CONV);
        v(F("VL_UNIT_ICMS_OP_CONV", 6), VL_UNIT_ICMS_OP_CONV);
        v(F("VL_UNIT_ICMS_OP_ESTOQUE_CONV", 6), VL_UNIT_ICMS_OP_ESTOQUE_CONV);
        v(F("VL_UNIT_ICMS_ST_ESTOQUE_CONV", 6), VL_UNIT_ICMS_ST_ESTOQUE_CONV);
        v(F("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV", 6), VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV);
        v(F("VL_UNIT_ICMS_ST_CONV_REST", 6), VL_UNIT_ICMS_ST_CONV_REST);
        v(F("VL_UNIT_FCP_ST_CONV_REST", 6), VL_UNIT_FCP_ST_CONV_REST);
        v(F("VL_UNIT_ICMS_ST_CONV_COMPL", 6), VL_UNIT_ICMS_ST_CONV_COMPL);
        v(F("VL_UNIT_FCP_ST_CONV_COMPL", 6), VL_UNIT_FCP_ST_CONV_COMPL);
    }
};
inline constexpr char RegC330[] = "C330";
inline constexpr char RegC380[] = "C380";
class TRegistroC330 : public TRegistroConversaoNota<RegC330> {
public:
    template <class V>
    void Campos(V& v) const { CamposConversao(v); }
};
// C380, C430 and C480: the same details followed by the item's tax situation and CFOP.
template <const char* R>
class TRegistroConversaoItem : public TRegistroConversaoNota<R> {
public:
    QString CST_ICMS, CFOP;
    template <class V>
    void Campos(V& v) const
    {
        this->CamposConversao(v);
        v(F("CST_ICMS"), CST_ICMS);
        v(F("CFOP"), CFOP);
    }
};
class TRegistroC380 : public TRegistroConversaoItem<RegC380> {};
DODA_EFD_LIST_CLASS(C330)
DODA_EFD_LIST_CLASS(C380)

class TRegistroC321 {
public:
    static constexpr const char* Reg = "C321";
    QString COD_ITEM;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM, VL_DESC, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD", 3), QTD);
        v(F("UNID"), UNID);
        v(F("VL_ITEM"), VL_ITEM);
        v(F("VL_DESC"), VL_DESC);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("VL_PIS"), VL_PIS);
        v(F("VL_COFINS"), VL_COFINS);
    }
    DODA_EFD_LISTA(C330)
};
DODA_EFD_LIST_CLASS(C321)

// C320 and C390: analytic lines of the notes (C390 has no width on the rate).
template <const char* R, int LarguraAliquota>
class TRegistroAnaliticoNota {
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
        v(F("ALIQ_ICMS").Larg(LarguraAliquota), ALIQ_ICMS);
        v(F("VL_OPR"), VL_OPR);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("VL_RED_BC"), VL_RED_BC);
        v(F("COD_OBS"), COD_OBS);
    }
};
inline constexpr char RegC320[] = "C320";
inline constexpr char RegC390[] = "C390";
class TRegistroC320 : public TRegistroAnaliticoNota<RegC320, 6> {
    DODA_EFD_LISTA(C321)
};
class TRegistroC390 : public TRegistroAnaliticoNota<RegC390, 0> {};
DODA_EFD_LIST_CLASS(C320)
DODA_EFD_LIST_CLASS(C390)

class TRegistroC300 {
public:
    static constexpr const char* Reg = "C300";
    QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN;
    QDate DT_DOC;
    Currency VL_DOC, VL_PIS, VL_COFINS;
    QString COD_CTA;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD").Larg(2), COD_MOD);
        v(F("SER"), SER);
        v(F("SUB"), SUB);
        v(F("NUM_DOC_INI"), NUM_DOC_INI);
        v(F("NUM_DOC_FIN"), NUM_DOC_FIN);
        v(F("DT_DOC"), DT_DOC);
        v(F("VL_DOC"), VL_DOC);
        v(F("VL_PIS"), VL_PIS);
        v(F("VL_COFINS"), VL_COFINS);
        v(F("COD_CTA"), COD_CTA);
    }
    DODA_EFD_LISTA(C310)
    DODA_EFD_LISTA(C320)
};
DODA_EFD_LIST_CLASS(C300)

class TRegistroC370 {
public:
    static constexpr const char* Reg = "C370";
    QString NUM_ITEM, COD_ITEM;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM, VL_DESC;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_ITEM").Larg(3), NUM_ITEM);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD", 3), QTD);
        v(F("UNID"), UNID);
        v(F("VL_ITEM", 3), VL_ITEM);
        v(F("VL_DESC", 3), VL_DESC);
    }
    DODA_EFD_LISTA(C380)
};
DODA_EFD_LIST_CLASS(C370)

class TRegistroC350 {
public:
    static constexpr const char* Reg = "C350";
    QString SER, SUB_SER, NUM_DOC;
    QDate DT_DOC;
    QString CNPJ_CPF;
    Currency VL_MERC, VL_DOC, VL_DESC, VL_PIS, VL_COFINS;
    QString COD_CTA;
    template <class V>
    void Campos(V& v) const
    {
        v(F("SER"), SER);
        v(F("SUB_SER"), SUB_SER);
        v(F("NUM_DOC"), NUM_DOC);
        v(F("DT_DOC"), DT_DOC);
        v(F("CNPJ_CPF"), CNPJ_CPF);
        v(F("VL_MERC"), VL_MERC);
        v(F("VL_DOC"), VL_DOC);
        v(F("VL_DESC"), VL_DESC);
        v(F("VL_PIS"), VL_PIS);
        v(F("VL_COFINS"), VL_COFINS);
        v(F("COD_CTA"), COD_CTA);
    }
    DODA_EFD_LISTA(C370)
    DODA_EFD_LISTA(C390)
};
DODA_EFD_LIST_CLASS(C350)

// --- electronic consumer receipts (model 59) ---

// Shared by C815 and C880.
template <const char* R>
class TRegistroConversaoSAT {
public:
    static constexpr const char* Reg = R;
    QString COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    QString UNID;
    double VL_UNIT_CONV = 0;
    TValorOpcional VL_UNIT_ICMS_NA_OPERACAO_CONV, VL_UNIT_ICMS_OP_CONV, VL_UNIT_ICMS_OP_ESTOQUE_CONV,
        VL_UNIT_ICMS_ST_ESTOQUE_CONV, VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, VL_UNIT_ICMS_ST_CONV_REST,
        VL_UNIT_FCP_ST_CONV_REST, VL_UNIT_ICMS_ST_CONV_COMPL, VL_UNIT_FCP_ST_CONV_COMPL;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOT_REST_COMPL"), COD_MOT_REST_COMPL);
        v(F("QUANT_CONV", 6).Dec(), QUANT_CONV);
        v(F("UNID"), UNID);
        v(F("VL_UNIT_CONV", 6).Dec(), VL_UNIT_CONV);
        v(F("VL_UNIT_ICMS_NA_OPERACAO_CONV").Dec().Larg(6), VL_UNIT_ICMS_NA_OPERACAO_CONV);
        v(F("VL_UNIT_ICMS_OP_CONV").Dec().Larg(6), VL_UNIT_ICMS_OP_CONV);
        v(F("VL_UNIT_ICMS_OP_ESTOQUE_CONV").Dec().Larg(6), VL_UNIT_ICMS_OP_ESTOQUE_CONV);
        v(F("VL_UNIT_ICMS_ST_ESTOQUE_CONV").Dec().Larg(6), VL_UNIT_ICMS_ST_ESTOQUE_CONV);
        v(F("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV").Dec().Larg(6), VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV);
        v(F("VL_UNIT_ICMS_ST_CONV_REST", 6), VL_UNIT_ICMS_ST_CONV_REST);
        v(F("VL_UNIT_FCP_ST_CONV_REST", 6), VL_UNIT_FCP_ST_CONV_REST);
        v(F("VL_UNIT_ICMS_ST_CONV_COMPL", 6), VL_UNIT_ICMS_ST_CONV_COMPL);
        v(F("VL_UNIT_FCP_ST_CONV_COMPL", 6), VL_UNIT_FCP_ST_CONV_COMPL);
    }
};
inline constexpr char RegC815[] = "C815";
inline constexpr char RegC880[] = "C880";
class TRegistroC815 : public TRegistroConversaoSAT<RegC815> {};
class TRegistroC880 : public TRegistroConversaoSAT<RegC880> {};

// Shared by C490, C850 and C890.
template <const char* R>
class TRegistroAnaliticoSAT {
public:
    static constexpr const char* Reg = R;
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS;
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
        v(F("COD_OBS"), COD_OBS);
    }
};
inline constexpr char RegC850[] = "C850";
inline constexpr char RegC890[] = "C890";
class TRegistroC850 : public TRegistroAnaliticoSAT<RegC850> {};
class TRegistroC890 : public TRegistroAnaliticoSAT<RegC890> {};
DODA_EFD_LIST_CLASS(C850)
DODA_EFD_LIST_CLASS(C890)

// --- fiscal-printer documents (C400, C495 families) ---

class TRegistroC410 {
public:
    static constexpr const char* Reg = "C410";
    Currency VL_PIS, VL_COFINS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_PIS"), VL_PIS);
        v(F("VL_COFINS"), VL_COFINS);
    }
};
DODA_EFD_LIST_CLASS(C410)

inline constexpr char RegC430[] = "C430";
inline constexpr char RegC480[] = "C480";
class TRegistroC430 : public TRegistroConversaoItem<RegC430> {};
class TRegistroC480 : public TRegistroConversaoItem<RegC480> {};
DODA_EFD_LIST_CLASS(C430)
DODA_EFD_LIST_CLASS(C480)

class TRegistroC425 {
public:
    static constexpr const char* Reg = "C425";
    QString COD_ITEM;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM, VL_PIS, VL_COFINS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD", 3), QTD);
        v(F("UNID"), UNID);
        v(F("VL_ITEM"), VL_ITEM);
        v(F("VL_PIS"), VL_PIS);
        v(F("VL_COFINS"), VL_COFINS);
    }
    DODA_EFD_LISTA(C430)
};
DODA_EFD_LIST_CLASS(C425)

class TRegistroC420 {
public:
    static constexpr const char* Reg = "C420";
    QString COD_TOT_PAR;
    Currency VLR_ACUM_TOT;
    std::int32_t NR_TOT = 0;
    QString DESCR_NR_TOT;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_TOT_PAR"), COD_TOT_PAR);
        v(F("VLR_ACUM_TOT"), VLR_ACUM_TOT);
        v(F("NR_TOT").Larg(2).Nulo(), NR_TOT);
        v(F("DESCR_NR_TOT"), DESCR_NR_TOT);
    }
    DODA_EFD_LISTA(C425)
};
DODA_EFD_LIST_CLASS(C420)

class TRegistroC465 {
public:
    static constexpr const char* Reg = "C465";
    QString CHV_CFE, NUM_CCF;
    template <class V>
    void Campos(V& v) const
    {
        v(F("CHV_CFE"), CHV_CFE);
        v(F("NUM_CCF"), NUM_CCF);
    }
};
DODA_EFD_LIST_CLASS(C465)

class TRegistroC470 {
public:
    static constexpr const char* Reg = "C470";
    QString COD_ITEM;
    double QTD = 0, QTD_CANC = 0;
    QString UNID;
    Currency VL_ITEM;
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_PIS, VL_COFINS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD", 3), QTD);
        v(F("QTD_CANC", 3), QTD_CANC);
        v(F("UNID"), UNID);
        v(F("VL_ITEM"), VL_ITEM);
        v(F("CST_ICMS").Larg(3), CST_ICMS);
        v(F("CFOP").Larg(4), CFOP);
        v(F("ALIQ_ICMS").Larg(6), ALIQ_ICMS);
        v(F("VL_PIS"), VL_PIS);
        v(F("VL_COFINS"), VL_COFINS);
    }
    DODA_EFD_LISTA(C480)
};
DODA_EFD_LIST_CLASS(C470)

// The coupon numbers (NUM_COO_FIN of C405, NUM_DOC of C460) have nine digits for periods from
// October 2013 and six before.
inline F NumeroCupom(const char* nome, bool nove)
{
    return nove ? F(nome).Larg(9).Desde(2013, 10, 1) : F(nome).Larg(6).Antes(2013, 10, 1);
}

class TRegistroC460 {
public:
    static constexpr const char* Reg = "C460";
    QString COD_MOD;
    TDODaSituacaoDocumento COD_SIT = TDODaSituacaoDocumento::sdRegular;
    QString NUM_DOC;
    QDate DT_DOC;
    Currency VL_DOC, VL_PIS, VL_COFINS;
    QString CPF_CNPJ, NOM_ADQ;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD"), COD_MOD);
        v(F("COD_SIT"), SituacaoToStr(COD_SIT));
        v(NumeroCupom("NUM_DOC", true), NUM_DOC);
        v(NumeroCupom("NUM_DOC", false), NUM_DOC);
        v(F("DT_DOC"), DT_DOC);
        v(F("VL_DOC").Nulo(), VL_DOC);
        v(F("VL_PIS").Nulo(), VL_PIS);
        v(F("VL_COFINS").Nulo(), VL_COFINS);
        v(F("CPF_CNPJ"), CPF_CNPJ);
        v(F("NOM_ADQ"), NOM_ADQ);
    }
    // The items come before the coupon's electronic key.
    DODA_EFD_LISTA(C470)
    DODA_EFD_LISTA(C465)
};
DODA_EFD_LIST_CLASS(C460)

inline constexpr char RegC490[] = "C490";
class TRegistroC490 : public TRegistroAnaliticoSAT<RegC490> {};
DODA_EFD_LIST_CLASS(C490)

class TRegistroC405 {
public:
    static constexpr const char* Reg = "C405";
    QDate DT_DOC;
    std::int32_t CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
    Currency GT_FIN, VL_BRT;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_DOC"), DT_DOC);
        v(F("CRO").Larg(3), CRO);
        v(F("CRZ").Larg(6), CRZ);
        v(NumeroCupom("NUM_COO_FIN", true), NUM_COO_FIN);
        v(NumeroCupom("NUM_COO_FIN", false), NUM_COO_FIN);
        v(F("GT_FIN"), GT_FIN);
        v(F("VL_BRT"), VL_BRT);
    }
    DODA_EFD_LISTA(C410)
    DODA_EFD_LISTA(C420)
    DODA_EFD_LISTA(C460)
    DODA_EFD_LISTA(C490)
};
DODA_EFD_LIST_CLASS(C405)

class TRegistroC400 {
public:
    static constexpr const char* Reg = "C400";
    QString COD_MOD, ECF_MOD, ECF_FAB, ECF_CX;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD"), COD_MOD);
        v(F("ECF_MOD"), ECF_MOD);
        v(F("ECF_FAB"), ECF_FAB);
        v(F("ECF_CX"), ECF_CX);
    }
    DODA_EFD_LISTA(C405)
};
DODA_EFD_LIST_CLASS(C400)

class TRegistroC495 {
public:
    static constexpr const char* Reg = "C495";
    Currency ALIQ_ICMS;
    QString COD_ITEM;
    double QTD = 0, QTD_CANC = 0;
    QString UNID;
    Currency VL_ITEM, VL_DESC, VL_CANC, VL_ACMO, VL_BC_ICMS, VL_ICMS, VL_ISEN, VL_NT, VL_ICMS_ST;
    template <class V>
    void Campos(V& v) const
    {
        v(F("ALIQ_ICMS").Larg(6), ALIQ_ICMS);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD", 3), QTD);
        v(F("QTD_CANC", 3), QTD_CANC);
        v(F("UNID"), UNID);
        v(F("VL_ITEM"), VL_ITEM);
        v(F("VL_DESC"), VL_DESC);
        v(F("VL_CANC"), VL_CANC);
        v(F("VL_ACMO"), VL_ACMO);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("VL_ISEN"), VL_ISEN);
        v(F("VL_NT"), VL_NT);
        v(F("VL_ICMS_ST"), VL_ICMS_ST);
    }
};
DODA_EFD_LIST_CLASS(C495)

// --- utility bills: electricity, water, piped gas (C500, C600, C700 families) ---

class TRegistroC510 {
public:
    static constexpr const char* Reg = "C510";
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
        v(F("NUM_ITEM").Larg(3), NUM_ITEM);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("COD_CLASS").Larg(4), COD_CLASS);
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
DODA_EFD_LIST_CLASS(C510)

class TRegistroC591 {
public:
    static constexpr const char* Reg = "C591";
    Currency VL_FCP_OP, VL_FCP_ST;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_FCP_OP"), VL_FCP_OP);
        v(F("VL_FCP_ST"), VL_FCP_ST);
    }
};
DODA_EFD_LIST_CLASS(C591)

class TRegistroC791 {
public:
    static constexpr const char* Reg = "C791";
    QString UF;
    Currency VL_BC_ICMS_ST, VL_ICMS_ST;
    template <class V>
    void Campos(V& v) const
    {
        v(F("UF"), UF);
        v(F("VL_BC_ICMS_ST"), VL_BC_ICMS_ST);
        v(F("VL_ICMS_ST"), VL_ICMS_ST);
    }
};
DODA_EFD_LIST_CLASS(C791)

// C590 and C790: analytic lines of the bills; the child list differs.
template <const char* R>
class TRegistroAnaliticoConta {
public:
    static constexpr const char* Reg = R;
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC;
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
        v(F("VL_BC_ICMS_ST"), VL_BC_ICMS_ST);
        v(F("VL_ICMS_ST"), VL_ICMS_ST);
        v(F("VL_RED_BC"), VL_RED_BC);
        v(F("COD_OBS"), COD_OBS);
    }
};
inline constexpr char RegC590[] = "C590";
inline constexpr char RegC790[] = "C790";
class TRegistroC590 : public TRegistroAnaliticoConta<RegC590> {
    DODA_EFD_LISTA(C591)
};
class TRegistroC790 : public TRegistroAnaliticoConta<RegC790> {
    DODA_EFD_LISTA(C791)
};
DODA_EFD_LIST_CLASS(C590)
DODA_EFD_LIST_CLASS(C790)

inline constexpr char RegC597[] = "C597";
class TRegistroC597 : public TRegistroAjusteDocumento<RegC597> {};
DODA_EFD_LIST_CLASS(C597)

inline constexpr char RegC595[] = "C595";
class TRegistroC595 : public TRegistroObservacaoDocumento<RegC595> {
    DODA_EFD_LISTA(C597)
};
DODA_EFD_LIST_CLASS(C595)

class TRegistroC500 {
public:
    static constexpr const char* Reg = "C500";
    TDODaIndicadorOperacao IND_OPER = TDODaIndicadorOperacao::tpEntradaAquisicao;
    TDODaIndEmit IND_EMIT = TDODaIndEmit::edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TDODaSituacaoDocumento COD_SIT = TDODaSituacaoDocumento::sdRegular;
    QString SER, SUB, COD_CONS, NUM_DOC;
    QDate DT_DOC, DT_E_S;
    Currency VL_DOC, VL_DESC, VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST;
    QString COD_INF;
    Currency VL_PIS, VL_COFINS;
    TDODaTipoLigacao TP_LIGACAO = TDODaTipoLigacao::tlNenhum;
    TDODaGrupoTensao COD_GRUPO_TENSAO = TDODaGrupoTensao::gtNenhum;
    QString CHV_DOCe;
    TDODaFinalidadeEmissaoDocumentoEletronico FIN_DOCe = TDODaFinalidadeEmissaoDocumentoEletronico::fedVazio;
    QString CHV_DOCe_REF;
    TDODaIndicadorDestinatarioAcessante IND_DEST = TDODaIndicadorDestinatarioAcessante::idaContribuinte;
    QString COD_MUN_DEST, COD_CTA, COD_MOD_DOC_REF, HASH_DOC_REF, SER_DOC_REF, NUM_DOC_REF, MES_DOC_REF;
    TValorOpcional ENER_INJET, OUTRAS_DED;

    // The finality code is only for model "66" bills; the addressee code only for outputs. Both
    // raise for a value outside their list, whatever the layout version writes.
    QString CodigoFinalidade() const
    {
        return COD_MOD == QLatin1String("66") ? FinalidadeEmissaoDocumentoEletronicoToStr(FIN_DOCe) : QString();
    }
    std::int32_t CodigoDestinatario() const
    {
        return IND_OPER == TDODaIndicadorOperacao::tpEntradaAquisicao ? 0
                                                                       : IndicadorDestinatarioAcessanteToInt(IND_DEST);
    }

    template <class V>
    void Campos(V& v) const
    {
        const int ligacao = TipoLigacaoToInt(TP_LIGACAO);
        v(F("IND_OPER"), IND_OPER);
        v(F("IND_EMIT"), IND_EMIT);
        v(F("COD_PART"), COD_PART);
        v(F("COD_MOD").Larg(2), COD_MOD);
        v(F("COD_SIT"), SituacaoToStr(COD_SIT));
        v(F("SER"), SER);
        v(F("SUB"), SUB);
        v(F("COD_CONS"), COD_CONS);
        v(F("NUM_DOC").Larg(9), NUM_DOC);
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
        v(F("VL_PIS").Nulo(), VL_PIS);
        v(F("VL_COFINS").Nulo(), VL_COFINS);
        v(F("TP_LIGACAO").Nulo(), std::int32_t(ligacao >= 1 && ligacao <= 3 ? ligacao : 0));
        v(F("COD_GRUPO_TENSAO"), GrupoTensaoToStr(COD_GRUPO_TENSAO));
        v(F("CHV_DOCe").De(vlVersao113), CHV_DOCe);
        v(F("FIN_DOCe").De(vlVersao113), CodigoFinalidade());
        v(F("CHV_DOCe_REF").De(vlVersao113), CHV_DOCe_REF);
        v(F("IND_DEST").De(vlVersao113).Nulo(), CodigoDestinatario());
        v(F("COD_MUN_DEST").De(vlVersao113), COD_MUN_DEST);
        v(F("COD_CTA").De(vlVersao113), COD_CTA);
        v(F("COD_MOD_DOC_REF").De(vlVersao115), COD_MOD_DOC_REF);
        v(F("HASH_DOC_REF").De(vlVersao115), HASH_DOC_REF);
        v(F("SER_DOC_REF").De(vlVersao115), SER_DOC_REF);
        v(F("NUM_DOC_REF").De(vlVersao115), NUM_DOC_REF);
        v(F("MES_DOC_REF").De(vlVersao115), MES_DOC_REF);
        v(F("ENER_INJET").De(vlVersao115).Dec(), ENER_INJET);
        v(F("OUTRAS_DED").De(vlVersao115).Dec(), OUTRAS_DED);
    }
    DODA_EFD_LISTA(C510)
    DODA_EFD_LISTA(C590)
    DODA_EFD_LISTA(C595)
};
DODA_EFD_LIST_CLASS(C500)

class TRegistroC601 {
public:
    static constexpr const char* Reg = "C601";
    QString NUM_DOC_CANC;
    template <class V>
    void Campos(V& v) const { v(F("NUM_DOC_CANC"), NUM_DOC_CANC); }
};
DODA_EFD_LIST_CLASS(C601)

class TRegistroC610 {
public:
    static constexpr const char* Reg = "C610";
    QString COD_CLASS, COD_ITEM;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM, VL_DESC;
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_PIS, VL_COFINS;
    QString COD_CTA;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_CLASS").Larg(4), COD_CLASS);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD").Dec().Larg(3), QTD);
        v(F("UNID"), UNID);
        v(F("VL_ITEM"), VL_ITEM);
        v(F("VL_DESC"), VL_DESC);
        v(F("CST_ICMS").Larg(3), CST_ICMS);
        v(F("CFOP").Larg(4), CFOP);
        v(F("ALIQ_ICMS", 3), ALIQ_ICMS);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("VL_BC_ICMS_ST"), VL_BC_ICMS_ST);
        v(F("VL_ICMS_ST"), VL_ICMS_ST);
        v(F("VL_PIS"), VL_PIS);
        v(F("VL_COFINS"), VL_COFINS);
        v(F("COD_CTA"), COD_CTA);
    }
};
DODA_EFD_LIST_CLASS(C610)

class TRegistroC690 {
public:
    static constexpr const char* Reg = "C690";
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC, VL_BC_ICMS_ST, VL_ICMS_ST;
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
        v(F("VL_BC_ICMS_ST"), VL_BC_ICMS_ST);
        v(F("VL_ICMS_ST"), VL_ICMS_ST);
        v(F("COD_OBS"), COD_OBS);
    }
};
DODA_EFD_LIST_CLASS(C690)

class TRegistroC600 {
public:
    static constexpr const char* Reg = "C600";
    QString COD_MOD, COD_MUN, SER, SUB, COD_CONS;
    std::int32_t QTD_CONS = 0, QTD_CANC = 0;
    QDate DT_DOC;
    Currency VL_DOC, VL_DESC;
    std::int32_t CONS = 0;
    Currency VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_PIS, VL_COFINS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD").Larg(2), COD_MOD);
        v(F("COD_MUN").Larg(7), COD_MUN);
        v(F("SER").Larg(4), SER);
        v(F("SUB").Larg(3), SUB);
        v(F("COD_CONS").Larg(2), COD_CONS);
        v(F("QTD_CONS"), QTD_CONS);
        v(F("QTD_CANC"), QTD_CANC);
        v(F("DT_DOC"), DT_DOC);
        v(F("VL_DOC"), VL_DOC);
        v(F("VL_DESC"), VL_DESC);
        v(F("CONS"), CONS);
        v(F("VL_FORN"), VL_FORN);
        v(F("VL_SERV_NT"), VL_SERV_NT);
        v(F("VL_TERC"), VL_TERC);
        v(F("VL_DA"), VL_DA);
        v(F("VL_BC_ICMS"), VL_BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
        v(F("VL_BC_ICMS_ST"), VL_BC_ICMS_ST);
        v(F("VL_ICMS_ST"), VL_ICMS_ST);
        v(F("VL_PIS"), VL_PIS);
        v(F("VL_COFINS"), VL_COFINS);
    }
    DODA_EFD_LISTA(C601)
    DODA_EFD_LISTA(C610)
    DODA_EFD_LISTA(C690)
};
DODA_EFD_LIST_CLASS(C600)

class TRegistroC700 {
public:
    static constexpr const char* Reg = "C700";
    QString COD_MOD, SER;
    std::int32_t NRO_ORD_INI = 0, NRO_ORD_FIN = 0;
    QDate DT_DOC_INI, DT_DOC_FIN;
    QString NOM_MEST, CHV_COD_DIG;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD").Larg(2), COD_MOD);
        v(F("SER").Larg(4), SER);
        v(F("NRO_ORD_INI").Larg(9), NRO_ORD_INI);
        v(F("NRO_ORD_FIN").Larg(9), NRO_ORD_FIN);
        v(F("DT_DOC_INI"), DT_DOC_INI);
        v(F("DT_DOC_FIN"), DT_DOC_FIN);
        v(F("NOM_MEST"), NOM_MEST);
        v(F("CHV_COD_DIG"), CHV_COD_DIG);
    }
    DODA_EFD_LISTA(C790)
};
DODA_EFD_LIST_CLASS(C700)

inline constexpr char RegC857[] = "C857";
inline constexpr char RegC897[] = "C897";
class TRegistroC857 : public TRegistroAjusteDocumento<RegC857> {};
class TRegistroC897 : public TRegistroAjusteDocumento<RegC897> {};
DODA_EFD_LIST_CLASS(C857)
DODA_EFD_LIST_CLASS(C897)

inline constexpr char RegC855[] = "C855";
inline constexpr char RegC895[] = "C895";
class TRegistroC855 : public TRegistroObservacaoDocumento<RegC855> {
    DODA_EFD_LISTA(C857)
};
class TRegistroC895 : public TRegistroObservacaoDocumento<RegC895> {
    DODA_EFD_LISTA(C897)
};
DODA_EFD_LIST_CLASS(C855)
DODA_EFD_LIST_CLASS(C895)

class TRegistroC810 {
public:
    static constexpr const char* Reg = "C810";
    QString NUM_ITEM, COD_ITEM;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM;
    QString CST_ICMS, CFOP;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NUM_ITEM"), NUM_ITEM);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD", 5).Dec(), QTD);
        v(F("UNID"), UNID);
        v(F("VL_ITEM"), VL_ITEM);
        v(F("CST_ICMS"), CST_ICMS);
        v(F("CFOP"), CFOP);
    }
    DODA_EFD_FILHO(C815)
};
DODA_EFD_LIST_CLASS(C810)

class TRegistroC800 {
public:
    static constexpr const char* Reg = "C800";
    static constexpr std::uint8_t gCancelado = 1;
    QString COD_MOD;
    TDODaSituacaoDocumento COD_SIT = TDODaSituacaoDocumento::sdRegular;
    QString NUM_CFE;
    QDate DT_DOC;
    Currency VL_CFE;
    TValorOpcional VL_PIS, VL_COFINS;
    QString CNPJ_CPF, NR_SAT, CHV_CFE;
    Currency VL_DESC, VL_MERC, VL_OUT_DA, VL_ICMS;
    TValorOpcional VL_PIS_ST, VL_COFINS_ST;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD").Larg(2), COD_MOD);
        v(F("COD_SIT"), SituacaoToStr(COD_SIT));
        v(F("NUM_CFE").Larg(6), NUM_CFE);
        v(F("DT_DOC").NuloSe(gCancelado), DT_DOC);
        v(F("VL_CFE").NuloSe(gCancelado), VL_CFE);
        v(F("VL_PIS").Dec(), VL_PIS);
        v(F("VL_COFINS").Dec(), VL_COFINS);
        v(F("CNPJ_CPF"), CNPJ_CPF);
        v(F("NR_SAT").Larg(9), NR_SAT);
        v(F("CHV_CFE"), CHV_CFE);
        v(F("VL_DESC").NuloSe(gCancelado), VL_DESC);
        v(F("VL_MERC").NuloSe(gCancelado), VL_MERC);
        v(F("VL_OUT_DA").NuloSe(gCancelado), VL_OUT_DA);
        v(F("VL_ICMS").NuloSe(gCancelado), VL_ICMS);
        v(F("VL_PIS_ST").Dec(), VL_PIS_ST);
        v(F("VL_COFINS_ST").Dec(), VL_COFINS_ST);
    }
    DODA_EFD_LISTA(C810)
    DODA_EFD_LISTA(C850)
    DODA_EFD_LISTA(C855)
};
DODA_EFD_LIST_CLASS(C800)

class TRegistroC870 {
public:
    static constexpr const char* Reg = "C870";
    QString COD_ITEM;
    double QTD = 0;
    QString UNID, CST_ICMS, CFOP;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD", 5).Dec(), QTD);
        v(F("UNID"), UNID);
        v(F("CST_ICMS"), CST_ICMS);
        v(F("CFOP"), CFOP);
    }
    DODA_EFD_FILHO(C880)
};
DODA_EFD_LIST_CLASS(C870)

class TRegistroC860 {
public:
    static constexpr const char* Reg = "C860";
    QString COD_MOD, NR_SAT;
    QDate DT_DOC;
    QString DOC_INI, DOC_FIM;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_MOD").Larg(2), COD_MOD);
        v(F("NR_SAT"), NR_SAT);
        v(F("DT_DOC"), DT_DOC);
        v(F("DOC_INI"), DOC_INI);
        v(F("DOC_FIM"), DOC_FIM);
    }
    DODA_EFD_LISTA(C870)
    DODA_EFD_LISTA(C890)
    DODA_EFD_LISTA(C895)
};
DODA_EFD_LIST_CLASS(C860)

class TRegistroC001 : public TOpenBlocos {
    DODA_EFD_LISTA(C100)
    DODA_EFD_LISTA(C300)
    DODA_EFD_LISTA(C350)
    DODA_EFD_LISTA(C400)
    DODA_EFD_LISTA(C495)
    DODA_EFD_LISTA(C500)
    DODA_EFD_LISTA(C600)
    DODA_EFD_LISTA(C700)
    DODA_EFD_LISTA(C800)
    DODA_EFD_LISTA(C860)
};

// Check of a C100 before it is written: setting AAbortar skips it (and, until a handler sets it
// back, the documents after it).
using TCheckRegistroEvent = std::function<void(TRegistroC100& ARegistro, bool& AAbortar)>;

} // namespace doda
