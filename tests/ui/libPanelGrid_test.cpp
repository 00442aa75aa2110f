#include "ui/libPanelGrid.h"

#include "platform/data/MemDataset.h"
#include "ui/libDBControls.h"
#include "ui/libInterface.h"
#include "ui_install.h"

#include <QLabel>
#include <QTest>
#include <QWheelEvent>

using namespace ordavo;
using platform::data::TFieldType;
using platform::data::TMemDataset;

namespace {

class PanelGrid : public uitest::Install {
protected:
    void Fill(int records)
    {
        ds.FieldDefs().Add(QStringLiteral("N"), TFieldType::ftInteger);
        ds.CreateTable();
        ds.Open();
        for (int i = 1; i <= records; ++i) ds.AppendRecord({i});
        ds.First();
    }
    // The record drawn in each cell of the last paint ("col,row" -> record), read in the event.
    QMap<QString, int> Paint()
    {
        QMap<QString, int> drawn;
        grid.OnBeforeDrawPanel = [&](TOvPanelGrid&, int col, int row, const QRect&, TGridDrawState) {
            drawn[QStringLiteral("%1,%2").arg(col).arg(row)] = ds.FieldByName(QStringLiteral("N")).AsInteger();
        };
        grid.grab();
        grid.OnBeforeDrawPanel = nullptr;
        return drawn;
    }
    void Key(int key) { QTest::keyClick(&grid, Qt::Key(key)); }
    TMemDataset ds;
    TOvPanelGrid grid;
};

TEST_F(PanelGrid, PageDownKeepsTheLastPageFull)
{
    Fill(12);
    grid.resize(500, 200);
    grid.SetColCount(5);
    grid.SetRowCount(2);
    grid.SetDataSet(&ds);
    grid.show();
    QMap<QString, int> drawn = Paint();
    ASSERT_EQ(drawn.size(), 10);
    EXPECT_EQ(drawn.value("0,0"), 1);
    EXPECT_EQ(drawn.value("4,1"), 10);
    EXPECT_EQ(ds.RecNo(), 1); // drawing puts the cursor back

    Key(Qt::Key_PageDown);
    EXPECT_EQ(ds.RecNo(), 11);
    EXPECT_EQ(grid.DataLink().TopRecord, 3);
    drawn = Paint();
    EXPECT_EQ(drawn.value("0,0"), 3);
    EXPECT_EQ(drawn.value("4,1"), 12);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 1);

    Key(Qt::Key_Home);
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(grid.DataLink().TopRecord, 1);
    Key(Qt::Key_End);
    EXPECT_EQ(ds.RecNo(), 12);
    EXPECT_EQ(grid.DataLink().TopRecord, 3);
}

TEST_F(PanelGrid, MovesByRecordRowAndCell)
{
    Fill(12);
    grid.resize(500, 200);
    grid.SetColCount(5);
    grid.SetRowCount(2);
    grid.SetDataSet(&ds);
    grid.show();
    ds.SetRecNo(5);
    Key(Qt::Key_Right); // last card of the row: the first card of the next row
    EXPECT_EQ(ds.RecNo(), 6);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.Row(), 1);
    Key(Qt::Key_Up);
    EXPECT_EQ(ds.RecNo(), 1);

    // A horizontal wheel step selects the record of the newly current cell.
    QWheelEvent right(QPointF(10, 10), grid.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(-120, 0), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &right);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(ds.RecNo(), 2);
    QWheelEvent down(QPointF(10, 10), grid.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &down);
    EXPECT_EQ(ds.RecNo(), 7);

    // A click selects the clicked card's record.
    const QRect cell = grid.CellRect(3, 0);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(ds.RecNo(), grid.DataLink().TopRecord + 3);

    // While the record is being edited nothing is drawn and moving keys are ignored.
    const int before = ds.RecNo();
    ds.Edit();
    EXPECT_TRUE(Paint().isEmpty());
    Key(Qt::Key_Down);
    EXPECT_EQ(ds.RecNo(), before);
    ds.Cancel();
}

TEST_F(PanelGrid, FewRecordsAndClosedDataSet)
{
    Fill(3);
    grid.resize(500, 200);
    grid.SetColCount(5);
    grid.SetRowCount(2);
    grid.SetDataSet(&ds);
    grid.show();
    const QMap<QString, int> drawn = Paint();
    EXPECT_EQ(drawn, (QMap<QString, int>{{"0,0", 1}, {"1,0", 2}, {"2,0", 3}}));
    ds.Close();
    EXPECT_TRUE(Paint().isEmpty());
}

TEST_F(PanelGrid, CardsShowTheTemplatePanelWithBoundControls)
{
    Fill(4);
    grid.resize(400, 100);
    grid.SetColCount(4);
    grid.SetRowCount(1);
    auto* label = new QLabel(grid.Panel());
    label->setGeometry(0, 0, 80, 40);
    DBBindField(label, &ds, QStringLiteral("N"));
    TPanelGridShape* shape = CreatePanelShape(&grid);
    ASSERT_TRUE(shape);
    QList<QColor> brushes;
    grid.OnBeforeDrawPanel = [&](TOvPanelGrid& g, int, int, const QRect&, TGridDrawState state) {
        PreparePanel(&g, shape, state);
        brushes << shape->Brush.color();
    };
    grid.SetDataSet(&ds);
    ds.SetRecNo(2);
    grid.show();
    grid.grab();
    ASSERT_EQ(brushes.size(), 4);
    EXPECT_EQ(brushes[1], ApplyTheme().FocusColor);
    EXPECT_EQ(brushes[0], ApplyTheme().FieldColor);
    EXPECT_EQ(shape->geometry(), QRect(1, 1, grid.Panel()->width() - 2, grid.Panel()->height() - 2));
    EXPECT_EQ(grid.NormalColor(), ApplyTheme().PanelColor);
    EXPECT_EQ(label->text(), QStringLiteral("2")); // the panel follows the card being drawn, then the cursor
}

TEST_F(PanelGrid, CellLayoutAndShapeCorners)
{
    grid.resize(1000, 500);
    SetCellLayout(&grid, 250, 180);
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(grid.RowCount(), 2);
    TPanelGridShape shape;
    shape.resize(140, 70);
    EXPECT_EQ(shape.CornerRadius(), 10);
}

} // namespace
