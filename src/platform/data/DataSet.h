#pragma once
// The dataset: a cursor over records with fields, states, editing and the notification events in
// the order the program's screens and cases rely on.
//
// Event order:
//   Open      BeforeOpen, AfterOpen, AfterScroll
//   Close     BeforeClose, AfterClose (a pending edit is dropped)
//   Insert    BeforeInsert, BeforeScroll, OnNewRecord, AfterInsert, AfterScroll (Append alike)
//   Edit      BeforeEdit, AfterEdit (on an empty dataset: Insert)
//   Post      BeforePost, required-field check, write, AfterPost
//   Cancel    BeforeCancel, AfterCancel (the cursor back on the record it was on)
//   Delete    BeforeDelete, BeforeScroll, AfterDelete, AfterScroll (while inserting: Cancel)
//   moves     BeforeScroll, AfterScroll (First, Last, Next, Prior, MoveBy, RecNo, GotoBookmark;
//             Locate only fires AfterScroll when it found a record)
// Every move and every Insert first ends a pending edit: Post when a field changed, else Cancel.
// A field change: OnValidate, store, calculated fields, OnChange.
//
// Storage: the base class keeps the records (one QVariant per data column) and does all cursor
// and editing work. Subclasses fill it: InternalOpen defines the columns and may add records,
// InternalFetch adds more records on demand (a query reading its result in steps), InternalPost
// and InternalDelete write a change to the storage before the cached records change (raise to
// refuse; the dataset then stays as it was), InternalClose releases the storage.
#include "platform/data/Field.h"

#include <QFlags>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::data {

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields, dsFilter };

enum class TLocateOption { loCaseInsensitive = 0x1, loPartialKey = 0x2 };
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLocateOptions)

// A record's identity; it survives inserts and deletes of other records. Copy it freely.
class TBookmark {
public:
    TBookmark() = default;
    bool IsEmpty() const { return FId == 0; }
    friend bool operator==(const TBookmark&, const TBookmark&) = default;

private:
    friend class TDataSet;
    explicit TBookmark(std::int64_t id) : FId(id) {}
    std::int64_t FId = 0;
};

// Observer of a dataset's changes, for views and table models. Positions are 0-based positions of
// the visible records (RecNo - 1). Nothing is sent while controls are disabled; the last
// EnableControls then sends one reset. A record being inserted joins the records at Post
// (RecordsInserted); until then State() is dsInsert and RecNo() gives the position it will take.
// Observers must not throw.
class TDataSetObserver {
public:
    virtual ~TDataSetObserver() = default;
    virtual void DataSetAboutToReset(TDataSet&) {}
    virtual void DataSetReset(TDataSet&) {}  // opened, closed, filtered, emptied: read everything again
    virtual void RecordsAboutToBeInserted(TDataSet&, int first, int count) {}
    virtual void RecordsInserted(TDataSet&, int first, int count) {}
    virtual void RecordsAboutToBeRemoved(TDataSet&, int first, int count) {}
    virtual void RecordsRemoved(TDataSet&, int first, int count) {}
    virtual void RecordChanged(TDataSet&, int position) {}      // a stored record's values changed
    virtual void ActiveRecordChanged(TDataSet&) {}              // the cursor moved
    virtual void StateChanged(TDataSet&) {}
    virtual void FieldChanged(TDataSet&, TField&) {}            // a field of the record being edited
    virtual void DataSetDestroyed(TDataSet&) {}                 // forget the dataset
};

class TDataSet {
public:
    using TDataSetNotifyEvent = std::function<void(TDataSet& dataset)>;
    using TFilterRecordEvent = std::function<void(TDataSet& dataset, bool& accept)>;

    TDataSet();
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    QString Name;

    // ---- structure
    TFieldDefs& FieldDefs() { return FFieldDefs; }
    const TFieldDefs& FieldDefs() const { return FFieldDefs; }
    TFields& Fields() { return FFields; }
    const TFields& Fields() const { return FFields; }
    int FieldCount() const { return FFields.Count(); }
    TField* FindField(const QString& name) const { return FFields.FindField(name); }
    TField& FieldByName(const QString& name) const { return FFields.FieldByName(name); }
    // Creates a persistent field (the dataset must be closed). Data fields take their column from
    // the field definition of the same name when the dataset opens.
    TField& CreateField(const QString& name, TFieldType type, int size = 0,
                        TFieldKind kind = TFieldKind::fkData);
    // True when the fields were made from the definitions at Open (they go away at Close).
    bool DefaultFields() const { return FDefaultFields; }
    // Reads the field definitions from the storage without opening (FieldDefs().Updated then true).
    void UpdateFieldDefs();

