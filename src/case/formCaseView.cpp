#include "case/formCaseView.h"

#include "case/formCaseSearch.h"
#include "case/libCase.h"
#include "case/libCaseDashboard.h"
#include "core/libDB.h"
#include "core/libinifile.h"
#include "core/libsystem.h"
#include "platform/base/traced.h"
#include "ui/BCControls.h"
#include "ui/libControls.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"
#include "ui/libKeyboard.h"
#include "ui/libPanelGrid.h"
#include "ui/libicons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <cmath>

namespace ordavo {

using platform::data::TBookmark;
using platform::data::TDataSet;
using platform::data::TField;

namespace {

constexpr int kTagButton = 0x2000;
constexpr int kTagText = 0x4000;

QColor ColorOf(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Shown and usable: not hidden on purpose (the window itself may not be on screen yet).
bool Usable(const QWidget* w)
{
    return w && !w->isHidden() && w->isEnabled();
}

TBCButton* NewButton(QWidget* parent, const QString& name, const QString& caption, int icon, int tag)
{
    auto* b = new TBCButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(40);
    if (icon >= 0) SetIcon(b, icon, 24);
    if (tag) SetControlTag(b, tag);
    return b;
}

// Sets a flag for the length of a handler; a handler that finds it set does nothing.
class TBusyGuard {
public:
    explicit TBusyGuard(bool& flag) : FFlag(flag), FOwner(!flag) { FFlag = true; }
    ~TBusyGuard()
    {
        if (FOwner) FFlag = false;
    }
    bool Entered() const { return FOwner; }

private:
    bool& FFlag;
    bool FOwner;
};

// Paints each row not selected in the colours of the first grid colour that holds for it.
class TCaseViewDelegate : public QStyledItemDelegate {
public:
    TCaseViewDelegate(TfrCaseView* view, QObject* parent) : QStyledItemDelegate(parent), FView(view) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->state.testFlag(QStyle::State_Selected)) return;
        QColor back, font;
        if (!FView->GetColorFromConditionsAt(index.row(), back, font)) return;
        option->backgroundBrush = back;
        option->palette.setColor(QPalette::Text, font);
    }

private:
    TfrCaseView* FView;
};

} // namespace

// The screen's keyboard: every key of the window passes here before its controls (key preview).
class TfrCaseViewKeys : public QObject {
public:
    explicit TfrCaseViewKeys(TfrCaseView* view) : FView(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && FView->Form && (watched == FView->Form || watched == FView->pnFotos)) {
            FView->FormResize();
            return false;
        }
        if (event->type() == QEvent::WindowStateChange && FView->Form && watched == FView->Form) {
            FView->FormWindowStateChange();
            return false;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !FView->Form || w->window() != FView->Form) return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->isAutoRepeat()) return false;
        const int key = KeyVirtualCode(ke);
        const bool command = key == vkEscape || (key >= vkF2 && key <= vkF2 + 5);
        if (event->type() == QEvent::KeyPress) {
            if (command) {
                FPressed << key;
                return true;
            }
            const QString text = ke->text();
            if (text.size() == 1 && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return FView->FormKeyPress(text[0]);
            return false;
        }
        if (!command || !FPressed.removeOne(key)) return false;
        int k = key;
        QPointer<TOvFormWindow> window = FView->Form;
        ProcessKeyDown(QApplication::focusWidget() ? QApplication::focusWidget() : w, k, ke->modifiers());
        if (k != 0 && window) FView->FormKeyUp(k, ke->modifiers());
        return true;
    }

private:
    TfrCaseView* FView;
    QList<int> FPressed;
};

// ---------------------------------------------------------------------------------------------
// Creation

TfrCaseView::TfrCaseView()
{
    CreateComponents();
    FKeys = std::make_unique<TfrCaseViewKeys>(this);
    qApp->installEventFilter(FKeys.get());
}

TfrCaseView::~TfrCaseView()
{
    if (qApp && FKeys) qApp->removeEventFilter(FKeys.get());
    FPopGrid.reset();
    FormFinish();
}

