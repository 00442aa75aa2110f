#pragma once
// Register records of block 0 (opening, identification and reference tables of the file).
#include "doda/sped/efd/DODaEFDRegistro.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <cstdint>

namespace doda {

// COD_FIN of 0000: original or substitute file.
enum class TDODaCodFinalidade : std::uint8_t { raOriginal, raSubstituto };
// IND_ATIV of 0000: industrial (or equivalent) or any other activity.
enum class TDODaIndicadorAtividade : std::uint8_t { atIndustrial, atOutros };
// TIPO_ITEM of 0200, codes "00" to "10" and "99".
enum class TDODaTipoItem : std::uint8_t {
    tiMercadoriaRevenda, tiMateriaPrima, tiEmbalagem, tiProdutoProcesso, tiProdutoAcabado, tiSubproduto,
    tiProdutoIntermediario, tiMaterialConsumo, tiAtivoImobilizado, tiServicos, tiOutrosInsumos, tiOutras
};
QString TipoItemToStr(TDODaTipoItem value);

class TRegistro0000 {
public:
    static constexpr const char* Reg = "0000";
    TDODaVersaoLeiauteSPEDFiscal COD_VER = vlVersao100;
    TDODaCodFinalidade COD_FIN = TDODaCodFinalidade::raOriginal;
    QDate DT_INI;
    QDate DT_FIN;
    QString NOME;
    QString CNPJ;
    QString CPF;
    QString UF;
    QString IE;
    std::int32_t COD_MUN = 0;
    QString IM;
    QString SUFRAMA;
    TDODaPerfil IND_PERFIL = TDODaPerfil::pfPerfilA;
    TDODaIndicadorAtividade IND_ATIV = TDODaIndicadorAtividade::atIndustrial;

    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_VER"), CodVerToStr(COD_VER));
        v(F("COD_FIN").Larg(1), COD_FIN);
        v(F("DT_INI"), DT_INI);
        v(F("DT_FIN"), DT_FIN);
        v(F("NOME"), NOME);
        v(F("CNPJ"), CNPJ);
        v(F("CPF"), CPF);
        v(F("UF"), UF);
        v(F("IE"), IE);
        v(F("COD_MUN").Larg(7), COD_MUN);
        v(F("IM"), IM);
        v(F("SUFRAMA"), SUFRAMA);
        v(F("IND_PERFIL"), IndPerfilToStr(IND_PERFIL));
        v(F("IND_ATIV").Larg(1), IND_ATIV);
    }
};

class TRegistro0002 {
public:
    static constexpr const char* Reg = "0002";
    QString CLAS_ESTAB_IND;
    template <class V>
    void Campos(V& v) const { v(F("CLAS_ESTAB_IND"), CLAS_ESTAB_IND); }
};

class TRegistro0005 {
public:
    static constexpr const char* Reg = "0005";
    QString FANTASIA, CEP, END, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
    template <class V>
    void Campos(V& v) const
    {
        v(F("FANTASIA"), FANTASIA);
        v(F("CEP").Larg(8), CEP);
        v(F("END"), END);
        v(F("NUM"), NUM);
        v(F("COMPL"), COMPL);
        v(F("BAIRRO"), BAIRRO);
        v(F("FONE"), FONE);
        v(F("FAX"), FAX);
        v(F("EMAIL"), EMAIL);
    }
};

class TRegistro0015 {
public:
    static constexpr const char* Reg = "0015";
    QString UF_ST, IE_ST;
    template <class V>
    void Campos(V& v) const
    {
        v(F("UF_ST"), UF_ST);
        v(F("IE_ST"), IE_ST);
    }
};
class TRegistro0015List : public TDODaRegistroList<TRegistro0015> {};

class TRegistro0100 {
public:
    static constexpr const char* Reg = "0100";
    QString NOME, CPF, CRC, CNPJ, CEP, END, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
    std::int32_t COD_MUN = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("NOME"), NOME);
        v(F("CPF"), CPF);
        v(F("CRC"), CRC);
        v(F("CNPJ"), CNPJ);
        v(F("CEP").Larg(8), CEP);
        v(F("END"), END);
        v(F("NUM"), NUM);
        v(F("COMPL"), COMPL);
        v(F("BAIRRO"), BAIRRO);
        v(F("FONE"), FONE);
        v(F("FAX"), FAX);
        v(F("EMAIL"), EMAIL);
        v(F("COD_MUN").Larg(7), COD_MUN);
    }
};

class TRegistro0175 {
public:
    static constexpr const char* Reg = "0175";
    QDate DT_ALT;
    QString NR_CAMPO, CONT_ANT;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_ALT"), DT_ALT);
        v(F("NR_CAMPO").Larg(2), NR_CAMPO);
        v(F("CONT_ANT"), CONT_ANT);
    }
};
class TRegistro0175List : public TDODaRegistroList<TRegistro0175> {};

class TRegistro0150 {
public:
    static constexpr const char* Reg = "0150";
    QString COD_PART, NOME, COD_PAIS, CNPJ, CPF, IE;
    std::int32_t COD_MUN = 0;
    QString SUFRAMA, END, NUM, COMPL, BAIRRO;
    TRegistro0175List* Registro0175() { return &F0175; }

