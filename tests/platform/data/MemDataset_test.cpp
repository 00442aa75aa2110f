#include "platform/base/Exceptions.h"
#include "platform/data/MemDataset.h"

#include <gtest/gtest.h>

using namespace platform::data;

namespace {

std::unique_ptr<TMemDataset> MakeScratch()
{
    auto ds = std::make_unique<TMemDataset>();
    ds->FieldDefs().Add(u"COD"_qs, TFieldType::ftInteger);
    ds->FieldDefs().Add(u"DESCR"_qs, TFieldType::ftString, 40);
    ds->Open();
    for (int i = 1; i <= 3; ++i) ds->AppendRecord({i, u"item %1"_qs.arg(i)});
    return ds;
}

// A dataset that reads its records in steps of two, as a query fetching from a server.
class TSteppedDataSet : public TDataSet {
public:
    int total = 7;
    int failAt = 0; // the fetch that raises (0: none)
    int fetches = 0;
    int deleted = 0;
    std::vector<std::vector<QVariant>> posted;

protected:
    void InternalInitFieldDefs() override
    {
        FieldDefs().Clear();
        FieldDefs().Add(u"N"_qs, TFieldType::ftInteger);
    }
    void InternalOpen() override
    {
        InternalInitFieldDefs();
        FNext = 1;
    }
    void InternalClose() override { ClearRecords(); }
    bool InternalFetch() override
    {
        if (++fetches == failAt) throw platform::Exception(u"conexão perdida"_qs);
        for (int i = 0; i < 2 && FNext <= total; ++i) AddRecord({QVariant(FNext++)});
        return FNext <= total;
    }
    void InternalPost(std::vector<QVariant>& values, const TRecord*) override { posted.push_back(values); }
    void InternalDelete(const TRecord&) override { ++deleted; }

private:
    int FNext = 1;
};

} // namespace

TEST(MemDataset, RecordsStayAcrossCloseAndGoWithANewLayout)
{
    auto ds = MakeScratch();
    ds->Close();
    ds->Open();
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(ds->FieldByName(u"DESCR"_qs).AsString(), u"item 1"_qs);

    ds->EmptyDataSet();
    EXPECT_TRUE(ds->Active());
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_EQ(ds->FieldCount(), 2);
    ds->AppendRecord({9, u"nove"_qs});
    ds->Close();
    ds->FieldDefs().Add(u"EXTRA"_qs, TFieldType::ftFloat);
    ds->Open();
    EXPECT_EQ(ds->FieldCount(), 3);
    EXPECT_EQ(ds->RecordCount(), 0);

    ds->AppendRecord({1, u"um"_qs, 1.5});
    ds->CreateTable();
    EXPECT_FALSE(ds->Active());
    ds->Open();
    EXPECT_EQ(ds->RecordCount(), 0);

    // Emptying while editing drops the edit.
    ds->Append();
    ds->FieldByName(u"COD"_qs).SetAsInteger(1);
    ds->EmptyDataSet();
    EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(ds->RecordCount(), 0);
}

TEST(MemDataset, PersistentFieldsMakeTheTable)
{
    TMemDataset ds;
    ds.CreateField(u"CHAVE"_qs, TFieldType::ftString, 36).Required = true;
    ds.CreateField(u"CALC"_qs, TFieldType::ftString, 10, TFieldKind::fkCalculated);
    ds.Open();
    EXPECT_EQ(ds.FieldDefs().Count(), 1);
    EXPECT_FALSE(ds.DefaultFields());
    ds.Edit(); // empty: inserts
    EXPECT_EQ(ds.State(), TDataSetState::dsInsert);
    EXPECT_THROW(ds.Post(), platform::Exception);
    ds.FieldByName(u"CHAVE"_qs).SetAsString(u"abc"_qs);
    ds.Post();
    ds.Close();
    EXPECT_EQ(ds.FieldCount(), 2); // persistent fields stay
}

TEST(MemDataset, CopyFromDataSetTakesFieldsAndRecordsWithoutMovingTheSource)
{
    auto source = MakeScratch();
    source->Close();
    TField& calc = source->CreateField(u"DOBRO"_qs, TFieldType::ftInteger, 0, TFieldKind::fkCalculated);
    source->FieldDefs()[0].CreateField(*source);
    source->FieldDefs()[1].CreateField(*source);
    source->OnCalcFields = [&](TDataSet& d) { calc.SetAsInteger(d.FieldByName(u"COD"_qs).AsInteger() * 2); };
    source->Open();
    source->SetRecNo(2);
    int scrolls = 0;
    source->AfterScroll = [&](TDataSet&) { ++scrolls; };

    TMemDataset copy;
    copy.CopyFromDataSet(*source);
    EXPECT_EQ(source->RecNo(), 2);
    EXPECT_EQ(scrolls, 0);
    ASSERT_EQ(copy.FieldCount(), 3);
    EXPECT_EQ(copy.Fields()[0].FieldName(), u"DOBRO"_qs);
    EXPECT_EQ(copy.Fields()[0].FieldKind(), TFieldKind::fkData);
    EXPECT_EQ(copy.FieldByName(u"DESCR"_qs).Size(), 40);
    EXPECT_EQ(copy.RecordCount(), 3);
    copy.Last();
    EXPECT_EQ(copy.FieldByName(u"DOBRO"_qs).AsInteger(), 6);
    EXPECT_EQ(copy.FieldByName(u"DESCR"_qs).AsString(), u"item 3"_qs);

    TMemDataset structure;
    structure.CopyFromDataSet(*source, false);
    EXPECT_TRUE(structure.Active());
    EXPECT_EQ(structure.FieldCount(), 3);
    EXPECT_TRUE(structure.IsEmpty());
}

