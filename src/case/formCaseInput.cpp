// The edit screen of every case, its holder and the commands that open it.
#include "case/formCaseInput.h"

#include "case/libCase.h"
#include "case/libCaseReports.h"
#include "core/libDB.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "core/libsystem.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "ui/BCControls.h"
#include "ui/libBrowser.h"
#include "ui/libControls.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"
#include "ui/libKeyboard.h"
#include "ui/libicons.h"
#include "ui/libimages.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ordavo {

using platform::data::TDataSet;
using platform::data::TField;

namespace {

// The tab row of the pages: tabs of a set height (0 = the style's own).
class TPageTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;
    int RowHeight() const { return FRowHeight; }
    void SetRowHeight(int height)
    {
        if (height == FRowHeight) return;
        FRowHeight = height;
        setIconSize(iconSize()); // lays the tabs out again
        updateGeometry();
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        if (FRowHeight > 0) size.setHeight(FRowHeight);
        return size;
    }

private:
    int FRowHeight = 0;
};

class TPageControl : public QTabWidget {
public:
    explicit TPageControl(QWidget* parent) : QTabWidget(parent), Bar(new TPageTabBar) { setTabBar(Bar); }
    TPageTabBar* Bar;
};

constexpr int kTabRowHeight = 40;

constexpr int vkInsert = 45;
constexpr int vkF3 = vkF1 + 2;
constexpr int vkF4 = vkF1 + 3;
constexpr int vkF5 = vkF1 + 4;
constexpr int vkF6 = vkF1 + 5;
constexpr int vkF7 = vkF1 + 6;
constexpr int vkF8 = vkF1 + 7;
constexpr int vkF9 = vkF1 + 8;

constexpr int ImagePanelWidth = 230;
constexpr int ImageLimit = 204800;

// The caption of a page as a name part: upper case, no accents, identifier characters only.
QString CleanCaption(const QString& caption)
{
    return TextKeepChars(TextTiraAcentos(caption.toUpper()),
                         QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"));
}

int PageKind(const QWidget* page)
{
    return page ? page->property("PageKind").toInt() : 0;
}

void ClickIfUsable(QPushButton* button)
{
    if (button && button->isVisible() && button->isEnabled()) button->click();
}

bool IsMemoControl(const QWidget* w)
{
    return qobject_cast<const QPlainTextEdit*>(w) != nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The picture search companion

QString CaseSearchImage(const QString& term)
{
    return platform::traced(QString(), [&]() -> QString {
        // The companion is one of ours, in the program's folder, named by the setting; only a file
        // name is taken from it.
        const QString name = IniLoadString(QStringLiteral("internet.ini"), QStringLiteral("BUSCA_IMAGEM"),
                                           QStringLiteral("PROGRAMA"), QStringLiteral("ordavo-busca-imagem"))
                                 .trimmed();
        const QString program = FileDirUpExe(0) + QFileInfo(name).fileName();
        if (name.isEmpty() || QFileInfo(name).fileName() != name || !QFileInfo(program).isFile()) {
            DialogError(QStringLiteral("O programa \"") + program + QStringLiteral("\" não foi encontrado!"));
            return QString();
        }
        const QString temp = FileDirTemp();
        static const QStringList results = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                            QStringLiteral("gif")};
        for (const QString& ext : results) QFile::remove(temp + QStringLiteral("captured_image.") + ext);
        QFile::remove(temp + QStringLiteral("captured_image.dat"));
        // The term is the program's one argument; no shell sees it.
        QProcess process;
        process.setProgram(program);
        process.setArguments({term});
        process.setWorkingDirectory(temp);
        process.start();
        if (process.waitForStarted()) {
            while (process.state() != QProcess::NotRunning) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                process.waitForFinished(50);
            }
        }
        QString found;
        for (const QString& ext : results)
            if (QFile::exists(temp + QStringLiteral("captured_image.") + ext))
                found = temp + QStringLiteral("captured_image.") + ext;
        return found;
    });
}

// ---------------------------------------------------------------------------------------------
// Commands

TCaseFormInput& TCaseForm::InputHolder()
{
    if (!FInputHolder) FInputHolder = std::make_unique<TCaseFormInput>(*this);
    return *FInputHolder;
}

bool TCaseForm::ExecuteInsert()
{
    if (!Enabled) return false;
    if (!Started) Start();
    if (!FDataObject || !FDataObject->Active()) OpenDataset(QString(), QString(), 10, 0);
    DoEvent(ID, TCaseEventCode::cevInsert, cepBefore, this);
    if (!FDataObject || !FDataObject->Append()) return false;
    const bool saved = ExecuteInput(QString(), false);
    DoEvent(ID, TCaseEventCode::cevInsert, cepAfter, this);
    return saved;
}

