#pragma once
// Every message, warning, error report and question of the program, the one-question input
// dialogs, the file and folder choosers and the page-format chooser of printing.
//
// The boxes are windows of the form builder (libForms): a message box's OK answers Enter, Yes
// answers Enter and No answers Esc; keys act on key release and an Enter still held when the box
// opens does not confirm it. After a box closes, the routine writes the message to the trace
// facility. The test seam of libForms answers these windows in tests.
//
// The trace facility's error entries are shown through `DialogErrorSub` once
// `DialogInstallErrorSink` ran: on the user-interface thread (entries of other threads are queued
// to it), and never while tracing is silent or a log memo collects the errors (unattended modes).
//
// User-interface thread only.
#include "core/libEnum.h"
#include "ui/libForms.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>

namespace ordavo {

class TOvAbstractManager;

// Button flags of a message box.
constexpr int dbOk = 1;
constexpr int dbYes = 2;
constexpr int dbNo = 4;

// Message kinds.
constexpr int dkInformation = 0;
constexpr int dkWarning = 1;
constexpr int dkError = 2;
constexpr int dkQuestion = 3;

// Keys of the message boxes' buttons (virtual-key codes).
extern int DialogKeyOk;  // 13
extern int DialogKeyYes; // 13
extern int DialogKeyNo;  // 27

// One message box: fill the fields, call ShowMessageModal.
class TFormDialog {
public:
    TFormDialog();
    ~TFormDialog();
    TFormDialog(const TFormDialog&) = delete;
    TFormDialog& operator=(const TFormDialog&) = delete;

    QString BaseCaption;
    int Buttons = 0;
    QString ListCaption;
    QString ListDefault;
    QString ListItems; // one choice a line (CR LF)
    QString ListChoice;
    int Kind = dkInformation;
    std::unique_ptr<TOvForm> Form;
    QString Message;
    QString Details;
    unsigned Timeout = 0; // milliseconds; 0 = no auto-close
    unsigned Elapsed = 0;
    std::unique_ptr<QTimer> Timer; // interval 1000 ms

    // True when the box was closed by OK or Yes.
    bool ShowMessageModal();
    // One timer tick: counts down in the first button and closes the box when the time is up
    // (with No when the box has a No button, else with OK).
    void TimerTick();
};

void DialogInfo(const QString& message);
// What a visible action whose module this version does not have says.
extern const QString kModuloIndisponivel;
void DialogModuloIndisponivel();
void DialogWarning(const QString& message);
void DialogError(const QString& message);
// An error box whose OK answers Esc.
void DialogErrorEsc(const QString& message);
void DialogErrorSub(const QString& message, const QString& details);
bool DialogQuestion(const QString& message);
bool DialogQuestionWarn(const QString& message);
bool DialogQuestionError(const QString& message);
// choice is cleared, and set to the chosen item only when the answer is Yes.
bool DialogQuestionList(const QString& message, const QString& listCaption, const QString& items,
                        const QString& defaultItem, QString& choice);

// Page formats of printing. The default format comes from the report library, which installs its
// getter (full page until then).
void SetReportDefaultPageTypeGetter(std::function<TOvReportPageType()> getter);
bool DialogPrintReport(const QString& message, const QList<TOvReportPageType>& allowed, TOvReportPageType& pageType,
                       bool useQuestionBox);
bool DialogPrintReport(const QString& message, TOvReportPageType& pageType);

// File choosers: the result is cleared first and filled when the user confirms.
QString DialogSave(const QString& filter, const QString& defaultExt, const QString& initialDir,
                   const QString& fileName, QString& result);
// With multi-select, all chosen paths one a line (CR LF).
QString DialogOpen(const QString& filter, const QString& defaultExt, bool multiSelect, QString& result);
// The chosen folder with a trailing separator.
QString DialogSelectDir(const QString& initialDir, QString& result);

// Installs DialogErrorSub as the trace facility's error dialog (called once by the start-up).
void DialogInstallErrorSink();

// ----- Input dialogs -----

// Inputs in large print (set around one call by the sale-payment prompt).
extern bool DialogLargeInput;

struct TInputStringOptions {
    int MinLength = 0;
    int MaxLength = 0; // 0 = no limit
    int CharClass = 0; // 0 any; 1 letters; 2 and 3 letters and digits
    bool ReadOnly = false;
    bool Password = false;
    bool KeepCaret = false;
};
TInputStringOptions DefaultInputStringDefs();

// Keeps a percentage and a value edit in step over a base.
class TPercerOrValueChange {
public:
    bool Busy = false;
    double Base = 0;
    QPointer<QWidget> PercentControl;
    QPointer<QWidget> ValueControl;
    void Change(QWidget* sender);
};

bool DialogInputFloat(const QString& caption, const QString& prompt, double& value, double defaultValue, int decimals);
bool DialogInputPercentOrValue(const QString& caption, const QString& name, double& result, double base,
                               double initial, bool percent);
bool DialogInputInteger(const QString& caption, const QString& prompt, int defaultValue, int& result);
bool DialogInputString(const QString& caption, const QString& prompt, const QString& defaultValue, QString& result);
bool DialogInputString(const QString& caption, const QString& prompt, const QString& defaultValue,
                       const TInputStringOptions& options, QString& result);
bool DialogInputMemo(const QString& caption, const QString& prompt, const QString& defaultValue, QString& result);
bool DialogInputChecklist(const QString& caption, const QString& prompt, const QString& items, QStringList& result);
bool DialogInputCombo(const QString& caption, const QString& prompt, const QString& defaultValue,
                      const QString& items, QString& result, bool editable);
bool DialogInputComboLookup(const QString& caption, const QString& prompt, const QString& defaultValue,
                            const QString& items, const QString& keys, QString& result);
// The rows of a query through a database manager, shown by the display field; the answer is the
// chosen row's key field value (null when none was chosen).
bool DialogInputDBLookup(const QString& caption, const QString& prompt, const QString& sql, const QString& keyField,
                         const QString& displayField, TOvAbstractManager* manager, const QVariant& initialKey,
                         QVariant& result);
// Dates and times: an invalid QDateTime is the empty value (0).
bool DialogInputDate(const QString& caption, const QString& prompt, QDateTime& value, const QDateTime& defaultValue);
bool DialogInputDateInterval(const QString& caption, QDateTime& start, QDateTime& end);
bool DialogInputTime(const QString& caption, const QString& prompt, QDateTime& value, const QDateTime& defaultValue);
bool DialogInputBool(const QString& caption, const QString& prompt, bool defaultValue, bool& result);

} // namespace ordavo
