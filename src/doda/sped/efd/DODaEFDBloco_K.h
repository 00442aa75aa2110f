#pragma once
// Register records of block K (production and stock control).
#include "doda/sped/efd/DODaEFDRegistro.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace doda {

// IND_TP_LEIAUTE of K010: simplified, complete, restricted to stock balances.
enum class TDODaTipoLeiauteK : std::uint8_t { tlSimplificado, tlCompleto, tlRestritoSaldos };
// IND_EST of K200 and K280: own stock held by the informant, own stock held by third parties,
// third parties' stock held by the informant.
enum class TDODaIndEstoque : std::uint8_t { ieProprioInformante, ieProprioTerceiros, ieTerceirosInformante };

// Quantities of 3 places before layout 1.12 and 6 from it.
inline int CasasK(const TEFDContexto& c)
{
    return c.COD_VER >= vlVersao112 ? 6 : 3;
}

class TRegistroK010 {
public:
    TDODaTipoLeiauteK IND_TP_LEIAUTE = TDODaTipoLeiauteK::tlSimplificado;
};

class TRegistroK200 {
public:
    static constexpr const char* Reg = "K200";
    QDate DT_EST;
    QString COD_ITEM;
    double QTD = 0;
    TDODaIndEstoque IND_EST = TDODaIndEstoque::ieProprioInformante;
    QString COD_PART;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_EST"), DT_EST);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD", 3), QTD);
        v(F("IND_EST"), IND_EST);
        v(F("COD_PART"), COD_PART);
    }
};
DODA_EFD_LIST_CLASS(K200)

class TRegistroK215 {
public:
    static constexpr const char* Reg = "K215";
    QString COD_ITEM_DES;
    double QTD_DES = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_ITEM_DES"), COD_ITEM_DES);
        v(F("QTD_DES", CasasK(v.Contexto())), QTD_DES);
    }
};
DODA_EFD_LIST_CLASS(K215)

class TRegistroK210 {
public:
    static constexpr const char* Reg = "K210";
    QDate DT_INI_OS, DT_FIN_OS;
    QString COD_DOC_OS, COD_ITEM_ORI;
    double QTD_ORI = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_INI_OS"), DT_INI_OS);
        v(F("DT_FIN_OS"), DT_FIN_OS);
        v(F("COD_DOC_OS"), COD_DOC_OS);
        v(F("COD_ITEM_ORI"), COD_ITEM_ORI);
        v(F("QTD_ORI", CasasK(v.Contexto())), QTD_ORI);
    }
    DODA_EFD_LISTA(K215)
};
DODA_EFD_LIST_CLASS(K210)

class TRegistroK220 {
public:
    static constexpr const char* Reg = "K220";
    QDate DT_MOV;
    QString COD_ITEM_ORI, COD_ITEM_DEST;
    double QTD_ORI = 0, QTD_DEST = 0;
    template <class V>
    void Campos(V& v) const
    {
        const int casas = CasasK(v.Contexto());
        v(F("DT_MOV"), DT_MOV);
        v(F("COD_ITEM_ORI"), COD_ITEM_ORI);
        v(F("COD_ITEM_DEST"), COD_ITEM_DEST);
        v(F("QTD_ORI", casas), QTD_ORI);
        v(F("QTD_DEST", casas).Desde(2018, 1, 1), QTD_DEST);
    }
};
DODA_EFD_LIST_CLASS(K220)

class TRegistroK235 {
public:
    static constexpr const char* Reg = "K235";
    QDate DT_SAIDA;
    QString COD_ITEM;
    double QTD = 0;
    QString COD_INS_SUBST;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_SAIDA"), DT_SAIDA);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD", CasasK(v.Contexto())), QTD);
        v(F("COD_INS_SUBST"), COD_INS_SUBST);
    }
};
DODA_EFD_LIST_CLASS(K235)

