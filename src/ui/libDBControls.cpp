#include "ui/libDBControls.h"

#include "platform/base/traced.h"
#include "ui/libForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace ordavo {

using platform::data::TDataSet;
using platform::data::TDataSetState;
using platform::data::TField;
using platform::data::TFieldStorage;

namespace {

bool IsNumeric(const TField* field)
{
    if (!field) return false;
    switch (field->Storage()) {
    case TFieldStorage::Integer:
    case TFieldStorage::LargeInt:
    case TFieldStorage::Float:
    case TFieldStorage::Currency: return true;
    default: return false;
    }
}

bool Editing(const TDataSet* ds)
{
    return ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TOvDataSetModel

TOvDataSetModel::TOvDataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

TOvDataSetModel::~TOvDataSetModel()
{
    if (FDataSet) FDataSet->RemoveObserver(this);
}

void TOvDataSetModel::SetDataSet(TDataSet* dataset)
{
    if (dataset == FDataSet) return;
    beginResetModel();
    if (FDataSet) FDataSet->RemoveObserver(this);
    FDataSet = dataset;
    if (FDataSet) FDataSet->AddObserver(this);
    Rebuild();
    endResetModel();
    Q_EMIT CurrentRecordChanged();
}

void TOvDataSetModel::SetColumns(const QList<TOvGridColumnDef>& columns)
{
    beginResetModel();
    FColumnDefs = columns;
    Rebuild();
    endResetModel();
}

void TOvDataSetModel::Rebuild()
{
    FFields.clear();
    FColumns.clear();
    FRows = 0;
    const bool active = FDataSet && FDataSet->Active();
    if (!FColumnDefs.isEmpty()) {
        FColumns = FColumnDefs;
    } else if (active) {
        for (const auto& f : FDataSet->Fields())
            if (f->Visible) FColumns << TOvGridColumnDef{f->FieldName(), QString(), {}};
    }
    for (const auto& c : FColumns) FFields.push_back(active ? FDataSet->FindField(c.FieldName) : nullptr);
    if (active) {
        // The rows read so far, at least a first block; the rest is read as the view scrolls.
        // The read's notifications are covered by the reset.
        FResetting = true;
        try {
            const int read = FDataSet->FetchedRecordCount();
            if (read < FetchBlock && FDataSet->CanFetchMore()) FDataSet->FetchRecords(FetchBlock - read);
        } catch (...) {
        }
        FRows = FDataSet->FetchedRecordCount();
        FResetting = false;
    }
}

TField* TOvDataSetModel::FieldAt(int column) const
{
    if (column < 0 || column >= int(FFields.size())) return nullptr;
    return FFields[std::size_t(column)];
}

QString TOvDataSetModel::FieldNameAt(int column) const
{
    return column >= 0 && column < FColumns.size() ? FColumns[column].FieldName : QString();
}

QString TOvDataSetModel::TitleAt(int column) const
{
    if (column < 0 || column >= FColumns.size()) return QString();
    if (!FColumns[column].Title.isEmpty()) return FColumns[column].Title;
    if (const TField* f = FieldAt(column)) return f->DisplayLabel();
    return FColumns[column].FieldName;
}

Qt::Alignment TOvDataSetModel::AlignmentAt(int column) const
{
    if (column >= 0 && column < FColumns.size() && FColumns[column].Alignment != Qt::Alignment())
        return FColumns[column].Alignment;
    return IsNumeric(FieldAt(column)) ? Qt::AlignRight : Qt::AlignLeft;
}

int TOvDataSetModel::CurrentRow() const
{
    if (!FDataSet || !FDataSet->Active()) return -1;
    const int n = FDataSet->RecNo();
    return n > 0 && n <= FRows ? n - 1 : -1;
}

bool TOvDataSetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && FDataSet && !FResetting && FDataSet->CanFetchMore();
}

void TOvDataSetModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !FDataSet || FResetting) return;
    // A record being inserted takes its place among the rows at Post; reading on is harmless.
    platform::traced([&] { FDataSet->FetchRecords(std::max(FetchBlock, 1)); });
}

int TOvDataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FRows;
}

int TOvDataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FColumns.size());
}

QVariant TOvDataSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !FDataSet || !FDataSet->Active()) return {};
    TField* f = FieldAt(index.column());
    if (!f) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentAt(index.column()) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    try {
        // The record being edited shows what was typed into it.
        if (FDataSet->State() == TDataSetState::dsEdit && index.row() == FDataSet->RecNo() - 1)
            return role == Qt::EditRole ? f->Text() : f->DisplayText();
        if (role == Qt::EditRole) return FDataSet->ValueAt(index.row(), *f);
        return FDataSet->DisplayTextAt(index.row(), *f);
    } catch (...) {
        return {};
    }
}

QVariant TOvDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole) return TitleAt(section);
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentAt(section) | Qt::AlignVCenter);
        return {};
    }
    if (role == Qt::DisplayRole) return section + 1;
    return {};
}

Qt::ItemFlags TOvDataSetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const TField* f = FieldAt(index.column());
    if (f && !f->ReadOnly && FDataSet && FDataSet->CanModify() && f->FieldKind() == platform::data::TFieldKind::fkData)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TOvDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid()) return false;
    return platform::traced(false, [&] {
        TField* f = FieldAt(index.column());
        if (!f || !FDataSet || !FDataSet->Active()) return false;
        if (FDataSet->State() != TDataSetState::dsInsert && FDataSet->RecNo() != index.row() + 1)
            FDataSet->SetRecNo(index.row() + 1);
        if (!Editing(FDataSet)) FDataSet->Edit();
        f->SetText(value.toString());
        return true;
    });
}

void TOvDataSetModel::DataSetAboutToReset(TDataSet&)
{
    beginResetModel();
    FFields.clear();
    FColumns.clear();
    FRows = 0;
}

void TOvDataSetModel::DataSetReset(TDataSet&)
{
    Rebuild();
    endResetModel();
}

void TOvDataSetModel::RecordsAboutToBeInserted(TDataSet&, int first, int count)
{
    if (FResetting) return;
    beginInsertRows(QModelIndex(), first, first + count - 1);
}

void TOvDataSetModel::RecordsInserted(TDataSet&, int, int count)
{
    if (FResetting) return;
    FRows += count;
    endInsertRows();
}

void TOvDataSetModel::RecordsAboutToBeRemoved(TDataSet&, int first, int count)
{
    beginRemoveRows(QModelIndex(), first, first + count - 1);
}

void TOvDataSetModel::RecordsRemoved(TDataSet&, int, int count)
{
    FRows -= count;
    endRemoveRows();
}

void TOvDataSetModel::RecordChanged(TDataSet&, int position)
{
    if (position >= 0 && position < FRows && !FColumns.isEmpty())
        Q_EMIT dataChanged(index(position, 0), index(position, int(FColumns.size()) - 1));
}

void TOvDataSetModel::ActiveRecordChanged(TDataSet&)
{
    Q_EMIT CurrentRecordChanged();
}

void TOvDataSetModel::StateChanged(TDataSet& ds)
{
    // Cancelling an edit shows the stored values again.
    const int row = CurrentRow();
    if (row >= 0) RecordChanged(ds, row);
}

void TOvDataSetModel::FieldChanged(TDataSet& ds, TField&)
{
    if (ds.State() != TDataSetState::dsEdit) return;
    const int row = CurrentRow();
    if (row >= 0) RecordChanged(ds, row);
}

void TOvDataSetModel::DataSetDestroyed(TDataSet&)
{
    beginResetModel();
    FDataSet = nullptr;
    Rebuild();
    endResetModel();
}

