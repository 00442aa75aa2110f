#include "platform/base/Exceptions.h"
#include "platform/data/MemDataset.h"
#include "EventLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::data;
using platform::Currency;
using Strings = std::vector<std::string>;

namespace {

// A memory table ID, NOME, VALOR, DATA with the given rows (ID = 1..n, NOME from the list).
std::unique_ptr<TMemDataset> MakeTable(const QStringList& names)
{
    auto ds = std::make_unique<TMemDataset>();
    ds->FieldDefs().Add(u"ID"_qs, TFieldType::ftInteger);
    ds->FieldDefs().Add(u"NOME"_qs, TFieldType::ftString, 20);
    ds->FieldDefs().Add(u"VALOR"_qs, TFieldType::ftCurrency);
    ds->FieldDefs().Add(u"DATA"_qs, TFieldType::ftDate);
    ds->CreateTable();
    ds->Open();
    int id = 0;
    for (const QString& n : names)
        ds->AppendRecord({++id, n, QVariant::fromValue(Currency(id) * Currency(10)), QDate(2024, 1, id)});
    ds->First();
    return ds;
}

using datatest::TEventLog;

QStringList Names(TDataSet& ds)
{
    QStringList r;
    for (int p = 0; p < ds.RecordCount(); ++p) r << ds.ValueAt(p, ds.FieldByName(u"NOME"_qs)).toString();
    return r;
}

} // namespace

TEST(DataSet, EventsFireInTheDataSetOrder)
{
    auto ds = MakeTable({u"a"_qs, u"b"_qs, u"c"_qs});
    TEventLog log;
    log.Attach(*ds);
    TField& nome = ds->FieldByName(u"NOME"_qs);

    const struct {
        const char* step;
        std::function<void()> action;
        Strings expected;
    } cases[] = {
        {"Insert", [&] { ds->Insert(); }, {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}},
        {"Post", [&] { nome.SetAsString(u"x"_qs); ds->Post(); }, {"BeforePost", "AfterPost"}},
        {"Edit", [&] { ds->Edit(); }, {"BeforeEdit", "AfterEdit"}},
        {"Cancel", [&] { ds->Cancel(); }, {"BeforeCancel", "AfterCancel"}},
        {"Append", [&] { ds->Append(); }, {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}},
        {"Delete while inserting cancels", [&] { ds->Delete(); }, {"BeforeCancel", "AfterCancel"}},
        {"Delete", [&] { ds->Delete(); }, {"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}},
        {"Next", [&] { ds->Next(); }, {"BeforeScroll", "AfterScroll"}},
        {"First", [&] { ds->First(); }, {"BeforeScroll", "AfterScroll"}},
        {"Last", [&] { ds->Last(); }, {"BeforeScroll", "AfterScroll"}},
        {"Edit then Next posts the change",
         [&] { ds->Edit(); nome.SetAsString(u"y"_qs); ds->Prior(); },
         {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"}},
        {"an unchanged Insert is cancelled by a move",
         [&] { ds->Insert(); ds->Next(); },
         {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforeCancel", "AfterCancel",
          "BeforeScroll", "AfterScroll"}},
        {"Locate found", [&] { ds->Locate(u"NOME"_qs, u"a"_qs); }, {"BeforeScroll", "AfterScroll"}},
        {"Locate not found", [&] { ds->Locate(u"NOME"_qs, u"zz"_qs); }, {"BeforeScroll"}},
        {"Close", [&] { ds->Close(); }, {"BeforeClose", "AfterClose"}},
        {"Open", [&] { ds->Open(); }, {"BeforeOpen", "AfterOpen", "AfterScroll"}},
    };
    for (const auto& c : cases) {
        c.action();
        EXPECT_EQ(log.Take(), c.expected) << c.step;
    }
    // a, b, c; Insert "x" before a; Append cancelled; "x" deleted; c edited to "y"
    EXPECT_EQ(Names(*ds), (QStringList{u"a"_qs, u"b"_qs, u"y"_qs}));
}

TEST(DataSet, InsertAppendCancelAndDeletePlaceTheCursor)
{
    auto ds = MakeTable({u"a"_qs, u"b"_qs, u"c"_qs});
    TField& nome = ds->FieldByName(u"NOME"_qs);
    ds->Next(); // on b
    ds->Insert();
    EXPECT_EQ(ds->State(), TDataSetState::dsInsert);
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_TRUE(nome.IsNull());
    ds->Cancel();
    EXPECT_EQ(nome.AsString(), u"b"_qs); // back where it was
    EXPECT_EQ(ds->RecNo(), 2);

    ds->Append();
    ds->Cancel();
    EXPECT_EQ(nome.AsString(), u"b"_qs);

    ds->Insert();
    nome.SetAsString(u"x"_qs);
    ds->Post();
    EXPECT_EQ(nome.AsString(), u"x"_qs);
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(Names(*ds), (QStringList{u"a"_qs, u"x"_qs, u"b"_qs, u"c"_qs}));

    ds->Append();
    nome.SetAsString(u"z"_qs);
    ds->Post();
    EXPECT_EQ(ds->RecNo(), 5);

    ds->Delete(); // the last one: the cursor goes to the new last
    EXPECT_EQ(nome.AsString(), u"c"_qs);
    ds->First();
    ds->Delete(); // the first one: the cursor stays on the next
    EXPECT_EQ(nome.AsString(), u"x"_qs);
    EXPECT_EQ(ds->RecordCount(), 3);

    // Deleting everything leaves an empty dataset at both ends.
    while (!ds->IsEmpty()) ds->Delete();
    EXPECT_TRUE(ds->Eof());
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->RecNo(), 0);
    EXPECT_THROW(ds->Delete(), platform::Exception);
    // Edit on an empty dataset inserts.
    ds->Edit();
    EXPECT_EQ(ds->State(), TDataSetState::dsInsert);
}

TEST(DataSet, CursorEofBofAndMoveBy)
{
    auto ds = MakeTable({u"a"_qs, u"b"_qs, u"c"_qs});
    EXPECT_TRUE(ds->Bof());
    EXPECT_FALSE(ds->Eof());
    QStringList seen;
    for (ds->First(); !ds->Eof(); ds->Next()) seen << ds->FieldByName(u"NOME"_qs).AsString();
    EXPECT_EQ(seen, (QStringList{u"a"_qs, u"b"_qs, u"c"_qs}));
    EXPECT_EQ(ds->RecNo(), 3); // Eof stays on the last record
    EXPECT_EQ(ds->MoveBy(-5), -2);
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->MoveBy(1), 1);
    EXPECT_FALSE(ds->Bof());
    ds->SetRecNo(3);
    EXPECT_EQ(ds->FieldByName(u"NOME"_qs).AsString(), u"c"_qs);
    ds->Last();
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->MoveBy(1), 0);

    TMemDataset empty;
    empty.FieldDefs().Add(u"A"_qs, TFieldType::ftInteger);
    empty.Open();
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.Eof() && empty.Bof());
    EXPECT_EQ(empty.RecNo(), 0);
}

