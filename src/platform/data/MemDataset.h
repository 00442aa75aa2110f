#pragma once
// The in-memory dataset: a scratch table defined in code (FieldDefs, or persistent fields), filled
// and edited like any dataset. Its records stay across Close and Open as long as the field
// definitions do not change.
#include "platform/data/DataSet.h"

namespace platform::data {

class TMemDataset : public TDataSet {
public:
    TMemDataset() = default;
    ~TMemDataset() override = default;

    // Makes the table from the field definitions, without records (the dataset is closed first).
    void CreateTable();
    // Deletes every record (a pending edit is dropped); the dataset stays open or closed, its
    // fields and definitions stay.
    void EmptyDataSet();
    // Closes, takes the source's fields (name, type, size, required; calculated fields become data
    // fields) as field definitions, opens, and with copyData also its records, without moving the
    // source's cursor. No dataset events fire for the copied records.
    void CopyFromDataSet(TDataSet& source, bool copyData = true);

protected:
    void InternalOpen() override;
    void InternalClose() override {}

private:
    // The definitions the stored records were made for ("NAME:type:size" per column).
    QStringList Layout() const;
    QStringList FTableLayout;
};

} // namespace platform::data
