#pragma once
// The case engine: every business entity is a TCaseForm holding its record definition (fields,
// searches, actions, reports, sub-details, delete rules, grid colours) read from its XML screen
// definition in the "Estrutura" folder, and reading and writing the fields of its current record
// by name.
//
// Shape of an entity unit:
//
//     class TCaseEmpresa : public TCaseForm {
//     public:
//         TCaseEmpresa() { DefinitionFile = "empresa.xml"; }
//         void Start() override {
//             if (Started) return;
//             Manager = ...;                       // the data module's database manager
//             OnEvent = [this](auto&... a) { ... };// first the global hook, then the entity's rules
//             TCaseForm::Start();
//         }
//     };
//     TCaseEmpresa& CaseEmpresa();                 // the global instance (ModuleInstance 1)
//
// The case reaches its records through its data object (TCaseDataObject: the read dataset that
// lists the records and the write dataset that holds the record being inserted or edited) and
// runs its own queries (lookups, counters) through its database manager (TCaseManager).
//
// User-interface thread only.
#include "core/libEnum.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemDataset.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <bitset>
#include <functional>
#include <memory>
#include <vector>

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

class TCaseForm;
class TCaseField;

// ---------------------------------------------------------------------------------------------
// What the case needs of the database layer

// The read/write dataset pair of a case: the read dataset lists the records, the write dataset
// holds the one record being inserted or edited. The database layer's data object stands behind
// it; the case owns it.
class TCaseDataObject {
public:
    virtual ~TCaseDataObject() = default;
    virtual platform::data::TDataSet* ReadDataset() const = 0;
    virtual platform::data::TDataSet* WriteDataset() const = 0;
    // 0 browsing, 1 inserting or editing.
    virtual int State() const = 0;
    // Puts the current record in edit mode (false when there is none); Post saves it.
    virtual bool Edit() = 0;
    virtual void Post() = 0;
    virtual void Cancel() = 0;

    // The read dataset is open.
    bool Active() const;
    // The write dataset while a record is being inserted or edited, else the read dataset.
    platform::data::TDataSet* Dataset() const;
    // The field of that name in Dataset(); none when there is none.
    platform::data::TField* FieldByName(const QString& name) const;
    // A record is being inserted or edited (State 1 and the write dataset in edit or insert).
    bool Editing() const;
};

// The database manager as the case uses it for its own queries (lookups, counters, editable
// lists, next codes). The data module's manager answers it.
class TCaseManager {
public:
    virtual ~TCaseManager() = default;
    // A read-only dataset over the SELECT, open; raises on errors.
    virtual std::unique_ptr<platform::data::TDataSet> OpenQuery(const QString& sql) = 0;
    // Runs a statement that returns no rows; raises on errors.
    virtual void ExecuteSQL(const QString& sql) = 0;
    // 0 Firebird, 1 MySQL.
    virtual int GetDatabaseType() const { return 0; }
};

// ---------------------------------------------------------------------------------------------
// Items of the definition

// Anything passed as the object of a case event: the case itself or one of its items.
class TCaseObject {
public:
    virtual ~TCaseObject() = default;
};

class TCaseItem : public TCaseObject {
public:
    bool Active = true;
    TCaseForm* Owner = nullptr;
    QString ID;
};

class TCaseAction : public TCaseItem {
public:
    TCaseActionType ACTIONTYPE = TCaseActionType::catTop;
    QString DISPLAYTEXT;
    QString HINT;
};

class TCaseDelete : public TCaseItem {
public:
    QString MODULENAME;
    QString SEARCHFIELD;
    QString SQL;
};

class TCaseReport : public TCaseItem {
public:
    QString FIELDLIST;
    QString REPORTNAME;
    TCaseReportType REPORTTYPE = TCaseReportType::crtAuto;
};

class TCaseGridColor : public TCaseItem {
public:
    TCaseGridColorType COLORTYPE = TCaseGridColorType::cgcBlue;
    QString CONDITION;
    QString LEGEND;
    // The parsed condition, clauses 1 to 10: field name, value, operator, connective ("OR", "AND").
    // Cleared when CONDITION is read; rebuilt on first evaluation.
    QString ConditionField[10], ConditionValue[10], ConditionOperator[10], ConditionConnective[10];
    bool ConditionParsed = false;
    void ClearCondition();
};

