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
//             Manager = CaseMainManager();         // the data module's database manager
//             OnEvent = [this](TCaseForm& s, const QString& n, TCaseEventCode c, int p, TCaseObject* o) {
//                 CaseGlobalEvent(s, n, c, p, o);  // first the global hook (may abort)...
//                 ...                              // ...then the entity's rules (abort to refuse)
//             };
//             TCaseForm::Start();
//         }
//     };
//     TCaseEmpresa& CaseEmpresa();                 // the global instance (ModuleInstance 1)
//
// The case reaches its records through its data object (TCaseDataObject: the read dataset that
// lists the records and the write dataset that holds the record being inserted or edited), which
// Start creates over the database layer's data object when the manager has a database manager,
// and runs its own queries (lookups, counters) and the transaction of a save or a delete through
// its database manager (TCaseManager; TCaseDBManager over the database layer's manager).
//
// User-interface thread only.
#include "core/libDBManager.h"
#include "core/libDBObject.h"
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
// it (TCaseOvDataObject); the case owns it.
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

    // The datasets exist.
    virtual bool Ready() const { return ReadDataset() && WriteDataset(); }
    // Opens the read dataset on the current SQL (and the write dataset, empty); false on failure
    // (reported).
    virtual bool Open();
    virtual bool Close();
    // The SELECT of the read dataset.
    virtual QString GetSql() { return FSql; }
    virtual void SetSql(const QString& sql) { FSql = sql; }
    // A new empty record in the write dataset; false when refused.
    virtual bool Append() { return false; }
    // Deletes the current record in the database; false when nothing was deleted.
    virtual bool Delete() { return false; }
    // Reads the current record again; false when there is none.
    virtual bool RefreshRow() { return false; }
    // Makes sure the datasets know their columns.
    virtual bool UpdateFieldList() { return true; }

    // The read dataset is open.
    bool Active() const;
    // The write dataset while a record is being inserted or edited, else the read dataset.
    platform::data::TDataSet* Dataset() const;
    // The field of that name in Dataset(); none when there is none.
    platform::data::TField* FieldByName(const QString& name) const;
    // A record is being inserted or edited (State 1 and the write dataset in edit or insert).
    bool Editing() const;

private:
    QString FSql;
};

// The data object of the database layer behind a case.
class TCaseOvDataObject : public TCaseDataObject {
public:
    TOvDataObject Object;

    platform::data::TDataSet* ReadDataset() const override { return Object.ReadDataset.get(); }
    platform::data::TDataSet* WriteDataset() const override { return Object.WriteDataset.get(); }
    int State() const override { return Object.State; }
    bool Edit() override { return Object.Edit(); }
    void Post() override { Object.Post(); }
    void Cancel() override { Object.Cancel(); }
    bool Ready() const override { return Object.DatasetsCreated; }
    bool Open() override { return Object.Open(); }
    bool Close() override { return Object.Close(); }
    QString GetSql() override { return Object.GetSql(); }
    void SetSql(const QString& sql) override { Object.SetSql(sql); }
    bool Append() override { return Object.Append(); }
    bool Delete() override { return Object.Delete(); }
    bool RefreshRow() override { return Object.RefreshRow(); }
    bool UpdateFieldList() override { return Object.UpdateFieldList(); }
};

// The database manager as the case uses it for its own queries (lookups, counters, editable
// lists, next codes) and for the transaction of a save or a delete. TCaseDBManager answers it
// over the database layer's manager.
class TCaseManager {
public:
    virtual ~TCaseManager() = default;
    // A read-only dataset over the SELECT, open; raises on errors.
    virtual std::unique_ptr<platform::data::TDataSet> OpenQuery(const QString& sql) = 0;
    // Runs a statement that returns no rows; raises on errors.
    virtual void ExecuteSQL(const QString& sql) = 0;
    // 0 Firebird, 1 MySQL.
    virtual int GetDatabaseType() const { return 0; }
    // The connection works (or could be re-established; the manager reports a failure).
    virtual bool TestConnection() { return true; }
    // The database layer's manager that the case's data object works through; none for a manager
    // without one (the case then gets its data object from elsewhere).
    virtual TOvAbstractManager* DBManager() const { return nullptr; }
    // Begins a transaction that lasts until Commit or Rollback. False when none was begun here
    // (one is already running and takes the work, or the manager has none).
    virtual bool StartTransaction() { return false; }
    virtual void Commit() {}
    virtual void Rollback() {}

    // The first column of the first row as a number; 0 for no row or NULL. Raises on errors.
    double GetValueNumber(const QString& sql);
};

// TCaseManager over a manager of the database layer (not owned).
class TCaseDBManager : public TCaseManager {
public:
    explicit TCaseDBManager(TOvAbstractManager* manager = nullptr) : Manager(manager) {}
    TOvAbstractManager* Manager;

    std::unique_ptr<platform::data::TDataSet> OpenQuery(const QString& sql) override;
    void ExecuteSQL(const QString& sql) override;
    int GetDatabaseType() const override;
    bool TestConnection() override;
    TOvAbstractManager* DBManager() const override { return Manager; }
    bool StartTransaction() override;
    void Commit() override;
    void Rollback() override;

private:
    platform::data::TSQLConnection* Connection() const;
};

