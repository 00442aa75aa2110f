#include "ui/libForms.h"

#include "core/liblog.h"
#include "core/libsystem.h"
#include "core/libtext.h"
#include "ui/BCControls.h"
#include "platform/base/traced.h"
#include "ui/libControls.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"
#include "ui/libKeyboard.h"
#include "ui/libicons.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <qrencode.h>

namespace ordavo {

namespace {

void SetTag(QObject* o, int tag)
{
    if (o) o->setProperty(sys_tagproperty, tag);
}
int Tag(const QObject* o)
{
    return o ? o->property(sys_tagproperty).toInt() : 0;
}

const char kClassProperty[] = "OvClass";

QString ClassOf(const QWidget* w)
{
    return w ? w->property(kClassProperty).toString() : QString();
}

// A height at 96 pixels per inch, scaled to the screen.
int ScaledRowHeight(int height)
{
    return ApplyTheme().ScaleForScreen(height);
}

// Rounds halves to even, as the program's rounding of screen measures.
int RoundEven(double value)
{
    return int(std::nearbyint(value));
}

struct TButtonKind {
    const char16_t* Name;
    const char16_t* Caption;
    int Icon;
    int Result;
};
const TButtonKind kButtonKinds[] = {
    {u"btsalvar", u"SALVAR", 30, mrOk},        {u"btcancelar", u"CANCELAR", 28, mrCancel},
    {u"btok", u"OK", 27, mrOk},                {u"btyes", u"SIM", 27, mrYes},
    {u"btno", u"NÃO", 28, mrNo},               {u"btreprint", u"REIMPRIME", 22, 80},
    {u"btclose", u"FECHAR", 31, 81},           {u"btvoltar", u"VOLTAR", 43, mrRetry},
    {u"btcomprar", u"COMPRAR", 46, 82},
};

bool IsMemo(const QWidget* w)
{
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// ----- test seam state -----
struct TSeamAnswer {
    int Result = mrCancel;
    bool HasText = false;
    QString Text;
    std::function<int(TOvForm&)> Action;
};
struct TSeam {
    bool Active = false;
    std::deque<TSeamAnswer> Answers;
    QList<TDialogShown> Shown;
};
TSeam& Seam()
{
    static TSeam s;
    return s;
}

} // namespace

QString FormKeyHint(int key)
{
    if (key == vkReturn) return QStringLiteral(" (ENTER)");
    if (key == vkEscape) return QStringLiteral(" (ESC)");
    if (key >= vkF1 && key <= vkF12) return QStringLiteral(" (F%1)").arg(key - vkF1 + 1);
    return QString();
}

// ---------------------------------------------------------------------------------------------
// Controls

TOvDateTimePicker::TOvDateTimePicker(TKind kind, QWidget* parent) : QDateTimeEdit(parent), FKind(kind)
{
    setMinimumDateTime(QDateTime(QDate(1752, 9, 14), QTime(0, 0)));
    setSpecialValueText(QStringLiteral("NÃO INFORMADO"));
    switch (kind) {
    case dtkDate:
        setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        setCalendarPopup(true);
        break;
    case dtkTime:
        setDisplayFormat(QStringLiteral("HH:mm:ss"));
        setMinimumDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        setMaximumDateTime(QDateTime(QDate(2000, 1, 1), QTime(23, 59, 59, 999)));
        break;
    default:
        setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        setCalendarPopup(true);
        break;
    }
    SetEmpty();
}

bool TOvDateTimePicker::IsEmpty() const
{
    return dateTime() == minimumDateTime();
}

void TOvDateTimePicker::SetEmpty()
{
    setDateTime(minimumDateTime());
}

void TOvDateTimePicker::SetValue(const QDateTime& value)
{
    if (!value.isValid()) {
        SetEmpty();
        return;
    }
    if (FKind == dtkTime)
        setDateTime(QDateTime(QDate(2000, 1, 1), value.time()));
    else if (FKind == dtkDate)
        setDateTime(QDateTime(value.date(), QTime(0, 0)));
    else
        setDateTime(value);
}

QDateTime TOvDateTimePicker::Value() const
{
    if (IsEmpty()) return QDateTime();
    if (FKind == dtkTime) return QDateTime(QDate(1899, 12, 30), dateTime().time());
    if (FKind == dtkDate) return QDateTime(dateTime().date(), QTime(0, 0));
    return dateTime();
}

TOvEditButton::TOvEditButton(QWidget* parent) : QWidget(parent)
{
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    Edit = new QLineEdit(this);
    Button = new QToolButton(this);
    Button->setText(QStringLiteral("..."));
    Button->setAutoRaise(true);
    Button->setFocusPolicy(Qt::NoFocus);
    lay->addWidget(Edit, 1);
    lay->addWidget(Button);
    setFocusProxy(Edit);
}

namespace {

bool ControlEmpty(const QWidget* w)
{
    const QString cls = ClassOf(w);
    if (!w) return false;
    if (cls == u"TFLOATSPINEDIT") return static_cast<const QDoubleSpinBox*>(w)->value() == 0;
    if (cls == u"TSPINEDIT") return static_cast<const QSpinBox*>(w)->value() == 0;
    if (cls == u"TEDIT" || cls == u"TMASKEDIT" || cls == u"TDBEDIT")
        return static_cast<const QLineEdit*>(w)->text().trimmed().isEmpty();
    if (cls == u"TEDITBUTTON") return static_cast<const TOvEditButton*>(w)->Edit->text().trimmed().isEmpty();
    if (cls == u"TDATETIMEPICKER") return static_cast<const TOvDateTimePicker*>(w)->IsEmpty();
    if (cls == u"TCOMBOBOX") return static_cast<const QComboBox*>(w)->currentIndex() < 0;
    if (cls == u"TDBCOMBOBOX") return static_cast<const QComboBox*>(w)->currentText().isEmpty();
    if (cls == u"TDBLOOKUPCOMBOBOX") return static_cast<const QComboBox*>(w)->currentIndex() < 0;
    if (cls == u"TLISTBOX") return static_cast<const QListWidget*>(w)->currentRow() < 0;
    if (cls == u"TCHECKBOX") return !static_cast<const QCheckBox*>(w)->isChecked();
    if (cls == u"TMEMO") return static_cast<const QPlainTextEdit*>(w)->toPlainText().trimmed().isEmpty();
    if (cls == u"TDBMEMO") return static_cast<const QPlainTextEdit*>(w)->toPlainText().isEmpty();
    return false;
}

QVariant ControlValue(const QWidget* w, bool byIndex)
{
    const QString cls = ClassOf(w);
    if (!w) return QVariant();
    if (cls == u"TFLOATSPINEDIT") return static_cast<const QDoubleSpinBox*>(w)->value();
    if (cls == u"TSPINEDIT") return static_cast<const QSpinBox*>(w)->value();
    if (cls == u"TEDIT" || cls == u"TMASKEDIT" || cls == u"TDBEDIT") return static_cast<const QLineEdit*>(w)->text();
    if (cls == u"TEDITBUTTON") return static_cast<const TOvEditButton*>(w)->Edit->text();
    if (cls == u"TDATETIMEPICKER") {
        const auto* p = static_cast<const TOvDateTimePicker*>(w);
        if (p->IsEmpty()) return QVariant(QDateTime());
        if (p->Kind() == TOvDateTimePicker::dtkTime) return p->dateTime().time();
        return p->Value();
    }
    if (cls == u"TCOMBOBOX" || cls == u"TDBCOMBOBOX") {
        const auto* c = static_cast<const QComboBox*>(w);
        if (byIndex) return c->currentIndex();
        return c->currentText();
    }
    if (cls == u"TDBLOOKUPCOMBOBOX") {
        const auto* c = static_cast<const QComboBox*>(w);
        const QVariant key = c->currentData();
        return key.isValid() ? key : QVariant();
    }
    if (cls == u"TLISTBOX") {
        const auto* l = static_cast<const QListWidget*>(w);
        if (byIndex) return l->currentRow();
        return l->currentItem() ? l->currentItem()->text() : QString();
    }
    if (cls == u"TCHECKBOX") return static_cast<const QCheckBox*>(w)->isChecked();
    if (cls == u"TMEMO" || cls == u"TDBMEMO") return static_cast<const QPlainTextEdit*>(w)->toPlainText();
    if (cls == u"TBCRADIALPROGRESSBAR" || cls == u"TBGRAFLASHPROGRESSBAR")
        return static_cast<const QProgressBar*>(w)->value();
    return QVariant();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Window

TOvFormWindow::TOvFormWindow(TOvForm* owner) : QDialog(nullptr), FOwner(owner)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    qApp->installEventFilter(this);
}

TOvFormWindow::~TOvFormWindow()
{
    if (qApp) qApp->removeEventFilter(this);
}

bool TOvFormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && FOwner && FOwner->FKeepCaretPending && watched == FOwner->FirstFocus) {
        // after the line edit's own focus handling, which may select its text
        QPointer<QLineEdit> e = qobject_cast<QLineEdit*>(watched);
        QTimer::singleShot(0, this, [e] {
            if (!e) return;
            e->deselect();
            e->end(false);
        });
    }
    // The window sees the key presses of its controls before them.
    if (event->type() == QEvent::KeyPress && FOwner) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) {
            FOwner->FKeepCaretPending = false;
            auto* ke = static_cast<QKeyEvent*>(event);
            KeyStateNote(ke);
            const int key = KeyVirtualCode(ke);
            if (key && !ke->isAutoRepeat() && !FOwner->FPressed.contains(key)) FOwner->FPressed << key;
            if (FOwner->HandleKeyPress(w, ke)) return true;
        }
    }
    // The release of a command key (F-keys, Esc, Enter, Tab...) pressed in one of the window's
    // controls goes to the window, where the keys of the buttons act: a text box takes the release
    // itself and the window would never see it.
    if (event->type() == QEvent::KeyRelease && FOwner) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* ke = static_cast<QKeyEvent*>(event);
        const QString text = ke->text();
        const bool command = text.isEmpty() || text[0] < QChar(u' ') || text[0] == QChar(127);
        if (w && w != this && w->window() == this && command && !ke->isAutoRepeat() &&
            FOwner->FPressed.contains(KeyVirtualCode(ke))) {
            QKeyEvent copy(QEvent::KeyRelease, ke->key(), ke->modifiers(), ke->nativeScanCode(),
                           ke->nativeVirtualKey(), ke->nativeModifiers(), text);
            QCoreApplication::sendEvent(this, &copy);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TOvFormWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter and Esc act on their release only.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TOvFormWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (FOwner) FOwner->HandleKeyRelease(event);
    event->accept();
}