bool TCaseForm::ExecuteEdit(const QString& focusField, bool noSaveAndNew)
{
    if (!Enabled) return false;
    if (!Started) Start();
    if (!FDataObject || !FDataObject->Active() || GetKeyValue().isEmpty())
        throw platform::Exception(QStringLiteral("Nenhum registro para alterar!"));
    DoEvent(ID, TCaseEventCode::cevEdit, cepBefore, this);
    try {
        const QString oldKey = GetKeyValue();
        FDataObject->RefreshRow();
        if (GetKeyValue() != oldKey) {
            if (GetKeyCount() > 1) {
                DialogError(QStringLiteral("Devido a inclusão de novos registros ocorreu um erro ao alterar, tente de "
                                           "novo!"));
                return false;
            }
            FDataObject->ReadDataset()->Locate(KEYFIELD, oldKey);
        }
    } catch (const platform::EAbort&) {
        throw;
    } catch (...) {
        // The row is edited as it is.
    }
    if (!FDataObject->Edit()) return false;
    const bool saved = ExecuteInput(focusField, noSaveAndNew);
    DoEvent(ID, TCaseEventCode::cevEdit, cepAfter, this);
    return saved;
}

bool TCaseForm::ExecuteInput(const QString& focusField, bool noSaveAndNew)
{
    if (!Enabled) return false;
    if (!Started) Start();
    DoEvent(ID, TCaseEventCode::cevInput, cepBefore, this);
    // The edit screen is under way until just before the closing event, whatever the handlers did.
    InProgress |= 2;
    int result = mrCancel;
    {
        struct Done {
            TCaseForm& c;
            ~Done() { c.InProgress &= ~2; }
        } done{*this};
        TCaseFormInput& holder = InputHolder();
        holder.FocusField = focusField;
        holder.NoSaveAndNew = noSaveAndNew;
        holder.Start();
        SetDefaultValues();
        if (!FDataObject) {
            DialogError(QStringLiteral("O dataset não foi inicializado!"));
        } else if (!FDataObject->Editing()) {
            DialogError(QStringLiteral("O registro não está em edição!"));
        } else {
            result = holder.Show();
        }
    }
    DoEvent(ID, TCaseEventCode::cevInput, cepAfter, this);
    if (result == mrYes) return ExecuteInsert();
    return result == mrOk || result == mrYes;
}

// ---------------------------------------------------------------------------------------------
// Holder

TCaseFormInput::TCaseFormInput(TCaseForm& aCase) : Case(aCase) {}

TCaseFormInput::~TCaseFormInput()
{
    Finish();
}

void TCaseFormInput::Start()
{
    platform::traced([&] {
        if (!FScreen) {
            FScreen = std::make_unique<TfrCaseInput>();
            FScreen->InputStart(Case);
        } else {
            for (const auto& f : Case.Fields)
                if (f->ControlInput && f->Has(TCaseFieldOption::cfoShowInInput)) f->UpdateControlInput();
        }
        FScreen->FFocusField = FocusField;
        FScreen->FNoSaveInclude = NoSaveAndNew;
    });
}

void TCaseFormInput::Finish()
{
    if (!FScreen) return;
    FScreen.reset();
    for (const auto& f : Case.Fields) {
        f->ControlInput = nullptr;
        f->ControlLabel = nullptr;
        f->ControlButton = nullptr;
    }
}

void TCaseFormInput::DisableCancel(bool disable)
{
    if (FScreen && FScreen->btCancela) FScreen->btCancela->setEnabled(!disable);
}

int TCaseFormInput::Show()
{
    return FScreen ? FScreen->Execute() : mrCancel;
}

// ---------------------------------------------------------------------------------------------
// The screen's event routing: focus of the field controls, keys, the close button, frame sizes.

// The keys that reach the window itself (installed on the window only: an application filter
// may see one delivery more than once).
class TScreenKeys : public QObject {
public:
    explicit TScreenKeys(TfrCaseInput& screen) : FScreen(screen) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease && watched == FScreen.Form.data()) {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (!ke->isAutoRepeat()) FScreen.KeyUp(KeyVirtualCode(ke));
        }
        return false;
    }

private:
    TfrCaseInput& FScreen;
};

class TfrCaseInput::TFilter : public QObject {
public:
    explicit TFilter(TfrCaseInput& screen) : FScreen(screen)
    {
        qApp->installEventFilter(this);
        auto* keys = new TScreenKeys(screen);
        keys->setParent(screen.Form);
        screen.Form->installEventFilter(keys);
    }
    ~TFilter() override
    {
        if (qApp) qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWidget* form = FScreen.Form;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!form || !w || w->window() != form) return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            if (FScreen.GetFieldByControl(w)) FScreen.ControlEnter(w);
            break;
        case QEvent::FocusOut:
            if (FScreen.GetFieldByControl(w)) {
                // What was typed reaches the record before the field's exit rules read it (this
                // filter runs before the control's own binder sees the focus leave).
                if (TOvFieldBinder* binder = DBBinderOf(w)) binder->Commit();
                FScreen.ControlExit(w);
            }
            break;
        case QEvent::Close:
            if (w == form && FScreen.btCancela && !FScreen.btCancela->isEnabled()) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(event);
            if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && !IsMemoControl(w) && w != form) {
                // Enter in the last control of its container saves.
                QWidget* parent = w->parentWidget();
                if (parent && !parent->children().isEmpty() && parent->children().last() == w) {
                    FPressedEnter = true;
                    return true;
                }
            }
            break;
        }
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (ke->isAutoRepeat()) break;
            if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && FPressedEnter) {
                FPressedEnter = false;
                FScreen.btSalvaClick(mrOk);
                return true;
            }
            break;
        }
        case QEvent::WindowActivate:
            if (w == form && FScreen.FPageControl)
                for (int i = 0; i < FScreen.FPageControl->count(); ++i)
                    FScreen.RefreshScrollBoxBars(FScreen.FPageControl->widget(i));
            break;
        case QEvent::Resize:
            if (w == form && FScreen.FPageControl) FScreen.RefreshScrollBoxBars(FScreen.FPageControl->currentWidget());
            for (const auto& frame : FScreen.ImageFrames)
                if (frame->pnGrid == w) frame->FrameResize();
            for (const auto& frame : FScreen.SubFrames)
                if (frame->Frame == w) frame->UpdateCounterPanel();
            break;
        default: break;
        }
        return false;
    }

