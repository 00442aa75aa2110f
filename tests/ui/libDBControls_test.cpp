#include "ui/libDBControls.h"

#include "dialog_driver.h"
#include "platform/base/Exceptions.h"
#include "platform/data/MemDataset.h"
#include "ui/libForms.h"
#include "ui_install.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using namespace ordavo;
using platform::data::TDataSetState;
using platform::data::TFieldType;
using platform::data::TMemDataset;

namespace {

class DBControls : public uitest::Install {
protected:
    void SetUp() override
    {
        uitest::Install::SetUp();
        ds.FieldDefs().Add(QStringLiteral("CODIGO"), TFieldType::ftInteger);
        ds.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 40);
        ds.FieldDefs().Add(QStringLiteral("ATIVO"), TFieldType::ftBoolean);
        ds.FieldDefs().Add(QStringLiteral("OBS"), TFieldType::ftMemo);
        ds.CreateTable();
        ds.Open();
        ds.AppendRecord({1, QStringLiteral("Ana"), true, QStringLiteral("a\nb")});
        ds.AppendRecord({2, QStringLiteral("Bia"), false, QVariant()});
        ds.AppendRecord({3, QStringLiteral("Caio"), true, QVariant()});
        ds.First();
    }
    TMemDataset ds;
};

TEST_F(DBControls, ModelShowsRecordsAndFollowsChanges)
{
    TOvDataSetModel model;
    ds.FieldByName(QStringLiteral("OBS")).Visible = false;
    ds.FieldByName(QStringLiteral("NOME")).SetDisplayLabel(QStringLiteral("Nome"));
    ds.FieldByName(QStringLiteral("NOME")).OnGetText = [](platform::data::TField& f, QString& text, bool) {
        text = f.AsString().toUpper();
    };
    model.SetDataSet(&ds);
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    EXPECT_EQ(model.index(2, 1).data().toString(), QStringLiteral("CAIO"));
    EXPECT_TRUE(model.index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    EXPECT_EQ(ds.RecNo(), 1); // reading rows does not move the cursor

    ds.Last();
    ds.Edit();
    ds.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Cris"));
    EXPECT_EQ(model.index(2, 1).data().toString(), QStringLiteral("CRIS")); // the record being edited
    ds.Cancel();
    EXPECT_EQ(model.index(2, 1).data().toString(), QStringLiteral("CAIO"));

    // Typing into a cell edits the row's record through the field.
    ASSERT_TRUE(model.setData(model.index(1, 1), QStringLiteral("Caetano")));
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(ds.State(), TDataSetState::dsEdit);
    ds.Post();
    EXPECT_EQ(model.index(1, 1).data().toString(), QStringLiteral("CAETANO"));

    ds.AppendRecord({4, QStringLiteral("Duda"), false, QVariant()});
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.index(3, 1).data().toString(), QStringLiteral("DUDA"));
    ds.First();
    ds.Delete();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("CAETANO"));
    // Closing drops the default fields; opening makes them again (all visible).
    ds.Close();
    EXPECT_EQ(model.rowCount(), 0);
    ds.Open();
    EXPECT_EQ(model.rowCount(), 3);

}

TEST_F(DBControls, GridRowAndCursorFollowEachOther)
{
    TDBGrid grid;
    grid.resize(400, 200);
    grid.SetColumns({{QStringLiteral("NOME"), QStringLiteral("Cliente"), {}}, {QStringLiteral("CODIGO"), {}, {}}});
    grid.SetDataSet(&ds);
    grid.show();
    ASSERT_EQ(grid.ColumnCount(), 2);
    EXPECT_EQ(grid.ColumnTitle(0), QStringLiteral("Cliente"));
    EXPECT_EQ(grid.ColumnTitle(1), QStringLiteral("CODIGO"));
    EXPECT_EQ(grid.currentIndex().row(), 0);

    ds.Last();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.model()->index(1, 0));
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Bia"));

    // Column layout: hidden columns report 0 and keep what they are given.
    grid.SetColumnWidth(0, 150);
    grid.SetColumnVisible(0, false);
    EXPECT_EQ(grid.ColumnWidth(0), 0);
    grid.SetColumnWidth(0, 0);
    grid.SetColumnVisible(0, true);
    EXPECT_EQ(grid.ColumnWidth(0), 0);
    grid.SetColumnIndex(1, 0);
    EXPECT_EQ(grid.ColumnAt(0), 1);
    EXPECT_EQ(grid.ColumnIndex(0), 1);
}

// A long result read one row at a time, as a query reading from a server; counts its reads.
class TLongResult : public platform::data::TDataSet {
public:
    int total = 1000;
    int reads = 0;

protected:
    void InternalOpen() override
    {
        FieldDefs().Clear();
        FieldDefs().Add(QStringLiteral("N"), TFieldType::ftInteger);
        FNext = 1;
    }
    void InternalClose() override { ClearRecords(); }
    bool InternalFetch() override
    {
        if (FNext > total) return false;
        ++reads;
        AddRecord({QVariant(FNext++)});
        return true;
    }

private:
    int FNext = 1;
};