TEST(DataSet, RequiredFieldFailureKeepsTheRecordBeingInserted)
{
    auto ds = MakeTable({u"a"_qs});
    ds->FieldByName(u"NOME"_qs).Required = true;
    ds->FieldByName(u"NOME"_qs).SetDisplayLabel(u"Nome"_qs);
    ds->Append();
    ds->FieldByName(u"ID"_qs).SetAsInteger(7);
    try {
        ds->Post();
        FAIL() << "Post accepted a null required field";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), u"Campo 'Nome' deve ter um valor"_qs);
    }
    EXPECT_EQ(ds->State(), TDataSetState::dsInsert);
    EXPECT_EQ(ds->FieldByName(u"ID"_qs).AsInteger(), 7);
    EXPECT_EQ(ds->RecordCount(), 1);
    // BeforePost may still fill it.
    ds->BeforePost = [](TDataSet& d) { d.FieldByName(u"NOME"_qs).SetAsString(u"preenchido"_qs); };
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldByName(u"NOME"_qs).AsString(), u"preenchido"_qs);
}

TEST(DataSet, FailedStorageWriteLeavesTheEditAsItWas)
{
    struct TRefusing : TMemDataset {
        bool refuse = false;
        void InternalPost(std::vector<QVariant>&, const TRecord*) override
        {
            if (refuse) throw platform::Exception(u"gravação recusada"_qs);
        }
    } ds;
    ds.FieldDefs().Add(u"A"_qs, TFieldType::ftString, 10);
    ds.Open();
    ds.AppendRecord({u"old"_qs});
    ds.refuse = true;
    ds.Edit();
    ds.FieldByName(u"A"_qs).SetAsString(u"new"_qs);
    EXPECT_THROW(ds.Post(), platform::Exception);
    EXPECT_EQ(ds.State(), TDataSetState::dsEdit);
    EXPECT_EQ(ds.FieldByName(u"A"_qs).AsString(), u"new"_qs);
    EXPECT_EQ(ds.FieldByName(u"A"_qs).OldValue().toString(), u"old"_qs);
    EXPECT_TRUE(ds.Modified());
    ds.refuse = false;
    ds.Post();
    EXPECT_EQ(ds.FieldByName(u"A"_qs).AsString(), u"new"_qs);
    EXPECT_EQ(ds.RecordCount(), 1);
}