class TCaseSearch : public TCaseItem {
public:
    QString DISPLAYTEXT;
    QDateTime CountStart, CountEnd, CountTime;
    QString HINT;
    TCaseSearchType SEARCHTYPE = TCaseSearchType::cstRapid;
    QString SQLCOUNT, BaseSQLCOUNT;
    QString SQLFILTER, BaseSQLFILTER;
};

class TCaseSubdetail : public TCaseItem {
public:
    QString DETAILFIELD;
    QString DETAILIMAGEFIELD;
    QString DETAILLINKFIELD;
    TCaseForm* SubCase = nullptr; // linked by the entity's Start; not owned
    bool Enabled = true;
};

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

private:
    // The hooks reach the field through this cell, cleared when the field goes, so that a column
    // that outlives the field falls back to its plain behaviour.
    std::shared_ptr<TCaseField*> FSelf;
    // The current column value as an SQL literal, quoted for the quoted kinds.
    QString ValueLiteral(const platform::data::TField* field) const;
    TCaseManager* OwnerManager() const;
};

// An entry of the program-wide list of cases.
class TCaseListItem {
public:
    TCaseForm* Case = nullptr;
    int RecordPosition = 0; // kept by the reconnection
};

// ---------------------------------------------------------------------------------------------
// The case

class TCaseForm : public TCaseObject {
public:
    // Sender, Name, Code, Phase, Obj.
    using TCaseEvent = std::function<void(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase,
                                          TCaseObject* obj)>;

    TCaseForm();
    ~TCaseForm() override;
    TCaseForm(const TCaseForm&) = delete;
    TCaseForm& operator=(const TCaseForm&) = delete;

    // The seven lists own their items, in definition order.
    std::vector<std::unique_ptr<TCaseAction>> Actions;
    std::vector<std::unique_ptr<TCaseDelete>> Deletes;
    std::vector<std::unique_ptr<TCaseField>> Fields;
    std::vector<std::unique_ptr<TCaseGridColor>> GridColors;
    std::vector<std::unique_ptr<TCaseReport>> Reports;
    std::vector<std::unique_ptr<TCaseSearch>> Searches;
    std::vector<std::unique_ptr<TCaseSubdetail>> Subdetails;

    bool Enabled = true;
    bool EditingFieldAll = false;
    TCaseManager* Manager = nullptr; // set by the entity's Start; not owned
    QString DASHBOARDFILE;
    QString DefinitionFile;
    QString FORMNAME;
    QString ID;
    QString IMAGEFIELD;
    QString IMAGEDISPLAYFIELD;
    bool Importing = false;
    QString ImportFormat;
    QString KEYFIELD;
    TCaseField* KeyFieldCache = nullptr;
    bool Loaded = false;
    TCaseForm* Master = nullptr;
    TCaseEvent OnEvent;
    TCaseFormOptions OPTIONS;
    bool Started = false;
    bool Starting = false;
    QString SQL;
    QString BaseSQL;
    int InProgress = 0;
    QString TABLENAME;
    int ModuleInstance = 0;
    QDateTime QueryStart, QueryEnd, QueryTime;
    QDateTime TotalStart, TotalEnd, TotalTime;
    TCaseFormButtons VISIBLEBUTTONS;
    QString ActiveSearch;

    // The data object (none until the dataset is created).
    TCaseDataObject* DataObject() const { return FDataObject.get(); }
    void SetDataObject(std::unique_ptr<TCaseDataObject> dataObject);

    // On first use: raises cevStart phase 0, loads the definition, creates the dataset, raises
    // cevStart phase 1. Entities override it, set Manager and OnEvent, and call it last.
    virtual void Start();

    // ---- definition file
    void Load();
    // Reads the file into the case, replacing its lists. False when the file was not read (no
    // such file, or its root element is not FORM: the case keeps its content).
    bool LoadFromFile(const QString& fileName);
    void LoadPersonalConfig();

    // ---- events
    void DoEvent(const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);
    void DoEvent(TCaseEventCode code, int phase) { DoEvent(ID, code, phase, this); }

