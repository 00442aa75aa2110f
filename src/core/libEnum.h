#pragma once
// Enumerations that are stored, shown or chosen: every such type carries a description (its
// identifiers in declaration order and its captions), and TOvEnumHelper<T> converts its values to
// and from the identifier text that is stored and the caption in capitals that is shown.
//
// Declaring a new enumeration (inside its own namespace):
//
//     OV_ENUM(TOvReportPageType, rptInteira, rptMeia, rptPaisagem, rptCupom)
//
// declares `enum class TOvReportPageType { rptInteira, ... }` and its description; the captions
// come from the caption table under the type's name. An enumeration declared where this header
// cannot be included (the document library) gets its description from a layer that sees both,
// written in the enumeration's namespace, with the table name it has in the caption table:
//
//     namespace doda {
//     OV_ENUM_INFO(TtpIntegra, "DODaDFe.Conversao.TtpIntegra", tiNaoInformado, tiPagIntegrado,
//                  tiPagNaoIntegrado)
//     }
//
// The listed identifiers must be the enumerators in declaration order, numbered from 0 without
// gaps. For a type whose captions are the descriptions that the document library gives,
// OV_ENUM_INFO_DESCRIBED also takes a `QString (*)(int ordinal)`; its text is shown in capitals.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <concepts>
#include <type_traits>

namespace ordavo {

// One row of the caption table: captions in ordinal order (nullptr where a position has none).
// A row without a caption array is shown with the descriptions of the document library.
struct TOvEnumCaptionRow {
    const char16_t* TypeName;
    int Count;
    const char16_t* const* Captions;
};

// The row of a type by its table name ("TOvReportPageType", "DODaDFe.Conversao.TtpIntegra"),
// matched exactly; nullptr when the type has no row.
const TOvEnumCaptionRow* EnumCaptionRow(QStringView typeName);
// The caption that the table gives for an ordinal of a type; a null text when the type has no row,
// the row is described by the document library, or the position holds no caption.
QString EnumCaptionTable(QStringView typeName, int ordinal);

// The description of one enumeration type and the conversions over its ordinals.
class TOvEnumInfo {
public:
    using Describer = QString (*)(int ordinal);

    // identifierList: the enumerators as written in the declaration, separated by commas.
    TOvEnumInfo(const char* typeName, const char* identifierList, Describer describer = nullptr);
    TOvEnumInfo(const TOvEnumInfo&) = delete;
    TOvEnumInfo& operator=(const TOvEnumInfo&) = delete;

    const QString& TypeName() const { return FTypeName; }
    int Count() const { return int(FIdentifiers.size()); }
    const QStringList& Identifiers() const { return FIdentifiers; }

    bool FindEnum(const QString& text) const;
    int StringToEnum(const QString& text) const;
    QString EnumToString(int ordinal) const;
    QString EnumToStringList(const QString& exclusion) const;
    QString EnumToTranslated(int ordinal) const;
    QString EnumToTranslatedList(const QString& exclusion) const;
    int TranslatedToEnum(const QString& caption) const;
    QString TranslatedToString(const QString& caption) const;
    QString StringToTranslated(const QString& text) const;

private:
    QString Identifier(int ordinal) const;
    QString Caption(int ordinal) const;
    QStringList Captions() const;

    QString FTypeName;
    QStringList FIdentifiers;
    const TOvEnumCaptionRow* FRow = nullptr;
    Describer FDescriber = nullptr;
};

// An enumeration with a description, found by argument-dependent lookup of OvEnumInfo(T).
template <class T>
concept OvEnum = std::is_enum_v<T> && requires(T value) {
    { OvEnumInfo(value) } -> std::same_as<const TOvEnumInfo&>;
};

// Class operations over an enumeration type. The first value is the one numbered 0. Unknown or
// empty texts give the first value; errors are traced and give the neutral result.
template <OvEnum T>
class TOvEnumHelper {
public:
    TOvEnumHelper() = delete;

    static const TOvEnumInfo& Info() { return OvEnumInfo(T{}); }

    // True when the text is one of T's identifiers (letter case ignored, text not trimmed).
    static bool FindEnum(const QString& text) { return Info().FindEnum(text); }
    static T StringToEnum(const QString& text) { return static_cast<T>(Info().StringToEnum(text)); }
    static QString EnumToString(T value) { return Info().EnumToString(Ordinal(value)); }
    // Identifiers one a line (CR LF), leaving out those written followed by ";" in the exclusion.
    static QString EnumToStringList(const QString& exclusion = QString())
    {
        return Info().EnumToStringList(exclusion);
    }
    static QString EnumToTranslated(T value) { return Info().EnumToTranslated(Ordinal(value)); }
    static QString EnumToTranslatedList(const QString& exclusion = QString())
    {
        return Info().EnumToTranslatedList(exclusion);
    }
    static T TranslatedToEnum(const QString& caption)
    {
        return static_cast<T>(Info().TranslatedToEnum(caption));
    }
    static QString TranslatedToString(const QString& caption) { return Info().TranslatedToString(caption); }
    static QString StringToTranslated(const QString& text) { return Info().StringToTranslated(text); }

private:
    static int Ordinal(T value) { return static_cast<int>(static_cast<std::underlying_type_t<T>>(value)); }
};

} // namespace ordavo

#define OV_ENUM_INFO_DESCRIBED(Type, TypeName, Describer, ...)                                           \
    [[maybe_unused]] inline const ::ordavo::TOvEnumInfo& OvEnumInfo(Type)                                \
    {                                                                                                    \
        static const ::ordavo::TOvEnumInfo info(TypeName, #__VA_ARGS__, Describer);                      \
        return info;                                                                                     \
    }

#define OV_ENUM_INFO(Type, TypeName, ...) OV_ENUM_INFO_DESCRIBED(Type, TypeName, nullptr, __VA_ARGS__)

#define OV_ENUM(Type, ...)                                                                               \
    enum class Type { __VA_ARGS__ };                                                                     \
    OV_ENUM_INFO(Type, #Type, __VA_ARGS__)

namespace ordavo {

// Paper forms of page reports.
OV_ENUM(TOvReportPageType, rptInteira, rptMeia, rptPaisagem, rptCupom)
// Models of the instalment booklet.
OV_ENUM(TOvReportCarneModelo, rcm2Vias, rcm3Vias, rcm2ViasTextoPromo, rcm3ViasTextoPromo)
// Pix providers of a payment form.
OV_ENUM(TPixPSP, ppSemPix, ppShipay, ppBancoDoBrasil, ppSantander, ppItau, ppSicredi, ppSicoob, ppPagSeguro,
        ppGerenciaNet, ppBradesco, ppPixPDV, ppInter, ppCielo, ppBanrisul)

} // namespace ordavo
