#pragma once
// Register descriptions of the SPED Fiscal blocks and the one writer that walks them.
//
// Each record class declares its members once and lists them, in the order of the line, in
//   template <class V> void Campos(V& v) const { v(F("COD_ITEM"), COD_ITEM); v(F("QTD", 3), QTD); ... }
// where F describes the field: name, decimals, width, mask, empty-when-zero and the layout version
// or period that adds or drops it. TEFDLinha renders one line from that list; the kind of each
// member picks the rendering (text, integer, enumeration as ordinal, amount, quantity, optional
// amount, variant, date). A field whose gate is closed is left out together with its delimiter.
//
// Per-register code keeps only what the layout spells out as rules (codes that depend on the
// period or on the document's situation, checks and their messages).
#include "doda/sped/DODaTXTClass.h"
#include "doda/sped/efd/DODaEFDBlocos.h"
#include "platform/base/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <deque>

namespace doda {

// The layout versions are named in the registers' gates and rules all over the blocks.
using enum TDODaVersaoLeiauteSPEDFiscal;

// What the gates and the rules of a line read: the layout version of 0000 and the period.
struct TEFDContexto {
    TDODaVersaoLeiauteSPEDFiscal COD_VER = TDODaVersaoLeiauteSPEDFiscal::vlVersao100;
    QDate DT_INI;
    QDate DT_FIN;
    TDODaPerfil IND_PERFIL = TDODaPerfil::pfPerfilA;
    QString UF;
};

// One field of a register line.
struct F {
    const char* Nome = "";
    std::int8_t Decimais = 2;
    std::int8_t Largura = 0;
    const char* Mascara = nullptr;
    // Empty when zero (or empty text): always, or only when one of the line's groups is on.
    bool Vazio = false;
    std::uint8_t GrupoVazio = 0;
    // Quantities (double) are fixed by default and amounts decimal; these force the other form.
    bool Fixo = false;
    bool Decimal = false;
    // Layout versions [VersaoDe, VersaoAte) and period starts [DesdeDia, AntesDia) that have it
    // (days as yyyymmdd; 0 = no bound).
    std::int8_t VersaoDe = -1;
    std::int8_t VersaoAte = -1;
    std::int32_t DesdeDia = 0;
    std::int32_t AntesDia = 0;

    constexpr explicit F(const char* nome, int decimais = 2) : Nome(nome), Decimais(std::int8_t(decimais)) {}
    constexpr F& Larg(int n) { Largura = std::int8_t(n); return *this; }
    constexpr F& Mask(const char* m) { Mascara = m; return *this; }
    constexpr F& Nulo() { Vazio = true; return *this; }
    constexpr F& NuloSe(std::uint8_t grupo) { GrupoVazio |= grupo; return *this; }
    constexpr F& Fix() { Fixo = true; return *this; }
    constexpr F& Dec() { Decimal = true; return *this; }
    constexpr F& De(TDODaVersaoLeiauteSPEDFiscal v) { VersaoDe = std::int8_t(v); return *this; }
    constexpr F& Ate(TDODaVersaoLeiauteSPEDFiscal v) { VersaoAte = std::int8_t(v); return *this; }
    constexpr F& Desde(int y, int m, int d) { DesdeDia = y * 10000 + m * 100 + d; return *this; }
    constexpr F& Antes(int y, int m, int d) { AntesDia = y * 10000 + m * 100 + d; return *this; }
};

inline std::int32_t DiaNumero(const QDate& d)
{
    return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0;
}

// Renders one line: the register code, then every field whose gate is open.
class TEFDLinha {
public:
    TEFDLinha(const TDODaTXTClass& w, const TEFDContexto& c, const char* reg, std::uint8_t grupos = 0,
              qsizetype reserva = 160)
        : FW(w), FC(c), FReg(reg), FGrupos(grupos), FDia(DiaNumero(c.DT_INI))
    {
        FLinha = FW.LinhaLivre(reserva);
        char16_t codigo[8];
        int n = 0;
        for (; reg[n] && n < 8; ++n)
            codigo[n] = char16_t(static_cast<unsigned char>(reg[n]));
        FW.AppendFill(FLinha, QStringView(codigo, n));
    }

