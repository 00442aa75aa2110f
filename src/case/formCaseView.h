#pragma once
// The list screen of every case: built from the case's definition (title, grid columns, one button
// per rapid search with its count, the notice, print and action menus, the photo page of a case
// with pictures, the dashboard, totals and the colour legend), it starts the case's commands and
// refreshes its side panels after each of them.
//
// The screen is a window of the form builder, shown modally by TCaseForm::ExecuteView through its
// holder TCaseFormView; it keeps the column layout in "grid_" + ID + ".ini" and the page and
// dashboard switches in "view_" + ID + ".ini" (settings folder). User-interface thread only.
#include "case/libCaseTypes.h"
#include "ui/libForms.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

class QFrame;
class QLabel;
class QMenu;
class QObject;
class QScrollArea;
class QStackedWidget;

namespace platform::data {
class TBookmark;
}

namespace ordavo {

class TBCButton;
class TBCPanel;
class TCaseField;
class TCaseForm;
class TDBGrid;
class TOvPanelGrid;
class TOvPopGrid;

class TfrCaseView : public TOvForm {
public:
    TfrCaseView();
    ~TfrCaseView() override;

    QPointer<TBCPanel> pnTitle;
    QPointer<QLabel> lbVisualSQL;
    QPointer<QWidget> pnSearch;
    QPointer<QScrollArea> sbSearchArea;
    QPointer<QWidget> sbSearch;
    QPointer<QWidget> pnActions;
    QPointer<TBCButton> btPesquisaRapida;
    QPointer<QWidget> pnActionsInside;
    QPointer<TBCButton> btAviso;
    QPointer<QWidget> pnButtons;
    QPointer<TBCButton> btPesquisa, btAdiciona, btAltera, btExclui, btImprime, btAcao, btFecha, btDashboard;
    QPointer<QStackedWidget> nbDados;
    QPointer<QWidget> npFotos, pnFotos, npLista, pnLista;
    QPointer<TDBGrid> grView;
    QPointer<QWidget> pnSubTotais, pnTotais, pnLegend;
    QPointer<QFrame> pnMsg;
    QPointer<QLabel> lbMsg;
    QPointer<QWidget> pnDashBoard;
    QPointer<QMenu> PopAviso, PopImprime, PopAcao, PopMais;

    // Binds the screen to a case and builds everything from its definition.
    void ViewStart(TCaseForm& aCase);
    TCaseForm* Case() const { return FCase; }
    // Shows the screen modally (maximised, legend and totals up to date); the column layout is
    // saved when it closes. The modal result.
    int Execute();

    // The shared handler of the buttons and menu items built at run time, by the sender's name.
    void ExecuteClick(QObject* sender);
    // One tool of the "more" menu by its entry's name ("act_..."); its errors are shown.
    void ExecuteTool(const QString& name);
    // An automatic report of the print menu (a manual one is printed by the entity's handler).
    void ExecuteReport(const QString& fieldList, const QString& title, TCaseReportType type);
    void ViewMensagem(const QString& text, bool show);
    // The message panel in the middle again, the photo cells for the new size.
    void FormResize();
    // The window was maximised, restored or minimised: the own title bar is laid out again along
    // the top and the grid's saved column layout is loaded again.
    void FormWindowStateChange();
    // The dataset is closed or holds no records.
    bool MostraMensagem();
    void ViewPanelSearch();
    void ViewMenuAviso();
    void ViewMenuImprime();
    void ViewMenuAcao();
    void ViewMenuMais();
    void ViewPanelActions();
    void ViewPanelTop();
    void ViewVisibleButtons();
    void ViewNotebook();
    void ViewDashBoard(bool reload);
    // The colours of the first grid colour whose condition holds for the current record (for
    // `row`, from 0, the record shown on that row of the grid).
    bool GetColorFromConditions(QColor& back, QColor& font);
    bool GetColorFromConditionsAt(int row, QColor& back, QColor& font);

    void btPesquisaClick();
    void btAdicionaClick();
    void btAlteraClick();
    void btExcluiClick();
    void btFechaClick();
    void btPesquisaRapidaClick();
    void btDashboardClick();
    void grViewCellClick();
    void grViewDblClick();
    void grViewTitleClick(int column);
    // A typed character (true when it started something); a key release (true when handled).
    bool FormKeyPress(QChar key);
    bool FormKeyUp(int key, Qt::KeyboardModifiers shift);

    // The grid's selected rows.
    QList<platform::data::TBookmark> SelectedRecords() const;
    TOvPopGrid* PopGrid() const { return FPopGrid.get(); }
    TOvPanelGrid* PanelGrid() const;

private:
    void RunTool(const QString& name);
    void EditFieldAll(TCaseField& field);
    void GoToLinked(TCaseField& field);
    void CreateComponents();
    void RefreshSidePanels();
    void UpdateTotals();
    void RedrawPhotos();
    void PrepareFotoCell(int col, int row, bool selected);
    void OpenMenu(TBCButton* button, QMenu* menu);
    QString ViewFile() const;

    TCaseForm* FCase = nullptr;
    std::unique_ptr<TOvPopGrid> FPopGrid;
    QPointer<TOvPanelGrid> FPanelGrid;
    QPointer<QLabel> FFotoImage;
    QPointer<QLabel> FFotoCaption;
    std::unique_ptr<QObject> FKeys;
    bool FBusy = false;
    bool FTotalsDone = false;
    friend class TfrCaseViewKeys;
};

// The holder of a list screen: created by every ExecuteView, freed with its screen when the
// screen closes.
class TCaseFormView {
public:
    TCaseFormView();
    ~TCaseFormView();
    TCaseForm* Case = nullptr;
    std::unique_ptr<TfrCaseView> Screen;

    // Creates the screen, binds it to the case and reopens the search saved for reopening.
    void Start(TCaseForm& aCase);
};

// What ExecuteView does between its two events: the holder, the saved search, the modal screen.
void CaseViewRun(TCaseForm& aCase);

} // namespace ordavo