private:
    TfrCaseInput& FScreen;
    bool FPressedEnter = false;
};

// ---------------------------------------------------------------------------------------------
// Building

TfrCaseInput::TfrCaseInput() = default;

TfrCaseInput::~TfrCaseInput()
{
    FFilter.reset();
    SubFrames.clear();
    ImageFrames.clear();
    FormFinish();
}

void TfrCaseInput::CreateForm()
{
    FormStart(QStringLiteral("Cadastro de ") + FCase->FORMNAME, FWidth, true, false, false);
    // The theme's own title bar carries the case's name and the "MAIS..." menu.
    if (TOvApplyThemeObject* theme = Theme ? Theme : (ApplyTheme().Started ? &ApplyTheme() : nullptr)) {
        theme->TitleBarCreate(Form, FCase->FORMNAME, true);
        theme->TitleBarUpdate(Form);
    }
    pnTitle = CaptionStrip;
    SetControlTag(pnTitle, sys_maketag({2048, 2097152}));
    auto* client = ClientPanel.data();
    auto* lay = new QVBoxLayout(client);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    auto* body = new QWidget(client);
    auto* bodyLay = new QHBoxLayout(body);
    bodyLay->setContentsMargins(0, 0, 0, 0);
    bodyLay->setSpacing(0);
    lay->addWidget(body, 1);
    pnData = new QWidget(body);
    pnData->setObjectName(QStringLiteral("pnData"));
    bodyLay->addWidget(pnData, 1);

    // Picture panel
    pnImage = new QWidget(body);
    pnImage->setObjectName(QStringLiteral("pnImage"));
    pnImage->setFixedWidth(ImagePanelWidth);
    auto* imgLay = new QVBoxLayout(pnImage);
    imgLay->setContentsMargins(5, 5, 5, 5);
    imFoto = new QLabel(pnImage);
    imFoto->setObjectName(QStringLiteral("imFoto"));
    imFoto->setAlignment(Qt::AlignCenter);
    imFoto->setMinimumHeight(200);
    imFoto->setFrameShape(QFrame::StyledPanel);
    imgLay->addWidget(imFoto, 1);
    auto imageButton = [&](const QString& name, const QString& caption, int icon, void (TfrCaseInput::*handler)()) {
        auto* b = new TBCButton(pnImage);
        b->setObjectName(name);
        b->setText(caption);
        b->setFocusPolicy(Qt::NoFocus);
        SetIcon(b, icon, 24);
        SetControlTag(b, 8192);
        QObject::connect(b, &QPushButton::clicked, b, [this, handler] { (this->*handler)(); });
        imgLay->addWidget(b);
        return b;
    };
    btImgAbre = imageButton(QStringLiteral("btImgAbre"), QStringLiteral("ABRE"), 71, &TfrCaseInput::btImgAbreClick);
    btImgApaga = imageButton(QStringLiteral("btImgApaga"), QStringLiteral("APAGA"), 32, &TfrCaseInput::btImgApagaClick);
    btImgSalva = imageButton(QStringLiteral("btImgSalva"), QStringLiteral("SALVA"), 30, &TfrCaseInput::btImgSalvaClick);
    btImgNet = imageButton(QStringLiteral("btImgNet"), QStringLiteral("BUSCA"), 4, &TfrCaseInput::btImgNetClick);
    bodyLay->addWidget(pnImage);
    pnImage->setVisible(!FCase->IMAGEFIELD.isEmpty());

    // Hint line
    pnDica = new QWidget(client);
    pnDica->setObjectName(QStringLiteral("pnDica"));
    pnDica->setFixedHeight(30);
    auto* hintLay = new QHBoxLayout(pnDica);
    hintLay->setContentsMargins(6, 2, 6, 2);
    lbDica = new QLabel(pnDica);
    lbDica->setObjectName(QStringLiteral("lbDica"));
    lbDica->setWordWrap(true);
    SetControlTag(lbDica, 16384);
    hintLay->addWidget(lbDica);
    lay->addWidget(pnDica);

    // Buttons
    auto* bar = new QWidget(Form);
    bar->setObjectName(QStringLiteral("pnButtons"));
    bar->setFixedHeight(50);
    auto* barLay = new QHBoxLayout(bar);
    barLay->setContentsMargins(3, 3, 3, 3);
    barLay->setSpacing(6);
    Form->layout()->addWidget(bar);
    ButtonBar = bar;
    pnButtons = bar;
    btMais = new TBCButton(bar);
    btMais->setObjectName(QStringLiteral("btMais"));
    btMais->setText(QStringLiteral("MAIS..."));
    btMais->setFocusPolicy(Qt::NoFocus);
    SetControlTag(btMais, 8192);
    barLay->addWidget(btMais);
    barLay->addStretch(1);
    btCancela = FormAddButton(bar, QStringLiteral("btCancela"), QStringLiteral("CANCELA ESC"), 28, vkEscape, mrCancel, false);
    btSalvaInclui = FormAddButton(bar, QStringLiteral("btSalvaInclui"), QStringLiteral("SALVA E INCLUI F9"), 30, vkF9,
                                  mrYes, false);
    btSalva = FormAddButton(bar, QStringLiteral("btSalva"), QStringLiteral("SALVA F2"), 30, vkF2, mrOk, false);
    for (QPushButton* b : {btCancela.data(), btSalvaInclui.data(), btSalva.data()}) {
        SetControlTag(b, 8192);
        barLay->addWidget(b);
    }
    // OK and Yes validate by saving: the window closes only when the save went through.
    OnValidate = [this](TOvForm&) {
        Valid = false;
        btSalvaClick(mrNone);
        Valid = Form && Form->property("Saved").toBool();
    };

    // "MAIS..." menu
    PopMais = new QMenu(Form);
    itCopiar = PopMais->addAction(QStringLiteral("Copiar campos deste cadastro (F7)"));
    itColar = PopMais->addAction(QStringLiteral("Colar campos copiados antes (F8)"));
    PopMais->addSeparator();
    itLocalizar = PopMais->addAction(QStringLiteral("Localizar/Focar Campo... (F12)"));
    PopMais->addSeparator();
    itReportDoc = PopMais->addAction(QStringLiteral("Gerar relatório com documentação dos campos..."));
    QObject::connect(itCopiar, &QAction::triggered, Form, [this] { platform::traced([&] { FCase->CopyToClipboard(); }); });
    QObject::connect(itColar, &QAction::triggered, Form, [this] { platform::traced([&] { FCase->PasteFromClipboard(); }); });
    QObject::connect(itLocalizar, &QAction::triggered, Form, [this] { itLocalizarClick(); });
    QObject::connect(itReportDoc, &QAction::triggered, Form, [this] { platform::traced([&] { GenerateReport(*FCase); }); });
    btMais->setMenu(PopMais);
    // With the theme's title bar the menu hangs from its button; the bar's own is then not needed.
    if (auto* plus = qobject_cast<QPushButton*>((Theme ? Theme : &ApplyTheme())->TitleBarFindButton(Form))) {
        plus->setMenu(PopMais);
        btMais->hide();
    }

    FFilter = std::make_unique<TFilter>(*this);
}