namespace {

// Room kept for the title bar and borders the window manager adds.
constexpr int kMolduraJanela = 60;

} // namespace

void TOvFormWindow::FitToScreen()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s || isMaximized() || isFullScreen()) return;
    const QRect area = s->availableGeometry();
    const int moldura = std::max(frameGeometry().height() - height(), 0);
    const int alturaMaxima = area.height() - std::max(moldura, kMolduraJanela);
    if (height() > alturaMaxima && alturaMaxima > 0) resize(width(), std::max(alturaMaxima, minimumHeight()));
    const QRect frame = frameGeometry();
    if (frame.bottom() > area.bottom() || frame.top() < area.top())
        move(x(), std::max(area.top(), area.bottom() - frame.height() + 1));
}

void TOvFormWindow::showEvent(QShowEvent* event)
{
    // no window taller than the screen's free area
    FitToScreen();
    QDialog::showEvent(event);
    if (FOwner) FOwner->HandleShow();
}

bool TOvFormWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        FitToScreen();
        // again once the window manager's frame is known
        QTimer::singleShot(0, this, [this] { FitToScreen(); });
    }
    if (event->type() == QEvent::WindowActivate && FOwner && property("OvCentred").toBool()) {
        if (const QScreen* s = screen()) {
            const QRect area = s->availableGeometry();
            move(x(), area.top() + int(std::lround((area.height() - frameGeometry().height()) * 0.5)));
        }
    }
    return QDialog::event(event);
}