void TfrCaseView::CreateComponents()
{
    platform::traced([&] {
        FormStart(QStringLiteral("TITULO"), 900, false, false, false);
        Form->setObjectName(QStringLiteral("frCaseView"));
        // The caption strip of the form builder is the title strip; the description of the
        // search sits at its right end.
        pnTitle = static_cast<TBCPanel*>(CaptionStrip.data());
        pnTitle->setObjectName(QStringLiteral("pnTitle"));
        pnTitle->Caption = QStringLiteral("TITULO");
        SetControlTag(pnTitle, sys_maketag({0x800, 0x200000}));
        auto* titleLay = new QHBoxLayout(pnTitle);
        titleLay->setContentsMargins(8, 0, 8, 0);
        titleLay->addStretch(1);
        lbVisualSQL = new QLabel(pnTitle);
        lbVisualSQL->setObjectName(QStringLiteral("lbVisualSQL"));
        SetControlTag(lbVisualSQL, kTagText);
        titleLay->addWidget(lbVisualSQL);

        auto* client = ClientPanel.data();
        auto* main = new QVBoxLayout(client);
        main->setContentsMargins(0, 0, 0, 0);
        main->setSpacing(0);

        pnActions = new QWidget(client);
        pnActions->setObjectName(QStringLiteral("pnActions"));
        auto* actions = new QHBoxLayout(pnActions);
        actions->setContentsMargins(3, 3, 3, 3);
        btPesquisaRapida = NewButton(pnActions, QStringLiteral("btPesquisaRapida"), QStringLiteral("PESQUISA RÁPIDA"), 4, 0);
        actions->addWidget(btPesquisaRapida);
        pnActionsInside = new QWidget(pnActions);
        pnActionsInside->setObjectName(QStringLiteral("pnActionsInside"));
        auto* inside = new QHBoxLayout(pnActionsInside);
        inside->setContentsMargins(0, 0, 0, 0);
        inside->setSpacing(3);
        actions->addWidget(pnActionsInside);
        actions->addStretch(1);
        btAviso = NewButton(pnActions, QStringLiteral("btAviso"), QStringLiteral("AVISOS (0)"), 14, 0);
        actions->addWidget(btAviso);
        main->addWidget(pnActions);

        auto* middle = new QHBoxLayout;
        middle->setSpacing(0);
        pnSearch = new QWidget(client);
        pnSearch->setObjectName(QStringLiteral("pnSearch"));
        pnSearch->setFixedWidth(196);
        auto* searchLay = new QVBoxLayout(pnSearch);
        searchLay->setContentsMargins(0, 0, 0, 0);
        sbSearchArea = new QScrollArea(pnSearch);
        sbSearchArea->setObjectName(QStringLiteral("sbSearchArea"));
        sbSearchArea->setWidgetResizable(true);
        sbSearchArea->setFrameShape(QFrame::NoFrame);
        sbSearch = new QWidget;
        sbSearch->setObjectName(QStringLiteral("sbSearch"));
        auto* stack = new QVBoxLayout(sbSearch);
        stack->setContentsMargins(7, 7, 3, 3);
        stack->setSpacing(3);
        stack->addStretch(1);
        sbSearchArea->setWidget(sbSearch);
        searchLay->addWidget(sbSearchArea);
        pnSearch->hide();
        middle->addWidget(pnSearch);

        nbDados = new QStackedWidget(client);
        nbDados->setObjectName(QStringLiteral("nbDados"));
        npFotos = new QWidget;
        npFotos->setObjectName(QStringLiteral("npFotos"));
        auto* fotosLay = new QVBoxLayout(npFotos);
        fotosLay->setContentsMargins(0, 0, 0, 0);
        pnFotos = new QWidget(npFotos);
        pnFotos->setObjectName(QStringLiteral("pnFotos"));
        new QVBoxLayout(pnFotos);
        pnFotos->layout()->setContentsMargins(0, 0, 0, 0);
        fotosLay->addWidget(pnFotos);
        npLista = new QWidget;
        npLista->setObjectName(QStringLiteral("npLista"));
        pnLista = npLista;
        auto* lista = new QVBoxLayout(npLista);
        lista->setContentsMargins(0, 0, 0, 0);
        lista->setSpacing(0);
        grView = new TDBGrid(npLista);
        grView->setObjectName(QStringLiteral("grView"));
        grView->setSelectionBehavior(QAbstractItemView::SelectRows);
        grView->setSelectionMode(QAbstractItemView::ExtendedSelection);
        grView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grView->verticalHeader()->hide();
        grView->verticalHeader()->setDefaultSectionSize(26);
        grView->horizontalHeader()->setSectionsMovable(true);
        grView->horizontalHeader()->setSectionsClickable(true);
        grView->setWordWrap(false);
        grView->setItemDelegate(new TCaseViewDelegate(this, grView));
        SetControlTag(grView, kTagText);
        lista->addWidget(grView, 1);
        pnSubTotais = new QWidget(npLista);
        pnSubTotais->setObjectName(QStringLiteral("pnSubTotais"));
        pnSubTotais->setFixedHeight(26);
        SetControlTag(pnSubTotais, sys_maketag({kTagText, 0x200000, 0x80000}));
        pnSubTotais->hide();
        lista->addWidget(pnSubTotais);
        pnTotais = new QWidget(npLista);
        pnTotais->setObjectName(QStringLiteral("pnTotais"));
        pnTotais->setFixedHeight(26);
        SetControlTag(pnTotais, sys_maketag({kTagText, 0x200000}));
        pnTotais->hide();
        lista->addWidget(pnTotais);
        pnLegend = new QWidget(npLista);
        pnLegend->setObjectName(QStringLiteral("pnLegend"));
        pnLegend->setFixedHeight(26);
        SetControlTag(pnLegend, 0x20000);
        pnLegend->hide();
        lista->addWidget(pnLegend);
        nbDados->addWidget(npFotos);
        nbDados->addWidget(npLista);
        nbDados->setCurrentWidget(npLista);
        middle->addWidget(nbDados, 1);
        main->addLayout(middle, 1);

        pnDashBoard = new QWidget(client);
        pnDashBoard->setObjectName(QStringLiteral("pnDashBoard"));
        pnDashBoard->setFixedHeight(270);
        main->addWidget(pnDashBoard);

        pnButtons = new QWidget(client);
        pnButtons->setObjectName(QStringLiteral("pnButtons"));
        auto* buttons = new QHBoxLayout(pnButtons);
        buttons->setContentsMargins(3, 3, 3, 3);
        buttons->setSpacing(3);
        btPesquisa = NewButton(pnButtons, QStringLiteral("btPesquisa"), QStringLiteral("PESQUISA F2"), 4, kTagButton);
        btAdiciona = NewButton(pnButtons, QStringLiteral("btAdiciona"), QStringLiteral("ADICIONA F3"), 6, kTagButton);
        btAltera = NewButton(pnButtons, QStringLiteral("btAltera"), QStringLiteral("ALTERA F4"), 8, kTagButton);
        btExclui = NewButton(pnButtons, QStringLiteral("btExclui"), QStringLiteral("EXCLUI F5"), 10, kTagButton);
        btImprime = NewButton(pnButtons, QStringLiteral("btImprime"), QStringLiteral("IMPRIME F6"), 22, kTagButton);
        btAcao = NewButton(pnButtons, QStringLiteral("btAcao"), QStringLiteral("AÇÃO F7"), 12, kTagButton);
        btFecha = NewButton(pnButtons, QStringLiteral("btFecha"), QStringLiteral("FECHA ESC"), 31, kTagButton);
        btDashboard = NewButton(pnButtons, QStringLiteral("btDashboard"), QString(), 29, 0);
        for (TBCButton* b : {btPesquisa.data(), btAdiciona.data(), btAltera.data(), btExclui.data(), btImprime.data(),
                             btAcao.data(), btFecha.data()}) {
            b->setMinimumWidth(140);
            buttons->addWidget(b);
        }
        buttons->addStretch(1);
        buttons->addWidget(btDashboard);
        main->addWidget(pnButtons);

        PopAviso = new QMenu(Form);
        PopAviso->setObjectName(QStringLiteral("PopAviso"));
        PopImprime = new QMenu(Form);
        PopImprime->setObjectName(QStringLiteral("PopImprime"));
        PopAcao = new QMenu(Form);
        PopAcao->setObjectName(QStringLiteral("PopAcao"));
        PopMais = new QMenu(Form);
        PopMais->setObjectName(QStringLiteral("PopMais"));

        // The message panel floats over the list, kept in the middle of the screen.
        pnMsg = new QFrame(Form);
        pnMsg->setObjectName(QStringLiteral("pnMsg"));
        pnMsg->setFrameShape(QFrame::StyledPanel);
        pnMsg->setAutoFillBackground(true);
        pnMsg->resize(376, 170);
        auto* msgLay = new QVBoxLayout(pnMsg);
        lbMsg = new QLabel(pnMsg);
        lbMsg->setObjectName(QStringLiteral("lbMsg"));
        lbMsg->setWordWrap(true);
        lbMsg->setAlignment(Qt::AlignCenter);
        SetControlTag(lbMsg, sys_maketag({kTagButton, 0x200000}));
        msgLay->addWidget(lbMsg);

        QObject::connect(btPesquisa, &QPushButton::clicked, Form, [this] { btPesquisaClick(); });
        QObject::connect(btAdiciona, &QPushButton::clicked, Form, [this] { btAdicionaClick(); });
        QObject::connect(btAltera, &QPushButton::clicked, Form, [this] { btAlteraClick(); });
        QObject::connect(btExclui, &QPushButton::clicked, Form, [this] { btExcluiClick(); });
        QObject::connect(btImprime, &QPushButton::clicked, Form, [this] { OpenMenu(btImprime, PopImprime); });
        QObject::connect(btAcao, &QPushButton::clicked, Form, [this] { OpenMenu(btAcao, PopAcao); });
        QObject::connect(btFecha, &QPushButton::clicked, Form, [this] { btFechaClick(); });
        QObject::connect(btPesquisaRapida, &QPushButton::clicked, Form, [this] { btPesquisaRapidaClick(); });
        QObject::connect(btAviso, &QPushButton::clicked, Form, [this] { OpenMenu(btAviso, PopAviso); });
        QObject::connect(btDashboard, &QPushButton::clicked, Form, [this] { btDashboardClick(); });
        QObject::connect(grView, &QAbstractItemView::doubleClicked, Form, [this] { grViewDblClick(); });
        QObject::connect(grView->horizontalHeader(), &QHeaderView::sectionClicked, Form,
                         [this](int column) { grViewTitleClick(column); });
        // The totals follow the widths of their columns.
        QObject::connect(grView->horizontalHeader(), &QHeaderView::sectionResized, Form, [this](int column, int, int size) {
            for (QWidget* panel : {pnTotais.data(), pnSubTotais.data()}) {
                const QList<QLabel*> cells = panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
                for (QLabel* cell : cells)
                    if (cell != cells.last() && cell->property("OvColumn").toInt() == column) cell->setFixedWidth(size);
            }
        });

        ViewMensagem(QStringLiteral("Clique em \"PESQUISAR\" para localizar uma informação ou comece a digitar "
                                    "para uma pesquisa rápida."),
                     true);
        lbVisualSQL->clear();
        FBusy = false;
        FTotalsDone = false;
    });
}