void TfrCaseInput::InputStart(TCaseForm& aCase)
{
    platform::traced([&] {
        FCase = &aCase;
        aCase.RecalcControlPos();
        // Width: the widest row of default widths.
        int widest = 0, row = 0;
        for (const auto& f : aCase.Fields) {
            if (!f->GetActive() || !f->Has(TCaseFieldOption::cfoShowInInput)) continue;
            if (f->InputLineBreak) row = 0;
            row += int(std::lround(1.6 * f->GetWidth()));
            widest = std::max(widest, row);
        }
        if (!aCase.IMAGEFIELD.isEmpty()) widest += ImagePanelWidth;
        if (const QScreen* s = QGuiApplication::primaryScreen()) widest = std::min(widest, s->availableGeometry().width());
        FWidth = std::max(widest, 720);
        CreateForm();

        bool blankGroup = false;
        for (const auto& f : aCase.Fields) {
            if (!f->GetActive() || !f->Has(TCaseFieldOption::cfoShowInInput)) continue;
            AddPage(f->GROUP, cipFields);
            if (f->GROUP.trimmed().isEmpty()) blankGroup = true;
        }
        if (FPageControl && blankGroup) AddPage(QStringLiteral("Geral"), cipFields);
        for (const auto& item : aCase.Subdetails)
            if (item->Enabled && item->SubCase)
                AddPage(item->SubCase->FORMNAME, item->DETAILIMAGEFIELD.isEmpty() ? cipSubRecords : cipImages);
        for (const auto& f : aCase.Fields) MakeField(*f);
        for (const auto& item : aCase.Subdetails) {
            if (!item->Enabled || !item->SubCase) continue;
            item->OpenDataSet();
            if (item->DETAILIMAGEFIELD.isEmpty()) MakeSubDetail(*item);
            else MakeSubImage(*item);
        }
        // Height
        int height = FMaxBottom + 40 + 50 + 30;
        height += FPageControl && FPageControl->count() >= 4 ? 110 : 70;
        if (const QScreen* s = QGuiApplication::primaryScreen()) height = std::min(height, s->availableGeometry().height());
        if (!aCase.IMAGEFIELD.isEmpty()) height = std::max(height, 650);
        height = std::max(height, 300);
        Form->resize(FWidth, height);
    });
}