// ---------------------------------------------------------------------------------------------
// TOvForm

TOvForm::TOvForm() = default;

TOvForm::~TOvForm()
{
    FormFinish();
}

namespace {

// The window title of a caption: each word capitalised, except the upper-case words (acronyms such
// as "PDV") of a caption that is not all in upper case.
QString FormTitle(const QString& caption)
{
    QString title = TextProperCase(caption);
    if (caption == caption.toUpper() || title.size() != caption.size()) return title;
    const QStringList words = caption.split(u' ');
    qsizetype at = 0;
    for (const QString& word : words) {
        const bool acronym = word.size() >= 2 && word == word.toUpper() && word != word.toLower();
        if (acronym) title.replace(at, word.size(), word);
        at += word.size() + 1;
    }
    return title;
}

} // namespace

void TOvForm::FormStart(const QString& caption, int width, bool dialogStyle, bool escCloses, bool titleBar)
{
    platform::traced([&] {
        EnterHeld = KeyEnterDown();
        FPressed.clear();
        Buttons.clear();
        Controls.clear();
        delete Form.data();
        Form = new TOvFormWindow(this);
        const QString title = FormTitle(caption);
        Form->setWindowTitle(title);
        Form->resize(width, 150);
        Form->setMinimumWidth(width);
        EscCloses = escCloses;
        if (dialogStyle) {
            Form->setProperty("OvCentred", true);
        } else {
            Form->setWindowState(Qt::WindowMaximized);
        }
        auto* lay = new QVBoxLayout(Form);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(0);
        auto* strip = new TBCPanel(Form);
        strip->Caption = title;
        strip->setObjectName(QStringLiteral("pnCaption"));
        strip->setMinimumHeight(40);
        SetTag(strip, sys_maketag({tagFont20, tagBold}));
        CaptionStrip = strip;
        lay->addWidget(strip);
        if (titleBar) {
            if (Theme) {
                Theme->TitleBarCreate(Form, title, false);
                Theme->TitleBarUpdate(Form);
            } else if (ApplyTheme().Started) {
                ApplyTheme().TitleBarCreate(Form, title, false);
                ApplyTheme().TitleBarUpdate(Form);
            }
        }
        auto* client = new QWidget(Form);
        client->setObjectName(QStringLiteral("ClientPanel"));
        lay->addWidget(client, 1);
        ClientPanel = client;
        LastRow = nullptr;
        LastControl = nullptr;
        FModalResult = mrNone;
    });
}

void TOvForm::FormButtons(const QList<TOvFormButtonType>& types, const QList<int>& keys, bool focusable)
{
    platform::traced([&] {
        if (!Form) return;
        auto* bar = new QWidget(Form);
        bar->setObjectName(QStringLiteral("pnButtons"));
        bar->setFixedHeight(50);
        auto* lay = new QHBoxLayout(bar);
        lay->setContentsMargins(3, 3, 3, 3);
        lay->setSpacing(6);
        lay->addStretch(1);
        Form->layout()->addWidget(bar);
        ButtonBar = bar;
        for (int i = 0; i < types.size(); ++i) {
            const TButtonKind& k = kButtonKinds[int(types[i])];
            const int key = i < keys.size() ? keys[i] : 0;
            QPushButton* b = FormAddButton(bar, QString::fromUtf16(k.Name), QString::fromUtf16(k.Caption) + FormKeyHint(key),
                                           k.Icon, key, k.Result, focusable);
            if (b) lay->addWidget(b);
        }
    });
}

QPushButton* TOvForm::FormAddButton(QWidget* parent, const QString& name, const QString& caption, int iconIndex,
                                    int key, int modalResult, bool focusable)
{
    return platform::traced(static_cast<QPushButton*>(nullptr), [&]() -> QPushButton* {
        QPushButton* b = focusable ? new TBCButtonFocus(parent) : new TBCButton(parent);
        b->setText(caption);
        b->setObjectName(name);
        b->setMinimumWidth(170);
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
        b->setProperty("IconIndex", iconIndex);
        SetIcon(b, iconIndex, 24);
        SetTag(b, tagFont12);
        QObject::connect(b, &QPushButton::clicked, b, [this, name] { ButtonClick(name); });
        auto entry = std::make_unique<TOvFormButton>();
        entry->Name = name;
        entry->Control = b;
        entry->Key = quint16(key);
        entry->Result = quint16(modalResult);
        Buttons.push_back(std::move(entry));
        return b;
    });
}

int TOvForm::NextRowTop() const
{
    if (!LastRow) return 1;
    return LastRow->y() + LastRow->height();
}

QWidget* TOvForm::MakePanel(const QString& caption, int position, bool showLabel)
{
    return platform::traced(static_cast<QWidget*>(nullptr), [&]() -> QWidget* {
        if (!ClientPanel || !Form) return nullptr;
        const int w = Form->width();
        const int half = RoundEven(w * 0.5);
        const int third = RoundEven(w / 3.0);
        int left = 2, width = w - 8;
        bool endsLine = true;
        switch (position) {
        case 1: left = 2; width = half - 2; endsLine = false; break;
        case 2: left = half + 2; width = half - 8; break;
        case 3: left = 2; width = third - 2; endsLine = false; break;
        case 4: left = third + 2; width = third - 2; endsLine = false; break;
        case 5: left = 2 * third + 2; width = third - 12; break;
        default: break;
        }
        auto* row = new QWidget(ClientPanel);
        row->setGeometry(left, NextRowTop(), width, ScaledRowHeight(55));
        row->setMinimumWidth(width);
        auto* lay = new QVBoxLayout(row);
        lay->setContentsMargins(3, 3, 3, 3);
        lay->setSpacing(3);
        if (showLabel) {
            auto* label = new QLabel(caption, row);
            SetTag(label, sys_maketag({tagFont12, tagBold}));
            if (caption.contains(QStringLiteral("\r\n"))) {
                label->setWordWrap(true);
                row->setProperty("OvAutoSize", true);
            }
            lay->addWidget(label);
        }
        row->show();
        if (endsLine) LastRow = row;
        return row;
    });
}