QString TfrCaseView::ViewFile() const
{
    return QStringLiteral("view_") + (FCase ? FCase->ID : QString()) + QStringLiteral(".ini");
}

// ---------------------------------------------------------------------------------------------
// Binding to a case

void TfrCaseView::ViewStart(TCaseForm& aCase)
{
    platform::traced([&] {
        FCase = &aCase;
        if (!aCase.Started) aCase.Start();
        TCaseDataObject* object = aCase.DataObject();
        // An open list is read again; before the grid is bound, so that it is read once.
        if (object && object->Active()) {
            object->Close();
            object->Open();
        }
        grView->SetDataSet(object ? object->ReadDataset() : nullptr);
        if (grView->selectionModel())
            QObject::connect(grView->selectionModel(), &QItemSelectionModel::selectionChanged, Form,
                             [this] { grViewCellClick(); });

        FPopGrid = std::make_unique<TOvPopGrid>();
        FPopGrid->LayoutName = QStringLiteral("grid_") + aCase.ID + QStringLiteral(".ini");
        FPopGrid->SetGrid(grView);
        aCase.UpdateGrid(grView, FPopGrid.get());
        FPopGrid->LoadGrid();
        FPopGrid->CreateMenu();

        Form->setWindowTitle(aCase.FORMNAME);
        // The theme's own title bar carries the name and the "MAIS..." button of the data tools.
        if (ApplyTheme().Started) {
            ApplyTheme().TitleBarCreate(Form, aCase.FORMNAME, true);
            if (auto* plus = qobject_cast<TBCButton*>(ApplyTheme().TitleBarFindButton(Form)))
                QObject::connect(plus, &QPushButton::clicked, Form, [this, plus] { OpenMenu(plus, PopMais); });
            ApplyTheme().TitleBarUpdate(Form);
        }
        pnTitle->Caption = aCase.FORMNAME;
        pnTitle->update();

        ViewMenuAviso();
        ViewDashBoard(true);
        ViewMenuImprime();
        ViewMenuAcao();
        ViewMenuMais();
        ViewPanelActions();
        ViewPanelSearch();
        ViewVisibleButtons();
        ViewPanelTop();
        ViewNotebook();
        if (!MostraMensagem()) ViewMensagem(QString(), false);
    });
}