    // A participant is foreign unless its country is Brazil ("01058" or "1058").
    bool Estrangeiro() const
    {
        return COD_PAIS != QLatin1String("01058") && COD_PAIS != QLatin1String("1058");
    }
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_PART"), COD_PART);
        v(F("NOME"), NOME);
        v(F("COD_PAIS"), COD_PAIS);
        v(F("CNPJ"), CNPJ);
        v(F("CPF"), CPF);
        v(F("IE"), IE);
        if (Estrangeiro())
            v(F("COD_MUN"), QStringLiteral("9999999"));
        else
            v(F("COD_MUN").Larg(7), COD_MUN);
        v(F("SUFRAMA"), SUFRAMA);
        v(F("END"), END);
        v(F("NUM"), NUM);
        v(F("COMPL"), COMPL);
        v(F("BAIRRO"), BAIRRO);
    }

private:
    TRegistro0175List F0175;
};
class TRegistro0150List : public TDODaRegistroList<TRegistro0150> {};

class TRegistro0190 {
public:
    static constexpr const char* Reg = "0190";
    QString UNID, DESCR;
    template <class V>
    void Campos(V& v) const
    {
        v(F("UNID"), UNID);
        v(F("DESCR"), DESCR);
    }
};
class TRegistro0190List : public TDODaRegistroList<TRegistro0190> {};

class TRegistro0205 {
public:
    static constexpr const char* Reg = "0205";
    QString DESCR_ANT_ITEM;
    QDate DT_INI, DT_FIM;
    QString COD_ANT_ITEM;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DESCR_ANT_ITEM"), DESCR_ANT_ITEM);
        v(F("DT_INI"), DT_INI);
        v(F("DT_FIM"), DT_FIM);
        v(F("COD_ANT_ITEM"), COD_ANT_ITEM);
    }
};
class TRegistro0205List : public TDODaRegistroList<TRegistro0205> {};

class TRegistro0206 {
public:
    static constexpr const char* Reg = "0206";
    QString COD_COMB;
    template <class V>
    void Campos(V& v) const { v(F("COD_COMB"), COD_COMB); }
};
class TRegistro0206List : public TDODaRegistroList<TRegistro0206> {};

class TRegistro0210 {
public:
    static constexpr const char* Reg = "0210";
    QString COD_ITEM_COMP;
    double PERDA = 0;
    double QTD_COMP = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_ITEM_COMP"), COD_ITEM_COMP);
        v(F("QTD_COMP", 6), QTD_COMP);
        v(F("PERDA", 4), PERDA);
    }
};
class TRegistro0210List : public TDODaRegistroList<TRegistro0210> {};

class TRegistro0220 {
public:
    static constexpr const char* Reg = "0220";
    QString UNID_CONV;
    double FAT_CONV = 0;
    QString COD_BARRA;
    template <class V>
    void Campos(V& v) const
    {
        v(F("UNID_CONV"), UNID_CONV);
        v(F("FAT_CONV", 6), FAT_CONV);
        v(F("COD_BARRA").De(vlVersao115), COD_BARRA);
    }
};
class TRegistro0220List : public TDODaRegistroList<TRegistro0220> {};

class TRegistro0221 {
public:
    static constexpr const char* Reg = "0221";
    QString COD_ITEM_ATOMICO;
    double QTD_CONTIDA = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_ITEM_ATOMICO"), COD_ITEM_ATOMICO);
        v(F("QTD_CONTIDA", 6), QTD_CONTIDA);
    }
};
class TRegistro0221List : public TDODaRegistroList<TRegistro0221> {};

class TRegistro0200 {
public:
    static constexpr const char* Reg = "0200";
    QString COD_ITEM, DESCR_ITEM, COD_BARRA, COD_ANT_ITEM, UNID_INV;
    TDODaTipoItem TIPO_ITEM = TDODaTipoItem::tiMercadoriaRevenda;
    QString COD_NCM, EX_IPI, COD_GEN, COD_LST;
    QVariant ALIQ_ICMS;
    QString CEST;

    TRegistro0205List* Registro0205() { return &F0205; }
    TRegistro0206List* Registro0206() { return &F0206; }
    TRegistro0210List* Registro0210() { return &F0210; }
    TRegistro0220List* Registro0220() { return &F0220; }
    TRegistro0221List* Registro0221() { return &F0221; }

    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_ITEM"), COD_ITEM);
        v(F("DESCR_ITEM"), DESCR_ITEM);
        v(F("COD_BARRA"), COD_BARRA);
        v(F("COD_ANT_ITEM"), COD_ANT_ITEM);
        v(F("UNID_INV"), UNID_INV);
        v(F("TIPO_ITEM"), TipoItemToStr(TIPO_ITEM));
        v(F("COD_NCM"), COD_NCM);
        v(F("EX_IPI"), EX_IPI);
        v(F("COD_GEN"), COD_GEN);
        v(F("COD_LST"), COD_LST);
        v(F("ALIQ_ICMS"), ALIQ_ICMS);
        v(F("CEST").Desde(2017, 1, 1), CEST);
    }

