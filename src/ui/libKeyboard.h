#pragma once
// Keys as the program names them (virtual-key codes of the Brazilian ABNT2 layout), the
// translation of Qt key events to and from those codes, the held state of Enter, and the
// on-screen keyboard of touch-screen counters (`TOvKeyboard`, `TOvKeyboardPanel`).
//
// The on-screen keyboard never writes into a control: each key press posts the key's press and
// release events to the control that has the focus, so the key arrives as a typed key would.
// Its keys take no focus. User-interface thread only.
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

class QKeyEvent;

namespace ordavo {

// Virtual-key codes used by the screen kit.
constexpr int vkBack = 8;
constexpr int vkTab = 9;
constexpr int vkReturn = 13;
constexpr int vkShift = 16;
constexpr int vkControl = 17;
constexpr int vkMenu = 18; // Alt
constexpr int vkCapital = 20;
constexpr int vkEscape = 27;
constexpr int vkSpace = 32;
constexpr int vkEnd = 35;
constexpr int vkHome = 36;
constexpr int vkLeft = 37;
constexpr int vkUp = 38;
constexpr int vkRight = 39;
constexpr int vkDown = 40;
constexpr int vkDelete = 46;
constexpr int vkAdd = 107;      // numeric-pad plus
constexpr int vkSubtract = 109; // numeric-pad minus
constexpr int vkF1 = 112;
constexpr int vkF2 = 113;
constexpr int vkF12 = 123;

// The virtual-key code of a Qt key (with its modifiers: the keypad modifier selects the numeric
// pad codes); 0 when the key has none.
int KeyVirtualCode(int qtKey, Qt::KeyboardModifiers modifiers);
int KeyVirtualCode(const QKeyEvent* event);
// The Qt key and the text that a virtual-key code types on the ABNT2 layout with the given
// modifiers (shift) and CAPS LOCK state. False when the code has no key.
bool KeyFromVirtualCode(int code, bool shift, bool caps, int& qtKey, QString& text);

// Whether Enter (either Enter key) is held down now, as seen by the application's key events.
// The watcher starts with the application; KeyStateInstall starts it explicitly (harmless twice).
bool KeyEnterDown();
void KeyStateInstall();
// Notes a key event in the held state (for event filters that may consume the event before the
// watcher sees it).
void KeyStateNote(const QKeyEvent* event);

class TOvKeyboard;

// The keyboard panel: 90 keys laid out like an ABNT2 keyboard with a numeric pad, 932 x 279.
class TOvKeyboardPanel : public QWidget {
    Q_OBJECT
public:
    explicit TOvKeyboardPanel(QWidget* owner);
    ~TOvKeyboardPanel() override;

    bool CapsOn = false;
    bool CtrlOn = false;
    bool ShiftOn = false;
    bool AltOn = false;
    bool Scaled = false;
    int KeyFontSize = 0;
    TOvKeyboard* Keyboard = nullptr;

    void CreateButtons();
    QPushButton* CreateButton(const QString& caption, const QString& hint, int variant, int code, int top,
                              int left, int width);
    QPushButton* FindButton(const QString& caption) const;
    void ButtonColor(const QString& caption, bool on);
    void ButtonColor(QPushButton* button, bool on);
    void PressButton(const QString& codeText);
    void ReleaseKeys(bool recolour);
    void ScaleButtonsFont(double ratio);
    // The keys in creation order.
    const QList<QPushButton*>& Keys() const { return FKeys; }

private:
    void ButtonClick();
    void Tap(int code);
    void SendKey(int code, bool press);
    QList<QPushButton*> FKeys;
};

// The owner that a screen keeps: shows and hides a keyboard panel at the bottom of its form.
class TOvKeyboard {
public:
    TOvKeyboard(); // Form := the active window
    ~TOvKeyboard();
    TOvKeyboard(const TOvKeyboard&) = delete;
    TOvKeyboard& operator=(const TOvKeyboard&) = delete;

    QPointer<TOvKeyboardPanel> Panel;
    QPointer<QWidget> Form;
    bool Shown = false;

    void Execute();
    void Finish();
    void CreatePanel();
};

} // namespace ordavo