TEST(DataSet, FieldEventsValidateChangeAndText)
{
    auto ds = MakeTable({u"a"_qs});
    TField& nome = ds->FieldByName(u"NOME"_qs);
    TField& id = ds->FieldByName(u"ID"_qs);
    Strings log;
    nome.OnValidate = [&](TField& f) {
        log.push_back("validate:" + f.AsString().toStdString() + " old:" + f.OldValue().toString().toStdString());
        if (f.AsString() == u"bad"_qs) throw platform::Exception(u"inválido"_qs);
    };
    nome.OnChange = [&](TField& f) { log.push_back("change:" + f.AsString().toStdString()); };
    EXPECT_THROW(nome.SetAsString(u"x"_qs), platform::Exception); // browse state

    ds->Edit();
    nome.SetAsString(u"ok"_qs);
    EXPECT_THROW(nome.SetAsString(u"bad"_qs), platform::Exception);
    EXPECT_EQ(nome.AsString(), u"ok"_qs);
    EXPECT_EQ(log, (Strings{"validate:ok old:a", "change:ok", "validate:bad old:a"}));

    nome.OnGetText = [](TField& f, QString& text, bool display) {
        text = (display ? u"<"_qs : u"["_qs) + f.AsString() + (display ? u">"_qs : u"]"_qs);
    };
    EXPECT_EQ(nome.DisplayText(), u"<ok>"_qs);
    EXPECT_EQ(nome.Text(), u"[ok]"_qs);
    id.OnSetText = [](TField& f, const QString& text) { f.SetAsInteger(text.size()); };
    id.SetText(u"abcd"_qs);
    EXPECT_EQ(id.AsInteger(), 4);

    id.ReadOnly = true;
    EXPECT_THROW(id.SetAsInteger(1), platform::Exception);
    ds->Cancel();
    EXPECT_EQ(nome.AsString(), u"a"_qs);
    EXPECT_EQ(nome.OldValue().toString(), u"a"_qs);
}

TEST(DataSet, StringsAreCutToTheirSize)
{
    auto ds = MakeTable({});
    ds->Append();
    ds->FieldByName(u"NOME"_qs).SetAsString(QString(30, u'x'));
    EXPECT_EQ(ds->FieldByName(u"NOME"_qs).AsString().size(), 20);
}

