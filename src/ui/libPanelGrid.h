#pragma once
// The panel grid: the records of a dataset as a grid of cards. The look of a card is one template
// panel of controls (labels, data-bound texts, pictures) designed by the screen; for each card the
// grid moves the dataset to the card's record, lets the screen (OnBeforeDrawPanel) and the panel's
// data-bound controls show it, paints the panel into the card and moves the dataset back. The
// selected card is the current record; keys, the wheel, clicks and the vertical scroll bar move
// the dataset and the grid follows.
//
// Card in column c and row r (from 0) shows record TopRecord + c + ColCount x r.
// User-interface thread only.
#include "platform/data/DataSet.h"

#include <QAbstractScrollArea>
#include <QBrush>
#include <QColor>
#include <QFlags>
#include <QFrame>
#include <QPen>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>

namespace ordavo {

enum class TGridDrawStateFlag { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridDrawState)
constexpr TGridDrawStateFlag gdSelected = TGridDrawStateFlag::gdSelected;
constexpr TGridDrawStateFlag gdFocused = TGridDrawStateFlag::gdFocused;

// The template panel: a class of its own, so the theme leaves its colours alone (its children
// are themed).
class TOvPanel : public QFrame {
    Q_OBJECT
public:
    explicit TOvPanel(QWidget* parent = nullptr);
};

class TOvPanelGrid;

// The grid's link to its dataset.
class TOvPanelDataLink : public platform::data::TDataSetObserver {
public:
    explicit TOvPanelDataLink(TOvPanelGrid* grid) : Grid(grid) {}
    ~TOvPanelDataLink() override;

    TOvPanelGrid* Grid;
    bool Busy = false;
    platform::data::TBookmark SavedPosition;
    int TopRecord = 1;
    int Rows = 0;
    int Cols = 0;
    int ScrollMode = 0; // unit of the last move: 0 record, 1 row, 2 page, 3 all
    bool CountKnown = false;

    void SetDataSet(platform::data::TDataSet* dataset);
    platform::data::TDataSet* DataSet() const { return FDataSet; }
    // Open, not being edited (or the grid is moving it itself).
    bool Active() const;
    // The records read, reading on far enough to fill the cards from TopRecord and one page more
    // (the rest is read as the grid is scrolled).
    int RecordCount();
    // Every record (reads them all).
    int TotalCount();
    int RecNo() const;
    void MoveTo(int recNo);
    void SetFirstVisible(int recNo);
    void SetRowsCols(int rows, int cols);
    void MakeVisible();
    void MarkCurrent();
    void SavePosition();
    void RestorePosition();
    int Cards() const { return Rows * Cols; }

    void DataSetReset(platform::data::TDataSet&) override { Changed(); }
    void ActiveRecordChanged(platform::data::TDataSet&) override { Changed(); }
    void RecordChanged(platform::data::TDataSet&, int) override { Changed(); }
    void RecordsInserted(platform::data::TDataSet&, int, int) override { Changed(); }
    void RecordsRemoved(platform::data::TDataSet&, int, int) override { Changed(); }
    void StateChanged(platform::data::TDataSet&) override { Changed(); }
    void DataSetDestroyed(platform::data::TDataSet&) override { FDataSet = nullptr; }

private:
    int ReadRecords(int wanted);
    void Changed();
    platform::data::TDataSet* FDataSet = nullptr;
};

class TOvPanelGrid : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(QColor NormalColor READ NormalColor WRITE SetNormalColor)
    Q_PROPERTY(QColor SelectedColor READ SelectedColor WRITE SetSelectedColor)
public:
    using TPanelDrawEvent =
        std::function<void(TOvPanelGrid& sender, int col, int row, const QRect& rect, TGridDrawState state)>;

    explicit TOvPanelGrid(QWidget* parent = nullptr);
    ~TOvPanelGrid() override;

    int ColCount() const { return FColCount; }
    void SetColCount(int value);
    int RowCount() const { return FRowCount; }
    void SetRowCount(int value);
    void SetDataSet(platform::data::TDataSet* dataset);
    platform::data::TDataSet* DataSet() const { return FDataLink->DataSet(); }
    QColor NormalColor() const { return FNormalColor; }
    void SetNormalColor(const QColor& colour);
    QColor SelectedColor() const { return FSelectedColor; }
    void SetSelectedColor(const QColor& colour);
    // The grid's own colour (the background around and between the cards).
    QColor Color() const;
    void SetColor(const QColor& colour);
    TOvPanel* Panel() const { return FPanel; }
    bool DrawFocusRect = true;
    TPanelDrawEvent OnBeforeDrawPanel;
    TPanelDrawEvent OnAfterDrawPanel;
    TOvPanelDataLink& DataLink() { return *FDataLink; }

    // The current cell.
    int Col() const { return FCol; }
    int Row() const { return FRow; }
    void SetCurrentCell(int col, int row);
    int DefaultRowHeight() const;
    int ColumnWidth(int col) const;
    QRect CellRect(int col, int row) const;
    // Moves the dataset by a unit (0 record, 1 row, 2 page, 3 all records); nothing unless active.
    void MoveByUnit(int unit, int mode, bool backwards);
    // Moves the dataset to the record of the current cell.
    void SelectCurrentCell();

Q_SIGNALS:
    // A double click on a card, after its record became current.
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int, int) override {}

private:
    friend class TOvPanelDataLink;
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state);
    void UpdateScrollBar();
    void ScrollAction(int action);
    void SyncLink();

    int FColCount = 5;
    int FRowCount = 5;
    QColor FNormalColor;
    QColor FSelectedColor = Qt::white;
    QPointer<TOvPanel> FPanel;
    std::unique_ptr<TOvPanelDataLink> FDataLink;
    int FCol = 0;
    int FRow = 0;
    int FLastThumb = 0;
    bool FUpdatingBar = false;
};

// The shape kinds of a panel shape.
enum class TShapeType {
    stRectangle,
    stSquare,
    stRoundRect,
    stRoundSquare,
    stEllipse,
    stCircle,
    stSquaredDiamond,
    stDiamond,
    stTriangle
};

// A rounded background drawn on the template panel behind its other controls.
class TPanelGridShape : public QWidget {
    Q_OBJECT
public:
    explicit TPanelGridShape(QWidget* parent = nullptr);
    TShapeType Shape = TShapeType::stRoundRect;
    QPen Pen{Qt::NoPen};
    QBrush Brush{Qt::white};
    // Corner radius of the rounded kinds: the smaller side / 7.
    int CornerRadius() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A shape owned by and placed on the grid's template panel.
TPanelGridShape* CreatePanelShape(TOvPanelGrid* grid);
// Called first thing in an OnBeforeDrawPanel handler: the grid and card colours become the theme's
// panel colour, the shape covers the panel less one pixel all round and is filled with the focus
// colour (selected card) or the field colour. Nothing unless the grid's dataset is open.
void PreparePanel(TOvPanelGrid* grid, TPanelGridShape* shape, TGridDrawState state);
// As many cards of that size as fit the grid's width and height.
void SetCellLayout(TOvPanelGrid* grid, int cardWidth, int cardHeight);

} // namespace ordavo