QWidget* TfrCaseInput::FindPage(const QString& caption) const
{
    if (!FPageControl) return nullptr;
    for (int i = 0; i < FPageControl->count(); ++i)
        if (FPageControl->tabText(i).compare(caption.trimmed(), Qt::CaseInsensitive) == 0) return FPageControl->widget(i);
    return nullptr;
}

QWidget* TfrCaseInput::AddPage(const QString& caption, int kind)
{
    return platform::traced(static_cast<QWidget*>(nullptr), [&]() -> QWidget* {
        const QString text = caption.trimmed().toUpper();
        if (text.isEmpty()) return nullptr;
        if (!FPageControl) {
            auto* lay = new QVBoxLayout(pnData);
            lay->setContentsMargins(3, 3, 3, 3);
            auto* pages = new TPageControl(pnData);
            pages->Bar->SetRowHeight(kTabRowHeight);
            FPageControl = pages;
            FPageControl->setObjectName(QStringLiteral("pcCadastro"));
            FPageControl->tabBar()->setExpanding(false);
            FPageControl->setUsesScrollButtons(false);
            lay->addWidget(FPageControl);
            QObject::connect(FPageControl, &QTabWidget::currentChanged, FPageControl,
                             [this](int index) { PageControlChange(index); });
        }
        if (QWidget* found = FindPage(text)) return found;
        const QString clean = CleanCaption(text);
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("tb") + clean + QStringLiteral("_tab"));
        page->setProperty("PageKind", kind);
        if (kind == cipFields) {
            auto* lay = new QVBoxLayout(page);
            lay->setContentsMargins(0, 0, 0, 0);
            auto* scroll = new QScrollArea(page);
            scroll->setObjectName(QStringLiteral("sb") + clean + QStringLiteral("_tab"));
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            auto* panel = new QWidget;
            panel->setObjectName(QStringLiteral("pn") + clean + QStringLiteral("_tab"));
            scroll->setWidget(panel);
            lay->addWidget(scroll);
        }
        FPageControl->addTab(page, text);
        return page;
    });
}

void TfrCaseInput::MakeField(TCaseField& field)
{
    platform::traced([&] {
        if (!field.Has(TCaseFieldOption::cfoShowInInput) || !field.GetActive()) return;
        QWidget* parent = pnData;
        if (QWidget* page = FindPage(field.GROUP.trimmed().isEmpty() ? QStringLiteral("GERAL") : field.GROUP)) {
            if (auto* scroll = page->findChild<QScrollArea*>()) parent = scroll->widget();
        }
        const int W = FWidth - (FCase->IMAGEFIELD.isEmpty() ? 0 : ImagePanelWidth) - (FPageControl ? 12 : 0);
        if (field.InputLineBreak) {
            int bottom = 0;
            for (QObject* o : parent->children())
                if (auto* child = qobject_cast<QWidget*>(o)) bottom = std::max(bottom, child->y() + child->height());
            FRowTop = std::max(bottom + 4, 5);
        }
        const int top = FRowTop;
        int left = field.GetControlLeft(W);
        int width = field.GetControlWidth(W);
        if (left < 10) {
            left = 10;
            width -= 10;
        }
        if (W - 30 < left + width) width = W - left - 30;
        field.CreateControlInput(parent);
        if (QWidget* label = field.ControlLabel) {
            label->setGeometry(left, top, width, 18);
            label->show();
        }
        QWidget* control = field.ControlInput;
        if (!control) return;
        const int controlTop = top + 20;
        int height = std::max(control->sizeHint().height(), 28);
        if (IsMemoControl(control) || field.FIELDTYPE == TCaseFieldType::cftFrame)
            height = field.HEIGHT < 1 ? 70 : field.HEIGHT;
        control->setWhatsThis(field.GetID());
        control->setToolTip(field.GetHint());
        control->setGeometry(left, controlTop, width, height);
        control->show();
        parent->setMinimumHeight(std::max(parent->minimumHeight(), controlTop + height + 5));
        FMaxBottom = std::max(FMaxBottom, controlTop + height);

        const int right = left + width;
        int narrow = 0;
        using O = TCaseFieldOption;
        using T = TCaseFieldType;
        if (field.Has(O::cfoShowButton)) {
            field.ControlButton = SideButton(parent, QStringLiteral("bt1"), field, 13, right - 30, controlTop);
            QObject::connect(static_cast<QPushButton*>(field.ControlButton.data()), &QPushButton::clicked, Form,
                             [this, b = field.ControlButton] { FieldButtonClick(b); });
            narrow = 32;
        } else if (field.Has(O::cfoFone)) {
            field.ControlButton = SideButton(parent, QStringLiteral("bt1"), field, 15, right - 30, controlTop);
            QObject::connect(static_cast<QPushButton*>(field.ControlButton.data()), &QPushButton::clicked, Form,
                             [this, b = field.ControlButton] { WhatsappButtonClick(b); });
            narrow = 32;
        } else if (field.FIELDTYPE == T::cftLookup && field.LookupCase) {
            field.ControlButton = SideButton(parent, QStringLiteral("bt1"), field, 5, right - 30, controlTop);
            QObject::connect(static_cast<QPushButton*>(field.ControlButton.data()), &QPushButton::clicked, Form,
                             [this, b = field.ControlButton] { LookupButtonClick(b); });
            narrow = 32;
        } else if (!field.LISTFIELDVIEW.isEmpty() && !field.LISTTABLENAME.isEmpty() &&
                   (field.FIELDTYPE == T::cftCombo || field.FIELDTYPE == T::cftNoDBCombo)) {
            const struct {
                const char* prefix;
                int icon, offset;
            } buttons[] = {{"btAdd_", 7, 94}, {"btEdit_", 9, 62}, {"btDel_", 11, 30}};
            for (const auto& b : buttons) {
                QPushButton* button = SideButton(parent, QString::fromLatin1(b.prefix) + field.GetID(), field, b.icon,
                                                 right - b.offset, controlTop);
                QObject::connect(button, &QPushButton::clicked, Form,
                                 [this, p = QPointer<QPushButton>(button)] { AutoLookupButtonClick(p); });
            }
            narrow = 96;
        } else if (field.FIELDTYPE == T::cftFile) {
            const struct {
                const char* prefix;
                int icon, offset;
            } buttons[] = {{"btOpen_", 81, 94}, {"btSave_", 42, 62}, {"btErase_", 41, 30}};
            for (const auto& b : buttons) {
                QPushButton* button = SideButton(parent, QString::fromLatin1(b.prefix) + field.GetID(), field, b.icon,
                                                 right - b.offset, controlTop);
                QObject::connect(button, &QPushButton::clicked, Form,
                                 [this, p = QPointer<QPushButton>(button)] { FileButtonClick(p); });
            }
            narrow = 96;
        }
        if (narrow) control->resize(width - narrow, height);
    });
}