    // ---- dataset
    // Creates the data object (with the database layer); nothing when it exists.
    void CreateDataset();
    void UpdateFieldFormats();
    // Installs every field's text and change hooks on its columns in both datasets (after the
    // dataset opened), clearing their required mark.
    void UpdateFieldEvents();
    // Every field's OldValue: empty with clear, else the text of its column.
    void CaptureOldValues(bool clear);

    // ---- items
    TCaseAction* AddAction();
    TCaseDelete* AddDelete();
    TCaseField* AddField();
    TCaseGridColor* AddGridColor();
    TCaseReport* AddReport();
    TCaseSearch* AddSearch();
    TCaseSubdetail* AddSubdetail(TCaseForm* subCase = nullptr);
    TCaseField* FieldByName(const QString& name);
    // List numbers: 0 actions, 1 delete rules, 2 fields, 3 grid colours, 4 reports, 5 searches,
    // 6 sub-details.
    int FindByID(const QString& id, int list);
    TCaseSubdetail* FindSubModule(const QString& name);
    // Every field gets InputLine 0 (line placement computed again).
    void ResetInputLines();

    // ---- values of the current record by field name (raise when the dataset is closed or
    // the field is unknown)
    QString GetValueStr(const QString& name);
    QString GetValueDisplay(const QString& name);
    double GetValueFloat(const QString& name);
    int GetValueInteger(const QString& name);
    QDateTime GetValueDT(const QString& name);
    QVariant GetValueVariant(const QString& name);
    void SetValueStr(const QString& name, const QString& value);
    void SetValueFloat(const QString& name, double value);
    void SetValueInteger(const QString& name, int value);
    void SetValueDT(const QString& name, const QDateTime& value);
    void SetValueVariant(const QString& name, const QVariant& value);
    void SetValueNull(const QString& name);

    void SetDefaultValues();
    void SetNoDBValues();
    bool ValidateFields();
    bool CompareValues(const QStringList& names);
    bool InputEdited(const QStringList& names = {});
    void SetFieldEnabled(const QString& name, bool enabled);
    void GetExternalData(const QStringList& myNames, const QStringList& otherNames, TCaseForm& other,
                         bool onlyEmpty);
    void SetExternalData(const QStringList& myNames, const QStringList& otherNames, TCaseForm& other,
                         bool onlyEdited);
    QString GetRecordDetails(bool skipBlobs = false);
    void CopyToClipboard();
    void PasteFromClipboard();
    QString GetFieldDisplayList(const QStringList& names, const QString& separator);
    QString ReplaceFieldToValue(const QString& text);
    bool GroupIsEmpty(const QString& group);
    bool FieldIsEmpty(const QStringList& names);
    void RecalcControlPos();

private:
    enum class TValueAccess { Read, Write };
    // The common checks of the typed reads and writes; the column they use.
    platform::data::TField& CheckedColumn(const QString& name, TValueAccess access, TCaseField** caseField = nullptr);
    void ClearLists();
    void ReadDefinition(const QString& fileName);

    std::unique_ptr<TCaseDataObject> FDataObject;
};

// ---------------------------------------------------------------------------------------------
// Program-wide state of the engine (written by the settings)

// Every case in existence, in order of creation.
std::vector<std::unique_ptr<TCaseListItem>>& CaseRegistry();
// The hidden fields: "{" + case ID + "-" + field ID + "}" each (setting "cfgModoExibicao").
extern QString DisplayModeText;
// The display-mode editor's compact preset and its list of left-out modules ("{" + case ID + "}"
// each), filled by the settings.
extern QString DisplayModeCompact;
extern QString DisplayModeIgnoreForms;
// The search dialog starts empty every time (setting "cfgLimparCamposPesquisa" = "1").
extern bool ClearSearchFields;
// The list screens show no dashboard (set by the main window).
extern bool DashBoardDisabled;
// Largest number of rows a lookup lists (setting "cfgLimiteLookup"); below 1 counts as 4000.
extern int LookupLimit;
int EffectiveLookupLimit();

// A telephone number formatted by its digit count: "(dd)dddd-dddd" and the like, "0800-ddd-dddd";
// other counts give the text unchanged.
QString val_telefone(const QString& text, bool withDash);

} // namespace ordavo
