#pragma once
// The record source a report reads: a forward cursor with field values and their display texts.
// A report never owns its sources; an adapter over a dataset, a memory table or a plain record
// counter (for reports whose bands fill themselves from the current record number) all fit.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <map>
#include <vector>

namespace platform::report {

class TReportDataSource {
public:
    virtual ~TReportDataSource() = default;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    // 1-based number of the current record (0 before the first one).
    virtual int RecNo() const = 0;
    // Field names compare case-insensitively. Unknown names raise platform::Exception
    // ("Campo não encontrado: " + name).
    virtual bool HasField(const QString& name) const = 0;
    // What a bound control prints: the field's display text.
    virtual QString FieldText(const QString& name) const = 0;
    // The value: an invalid (null) QVariant for a null field.
    virtual QVariant FieldValue(const QString& name) const = 0;
    bool FieldIsNull(const QString& name) const { return FieldValue(name).isNull(); }
};

// Rows kept in memory. Display texts: strings as they stand, numbers in the regional format
// (FloatToStr, or the field's display mask when one is set), dates in the short date format,
// null as an empty text.
class TReportMemoryDataSource : public TReportDataSource {
public:
    explicit TReportMemoryDataSource(const QStringList& fieldNames);
    void AppendRow(const QVariantList& values);
    void SetDisplayMask(const QString& field, const QString& mask);
    int RecordCount() const { return int(FRows.size()); }

    void First() override { FRow = 0; }
    void Next() override;
    bool Eof() const override { return FRow >= int(FRows.size()); }
    int RecNo() const override { return Eof() ? 0 : FRow + 1; }
    bool HasField(const QString& name) const override { return IndexOf(name) >= 0; }
    QString FieldText(const QString& name) const override;
    QVariant FieldValue(const QString& name) const override;

private:
    int IndexOf(const QString& name) const;
    int Require(const QString& name) const;
    QStringList FFields;
    std::vector<QVariantList> FRows;
    std::map<int, QString> FMasks;
    int FRow = 0;
};

// A source of Count records without fields: the bands' print hooks fill themselves from RecNo.
class TReportCountDataSource : public TReportDataSource {
public:
    explicit TReportCountDataSource(int count) : FCount(count) {}
    void First() override { FRow = 0; }
    void Next() override { if (FRow < FCount) ++FRow; }
    bool Eof() const override { return FRow >= FCount; }
    int RecNo() const override { return Eof() ? 0 : FRow + 1; }
    bool HasField(const QString&) const override { return false; }
    QString FieldText(const QString& name) const override;
    QVariant FieldValue(const QString& name) const override;

private:
    int FCount;
    int FRow = 0;
};

} // namespace platform::report