QWidget* TOvForm::FormAddControl(const QString& name, const QString& caption, const QString& className,
                                 const QString& flags, int position)
{
    return platform::traced(static_cast<QWidget*>(nullptr), [&]() -> QWidget* {
        const QString cls = className.toUpper();
        const QString f = flags.toUpper();
        const bool noLabel = cls == u"TCHECKBOX" || cls == u"TLABEL" || cls == u"TTIPROPERTYGRID";
        const bool blank = cls == u"TDBGRID" || cls == u"TBCRADIALPROGRESSBAR" || cls == u"TBGRAFLASHPROGRESSBAR" ||
                           cls == u"TLABEL" || cls == u"TTIPROPERTYGRID";
        QWidget* row = MakePanel(blank ? QString() : caption, position, !noLabel);
        if (!row) return nullptr;
        const bool password = f.contains(QStringLiteral("PASSWORD;"));
        const bool editable = f.contains(QStringLiteral("EDITABLE;"));
        QWidget* c = nullptr;
        int rowHeight = 0;
        if (cls == u"TFLOATSPINEDIT") {
            auto* s = new QDoubleSpinBox(row);
            s->setRange(-1e15, 1e15);
            s->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
            s->setValue(0);
            c = s;
        } else if (cls == u"TSPINEDIT") {
            auto* s = new QSpinBox(row);
            s->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            s->setValue(0);
            c = s;
        } else if (cls == u"TDBGRID") {
            // Bound with FormBindField (or TDBGrid::SetDataSet).
            auto* g = new TDBGrid(row);
            g->verticalHeader()->setDefaultSectionSize(26);
            g->setEditTriggers(QAbstractItemView::AllEditTriggers);
            g->horizontalHeader()->setSectionsMovable(true);
            c = g;
            rowHeight = 150;
        } else if (cls == u"TEDIT" || cls == u"TMASKEDIT" || cls == u"TDBEDIT") {
            auto* e = new QLineEdit(row);
            if (password) e->setEchoMode(QLineEdit::Password);
            c = e;
        } else if (cls == u"TEDITBUTTON") {
            auto* e = new TOvEditButton(row);
            if (password) e->Edit->setEchoMode(QLineEdit::Password);
            c = e;
        } else if (cls == u"TDATETIMEPICKER") {
            TOvDateTimePicker::TKind kind = TOvDateTimePicker::dtkDateTime;
            if (f.contains(QStringLiteral("DATE;"))) kind = TOvDateTimePicker::dtkDate;
            else if (f.contains(QStringLiteral("TIME;"))) kind = TOvDateTimePicker::dtkTime;
            c = new TOvDateTimePicker(kind, row);
        } else if (cls == u"TCOMBOBOX" || cls == u"TDBCOMBOBOX") {
            auto* cb = new QComboBox(row);
            cb->setEditable(editable);
            cb->setCurrentIndex(-1);
            c = cb;
        } else if (cls == u"TDBLOOKUPCOMBOBOX") {
            // The key of the chosen row is the item's data; Delete clears the choice.
            auto* cb = new QComboBox(row);
            cb->setCurrentIndex(-1);
            c = cb;
        } else if (cls == u"TLISTBOX" || cls == u"TCHECKLISTBOX") {
            c = new QListWidget(row);
        } else if (cls == u"TMEMO" || cls == u"TDBMEMO") {
            c = new QPlainTextEdit(row);
            rowHeight = 100;
        } else if (cls == u"TCHECKBOX") {
            c = new QCheckBox(caption, row);
        } else if (cls == u"TBCRADIALPROGRESSBAR" || cls == u"TBGRAFLASHPROGRESSBAR") {
            auto* p = new QProgressBar(row);
            p->setRange(0, 100);
            p->setValue(0);
            c = p;
        } else if (cls == u"TLABEL") {
            auto* l = new QLabel(caption, row);
            SetTag(l, sys_maketag({tagFont12, tagBold}));
            c = l;
        } else if (cls == u"TTIPROPERTYGRID") {
            auto* t = new QTreeWidget(row);
            t->setColumnCount(2);
            c = t;
        } else if (cls == u"TIMAGE") {
            auto* l = new QLabel(row);
            l->setAlignment(Qt::AlignCenter);
            c = l;
            rowHeight = 100;
        }
        if (!c) {
            DialogError(QStringLiteral("A classe ") + className + QStringLiteral(" não é suportada por TOvForm!"));
            return nullptr;
        }
        c->setProperty(kClassProperty, cls);
        if (c->objectName().isEmpty()) c->setObjectName(name);
        row->layout()->addWidget(c);
        if (Tag(c) == 0) SetTag(c, tagFont12);
        if (rowHeight > 0) row->resize(row->width(), rowHeight);
        if (row->property("OvAutoSize").toBool()) row->resize(row->width(), row->layout()->sizeHint().height());
        c->show();
        auto entry = std::make_unique<TOvFormControl>();
        entry->Name = name;
        entry->Caption = caption;
        entry->Control = c;
        entry->Required = f.contains(QStringLiteral("REQUIRED;"));
        Controls.push_back(std::move(entry));
        LastControl = c;
        return c;
    });
}