    // ---- opening
    void Open();
    void Close();
    bool Active() const { return FState != TDataSetState::dsInactive; }
    void SetActive(bool value) { value ? Open() : Close(); }
    TDataSetState State() const { return FState; }
    // Reads the records again (a query runs again; BeforeRefresh, AfterRefresh), staying on the
    // same record number as far as there are records.
    void Refresh();

    // ---- cursor
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    // Returns the number of records actually moved (negative backwards).
    int MoveBy(int distance);
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    bool IsEmpty();
    // Number of records (a subclass reading on demand reads the rest first).
    int RecordCount();
    // Reading on demand, for views that read as they are scrolled: the records read so far, whether
    // the storage may have more, and reading up to `count` more (count <= 0: all the rest). The
    // observers hear of the records read as one insertion at the end. FetchRecords returns the
    // number of visible records added.
    int FetchedRecordCount() const { return Active() ? ViewCount() : 0; }
    bool CanFetchMore() const { return Active() && !FFetchedAll; }
    int FetchRecords(int count);
    // 1-based number of the current record; 0 when empty or closed.
    int RecNo() const;
    void SetRecNo(int value);

    TBookmark GetBookmark() const;
    TBookmark Bookmark() const { return GetBookmark(); }
    // Raises "Registro não encontrado" when the record is gone.
    void GotoBookmark(const TBookmark& bookmark);
    void SetBookmark(const TBookmark& bookmark) { GotoBookmark(bookmark); }
    bool BookmarkValid(const TBookmark& bookmark);
    void FreeBookmark(TBookmark& bookmark) { bookmark = TBookmark(); }
    // <0, 0, >0 by position; an empty bookmark comes first.
    int CompareBookmarks(const TBookmark& a, const TBookmark& b);

    // Finds the first record whose key fields (";"-separated) hold the values (one value, or a
    // QVariantList with one per field) and makes it current. loCaseInsensitive and
    // loPartialKey (value is a prefix) apply to text fields. A null value matches a null field.
    bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options = {});
    // The result fields (";"-separated; several give a QVariantList) of the first record whose key
    // fields hold the values, without moving; null when there is none.
    QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields);

    // ---- editing
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    // Appends a record with the values in field order (null for missing ones) and posts it; on a
    // refused value or Post the record stays in insert state, as after a failed Post.
    void AppendRecord(const QVariantList& values);
    // Posts a pending edit when it changed anything, else cancels it.
    void CheckBrowseMode();
    // True when a field of the record being edited was changed.
    bool Modified() const { return FModified; }
    bool CanModify() const { return !ReadOnly && CanModifyStorage(); }
    bool ReadOnly = false;
    // Calculated fields are computed again after every field change while editing.
    bool AutoCalcFields = true;

    // ---- filtering (records for which OnFilterRecord answers false are hidden while Filtered)
    bool Filtered() const { return FFiltered; }
    void SetFiltered(bool value);
    TFilterRecordEvent OnFilterRecord;
    // Applies a changed OnFilterRecord again (while filtered).
    void Resync();

    // ---- controls
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }
    void AddObserver(TDataSetObserver* observer);
    void RemoveObserver(TDataSetObserver* observer);

    // ---- reading any record without moving (for views): the value and the text of a field in
    // the record at a 0-based position. Calculated fields of that record are computed for it.
    QVariant ValueAt(int position, TField& field);
    QString DisplayTextAt(int position, TField& field);
    // Runs `read` with the fields showing the record at `position` (from 0) instead of the current
    // one, without moving the cursor or telling the observers. False when there is no such record.
    bool ReadRecordAt(int position, const std::function<void()>& read);

    // ---- events, each called when assigned
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeRefresh, AfterRefresh;
    TDataSetNotifyEvent OnNewRecord, OnCalcFields;

protected:
    struct TRecord {
        std::int64_t Id = 0;
        std::vector<QVariant> Values; // one per field definition
    };

    // Storage hooks.
    // Completes FieldDefs (when they come from the storage) and prepares the records; may add them.
    virtual void InternalOpen() = 0;
    // Reads FieldDefs from the storage without opening (a query describes its statement).
    virtual void InternalInitFieldDefs() {}
    virtual void InternalClose() = 0;
    // Adds the next record(s) with AddRecord; false when the storage has no more.
    virtual bool InternalFetch() { return false; }
    // Writes the record being posted (values in field definition order; the hook may change
    // them, e.g. a generated key). old is the stored record when editing, nullptr when inserting.
    virtual void InternalPost(std::vector<QVariant>& values, const TRecord* old) {}
    virtual void InternalDelete(const TRecord& record) {}
    // Reads the records again (the base keeps them as they are).
    virtual void InternalRefresh() {}
    virtual bool CanModifyStorage() const { return true; }

    // Adds a record at the end of the stored records (while fetching or opening).
    void AddRecord(std::vector<QVariant> values);
    // Reads every record the storage still has (announced as one insertion).
    void FetchAll();
    // Drops every stored record (the subclass calls it on close or when emptying).
    void ClearRecords();
    std::size_t StoredRecordCount() const { return FRecords.size(); }
    const TRecord& StoredRecord(std::size_t index) const { return FRecords[index]; }
    // Checks the dataset is open / closed.
    void CheckActive() const;
    void CheckInactive() const;
    // A reset of the observers around many changes: NotifyAboutToReset before, NotifyReset after
    // (always paired; nested pairs send one reset).
    void NotifyAboutToReset();
    void NotifyReset();