TEST(DataSet, LocateOptionsAndLookup)
{
    auto ds = MakeTable({u"Maria"_qs, u"mario"_qs, u"João"_qs, u"JOÃO"_qs});
    ds->Append();
    ds->FieldByName(u"ID"_qs).SetAsInteger(9);
    ds->Post(); // NOME null
    const TLocateOptions ci = TLocateOption::loCaseInsensitive;
    const TLocateOptions partial = TLocateOption::loPartialKey;
    const struct {
        QString fields;
        QVariant values;
        TLocateOptions options;
        int recNo; // 0: not found
    } cases[] = {
        {u"NOME"_qs, u"mario"_qs, {}, 2},
        {u"NOME"_qs, u"MARIO"_qs, {}, 0},
        {u"NOME"_qs, u"MARIO"_qs, ci, 2},
        {u"nome"_qs, u"joão"_qs, ci, 3},
        {u"NOME"_qs, u"JOÃO"_qs, {}, 4},
        {u"NOME"_qs, u"Mar"_qs, {}, 0},
        {u"NOME"_qs, u"Mar"_qs, partial, 1},
        {u"NOME"_qs, u"mar"_qs, partial, 2},
        {u"NOME"_qs, u"MAR"_qs, partial | ci, 1},
        {u"NOME"_qs, u"jOÃ"_qs, partial | ci, 3},
        {u"NOME"_qs, u"MARIOS"_qs, partial | ci, 0},
        {u"NOME"_qs, QVariant(), {}, 5},
        {u"ID"_qs, 3, {}, 3},
        {u"ID"_qs, u"4"_qs, {}, 4},
        {u"ID"_qs, u"abc"_qs, {}, 0},
        {u"ID;NOME"_qs, QVariantList{2, u"mario"_qs}, {}, 2},
        {u"ID;NOME"_qs, QVariantList{2, u"Maria"_qs}, {}, 0},
        {u"VALOR"_qs, 30, {}, 3},
        {u"VALOR"_qs, u"40,00"_qs, {}, 4},
        {u"DATA"_qs, QDate(2024, 1, 2), {}, 2},
    };
    for (const auto& c : cases) {
        ds->First();
        const bool found = ds->Locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, c.recNo != 0) << c.fields.toStdString() << " " << c.values.toString().toStdString();
        EXPECT_EQ(ds->RecNo(), c.recNo ? c.recNo : 1) << c.fields.toStdString() << " " << c.values.toString().toStdString();
    }
    EXPECT_THROW(ds->Locate(u"NADA"_qs, 1), platform::Exception);

    ds->First();
    EXPECT_EQ(ds->Lookup(u"ID"_qs, 3, u"NOME"_qs).toString(), u"João"_qs);
    EXPECT_EQ(ds->Lookup(u"ID"_qs, 3, u"NOME;DATA"_qs), (QVariantList{u"João"_qs, QDate(2024, 1, 3)}));
    EXPECT_TRUE(ds->Lookup(u"ID"_qs, 99, u"NOME"_qs).isNull());
    EXPECT_EQ(ds->RecNo(), 1); // Lookup does not move
}

TEST(DataSet, BookmarksSurviveInsertsAndDeletes)
{
    auto ds = MakeTable({u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs});
    ds->SetRecNo(3);
    const TBookmark c = ds->GetBookmark();
    ds->SetRecNo(2);
    const TBookmark b = ds->GetBookmark();
    ds->First();
    ds->Insert();
    ds->FieldByName(u"NOME"_qs).SetAsString(u"new"_qs);
    ds->Post();
    ds->SetRecNo(3); // b, now third
    ds->Delete();
    EXPECT_FALSE(ds->BookmarkValid(b));
    EXPECT_THROW(ds->GotoBookmark(b), platform::Exception);
    ASSERT_TRUE(ds->BookmarkValid(c));
    ds->First();
    ds->GotoBookmark(c);
    EXPECT_EQ(ds->FieldByName(u"NOME"_qs).AsString(), u"c"_qs);
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_LT(ds->CompareBookmarks(TBookmark(), c), 0);
    ds->Last();
    EXPECT_GT(ds->CompareBookmarks(ds->GetBookmark(), c), 0);
    EXPECT_FALSE(ds->BookmarkValid(TBookmark()));
}

