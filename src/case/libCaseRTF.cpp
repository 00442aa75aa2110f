#include "case/libCaseRTF.h"

#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseForm.h"
#include "case/libCaseItems.h"
#include "core/libtext.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "platform/data/Field.h"
#include "ui/libRTFMerge.h"

#include <QDate>

namespace ordavo {

namespace {

constexpr int MaxScanLevel = 5;

void PathOperation(TOvRTFMerge& merge, const QString& id, const QString& name, int operation)
{
    if (operation == 0) {
        merge.FlagPath += merge.FlagPath.isEmpty() ? id : QLatin1Char('.') + id;
        merge.FlagPathName += merge.FlagPathName.isEmpty() ? name : QStringLiteral(" - ") + name;
    } else if (operation == 1) {
        merge.FlagPath.chop(id.size() + 1);
        merge.FlagPathName.chop(name.size() + 3);
    }
}

// Starts the case and tells whether it takes part in a scan.
bool CaseTakesPart(TCaseForm& aCase, const QString& exclusions)
{
    aCase.Start();
    return aCase.Enabled && !exclusions.contains(aCase.ID + QLatin1Char(';')) &&
           (aCase.VISIBLEBUTTONS.Has(TCaseFormButton::cfbInsert) || aCase.VISIBLEBUTTONS.Has(TCaseFormButton::cfbEdit));
}

bool FieldTakesPart(TCaseField& field, const QString& exclusions)
{
    return field.GetActive() && field.FIELDTYPE != TCaseFieldType::cftImage &&
           field.FIELDTYPE != TCaseFieldType::cftFrame && field.GetField() &&
           !exclusions.contains(field.GetID() + QLatin1Char(';'));
}

QString WithCurrent(const QString& caption, const QString& value, const QString& otherwise = QString())
{
    return caption + (value.trimmed().isEmpty() ? otherwise : QStringLiteral(" (valor atual: ") + value + u')');
}

// The field's tags at the current path: its display text and, for dates and numbers, in words.
void AddFieldTags(TOvRTFMerge& merge, TCaseField& field)
{
    const QString path = merge.FlagPath;
    const QString name = merge.FlagPathName;
    const QString value = field.GetDisplayValue();
    merge.AddFlag(WithCurrent(name, value), u'#' + path + u'#', value);
    const platform::data::TField* column = field.GetField();
    const bool empty = !column || column->IsNull() || field.IsEmpty();
    if (field.FIELDTYPE == TCaseFieldType::cftDate) {
        for (int format = 1; format <= 3; ++format) {
            const QString words = empty ? QString() : TextDataExtenso(format - 1, column->AsDateTime().date());
            const QString n = QString::number(format);
            merge.AddFlag(WithCurrent(name, words, QStringLiteral(" (extenso, formato ") + n + u')'),
                          u'#' + path + QStringLiteral("_EXTENSO") + n + u'#', words);
        }
    } else if (field.FIELDTYPE == TCaseFieldType::cftNumeric) {
        const QString words =
            empty ? QString() : TextValorExtenso(column->AsFloat(), field.Has(TCaseFieldOption::cfoCurrency));
        merge.AddFlag(WithCurrent(name, words, QStringLiteral(" (extenso)")), u'#' + path + QStringLiteral("_EXTENSO#"),
                      words);
    }
}

void ScanSubdetail(TOvRTFMerge& merge, TCaseSubdetail& detail, const QString& exclusions, int level)
{
    TCaseForm* sub = detail.SubCase;
    if (!detail.Enabled || !detail.DETAILIMAGEFIELD.trimmed().isEmpty() || !sub) return;
    if (exclusions.contains(detail.ID + QLatin1Char(';')) || exclusions.contains(sub->ID + QLatin1Char(';'))) return;
    if (!CaseTakesPart(*sub, exclusions)) return;
    detail.OpenDataSet();
    merge.AddFlag(QStringLiteral("Início da lista de ") + sub->FORMNAME, QStringLiteral("#INICIO_") + sub->ID + u'#',
                  TOvRTFMerge::NoValue);
    merge.AddFlag(QStringLiteral("Final da lista de ") + sub->FORMNAME, QStringLiteral("#FIM_") + sub->ID + u'#',
                  TOvRTFMerge::NoValue);
    merge.AddReplaceArg(2, QString(), QString());
    merge.AddReplaceArg(3, sub->ID, QString());
    TCaseDataObject* data = sub->DataObject();
    platform::data::TDataSet* rows = data && data->Active() ? data->ReadDataset() : nullptr;
    if (rows && !rows->IsEmpty()) {
        for (rows->First(); !rows->Eof(); rows->Next()) {
            merge.AddReplaceArg(1, QString(), QString());
            ScanForm(merge, *sub, exclusions, level + 1);
        }
    } else {
        merge.AddReplaceArg(1, QString(), QString());
        ScanForm(merge, *sub, exclusions, level + 1);
    }
    merge.AddReplaceArg(2, QString(), QString());
}

} // namespace

void FlagOperation(TOvRTFMerge& merge, const TCaseForm& aCase, int operation)
{
    platform::traced([&] { PathOperation(merge, aCase.ID, aCase.FORMNAME, operation); });
}

void FlagOperation(TOvRTFMerge& merge, const TCaseField& field, int operation)
{
    platform::traced([&] { PathOperation(merge, field.FIELDNAME, field.DISPLAYNAME, operation); });
}

void ScanForm(TOvRTFMerge& merge, TCaseForm& aCase, const QString& exclusions, int level)
{
    platform::traced([&] {
        aCase.Start();
        if (!aCase.DataObject()) aCase.CreateDataset();
        if (TCaseDataObject* data = aCase.DataObject()) data->UpdateFieldList();
        if (!CaseTakesPart(aCase, exclusions)) return;

        FlagOperation(merge, aCase, 0);
        // The case leaves the path however the scan ends.
        struct PathGuard {
            TOvRTFMerge& merge;
            TCaseForm& aCase;
            ~PathGuard() { FlagOperation(merge, aCase, 1); }
        } guard{merge, aCase};
        if (level > MaxScanLevel) return;

        for (const auto& item : aCase.Fields) {
            TCaseField& field = *item;
            if (!FieldTakesPart(field, exclusions)) continue;
            FlagOperation(merge, field, 0);
            AddFieldTags(merge, field);
            FlagOperation(merge, field, 1);
            if (field.FIELDTYPE == TCaseFieldType::cftLookup && field.LookupCase &&
                CaseTakesPart(*field.LookupCase, exclusions)) {
                field.OpenLookupDataset();
                FlagOperation(merge, field, 0);
                struct FieldGuard {
                    TOvRTFMerge& merge;
                    TCaseField& field;
                    ~FieldGuard() { FlagOperation(merge, field, 1); }
                } fieldGuard{merge, field};
                ScanForm(merge, *field.LookupCase, exclusions, level + 1);
            }
        }

        if (!merge.DetailFlag)
            for (const auto& detail : aCase.Subdetails) ScanSubdetail(merge, *detail, exclusions, level);

        const QDate today = QDate::currentDate();
        merge.AddFlag(QStringLiteral("DATA ATUAL"), QStringLiteral("#SISTEMA_DATA#"), platform::DateToStr(today));
        merge.AddFlag(QStringLiteral("DATA ATUAL POR EXTENSO"), QStringLiteral("#SISTEMA_DATA_EXTENSO#"),
                      platform::FormatDateTime(QStringLiteral("dddddd"), today));
    });
}

} // namespace ordavo