// ---------------------------------------------------------------------------------------------
// TDBGrid

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent), FModel(new TOvDataSetModel(this))
{
    setModel(FModel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionsMovable(true);
    connect(FModel, &TOvDataSetModel::CurrentRecordChanged, this, [this] { FollowRecord(); });
    connect(FModel, &QAbstractItemModel::modelReset, this, [this] { ApplyColumns(); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (FSyncing || column < 0 || column >= int(FWidths.size()) || FHidden[std::size_t(column)]) return;
        FWidths[std::size_t(column)] = size;
    });
}

void TDBGrid::SetDataSet(TDataSet* dataset)
{
    FModel->SetDataSet(dataset);
}

void TDBGrid::SetColumns(const QList<TOvGridColumnDef>& columns)
{
    FModel->SetColumns(columns);
}

void TDBGrid::ApplyColumns()
{
    const int n = FModel->columnCount();
    if (int(FWidths.size()) < n) {
        FWidths.resize(std::size_t(n), horizontalHeader()->defaultSectionSize());
        FHidden.resize(std::size_t(n), false);
    }
    FSyncing = true;
    for (int c = 0; c < n; ++c) {
        horizontalHeader()->setSectionHidden(c, FHidden[std::size_t(c)]);
        if (!FHidden[std::size_t(c)]) horizontalHeader()->resizeSection(c, FWidths[std::size_t(c)]);
    }
    FSyncing = false;
    FollowRecord();
}

int TDBGrid::ColumnCount() const
{
    return FModel->columnCount();
}

QString TDBGrid::ColumnFieldName(int column) const
{
    return FModel->FieldNameAt(column);
}

QString TDBGrid::ColumnTitle(int column) const
{
    return FModel->TitleAt(column);
}

Qt::Alignment TDBGrid::ColumnAlignment(int column) const
{
    return FModel->AlignmentAt(column);
}

int TDBGrid::ColumnWidth(int column) const
{
    if (column < 0 || column >= int(FWidths.size()) || FHidden[std::size_t(column)]) return 0;
    return FWidths[std::size_t(column)];
}

void TDBGrid::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= int(FWidths.size())) return;
    FWidths[std::size_t(column)] = std::max(0, width);
    if (!FHidden[std::size_t(column)]) {
        FSyncing = true;
        horizontalHeader()->resizeSection(column, FWidths[std::size_t(column)]);
        FSyncing = false;
    }
}

bool TDBGrid::ColumnVisible(int column) const
{
    return column >= 0 && column < int(FHidden.size()) && !FHidden[std::size_t(column)];
}

void TDBGrid::SetColumnVisible(int column, bool visible)
{
    if (column < 0 || column >= int(FHidden.size())) return;
    FHidden[std::size_t(column)] = !visible;
    FSyncing = true;
    horizontalHeader()->setSectionHidden(column, !visible);
    if (visible) horizontalHeader()->resizeSection(column, FWidths[std::size_t(column)]);
    FSyncing = false;
}

int TDBGrid::ColumnIndex(int column) const
{
    return horizontalHeader()->visualIndex(column);
}

void TDBGrid::SetColumnIndex(int column, int index)
{
    if (column < 0 || column >= ColumnCount() || index < 0 || index >= ColumnCount()) return;
    horizontalHeader()->moveSection(horizontalHeader()->visualIndex(column), index);
}

int TDBGrid::ColumnAt(int index) const
{
    return horizontalHeader()->logicalIndex(index);
}

QModelIndex TDBGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const bool last = cursorAction == MoveEnd && modifiers.testFlag(Qt::ControlModifier);
    if (last || (cursorAction == MovePageDown && currentIndex().row() + 1 >= FModel->rowCount())) {
        if (TDataSet* ds = FModel->DataSet(); ds && ds->CanFetchMore()) {
            if (last)
                platform::traced([&] { ds->FetchRecords(0); });
            else
                FModel->fetchMore(QModelIndex());
        }
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}