int TfrCaseView::Execute()
{
    return platform::traced(int(mrCancel), [&] {
        // Shown: the legend; activated: the notice button's colour, the totals once, the page.
        if (FCase) FCase->UpdateColorLegend(pnLegend);
        SetControlTag(btAviso, kTagButton);
        SetControlTheme(btAviso, TOvThemeColor::tcBordo);
        if (!FTotalsDone) {
            FTotalsDone = true;
            UpdateTotals();
        }
        ViewNotebook();
        FormShowModal();
        // Closed: the column layout is kept.
        if (FPopGrid) FPopGrid->SaveGrid();
        return ModalResult();
    });
}

// ---------------------------------------------------------------------------------------------
// Panels and menus

void TfrCaseView::ViewVisibleButtons()
{
    platform::traced([&] {
        bool searchable = false;
        for (const auto& f : FCase->Fields)
            if (f->Has(TCaseFieldOption::cfoShowInSearch)) searchable = true;
        btPesquisa->setVisible(searchable);
        const auto keep = [&](TBCButton* b, TCaseFormButton flag) {
            b->setVisible(!b->isHidden() && FCase->VISIBLEBUTTONS.Has(flag));
        };
        keep(btAdiciona, TCaseFormButton::cfbInsert);
        keep(btAltera, TCaseFormButton::cfbEdit);
        keep(btExclui, TCaseFormButton::cfbDelete);
    });
}

void TfrCaseView::ViewPanelActions()
{
    platform::traced([&] {
        pnActionsInside->hide();
        DestroyChildControls(pnActionsInside);
        auto* lay = static_cast<QHBoxLayout*>(pnActionsInside->layout());
        for (const auto& a : FCase->Actions) {
            if (!a->Active || a->ACTIONTYPE != TCaseActionType::catTop) continue;
            pnActionsInside->show();
            TBCButton* b = NewButton(pnActionsInside, QStringLiteral("action_") + a->ID, a->DISPLAYTEXT, 12, kTagButton);
            b->setToolTip(a->HINT);
            b->setFixedWidth(150);
            lay->addWidget(b);
            QObject::connect(b, &QPushButton::clicked, Form, [this, b] { ExecuteClick(b); });
        }
    });
}

void TfrCaseView::ViewPanelSearch()
{
    platform::traced([&] {
        DestroyChildControls(sbSearch);
        auto* lay = static_cast<QVBoxLayout*>(sbSearch->layout());
        int counter = 0;
        for (const auto& s : FCase->Searches) {
            if (!s->Active || s->SEARCHTYPE != TCaseSearchType::cstRapid) continue;
            TBCButton* b = NewButton(sbSearch, QStringLiteral("search_") + s->ID,
                                     s->DISPLAYTEXT + QStringLiteral(" (") + QString::number(s->GetCount()) + u')', -1,
                                     kTagButton);
            b->setFixedHeight(45);
            lay->insertWidget(counter, b);
            ++counter;
            QObject::connect(b, &QPushButton::clicked, Form, [this, b] { ExecuteClick(b); });
        }
        btPesquisaRapida->setVisible(counter > 0);
        pnSearch->hide();
    });
}

