#include "platform/report/ReportDataSource.h"

#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"

#include <QDate>
#include <QDateTime>

namespace platform::report {

namespace {

[[noreturn]] void NoField(const QString& name)
{
    throw Exception(QStringLiteral("Campo não encontrado: ") + name);
}

} // namespace

TReportMemoryDataSource::TReportMemoryDataSource(const QStringList& fieldNames) : FFields(fieldNames) {}

void TReportMemoryDataSource::AppendRow(const QVariantList& values)
{
    QVariantList row = values;
    while (row.size() < FFields.size()) row.append(QVariant());
    FRows.push_back(row);
}

void TReportMemoryDataSource::SetDisplayMask(const QString& field, const QString& mask)
{
    FMasks[Require(field)] = mask;
}

void TReportMemoryDataSource::Next()
{
    if (FRow < int(FRows.size())) ++FRow;
}

int TReportMemoryDataSource::IndexOf(const QString& name) const
{
    for (int i = 0; i < FFields.size(); ++i)
        if (FFields[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int TReportMemoryDataSource::Require(const QString& name) const
{
    const int i = IndexOf(name);
    if (i < 0) NoField(name);
    return i;
}

QVariant TReportMemoryDataSource::FieldValue(const QString& name) const
{
    const int i = Require(name);
    if (Eof()) return QVariant();
    return FRows[size_t(FRow)][i];
}

QString TReportMemoryDataSource::FieldText(const QString& name) const
{
    const int i = Require(name);
    if (Eof()) return QString();
    const QVariant& v = FRows[size_t(FRow)][i];
    if (v.isNull()) return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const auto mask = FMasks.find(i);
        if (mask != FMasks.end()) return FormatFloat(mask->second, v.toDouble());
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return FloatToStr(v.toDouble());
        return v.toString();
    }
    case QMetaType::QDate: return DateToStr(v.toDate());
    case QMetaType::QDateTime: return DateTimeToStr(v.toDateTime());
    default: return v.toString();
    }
}

QString TReportCountDataSource::FieldText(const QString& name) const { NoField(name); }
QVariant TReportCountDataSource::FieldValue(const QString& name) const { NoField(name); }

} // namespace platform::report