void TDBGrid::FollowRecord()
{
    if (FSyncing) return;
    const int row = FModel->CurrentRow();
    FSyncing = true;
    if (row < 0) {
        setCurrentIndex(QModelIndex());
    } else if (currentIndex().row() != row) {
        int column = currentIndex().isValid() ? currentIndex().column() : ColumnAt(0);
        if (column < 0) column = 0;
        setCurrentIndex(FModel->index(row, column));
    }
    FSyncing = false;
}

void TDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (FSyncing || !current.isValid()) return;
    TDataSet* ds = FModel->DataSet();
    if (!ds || !ds->Active() || ds->RecNo() == current.row() + 1) return;
    FSyncing = true;
    platform::traced([&] { ds->SetRecNo(current.row() + 1); });
    FSyncing = false;
    // The move may have been refused (a pending edit that does not post).
    FollowRecord();
}

// ---------------------------------------------------------------------------------------------
// TOvFieldBinder

TOvFieldBinder::TOvFieldBinder(QWidget* control, TDataSet* dataset, const QString& fieldName)
    : QObject(control), FControl(control), FDataSet(dataset), FFieldName(fieldName)
{
    if (FDataSet) FDataSet->AddObserver(this);
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        connect(e, &QLineEdit::textEdited, this, [this] { UserChanged(); });
        connect(e, &QLineEdit::editingFinished, this, [this] { Commit(); });
    } else if (auto* c = qobject_cast<QComboBox*>(control)) {
        connect(c, &QComboBox::activated, this, [this] {
            UserChanged();
            Commit();
        });
        if (c->isEditable() && c->lineEdit()) {
            connect(c->lineEdit(), &QLineEdit::textEdited, this, [this] { UserChanged(); });
            connect(c->lineEdit(), &QLineEdit::editingFinished, this, [this] { Commit(); });
        }
    } else if (auto* b = qobject_cast<QCheckBox*>(control)) {
        connect(b, &QCheckBox::clicked, this, [this] {
            UserChanged();
            Commit();
        });
    } else if (auto* d = qobject_cast<QDateTimeEdit*>(control)) {
        connect(d, &QDateTimeEdit::dateTimeChanged, this, [this] { UserChanged(); });
        connect(d, &QDateTimeEdit::editingFinished, this, [this] { Commit(); });
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(control)) {
        connect(m, &QPlainTextEdit::textChanged, this, [this] { UserChanged(); });
        m->installEventFilter(this);
    }
    Refresh();
}

TOvFieldBinder::~TOvFieldBinder()
{
    if (FDataSet) FDataSet->RemoveObserver(this);
}

TField* TOvFieldBinder::Field() const
{
    if (!FDataSet || !FDataSet->Active()) return nullptr;
    return FDataSet->FindField(FFieldName);
}

void TOvFieldBinder::SetLookup(TDataSet* list, const QString& keyField, const QString& listField)
{
    FList = list;
    FKeyField = keyField;
    FListField = listField;
    FillLookup();
    Refresh();
}

void TOvFieldBinder::FillLookup()
{
    auto* c = qobject_cast<QComboBox*>(FControl.data());
    if (!c || !FList) return;
    platform::traced([&] {
        const bool was = FUpdating;
        FUpdating = true;
        c->clear();
        if (FList->Active()) {
            TField& key = FList->FieldByName(FKeyField);
            TField& text = FList->FieldByName(FListField);
            const int n = FList->RecordCount();
            for (int i = 0; i < n; ++i) c->addItem(FList->DisplayTextAt(i, text), FList->ValueAt(i, key));
        }
        FUpdating = was;
    });
}

bool TOvFieldBinder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FControl && event->type() == QEvent::FocusOut) Commit();
    return QObject::eventFilter(watched, event);
}

void TOvFieldBinder::FieldChanged(TDataSet&, TField& field)
{
    if (field.FieldName().compare(FFieldName, Qt::CaseInsensitive) == 0) Refresh();
}

