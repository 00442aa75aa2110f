#pragma once
// The member list of a Pix document. A document declares its members once, in written order, in
//
//     template <class V> void Campos(V& v)
//
// and two visitors walk it: TEscritaJSON writes the members into a JSON object and TLeituraJSON
// reads them back from one. An entry names the JSON member, the document's member, its form (how
// the value travels: text, number, amount text, date...) and when it is written:
//
//     v.Campo("txid", Ftxid, FTexto{}, NaoVazio);
//     v.Campo("original", original, FValor{});            // always
//     v.Campo("modalidadeAlteracao", modalidadeAlteracao, FUmSeVerdadeiro{}, Se(modalidadeAlteracao));
//     v.Documento(calendario);                              // a member document or list
//     v.Especial(escrever, ler);                            // what a list cannot say
//
// The writing visitor never changes a member.
#include "doda/banking/pix/DODaPIXBase.h"

#include <concepts>
#include <cstdint>

namespace doda::pixjson {

// When an entry is written; every entry is read, except under SoSe.
struct Quando {
    enum Tipo : std::uint8_t { qSempre, qNaoVazio, qSe, qSoSe } tipo = qSempre;
    bool condicao = true;
};
inline constexpr Quando Sempre{Quando::qSempre, true};
inline constexpr Quando NaoVazio{Quando::qNaoVazio, true};
// Written when the condition holds; always read.
constexpr Quando Se(bool condicao) { return {Quando::qSe, condicao}; }
// Written and read only when the condition holds (a member that belongs to one status).
constexpr Quando SoSe(bool condicao) { return {Quando::qSoSe, condicao}; }

// ---- forms: how a value travels ----

struct FTexto {
    static bool Vazio(const QString& v) { return v.isEmpty(); }
    static void Escrever(TDODaJSONObject& j, const char* n, const QString& v) { AddString(j, n, v); }
    static void Ler(const TDODaJSONObject& j, const char* n, QString& v) { v = ReadString(j, n); }
};

// A whole number as a JSON number; a value outside the member's type raises on reading.
struct FInteiro {
    template <std::integral T>
    static bool Vazio(T v) { return v == 0; }
    template <std::integral T>
    static void Escrever(TDODaJSONObject& j, const char* n, T v) { AddInt(j, n, qint64(v)); }
    template <std::integral T>
    static void Ler(const TDODaJSONObject& j, const char* n, T& v) { v = ReadIntAs<T>(j, n); }
};

// A flag travelling as the number 1 (true) or 0; read as true only from 1.
struct FUmOuZero {
    static bool Vazio(bool v) { return !v; }
    static void Escrever(TDODaJSONObject& j, const char* n, bool v) { AddInt(j, n, v ? 1 : 0); }
    static void Ler(const TDODaJSONObject& j, const char* n, bool& v) { v = ReadInt(j, n) == 1; }
};

struct FLogico {
    static bool Vazio(bool v) { return !v; }
    static void Escrever(TDODaJSONObject& j, const char* n, bool v) { AddBool(j, n, v); }
    static void Ler(const TDODaJSONObject& j, const char* n, bool& v) { v = ReadBool(j, n); }
};

// An amount as text with two decimals ("10.50").
struct FValor {
    static bool Vazio(platform::Currency v) { return v == platform::Currency(); }
    static void Escrever(TDODaJSONObject& j, const char* n, platform::Currency v) { AddAmount(j, n, v); }
    static void Ler(const TDODaJSONObject& j, const char* n, platform::Currency& v) { v = ReadAmount(j, n); }
};

// A JSON number in its shortest form (10.5, 100).
struct FNumero {
    static bool Vazio(platform::Currency v) { return v == platform::Currency(); }
    static bool Vazio(double v) { return v == 0; }
    static void Escrever(TDODaJSONObject& j, const char* n, platform::Currency v) { AddNumber(j, n, v); }
    static void Escrever(TDODaJSONObject& j, const char* n, double v) { AddNumber(j, n, v); }
    static void Ler(const TDODaJSONObject& j, const char* n, platform::Currency& v) { v = ReadAmount(j, n); }
    static void Ler(const TDODaJSONObject& j, const char* n, double& v) { v = ReadFloat(j, n); }
};

// "yyyy-MM-dd".
struct FData {
    static bool Vazio(const QDate& v) { return !v.isValid(); }
    static void Escrever(TDODaJSONObject& j, const char* n, const QDate& v) { AddDate(j, n, v); }
    static void Ler(const TDODaJSONObject& j, const char* n, QDate& v) { v = ReadDate(j, n); }
};

// The query-period form: "yyyy-MM-ddThh:mm:ss.zzzZ", empty text for an unset value.
struct FIso8601 {
    static bool Vazio(const QDateTime& v) { return !v.isValid(); }
    static void Escrever(TDODaJSONObject& j, const char* n, const QDateTime& v) { AddString(j, n, DateTimeToIso8601(v)); }
    static void Ler(const TDODaJSONObject& j, const char* n, QDateTime& v) { v = ReadIsoDateTime(j, n); }
};

// An enumeration by its texts; ordinal 0 is "no value".
template <class E>
struct FEnum {
    QString (*ParaTexto)(E);
    E (*DeTexto)(const QString&);
    static bool Vazio(E v) { return v == E(0); }
    void Escrever(TDODaJSONObject& j, const char* n, E v) const { AddString(j, n, ParaTexto(v)); }
    void Ler(const TDODaJSONObject& j, const char* n, E& v) const { v = DeTexto(ReadString(j, n)); }
};

// ---- visitors ----

class TEscritaJSON {
public:
    explicit TEscritaJSON(TDODaJSONObject& j) : FJ(j) {}