QPushButton* TfrCaseInput::SideButton(QWidget* parent, const QString& name, TCaseField& field, int icon, int left,
                                      int top)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setToolTip(field.GetID());
    b->setToolTipDuration(0);
    b->setProperty("FieldID", field.GetID());
    b->setFocusPolicy(Qt::NoFocus);
    SetIcon(b, icon, 20);
    b->setGeometry(left, top - 2, 30, 30);
    b->show();
    return b;
}

TCaseField* TfrCaseInput::FieldOfButton(QWidget* button) const
{
    if (!button || !FCase) return nullptr;
    const int index = FCase->FindByID(button->property("FieldID").toString(), 2);
    return index >= 0 ? FCase->Fields[std::size_t(index)].get() : nullptr;
}

TCaseField* TfrCaseInput::GetFieldByControl(QWidget* control) const
{
    TCaseField* found = nullptr;
    if (!FCase || !control) return nullptr;
    for (const auto& f : FCase->Fields) {
        QWidget* c = f->ControlInput;
        if (!c) continue;
        if (c == control || c->isAncestorOf(control)) found = f.get();
    }
    return found;
}

void TfrCaseInput::MakeSubDetail(TCaseSubdetail& item)
{
    platform::traced([&] {
        QWidget* page = FindPage(item.SubCase->FORMNAME);
        if (!page) return;
        auto frame = std::make_unique<TfrCaseInputSub>();
        frame->Create(page);
        frame->LinkField = item.DETAILLINKFIELD;
        frame->btNavega->setVisible(!item.DETAILLINKFIELD.trimmed().isEmpty());
        frame->InputSubStart(item, *this);
        SubFrames.push_back(std::move(frame));
    });
}

void TfrCaseInput::MakeSubImage(TCaseSubdetail& item)
{
    platform::traced([&] {
        QWidget* page = FindPage(item.SubCase->FORMNAME);
        if (!page) return;
        auto frame = std::make_unique<TfrCaseInputImg>();
        frame->Create(page);
        frame->InputSubStart(item, *this);
        ImageFrames.push_back(std::move(frame));
    });
}

// ---------------------------------------------------------------------------------------------
// Showing and closing

