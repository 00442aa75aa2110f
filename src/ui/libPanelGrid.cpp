#include "ui/libPanelGrid.h"

#include "platform/base/traced.h"
#include "ui/libDBControls.h"
#include "ui/libInterface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <algorithm>

namespace ordavo {

using platform::data::TDataSet;
using platform::data::TDataSetState;

// ---------------------------------------------------------------------------------------------
// TOvPanel

TOvPanel::TOvPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

// ---------------------------------------------------------------------------------------------
// TOvPanelDataLink

TOvPanelDataLink::~TOvPanelDataLink()
{
    if (FDataSet) FDataSet->RemoveObserver(this);
}

void TOvPanelDataLink::SetDataSet(TDataSet* dataset)
{
    if (dataset == FDataSet) return;
    if (FDataSet) FDataSet->RemoveObserver(this);
    FDataSet = dataset;
    CountKnown = false;
    TopRecord = 1;
    if (FDataSet) FDataSet->AddObserver(this);
    Changed();
}

bool TOvPanelDataLink::Active() const
{
    if (!FDataSet || !FDataSet->Active()) return false;
    const TDataSetState s = FDataSet->State();
    return s != TDataSetState::dsEdit && s != TDataSetState::dsInsert;
}

int TOvPanelDataLink::RecordCount()
{
    return ReadRecords(TopRecord - 1 + 2 * std::max(Cards(), 1));
}

int TOvPanelDataLink::TotalCount()
{
    return ReadRecords(-1);
}

int TOvPanelDataLink::ReadRecords(int wanted)
{
    if (!Active()) return 0;
    // Records read are announced: the link is busy meanwhile, or every announcement would read
    // again, one call deeper each time.
    const bool busy = Busy;
    Busy = true;
    int n = 0;
    try {
        if (wanted < 0) {
            n = FDataSet->RecordCount();
        } else {
            n = FDataSet->FetchedRecordCount();
            if (n < wanted && FDataSet->CanFetchMore()) {
                FDataSet->FetchRecords(wanted - n);
                n = FDataSet->FetchedRecordCount();
            }
        }
    } catch (...) {
        Busy = busy;
        throw;
    }
    Busy = busy;
    CountKnown = true;
    return n;
}

int TOvPanelDataLink::RecNo() const
{
    return FDataSet && FDataSet->Active() ? FDataSet->RecNo() : 0;
}

void TOvPanelDataLink::MoveTo(int recNo)
{
    if (!FDataSet) return;
    const int current = FDataSet->RecNo();
    if (recNo != current) FDataSet->MoveBy(recNo - current);
}

void TOvPanelDataLink::SetFirstVisible(int recNo)
{
    if (recNo == TopRecord) return;
    int n = std::max(recNo, 1);
    const int cards = Cards();
    const int count = ReadRecords(n - 1 + 2 * std::max(cards, 1));
    if (count < n + cards) n = count - cards + 1;
    if (count < cards) n = 1;
    TopRecord = std::max(n, 1);
    MarkCurrent();
}

void TOvPanelDataLink::SetRowsCols(int rows, int cols)
{
    if (rows == Rows && cols == Cols) return;
    Rows = rows;
    Cols = cols;
    if (!Active()) return;
    const int current = RecNo();
    if (TopRecord - Cards() + 1 < current) {
        const int top = current - Cards() + 1;
        TopRecord = -1; // always apply the clamps
        SetFirstVisible(top);
    }
}

void TOvPanelDataLink::MakeVisible()
{
    if (!Active() || Cards() <= 0) return;
    const int count = RecordCount();
    if (count <= 0) return;
    int step = 1;
    switch (ScrollMode) {
    case 1: step = Cols; break;
    case 2: step = Cards(); break;
    case 3: step = count; break;
    default: step = 1; break;
    }
    step = std::max(step, 1);
    const int current = RecNo();
    int a = TopRecord;
    int b = std::min(count, TopRecord + Cards() - 1);
    while (current < a) a -= step;
    while (b < current) {
        a += step;
        b += step;
    }
    if (a != TopRecord) SetFirstVisible(a);
}

void TOvPanelDataLink::MarkCurrent()
{
    const int current = RecNo();
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            if (TopRecord + c + Cols * r == current) {
                Grid->FCol = c;
                Grid->FRow = r;
                return;
            }
}

void TOvPanelDataLink::SavePosition()
{
    SavedPosition = FDataSet && FDataSet->Active() ? FDataSet->GetBookmark() : platform::data::TBookmark();
}

void TOvPanelDataLink::RestorePosition()
{
    if (!FDataSet || SavedPosition.IsEmpty()) return;
    try {
        if (FDataSet->BookmarkValid(SavedPosition)) FDataSet->GotoBookmark(SavedPosition);
    } catch (...) {
    }
}

void TOvPanelDataLink::Changed()
{
    if (Busy) return;
    if (Active()) {
        MakeVisible();
        MarkCurrent();
    }
    Grid->viewport()->update();
}

// ---------------------------------------------------------------------------------------------
// TOvPanelGrid

TOvPanelGrid::TOvPanelGrid(QWidget* parent)
    : QAbstractScrollArea(parent), FDataLink(std::make_unique<TOvPanelDataLink>(this))
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    FNormalColor = QApplication::palette().color(QPalette::Button);
    FPanel = new TOvPanel(viewport());
    FPanel->setAttribute(Qt::WA_DontShowOnScreen, false);
    FPanel->show();
    SyncLink();
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) { ScrollAction(action); });
}