TEST(DataSetStorage, RecordsAreFetchedOnDemand)
{
    TSteppedDataSet ds;
    ds.Open();
    EXPECT_EQ(ds.fetches, 1);
    EXPECT_EQ(ds.FieldByName(u"N"_qs).AsInteger(), 1);
    ds.Next();
    ds.Next(); // needs the second step
    EXPECT_EQ(ds.fetches, 2);
    EXPECT_EQ(ds.FieldByName(u"N"_qs).AsInteger(), 3);
    EXPECT_TRUE(ds.Locate(u"N"_qs, 6));
    EXPECT_EQ(ds.fetches, 3);
    EXPECT_EQ(ds.RecordCount(), 7);
    int n = 0;
    for (ds.First(); !ds.Eof(); ds.Next()) ++n;
    EXPECT_EQ(n, 7);

    ds.Close();
    ds.total = 3;
    ds.Open();
    ds.Last();
    EXPECT_EQ(ds.RecNo(), 3);
    ds.Append();
    ds.FieldByName(u"N"_qs).SetAsInteger(10);
    ds.Post();
    ASSERT_EQ(ds.posted.size(), 1u);
    EXPECT_EQ(ds.posted[0][0].toInt(), 10);
    EXPECT_EQ(ds.RecordCount(), 4);
    ds.Delete();
    EXPECT_EQ(ds.deleted, 1);
    EXPECT_EQ(ds.RecordCount(), 3);
    ds.Close();
    EXPECT_EQ(ds.FieldCount(), 0);
}

TEST(DataSetStorage, AFailedFirstReadLeavesTheDataSetClosed)
{
    struct TResets : TDataSetObserver {
        int about = 0, done = 0;
        void DataSetAboutToReset(TDataSet&) override { ++about; }
        void DataSetReset(TDataSet&) override { ++done; }
    } resets;
    TSteppedDataSet ds;
    ds.AddObserver(&resets);
    ds.failAt = 1;
    EXPECT_THROW(ds.Open(), platform::Exception);
    EXPECT_FALSE(ds.Active());
    EXPECT_EQ(ds.FieldCount(), 0);
    EXPECT_EQ(resets.about, resets.done);

    // Definitions without opening, then persistent fields from them.
    ds.UpdateFieldDefs();
    EXPECT_TRUE(ds.FieldDefs().Updated);
    ASSERT_EQ(ds.FieldDefs().Count(), 1);
    ds.FieldDefs()[0].CreateField(ds);
    ds.failAt = 0;
    ds.Open();
    ds.Refresh(); // one reset, however the storage reads again
    EXPECT_EQ(resets.about, resets.done);
    EXPECT_FALSE(ds.DefaultFields());
    ds.Last();
    EXPECT_EQ(ds.FieldByName(u"N"_qs).AsInteger(), 7);
    ds.RemoveObserver(&resets);
}

// Reading on demand for views: what was read so far, reading a number more, and each read reaching
// the observers as one insertion however many steps it took (also when a step fails).
TEST(DataSetStorage, ReadsForViewsReachTheObserversAsOneInsertion)
{
    struct TInserts : TDataSetObserver {
        std::vector<std::pair<int, int>> seen;
        int about = 0;
        void RecordsAboutToBeInserted(TDataSet&, int, int) override { ++about; }
        void RecordsInserted(TDataSet&, int first, int count) override { seen.emplace_back(first, count); }
    } inserts;
    TSteppedDataSet ds;
    ds.total = 50;
    ds.AddObserver(&inserts);
    ds.Open();
    EXPECT_TRUE(inserts.seen.empty()) << "the opening is a reset";
    EXPECT_EQ(ds.FetchedRecordCount(), 2);
    EXPECT_TRUE(ds.CanFetchMore());
    EXPECT_EQ(ds.FetchRecords(5), 6); // whole steps of two
    EXPECT_EQ(ds.FetchedRecordCount(), 8);
    EXPECT_EQ(ds.RecNo(), 1) << "reading does not move";
    ASSERT_TRUE(ds.Locate(u"N"_qs, 30));
    EXPECT_EQ(ds.FetchedRecordCount(), 30) << "a search reads only up to what it finds";
    ds.Last();
    EXPECT_EQ(ds.RecNo(), 50);
    EXPECT_EQ(inserts.seen, (std::vector<std::pair<int, int>>{{2, 6}, {8, 22}, {30, 20}}));
    EXPECT_EQ(inserts.about, 3);
    EXPECT_FALSE(ds.CanFetchMore());
    EXPECT_EQ(ds.FetchRecords(10), 0);
    ds.RemoveObserver(&inserts);

    TSteppedDataSet failing;
    failing.total = 50;
    failing.failAt = 3;
    failing.AddObserver(&inserts);
    inserts.seen.clear();
    failing.Open();
    EXPECT_THROW(failing.FetchRecords(10), platform::Exception);
    EXPECT_EQ(inserts.seen, (std::vector<std::pair<int, int>>{{2, 2}})) << "what was read is announced";
    EXPECT_EQ(failing.FetchedRecordCount(), 4);
    failing.RemoveObserver(&inserts);
}