    const TEFDContexto& Contexto() const { return FC; }
    QString& Linha() { return FLinha; }

    bool Aberto(const F& f) const
    {
        const int v = int(FC.COD_VER);
        if (f.VersaoDe >= 0 && v < f.VersaoDe)
            return false;
        if (f.VersaoAte >= 0 && v >= f.VersaoAte)
            return false;
        if (f.DesdeDia && FDia < f.DesdeDia)
            return false;
        if (f.AntesDia && FDia >= f.AntesDia)
            return false;
        return true;
    }

    void operator()(const F& f, const QString& v)
    {
        if (Aberto(f))
            FW.AppendFill(FLinha, v, f.Largura, Nulo(f));
    }
    void operator()(const F& f, const char* v) { (*this)(f, QString::fromLatin1(v)); }
    void operator()(const F& f, std::int32_t v)
    {
        if (Aberto(f))
            FW.AppendInt(FLinha, v, f.Largura, Nulo(f));
    }
    // Enumerations are written as their ordinal.
    template <typename E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    void operator()(const F& f, E v)
    {
        (*this)(f, std::int32_t(v));
    }
    void operator()(const F& f, platform::Currency v)
    {
        if (!Aberto(f))
            return;
        if (f.Fixo)
            FLinha += FW.LFillFix(v.toDouble(), f.Decimais, Nulo(f));
        else
            Decimal(f, v, Nulo(f));
    }
    void operator()(const F& f, double v)
    {
        if (!Aberto(f))
            return;
        if (f.Decimal)
            Decimal(f, v, Nulo(f));
        else
            FLinha += FW.LFillFix(v, f.Decimais, Nulo(f));
    }
    // Optional amounts: empty when not informed; fixed places, or decimal with Dec().
    void operator()(const F& f, const std::optional<platform::Currency>& v)
    {
        if (!Aberto(f))
            return;
        if (!v)
            FLinha += FW.Delimitador();
        else if (f.Decimal)
            Decimal(f, *v, false);
        else
            FLinha += FW.LFillFix(v->toDouble(), f.Decimais, false);
    }
    void operator()(const F& f, const QVariant& v)
    {
        if (Aberto(f))
            FLinha += FW.LFillVarDec(v, f.Largura, f.Decimais, u'0', Mask(f));
    }
    // Dates are written empty when zero, unless the field is empty only for some lines (its group).
    void operator()(const F& f, const QDate& v)
    {
        if (Aberto(f))
            FW.AppendDate(FLinha, v, f.GrupoVazio ? Nulo(f) : true);
    }

private:
    bool Nulo(const F& f) const { return f.Vazio || (f.GrupoVazio & FGrupos) != 0; }
    // Without a mask of its own an amount follows the writer's CurMascara. The few masks of the
    // descriptions are kept converted, so a line does not build them again for every field.
    static const QString& Mask(const F& f)
    {
        static const QString nenhuma;
        if (!f.Mascara)
            return nenhuma;
        thread_local std::deque<std::pair<const char*, QString>> convertidas;
        for (const auto& [m, q] : convertidas)
            if (m == f.Mascara)
                return q;
        convertidas.emplace_back(f.Mascara, QString::fromLatin1(f.Mascara));
        return convertidas.back().second;
    }
    // The register and field names only serve the writer's error message: they are given when it
    // fails, by rendering the value again with them.
    // The common masks are rendered in place; the rest by LFillDec.
    template <typename T>
    void Decimal(const F& f, T v, bool nulo)
    {
        const QString& mask = Mask(f);
        if (FW.AppendDec(FLinha, v, nulo, mask))
            return;
        try {
            FLinha += FW.LFillDec(v, f.Largura, f.Decimais, nulo, u'0', mask);
        } catch (const EDODaTXTClassErro&) {
            FLinha += FW.LFillDec(v, f.Largura, f.Decimais, nulo, u'0', mask, QLatin1String(FReg),
                                  QLatin1String(f.Nome));
        }
    }

