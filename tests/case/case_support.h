#pragma once
// Helpers of the case tests: fixture paths, a data object over two memory datasets, a database
// manager answering from memory, and a throw-away installation with dialogs answered.
#include "case/libCase.h"
#include "support/temp_install.h"
#include "ui/libForms.h"

#include <QVariantList>
#include <functional>
#include "support/test_paths.h"

namespace casetest {

inline QString Fixture(const QString& name)
{
    return testsupport::SourceDir() + QStringLiteral("/tests/fixtures/case/") + name;
}

struct Column {
    QString Name;
    platform::data::TFieldType Type;
    int Size = 0;
};

inline void DefineColumns(platform::data::TMemDataset& dataset, const std::vector<Column>& columns)
{
    for (const Column& c : columns) dataset.FieldDefs().Add(c.Name, c.Type, c.Size);
    for (int i = 0; i < dataset.FieldDefs().Count(); ++i) dataset.FieldDefs()[i].CreateField(dataset);
    dataset.CreateTable();
}

// The read dataset lists the records; Edit and Append copy into the write dataset, Post copies
// back.
class MemDataObject : public ordavo::TCaseDataObject {
public:
    explicit MemDataObject(const std::vector<Column>& columns)
    {
        DefineColumns(Read, columns);
        DefineColumns(Write, columns);
    }
    platform::data::TDataSet* ReadDataset() const override { return const_cast<platform::data::TMemDataset*>(&Read); }
    platform::data::TDataSet* WriteDataset() const override { return const_cast<platform::data::TMemDataset*>(&Write); }
    int State() const override { return FState; }
    bool Open() override
    {
        Read.Open();
        Write.Open();
        return true;
    }
    bool Append() override
    {
        Write.EmptyDataSet();
        Write.Append();
        FInserting = true;
        FState = 1;
        return true;
    }
    bool Edit() override
    {
        if (Read.IsEmpty()) return false;
        Write.EmptyDataSet();
        Write.Append();
        for (auto& f : Read.Fields()) Write.FieldByName(f->FieldName()).SetAsVariant(f->AsVariant());
        FInserting = false;
        FState = 1;
        return true;
    }
    void Post() override
    {
        Write.Post();
        if (FInserting) Read.Append();
        else Read.Edit();
        for (auto& f : Write.Fields()) Read.FieldByName(f->FieldName()).SetAsVariant(f->AsVariant());
        Read.Post();
        FState = 0;
    }
    void Cancel() override
    {
        Write.Cancel();
        FState = 0;
    }

    platform::data::TMemDataset Read, Write;

private:
    int FState = 0;
    bool FInserting = false;
};

// A table in memory: text columns of 100 characters, one row per value list.
inline std::unique_ptr<platform::data::TDataSet> Table(const QStringList& columns, const QList<QVariantList>& rows)
{
    auto t = std::make_unique<platform::data::TMemDataset>();
    for (const QString& c : columns) t->FieldDefs().Add(c, platform::data::TFieldType::ftString, 100);
    t->CreateTable();
    t->Open();
    for (const QVariantList& row : rows) t->AppendRecord(row);
    t->First();
    return t;
}

class FakeManager : public ordavo::TCaseManager {
public:
    std::unique_ptr<platform::data::TDataSet> OpenQuery(const QString& sql) override
    {
        Sql << sql;
        if (Answer) return Answer(sql);
        return Table({QStringLiteral("X")}, {});
    }
    void ExecuteSQL(const QString& sql) override { Sql << sql; }

    QStringList Sql;
    std::function<std::unique_ptr<platform::data::TDataSet>(const QString& sql)> Answer;
};

// The folders under a temporary root, error entries collected in `errors`, dialogs answered and
// recorded.
class CaseInstall : public testsupport::TempInstall {
protected:
    void SetUp() override
    {
        testsupport::TempInstall::SetUp();
        ordavo::DialogTestBegin();
    }
    void TearDown() override
    {
        ordavo::DialogTestEnd();
        ordavo::DisplayModeText.clear();
        ordavo::LookupLimit = 4000;
        testsupport::TempInstall::TearDown();
    }
    // Messages of the message boxes shown so far.
    static QStringList Dialogs()
    {
        QStringList result;
        for (const auto& d : ordavo::DialogTestShown()) result << d.Message;
        return result;
    }
};

} // namespace casetest