TEST(DataSet, CalculatedAndLookupFields)
{
    TMemDataset people;
    people.FieldDefs().Add(u"PES_ID"_qs, TFieldType::ftInteger);
    people.FieldDefs().Add(u"PES_NOME"_qs, TFieldType::ftString, 30);
    people.Open();
    people.AppendRecord({1, u"Ana"_qs});
    people.AppendRecord({2, u"Bia"_qs});

    TMemDataset items;
    items.FieldDefs().Add(u"QTDE"_qs, TFieldType::ftFloat);
    items.FieldDefs().Add(u"PRECO"_qs, TFieldType::ftCurrency);
    items.FieldDefs().Add(u"PES_ID"_qs, TFieldType::ftInteger);
    for (int i = 0; i < items.FieldDefs().Count(); ++i) items.FieldDefs()[i].CreateField(items);
    items.CreateField(u"TOTAL"_qs, TFieldType::ftCurrency, 0, TFieldKind::fkCalculated);
    TField& nome = items.CreateField(u"NOME"_qs, TFieldType::ftString, 30, TFieldKind::fkLookup);
    nome.LookupDataSet = &people;
    nome.KeyFields = u"PES_ID"_qs;
    nome.LookupKeyFields = u"PES_ID"_qs;
    nome.LookupResultField = u"PES_NOME"_qs;
    int calcs = 0;
    std::vector<TDataSetState> states;
    items.OnCalcFields = [&](TDataSet& d) {
        ++calcs;
        states.push_back(d.State());
        d.FieldByName(u"TOTAL"_qs).SetAsCurrency(d.FieldByName(u"PRECO"_qs).AsCurrency() *
                                                 Currency(d.FieldByName(u"QTDE"_qs).AsFloat()));
    };
    items.Open();
    items.AppendRecord({2.5, QVariant::fromValue(Currency(4)), 2});
    EXPECT_EQ(items.FieldByName(u"TOTAL"_qs).AsCurrency(), Currency(10));
    EXPECT_EQ(items.FieldByName(u"NOME"_qs).AsString(), u"Bia"_qs);
    EXPECT_EQ(states.front(), TDataSetState::dsCalcFields);
    EXPECT_EQ(items.State(), TDataSetState::dsBrowse);

    // Recalculated on every field change while editing.
    items.Edit();
    items.FieldByName(u"QTDE"_qs).SetAsFloat(3);
    EXPECT_EQ(items.FieldByName(u"TOTAL"_qs).AsCurrency(), Currency(12));
    items.FieldByName(u"PES_ID"_qs).SetAsInteger(1);
    EXPECT_EQ(items.FieldByName(u"NOME"_qs).AsString(), u"Ana"_qs);
    items.Post();
    items.AppendRecord({1.0, QVariant::fromValue(Currency(5)), 3});
    EXPECT_TRUE(items.FieldByName(u"NOME"_qs).IsNull()); // no such person

    // Calculated fields of other records, without moving, and Locate on them.
    EXPECT_EQ(items.ValueAt(0, items.FieldByName(u"TOTAL"_qs)).value<Currency>(), Currency(12));
    EXPECT_EQ(items.DisplayTextAt(0, items.FieldByName(u"NOME"_qs)), u"Ana"_qs);
    EXPECT_EQ(items.RecNo(), 2);
    EXPECT_TRUE(items.Locate(u"TOTAL"_qs, 12));
    EXPECT_EQ(items.RecNo(), 1);
    EXPECT_THROW(items.FieldByName(u"TOTAL"_qs).SetAsInteger(1), platform::Exception);
    EXPECT_GT(calcs, 0);
}

TEST(DataSet, FilterHidesRecordsAndFollowsChanges)
{
    auto ds = MakeTable({u"a1"_qs, u"b1"_qs, u"a2"_qs, u"b2"_qs});
    ds->OnFilterRecord = [](TDataSet& d, bool& accept) {
        EXPECT_EQ(d.State(), TDataSetState::dsFilter);
        accept = d.FieldByName(u"NOME"_qs).AsString().startsWith(u'a');
    };
    ds->SetRecNo(3); // a2
    ds->SetFiltered(true);
    EXPECT_EQ(Names(*ds), (QStringList{u"a1"_qs, u"a2"_qs}));
    EXPECT_EQ(ds->RecNo(), 2); // stays on a2
    EXPECT_FALSE(ds->Locate(u"NOME"_qs, u"b1"_qs));

    ds->Append();
    ds->FieldByName(u"NOME"_qs).SetAsString(u"a3"_qs);
    ds->Post();
    ds->Insert();
    ds->FieldByName(u"NOME"_qs).SetAsString(u"b3"_qs); // posted, but hidden
    ds->Post();
    EXPECT_EQ(Names(*ds), (QStringList{u"a1"_qs, u"a2"_qs, u"a3"_qs}));

    ds->First();
    ds->Edit();
    ds->FieldByName(u"NOME"_qs).SetAsString(u"b0"_qs); // leaves the filter
    ds->Post();
    EXPECT_EQ(Names(*ds), (QStringList{u"a2"_qs, u"a3"_qs}));
    EXPECT_EQ(ds->FieldByName(u"NOME"_qs).AsString(), u"a2"_qs);
    ds->Delete();

    ds->SetFiltered(false);
    EXPECT_EQ(Names(*ds), (QStringList{u"b0"_qs, u"b1"_qs, u"b3"_qs, u"a3"_qs, u"b2"_qs}));
}

