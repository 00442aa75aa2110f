#pragma once
// The main window: the module buttons of the segment, the side menu (companies, settings, users,
// theme, reminders), the "MAIS..." menu of its title bar (about box, logs, change of user, SQL
// console, database reports), the notices of the cases with pending alerts, the dashboard and the
// status strip. Closing it ends the program. User-interface thread only.
#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMenu;
class QAction;
class QPushButton;

namespace ordavo {

class TBCButton;
class TBCPanel;
class TCaseForm;
class TDashBoard;

// One source of the notices area: its case's title and identifier, the count of its pending
// alerts (0 when none or when the segment disables it) and the opening of its record list.
struct TAvisoSource {
    QString Name;                          // the case's identifier name
    std::function<QString()> Title;
    std::function<int()> Count;
    std::function<void()> Open;
};
// The notice sources in the order their buttons appear. Sources whose module does not exist yet
// are left out. Tests may replace the list.
std::vector<TAvisoSource>& AvisoSources();
void ResetAvisoSources();

// The module codes in button order.
const QString& ModuleCodes();
// The grid of `count` module buttons in a panel `width` pixels wide: 3 or 4 columns and the rows.
struct TModuleGrid {
    int Columns = 3;
    int Rows = 0;
};
TModuleGrid ModuleGrid(int width, int count);

// The daily pop-up of the system message (kept in "mensagemaviso.ini"): true when `text` is to be
// shown `today`; the file then records it.
bool MensagemDiaria(const QString& text, const QDate& today);

class TfrPrincipal : public QWidget {
public:
    explicit TfrPrincipal(QWidget* parent = nullptr);
    ~TfrPrincipal() override;

    // ---- layout
    TBCPanel* pnTitle = nullptr;
    QLabel* lbUsuario = nullptr;
    QLabel* lbCidade = nullptr;
    QLabel* lbIP = nullptr;
    QLabel* lbTextoPromo = nullptr;
    QWidget* pnMenuExterno = nullptr;
    QWidget* pnMenuInterno = nullptr;
    QPushButton* btEmpresa = nullptr;
    QPushButton* btAjustesGlobais = nullptr;
    QPushButton* btUsuarios = nullptr;
    QPushButton* btTema = nullptr;
    QPushButton* btAjustesLocais = nullptr;
    QPushButton* btLembrete = nullptr;
    QWidget* pnAvisoExterno = nullptr;
    QWidget* pnAvisoInterno = nullptr;
    QWidget* pnModuloExterno = nullptr;
    QWidget* pnModuloInterno = nullptr;
    QWidget* pnDashExterno = nullptr;
    QWidget* pnDashInterno = nullptr;
    QPushButton* btMaisShowDashboard = nullptr;
    QMenu* PopMais = nullptr;
    QAction* itSobre = nullptr;
    QAction* itemLogDB = nullptr;
    QAction* itLogSis = nullptr;
    QAction* itLogSpeed = nullptr;
    QAction* itRelogin = nullptr;
    QAction* itSQL = nullptr;
    QAction* itSize = nullptr;
    QAction* itConfigFirebird = nullptr;
    QAction* itUsuariosConectados = nullptr;
    QAction* itMemoriaUsada = nullptr;
    QAction* itMemoriaUsadaSQL = nullptr;

    // The caption of the title bar.
    QString Caption() const;
    // The module buttons, in order.
    QList<QPushButton*> ModuleButtons() const;
    // The module code of each button, in order.
    QString ModuleCodesShown() const;
    // The notice buttons, in order.
    QList<QPushButton*> AvisoButtons() const;
    TDashBoard* DashBoard() const { return FDashBoard.get(); }
    // The current module grid.
    TModuleGrid Grid() const { return FGrid; }
    // Times the notices were rebuilt (the refresh cycles that ran).
    int Refreshes() const { return FRefreshes; }

    // ---- operations
    void InterfaceSetStatus(const QDate& today = QDate::currentDate());
    void InterfaceCreateModules();
    void InterfaceCreateModule(QChar code);
    void InterfaceResizeModules();
    void InterfaceFreeButtons();
    void InterfaceAdjustPanels();
    void InterfaceCreateAvisos();
    void InterfaceCreateAviso(const QString& caption, const QString& name);
    void InterfaceDashboard(TDashBoard* dashboard = nullptr);
    // The refresh after a module, notice or side-menu command.
    void RefreshCycle();

    // ---- handlers
    void ModuleClick(QChar code);
    void AvisoClick(const QString& name);
    void btEmpresaClick();
    void btAjustesGlobaisClick();
    void btUsuariosClick();
    void btTemaClick();
    void btAjustesLocaisClick();
    void btLembreteClick();
    void btMaisShowDashboardClick();
    void itSobreClick();
    void itemLogDBClick();
    void itLogSisClick();
    void itLogSpeedClick();
    void itReloginClick();
    void itSQLClick();
    void itSizeClick();
    void itConfigFirebirdClick();
    void itUsuariosConectadosClick();
    void itMemoriaUsadaClick();
    void itMemoriaUsadaSQLClick();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildLayout();
    void BuildMenu();
    // Runs a command unless the logged user is blocked on `key` (empty: no test); false when
    // blocked.
    bool Allowed(const QString& key);
    void DatabaseReport(const QString& key, const std::function<QString()>& report);

    std::unique_ptr<TDashBoard> FDashBoard;
    QGridLayout* FModuleLayout = nullptr;
    QHBoxLayout* FAvisoLayout = nullptr;
    TModuleGrid FGrid;
    int FRefreshes = 0;
    bool FShown = false;
};

// The message of a module whose screen does not exist in this version.
void ModuloIndisponivel();

} // namespace ordavo
