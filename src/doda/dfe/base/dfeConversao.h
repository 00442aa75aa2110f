#pragma once
// Conversions used by the tag-generator writers (receipt query, CT-e), the document settings and
// the NF-e conversions. Several names coincide with those of DODaDFeConversao.h; these are
// distinct functions, kept in their own namespace: the text-to-value lookups here ignore letter
// case, never raise and let the LAST matching pair win. Call the generic lookups qualified
// (dfeConversao::BuscaEnumPorTexto): the enumerations of namespace doda would otherwise also
// bring doda::BuscaEnumPorTexto, the first-match one, into the call.
#include "doda/dfe/base/DODaDFeConversao.h"

#include <QString>

#include <initializer_list>
#include <ranges>

namespace doda::dfeConversao {

// The value paired with the LAST text equal to `texto` ignoring letter case. No match: ok is
// false and the result is the first value. (A value whose ordinal is -1 counts as no match.)
template <std::ranges::forward_range Textos, std::ranges::forward_range Valores>
std::ranges::range_value_t<Valores> BuscaEnumPorTexto(bool& ok, const QString& texto,
                                                      const Textos& textos, const Valores& valores)
{
    using E = std::ranges::range_value_t<Valores>;
    long long ordinal = -1;
    E achado{};
    auto v = std::ranges::begin(valores);
    for (auto t = std::ranges::begin(textos);
         t != std::ranges::end(textos) && v != std::ranges::end(valores); ++t, ++v) {
        if (QString::compare(texto, doda::detail::comoTexto(*t), Qt::CaseInsensitive) == 0) {
            achado = *v;
            ordinal = static_cast<long long>(achado);
        }
    }
    ok = ordinal != -1;
    if (ok)
        return achado;
    return std::ranges::empty(valores) ? E{} : *std::ranges::begin(valores);
}

template <typename E>
E BuscaEnumPorTexto(bool& ok, const QString& texto, std::initializer_list<QString> textos,
                    std::initializer_list<E> valores)
{
    return BuscaEnumPorTexto(ok, texto, std::ranges::subrange(textos.begin(), textos.end()),
                             std::ranges::subrange(valores.begin(), valores.end()));
}

// The text paired with `valor`, the last matching pair winning; no match gives the empty text.
using doda::BuscaTextoPorEnum;

QString TipoEmissaoToStr(TDODaTipoEmissao t);
QString TipoAmbienteToStr(TDODaTipoAmbiente t);
TDODaTipoAmbiente StrToTipoAmbiente(bool& ok, const QString& s);
QString ModalToStr(TModal t);
TModal StrToModal(bool& ok, const QString& s);
QString ModalToDescricao(TModal t);
QString UnidMedToDescricao(TUnidMed t);
// Descriptions of the first 25 values and of cstPart20 (the cst10 text); empty for the others.
QString CSTIcmsToDescricao(TCSTIcms t);
QString TipoEventoToStr(TDODaTipoEvento t);
// The identifier text, except for eleven kinds that give the empty text here.
QString TipoEventoToNome(TDODaTipoEvento t);

// States: the same table as DODaDFeConversao.h (DFeUF / DFeUFCodigo).
using doda::DFeUF;
using doda::DFeUFCodigo;
using doda::DFeUFCount;

} // namespace doda::dfeConversao