void TOvForm::HandleShow()
{
    platform::traced([&] {
        if (!Form) return;
        if (FirstFocus && FirstFocus->isEnabled() && FirstFocus->focusPolicy() != Qt::NoFocus) {
            FirstFocus->setFocus(Qt::OtherFocusReason);
            if (auto* e = qobject_cast<QLineEdit*>(FirstFocus.data())) {
                if (SelectAllOnFocus)
                    e->selectAll();
                else {
                    e->deselect();
                    e->end(false);
                    FKeepCaretPending = true;
                }
            }
        }
        if (ClientPanel && !ClientPanel->layout()) {
            int bottom = 0;
            for (QWidget* child : ClientPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                bottom = std::max(bottom, child->y() + child->height());
            const int overflow = bottom - ClientPanel->height();
            if (overflow > 0) Form->resize(Form->width(), Form->height() + overflow + 2);
        }
        if (Theme) {
            SetTag(Form, tagOwnTheme);
            Theme->SetThemeToControls(Form, false);
        }
    });
}

void TOvForm::FormShow()
{
    platform::traced([&] {
        if (Form) Form->show();
    });
}

namespace {

bool SeamRun(TOvForm& form, int& result)
{
    TSeam& s = Seam();
    if (!s.Active) return false;
    TDialogShown shown;
    shown.Caption = form.Form ? form.Form->windowTitle() : QString();
    for (const auto& b : form.Buttons)
        if (b->Control) shown.Buttons << b->Control->text();
    QStringList captions;
    for (const auto& c : form.Controls) {
        shown.Fields << c->Name;
        if (!c->Caption.isEmpty()) captions << c->Caption;
    }
    if (form.Form && form.Form->property("DialogKind").isValid()) {
        shown.Kind = form.Form->property("DialogKind").toInt();
        shown.Message = form.Form->property("DialogMessage").toString();
        shown.Details = form.Form->property("DialogDetails").toString();
    } else {
        shown.Message = captions.join(u'\n');
    }
    s.Shown << shown;
    form.HandleShow();
    // One button and nothing to enter: the box is simply acknowledged.
    bool inputs = false;
    for (const auto& c : form.Controls) {
        const QString cls = ClassOf(c->Control);
        if (cls != u"TLABEL" && cls != u"TIMAGE") inputs = true;
    }
    if (form.Buttons.size() == 1 && !inputs) {
        result = form.Buttons.front()->Result;
        return true;
    }
    for (;;) {
        if (s.Answers.empty()) {
            result = mrCancel;
            return true;
        }
        TSeamAnswer a = s.Answers.front();
        s.Answers.pop_front();
        int r = a.Result;
        if (a.Action) {
            r = a.Action(form);
        } else if (a.HasText) {
            for (const auto& c : form.Controls) {
                const QString cls = ClassOf(c->Control);
                if (cls == u"TLABEL" || cls == u"TIMAGE") continue;
                DialogTestSetValue(form, c->Name, a.Text);
                break;
            }
        }
        if (r == mrOk || r == mrYes) {
            form.DoValidate();
            if (!form.Valid) continue;
        }
        result = r;
        return true;
    }
}

} // namespace

bool TOvForm::FormShowModal()
{
    return platform::traced(false, [&] {
        if (!Form) return false;
        int result = mrNone;
        if (!SeamRun(*this, result)) result = Form->exec();
        FModalResult = result;
        return result == mrOk;
    });
}

void TOvForm::FormFinish()
{
    platform::traced([&] {
        Controls.clear();
        Buttons.clear();
        if (Form) {
            Form->hide();
            delete Form.data();
        }
        Form = nullptr;
    });
}

const TOvFormControl* TOvForm::FindEntry(const QString& name) const
{
    const TOvFormControl* found = nullptr;
    for (const auto& c : Controls)
        if (c->Name == name) found = c.get();
    return found;
}

bool TOvForm::FormBindField(const QString& name, platform::data::TDataSet* dataset, const QString& fieldName)
{
    return platform::traced(false, [&] {
        QWidget* w = GetControl(name);
        if (!w) return false;
        if (auto* grid = qobject_cast<TDBGrid*>(w)) {
            grid->SetDataSet(dataset);
            return true;
        }
        if (auto* eb = dynamic_cast<TOvEditButton*>(w)) w = eb->Edit;
        return DBBindField(w, dataset, fieldName) != nullptr;
    });
}

bool TOvForm::FormBindLookup(const QString& name, platform::data::TDataSet* dataset, const QString& fieldName,
                             platform::data::TDataSet* list, const QString& keyField, const QString& listField)
{
    return platform::traced(false, [&] {
        auto* c = qobject_cast<QComboBox*>(GetControl(name));
        return c && DBBindLookup(c, dataset, fieldName, list, keyField, listField) != nullptr;
    });
}

QWidget* TOvForm::GetControl(const QString& name) const
{
    const TOvFormControl* e = FindEntry(name);
    return e ? e->Control.data() : nullptr;
}

bool TOvForm::GetEmpty(const QString& name) const
{
    return platform::traced(false, [&] {
        const TOvFormControl* e = FindEntry(name);
        return e && e->Control ? ControlEmpty(e->Control) : false;
    });
}

QVariant TOvForm::GetValue(const QString& name) const
{
    return platform::traced(QVariant(), [&] {
        const TOvFormControl* e = FindEntry(name);
        return e && e->Control ? ControlValue(e->Control, false) : QVariant();
    });
}

QString TOvForm::GetValueStr(const QString& name) const
{
    return platform::traced(QString(), [&] {
        const QVariant v = GetValue(name);
        if (!v.isValid() || v.isNull()) return QString();
        return v.toString();
    });
}

QDateTime TOvForm::GetValueDT(const QString& name) const
{
    return platform::traced(QDateTime(), [&] {
        const QVariant v = GetValue(name);
        if (v.typeId() == QMetaType::QTime) return QDateTime(QDate(1899, 12, 30), v.toTime());
        if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
        return QDateTime();
    });
}

double TOvForm::GetValueFloat(const QString& name) const
{
    return platform::traced(0.0, [&] {
        const TOvFormControl* e = FindEntry(name);
        if (!e || !e->Control) return 0.0;
        const QVariant v = ControlValue(e->Control, true);
        switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: return v.toDouble();
        case QMetaType::Bool: return v.toBool() ? 1.0 : 0.0;
        default: return 0.0;
        }
    });
}

