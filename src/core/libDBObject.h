#pragma once
// TOvDataObject (unit libDB): reading and editing the records of one table through two datasets
// side by side: a read-only query listing the records of a SELECT (the read dataset, shown in
// grids) and a memory dataset holding the one record being inserted or edited (the write dataset,
// bound to the edit controls). Saving builds its own INSERT / UPDATE OR INSERT / UPDATE from the
// fields that changed, runs it with bound parameters through the database manager and brings the
// read dataset up to date so that the saved record is shown and current. Deleting runs a DELETE by
// key.
//
// Edit and Post raise their errors to the caller; the other operations report them to the trace
// facility and return false, 0 or none. A write the database refuses raises from Post and leaves
// the record in edit state with the user's values (cancel or correct and post again).
#include "core/libDBManager.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemDataset.h"
#include "platform/data/SQLQuery.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace ordavo {

class TOvDataObject {
public:
    using TDataSetNotifyEvent = std::function<void(platform::data::TDataSet& dataset)>;

    TOvDataObject();
    ~TOvDataObject();
    TOvDataObject(const TOvDataObject&) = delete;
    TOvDataObject& operator=(const TOvDataObject&) = delete;

    // ---- events (each called when assigned; the dataset passed is given per operation)
    TDataSetNotifyEvent AfterCancel, AfterClose, AfterDelete, AfterEdit, AfterInsert, AfterOpen, AfterPost,
        AfterRefresh, AfterScroll, BeforeCancel, BeforeClose, BeforeDelete, BeforeEdit, BeforeInsert, BeforeOpen,
        BeforePost, BeforeRefresh, BeforeScroll, OnCalcFields;

    bool ProtectKey = false;  // refuse saving an edited record whose key changed
    int State = 0;            // 0 browsing, 1 inserting or editing

    std::unique_ptr<platform::data::TSQLQuery> ReadDataset;
    std::unique_ptr<platform::data::TMemDataset> WriteDataset;
    std::unique_ptr<platform::data::TDataSource> ReadSource;
    std::unique_ptr<platform::data::TDataSource> WriteSource;

    QStringList FieldList;     // the table's columns that saving may write
    QStringList KeyFieldList;  // the primary key columns
    TOvAbstractManager* Manager = nullptr;  // not owned
    QString SqlText;           // the read SELECT; its first table after FROM is the table written

    bool DatasetsCreated = false;
    bool WriteFieldsReady = false;
    bool Inserting = false;
    bool EditReady = false;
    QString LastRefreshCondition;
    QStringList CachedNames;
    QStringList CachedValues;
    bool NoRefresh = false;      // saving and deleting leave the read dataset alone
    bool WriteAllFields = false; // the next save writes every field of FieldList

    // ---- structure
    // The read query (through the manager, read only, fields created), the write dataset with
    // the same fields, and their data sources. False on failure.
    bool CreateDatasets();
    bool UpdateFieldList();

    // ---- browsing (the read dataset)
    bool Active();
    bool Open();
    bool Close();
    void Next();
    void Prior();
    void First();
    void Last();
    bool Eof();  // the read dataset's end of data
    int RecordCount();
    int RecNo();
    void EnableControls();
    void DisableControls();
    // The write dataset while a record is being edited or inserted, else the read dataset.
    platform::data::TDataSet* Dataset();
    // The field of that name in Dataset(); nullptr when there is none.
    platform::data::TField* FieldByName(const QString& name);
    QString GetSql();
    // Sets the read SQL (reopened only when it was open).
    void SetSql(const QString& sql);
    void Reopen();
    bool Locate(const QString& names, const QVariant& values, platform::data::TLocateOptions options = {});

    // ---- editing
    // A new empty record in the write dataset; false while already editing or when the read
    // dataset cannot be edited (reported).
    bool Append();
    // The read dataset's current record copied into the write dataset. False while already
    // editing or on an empty list ("Nenhum registro para manipular!" shown); raises otherwise.
    bool Edit();
    // Saves the record (see the class comment). Raises; silent abort when not editing.
    void Post();
    bool Cancel();
    // Deletes the read dataset's current record in the database; silent abort while editing.
    // False when nothing was deleted.
    bool Delete();
    bool RefreshRow();

    // ---- helpers
    bool CopyReadToWrite();
    // The key condition of the read dataset's current record: "K = 'v' AND ...".
    QString GetSQLKey();
    void CacheFields(bool emptyValues);
    bool FieldChanged(const QString& name);
    bool KeyFieldChanged();

private:
    void CheckDatasets() const;
    // The read dataset is open and has keys; with needRecord also a current record. Raises, or
    // answers false when silent; an empty list answers false (with the dialog unless silent).
    bool CheckEditable(bool needRecord, bool silent);
    void ResetWriteRecord();
    void WriteToDatabase();
    void DeleteInDatabase(bool& deleted);
    void Fire(const TDataSetNotifyEvent& event, platform::data::TDataSet* dataset)
    {
        if (event && dataset) event(*dataset);
    }
    QStringList FKeyTexts;
    QVariantList FKeyValues;
};

} // namespace ordavo