// The grid reads the rows it shows and more as it is scrolled; a record not yet read is reached by
// the cursor (a search, the last record, Ctrl+End) and the grid follows it there.
TEST_F(DBControls, GridReadsRowsAsItIsScrolled)
{
    TLongResult list;
    list.Open();
    TDBGrid grid;
    grid.resize(300, 200);
    grid.SetDataSet(&list);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QApplication::processEvents();
    TOvDataSetModel* model = grid.Model();
    const int first = model->rowCount();
    EXPECT_GE(first, model->FetchBlock);
    EXPECT_LT(first, list.total);
    EXPECT_EQ(list.reads, first);
    EXPECT_TRUE(model->canFetchMore(QModelIndex()));
    EXPECT_EQ(model->index(first - 1, 0).data().toInt(), first);

    grid.scrollToBottom();
    QApplication::processEvents();
    const int scrolled = model->rowCount();
    EXPECT_GT(scrolled, first);
    EXPECT_LT(scrolled, list.total);
    EXPECT_EQ(list.reads, scrolled);

    ASSERT_TRUE(list.Locate(QStringLiteral("N"), 700));
    EXPECT_EQ(model->rowCount(), list.FetchedRecordCount());
    EXPECT_EQ(grid.currentIndex().row(), 699);
    EXPECT_LT(list.reads, list.total);

    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(model->rowCount(), list.total);
    EXPECT_EQ(list.RecNo(), list.total);
    EXPECT_FALSE(model->canFetchMore(QModelIndex()));

    // Opened again: one block again; the last record reads the rest and the grid follows.
    list.Close();
    list.Open();
    QApplication::processEvents();
    EXPECT_LT(model->rowCount(), list.total);
    list.Last();
    EXPECT_EQ(model->rowCount(), list.total);
    EXPECT_EQ(grid.currentIndex().row(), list.total - 1);
    EXPECT_EQ(model->index(list.total - 1, 0).data().toInt(), list.total);
}

TEST_F(DBControls, BinderShowsFollowsAndWritesThroughSetText)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* label = new QLabel(&window);
    auto* check = new QCheckBox(&window);
    auto* memo = new QPlainTextEdit(&window);
    QString typed;
    ds.FieldByName(QStringLiteral("NOME")).OnSetText = [&](platform::data::TField& f, const QString& text) {
        typed = text;
        f.SetAsString(text.trimmed());
    };
    DBBindField(edit, &ds, QStringLiteral("NOME"));
    DBBindField(label, &ds, QStringLiteral("CODIGO"));
    DBBindField(check, &ds, QStringLiteral("ATIVO"));
    DBBindField(memo, &ds, QStringLiteral("OBS"));
    EXPECT_EQ(edit->text(), QStringLiteral("Ana"));
    EXPECT_EQ(label->text(), QStringLiteral("1"));
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("a\nb"));

    ds.Next();
    EXPECT_EQ(edit->text(), QStringLiteral("Bia"));
    EXPECT_EQ(label->text(), QStringLiteral("2"));
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(memo->toPlainText(), QString());

    window.show();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral(" Bea "));
    EXPECT_EQ(ds.State(), TDataSetState::dsBrowse); // written when the field is left
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(typed, QStringLiteral(" Bea "));
    EXPECT_EQ(ds.State(), TDataSetState::dsEdit);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Bea"));
    EXPECT_EQ(edit->text(), QStringLiteral("Bea"));

    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("ATIVO")).AsBoolean());
    ds.Post();

    // A value the field refuses is reported and the control shows the field again.
    ds.FieldByName(QStringLiteral("CODIGO")).OnValidate = [](platform::data::TField&) {
        throw platform::Exception(QStringLiteral("Código inválido"));
    };
    auto* code = new QLineEdit(&window);
    DBBindField(code, &ds, QStringLiteral("CODIGO"));
    code->setFocus();
    code->selectAll();
    QTest::keyClicks(code, QStringLiteral("9"));
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_TRUE(errors.join(u'\n').contains(QStringLiteral("Código inválido")));
    EXPECT_EQ(code->text(), QStringLiteral("2"));
}

TEST_F(DBControls, LookupComboHoldsTheKeyOfTheChosenRow)
{
    TMemDataset cities;
    cities.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    cities.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 30);
    cities.CreateTable();
    cities.Open();
    cities.AppendRecord({10, QStringLiteral("Recife")});
    cities.AppendRecord({20, QStringLiteral("Natal")});

    TMemDataset people;
    people.FieldDefs().Add(QStringLiteral("CIDADE"), TFieldType::ftInteger);
    people.CreateTable();
    people.Open();
    people.AppendRecord({20});
    people.AppendRecord({QVariant()});
    people.First();

    // Through the form builder's data-bound class.
    TOvForm form;
    form.FormStart(QStringLiteral("Cliente"), 400, true, true, true);
    auto* combo = qobject_cast<QComboBox*>(form.FormAddControl(QStringLiteral("cbcidade"), QStringLiteral("Cidade"),
                                                               QStringLiteral("TDBLookupComboBox"), QString(), 0));
    ASSERT_TRUE(combo);
    ASSERT_TRUE(form.FormBindLookup(QStringLiteral("cbcidade"), &people, QStringLiteral("CIDADE"), &cities,
                                    QStringLiteral("ID"), QStringLiteral("NOME")));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Natal"));
    people.Next();
    EXPECT_EQ(combo->currentIndex(), -1);
    combo->setCurrentIndex(0);
    Q_EMIT combo->activated(0);
    EXPECT_EQ(people.FieldByName(QStringLiteral("CIDADE")).AsInteger(), 10);

    auto* grid = qobject_cast<TDBGrid*>(form.FormAddControl(QStringLiteral("grade"), QString(), QStringLiteral("TDBGrid"),
                                                            QString(), 0));
    ASSERT_TRUE(grid);
    ASSERT_TRUE(form.FormBindField(QStringLiteral("grade"), &cities, QString()));
    EXPECT_EQ(grid->model()->index(1, 1).data().toString(), QStringLiteral("Natal"));
    form.FormFinish();
}

} // namespace
