#pragma once
// One field of a record definition: between one column of the case's datasets and the screens
// (input, label, button and search controls, look-up lists, display and edit formats).
#include "case/libCaseItems.h"
#include "case/libCaseTypes.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class QWidget;

namespace platform::data {
class TDataSet;
class TDataSource;
class TField;
class TMemDataset;
} // namespace platform::data

namespace ordavo {

class TCaseManager;

// One field of the definition: between one column of the case's datasets and the screens.
class TCaseField : public TCaseItem {
public:
    TCaseField();
    ~TCaseField() override;

    QString BOOLFORMAT;  // read through GetBoolFormat
    QPointer<QWidget> ControlInput, ControlLabel, ControlButton;
    QPointer<QWidget> ControlSearch, ControlSearchFrom, ControlSearchTo;
    int InputLine = 0;
    bool InputLineBreak = false;
    QString DEFAULTVALUE, DISPLAYFORMAT, DISPLAYFORMATREPORT, DISPLAYNAME, EDITFORMAT, EDITMASK, FIELDNAME,
        FIELDNAMEVIEW;
    TCaseFieldType FIELDTYPE = TCaseFieldType::cftBoolean;
    QString GROUP;
    int HEIGHT = 0;
    QString HINT;
    std::unique_ptr<platform::data::TDataSet> LookupQuery;
    std::unique_ptr<platform::data::TDataSource> LookupSource;
    QString LISTFIELDKEY, LISTFIELDVIEW;
    bool LISTFORCESELECTEDRECORD = true;
    TCaseForm* LookupCase = nullptr; // not owned
    QStringList LISTITEMS;
    std::unique_ptr<platform::data::TMemDataset> LookupMemory;
    QString LISTSQL, ListBaseSQL;
    QString LISTTABLENAME;
    QStringList LISTVALUES;
    std::unique_ptr<platform::data::TMemDataset> NoDBLookupMemory;
    QString OldValue;
    TCaseFieldOptions OPTIONS; // replace through SetOptions
    QString SEARCHSQL;
    QString SUMMARY;
    QString TABLENAME;
    QVariant SearchValue, SearchValueTo;
    int WIDTH = 0;
    int WINDOWPERCENT = 0;

    bool Has(TCaseFieldOption option) const { return OPTIONS.Has(option); }
    // FIELDNAMEVIEW, else FIELDNAME: the name of the dataset column.
    QString ViewName() const { return FIELDNAMEVIEW.isEmpty() ? FIELDNAME : FIELDNAMEVIEW; }

    QString GetID() const;
    void SetID(const QString& value);
    // The column in the case's current dataset, its read dataset and its write dataset.
    platform::data::TField* GetField() const;
    platform::data::TField* GetFieldR() const;
    platform::data::TField* GetFieldW() const;
    int GetWidth() const;
    Qt::Alignment GetAlignment() const;
    QString GetBoolFormat() const;
    void SetBoolFormat(const QString& value);
    QString GetBoolFormatItem(int index) const;
    // Display mode: false while the field's key is listed in DisplayModeText.
    bool GetActive();
    void SetActive(bool value);
    void SetOptions(const TCaseFieldOptions& value);

    // The hooks installed on the field's columns (TCaseForm::UpdateFieldEvents).
    QString FieldGetText(platform::data::TField& field, bool displayText) const;
    void FieldSetText(platform::data::TField& field, const QString& text);
    void FieldChange(platform::data::TField& field);
    // Installs the three hooks on a column (nothing for none).
    void BindColumn(platform::data::TField* field);

    QString GetDisplayValue();
    bool GetValueEdited() const;
    bool IsEmpty() const;
    QString GetSummaryClear() const;
    bool ItemInCombo(const QString& text) const;
    QStringList GetComboInputListItens();
    bool LookupGetType() const;
    bool LookupExceedsLimit();
    QString LookupViewValue();
    void UpdateLookupDataset();
    void UpdateLookupMemory();
    // Move a no-database value between the write dataset and the input control (nothing while
    // the field has no control).
    void GetNoDBValue();
    void SetNoDBValue();
    // Positions the lookup case on the record this field points at (true when it was reopened).
    bool OpenLookupDataset();

    // ---- controls of the edit screen and the search dialog
    // The label and input control of the field's type on the parent (nothing for search-only
    // types or when the control exists), between cevCreateControlInput phase 0 and 1, then
    // UpdateControlInput.
    void CreateControlInput(QWidget* parent);
    // Caption, names, tags, type settings and read-only state of the label and control.
    void UpdateControlInput();
    // A new lookup SQL: stored, the control refreshed and the column kept only when the new list
    // still holds its value.
    void RefreshInputLookupSql(const QString& sql);
    // Focuses the field's control (showing its page first); false when it could not.
    bool SetControlInputFocus();
    int GetControlLeft(int width);
    int GetControlWidth(int width) const;
    // The field shows no control of its own on screen and does not take a value there.
    bool ReadOnlyOnScreen() const;
    void AddComboItem(const QString& text);
    void CreateControlSearch(QWidget* parent);
    // keepWidth false: every search control gets GetWidth as its width.
    void UpdateControlSearch(bool keepWidth);
    void ClearControlSearch();
    // The field's SQL condition from its search controls (empty when they ask for nothing); keeps
    // SearchValue and SearchValueTo.
    QString GetSearchWhere();
    QString GetSearchDescription();
    QString GetHint() const;
    // The text of the field documentation report; raises on a list value without its item.
    QString GetDocumentation();

private:
    // The hooks reach the field through this cell, cleared when the field goes, so that a column
    // that outlives the field falls back to its plain behaviour.
    std::shared_ptr<TCaseField*> FSelf;
    // The current column value as an SQL literal, quoted for the quoted kinds.
    QString ValueLiteral(const platform::data::TField* field) const;
    TCaseManager* OwnerManager() const;
    // The column name of conditions: TABLENAME "." FIELDNAME.
    QString SearchColumn() const;
    bool SearchQuoted() const;
    QString BoolItemCondition(const QString& item) const;
};

// The lines of the search dialog's period list ("TUDO" ... "OUTRO"), index 0 to 16.
QStringList CaseSearchPeriods();
// The dates a period line sets, counted from `today` (weeks from Sunday to Saturday); the last
// line leaves them unchanged. "End of day" bounds end at 23:59:59.999.
void CaseSearchPeriodDates(int index, const QDate& today, QDateTime& from, QDateTime& to);

} // namespace ordavo
