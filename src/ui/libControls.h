#pragma once
// The keyboard behaviour that every screen shares: Enter as Tab, and the shared key handler
// `ProcessKeyDown` (clear, today, plus and minus, holiday lists on date pickers and combo boxes,
// first and last record on grids, window-size steps for testing layouts, the protected screen
// editor). Also the holiday list box, the screen editor (a property inspector over the active
// window's controls), small helpers that find, free, focus, position, frame and fill controls, and
// the popup grid (TOvPopGrid) with its column editor. User-interface thread only.
#include <QChar>
#include <QDate>
#include <QString>
#include <Qt>
#include <QObject>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "ui/libDBControls.h"
#include "ui/libForms.h"
#include "ui/libInterface.h"

class QWidget;
class QComboBox;
class QLabel;
class QTreeWidget;

namespace platform::data {
class TField;
}

namespace ordavo {

// True while a window-size step (with its information box) is in progress.
bool ProcessKeyDownBusy();

// Enter (13) when the focused control is not a memo: the key is cleared and the focus moves to
// the next control of the active window.
void EnterAsTab(QChar& key);

// Shared key handler; key is a virtual-key code, set to 0 when consumed.
void ProcessKeyDown(QWidget* control, int& key, Qt::KeyboardModifiers shift);

// The eight-digit maintenance code that opens the screen editor on a day.
QString ScreenEditCode(const QDate& date);
// Opens the screen editor on a window (installed by the unit that provides the editor, which also
// checks the user's administrator permission). Without one the correct code does nothing.
void SetScreenEditorHandler(std::function<void(QWidget* window)> handler);

// The national holidays of the date's month (kind 0) or year (kind 1) in an information box;
// nothing when there are none.
void ShowHolidays(int kind, const QDate& date);

// ---------------------------------------------------------------------------------------------
// The screen editor is opened only for a user holding the administrator permission, besides the
// day's code. The check belongs to the users module, which installs it; until then the answer is
// no and the editor never opens.
void SetScreenEditorPermissionCheck(std::function<bool()> check);
bool ScreenEditorAllowed();
// Installs the screen editor (TOvControlEditor behind the permission check) as the handler of the
// protected key (called once by the start-up).
void ScreenEditorInstall();

// Property inspector over the controls of a window: changes act at once on the live controls.
class TOvControlEditor {
public:
    QPointer<QWidget> Form;
    QPointer<QTreeWidget> PropertyGrid;

    void EditForm(QWidget* window);
    void CreateFormEditor();
    // Shows the properties of the control of Form named by the combo box's text.
    void ComboChange(QComboBox* sender);
    // The inspector's rows: the control's properties and their values; editing a value sets it.
    void ShowControl(QWidget* control);
};

// The names of all controls inside the container, depth first, each followed by CR LF; controls
// without a name are skipped (their children are not).
QString GetControlList(QWidget* container);
// The first control inside the container, depth first, with exactly that name.
QWidget* FindControl(QWidget* container, const QString& name);
// Frees every child control, from the last to the first.
void DestroyChildControls(QWidget* container);
// Focuses the first child (in child order) that is not a label and can take the focus.
void SetFocusFirstControl(QWidget* container);
// The control's Left (Top) plus its ancestors'; the window's own only with includeForm.
int GetControlLeftPos(QWidget* control, bool includeForm);
int GetControlTopPos(QWidget* control, bool includeForm);
// Null field: icon 109; otherwise the file when it exists, else the field's picture. Errors are
// ignored.
void LoadImageFromField(QLabel* picture, const platform::data::TField& field, const QString& fileName);
// Themes a framed box (title strip, title label, frame and body) with a colour of its own.
void MakeFrame(bool keepColor, QWidget* frame, QWidget* body, QWidget* title, QLabel* titleLabel,
               TOvThemeColor colour, bool themeButtons);

// ---------------------------------------------------------------------------------------------
// Popup grid: the right-click menu of a data-bound grid (show or hide columns, export the rows to
// HTML, XML or CSV, load, save or reset the column layout), and the visible columns kept filling
// the grid's width.

// Set at every login by the users module.
extern bool GridColumnsBlocked;
extern bool GridExportBlocked;

class TOvPopGrid;

struct TOvPopGridColumn {
    QString FieldName;
    int Index = 0;
    int Width = 0;
    bool Visible = true;
    int Column = -1; // the grid's (model) column
    QString LayoutName;
    QPointer<TDBGrid> Grid;
};

class TOvPopGrid : public QObject {
public:
    TOvPopGrid();
    ~TOvPopGrid() override;

    QString LayoutName;
    std::vector<std::unique_ptr<TOvPopGridColumn>> Columns;
    QPointer<TDBGrid> Grid;

    void SetGrid(TDBGrid* grid);
    void LoadGridcolumns();
    void CreateMenu();
    TOvPopGridColumn& AddColumn();
    void LoadGrid();
    void SaveGrid();
    void RestartGrid();
    // "HTM", "XML" or "CSV" (any case); true when the file was written.
    bool GridExport(const QString& format);
    void FitColumns(bool resetWidths);
    // The menu's commands by number (1 columns, 2-4 exports, 5 load, 6 save, 7 restore).
    void MenuClick(int number);
    // The layout file: the settings folder followed by LayoutName.
    QString LayoutFile() const;
    QMenu* Menu() const { return FMenu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QMenu> FMenu;
};

// The column editor "Editar Colunas".
class TFormPopGrid : public TFormPadrao {
public:
    TOvPopGrid* PopGrid = nullptr;
    bool ValidForm() override { return true; }
    void CreateControls() override;
    void Confirmed() override;
    void Canceled() override {}
};

} // namespace ordavo