class TRegistroK230 {
public:
    static constexpr const char* Reg = "K230";
    QDate DT_INI_OP, DT_FIN_OP;
    QString COD_DOC_OP, COD_ITEM;
    double QTD_ENC = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_INI_OP"), DT_INI_OP);
        v(F("DT_FIN_OP"), DT_FIN_OP);
        v(F("COD_DOC_OP"), COD_DOC_OP);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD_ENC", CasasK(v.Contexto())), QTD_ENC);
    }
    DODA_EFD_LISTA(K235)
};
DODA_EFD_LIST_CLASS(K230)

// K255 (under K250) and the lines of the same form.
class TRegistroK255 {
public:
    static constexpr const char* Reg = "K255";
    QDate DT_CONS;
    QString COD_ITEM;
    double QTD = 0;
    QString COD_INS_SUBST;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_CONS"), DT_CONS);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD", CasasK(v.Contexto())), QTD);
        v(F("COD_INS_SUBST"), COD_INS_SUBST);
    }
};
DODA_EFD_LIST_CLASS(K255)

class TRegistroK250 {
public:
    static constexpr const char* Reg = "K250";
    QDate DT_PROD;
    QString COD_ITEM;
    double QTD = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_PROD"), DT_PROD);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD", CasasK(v.Contexto())), QTD);
    }
    DODA_EFD_LISTA(K255)
};
DODA_EFD_LIST_CLASS(K250)

class TRegistroK265 {
public:
    static constexpr const char* Reg = "K265";
    QString COD_ITEM;
    double QTD_CONS = 0, QTD_RET = 0;
    template <class V>
    void Campos(V& v) const
    {
        const int casas = CasasK(v.Contexto());
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD_CONS", casas), QTD_CONS);
        v(F("QTD_RET", casas), QTD_RET);
    }
};
DODA_EFD_LIST_CLASS(K265)

class TRegistroK260 {
public:
    static constexpr const char* Reg = "K260";
    QString COD_OP_OS, COD_ITEM;
    QDate DT_SAIDA;
    double QTD_SAIDA = 0;
    QDate DT_RET;
    double QTD_RET = 0;
    template <class V>
    void Campos(V& v) const
    {
        const int casas = CasasK(v.Contexto());
        v(F("COD_OP_OS"), COD_OP_OS);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("DT_SAIDA"), DT_SAIDA);
        v(F("QTD_SAIDA", casas), QTD_SAIDA);
        v(F("DT_RET"), DT_RET);
        v(F("QTD_RET", casas), QTD_RET);
    }
    DODA_EFD_LISTA(K265)
};
DODA_EFD_LIST_CLASS(K260)

class TRegistroK275 {
public:
    static constexpr const char* Reg = "K275";
    QString COD_ITEM;
    double QTD_COR_POS = 0, QTD_COR_NEG = 0;
    QString COD_INS_SUBST;
    template <class V>
    void Campos(V& v) const
    {
        const int casas = CasasK(v.Contexto());
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD_COR_POS", casas).Nulo(), QTD_COR_POS);
        v(F("QTD_COR_NEG", casas).Nulo(), QTD_COR_NEG);
        v(F("COD_INS_SUBST"), COD_INS_SUBST);
    }
};
DODA_EFD_LIST_CLASS(K275)

class TRegistroK270 {
public:
    static constexpr const char* Reg = "K270";
    QDate DT_INI_AP, DT_FIN_AP;
    QString COD_OP_OS, COD_ITEM;
    double QTD_COR_POS = 0, QTD_COR_NEG = 0;
    QString ORIGEM;
    template <class V>
    void Campos(V& v) const
    {
        const int casas = CasasK(v.Contexto());
        v(F("DT_INI_AP"), DT_INI_AP);
        v(F("DT_FIN_AP"), DT_FIN_AP);
        v(F("COD_OP_OS"), COD_OP_OS);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD_COR_POS", casas).Nulo(), QTD_COR_POS);
        v(F("QTD_COR_NEG", casas).Nulo(), QTD_COR_NEG);
        v(F("ORIGEM"), ORIGEM);
    }
    DODA_EFD_LISTA(K275)
};
DODA_EFD_LIST_CLASS(K270)

