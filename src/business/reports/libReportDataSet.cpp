#include "business/reports/libReportDataSet.h"

#include "platform/base/Exceptions.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

namespace ordavo {

namespace {

platform::data::TField& Require(platform::data::TDataSet* ds, const QString& name)
{
    platform::data::TField* f = ds ? ds->FindField(name) : nullptr;
    if (!f) throw platform::Exception(QStringLiteral("Campo não encontrado: ") + name);
    return *f;
}

} // namespace

void TOvReportDataSet::First()
{
    if (FDataSet && FDataSet->Active()) FDataSet->First();
}

void TOvReportDataSet::Next()
{
    if (FDataSet && FDataSet->Active()) FDataSet->Next();
}

bool TOvReportDataSet::Eof() const
{
    return !FDataSet || !FDataSet->Active() || FDataSet->Eof();
}

int TOvReportDataSet::RecNo() const
{
    return Eof() ? 0 : FDataSet->RecNo();
}

bool TOvReportDataSet::HasField(const QString& name) const
{
    return FDataSet && FDataSet->FindField(name);
}

QString TOvReportDataSet::FieldText(const QString& name) const
{
    return Require(FDataSet, name).DisplayText();
}

QVariant TOvReportDataSet::FieldValue(const QString& name) const
{
    return Require(FDataSet, name).AsVariant();
}

} // namespace ordavo