    const TDODaTXTClass& FW;
    const TEFDContexto& FC;
    const char* FReg;
    std::uint8_t FGrupos;
    std::int32_t FDia;
    QString FLinha;
};

template <class R>
QString MontaLinha(const TDODaTXTClass& w, const TEFDContexto& c, const R& r, std::uint8_t grupos = 0)
{
    // Room for a line as long as the register's last one and its closing delimiter.
    thread_local qsizetype tamanho = 64;
    TEFDLinha v(w, c, R::Reg, grupos, tamanho + 8);
    r.Campos(v);
    tamanho = v.Linha().size();
    return std::move(v.Linha());
}

// Write event of a register: receives the line (or, before and after the lines, an empty text) and
// may replace it. Lines that the before and after handlers give are counted nowhere (not in the
// block's closing count, not in block 9), and a line that the write handler empties is left out of
// the file but still counted: a handler that adds or drops lines so makes block 9 disagree with
// the file, and the caller that installs one takes that on.
using TWriteRegistroEvent = std::function<void(QString& ALinha)>;

// The three write events of a register (before the list, on each line, after the list).
struct TEFDEventos {
    const TWriteRegistroEvent* Antes = nullptr;
    const TWriteRegistroEvent* Linha = nullptr;
    const TWriteRegistroEvent* Depois = nullptr;
};

// A before or after handler's text, when it gives one, becomes a line of its own, counted nowhere.
inline void EventoMoldura(TDODaTXTClass& w, const TWriteRegistroEvent* ev)
{
    if (!ev || !*ev)
        return;
    QString texto;
    (*ev)(texto);
    if (!texto.isEmpty())
        w.Add(texto);
}

// Writes a list the common way: the before event, then per record the rule (checks; may raise; gives
// the line's groups), the line (through the write event), the children and one line of the block's
// count; then the after event and the register's counter grown by the list's count.
template <class R, class Regra, class Filhos>
void EscreveLista(TDODaSPED& w, const TEFDContexto& c, TDODaRegistroList<R>* lista, std::int32_t& qtdLin,
                  Regra&& regra, Filhos&& filhos, const TEFDEventos& ev = {})
{
    if (!lista)
        return;
    EventoMoldura(w, ev.Antes);
    const int n = lista->Count();
    for (int i = 0; i < n; ++i) {
        R& r = *lista->Items(i);
        const std::uint8_t grupos = regra(r);
        QString linha = MontaLinha(w, c, r, grupos);
        if (ev.Linha && *ev.Linha)
            (*ev.Linha)(linha);
        w.Add(std::move(linha));
        filhos(r);
        ++qtdLin;
    }
    EventoMoldura(w, ev.Depois);
    w.Conta(R::Reg, n);
}

// The same for a list without rules or children.
template <class R>
void EscreveLista(TDODaSPED& w, const TEFDContexto& c, TDODaRegistroList<R>* lista, std::int32_t& qtdLin,
                  const TEFDEventos& ev = {})
{
    EscreveLista(w, c, lista, qtdLin, [](R&) -> std::uint8_t { return 0; }, [](R&) {}, ev);
}

// A record's child list (RegistroC170 on TRegistroC100) or single child record (Registro0305),
// created and freed with the record.
#define DODA_EFD_LISTA(REG)                                                  \
public:                                                                      \
    TRegistro##REG##List* Registro##REG() { return &FLista##REG; }          \
    const TRegistro##REG##List* Registro##REG() const { return &FLista##REG; } \
                                                                             \
private:                                                                     \
    TRegistro##REG##List FLista##REG;                                        \
                                                                             \
public:
#define DODA_EFD_FILHO(REG)                                                  \
public:                                                                      \
    TRegistro##REG* Registro##REG() { return &FFilho##REG; }                \
    const TRegistro##REG* Registro##REG() const { return &FFilho##REG; }    \
                                                                             \
private:                                                                     \
    TRegistro##REG FFilho##REG;                                              \
                                                                             \
public:
// A register's list class.
#define DODA_EFD_LIST_CLASS(REG) \
    class TRegistro##REG##List : public TDODaRegistroList<TRegistro##REG> {};

// The counter accessor of a register: RegistroC100Count() and the like.
#define DODA_EFD_CONTADOR(REG) \
    int Registro##REG##Count() const { return RegistroCount(QStringLiteral(#REG)); }

} // namespace doda