void TfrCaseView::ViewMenuAviso()
{
    platform::traced([&] {
        PopAviso->clear();
        int total = 0;
        for (const auto& s : FCase->Searches) {
            if (!s->Active || s->SEARCHTYPE != TCaseSearchType::cstAlert) continue;
            const int count = s->GetCount();
            total += count;
            QAction* item = PopAviso->addAction(s->DISPLAYTEXT + QStringLiteral(" (") + QString::number(count) + u')');
            item->setObjectName(QStringLiteral("search_") + s->ID);
            SetIcon(item, 33, 16);
            QObject::connect(item, &QAction::triggered, Form, [this, item] { ExecuteClick(item); });
        }
        btAviso->setVisible(!PopAviso->actions().isEmpty() && total >= 1);
        btAviso->setText(QStringLiteral("AVISOS (") + QString::number(total) + u')');
    });
}

void TfrCaseView::ViewMenuImprime()
{
    platform::traced([&] {
        PopImprime->clear();
        for (const auto& r : FCase->Reports) {
            if (!r->Active) continue;
            QAction* item = PopImprime->addAction(r->REPORTNAME);
            item->setObjectName(QStringLiteral("report_") + r->ID);
            SetIcon(item, 33, 16);
            QObject::connect(item, &QAction::triggered, Form, [this, item] { ExecuteClick(item); });
        }
        btImprime->setVisible(!PopImprime->actions().isEmpty());
    });
}

void TfrCaseView::ViewMenuAcao()
{
    platform::traced([&] {
        PopAcao->clear();
        for (const auto& a : FCase->Actions) {
            if (!a->Active || a->ACTIONTYPE != TCaseActionType::catBottom) continue;
            QAction* item = PopAcao->addAction(a->DISPLAYTEXT);
            item->setObjectName(QStringLiteral("action_") + a->ID);
            SetIcon(item, 33, 16);
            QObject::connect(item, &QAction::triggered, Form, [this, item] { ExecuteClick(item); });
        }
        btAcao->setVisible(!PopAcao->actions().isEmpty());
    });
}

void TfrCaseView::ViewPanelTop()
{
    platform::traced([&] {
        pnActions->setVisible(!btAviso->isHidden() || !btPesquisaRapida->isHidden() || !pnActionsInside->isHidden());
    });
}

void TfrCaseView::ViewDashBoard(bool reload)
{
    platform::traced([&] {
        TDashBoard* board = FCase->DashBoard.get();
        const bool available = board && board->ActiveCount() > 0 && !DashBoardDisabled;
        btDashboard->setVisible(available);
        if (pnDashBoard->isHidden()) return;
        if (reload)
            pnDashBoard->setVisible(available &&
                                    IniLoadBool(ViewFile(), QStringLiteral("dashboard"), QStringLiteral("visualizar"), false));
        if (!board) return;
        board->DestroyControls(pnDashBoard);
        if (!pnDashBoard->isHidden()) board->CreateControls(pnDashBoard);
    });
}

void TfrCaseView::btDashboardClick()
{
    TBusyGuard busy(FBusy);
    if (!busy.Entered()) return;
    platform::traced([&] {
        const bool visible = pnDashBoard->isHidden();
        pnDashBoard->setVisible(visible);
        IniSaveBool(ViewFile(), QStringLiteral("dashboard"), QStringLiteral("visualizar"), visible);
        ViewDashBoard(false);
    });
}

void TfrCaseView::ViewNotebook()
{
    platform::traced([&] {
        if (!FPanelGrid) nbDados->setCurrentWidget(npLista);
        if (!FCase || FCase->IMAGEFIELD.trimmed().isEmpty()) return;
        if (!FPanelGrid) {
            const int page = IniLoadInteger(ViewFile(), QStringLiteral("note"), QStringLiteral("activepage"), 1);
            nbDados->setCurrentWidget(page == 0 ? npFotos : npLista);
            FPanelGrid = new TOvPanelGrid(pnFotos);
            FPanelGrid->setObjectName(QStringLiteral("grFotos"));
            pnFotos->layout()->setContentsMargins(10, 10, 10, 10);
            pnFotos->layout()->addWidget(FPanelGrid);
            SetControlTag(FPanelGrid, 0x20000);
            TCaseDataObject* object = FCase->DataObject();
            FPanelGrid->SetDataSet(object ? object->ReadDataset() : nullptr);
            TOvPanel* cell = FPanelGrid->Panel();
            auto* lay = new QVBoxLayout(cell);
            lay->setContentsMargins(5, 5, 5, 5);
            FFotoImage = new QLabel(cell);
            FFotoImage->setObjectName(QStringLiteral("imFoto"));
            FFotoImage->setAlignment(Qt::AlignCenter);
            FFotoImage->setScaledContents(false);
            lay->addWidget(FFotoImage, 1);
            if (!FCase->IMAGEDISPLAYFIELD.trimmed().isEmpty()) {
                FFotoCaption = new QLabel(cell);
                FFotoCaption->setObjectName(QStringLiteral("lbFoto"));
                FFotoCaption->setFixedHeight(54);
                FFotoCaption->setAlignment(Qt::AlignCenter);
                FFotoCaption->setWordWrap(true);
                SetControlTag(FFotoCaption, sys_maketag({kTagButton, 0x200000}));
                lay->addWidget(FFotoCaption);
            }
            FPanelGrid->OnBeforeDrawPanel = [this](TOvPanelGrid&, int col, int row, const QRect&, TGridDrawState state) {
                PrepareFotoCell(col, row, state.testFlag(gdSelected));
            };
            QObject::connect(FPanelGrid, &QWidget::customContextMenuRequested, Form, [] {});
            QObject::connect(FPanelGrid, &TOvPanelGrid::DblClick, Form, [this] { grViewDblClick(); });
        }
        SetCellLayout(FPanelGrid, 160, 240);
    });
}