void TOvFieldBinder::UserChanged()
{
    if (FUpdating) return;
    FPending = true;
}

void TOvFieldBinder::Refresh()
{
    QWidget* w = FControl;
    if (!w || FUpdating) return;
    FUpdating = true;
    try {
        TField* f = Field();
        const bool editing = Editing(FDataSet);
        const QString text = f ? (editing ? f->Text() : f->DisplayText()) : QString();
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(text);
            e->setCursorPosition(0);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (FList) {
                c->setCurrentIndex(f && !f->IsNull() ? c->findData(f->AsVariant()) : -1);
            } else {
                const int i = c->findText(text);
                if (i >= 0 || !c->isEditable()) c->setCurrentIndex(i);
                if (c->isEditable()) c->setEditText(text);
            }
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            b->setChecked(f && !f->IsNull() && f->AsBoolean());
        } else if (auto* p = dynamic_cast<TOvDateTimePicker*>(w)) {
            p->SetValue(f && !f->IsNull() ? f->AsDateTime() : QDateTime());
        } else if (auto* d = qobject_cast<QDateTimeEdit*>(w)) {
            if (f && !f->IsNull()) d->setDateTime(f->AsDateTime());
            else d->setDateTime(d->minimumDateTime());
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            if (m->toPlainText() != text) m->setPlainText(text);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(text);
        }
    } catch (...) {
        // A field that cannot be shown leaves the control as it was.
    }
    FPending = false;
    FUpdating = false;
}

bool TOvFieldBinder::Commit()
{
    if (!FPending || FUpdating) return false;
    FPending = false;
    QWidget* w = FControl;
    if (!w || !FDataSet) return false;
    const bool ok = platform::traced(false, [&] {
        TField* f = Field();
        if (!f) return false;
        // What the control holds, read before the record goes into edit state (which shows the
        // field again).
        QVariant value;
        bool asText = true;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            value = e->text();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (FList) {
                asText = false;
                value = c->currentIndex() >= 0 ? c->currentData() : QVariant();
            } else {
                value = c->currentText();
            }
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            asText = false;
            value = b->isChecked();
        } else if (auto* p = dynamic_cast<TOvDateTimePicker*>(w)) {
            asText = false;
            value = p->Value();
        } else if (auto* d = qobject_cast<QDateTimeEdit*>(w)) {
            asText = false;
            value = d->dateTime();
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            value = m->toPlainText();
        } else {
            return false;
        }
        FUpdating = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{FUpdating};
        if (!Editing(FDataSet)) FDataSet->Edit();
        if (asText) {
            f->SetText(value.toString());
        } else if (value.metaType().id() == QMetaType::QDateTime) {
            const QDateTime dt = value.toDateTime();
            if (!dt.isValid()) f->Clear();
            else if (f->Storage() == TFieldStorage::Date) f->SetAsDate(dt.date());
            else if (f->Storage() == TFieldStorage::Time) f->SetAsTime(dt.time());
            else f->SetAsDateTime(dt);
        } else {
            f->SetAsVariant(value);
        }
        return true;
    });
    Refresh();
    return ok;
}

TOvFieldBinder* DBBinderOf(const QWidget* control)
{
    if (!control) return nullptr;
    return control->findChild<TOvFieldBinder*>(QString(), Qt::FindDirectChildrenOnly);
}

TOvFieldBinder* DBBindField(QWidget* control, TDataSet* dataset, const QString& fieldName)
{
    if (!control) return nullptr;
    delete DBBinderOf(control);
    return new TOvFieldBinder(control, dataset, fieldName);
}

TOvFieldBinder* DBBindLookup(QComboBox* control, TDataSet* dataset, const QString& fieldName, TDataSet* list,
                             const QString& keyField, const QString& listField)
{
    TOvFieldBinder* b = DBBindField(control, dataset, fieldName);
    if (b) b->SetLookup(list, keyField, listField);
    return b;
}

} // namespace ordavo