int TOvForm::GetValueInteger(const QString& name) const
{
    return platform::traced(0, [&] {
        const TOvFormControl* e = FindEntry(name);
        if (!e || !e->Control) return 0;
        const QVariant v = ControlValue(e->Control, true);
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: return v.toInt();
        case QMetaType::Bool: return v.toBool() ? 1 : 0;
        default: return 0;
        }
    });
}

bool TOvForm::GetValueBool(const QString& name) const
{
    return platform::traced(false, [&] {
        const QVariant v = GetValue(name);
        return v.typeId() == QMetaType::Bool && v.toBool();
    });
}

void TOvForm::SetFocus(const QString& name)
{
    platform::traced([&] {
        QWidget* c = GetControl(name);
        if (c && c->isEnabled() && c->focusPolicy() != Qt::NoFocus) c->setFocus(Qt::OtherFocusReason);
    });
}

void TOvForm::DisableLastRow()
{
    platform::traced([&] {
        if (!LastControl || !LastControl->parentWidget()) return;
        for (QWidget* w : LastControl->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            w->setEnabled(false);
    });
}

void TOvForm::DoValidate()
{
    platform::traced([&] {
        Valid = false;
        if (Form) Form->FocusNext();
        for (const auto& c : Controls) {
            if (!c->Required || !c->Control || !ControlEmpty(c->Control)) continue;
            c->Control->setFocus(Qt::OtherFocusReason);
            QString caption = c->Caption;
            caption.remove(u':');
            const QString verb = ClassOf(c->Control) == u"TCHECKBOX" ? QStringLiteral("marcar o campo")
                                                                     : QStringLiteral("preencher o campo");
            DialogError(QStringLiteral("É necessário ") + verb + QStringLiteral(" \"") + caption + QStringLiteral("\"!"));
            return;
        }
        Valid = true;
        if (OnValidate) OnValidate(*this);
    });
}

bool TOvForm::HandleKeyPress(QWidget* receiver, QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!event->isAutoRepeat()) EnterHeld = false;
        if (IsMemo(receiver)) return false;
        if (Form) Form->FocusNext();
        return true;
    }
    if (key == Qt::Key_Escape) return true;
    if (!ValidChars.isEmpty()) {
        const QString text = event->text();
        if (!text.isEmpty() && text[0] >= QChar(u' ') && text[0] != QChar(127) && !ValidChars.contains(text[0]))
            return true;
    }
    return false;
}

void TOvForm::HandleKeyRelease(QKeyEvent* event)
{
    platform::traced([&] {
        if (event->isAutoRepeat() || !Form) return;
        int key = KeyVirtualCode(event);
        if (key == 0) return;
        if (!FPressed.removeOne(key)) {
            if (key == vkReturn) EnterHeld = false;
            return;
        }
        QPointer<TOvFormWindow> window = Form;
        if (QWidget* focused = QApplication::focusWidget(); focused && focused->window() == Form) {
            ProcessKeyDown(focused, key, event->modifiers());
            if (key == 0 || !window) return;
        }
        for (const auto& b : Buttons) {
            if (b->Key != key) continue;
            if (key == vkReturn && EnterHeld) {
                EnterHeld = false;
                return;
            }
            if (b->Control && b->Control->isEnabled()) ButtonClick(b->Name);
            return;
        }
        if (key == vkEscape && EscCloses) Form->done(mrCancel);
    });
}

void TOvForm::ButtonClick(const QString& name)
{
    platform::traced([&] {
        const TOvFormButton* found = nullptr;
        for (const auto& b : Buttons)
            if (b->Name == name) {
                found = b.get();
                break;
            }
        if (!found || !Form) return;
        const int result = found->Result;
        if (result == mrOk || result == mrYes) {
            DoValidate();
            if (!Valid || !Form) return;
        }
        Form->done(result);
    });
}

// ---------------------------------------------------------------------------------------------
// TFormPadrao

void TFormPadrao::ExecuteForm(const QString& caption, int width, bool okOnly, bool enterConfirms)
{
    platform::traced([&] {
        OnValidate = [this](TOvForm&) { Valid = ValidForm(); };
        FormStart(caption, width, true, true, true);
        const int confirmKey = enterConfirms ? vkReturn : vkF2;
        if (okOnly)
            FormButtons({TOvFormButtonType::fbOk}, {confirmKey}, true);
        else
            FormButtons({TOvFormButtonType::fbOk, TOvFormButtonType::fbCancel}, {confirmKey, vkEscape}, true);
        CreateControls();
        if (FormShowModal()) {
            Confirmed();
            Accepted = true;
        } else {
            Canceled();
            Accepted = false;
        }
        FormFinish();
    });
}

// ---------------------------------------------------------------------------------------------
// TOvFormProgress

TOvFormProgress::~TOvFormProgress()
{
    FinishProgress();
}

void TOvFormProgress::StartProgress(const QString& message, bool showBar, int maxPosition, bool stayOnTop)
{
    platform::traced([&] {
        FinishProgress();
        Form = std::make_unique<TOvForm>();
        Form->FormStart(message, 550, true, false, true);
        if (showBar) {
            auto* bar = qobject_cast<QProgressBar*>(
                Form->FormAddControl(QStringLiteral("progresso"), QString(), QStringLiteral("TBGRAFlashProgressBar"),
                                     QString(), 0));
            if (bar) {
                bar->setMaximum(maxPosition);
                bar->parentWidget()->resize(bar->parentWidget()->width(), 80);
                bar->parentWidget()->layout()->setContentsMargins(10, 10, 10, 10);
            }
            ProgressBar = bar;
        }
        auto* label = qobject_cast<QLabel*>(
            Form->FormAddControl(QStringLiteral("label"), QString(), QStringLiteral("TLabel"), QString(), 0));
        if (label) {
            label->parentWidget()->resize(label->parentWidget()->width(), 80);
            label->parentWidget()->layout()->setContentsMargins(5, 5, 5, 5);
            SetTag(label, sys_maketag({tagFont16, tagBold}));
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
        }
        MessageLabel = label;
        if (QWidget* close = ApplyTheme().TitleBarFindButtonClose(Form->Form)) close->hide();
        Qt::WindowFlags flags = Qt::Dialog | Qt::FramelessWindowHint;
        if (stayOnTop) flags |= Qt::WindowStaysOnTopHint;
        Form->Form->setWindowFlags(flags);
        Form->FormShow();
    });
}

