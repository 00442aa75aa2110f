#include "platform/data/MemDataset.h"

namespace platform::data {

QStringList TMemDataset::Layout() const
{
    QStringList r;
    for (int i = 0; i < FieldDefs().Count(); ++i) {
        const TFieldDef& d = FieldDefs()[i];
        r << QStringLiteral("%1:%2:%3").arg(d.Name.toUpper()).arg(int(d.DataType)).arg(d.Size);
    }
    return r;
}

void TMemDataset::InternalOpen()
{
    // Without definitions the table is made from the persistent data fields.
    if (FieldDefs().Count() == 0) {
        for (const auto& f : Fields())
            if (f->FieldKind() == TFieldKind::fkData)
                FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), f->Required);
    }
    FieldDefs().Updated = true;
    const QStringList layout = Layout();
    if (layout != FTableLayout) {
        ClearRecords();
        FTableLayout = layout;
    }
}

void TMemDataset::CreateTable()
{
    Close();
    ClearRecords();
    FTableLayout = Layout();
}

void TMemDataset::EmptyDataSet()
{
    if (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert) Cancel();
    ClearRecords();
}

void TMemDataset::CopyFromDataSet(TDataSet& source, bool copyData)
{
    Close();
    Fields().Clear();
    FieldDefs().Clear();
    std::vector<TField*> sourceFields;
    for (const auto& f : source.Fields()) {
        FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), f->Required);
        sourceFields.push_back(f.get());
    }
    CreateTable();
    if (copyData && source.Active()) {
        const int count = source.RecordCount();
        for (int p = 0; p < count; ++p) {
            std::vector<QVariant> values;
            values.reserve(sourceFields.size());
            for (TField* f : sourceFields) values.push_back(source.ValueAt(p, *f));
            AddRecord(std::move(values));
        }
    }
    Open();
}

} // namespace platform::data