private:
    friend class TField;
    friend class TFields;
    struct TLocateKey;
    class TResetScope;

    const QVariant& FieldData(const TField& field) const;
    void SetFieldData(TField& field, const QVariant& value);
    QVariant FieldOldData(const TField& field) const;

    void BindFields();
    void UnbindFields();
    int ViewCount() const { return FFiltered ? int(FView.size()) : int(FRecords.size()); }
    std::size_t RowOf(int position) const { return FFiltered ? std::size_t(FView[std::size_t(position)]) : std::size_t(position); }
    class TFetchScope;
    bool FetchMore(int steps);
    bool EnsurePosition(int position);
    bool PassesFilter(const TRecord& record);
    void BuildView();
    int PositionOfId(std::int64_t id);
    void SetCurrent(int position);
    void CalculateFields(const QVariant* data, std::vector<QVariant>& calc);
    void CalcCurrent();
    void DoInsert(bool append);
    void SetState(TDataSetState state);
    void Fire(const TDataSetNotifyEvent& event) { if (event) event(*this); }
    void CheckEditing(const TField& field) const;
    bool MatchRecord(const TRecord& record, const std::vector<TLocateKey>& keys, TLocateOptions options);
    int FindRecord(const QString& keyFields, const QVariant& keyValues, TLocateOptions options);
    template <typename F> void Notify(F&& f);

    TFieldDefs FFieldDefs;
    TFields FFields;
    bool FDefaultFields = false;
    int FCalcCount = 0;

    std::vector<TRecord> FRecords;
    std::vector<int> FView;        // visible record indexes while filtered
    std::int64_t FNextId = 1;
    bool FFetchedAll = true;
    bool FFetching = false;        // records being read: announced together afterwards

    TDataSetState FState = TDataSetState::dsInactive;
    int FCurrent = -1;             // position of the current record, -1 when empty
    bool FBof = true;
    bool FEof = true;
    bool FFiltered = false;
    bool FModified = false;

    std::vector<QVariant> FCalcValues;  // calculated fields of the current record
    std::vector<QVariant> FEditData;    // the record being edited or inserted
    std::vector<QVariant> FEditCalc;
    int FInsertPosition = -1;           // where the record being inserted goes

    // Temporary record context (calculating fields, filtering, reading another record).
    // Points at the values buffer, not at the record: the buffer stays put when the records move.
    const QVariant* FTempData = nullptr;
    std::vector<QVariant>* FTempCalc = nullptr;
    TField* FValidating = nullptr;
    const QVariant* FValidatingValue = nullptr;

    int FResetDepth = 0;
    int FDisableCount = 0;
    bool FPendingNotify = false;
    std::vector<TDataSetObserver*> FObservers;
};

// Links a dataset to controls (the screens' data source): passes the dataset's changes on.
class TDataSource : public TDataSetObserver {
public:
    using TNotifyEvent = std::function<void(TDataSource& sender)>;
    using TDataChangeEvent = std::function<void(TDataSource& sender, TField* field)>;

    TDataSource() = default;
    explicit TDataSource(TDataSet* dataset) { SetDataSet(dataset); }
    ~TDataSource() override;
    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataset);
    TDataSetState State() const;
    bool Enabled = true;

    TNotifyEvent OnStateChange;
    TDataChangeEvent OnDataChange; // the record changed (field nullptr) or one field changed

    void StateChanged(TDataSet&) override;
    void DataSetReset(TDataSet&) override;
    void ActiveRecordChanged(TDataSet&) override;
    void RecordChanged(TDataSet&, int) override;
    void FieldChanged(TDataSet&, TField& field) override;
    void DataSetDestroyed(TDataSet&) override { FDataSet = nullptr; }

private:
    TDataSet* FDataSet = nullptr;
};

// Texts of the dataset errors.
namespace messages {
QString FieldNotFound(const QString& name);        // "Campo 'X' não encontrado"
QString FieldRequired(const QString& name);        // "Campo 'X' deve ter um valor"
QString InvalidValue(const QString& value, const QString& field);
QString FieldReadOnly(const QString& name);
QString NotEditing();
QString DataSetClosed();
QString DataSetOpen();
QString DataSetEmpty();
QString DataSetReadOnly();
QString RecordNotFound();
} // namespace messages

} // namespace platform::data