int TfrCaseInput::Execute()
{
    return platform::traced(int(mrCancel), [&] {
        const QString title = QStringLiteral("Cadastro de ") + FCase->FORMNAME;
        Form->setWindowTitle(title);
        if (auto* strip = dynamic_cast<TBCPanel*>(pnTitle.data())) {
            strip->Caption = title;
            strip->update();
        }
        FCancelled = false;
        Form->setProperty("Saved", false);
        btCancela->setEnabled(true);
        const bool include = FCase->VISIBLEBUTTONS.Has(TCaseFormButton::cfbInsert) && !FNoSaveInclude;
        btSalvaInclui->setVisible(include);
        btSalvaInclui->setEnabled(include);
        btSalva->setVisible(true);
        pnImage->setVisible(!FCase->IMAGEFIELD.isEmpty());
        if (!FCase->IMAGEFIELD.isEmpty()) ShowImage();
        if (FPageControl) {
            // The frames list the rows of this record; a new record has none yet.
            auto reopen = [](TCaseSubdetail* item) {
                if (!item || !item->SubCase) return;
                if (item->MasterKeyLiteral().isEmpty()) {
                    if (TCaseDataObject* data = item->SubCase->DataObject(); data && data->Active()) data->Close();
                } else {
                    item->OpenDataSet();
                }
            };
            for (const auto& f : SubFrames) reopen(f->Item);
            for (const auto& f : ImageFrames) reopen(f->Item);
            FPageControl->setCurrentIndex(0);
            // A single page keeps the style's own tab height.
            if (auto* bar = dynamic_cast<TPageTabBar*>(FPageControl->tabBar()))
                bar->SetRowHeight(FPageControl->count() == 1 ? 0 : kTabRowHeight);
        }
        for (const auto& f : FCase->Fields) {
            if (!f->GetActive()) continue;
            if (f->FIELDTYPE == TCaseFieldType::cftCombo || f->FIELDTYPE == TCaseFieldType::cftLookup ||
                f->FIELDTYPE == TCaseFieldType::cftNoDBCombo)
                f->UpdateControlInput();
            if (auto* binder = DBBinderOf(f->ControlInput)) binder->Refresh();
        }
        // The field to focus: the one asked for, else the first that takes the focus.
        FirstFocus = nullptr;
        if (!FFocusField.isEmpty()) {
            if (TCaseField* f = FCase->FieldByName(FFocusField); f && f->SetControlInputFocus()) FirstFocus = f->ControlInput;
        } else {
            for (const auto& f : FCase->Fields)
                if (f->SetControlInputFocus()) {
                    FirstFocus = f->ControlInput;
                    break;
                }
        }
        int result = mrCancel;
        for (int round = 0;; ++round) {
            Form->setResult(0);
            FormShowModal();
            result = ModalResult();
            if (FormClose(result)) break;
            // The close was refused (the record was stored meanwhile: only a save ends it).
            if (round >= 20) {
                Cancelar();
                break;
            }
        }
        Form->hide();
        return result;
    });
}

bool TfrCaseInput::FormClose(int result)
{
    if (result != mrOk && result != mrYes && btCancela && !btCancela->isEnabled()) return false;
    Cancelar();
    for (const auto& f : SubFrames)
        if (f->PopGrid) f->PopGrid->SaveGrid();
    return true;
}

void TfrCaseInput::Cancelar()
{
    platform::traced([&] {
        if (FCancelled) return;
        const bool image = !FCase->IMAGEFIELD.isEmpty();
        const QString key = image ? FCase->GetKeyValue() : QString();
        FCase->DoEvent(FCase->ID, TCaseEventCode::cevCancel, cepBefore, FCase);
        if (TCaseDataObject* data = FCase->DataObject(); data && data->Editing()) data->Cancel();
        FCase->DoEvent(FCase->ID, TCaseEventCode::cevCancel, cepAfter, FCase);
        if (image && FCase->GetKeyValue() == key) ShowImage();
        FCancelled = true;
    });
}

void TfrCaseInput::btCancelaClick()
{
    if (FBusy || !Form) return;
    FBusy = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{FBusy};
    Form->done(mrCancel);
}

void TfrCaseInput::btSalvaClick(int modalResult)
{
    if (FBusy || !Form) return;
    if (modalResult != mrNone) {
        // A click from the keys or the Enter of the last control: through the button.
        QPushButton* b = modalResult == mrYes ? btSalvaInclui : btSalva;
        if (b && b->isVisible() && b->isEnabled()) ButtonClick(b->objectName());
        return;
    }
    if (Form->property("Saved").toBool()) return;
    FBusy = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{FBusy};
    try {
        // What is being typed reaches its field first.
        for (const auto& f : FCase->Fields)
            if (auto* binder = DBBinderOf(f->ControlInput)) binder->Commit();
        if (btCancela && !btCancela->isEnabled())
            if (auto* data = dynamic_cast<TCaseOvDataObject*>(FCase->DataObject())) data->Object.WriteAllFields = true;
        if (FCase->ExecuteSave()) Form->setProperty("Saved", true);
    } catch (const platform::EAbort&) {
    } catch (const std::exception& e) {
        DialogError(QString::fromUtf8(e.what()));
    }
}

