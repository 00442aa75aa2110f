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
// An entity's header needs this header only; its unit adds libCaseField.h and libCaseItems.h to
// work on the items, libCaseManager.h for CaseMainManager and libCaseData.h for the datasets
// (libCase.h holds them all).
//
// User-interface thread only.
#include "case/libCaseTypes.h"
#include "platform/base/Currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace platform::data {
class TBookmark;
class TField;
} // namespace platform::data

namespace ordavo {

class TCaseAction;
class TCaseDataObject;
class TCaseFormSearch;
class TCaseFormView;
class TDashBoard;
class TDBGrid;
class TOvPopGrid;
class TCaseDelete;
class TCaseForm;
class TCaseField;
class TCaseFormInput;
class TCaseGridColor;
class TCaseManager;
class TCaseReport;
class TCaseSearch;
class TCaseSubdetail;
class TOvDataObject;

// An entry of the program-wide list of cases.
class TCaseListItem {
public:
    TCaseForm* Case = nullptr;
    int RecordPosition = 0; // kept by the reconnection
};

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
    // The dashboard of DASHBOARDFILE (created when the definition names one).
    std::unique_ptr<TDashBoard> DashBoard;
    // The list screen's holder while ExecuteView runs.
    TCaseFormView* ViewHolder = nullptr;
    // The search dialog's holder (created on first use; the dialog stays between uses).
    TCaseFormSearch* GetSearchHolder();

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

    // ---- the list screen's grid
    // The grid's columns from the fields shown in lists, registered with the column chooser
    // when one is given.
    void UpdateGrid(TDBGrid* grid, TOvPopGrid* popGrid);
    // One coloured panel per grid colour with a legend; the panel is hidden without any.
    void UpdateColorLegend(QWidget* panel);
    // The totals row under the grid's visible columns (of the selected rows with `selected`),
    // by one aggregate query; hidden when no visible column has a SUMMARY.
    void UpdateTotals(TDBGrid* grid, QWidget* panel, bool selected);

    // ---- commands (raise their errors; a phase-0 handler's abort ends them unchanged)
    // The list screen, modal; false while disabled.
    bool ExecuteView();
    // The search dialog; true when a search was applied to the list.
    bool ExecuteSearch();
    // The record picker: true when a record was chosen (it is then the current record).
    bool ExecuteViewSearch(const QString& caption, const QString& columns, const QString& extraWhere = QString());
    // The rows selected on the open list screen's grid (none without one).
    QList<platform::data::TBookmark> GetSelectedRecords();
    // The miniature of the current record's picture in `folder` (the temporary folder when empty):
    // an existing ID_key_suffix file of a picture kind, else one made from the picture with its
    // largest side `size` (200 for 0). Empty without a picture.
    QString MiniatureImageFile(int size, const QString& suffix, const QString& folder, double ratio);
    // Deletes the current record's picture files and miniatures of that suffix from the temporary
    // folder.
    void DeleteMiniatureImageFile(const QString& suffix);
    // A new record in the edit screen; true when it was saved (a save-and-include chains the next
    // one).
    bool ExecuteInsert();
    // The current record in the edit screen ("Nenhum registro para alterar!" without one); true
    // when saved.
    bool ExecuteEdit(const QString& focusField = QString(), bool noSaveAndNew = false);
    // The edit screen around the record already being inserted or edited; true when saved.
    bool ExecuteInput(const QString& focusField = QString(), bool noSaveAndNew = false);
    // The edit screen's holder, created on first use; the screen it builds stays between uses.
    TCaseFormInput& InputHolder();
    // Destroys the edit and search screens the case keeps between uses (built again on next use).
    void ReleaseScreens();
    // Saves the record being inserted or edited (edit mode is started when needed), in one
    // transaction with what the handlers write meanwhile. True when posted. An entity may
    // override it to answer its own database refusals.
    virtual bool ExecuteSave();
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

    // ---- data tools of the list screen
    // The number of records the current SQL selects (counted on the key field with one key).
    int GetRecordCount();
    // Duplicates the current record and its sub-detail rows under a new key, in one transaction.
    // Raises its refusals.
    void CloneRecord();
    // Records to and from files. The root element of the XML is the case's ID; the CSV has a
    // header line of column names. Silent: no dialogs or progress, the imports match by the key
    // field, and a refusal is written to the log instead of raised. True when the operation ran
    // (false: refused in silent mode, or ended by a cancelled dialog or a phase-0 veto).
    bool ExportXML(const QString& fileName, bool allRecords, bool silent);
    bool ImportXML(const QString& fileName, bool silent);
    bool ExportCSV(const QString& fileName, bool silent);
    bool ImportCSV(const QString& fileName, bool silent);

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
    // Money as the exact type: a NUMERIC column without passing through double (0 when empty).
    platform::Currency GetValueCurrency(const QString& name);
    int GetValueInteger(const QString& name);
    QDateTime GetValueDT(const QString& name);
    QVariant GetValueVariant(const QString& name);
    void SetValueStr(const QString& name, const QString& value);
    void SetValueFloat(const QString& name, double value);
    void SetValueCurrency(const QString& name, platform::Currency value);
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
    std::unique_ptr<TCaseFormSearch> FSearchHolder;
    std::unique_ptr<TCaseFormInput> FInputHolder;
};

// ---------------------------------------------------------------------------------------------
// Program-wide state of the engine (written by the settings)

// Every case in existence, in order of creation.
std::vector<std::unique_ptr<TCaseListItem>>& CaseRegistry();
// Every case's screens destroyed, the last case first: called before the program ends, since the
// cases themselves live until after the application object is gone.
void CaseReleaseScreens();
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
// The list screens' extra menu is built without its export entries (refreshed by the data
// module's hook at every module access).
extern bool ExportBlocked;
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

// Replaces the list screen that ExecuteView shows (tests of the commands); none: the list screen.
extern std::function<void(TCaseForm& aCase)> CaseListScreen;

// The discount or increase prompt over `baseField`: `targetField` gets the amount given as a
// value or a percentage.
void CalcDescAcre(TCaseForm& aCase, const QString& baseField, const QString& targetField);
// The postal-code look-up of address screens: asks the CEP and fills the given fields (empty
// names are left alone) with the address found.
void ConsultarCep(TCaseForm& aCase, const QString& streetField, const QString& complementField,
                  const QString& districtField, const QString& cityField, const QString& stateField,
                  const QString& cepField);

// A telephone number formatted by its digit count: "(dd)dddd-dddd" and the like, "0800-ddd-dddd";
// other counts give the text unchanged.
QString val_telefone(const QString& text, bool withDash);


} // namespace ordavo