class TRegistroK280 {
public:
    static constexpr const char* Reg = "K280";
    QDate DT_EST;
    QString COD_ITEM;
    double QTD_COR_POS = 0, QTD_COR_NEG = 0;
    TDODaIndEstoque IND_EST = TDODaIndEstoque::ieProprioInformante;
    QString COD_PART;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_EST"), DT_EST);
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD_COR_POS", 3).Nulo(), QTD_COR_POS);
        v(F("QTD_COR_NEG", 3).Nulo(), QTD_COR_NEG);
        v(F("IND_EST"), IND_EST);
        v(F("COD_PART"), COD_PART);
    }
};
DODA_EFD_LIST_CLASS(K280)

// K291, K292, K301 and K302: an item and its quantity.
template <const char* R>
class TRegistroItemQuantidadeK {
public:
    static constexpr const char* Reg = R;
    QString COD_ITEM;
    double QTD = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_ITEM"), COD_ITEM);
        v(F("QTD", CasasK(v.Contexto())), QTD);
    }
};
inline constexpr char RegK291[] = "K291";
inline constexpr char RegK292[] = "K292";
inline constexpr char RegK301[] = "K301";
inline constexpr char RegK302[] = "K302";
class TRegistroK291 : public TRegistroItemQuantidadeK<RegK291> {};
class TRegistroK292 : public TRegistroItemQuantidadeK<RegK292> {};
class TRegistroK301 : public TRegistroItemQuantidadeK<RegK301> {};
class TRegistroK302 : public TRegistroItemQuantidadeK<RegK302> {};
DODA_EFD_LIST_CLASS(K291)
DODA_EFD_LIST_CLASS(K292)
DODA_EFD_LIST_CLASS(K301)
DODA_EFD_LIST_CLASS(K302)

class TRegistroK290 {
public:
    static constexpr const char* Reg = "K290";
    QDate DT_INI_OP, DT_FIN_OP;
    QString COD_DOC_OP;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_INI_OP"), DT_INI_OP);
        v(F("DT_FIN_OP"), DT_FIN_OP);
        v(F("COD_DOC_OP"), COD_DOC_OP);
    }
    DODA_EFD_LISTA(K291)
    DODA_EFD_LISTA(K292)
};
DODA_EFD_LIST_CLASS(K290)

class TRegistroK300 {
public:
    static constexpr const char* Reg = "K300";
    QDate DT_PROD;
    template <class V>
    void Campos(V& v) const { v(F("DT_PROD"), DT_PROD); }
    DODA_EFD_LISTA(K301)
    DODA_EFD_LISTA(K302)
};
DODA_EFD_LIST_CLASS(K300)

class TRegistroK100 {
public:
    static constexpr const char* Reg = "K100";
    QDate DT_INI, DT_FIN;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_INI"), DT_INI);
        v(F("DT_FIN"), DT_FIN);
    }
    DODA_EFD_LISTA(K200)
    DODA_EFD_LISTA(K210)
    DODA_EFD_LISTA(K220)
    DODA_EFD_LISTA(K230)
    DODA_EFD_LISTA(K250)
    DODA_EFD_LISTA(K260)
    DODA_EFD_LISTA(K270)
    DODA_EFD_LISTA(K280)
    DODA_EFD_LISTA(K290)
    DODA_EFD_LISTA(K300)
};
DODA_EFD_LIST_CLASS(K100)

class TRegistroK001 : public TOpenBlocos {
    DODA_EFD_FILHO(K010)
    DODA_EFD_LISTA(K100)
};

class TRegistroK990 {
public:
    std::int32_t QTD_LIN_K = 0;
};

} // namespace doda
