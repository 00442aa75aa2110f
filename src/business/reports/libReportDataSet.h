#pragma once
// The report engine's record source over a dataset: the report walks the dataset's cursor and
// prints its fields' display texts.
#include "platform/report/ReportDataSource.h"

namespace platform::data {
class TDataSet;
}

namespace ordavo {

class TOvReportDataSet : public platform::report::TReportDataSource {
public:
    explicit TOvReportDataSet(platform::data::TDataSet* dataset) : FDataSet(dataset) {}
    platform::data::TDataSet* DataSet() const { return FDataSet; }

    void First() override;
    void Next() override;
    bool Eof() const override;
    int RecNo() const override;
    bool HasField(const QString& name) const override;
    QString FieldText(const QString& name) const override;
    QVariant FieldValue(const QString& name) const override;

private:
    platform::data::TDataSet* FDataSet;
};

} // namespace ordavo
