#include "ui/libKeyboard.h"

#include "core/liblog.h"
#include "core/libsystem.h"
#include "platform/base/traced.h"
#include "ui/BCControls.h"
#include "ui/libInterface.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <cmath>

namespace ordavo {

namespace {

constexpr int kPanelWidth = 932;
constexpr int kPanelHeight = 279;
constexpr int kCloseCode = 999;

// Keys whose shifted character differs from the plain one on the ABNT2 layout.
struct TPunctKey {
    int Code;
    int Key;
    const char16_t* Text;
    int ShiftKey;
    const char16_t* ShiftText;
};
const TPunctKey kPunct[] = {
    {186, Qt::Key_Ccedilla, u"ç", Qt::Key_Ccedilla, u"Ç"},
    {187, Qt::Key_Equal, u"=", Qt::Key_Plus, u"+"},
    {188, Qt::Key_Comma, u",", Qt::Key_Less, u"<"},
    {189, Qt::Key_Minus, u"-", Qt::Key_Underscore, u"_"},
    {190, Qt::Key_Period, u".", Qt::Key_Greater, u">"},
    {191, Qt::Key_Semicolon, u";", Qt::Key_Colon, u":"},
    {192, Qt::Key_Apostrophe, u"'", Qt::Key_QuoteDbl, u"\""},
    {193, Qt::Key_Slash, u"/", Qt::Key_Question, u"?"},
    {219, Qt::Key_acute, u"´", Qt::Key_QuoteLeft, u"`"},
    {220, Qt::Key_BracketRight, u"]", Qt::Key_BraceRight, u"}"},
    {221, Qt::Key_BracketLeft, u"[", Qt::Key_BraceLeft, u"{"},
    {222, Qt::Key_AsciiTilde, u"~", Qt::Key_AsciiCircum, u"^"},
    {226, Qt::Key_Backslash, u"\\", Qt::Key_Bar, u"|"},
};
// Shifted digits of the ABNT2 layout, "0" to "9".
const int kShiftDigitKeys[10] = {Qt::Key_ParenRight, Qt::Key_Exclam,   Qt::Key_At,        Qt::Key_NumberSign,
                                 Qt::Key_Dollar,     Qt::Key_Percent,  Qt::Key_diaeresis, Qt::Key_Ampersand,
                                 Qt::Key_Asterisk,   Qt::Key_ParenLeft};
const char16_t* const kShiftDigitTexts[10] = {u")", u"!", u"@", u"#", u"$", u"%", u"¨", u"&", u"*", u"("};

// The held state of Enter, from the application's key events.
class TKeyStateWatcher : public QObject {
public:
    bool EnterDown = false;
    void Note(const QKeyEvent* ke)
    {
        if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && !ke->isAutoRepeat())
            EnterDown = ke->type() == QEvent::KeyPress;
    }
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            Note(static_cast<QKeyEvent*>(event));
        } else if (event->type() == QEvent::ApplicationDeactivate) {
            EnterDown = false;
        }
        return QObject::eventFilter(obj, event);
    }
};

TKeyStateWatcher* g_watcher = nullptr;

// The font size of a key in its normal, hover and pressed states.
void SetKeyFontSize(QPushButton* button, int size)
{
    QFont f = button->font();
    f.setPointSize(size);
    button->setFont(f);
    if (auto* bc = dynamic_cast<TBCButton*>(button)) {
        const int pixels = -int(std::lround(size * std::max(96, button->logicalDpiY()) / 72.0));
        for (TBCButtonState* s : {&bc->StateNormal, &bc->StateHover, &bc->StateClicked}) s->FontEx.Height = pixels;
    }
}

void StartWatcher()
{
    if (g_watcher || !QCoreApplication::instance()) return;
    g_watcher = new TKeyStateWatcher;
    g_watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(g_watcher);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartWatcher)

void KeyStateInstall()
{
    StartWatcher();
}

void KeyStateNote(const QKeyEvent* event)
{
    StartWatcher();
    if (g_watcher && event) g_watcher->Note(event);
}

bool KeyEnterDown()
{
    return g_watcher && g_watcher->EnterDown;
}

