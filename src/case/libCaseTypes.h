#pragma once
// The vocabulary of the case engine: the enumerations of a record definition as written in its
// XML (by identifier), the sets over them, the case events and the base of every object passed
// with an event.
#include "core/libEnum.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <bitset>
#include <cstddef>

namespace ordavo {

// ---------------------------------------------------------------------------------------------
// Enumerations of the definition (written in the XML by identifier)

OV_ENUM(TCaseFieldType, cftBoolean, cftDate, cftCombo, cftLookup, cftMemo, cftNumeric, cftText, cftTime, cftImage,
        cftFrame, cftSearchOptions, cftSearchSQL, cftFile, cftNoDBText, cftNoDBTime, cftNoDBDate, cftNoDBBoolean,
        cftNoDBNumeric, cftNoDBMemo, cftNoDBCombo, cftNoDBLookup)

OV_ENUM(TCaseFieldOption, cfoAccessDenied, cfoAutoIncrement, cfoCalculated, cfoCEP, cfoCnpjCpf, cfoCrypto,
        cfoCurrency, cfoCreateUUID, cfoEliminateMillisecs, cfoEliminateSecs, cfoGTIN, cfoInternalCalc, cfoFone,
        cfoListEditable, cfoPassword, cfoPercent, cfoQuantity, cfoReadOnly, cfoReplaceFlags, cfoRequired,
        cfoRuntimeCalc, cfoShowButton, cfoShowInGridDefault, cfoShowInGrid, cfoShowInInput, cfoShowInSearch,
        cfoUpperCase)

OV_ENUM(TCaseFormOption, cfooDisableRapidSearch, cfooDisableInput, cfooShowInTaskBar)
OV_ENUM(TCaseFormButton, cfbInsert, cfbEdit, cfbDelete)
OV_ENUM(TCaseActionType, catTop, catBottom)
OV_ENUM(TCaseReportType, crtAuto, crtFicha, crtLista, crtManual)
OV_ENUM(TCaseSearchType, cstRapid, cstAlert)
OV_ENUM(TCaseGridColorType, cgcBlue, cgcYellow, cgcOrange, cgcRed, cgcGreen, cgcPurple, cgcSilver)

// The case events, raised before (phase 0) and after (phase 1) every operation on a case.
OV_ENUM(TCaseEventCode, cevStart, cevView, cevInput, cevSearch, cevDefaultValues, cevNoDBValues, cevOpenDataset,
        cevInsert, cevSubInsert, cevEdit, cevSubEdit, cevEditFieldAll, cevDelete, cevSubDelete, cevSave, cevCancel,
        cevAction, cevReport, cevFieldButton, cevControlEnter, cevControlExit, cevCreateControlInput,
        cevUpdateControlInput, cevRefreshLookupSql, cevDatasetOpen, cevDatasetClose, cevDatasetScroll,
        cevDatasetInsert, cevDatasetEdit, cevDatasetDelete, cevDatasetPost, cevDatasetCancel, cevDatasetCalcFields,
        cevExport, cevImport, cevImportModule, cevImportRecord, cevClone, cevAlertCount, cevInputPageChange)

constexpr int cepBefore = 0;
constexpr int cepAfter = 1;

// A set over one of the enumerations above (bit n is the n-th value).
template <OvEnum E, std::size_t N>
class TCaseSet {
public:
    bool Has(E value) const { return FBits.test(std::size_t(value)); }
    void Include(E value) { FBits.set(std::size_t(value)); }
    void Exclude(E value) { FBits.reset(std::size_t(value)); }
    void Clear() { FBits.reset(); }
    bool IsEmpty() const { return FBits.none(); }
    friend bool operator==(const TCaseSet&, const TCaseSet&) = default;

    // The set from a text of identifiers, each followed by ";" (letter case ignored); an
    // identifier without its ";" is not recognised.
    static TCaseSet FromText(const QString& text)
    {
        static const QStringList keys = [] {
            QStringList list;
            for (const QString& id : TOvEnumHelper<E>::Info().Identifiers()) list << id.toUpper() + QLatin1Char(';');
            return list;
        }();
        TCaseSet result;
        const QString upper = text.toUpper();
        // Every occurrence of an identifier with its ";" ends at one of the text's ";".
        for (qsizetype end = upper.indexOf(QLatin1Char(';')); end >= 0;
             end = upper.indexOf(QLatin1Char(';'), end + 1)) {
            for (int i = 0; i < keys.size() && std::size_t(i) < N; ++i) {
                const qsizetype length = keys[i].size();
                if (end + 1 >= length && QStringView(upper).mid(end + 1 - length, length) == keys[i])
                    result.FBits.set(std::size_t(i));
            }
        }
        return result;
    }
    // The identifiers of the members, each followed by ";", in declaration order.
    QString ToText() const
    {
        QString result;
        const QStringList& ids = TOvEnumHelper<E>::Info().Identifiers();
        for (int i = 0; i < ids.size() && std::size_t(i) < N; ++i)
            if (FBits.test(std::size_t(i))) result += ids[i] + QLatin1Char(';');
        return result;
    }

private:
    std::bitset<N> FBits;
};

using TCaseFieldOptions = TCaseSet<TCaseFieldOption, 27>;
using TCaseFormOptions = TCaseSet<TCaseFormOption, 3>;
using TCaseFormButtons = TCaseSet<TCaseFormButton, 3>;

// Anything passed as the object of a case event: the case itself or one of its items.
class TCaseObject {
public:
    virtual ~TCaseObject() = default;
};

} // namespace ordavo
