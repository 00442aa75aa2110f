#pragma once
// Windows built in code.
//
// `TOvForm` builds a dialog window at run time: a caption strip, a client area of rows in which
// labelled input controls are created by class name, a bottom bar of buttons whose captions show
// their key, the keyboard rules of every window of the program (keys act on key release, Enter
// moves to the next field, a button's key clicks it, an Enter still held when the window opens
// does not confirm it, Esc cancels), validation of required fields and typed getters by name.
// `TFormPadrao` is the base of the task dialogs built in code, `TOvFormProgress` the progress
// window of long operations; `TOvPanelStatus`, `TOvPanelQRCode` and `TOvFormButtons` are small
// display objects laid over the active window.
//
// The test seam at the end lets a test answer the windows that would be shown modally.
// User-interface thread only.
#include <QDateTime>
#include <QList>
#include <QDialog>
#include <QDateTimeEdit>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace platform::data {
class TDataSet;
}

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace ordavo {

// Modal results of the windows.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrRetry = 4;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

enum class TOvFormButtonType { fbSave, fbCancel, fbOk, fbYes, fbNo, fbReprint, fbClose, fbBack, fbBuy };

// The caption hint of a button key: " (ENTER)", " (ESC)", " (F1)" to " (F12)"; empty otherwise.
QString FormKeyHint(int key);

struct TOvFormControl {
    bool Required = false;
    QPointer<QWidget> Control;
    QString Caption;
    QString Name;
};

struct TOvFormButton {
    QString Name;
    QPointer<QPushButton> Control;
    quint16 Key = 0;
    quint16 Result = 0;
};

// Date, time or date-and-time input that may be left empty ("NÃO INFORMADO").
class TOvDateTimePicker : public QDateTimeEdit {
public:
    enum TKind { dtkDateTime, dtkDate, dtkTime };
    TOvDateTimePicker(TKind kind, QWidget* parent);
    TKind Kind() const { return FKind; }
    bool IsEmpty() const;
    void SetEmpty();
    // An invalid value empties the picker; the time kind takes the time part only.
    void SetValue(const QDateTime& value);
    // Invalid when empty.
    QDateTime Value() const;

private:
    TKind FKind;
};

// An edit with a small "..." button at its right.
class TOvEditButton : public QWidget {
public:
    explicit TOvEditButton(QWidget* parent);
    QLineEdit* Edit = nullptr;
    QToolButton* Button = nullptr;
};

class TOvForm;
class TOvApplyThemeObject;

// The window of a TOvForm.
class TOvFormWindow : public QDialog {
public:
    explicit TOvFormWindow(TOvForm* owner);
    ~TOvFormWindow() override;
    void FocusNext() { focusNextChild(); }
    TOvForm* Owner() const { return FOwner; }
    // Lowers and moves the window so that it and its frame fit in the screen's free area.
    void FitToScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    TOvForm* FOwner;
};

class TOvForm {
public:
    TOvForm();
    virtual ~TOvForm();
    TOvForm(const TOvForm&) = delete;
    TOvForm& operator=(const TOvForm&) = delete;

    bool EnterHeld = false;
    std::vector<std::unique_ptr<TOvFormButton>> Buttons;
    bool EscCloses = false;
    std::vector<std::unique_ptr<TOvFormControl>> Controls;
    QString ValidChars;
    QPointer<QWidget> FirstFocus;
    bool SelectAllOnFocus = true;
    QPointer<TOvFormWindow> Form;
    QPointer<QWidget> CaptionStrip;
    QPointer<QWidget> ClientPanel;
    QPointer<QWidget> ButtonBar;
    QPointer<QWidget> LastRow;
    QPointer<QWidget> LastControl;
    std::function<void(TOvForm& sender)> OnValidate;
    // The window's own theme (not owned); none = the program's global theme.
    TOvApplyThemeObject* Theme = nullptr;
    bool Valid = false;

    void FormStart(const QString& caption, int width, bool dialogStyle, bool escCloses, bool titleBar);
    void FormButtons(const QList<TOvFormButtonType>& types, const QList<int>& keys, bool focusable);
    QPushButton* FormAddButton(QWidget* parent, const QString& name, const QString& caption, int iconIndex, int key,
                               int modalResult, bool focusable);
    // Class names as the program writes them ("TEdit", "TComboBox", ...; letter case ignored).
    // Flags: "PASSWORD;", "REQUIRED;", "EDITABLE;", "DATE;", "TIME;". Position 0 full row, 1 and
    // 2 halves, 3 to 5 thirds. An unknown class shows an error and gives nullptr.
    QWidget* FormAddControl(const QString& name, const QString& caption, const QString& className,
                            const QString& flags, int position);
    QWidget* MakePanel(const QString& caption, int position, bool showLabel);
    // Binds a control made by FormAddControl to a field of the dataset (libDBControls): it shows
    // the field of the current record and writes what is typed through the field's SetText. A
    // "TDBGrid" shows the whole dataset (the field name is not used). False when there is no
    // such control.
    bool FormBindField(const QString& name, platform::data::TDataSet* dataset, const QString& fieldName);
    // A "TDBLookupComboBox": the rows of the list dataset shown by listField; the field holds the
    // chosen row's keyField value.
    bool FormBindLookup(const QString& name, platform::data::TDataSet* dataset, const QString& fieldName,
                        platform::data::TDataSet* list, const QString& keyField, const QString& listField);
    int NextRowTop() const;
    bool FormShowModal();
    void FormShow();
    void FormFinish();
    // The modal result the window was closed with (mrNone before).
    int ModalResult() const { return FModalResult; }

    QWidget* GetControl(const QString& name) const;
    bool GetEmpty(const QString& name) const;
    QVariant GetValue(const QString& name) const;
    QString GetValueStr(const QString& name) const;
    // Invalid for no value.
    QDateTime GetValueDT(const QString& name) const;
    double GetValueFloat(const QString& name) const;
    int GetValueInteger(const QString& name) const;
    bool GetValueBool(const QString& name) const;
    void SetFocus(const QString& name);
    void DisableLastRow();
    void DoValidate();

    // Window events (called by the window).
    bool HandleKeyPress(QWidget* receiver, QKeyEvent* event);
    void HandleKeyRelease(QKeyEvent* event);
    void HandleShow();
    void ButtonClick(const QString& name);

private:
    const TOvFormControl* FindEntry(const QString& name) const;
    int FModalResult = mrNone;
    // Keys whose press reached this window and whose release has not come yet: a release acts
    // only after its own press here (not after one held before the window opened, nor one that
    // went to a drop-down list).
    QList<int> FPressed;
    // The first field keeps its caret at the end (SelectAllOnFocus off) until a key is typed: the
    // focus the window gets again when the window manager activates it must not select the text.
    bool FKeepCaretPending = false;
    friend class TOvFormWindow;
};

// Base of the task dialogs built in code.
class TFormPadrao : public TOvForm {
public:
    bool Accepted = false;

    virtual bool ValidForm() { return true; }
    virtual void CreateControls() {}
    virtual void Confirmed() {}
    virtual void Canceled() {}

    void ExecuteForm(const QString& caption, int width, bool okOnly, bool enterConfirms);
};

// The borderless progress window of long operations.
class TOvFormProgress {
public:
    TOvFormProgress() = default;
    ~TOvFormProgress();
    TOvFormProgress(const TOvFormProgress&) = delete;
    TOvFormProgress& operator=(const TOvFormProgress&) = delete;

    std::unique_ptr<TOvForm> Form;
    QPointer<QLabel> MessageLabel;
    QPointer<QProgressBar> ProgressBar;

    void StartProgress(const QString& message, bool showBar, int maxPosition, bool stayOnTop);
    void StatusProgress(const QString& message, int position);
    void ShowProgress(bool visible);
    int GetAtualPosition() const;
    void FinishProgress();
};

// A panel over the middle of the active window with a large message and a "CANCELAR" button
// whose press the caller polls in `Canceled`.
class TOvPanelStatus {
public:
    TOvPanelStatus() = default;
    ~TOvPanelStatus();
    TOvPanelStatus(const TOvPanelStatus&) = delete;
    TOvPanelStatus& operator=(const TOvPanelStatus&) = delete;

    QPointer<QWidget> Panel;
    QPointer<QLabel> MessageLabel;
    QPointer<QPushButton> CancelButton;
    bool Canceled = false;
    bool NoCancelButton = false;
    bool HideOnCancel = false;

    void Start();
    void Status(const QString& text);
    void Finish();
};

// The QR code of a text: UTF-8, a quiet zone of one module, one pixel per module, dark modules
// black. A null image when the text cannot be encoded.
QImage QRCodeImage(const QString& text);

// A square panel over the middle of the active window showing a QR code.
class TOvPanelQRCode {
public:
    TOvPanelQRCode() = default;
    ~TOvPanelQRCode();
    TOvPanelQRCode(const TOvPanelQRCode&) = delete;
    TOvPanelQRCode& operator=(const TOvPanelQRCode&) = delete;

    QPointer<QWidget> Panel;
    QPointer<QLabel> QRImage;

    void Show(const QString& text);
    void Hide();
};

// A window of up to eleven large stacked buttons answering F2 to F12, and a close button.
class TOvFormButtons {
public:
    static constexpr int MaxButtons = 11;

    int Count = 0;
    std::unique_ptr<TOvForm> Form;
    QString ButtonNames[MaxButtons + 1];
    QString ButtonCaptions[MaxButtons + 1];
    int ButtonIcons[MaxButtons + 1] = {};
    int ButtonResults[MaxButtons + 1] = {};
    int ButtonKeys[MaxButtons + 1] = {};
    QString ButtonKeyHints[MaxButtons + 1];

    void Start(const QString& caption, int width);
    void AddButton(const QString& name, const QString& caption, int iconIndex);
    void Execute(QString& chosenName);
    void Finish();
};

// ---------------------------------------------------------------------------------------------
// Test seam of the dialog library. While it is on, no window is shown modally: each window that
// would be shown is recorded, and the scripted answers reply to it in order. A window with one
// button and no input control (an information, warning or error box) is answered with that
// button and takes no scripted answer. An answer pressing OK or Yes validates like the button:
// when validation fails the window takes the next answer. No answer left: the window is cancelled.

struct TDialogShown {
    QString Caption;
    int Kind = -1;        // message boxes: 0 information, 1 warning, 2 error, 3 question
    QString Message;      // message boxes: the message; other windows: the row captions, one a line
    QString Details;
    QStringList Buttons;  // captions in bar order
    QStringList Fields;   // names of the input controls
};

void DialogTestBegin();
void DialogTestEnd();
bool DialogTestActive();
// Press the button of that modal result.
void DialogTestAnswer(int modalResult);
// Put the text into the window's first input control (as typed), then press the button.
void DialogTestAnswer(int modalResult, const QString& text);
// Act on the live window; the action gives the modal result to press.
void DialogTestAnswer(std::function<int(TOvForm& form)> action);
QList<TDialogShown> DialogTestShown();
// File and folder choosers while the seam is on: records the chooser's caption and answers the
// text of the next answer when it presses OK (empty otherwise). False when the seam is off.
bool DialogTestChooser(const QString& caption, QString& path);
// Sets a control's value from text as a person would enter it (check boxes: "1"/"0"; check list
// boxes: the items to tick, separated by ";"; dates "dd/mm/yyyy"; numbers with a decimal comma).
bool DialogTestSetValue(TOvForm& form, const QString& name, const QString& text);

} // namespace ordavo