int KeyVirtualCode(int key, Qt::KeyboardModifiers modifiers)
{
    const bool pad = modifiers.testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 65 + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return (pad ? 96 : 48) + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return vkF1 + (key - Qt::Key_F1);
    if (pad) {
        switch (key) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Comma:
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    switch (key) {
    case Qt::Key_Backspace: return vkBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vkReturn;
    case Qt::Key_Shift: return vkShift;
    case Qt::Key_Control: return vkControl;
    case Qt::Key_Alt: return vkMenu;
    case Qt::Key_CapsLock: return vkCapital;
    case Qt::Key_Escape: return vkEscape;
    case Qt::Key_Space: return vkSpace;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return vkEnd;
    case Qt::Key_Home: return vkHome;
    case Qt::Key_Left: return vkLeft;
    case Qt::Key_Up: return vkUp;
    case Qt::Key_Right: return vkRight;
    case Qt::Key_Down: return vkDown;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return vkDelete;
    case Qt::Key_Dead_Acute: return 219;
    case Qt::Key_Dead_Grave: return 219;
    case Qt::Key_Dead_Tilde: return 222;
    case Qt::Key_Dead_Circumflex: return 222;
    case Qt::Key_Dead_Diaeresis: return 54;
    default: break;
    }
    for (int i = 0; i < 10; ++i)
        if (key == kShiftDigitKeys[i]) return 48 + i;
    for (const TPunctKey& p : kPunct)
        if (key == p.Key || key == p.ShiftKey) return p.Code;
    return 0;
}

int KeyVirtualCode(const QKeyEvent* event)
{
    return event ? KeyVirtualCode(event->key(), event->modifiers()) : 0;
}

bool KeyFromVirtualCode(int code, bool shift, bool caps, int& qtKey, QString& text)
{
    qtKey = 0;
    text.clear();
    if (code >= 65 && code <= 90) {
        qtKey = Qt::Key_A + (code - 65);
        const QChar c = QChar(u'a' + (code - 65));
        text = (shift != caps) ? QString(c.toUpper()) : QString(c);
        return true;
    }
    if (code >= 48 && code <= 57) {
        const int d = code - 48;
        qtKey = shift ? kShiftDigitKeys[d] : Qt::Key_0 + d;
        text = shift ? QString::fromUtf16(kShiftDigitTexts[d]) : QString(QChar(u'0' + d));
        return true;
    }
    if (code >= 96 && code <= 105) {
        qtKey = Qt::Key_0 + (code - 96);
        text = QString(QChar(u'0' + (code - 96)));
        return true;
    }
    if (code >= vkF1 && code <= vkF12) {
        qtKey = Qt::Key_F1 + (code - vkF1);
        return true;
    }
    switch (code) {
    case 106: qtKey = Qt::Key_Asterisk; text = QStringLiteral("*"); return true;
    case 107: qtKey = Qt::Key_Plus; text = QStringLiteral("+"); return true;
    case 109: qtKey = Qt::Key_Minus; text = QStringLiteral("-"); return true;
    case 110: qtKey = Qt::Key_Comma; text = QStringLiteral(","); return true;
    case 111: qtKey = Qt::Key_Slash; text = QStringLiteral("/"); return true;
    case vkBack: qtKey = Qt::Key_Backspace; text = QStringLiteral("\b"); return true;
    case vkTab: qtKey = Qt::Key_Tab; text = QStringLiteral("\t"); return true;
    case vkReturn: qtKey = Qt::Key_Return; text = QStringLiteral("\r"); return true;
    case vkShift: qtKey = Qt::Key_Shift; return true;
    case vkControl: qtKey = Qt::Key_Control; return true;
    case vkMenu: qtKey = Qt::Key_Alt; return true;
    case vkCapital: qtKey = Qt::Key_CapsLock; return true;
    case vkEscape: qtKey = Qt::Key_Escape; text = QString(QChar(27)); return true;
    case vkSpace: qtKey = Qt::Key_Space; text = QStringLiteral(" "); return true;
    case vkEnd: qtKey = Qt::Key_End; return true;
    case vkHome: qtKey = Qt::Key_Home; return true;
    case vkLeft: qtKey = Qt::Key_Left; return true;
    case vkUp: qtKey = Qt::Key_Up; return true;
    case vkRight: qtKey = Qt::Key_Right; return true;
    case vkDown: qtKey = Qt::Key_Down; return true;
    case vkDelete: qtKey = Qt::Key_Delete; return true;
    default: break;
    }
    for (const TPunctKey& p : kPunct) {
        if (p.Code != code) continue;
        if (code == 186) {
            qtKey = p.Key;
            text = (shift != caps) ? QString::fromUtf16(p.ShiftText) : QString::fromUtf16(p.Text);
        } else {
            qtKey = shift ? p.ShiftKey : p.Key;
            text = QString::fromUtf16(shift ? p.ShiftText : p.Text);
        }
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// TOvKeyboardPanel

TOvKeyboardPanel::TOvKeyboardPanel(QWidget* owner) : QWidget(owner)
{
    platform::traced([&] {
        resize(kPanelWidth, kPanelHeight);
        setProperty(sys_tagproperty, tagOwnTheme);
        setAutoFillBackground(true);
        CreateButtons();
    });
}

TOvKeyboardPanel::~TOvKeyboardPanel()
{
    platform::traced([&] { ReleaseKeys(false); });
}

QPushButton* TOvKeyboardPanel::CreateButton(const QString& caption, const QString& hint, int variant, int code,
                                            int top, int left, int width)
{
    return platform::traced(static_cast<QPushButton*>(nullptr), [&] {
        auto* b = new TBCButton(this);
        b->setText(caption);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setToolTip(hint.isEmpty() ? caption : hint);
        b->setProperty(sys_tagproperty, tagOwnTheme);
        b->setProperty("HelpKeyword", QString::number(code));
        b->setProperty("Variant", variant);
        b->setProperty("Bounds", QRect(left, top, width, 40));
        b->setGeometry(left, top, width, 40);
        connect(b, &QPushButton::clicked, this, &TOvKeyboardPanel::ButtonClick);
        FKeys.append(b);
        return b;
    });
}

void TOvKeyboardPanel::CreateButtons()
{
    platform::traced([&] {
        const auto key = [&](const QString& caption, int code, int top, int left, int width = 40,
                             const QString& hint = QString(), int variant = 0) {
            CreateButton(caption, hint, variant, code, top, left, width);
        };
        const auto pad = [&](int code, const QString& caption, int top, int left, int width = 48, int variant = 0) {
            CreateButton(caption, caption, variant, code, top, left, width);
        };
        // Top row.
        key(QStringLiteral("ESC"), 27, 3, 3, 82);
        for (int i = 0; i < 12; ++i) key(QStringLiteral("F%1").arg(i + 1), 112 + i, 3, 91 + 52 * i, 46);
        key(QStringLiteral("FECHAR"), kCloseCode, 3, 826, 102);
        // Digits row.
        key(QStringLiteral("\" '"), 192, 49, 3, 40, QStringLiteral("ASPAS"));
        for (int i = 0; i < 9; ++i) key(QString::number(i + 1), 49 + i, 49, 49 + 46 * i);
        key(QStringLiteral("0"), 48, 49, 463);
        key(QStringLiteral("_ -"), 189, 49, 509, 40, QStringLiteral("_ e -"));
        key(QStringLiteral("+ ="), 187, 49, 555, 40, QStringLiteral("+ e ="));
        key(QStringLiteral("BACKSPACE"), 8, 49, 601, 108, QStringLiteral("VOLTAR"));
        pad(103, QStringLiteral("7"), 49, 718);
        pad(104, QStringLiteral("8"), 49, 772);
        pad(105, QStringLiteral("9"), 49, 826);
        pad(111, QStringLiteral("/"), 49, 880);
        // Q row.
        key(QStringLiteral("TAB"), 9, 95, 3, 62);
        const QString q = QStringLiteral("QWERTYUIOP");
        for (int i = 0; i < q.size(); ++i) key(QString(q[i]), q[i].unicode(), 95, 71 + 46 * i);
        key(QStringLiteral("` ´"), 219, 95, 531, 40, QStringLiteral("` e ´"));
        key(QStringLiteral("{ ["), 221, 95, 577, 40, QStringLiteral("{ e ["));
        key(QStringLiteral("ENTER"), 13, 95, 623, 86, QString(), 0);
        pad(100, QStringLiteral("4"), 95, 718);
        pad(101, QStringLiteral("5"), 95, 772);
        pad(102, QStringLiteral("6"), 95, 826);
        pad(106, QStringLiteral("*"), 95, 880);
        // A row.
        key(QStringLiteral("CAPS"), 20, 141, 3, 94);
        const QString a = QStringLiteral("ASDFGHJKL");
        for (int i = 0; i < a.size(); ++i) key(QString(a[i]), a[i].unicode(), 141, 103 + 46 * i);
        key(QStringLiteral("Ç"), 186, 141, 517);
        key(QStringLiteral("^ ~"), 222, 141, 563, 40, QStringLiteral("^ E ~"));
        key(QStringLiteral("} ]"), 220, 141, 609, 40, QStringLiteral("} E ]"));
        key(QStringLiteral("ENTER"), 13, 141, 655, 54, QString(), 1);
        pad(97, QStringLiteral("1"), 141, 718);
        pad(98, QStringLiteral("2"), 141, 772);
        pad(99, QStringLiteral("3"), 141, 826);
        pad(109, QStringLiteral("-"), 141, 880);
        // Z row.
        key(QStringLiteral("SHIFT"), 16, 187, 3, 74, QString(), 0);
        key(QStringLiteral("| \\"), 226, 187, 83, 40, QStringLiteral("| E |"));
        const QString z = QStringLiteral("ZXCVBNM");
        for (int i = 0; i < z.size(); ++i) key(QString(z[i]), z[i].unicode(), 187, 129 + 46 * i);
        key(QStringLiteral("< ,"), 188, 187, 451, 40, QStringLiteral("< E ,"));
        key(QStringLiteral("> ."), 190, 187, 497, 40, QStringLiteral("> E ."));
        key(QStringLiteral(": ;"), 191, 187, 543, 40, QStringLiteral(": E ;"));
        key(QStringLiteral("? /"), 193, 187, 589, 40, QStringLiteral("? E /"));
        key(QStringLiteral("SHIFT"), 16, 187, 635, 74, QString(), 1);
        pad(96, QStringLiteral("0"), 187, 718, 48, 2);
        pad(110, QStringLiteral(","), 187, 772, 48, 2);
        pad(107, QStringLiteral("+"), 187, 826, 102, 2);
        // Bottom row.
        key(QStringLiteral("CTRL"), 17, 233, 3, 74, QString(), 0);
        key(QStringLiteral("ALT"), 18, 233, 83, 74);
        key(QString(), 32, 233, 163, 467, QStringLiteral("ESPAÇO"));
        key(QStringLiteral("CTRL"), 17, 233, 636, 74, QString(), 1);
        key(QStringLiteral("ENTER"), 13, 233, 718, 210, QString(), 2);
    });
}

QPushButton* TOvKeyboardPanel::FindButton(const QString& caption) const
{
    return platform::traced(static_cast<QPushButton*>(nullptr), [&]() -> QPushButton* {
        for (QPushButton* b : FKeys)
            if (b->text() == caption) return b;
        return nullptr;
    });
}

void TOvKeyboardPanel::ButtonColor(const QString& caption, bool on)
{
    platform::traced([&] {
        if (QPushButton* b = FindButton(caption)) ButtonColor(b, on);
    });
}

void TOvKeyboardPanel::ButtonColor(QPushButton* button, bool on)
{
    platform::traced([&] {
        if (!button) return;
        TOvApplyThemeObject theme;
        theme.LoadThemeFromFile();
        theme.ForceTheme = true;
        if (on) theme.ThemeColor = TOvThemeColor::tcBordo;
        theme.SetThemeToControl(button, false);
        if (KeyFontSize > 8) SetKeyFontSize(button, KeyFontSize);
        button->setProperty("KeyOn", on);
    });
}

void TOvKeyboardPanel::SendKey(int code, bool press)
{
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    int qtKey = 0;
    QString text;
    if (!KeyFromVirtualCode(code, ShiftOn, CapsOn, qtKey, text)) return;
    Qt::KeyboardModifiers mods;
    if (ShiftOn) mods |= Qt::ShiftModifier;
    if (CtrlOn) mods |= Qt::ControlModifier;
    if (AltOn) mods |= Qt::AltModifier;
    if (code >= 96 && code <= 111) mods |= Qt::KeypadModifier;
    if (CtrlOn || AltOn) {
        if (!(code == vkReturn || code == vkBack || code == vkTab || code == vkEscape)) text.clear();
    }
    QCoreApplication::postEvent(target, new QKeyEvent(press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, mods,
                                                      text));
}

void TOvKeyboardPanel::Tap(int code)
{
    SendKey(code, true);
    SendKey(code, false);
}

void TOvKeyboardPanel::PressButton(const QString& codeText)
{
    platform::traced([&] {
        bool ok = false;
        int code = codeText.trimmed().toInt(&ok);
        if (!ok) code = 0;
        if (code != vkShift && code != vkControl && code != vkMenu) Tap(code);
        if (code == vkCapital) {
            CapsOn = !CapsOn;
            ButtonColor(QStringLiteral("CAPS"), CapsOn);
        }
        const auto toggle = [&](bool& flag, const QString& caption) {
            flag = !flag;
            SendKey(code, flag);
            ButtonColor(caption, flag);
        };
        if (code == vkShift) {
            // The modifier's key-down is sent before the flag changes the events that follow.
            if (!ShiftOn) {
                ShiftOn = true;
                SendKey(code, true);
                ButtonColor(QStringLiteral("SHIFT"), true);
            } else {
                SendKey(code, false);
                ShiftOn = false;
                ButtonColor(QStringLiteral("SHIFT"), false);
            }
        }
        if (code == vkControl) toggle(CtrlOn, QStringLiteral("CTRL"));
        if (code == vkMenu) toggle(AltOn, QStringLiteral("ALT"));
    });
}

void TOvKeyboardPanel::ReleaseKeys(bool recolour)
{
    platform::traced([&] {
        if (CtrlOn) {
            CtrlOn = false;
            SendKey(vkControl, false);
        }
        if (AltOn) {
            AltOn = false;
            SendKey(vkMenu, false);
        }
        if (ShiftOn) {
            SendKey(vkShift, false);
            ShiftOn = false;
        }
        if (CapsOn) {
            CapsOn = false;
            SendKey(vkCapital, false);
        }
        if (recolour) {
            for (const char* c : {"CAPS", "SHIFT", "CTRL", "ALT"}) ButtonColor(QString::fromLatin1(c), false);
        }
    });
}

void TOvKeyboardPanel::ScaleButtonsFont(double ratio)
{
    platform::traced([&] {
        for (QPushButton* b : FKeys) {
            const double current = b->font().pointSizeF() > 0 ? b->font().pointSizeF() : 9.0;
            const int size = std::max(9, int(std::lround(current * ratio)));
            SetKeyFontSize(b, size);
            KeyFontSize = size;
        }
    });
}

void TOvKeyboardPanel::ButtonClick()
{
    auto* b = qobject_cast<QPushButton*>(sender());
    if (!b) return;
    const QString code = b->property("HelpKeyword").toString();
    if (code == QString::number(kCloseCode)) {
        hide();
        if (Keyboard) Keyboard->Shown = false;
        return;
    }
    PressButton(code);
}

// ---------------------------------------------------------------------------------------------
// TOvKeyboard

TOvKeyboard::TOvKeyboard()
{
    platform::traced([&] { Form = QApplication::activeWindow(); });
}

TOvKeyboard::~TOvKeyboard()
{
    platform::traced([&] { delete Panel.data(); });
}

void TOvKeyboard::CreatePanel()
{
    platform::traced([&] {
        delete Panel.data();
        Panel = new TOvKeyboardPanel(Form);
        Panel->Keyboard = this;
        Panel->hide();
    });
}

void TOvKeyboard::Execute()
{
    platform::traced([&] {
        if (!Form) return;
        CreatePanel();
        Panel->show();
        Panel->raise();
        const int w = Form->width();
        if (w < kPanelWidth) {
            const double ratio = double(w) / kPanelWidth;
            Panel->Scaled = true;
            Panel->resize(int(std::lround(kPanelWidth * ratio)), int(std::lround(kPanelHeight * ratio)));
            for (QPushButton* b : Panel->Keys()) {
                const QRect r = b->property("Bounds").toRect();
                b->setGeometry(int(std::lround(r.left() * ratio)), int(std::lround(r.top() * ratio)),
                               int(std::lround(r.width() * ratio)), int(std::lround(r.height() * ratio)));
            }
            Panel->move(0, Form->height() - Panel->height());
            Panel->ScaleButtonsFont(ratio);
        } else {
            Panel->resize(kPanelWidth, kPanelHeight);
            Panel->move(w - kPanelWidth, Form->height() - kPanelHeight);
        }
        Shown = true;
    });
}

void TOvKeyboard::Finish()
{
    platform::traced([&] {
        if (Panel) Panel->hide();
        Shown = false;
    });
}

} // namespace ordavo
