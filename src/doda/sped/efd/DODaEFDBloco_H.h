#pragma once
// Register records of block H (inventory).
#include "doda/sped/efd/DODaEFDRegistro.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace doda {

// MOT_INV of H005, codes "01" to "06".
enum class TDODaMotivoInventario : std::uint8_t {
    miFinalPeriodo, miMudancaTributacao, miBaixaCadastral, miRegimePagamento, miDeterminacaoFiscos, miControleST
};
// IND_PROP of H010: the informant's own item in its possession, its own item with third parties,
// a third party's item in its possession.
enum class TDODaPosseItem : std::uint8_t { piInformante, piInformanteNoTerceiro, piTerceiroNoInformante };

class TRegistroH011 {
public:
    static constexpr const char* Reg = "H011";
    QString CAMPO_02;
    template <class V>
    void Campos(V& v) const { v(F("CAMPO_02"), CAMPO_02); }
};
DODA_EFD_LIST_CLASS(H011)

class TRegistroH020 {
public:
    static constexpr const char* Reg = "H020";
    QString CST_ICMS;
    platform::Currency BC_ICMS, VL_ICMS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("CST_ICMS"), CST_ICMS);
        v(F("BC_ICMS"), BC_ICMS);
        v(F("VL_ICMS"), VL_ICMS);
    }
};
DODA_EFD_LIST_CLASS(H020)

class TRegistroH030 {
public:
    static constexpr const char* Reg = "H030";
    double VL_ICMS_OP = 0, VL_BC_ICMS_ST = 0, VL_ICMS_ST = 0, VL_FCP = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("VL_ICMS_OP", 6), VL_ICMS_OP);
        v(F("VL_BC_ICMS_ST", 6), VL_BC_ICMS_ST);
        v(F("VL_ICMS_ST", 6), VL_ICMS_ST);
        v(F("VL_FCP", 6), VL_FCP);
    }
};
DODA_EFD_LIST_CLASS(H030)

class TRegistroH010 {
public:
    static constexpr const char* Reg = "H010";
    QString COD_ITEM, UNID;
    double QTD = 0, VL_UNIT = 0;
    platform::Currency VL_ITEM;
    TDODaPosseItem IND_PROP = TDODaPosseItem::piInformante;
    QString COD_PART, TXT_COMPL, COD_CTA;
    double VL_ITEM_IR = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_ITEM"), COD_ITEM);
        v(F("UNID"), UNID);
        v(F("QTD", 3), QTD);
        v(F("VL_UNIT", 6), VL_UNIT);
        v(F("VL_ITEM"), VL_ITEM);
        v(F("IND_PROP"), IND_PROP);
        v(F("COD_PART"), COD_PART);
        v(F("TXT_COMPL"), TXT_COMPL);
        v(F("COD_CTA"), COD_CTA);
        // Before 2015 the field is kept, empty.
        if (DiaNumero(v.Contexto().DT_INI) >= 20150101)
            v(F("VL_ITEM_IR").Dec(), VL_ITEM_IR);
        else
            v(F("VL_ITEM_IR"), QString());
    }
    DODA_EFD_LISTA(H011)
    DODA_EFD_LISTA(H020)
    DODA_EFD_LISTA(H030)
};
DODA_EFD_LIST_CLASS(H010)

class TRegistroH005 {
public:
    static constexpr const char* Reg = "H005";
    QDate DT_INV;
    platform::Currency VL_INV;
    TDODaMotivoInventario MOT_INV = TDODaMotivoInventario::miFinalPeriodo;
    template <class V>
    void Campos(V& v) const
    {
        const TEFDContexto& c = v.Contexto();
        v(F("DT_INV"), DT_INV);
        v(F("VL_INV"), VL_INV);
        // The motive exists from layout 1.04 for periods ending from July 2012; older layouts of
        // profile "D" write "05".
        if (c.COD_VER >= vlVersao104 && DiaNumero(c.DT_FIN) >= 20120701) {
            const int o = int(MOT_INV);
            v(F("MOT_INV"), QStringLiteral("%1").arg(o <= 5 ? o + 1 : 1, 2, 10, QLatin1Char('0')));
        } else if (c.COD_VER < vlVersao104 && c.IND_PERFIL == TDODaPerfil::pfNenhum) {
            v(F("MOT_INV"), QStringLiteral("05"));
        }
    }
    DODA_EFD_LISTA(H010)
};
DODA_EFD_LIST_CLASS(H005)

class TRegistroH001 : public TOpenBlocos {
    DODA_EFD_LISTA(H005)
};

class TRegistroH990 {
public:
    std::int32_t QTD_LIN_H = 0;
};

} // namespace doda
