#pragma once
// The dashboard of a list screen: a strip of statistics items named by the definition's
// DASHBOARDFILE. The case layer knows the dashboard only through TDashBoard; the statistics
// module installs the full dashboard with SetDashBoardFactory. Until it does, the cases get
// TDashBoardCards: every item of the file as a card with its title, its period and the first
// value of its value query.
//
// The file: root "DASHBOARD" (element names in any letter case, nothing read from attributes),
// "ITEMS" elements holding "ITEM" elements whose children "ID", "NOME", "PERIODO", "TIPO",
// "FORMATO", "COLOR", "CALCULOCRESCIMENTO", "SQLCONSULTA", "SQLTOTAL", "GRAFFIELDVALUE",
// "GRAFFIELDLABEL" and "FORMATOLEGENDAGRAFICO" set one value each. User-interface thread only.
#include "core/libEnum.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace ordavo {

class TCaseManager;

OV_ENUM(TDashTipo, dtTotal, dtGrafBar, dtGrafPizza)
OV_ENUM(TDashFormato, dfNumero, dfNumeroLineBreak, dfMoeda, dfMoedaLineBreak)
OV_ENUM(TDashCalculoCrescimento, dccSoma, dccComparaPeriodo)
OV_ENUM(TDashColor, dcBlue, dcGreen, dcYellow, dcOrange, dcRed, dcPink, dcPurple)

// What a list screen asks of its case's dashboard.
class TDashBoard {
public:
    virtual ~TDashBoard() = default;
    // The database manager whose queries feed the items (not owned).
    TCaseManager* Manager = nullptr;
    // Reads a dashboard file, replacing the items; a file with another root leaves them as they
    // were. Errors are reported and keep what was read before them.
    virtual void LoadFromXML(const QString& fileName) = 0;
    // Drops every item.
    virtual void Clear() = 0;
    // The items whose active flag is on.
    virtual int ActiveCount() const = 0;
    // Builds every active item's control on the panel, in one row.
    virtual void CreateControls(QWidget* panel) = 0;
    // Frees the dashboard's controls on the panel before a rebuild.
    virtual void DestroyControls(QWidget* panel) = 0;
};

// One item of a dashboard file.
struct TDashBoardItem {
    bool Visible = true;
    TDashCalculoCrescimento CalculoCrescimento = TDashCalculoCrescimento::dccSoma;
    TDashColor Color = TDashColor::dcBlue;
    TDashFormato Formato = TDashFormato::dfNumero;
    QString FormatoLegendaGrafico;
    QString GrafFieldValue;
    QString GrafFieldLabel;
    QString ID;
    QString Nome;
    QString Periodo;
    QString SqlConsulta;
    QString SqlTotal;
    TDashTipo Tipo = TDashTipo::dtTotal;
};

// The dashboard the cases get until the statistics module installs its own: every active item
// as a card (title, value, period).
class TDashBoardCards : public TDashBoard {
public:
    std::vector<std::unique_ptr<TDashBoardItem>> Items;

    void LoadFromXML(const QString& fileName) override;
    void Clear() override { Items.clear(); }
    int ActiveCount() const override;
    void CreateControls(QWidget* panel) override;
    void DestroyControls(QWidget* panel) override;
};

// Largest dashboard file read (bytes).
constexpr qint64 DashBoardMaxFileSize = 1024 * 1024;

// The colour of an item's card.
unsigned DashColorRgb(TDashColor colour);

// Creates the dashboard object of a case (TDashBoardCards until a factory is installed; an empty
// factory puts the cards back).
using TDashBoardFactory = std::function<std::unique_ptr<TDashBoard>()>;
void SetDashBoardFactory(TDashBoardFactory factory);
std::unique_ptr<TDashBoard> CreateDashBoard();

} // namespace ordavo