void TfrCaseView::PrepareFotoCell(int, int, bool selected)
{
    platform::traced([&] {
        TCaseDataObject* object = FCase->DataObject();
        if (!object || !object->Active()) return;
        QColor back, font;
        const bool matched = GetColorFromConditions(back, font);
        TOvPanel* cell = FPanelGrid->Panel();
        QPalette p = cell->palette();
        p.setColor(QPalette::Window, selected ? ApplyTheme().FocusColor
                                              : (matched ? back : FPanelGrid->NormalColor()));
        cell->setPalette(p);
        cell->setAutoFillBackground(true);
        FFotoImage->clear();
        if (TCaseField* image = FCase->FieldByName(FCase->IMAGEFIELD))
            if (TField* column = image->GetField()) {
                LoadImageFromField(FFotoImage, *column,
                                   FCase->MiniatureImageFile(200, QStringLiteral("mini"), QString(), 1.5));
                if (!FFotoImage->pixmap().isNull())
                    FFotoImage->setPixmap(FFotoImage->pixmap().scaled(150, 170, Qt::KeepAspectRatio,
                                                                      Qt::SmoothTransformation));
            }
        if (FFotoCaption) {
            FFotoCaption->setText(FCase->GetValueDisplay(FCase->IMAGEDISPLAYFIELD));
            QPalette lp = FFotoCaption->palette();
            if (selected) lp.setColor(QPalette::WindowText, ApplyTheme().FocusTextColor);
            else if (matched) lp.setColor(QPalette::WindowText, font);
            FFotoCaption->setPalette(lp);
        }
    });
}

TOvPanelGrid* TfrCaseView::PanelGrid() const
{
    return FPanelGrid;
}

void TfrCaseView::RedrawPhotos()
{
    if (FPanelGrid) FPanelGrid->viewport()->update();
}

// ---------------------------------------------------------------------------------------------
// Colours

bool TfrCaseView::GetColorFromConditions(QColor& back, QColor& font)
{
    if (!FCase) return false;
    for (const auto& c : FCase->GridColors) {
        if (!c->Active || !c->CondicaoVerdadeira()) continue;
        font = ColorOf(c->GetColorFont());
        back = ColorOf(c->GetColorBack());
        return true;
    }
    return false;
}

bool TfrCaseView::GetColorFromConditionsAt(int row, QColor& back, QColor& font)
{
    if (!FCase || FCase->GridColors.empty() || !FCase->DataObject()) return false;
    TDataSet* dataset = FCase->DataObject()->ReadDataset();
    if (!dataset) return false;
    bool matched = false;
    dataset->ReadRecordAt(row, [&] { matched = GetColorFromConditions(back, font); });
    return matched;
}

// ---------------------------------------------------------------------------------------------
// Messages

void TfrCaseView::ViewMensagem(const QString& text, bool show)
{
    platform::traced([&] {
        lbMsg->setText(text);
        pnMsg->setVisible(show);
        if (show) {
            pnMsg->move(int(std::lround((Form->width() - pnMsg->width()) / 2.0)),
                        int(std::lround((Form->height() - pnMsg->height()) / 2.0)));
            pnMsg->raise();
        }
        if (Form->isVisible()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            Form->repaint();
        }
    });
}

void TfrCaseView::FormResize()
{
    platform::traced([&] {
        if (!pnMsg->isHidden())
            pnMsg->move(int(std::lround((Form->width() - pnMsg->width()) / 2.0)),
                        int(std::lround((Form->height() - pnMsg->height()) / 2.0)));
        ViewNotebook();
    });
}

bool TfrCaseView::MostraMensagem()
{
    TCaseDataObject* object = FCase ? FCase->DataObject() : nullptr;
    if (!object || !object->Active()) return true;
    return object->ReadDataset()->IsEmpty();
}

// ---------------------------------------------------------------------------------------------
// Commands

void TfrCaseView::RefreshSidePanels()
{
    ViewPanelSearch();
    ViewMenuAviso();
    ViewDashBoard(true);
    ViewPanelTop();
}

void TfrCaseView::UpdateTotals()
{
    if (FCase) FCase->UpdateTotals(grView, pnTotais, false);
}