void TfrCaseInput::KeyUp(int key)
{
    platform::traced([&] {
        if (!Form || key == 0) return;
        QWidget* focused = QApplication::focusWidget();
        TCaseField* field = GetFieldByControl(focused);
        const bool lookup = field && field->FIELDTYPE == TCaseFieldType::cftLookup && field->LookupCase;
        if (key == vkF7) itCopiar->trigger();
        else if (key == vkF8) itColar->trigger();
        else if (key == vkF12) itLocalizarClick();
        else if (key == vkInsert) {
            if (lookup) LookupInsert(*field);
            else if (field && field->Has(TCaseFieldOption::cfoShowButton))
                if (auto* b = qobject_cast<QPushButton*>(field->ControlButton.data())) b->click();
        } else if (key == vkAdd) {
            if (lookup)
                if (auto* b = qobject_cast<QPushButton*>(field->ControlButton.data())) b->click();
        } else if (key == vkF3) {
            if (lookup) LookupEdit(*field);
        }
        if (!FPageControl) return;
        QWidget* page = FPageControl->currentWidget();
        if (PageKind(page) == cipSubRecords) {
            for (const auto& f : SubFrames) {
                if (!f->Frame || f->Frame->parentWidget() != page) continue;
                if (key == vkF4) ClickIfUsable(f->btAdiciona);
                else if (key == vkF5) ClickIfUsable(f->btAltera);
                else if (key == vkF6) ClickIfUsable(f->btExclui);
            }
        } else if (PageKind(page) == cipImages) {
            for (const auto& f : ImageFrames) {
                if (!f->Frame || f->Frame->parentWidget() != page) continue;
                if (key == vkF4) ClickIfUsable(f->btAdiciona);
                else if (key == vkF5) ClickIfUsable(f->btInternet);
                else if (key == vkF6) ClickIfUsable(f->btSalva);
                else if (key == vkF7) ClickIfUsable(f->btExclui);
            }
        }
    });
}

void TfrCaseInput::ControlEnter(QWidget* control)
{
    platform::traced([&] {
        TCaseField* field = GetFieldByControl(control);
        if (!field) return;
        FCase->DoEvent(field->GetID(), TCaseEventCode::cevControlEnter, cepBefore, field);
        if (lbDica && field->ControlInput) lbDica->setText(field->ControlInput->toolTip());
        FCase->DoEvent(field->GetID(), TCaseEventCode::cevControlEnter, cepAfter, field);
        for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                area->ensureWidgetVisible(control);
                break;
            }
    });
}

void TfrCaseInput::ControlExit(QWidget* control)
{
    platform::traced([&] {
        if (!Form || QApplication::activeWindow() != Form) return;
        TCaseField* field = GetFieldByControl(control);
        if (!field) return;
        FCase->DoEvent(field->GetID(), TCaseEventCode::cevControlExit, cepBefore, field);
        FCase->DoEvent(field->GetID(), TCaseEventCode::cevControlExit, cepAfter, field);
    });
}

void TfrCaseInput::PageControlChange(int index)
{
    platform::traced([&] {
        if (!FPageControl || index < 0) return;
        QWidget* page = FPageControl->widget(index);
        RefreshScrollBoxBars(page);
        for (const auto& f : SubFrames)
            if (f->Frame && f->Frame->parentWidget() == page) f->UpdateCounterPanel();
        if (FCase)
            FCase->DoEvent(FPageControl->tabText(index), TCaseEventCode::cevInputPageChange, cepBefore, FCase);
        if (FCase)
            FCase->DoEvent(FPageControl->tabText(index), TCaseEventCode::cevInputPageChange, cepAfter, FCase);
    });
}

void TfrCaseInput::RefreshScrollBoxBars(QWidget* page)
{
    auto* scroll = page ? page->findChild<QScrollArea*>() : nullptr;
    if (!scroll || !scroll->widget()) return;
    // Bars again for the current size: the vertical one as needed, never the horizontal one.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->widget()->updateGeometry();
    if (scroll->height() < scroll->widget()->minimumHeight() && !FScrollWidened && Form) {
        FScrollWidened = true; // before the resize, which comes back here
        Form->resize(Form->width() + 15, Form->height());
    }
}

void TfrCaseInput::itLocalizarClick()
{
    platform::traced([&] {
        TfrCaseInputFind find;
        if (!find.Execute(*FCase)) return;
        if (TCaseField* f = FCase->FieldByName(find.FChosenField)) f->SetControlInputFocus();
    });
}

bool CaseRecordIsNew(TCaseForm& aCase)
{
    TCaseDataObject* data = aCase.DataObject();
    return (data && data->Inserting()) || aCase.GetKeyValue().isEmpty();
}

bool TfrCaseInput::StoreMaster(bool ask)
{
    try {
        TCaseDataObject* data = FCase->DataObject();
        if (!data) return false;
        if (ask && CaseRecordIsNew(*FCase)) {
            if (!DialogQuestion(QStringLiteral("É necessário salvar o registro para continuar, deseja salvar?")))
                return false;
        }
        for (const auto& f : FCase->Fields)
            if (auto* binder = DBBinderOf(f->ControlInput)) binder->Commit();
        FCase->SetDefaultValues();
        data->Post();
        data->Edit();
        return true;
    } catch (const platform::EAbort&) {
        return false;
    } catch (const std::exception& e) {
        DialogError(QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace ordavo