    template <class T, class Forma>
    void Campo(const char* nome, const T& membro, const Forma& forma, Quando quando = Sempre)
    {
        switch (quando.tipo) {
        case Quando::qSempre: break;
        case Quando::qNaoVazio:
            if (forma.Vazio(membro))
                return;
            break;
        case Quando::qSe:
        case Quando::qSoSe:
            if (!quando.condicao)
                return;
            break;
        }
        forma.Escrever(FJ, nome, membro);
    }
    // A date-time with its bias ("yyyy-MM-ddThh:mm:ss.zzz" and the zone); written when set, or
    // always (the day-zero date-time when unset) with Sempre.
    void DataHora(const char* nome, const QDateTime& membro, const int& bias, Quando quando = NaoVazio);
    template <class D>
    void Documento(const D& d, Quando quando = Sempre)
    {
        if (quando.tipo == Quando::qSempre || quando.condicao)
            d.WriteToJSon(FJ);
    }
    template <class Escrever, class Ler>
    void Especial(Escrever&& escrever, Ler&&)
    {
        escrever(FJ);
    }

private:
    TDODaJSONObject& FJ;
};

class TLeituraJSON {
public:
    explicit TLeituraJSON(TDODaJSONObject& j) : FJ(j) {}

    template <class T, class Forma>
    void Campo(const char* nome, T& membro, const Forma& forma, Quando quando = Sempre)
    {
        if (quando.tipo == Quando::qSoSe && !quando.condicao)
            return;
        forma.Ler(FJ, nome, membro);
    }
    void DataHora(const char* nome, QDateTime& membro, int& bias, Quando quando = NaoVazio);
    template <class D>
    void Documento(D& d, Quando quando = Sempre)
    {
        if (quando.tipo == Quando::qSoSe && !quando.condicao)
            return;
        d.ReadFromJSon(FJ);
    }
    template <class Escrever, class Ler>
    void Especial(Escrever&&, Ler&& ler)
    {
        ler(FJ);
    }

private:
    TDODaJSONObject& FJ;
};

} // namespace doda::pixjson

namespace doda {
// The day-zero date-time (1899-12-30 at midnight) where an unset value must still be written.
QDateTime PixDayZero();

inline void pixjson::TEscritaJSON::DataHora(const char* nome, const QDateTime& membro, const int& bias, Quando quando)
{
    switch (quando.tipo) {
    case Quando::qSempre:
        AddDateTime(FJ, nome, membro.isValid() ? membro : PixDayZero(), bias);
        return;
    case Quando::qNaoVazio:
        if (membro.isValid())
            AddDateTime(FJ, nome, membro, bias);
        return;
    case Quando::qSe:
    case Quando::qSoSe:
        if (quando.condicao)
            AddDateTime(FJ, nome, membro, bias);
        return;
    }
}

inline void pixjson::TLeituraJSON::DataHora(const char* nome, QDateTime& membro, int& bias, Quando quando)
{
    if (quando.tipo == Quando::qSoSe && !quando.condicao)
        return;
    membro = ReadDateTime(FJ, nome, bias);
}
} // namespace doda

// Declares Clear and IsEmpty (public), the member list (public) and the JSON form (protected;
// what follows the macro stays protected). The source defines Campos and, after it,
// DODA_PIX_CAMPOS_JSON(Class).
#define DODA_PIX_CAMPOS_OVERRIDES                                                            \
public:                                                                                      \
    void Clear() override;                                                                   \
    bool IsEmpty() const override;                                                           \
    DODA_PIX_CAMPOS

// The member list and the JSON form only.
#define DODA_PIX_CAMPOS                                                                      \
public:                                                                                      \
    template <class V>                                                                       \
    void Campos(V& v);                                                                       \
    DODA_PIX_SCHEMA_IO

// DoWriteToJSon and DoReadFromJSon of a class walking its member list.
#define DODA_PIX_CAMPOS_JSON(Class)                                                          \
    void Class::DoWriteToJSon(TDODaJSONObject& j) const                                      \
    {                                                                                        \
        pixjson::TEscritaJSON e(j);                                                          \
        const_cast<Class*>(this)->Campos(e);                                                 \
    }                                                                                        \
    void Class::DoReadFromJSon(TDODaJSONObject& j)                                           \
    {                                                                                        \
        pixjson::TLeituraJSON l(j);                                                          \
        Campos(l);                                                                           \
    }                                                                                        \
    template void Class::Campos<pixjson::TEscritaJSON>(pixjson::TEscritaJSON&);              \
    template void Class::Campos<pixjson::TLeituraJSON>(pixjson::TLeituraJSON&);

// The JSON form of a class template walking its member list (defined in the class).
#define DODA_PIX_CAMPOS_JSON_INLINE(Class)                                                   \
protected:                                                                                   \
    void DoWriteToJSon(TDODaJSONObject& j) const override                                    \
    {                                                                                        \
        pixjson::TEscritaJSON e(j);                                                          \
        const_cast<Class*>(this)->Campos(e);                                                 \
    }                                                                                        \
    void DoReadFromJSon(TDODaJSONObject& j) override                                         \
    {                                                                                        \
        pixjson::TLeituraJSON l(j);                                                          \
        Campos(l);                                                                           \
    }