TOvPanelGrid::~TOvPanelGrid()
{
    delete FPanel.data();
    FDataLink.reset();
}

void TOvPanelGrid::SyncLink()
{
    FDataLink->SetRowsCols(FRowCount, FColCount);
}

void TOvPanelGrid::SetColCount(int value)
{
    FColCount = std::max(value, 1);
    SyncLink();
    viewport()->update();
}

void TOvPanelGrid::SetRowCount(int value)
{
    FRowCount = std::max(value, 1);
    SyncLink();
    viewport()->update();
}

void TOvPanelGrid::SetDataSet(TDataSet* dataset)
{
    FDataLink->SetDataSet(dataset);
}

void TOvPanelGrid::SetNormalColor(const QColor& colour)
{
    FNormalColor = colour;
    viewport()->update();
}

void TOvPanelGrid::SetSelectedColor(const QColor& colour)
{
    FSelectedColor = colour;
    viewport()->update();
}

QColor TOvPanelGrid::Color() const
{
    return palette().color(QPalette::Base);
}

void TOvPanelGrid::SetColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    viewport()->update();
}

void TOvPanelGrid::SetCurrentCell(int col, int row)
{
    FCol = std::clamp(col, 0, FColCount - 1);
    FRow = std::clamp(row, 0, FRowCount - 1);
}

int TOvPanelGrid::DefaultRowHeight() const
{
    return std::max(viewport()->height() / std::max(FRowCount, 1) - 2, 1);
}

int TOvPanelGrid::ColumnWidth(int col) const
{
    // The columns fill the width.
    const int w = viewport()->width();
    return w * (col + 1) / FColCount - w * col / FColCount;
}

QRect TOvPanelGrid::CellRect(int col, int row) const
{
    const int w = viewport()->width();
    return QRect(w * col / FColCount, row * (DefaultRowHeight() + 2), ColumnWidth(col), DefaultRowHeight());
}

void TOvPanelGrid::MoveByUnit(int unit, int mode, bool backwards)
{
    platform::traced([&] {
        if (!FDataLink->Active()) return;
        FDataLink->ScrollMode = mode;
        int distance = 1;
        if (unit == 1) distance = FColCount;
        else if (unit == 2) distance = FColCount * FRowCount;
        else if (unit == 3) distance = backwards ? FDataLink->RecNo() : FDataLink->TotalCount();
        FDataLink->DataSet()->MoveBy(backwards ? -distance : distance);
    });
}

void TOvPanelGrid::SelectCurrentCell()
{
    platform::traced([&] {
        if (!FDataLink->Active()) return;
        FDataLink->MoveTo(FDataLink->TopRecord + FCol + FColCount * FRow);
    });
}