// The case manager over the data module's main manager (DBMainManager): what entities give
// their cases in Start.
TCaseManager* CaseMainManager();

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

    // True when the rule lets the owner's current record go; raises "Existem registros
    // vinculados a este..." when SQL finds rows pointing at it.
    bool CheckDelete();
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
    // Stores the condition; it is parsed again on the next evaluation.
    void SetCondition(const QString& value);
    // The condition holds for the owner's current record (false without owner or condition).
    bool CondicaoVerdadeira();
    // Colour values with the blue byte first (0x00BBGGRR); black for an unknown type.
    int GetColorFont() const;
    int GetColorBack() const;

private:
    void ParseCondition();
    bool ClauseTrue(int index);
};

class TCaseSearch : public TCaseItem {
public:
    QString DISPLAYTEXT;
    QDateTime CountStart, CountEnd, CountTime;
    QString HINT;
    TCaseSearchType SEARCHTYPE = TCaseSearchType::cstRapid;
    QString SQLCOUNT, BaseSQLCOUNT;
    QString SQLFILTER, BaseSQLFILTER;

    // Opens the owner's list with SQLFILTER added to its WHERE and makes it the active search.
    void OpenDataSet();
    // Runs SQLCOUNT through the owner's manager, timing it; 0 without owner.
    int GetCount();
};

class TCaseSubdetail : public TCaseItem {
public:
    QString DETAILFIELD;
    QString DETAILIMAGEFIELD;
    QString DETAILLINKFIELD;
    TCaseForm* SubCase = nullptr; // linked by the entity's Start; not owned
    bool Enabled = true;

    // Opens the sub-case on the rows of the master's current record.
    void OpenDataSet();
    // Deletes the sub-case's rows of the master's current record; raises on errors.
    void DeleteAllRecords();
    // The master's current key as an SQL literal; empty when there is none.
    QString MasterKeyLiteral() const;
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
    // Before a record is posted: defaults when it has no key yet, field tags replaced in the
    // fields with cfoReplaceFlags, then cevDatasetPost phase 0.
    void DatasetBeforePost();

    // Opens the list: the working SQL with `where` ("WHERE ...") joined to its WHERE by AND (or
    // replacing it), `orderBy` ("ORDER BY ...") replacing its order, at most `first` rows after
    // skipping `skip` (0: no limit). Raises cevOpenDataset before and, once open, after. Raises
    // the database's errors (silent abort when they were already shown).
    void OpenDataset(const QString& where = QString(), const QString& orderBy = QString(), int first = 0,
                     int skip = 0, bool replaceWhere = false);
    // The quick search: `text` against every field with cfoShowInSearch (used by the list
    // screen and the record picker). False when no field could take the text (list unchanged).
    bool ExecuteRapidSearch(const QString& text, const QString& orderBy = QString(),
                            const QString& extraWhere = QString());
    // The rows of all active alert searches together; 0 when disabled or without alerts.
    int GetAlertCount();

    // ---- keys
    // The current record's key value (several keys: each value followed by ";"); empty without an
    // open list or record. Raises when the key field is missing.
    QString GetKeyValue();
    int GetKeyCount() const;
    QStringList GetKeyList() const;
    QList<TCaseField*> GetKeyFieldList();
    TCaseField* GetKeyField();
    // Another case with rows whose lookup points at the current record; none when there is none.
    TCaseForm* FindVinculos();

    // ---- commands (raise their errors; a phase-0 handler's abort ends them unchanged)
    // The list screen (through CaseListScreen); false while disabled.
    bool ExecuteView();
    // Saves the record being inserted or edited (edit mode is started when needed), in one
    // transaction with what the handlers write meanwhile. True when posted.
    bool ExecuteSave();
    // Deletes the current record and its sub-details' rows in one transaction, after the delete
    // rules, the linked-record check and the user's confirmation. True when deleted.
    bool ExecuteDelete();
    // The list of `target` limited to the rows whose `linkField` holds this case's key, with
    // `where` as extra filter; target is left as it was.
    void ExecuteViewLinked(TCaseForm& target, const QString& where, const QString& captionSuffix,
                           const QString& linkField);
    // Limits `target` to the rows linked to this case's current record, until its SQL is set again.
    void LinkCase(TCaseForm& target, const QString& linkField);
    // The sub-detail `name` gets `subCase`, whose master becomes this case.
    void DetailLink(const QString& name, TCaseForm& subCase);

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
    void InstallDatasetHooks(TOvDataObject& object);
    // The link condition of ExecuteViewLinked and LinkCase (raises `error` + FORMNAME without a key).
    QString LinkCondition(TCaseForm& target, const QString& linkField, const QString& error);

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

// The data module's global event hook, called first by every entity's handler with the
// handler's five arguments; true stops the operation. Neutral until the data module sets it.
using TCaseEventHook = std::function<bool(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase,
                                          TCaseObject* obj)>;
void SetTrataEvento(TCaseEventHook hook);
bool TrataEvento(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);
// TrataEvento, then the silent abort when it answered true: the first line of an entity handler.
void CaseGlobalEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);

// The list screen of a case, shown modally by ExecuteView (set by the screens); none: nothing is
// shown.
extern std::function<void(TCaseForm& aCase)> CaseListScreen;

// A telephone number formatted by its digit count: "(dd)dddd-dddd" and the like, "0800-ddd-dddd";
// other counts give the text unchanged.
QString val_telefone(const QString& text, bool withDash);

} // namespace ordavo
