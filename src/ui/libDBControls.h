#pragma once
// Screens see datasets through two pieces only:
//
//   TOvDataSetModel  the Qt table model over a dataset: one row per record, one column per field
//                    (the visible fields, or the fields named by the screen), read without moving
//                    the cursor and kept up to date through the dataset's observer interface;
//   TOvFieldBinder   ties one input control to one field: the control shows the field of the
//                    current record (its display text, or its edit text while the record is being
//                    edited), follows the cursor, and what the person types goes back through the
//                    field's SetText (and so its OnSetText) when the control is left.
//
// `TDBGrid` is the data-bound grid over the model: its current row is the dataset's current
// record both ways, and its columns can be shown, hidden, sized and moved by the screens and the
// popup grid (libControls). The data-bound classes of the form builder ("TDBEdit",
// "TDBComboBox", "TDBLookupComboBox", "TDBMemo", "TDBGrid") are bound through these.
//
// The record being inserted joins the grid's rows when it is posted. User-interface thread only.
#include "platform/data/DataSet.h"

#include <QAbstractTableModel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <vector>

class QComboBox;

namespace ordavo {

// One column of a grid: the field shown, its title (empty = the field's display label) and its
// alignment (none = by the field's kind: numbers right, the rest left).
struct TOvGridColumnDef {
    QString FieldName;
    QString Title;
    Qt::Alignment Alignment;
};

class TOvDataSetModel : public QAbstractTableModel, public platform::data::TDataSetObserver {
    Q_OBJECT
public:
    explicit TOvDataSetModel(QObject* parent = nullptr);
    ~TOvDataSetModel() override;

    void SetDataSet(platform::data::TDataSet* dataset);
    platform::data::TDataSet* DataSet() const { return FDataSet; }
    // The columns; none = every field whose Visible is set, in field order.
    void SetColumns(const QList<TOvGridColumnDef>& columns);
    QList<TOvGridColumnDef> Columns() const { return FColumnDefs; }
    // The field shown in a column (nullptr while the dataset is closed or the field is missing).
    platform::data::TField* FieldAt(int column) const;
    QString FieldNameAt(int column) const;
    QString TitleAt(int column) const;
    Qt::Alignment AlignmentAt(int column) const;
    // The row of the current record (-1 when none).
    int CurrentRow() const;

    // Rows are the records the dataset has read; the view asks for more as it is scrolled, a
    // block of FetchBlock records at a time (the first block when the dataset opens).
    int FetchBlock = 100;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Moves to the row's record, puts it in edit state and sets the field's text.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // The dataset's cursor moved (or the records were read again).
    void CurrentRecordChanged();

protected:
    void DataSetAboutToReset(platform::data::TDataSet&) override;
    void DataSetReset(platform::data::TDataSet&) override;
    void RecordsAboutToBeInserted(platform::data::TDataSet&, int first, int count) override;
    void RecordsInserted(platform::data::TDataSet&, int first, int count) override;
    void RecordsAboutToBeRemoved(platform::data::TDataSet&, int first, int count) override;
    void RecordsRemoved(platform::data::TDataSet&, int first, int count) override;
    void RecordChanged(platform::data::TDataSet&, int position) override;
    void ActiveRecordChanged(platform::data::TDataSet&) override;
    void StateChanged(platform::data::TDataSet&) override;
    void FieldChanged(platform::data::TDataSet&, platform::data::TField& field) override;
    void DataSetDestroyed(platform::data::TDataSet&) override;

private:
    void Rebuild();
    platform::data::TDataSet* FDataSet = nullptr;
    QList<TOvGridColumnDef> FColumnDefs;
    // The columns in use: explicit ones, or the visible fields at the last reset.
    QList<TOvGridColumnDef> FColumns;
    std::vector<platform::data::TField*> FFields;
    int FRows = 0;
    bool FResetting = false;
};

// The data-bound grid. Columns are addressed by their model column (which never moves);
// `ColumnIndex` is the position a column is shown at.
class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);

    TOvDataSetModel* Model() const { return FModel; }
    void SetDataSet(platform::data::TDataSet* dataset);
    platform::data::TDataSet* DataSet() const { return FModel->DataSet(); }
    void SetColumns(const QList<TOvGridColumnDef>& columns);

    int ColumnCount() const;
    QString ColumnFieldName(int column) const;
    QString ColumnTitle(int column) const;
    Qt::Alignment ColumnAlignment(int column) const;
    // 0 for a hidden column.
    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);
    bool ColumnVisible(int column) const;
    void SetColumnVisible(int column, bool visible);
    int ColumnIndex(int column) const;
    void SetColumnIndex(int column, int index);
    // The column shown at a position (-1 when none).
    int ColumnAt(int index) const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // Ctrl+End reaches the last record, reading the rest of the records first.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    void FollowRecord();
    void ApplyColumns();
    TOvDataSetModel* FModel;
    std::vector<int> FWidths;
    std::vector<bool> FHidden;
    bool FSyncing = false;
};

// Ties a control to a field of a dataset. Controls: QLineEdit, QComboBox (the field's text, or
// with a lookup list the key of the chosen row), QCheckBox (a boolean), QDateTimeEdit (and the
// form builder's date pickers; empty = null), QPlainTextEdit, QLabel (shown only). The binder is a
// child of the control and goes away with it.
class TOvFieldBinder : public QObject, public platform::data::TDataSetObserver {
    Q_OBJECT
public:
    TOvFieldBinder(QWidget* control, platform::data::TDataSet* dataset, const QString& fieldName);
    ~TOvFieldBinder() override;

    QWidget* Control() const { return FControl; }
    platform::data::TDataSet* DataSet() const { return FDataSet; }
    QString FieldName() const { return FFieldName; }
    platform::data::TField* Field() const;
    // Lookup combo boxes: the rows of the list dataset, showing listField, each carrying its
    // keyField value; the bound field holds the key.
    void SetLookup(platform::data::TDataSet* list, const QString& keyField, const QString& listField);
    // Shows the field's current value.
    void Refresh();
    // Writes a pending change of the control to the field (the record goes into edit state
    // first). On a refused value the error is reported and the control shows the field again.
    bool Commit();
    // True while the control holds a change not yet written.
    bool Pending() const { return FPending; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void DataSetReset(platform::data::TDataSet&) override { Refresh(); }
    void ActiveRecordChanged(platform::data::TDataSet&) override { Refresh(); }
    void RecordChanged(platform::data::TDataSet&, int) override { Refresh(); }
    void StateChanged(platform::data::TDataSet&) override { Refresh(); }
    void FieldChanged(platform::data::TDataSet&, platform::data::TField& field) override;
    void DataSetDestroyed(platform::data::TDataSet&) override { FDataSet = nullptr; }

private:
    void UserChanged();
    void FillLookup();
    QPointer<QWidget> FControl;
    platform::data::TDataSet* FDataSet = nullptr;
    QString FFieldName;
    platform::data::TDataSet* FList = nullptr;
    QString FKeyField;
    QString FListField;
    bool FUpdating = false;
    bool FPending = false;
};

// Binds a control (replacing an earlier binding of it); nullptr for no control.
TOvFieldBinder* DBBindField(QWidget* control, platform::data::TDataSet* dataset, const QString& fieldName);
TOvFieldBinder* DBBindLookup(QComboBox* control, platform::data::TDataSet* dataset, const QString& fieldName,
                             platform::data::TDataSet* list, const QString& keyField, const QString& listField);
// The binding of a control (nullptr when it has none).
TOvFieldBinder* DBBinderOf(const QWidget* control);

} // namespace ordavo