void TOvFormProgress::StatusProgress(const QString& message, int position)
{
    platform::traced([&] {
        QCoreApplication::processEvents();
        if (MessageLabel) MessageLabel->setText(message);
        if (ProgressBar) ProgressBar->setValue(position);
        if (Form && Form->Form) Form->Form->repaint();
    });
}

void TOvFormProgress::ShowProgress(bool visible)
{
    platform::traced([&] {
        if (Form && Form->Form) Form->Form->setVisible(visible);
    });
}

int TOvFormProgress::GetAtualPosition() const
{
    return ProgressBar ? ProgressBar->value() : 0;
}

void TOvFormProgress::FinishProgress()
{
    platform::traced([&] {
        if (!Form) return;
        Form->FormFinish();
        Form.reset();
    });
}

// ---------------------------------------------------------------------------------------------
// TOvPanelStatus

namespace {

QWidget* CentredPanel(int width, int height)
{
    QWidget* window = QApplication::activeWindow();
    if (!window) return nullptr;
    auto* panel = new QWidget(window);
    panel->setAutoFillBackground(true);
    panel->setGeometry(int(std::lround((window->width() - width) * 0.5)),
                       int(std::lround((window->height() - height) * 0.5)), width, height);
    panel->show();
    panel->raise();
    return panel;
}

void RepaintActive(QWidget* panel)
{
    if (panel) ApplyTheme().SetThemeToControls(panel, false);
    if (panel && panel->window()) {
        panel->setPalette(panel->window()->palette());
        SetTag(panel, tagNoTheme);
    }
    QCoreApplication::processEvents();
    if (QWidget* w = QApplication::activeWindow()) w->repaint();
}

} // namespace

TOvPanelStatus::~TOvPanelStatus()
{
    Finish();
}

void TOvPanelStatus::Start()
{
    platform::traced([&] {
        Canceled = false;
        if (!Panel) {
            Panel = CentredPanel(500, 250);
            if (!Panel) return;
            auto* lay = new QVBoxLayout(Panel);
            lay->setContentsMargins(10, 10, 10, 10);
            auto* label = new QLabel(Panel);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignCenter);
            SetTag(label, sys_maketag({tagFont20, tagBold}));
            lay->addWidget(label, 1);
            MessageLabel = label;
            if (!NoCancelButton) {
                auto* b = new QPushButton(QStringLiteral("CANCELAR"), Panel);
                b->setFixedHeight(60);
                b->setFocusPolicy(Qt::StrongFocus);
                SetTag(b, sys_maketag({tagFont20, tagBold}));
                auto* bl = new QHBoxLayout;
                bl->setContentsMargins(40, 10, 40, 10);
                bl->addWidget(b);
                lay->addLayout(bl);
                QObject::connect(b, &QPushButton::clicked, b, [this] {
                    Canceled = true;
                    if (HideOnCancel && Panel) Panel->hide();
                });
                CancelButton = b;
            }
        }
        RepaintActive(Panel);
    });
}

void TOvPanelStatus::Status(const QString& text)
{
    platform::traced([&] {
        if (MessageLabel) MessageLabel->setText(text);
        QCoreApplication::processEvents();
        if (QWidget* w = QApplication::activeWindow()) w->repaint();
    });
}

void TOvPanelStatus::Finish()
{
    platform::traced([&] {
        delete CancelButton.data();
        delete MessageLabel.data();
        delete Panel.data();
    });
}

// ---------------------------------------------------------------------------------------------
// QR code