void TOvPanelGrid::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: MoveByUnit(0, 1, true); break;
    case Qt::Key_Right: MoveByUnit(0, 1, false); break;
    case Qt::Key_Up: MoveByUnit(1, 1, true); break;
    case Qt::Key_Down: MoveByUnit(1, 1, false); break;
    case Qt::Key_PageUp: MoveByUnit(2, 2, true); break;
    case Qt::Key_PageDown: MoveByUnit(2, 2, false); break;
    case Qt::Key_Home: MoveByUnit(3, 3, true); break;
    case Qt::Key_End: MoveByUnit(3, 3, false); break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

void TOvPanelGrid::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    if (delta.y() != 0) {
        MoveByUnit(1, 1, delta.y() > 0);
    } else if (delta.x() != 0) {
        // A left or right step moves the current cell, whose record becomes current.
        SetCurrentCell(FCol + (delta.x() > 0 ? -1 : 1), FRow);
        SelectCurrentCell();
    }
    event->accept();
}

void TOvPanelGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mouseReleaseEvent(event);
    const QPoint p = viewport()->mapFrom(this, event->position().toPoint());
    for (int r = 0; r < FRowCount; ++r)
        for (int c = 0; c < FColCount; ++c)
            if (CellRect(c, r).adjusted(0, 0, 0, 2).contains(p)) {
                SetCurrentCell(c, r);
                SelectCurrentCell();
                return;
            }
}

void TOvPanelGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton || !FDataLink->Active()) return;
    const QPoint p = viewport()->mapFrom(this, event->position().toPoint());
    for (int r = 0; r < FRowCount; ++r)
        for (int c = 0; c < FColCount; ++c)
            if (CellRect(c, r).adjusted(0, 0, 0, 2).contains(p)) {
                SetCurrentCell(c, r);
                SelectCurrentCell();
                // Only a card that holds a record.
                if (FDataLink->RecNo() == FDataLink->TopRecord + c + FColCount * r) Q_EMIT DblClick();
                return;
            }
}

void TOvPanelGrid::ScrollAction(int action)
{
    if (FUpdatingBar) return;
    platform::traced([&] {
        if (!FDataLink->Active()) return;
        int distance = 0;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: distance = FColCount; break;
        case QAbstractSlider::SliderSingleStepSub: distance = -FColCount; break;
        case QAbstractSlider::SliderPageStepAdd: distance = FColCount * FRowCount; break;
        case QAbstractSlider::SliderPageStepSub: distance = -FColCount * FRowCount; break;
        case QAbstractSlider::SliderMove: distance = verticalScrollBar()->sliderPosition() - FLastThumb; break;
        default: break;
        }
        FLastThumb = verticalScrollBar()->sliderPosition();
        FDataLink->ScrollMode = 0;
        if (distance != 0) FDataLink->DataSet()->MoveBy(distance);
    });
}

void TOvPanelGrid::UpdateScrollBar()
{
    const int count = FDataLink->RecordCount();
    const int cards = std::max(FColCount * FRowCount, 1);
    const int maximum = std::max(count + cards - 1, 1);
    const int current = FDataLink->RecNo();
    int position = 0;
    if (current <= 1) position = 0;
    else if (current >= count) position = maximum;
    else position = std::max(current - 1, 0);
    FUpdatingBar = true;
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(cards);
    bar->setRange(0, std::max(maximum - cards, 0));
    bar->setValue(std::min(position, bar->maximum()));
    FLastThumb = bar->value();
    FUpdatingBar = false;
}

void TOvPanelGrid::paintEvent(QPaintEvent*)
{
    try {
        if (FPanel) FPanel->move(viewport()->height() + 1, viewport()->width() + 1);
        SyncLink();
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), Color());
        if (FDataLink->Active())
            for (int r = 0; r < FRowCount; ++r)
                for (int c = 0; c < FColCount; ++c) {
                    TGridDrawState state;
                    if (c == FCol && r == FRow) {
                        state |= gdSelected;
                        if (hasFocus()) state |= gdFocused;
                    }
                    DrawCell(painter, c, r, CellRect(c, r), state);
                }
        painter.end();
        UpdateScrollBar();
    } catch (...) {
        // Painting never fails.
    }
}

void TOvPanelGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state)
{
    if (!FDataLink->Active()) return;
    const int n = FDataLink->TopRecord + col + FColCount * row;
    if (FDataLink->RecordCount() < n) return;
    TDataSet* ds = FDataLink->DataSet();
    FDataLink->Busy = true;
    ds->DisableControls();
    FDataLink->SavePosition();
    try {
        FDataLink->MoveTo(n);
        // Sized before the screen's handler, so that it can lay the panel out for this card.
        if (FPanel) FPanel->resize(ColumnWidth(col), DefaultRowHeight());
        if (OnBeforeDrawPanel) OnBeforeDrawPanel(*this, col, row, rect, state);
        if (FPanel) {
            QPalette p = FPanel->palette();
            p.setColor(QPalette::Window, state.testFlag(gdSelected) ? FSelectedColor : FNormalColor);
            FPanel->setPalette(p);
            for (TOvFieldBinder* b : FPanel->findChildren<TOvFieldBinder*>()) b->Refresh();
            QPixmap picture(FPanel->size());
            picture.fill(p.color(QPalette::Window));
            FPanel->render(&picture);
            painter.drawPixmap(rect.topLeft(), picture);
        }
        if (state.testFlag(gdFocused) && DrawFocusRect) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = rect.adjusted(1, 1, -1, -1);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
        if (OnAfterDrawPanel) OnAfterDrawPanel(*this, col, row, rect, state);
    } catch (...) {
        // The card stays empty; the position is restored below.
    }
    FDataLink->RestorePosition();
    ds->EnableControls();
    FDataLink->Busy = false;
}

// ---------------------------------------------------------------------------------------------
// TPanelGridShape

TPanelGridShape::TPanelGridShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int TPanelGridShape::CornerRadius() const
{
    const int inset = Pen.style() == Qt::NoPen ? 0 : Pen.width() / 2;
    const QRect r = rect().adjusted(inset, inset, -inset, -inset);
    return std::min(r.width(), r.height()) / 7;
}

void TPanelGridShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Pen);
    p.setBrush(Brush);
    const int inset = Pen.style() == Qt::NoPen ? 0 : Pen.width() / 2;
    QRect r = rect().adjusted(inset, inset, -inset, -inset);
    if (Shape == TShapeType::stSquare || Shape == TShapeType::stRoundSquare || Shape == TShapeType::stCircle) {
        const int side = std::min(r.width(), r.height());
        r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
    }
    const int radius = std::min(r.width(), r.height()) / 7;
    switch (Shape) {
    case TShapeType::stRectangle:
    case TShapeType::stSquare: p.drawRect(r); break;
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare: p.drawRoundedRect(r, radius, radius); break;
    case TShapeType::stEllipse:
    case TShapeType::stCircle: p.drawEllipse(r); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Helpers

TPanelGridShape* CreatePanelShape(TOvPanelGrid* grid)
{
    return platform::traced(static_cast<TPanelGridShape*>(nullptr), [&]() -> TPanelGridShape* {
        if (!grid || !grid->Panel()) return nullptr;
        auto* shape = new TPanelGridShape(grid->Panel());
        shape->lower();
        shape->show();
        return shape;
    });
}

void PreparePanel(TOvPanelGrid* grid, TPanelGridShape* shape, TGridDrawState state)
{
    platform::traced([&] {
        if (!grid || !grid->DataSet() || !grid->DataSet()->Active()) return;
        const TOvApplyThemeObject& theme = ApplyTheme();
        grid->SetColor(theme.PanelColor);
        grid->SetNormalColor(theme.PanelColor);
        grid->SetSelectedColor(theme.PanelColor);
        if (!shape) return;
        if (TOvPanel* panel = grid->Panel()) shape->setGeometry(1, 1, panel->width() - 2, panel->height() - 2);
        shape->Brush = QBrush(state.testFlag(gdSelected) ? theme.FocusColor : theme.FieldColor);
        shape->update();
    });
}

void SetCellLayout(TOvPanelGrid* grid, int cardWidth, int cardHeight)
{
    platform::traced([&] {
        if (!grid || cardWidth <= 0 || cardHeight <= 0) return;
        const int cols = std::max(grid->width() / cardWidth, 1);
        const int rows = std::max(grid->height() / cardHeight, 1);
        if (cols == grid->ColCount() && rows == grid->RowCount()) return;
        grid->SetColCount(cols);
        grid->SetRowCount(rows);
        grid->viewport()->update();
    });
}

} // namespace ordavo