void TfrCaseView::ExecuteClick(QObject* sender)
{
    platform::traced([&] {
        const QString name = sender ? sender->objectName() : QString();
        const auto prefixed = [&](const QString& prefix, QString& id) {
            if (!name.startsWith(prefix, Qt::CaseInsensitive)) return false;
            id = name.mid(prefix.size());
            return true;
        };
        QString id;
        if (prefixed(QStringLiteral("search_"), id)) {
            const int i = FCase->FindByID(id, 5);
            if (i < 0) return;
            FCase->Searches[std::size_t(i)]->OpenDataSet();
            lbVisualSQL->setText(QStringLiteral("Pesquisa: ") + FCase->ActiveSearch);
            UpdateTotals();
            RedrawPhotos();
            if (!MostraMensagem()) ViewMensagem(QString(), false);
        } else if (prefixed(QStringLiteral("action_"), id)) {
            const int i = FCase->FindByID(id, 0);
            if (i < 0) return;
            TCaseAction* action = FCase->Actions[std::size_t(i)].get();
            FCase->DoEvent(action->ID, TCaseEventCode::cevAction, cepBefore, action);
            FCase->DoEvent(action->ID, TCaseEventCode::cevAction, cepAfter, action);
            ViewPanelSearch();
            ViewMenuAviso();
            ViewPanelTop();
            ViewDashBoard(true);
            if (!MostraMensagem()) ViewMensagem(QString(), false);
        } else if (prefixed(QStringLiteral("report_"), id)) {
            const int i = FCase->FindByID(id, 4);
            if (i < 0) return;
            TCaseReport* report = FCase->Reports[std::size_t(i)].get();
            // A manual report is printed by the entity's handler.
            FCase->DoEvent(report->ID, TCaseEventCode::cevReport, cepBefore, report);
            ExecuteReport(report->FIELDLIST, report->REPORTNAME, report->REPORTTYPE);
            FCase->DoEvent(report->ID, TCaseEventCode::cevReport, cepAfter, report);
        } else if (name.startsWith(QStringLiteral("act_"), Qt::CaseInsensitive)) {
            ExecuteTool(name);
        }
    });
}

void TfrCaseView::btPesquisaClick()
{
    TBusyGuard busy(FBusy);
    if (!busy.Entered()) return;
    platform::traced([&] {
        struct Hide {
            TfrCaseView* view;
            ~Hide() { view->ViewMensagem(QString(), false); }
        } hide{this};
        ViewMensagem(QStringLiteral("Pesquisando, por favor aguarde..."), true);
        if (!FCase->ExecuteSearch()) return;
        lbVisualSQL->setText(QStringLiteral("Pesquisa: ") +
                             (FCase->ActiveSearch.trimmed().isEmpty() ? QStringLiteral("TUDO") : FCase->ActiveSearch));
        ViewMensagem(QStringLiteral("Atualizando totais..."), true);
        UpdateTotals();
        RedrawPhotos();
    });
}

void TfrCaseView::btAdicionaClick()
{
    TBusyGuard busy(FBusy);
    if (!busy.Entered()) return;
    platform::traced([&] {
        FCase->ExecuteInsert();
        RefreshSidePanels();
        ViewMensagem(QString(), false);
    });
}

void TfrCaseView::btAlteraClick()
{
    TBusyGuard busy(FBusy);
    if (!busy.Entered()) return;
    platform::traced([&] {
        FCase->ExecuteEdit();
        if (FCase->InputEdited()) RefreshSidePanels();
    });
}

void TfrCaseView::btExcluiClick()
{
    TBusyGuard busy(FBusy);
    if (!busy.Entered()) return;
    platform::traced([&] {
        FCase->ExecuteDelete();
        RefreshSidePanels();
    });
}

void TfrCaseView::btFechaClick()
{
    if (Form) Form->done(mrCancel);
}

void TfrCaseView::btPesquisaRapidaClick()
{
    pnSearch->setVisible(pnSearch->isHidden());
}