QImage QRCodeImage(const QString& text)
{
    return platform::traced(QImage(), [&] {
        const QByteArray data = text.toUtf8();
        QRcode* code = QRcode_encodeData(int(data.size()), reinterpret_cast<const unsigned char*>(data.constData()), 0,
                                         QR_ECLEVEL_M);
        if (!code) return QImage();
        const int n = code->width;
        QImage image(n + 2, n + 2, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (code->data[y * n + x] & 1) image.setPixel(x + 1, y + 1, qRgb(0, 0, 0));
        QRcode_free(code);
        return image;
    });
}

TOvPanelQRCode::~TOvPanelQRCode()
{
    Hide();
}

void TOvPanelQRCode::Show(const QString& text)
{
    platform::traced([&] {
        if (!Panel) {
            Panel = CentredPanel(500, 500);
            if (!Panel) return;
            auto* lay = new QVBoxLayout(Panel);
            lay->setContentsMargins(10, 10, 10, 10);
            auto* picture = new QLabel(Panel);
            picture->setAlignment(Qt::AlignCenter);
            const QImage image = QRCodeImage(text);
            picture->setProperty("QRText", text);
            if (!image.isNull())
                picture->setPixmap(QPixmap::fromImage(image.scaled(480, 480, Qt::KeepAspectRatio, Qt::FastTransformation)));
            lay->addWidget(picture);
            QRImage = picture;
        }
        RepaintActive(Panel);
    });
}

void TOvPanelQRCode::Hide()
{
    platform::traced([&] {
        delete QRImage.data();
        delete Panel.data();
    });
}

// ---------------------------------------------------------------------------------------------
// TOvFormButtons

void TOvFormButtons::Start(const QString& caption, int width)
{
    platform::traced([&] {
        Count = 1;
        Form = std::make_unique<TOvForm>();
        Form->FormStart(caption, width, true, true, true);
        for (int i = 1; i <= MaxButtons; ++i) {
            ButtonNames[i].clear();
            ButtonCaptions[i].clear();
            ButtonIcons[i] = 27;
            ButtonResults[i] = 0;
            ButtonKeys[i] = i + 112;
            ButtonKeyHints[i] = QStringLiteral(" F") + QString::number(i + 1);
        }
    });
}

void TOvFormButtons::AddButton(const QString& name, const QString& caption, int iconIndex)
{
    platform::traced([&] {
        if (Count < 1 || Count > MaxButtons) {
            DialogError(QStringLiteral("Não é possível adicionar mais de %1 botões!").arg(MaxButtons));
            return;
        }
        ButtonNames[Count] = name;
        ButtonCaptions[Count] = caption;
        ButtonIcons[Count] = iconIndex;
        ButtonResults[Count] = 32 + Count;
        ++Count;
    });
}

void TOvFormButtons::Execute(QString& chosenName)
{
    platform::traced([&] {
        chosenName.clear();
        if (!Form || !Form->ClientPanel) return;
        auto* lay = new QVBoxLayout(Form->ClientPanel);
        lay->setContentsMargins(2, 0, 2, 2);
        lay->setSpacing(0);
        QList<QPushButton*> created;
        created << Form->FormAddButton(Form->ClientPanel, QStringLiteral("btFechar"), QStringLiteral("FECHAR ESC"), 28,
                                       vkEscape, mrCancel, true);
        for (int i = MaxButtons; i >= 1; --i) {
            if (ButtonNames[i].isEmpty()) continue;
            created << Form->FormAddButton(Form->ClientPanel, ButtonNames[i], ButtonCaptions[i] + ButtonKeyHints[i],
                                           ButtonIcons[i], ButtonKeys[i], ButtonResults[i], true);
        }
        // Top-aligned in creation order, each new one above the others: slot 1 first, the close
        // button last.
        for (int i = int(created.size()) - 1; i >= 0; --i) {
            if (!created[i]) continue;
            created[i]->setFixedHeight(50);
            auto* holder = new QHBoxLayout;
            holder->setContentsMargins(10, 10, 10, 10);
            holder->addWidget(created[i]);
            lay->addLayout(holder);
        }
        lay->addStretch(1);
        Form->Form->adjustSize();
        Form->FormShowModal();
        const int result = Form->ModalResult();
        for (int i = 1; i <= MaxButtons; ++i)
            if (!ButtonNames[i].isEmpty() && ButtonResults[i] == result) chosenName = ButtonNames[i];
    });
}

void TOvFormButtons::Finish()
{
    platform::traced([&] {
        if (Form) Form->FormFinish();
        Form.reset();
    });
}

// ---------------------------------------------------------------------------------------------
// Test seam

void DialogTestBegin()
{
    Seam().Active = true;
    Seam().Answers.clear();
    Seam().Shown.clear();
}

void DialogTestEnd()
{
    Seam().Active = false;
    Seam().Answers.clear();
    Seam().Shown.clear();
}

bool DialogTestActive()
{
    return Seam().Active;
}

void DialogTestAnswer(int modalResult)
{
    TSeamAnswer a;
    a.Result = modalResult;
    Seam().Answers.push_back(a);
}

void DialogTestAnswer(int modalResult, const QString& text)
{
    TSeamAnswer a;
    a.Result = modalResult;
    a.HasText = true;
    a.Text = text;
    Seam().Answers.push_back(a);
}

void DialogTestAnswer(std::function<int(TOvForm&)> action)
{
    TSeamAnswer a;
    a.Action = std::move(action);
    Seam().Answers.push_back(a);
}

bool DialogTestChooser(const QString& caption, QString& path)
{
    TSeam& s = Seam();
    path.clear();
    if (!s.Active) return false;
    TDialogShown shown;
    shown.Caption = caption;
    s.Shown << shown;
    if (s.Answers.empty()) return true;
    const TSeamAnswer a = s.Answers.front();
    s.Answers.pop_front();
    if (a.Result == mrOk) path = a.Text;
    return true;
}

QList<TDialogShown> DialogTestShown()
{
    return Seam().Shown;
}

bool DialogTestSetValue(TOvForm& form, const QString& name, const QString& text)
{
    QWidget* w = form.GetControl(name);
    const QString cls = ClassOf(w);
    if (!w) return false;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(e->maxLength() > 0 ? text.left(e->maxLength()) : text);
    } else if (auto* eb = dynamic_cast<TOvEditButton*>(w)) {
        eb->Edit->setText(text);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(text);
    } else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
        d->setValue(QString(text).replace(u',', u'.').toDouble());
    } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
        s->setValue(text.toInt());
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        c->setChecked(text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0);
    } else if (auto* p = dynamic_cast<TOvDateTimePicker*>(w)) {
        if (text.trimmed().isEmpty()) {
            p->SetEmpty();
        } else if (p->Kind() == TOvDateTimePicker::dtkTime) {
            p->SetValue(QDateTime(QDate(2000, 1, 1), QTime::fromString(text, QStringLiteral("HH:mm:ss"))));
        } else {
            const QDateTime v = QDateTime::fromString(text, p->Kind() == TOvDateTimePicker::dtkDate
                                                                ? QStringLiteral("dd/MM/yyyy")
                                                                : QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            p->SetValue(v);
        }
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        const int i = cb->findText(text);
        if (i >= 0) cb->setCurrentIndex(i);
        else if (cb->isEditable()) cb->setEditText(text);
        else cb->setCurrentIndex(-1);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        if (cls == u"TCHECKLISTBOX") {
            const QStringList ticks = text.split(u';', Qt::SkipEmptyParts);
            for (int i = 0; i < l->count(); ++i)
                l->item(i)->setCheckState(ticks.contains(l->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
        } else {
            const auto items = l->findItems(text, Qt::MatchExactly);
            l->setCurrentItem(items.isEmpty() ? nullptr : items.first());
        }
    } else {
        return false;
    }
    return true;
}

} // namespace ordavo