TEST(DataSet, ControlsAndObservers)
{
    struct TRecorder : TDataSetObserver {
        Strings events;
        void DataSetReset(TDataSet&) override { events.push_back("reset"); }
        void RecordsAboutToBeInserted(TDataSet&, int f, int) override { events.push_back("about-insert " + std::to_string(f)); }
        void RecordsInserted(TDataSet&, int f, int) override { events.push_back("inserted " + std::to_string(f)); }
        void RecordsAboutToBeRemoved(TDataSet&, int f, int) override { events.push_back("about-remove " + std::to_string(f)); }
        void RecordsRemoved(TDataSet&, int f, int) override { events.push_back("removed " + std::to_string(f)); }
        void RecordChanged(TDataSet&, int p) override { events.push_back("changed " + std::to_string(p)); }
        void FieldChanged(TDataSet&, TField& f) override { events.push_back("field " + f.FieldName().toStdString()); }
    } rec;
    auto ds = MakeTable({u"a"_qs, u"b"_qs});
    ds->AddObserver(&rec);
    ds->Last();
    ds->Insert();
    ds->FieldByName(u"NOME"_qs).SetAsString(u"x"_qs);
    ds->Post();
    ds->Edit();
    ds->FieldByName(u"ID"_qs).SetAsInteger(5);
    ds->Post();
    ds->Delete();
    EXPECT_EQ(rec.events, (Strings{"field NOME", "about-insert 1", "inserted 1", "field ID", "changed 1",
                                   "about-remove 1", "removed 1"}));
    rec.events.clear();

    ds->DisableControls();
    ds->DisableControls();
    EXPECT_TRUE(ds->ControlsDisabled());
    ds->First();
    ds->Delete();
    ds->EnableControls();
    EXPECT_TRUE(ds->ControlsDisabled());
    EXPECT_TRUE(rec.events.empty());
    ds->EnableControls();
    EXPECT_FALSE(ds->ControlsDisabled());
    EXPECT_EQ(rec.events, (Strings{"reset"}));

    // A data source passes state and data changes on, and forgets a dataset that goes away.
    int states = 0, changes = 0;
    {
        TDataSource source(ds.get());
        source.OnStateChange = [&](TDataSource&) { ++states; };
        source.OnDataChange = [&](TDataSource&, TField*) { ++changes; };
        ds->Edit();
        ds->Cancel();
        ds->Next();
        EXPECT_EQ(states, 2);
        EXPECT_GT(changes, 0);
        EXPECT_EQ(source.State(), TDataSetState::dsBrowse);
        ds.reset();
        EXPECT_EQ(source.DataSet(), nullptr);
    }
    ds = MakeTable({});
    ds->AddObserver(&rec);
    ds->RemoveObserver(&rec);
}

TEST(DataSet, ClosedDataSetAndPersistentFields)
{
    TMemDataset ds;
    EXPECT_THROW(ds.First(), platform::Exception);
    EXPECT_THROW(ds.Edit(), platform::Exception);
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_EQ(ds.RecordCount(), 0);
    ds.FieldDefs().Add(u"A"_qs, TFieldType::ftInteger);
    ds.FieldDefs().Add(u"B"_qs, TFieldType::ftString, 5);
    ds.Open();
    EXPECT_TRUE(ds.DefaultFields());
    EXPECT_EQ(ds.FieldCount(), 2);
    EXPECT_THROW(ds.CreateField(u"C"_qs, TFieldType::ftInteger), platform::Exception);
    EXPECT_EQ(ds.FindField(u"b"_qs), &ds.FieldByName(u"B"_qs));
    EXPECT_EQ(ds.FindField(u"c"_qs), nullptr);
    try {
        ds.FieldByName(u"C"_qs);
        FAIL();
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), u"Campo 'C' não encontrado"_qs);
    }
    ds.Close();
    EXPECT_EQ(ds.FieldCount(), 0); // default fields go with Close

    // A persistent field without a column refuses to open.
    ds.CreateField(u"X"_qs, TFieldType::ftInteger);
    EXPECT_THROW(ds.Open(), platform::Exception);
    EXPECT_FALSE(ds.Active());
    ds.Fields().Clear();
    TField& b = ds.CreateField(u"B"_qs, TFieldType::ftString, 5);
    ds.Open();
    EXPECT_EQ(ds.FieldCount(), 1);
    EXPECT_EQ(b.FieldNo(), 2);
    ds.ReadOnly = true;
    EXPECT_THROW(ds.Append(), platform::Exception);
}