void TfrCaseView::OpenMenu(TBCButton* button, QMenu* menu)
{
    if (!button || !menu || menu->actions().isEmpty()) return;
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

// ---------------------------------------------------------------------------------------------
// Keys and grid

bool TfrCaseView::FormKeyPress(QChar key)
{
    const char16_t c = key.unicode();
    const bool ascii = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    if (!ascii || !FCase || FCase->OPTIONS.Has(TCaseFormOption::cfooDisableRapidSearch)) return false;
    platform::traced([&] {
        TInputStringOptions options = DefaultInputStringDefs();
        options.KeepCaret = true;
        QString text;
        if (!DialogInputString(QStringLiteral("Pesquisa Rápida"), QStringLiteral("Digite o texto para pesquisar:"),
                               QString(key), options, text))
            return;
        FCase->ActiveSearch = QStringLiteral("Pesquisa rápida por \"") + text + u'"';
        lbVisualSQL->setText(FCase->ActiveSearch);
        ViewMensagem(QStringLiteral("Pesquisando, por favor aguarde..."), true);
        FCase->ExecuteRapidSearch(text);
        ViewMensagem(QStringLiteral("Atualizando totais..."), true);
        UpdateTotals();
        ViewMensagem(QString(), false);
        RedrawPhotos();
    });
    return true;
}

bool TfrCaseView::FormKeyUp(int key, Qt::KeyboardModifiers)
{
    const auto click = [](TBCButton* b) {
        if (!Usable(b)) return false;
        b->click();
        return true;
    };
    switch (key) {
    case vkEscape: return click(btFecha);
    case vkF2: return click(btPesquisa);
    case vkF2 + 1: return click(btAdiciona);
    case vkF2 + 2: return click(btAltera);
    case vkF2 + 3: return click(btExclui);
    case vkF2 + 4: return click(btImprime);
    case vkF2 + 5: return click(btAcao);
    default: return false;
    }
}

void TfrCaseView::grViewCellClick()
{
    platform::traced([&] {
        const int selected = grView->selectionModel() ? int(grView->selectionModel()->selectedRows().size()) : 0;
        const bool show = selected >= 2 && FCase && FCase->GetKeyCount() == 1;
        if (!show) {
            pnSubTotais->hide();
            return;
        }
        FCase->UpdateTotals(grView, pnSubTotais, true);
    });
}

void TfrCaseView::FormWindowStateChange()
{
    try {
        if (QWidget* bar = ApplyTheme().TitleBarFind(Form)) {
            bar->hide();
            bar->setGeometry(0, 0, Form->width(), bar->height());
            bar->raise();
            bar->show();
        }
    } catch (...) {
        // The title bar stays as it was.
    }
    platform::traced([&] {
        if (FPopGrid) FPopGrid->LoadGrid();
    });
}

void TfrCaseView::grViewDblClick()
{
    if (Usable(btAltera)) btAlteraClick();
}

void TfrCaseView::grViewTitleClick(int column)
{
    platform::traced([&] {
        TCaseDataObject* object = FCase ? FCase->DataObject() : nullptr;
        if (!object || !object->Active()) return;
        TField* field = grView->Model()->FieldAt(column);
        if (!field || field->Calculated()) return;
        auto select = DBExtractSQL(object->GetSql());
        if (!select) return;
        const QString clause = QStringLiteral("ORDER BY ") + grView->Model()->FieldNameAt(column);
        const auto firstName = [](QString text) {
            const qsizetype at = text.indexOf(QLatin1String("ORDER BY "), 0, Qt::CaseInsensitive);
            if (at >= 0) text.remove(at, 9);
            text = text.trimmed();
            const qsizetype blank = text.indexOf(u' ');
            return blank >= 0 ? text.left(blank) : text;
        };
        const QString current = select->OrderClause;
        if (firstName(current) != firstName(clause)) {
            select->OrderClause = clause;
        } else {
            const QString trimmed = current.trimmed();
            const QString last = trimmed.mid(trimmed.lastIndexOf(u' ') + 1).trimmed().toUpper();
            select->OrderClause = last == QLatin1String("DESC") ? clause : clause + QStringLiteral(" DESC");
        }
        object->Close();
        object->SetSql(DBCombineSQL(*select));
        object->Open();
    });
}

QList<TBookmark> TfrCaseView::SelectedRecords() const
{
    QList<TBookmark> result;
    TCaseDataObject* object = FCase ? FCase->DataObject() : nullptr;
    if (!object || !object->Active() || !grView->selectionModel()) return result;
    TDataSet* dataset = object->ReadDataset();
    const QModelIndexList rows = grView->selectionModel()->selectedRows();
    {
        // The grid does not follow these moves.
        const QSignalBlocker quiet(grView->Model());
        const TBookmark current = dataset->GetBookmark();
        for (const QModelIndex& row : rows) {
            dataset->SetRecNo(row.row() + 1);
            result << dataset->GetBookmark();
        }
        dataset->GotoBookmark(current);
    }
    // The selection stays as the person made it.
    QItemSelection selection;
    for (const QModelIndex& row : rows) selection.select(row, row);
    grView->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return result;
}

// ---------------------------------------------------------------------------------------------
// The holder

TCaseFormView::TCaseFormView() = default;
TCaseFormView::~TCaseFormView() = default;

void TCaseFormView::Start(TCaseForm& aCase)
{
    Case = &aCase;
    if (!Screen) Screen = std::make_unique<TfrCaseView>();
    Screen->ViewStart(aCase);
    // The search saved for reopening, rebuilt through the fields.
    if (IniLoadBool(QStringLiteral("autosearch.ini"), aCase.ID, QStringLiteral("SALVAR"), false)) {
        QString where;
        if (aCase.GetSearchHolder()->SavedWhere(where)) aCase.OpenDataset(where.trimmed());
    }
}

void CaseViewRun(TCaseForm& aCase)
{
    TCaseFormView holder;
    struct Forget {
        TCaseForm& c;
        ~Forget() { c.ViewHolder = nullptr; }
    } forget{aCase};
    aCase.ViewHolder = &holder;
    holder.Start(aCase);
    if (!aCase.DataObject()) DialogError(QStringLiteral("O dataset não foi inicializado!"));
    holder.Screen->Execute();
}

} // namespace ordavo
