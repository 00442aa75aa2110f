#pragma once
// The data object of a case: its read dataset (the list of records) and its write dataset (the
// record being inserted or edited), over the database layer's data object.
#include "core/libDBObject.h"
#include "platform/data/DataSet.h"

#include <QString>
#include <utility>

namespace ordavo {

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
    // The batch switch: while on, a post does not read the saved row again. Gives the old state.
    virtual bool SetBatch(bool on) { return !on; }
    // The data source over the read dataset (none without one).
    virtual platform::data::TDataSource* ReadSource() const { return nullptr; }

    // The read dataset is open.
    bool Active() const;
    // The write dataset while a record is being inserted or edited, else the read dataset.
    platform::data::TDataSet* Dataset() const;
    // The field of that name in Dataset(); none when there is none.
    platform::data::TField* FieldByName(const QString& name) const;
    // A record is being inserted or edited (State 1 and the write dataset in edit or insert).
    bool Editing() const;
    // The record in the write dataset is a new one, not yet stored.
    virtual bool Inserting() const;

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
    bool SetBatch(bool on) override { return std::exchange(Object.NoRefresh, on); }
    platform::data::TDataSource* ReadSource() const override { return Object.ReadSource.get(); }
    // An edited record is copied into the write dataset as an inserted row: the data object
    // knows which of the two it is.
    bool Inserting() const override { return Object.State == 1 && Object.Inserting; }
};

} // namespace ordavo