private:
    TRegistro0205List F0205;
    TRegistro0206List F0206;
    TRegistro0210List F0210;
    TRegistro0220List F0220;
    TRegistro0221List F0221;
};

class TRegistro0200List : public TDODaRegistroList<TRegistro0200> {
public:
    // True when some item has exactly this code (case-sensitive, untrimmed).
    bool ContemCodItem(const QString& Code) const
    {
        for (int i = 0; i < Count(); ++i)
            if (Items(i)->COD_ITEM == Code)
                return true;
        return false;
    }
};

class TRegistro0305 {
public:
    static constexpr const char* Reg = "0305";
    QString COD_CCUS, FUNC;
    std::int32_t VIDA_UTIL = 0;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_CCUS"), COD_CCUS);
        v(F("FUNC"), FUNC);
        v(F("VIDA_UTIL", 0), double(VIDA_UTIL));
    }
};

class TRegistro0300 {
public:
    static constexpr const char* Reg = "0300";
    QString COD_IND_BEM;
    std::int32_t IDENT_MERC = 0;
    QString DESCR_ITEM, COD_PRNC, COD_CTA;
    double NR_PARC = 0;
    TRegistro0305* Registro0305() { return &F0305; }
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_IND_BEM"), COD_IND_BEM);
        v(F("IDENT_MERC").Larg(1), IDENT_MERC);
        v(F("DESCR_ITEM"), DESCR_ITEM);
        v(F("COD_PRNC"), COD_PRNC);
        v(F("COD_CTA"), COD_CTA);
        v(F("NR_PARC", 0), NR_PARC);
    }

private:
    TRegistro0305 F0305;
};
class TRegistro0300List : public TDODaRegistroList<TRegistro0300> {};

class TRegistro0400 {
public:
    static constexpr const char* Reg = "0400";
    QString COD_NAT, DESCR_NAT;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_NAT"), COD_NAT);
        v(F("DESCR_NAT"), DESCR_NAT);
    }
};
class TRegistro0400List : public TDODaRegistroList<TRegistro0400> {};

class TRegistro0450 {
public:
    static constexpr const char* Reg = "0450";
    QString COD_INF, TXT;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_INF"), COD_INF);
        v(F("TXT"), TXT);
    }
};
class TRegistro0450List : public TDODaRegistroList<TRegistro0450> {};

class TRegistro0460 {
public:
    static constexpr const char* Reg = "0460";
    QString COD_OBS, TXT;
    template <class V>
    void Campos(V& v) const
    {
        v(F("COD_OBS"), COD_OBS);
        v(F("TXT"), TXT);
    }
};
class TRegistro0460List : public TDODaRegistroList<TRegistro0460> {};

class TRegistro0500 {
public:
    static constexpr const char* Reg = "0500";
    QDate DT_ALT;
    QString COD_NAT_CC, IND_CTA, NIVEL, COD_CTA, NOME_CTA;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_ALT"), DT_ALT);
        v(F("COD_NAT_CC").Larg(2), COD_NAT_CC);
        v(F("IND_CTA").Larg(1), IND_CTA);
        v(F("NIVEL"), NIVEL);
        v(F("COD_CTA"), COD_CTA);
        v(F("NOME_CTA"), NOME_CTA);
    }
};
class TRegistro0500List : public TDODaRegistroList<TRegistro0500> {};

class TRegistro0600 {
public:
    static constexpr const char* Reg = "0600";
    QDate DT_ALT;
    QString COD_CCUS, CCUS;
    template <class V>
    void Campos(V& v) const
    {
        v(F("DT_ALT"), DT_ALT);
        v(F("COD_CCUS"), COD_CCUS);
        v(F("CCUS"), CCUS);
    }
};
class TRegistro0600List : public TDODaRegistroList<TRegistro0600> {};

class TRegistro0001 : public TOpenBlocos {
public:
    TRegistro0190List* Registro0190() { return &F0190; }
    TRegistro0200List* Registro0200() { return &F0200; }
    TRegistro0100* Registro0100() { return &F0100; }
    TRegistro0005* Registro0005() { return &F0005; }
    TRegistro0150List* Registro0150() { return &F0150; }
    TRegistro0015List* Registro0015() { return &F0015; }
    TRegistro0300List* Registro0300() { return &F0300; }
    TRegistro0600List* Registro0600() { return &F0600; }
    TRegistro0400List* Registro0400() { return &F0400; }
    TRegistro0500List* Registro0500() { return &F0500; }
    TRegistro0460List* Registro0460() { return &F0460; }
    TRegistro0450List* Registro0450() { return &F0450; }

private:
    TRegistro0190List F0190;
    TRegistro0200List F0200;
    TRegistro0100 F0100;
    TRegistro0005 F0005;
    TRegistro0150List F0150;
    TRegistro0015List F0015;
    TRegistro0300List F0300;
    TRegistro0600List F0600;
    TRegistro0400List F0400;
    TRegistro0500List F0500;
    TRegistro0460List F0460;
    TRegistro0450List F0450;
};

class TRegistro0990 {
public:
    std::int32_t QTD_LIN_0 = 0;
};

} // namespace doda
