#pragma once
// Start-up of the program and its start modes: the main block's sequence, the choice of the one
// start form by the start words of the command line, and the start forms themselves.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace ordavo {

enum class TStartMode { Principal, Ponto, PDV, Checkout, Andamento, Tools, CloudUpdate, CloudSincro };

struct TStartModeInfo {
    TStartMode mode;
    const char* word;    // start word ("" for the main window)
    const char* form;    // class name of the start form
    bool unattended;     // errors go to the form's log memo, never to dialogs
};

// The start-mode table in the order the words are tested; the main window last.
const QList<TStartModeInfo>& StartModes();
const TStartModeInfo& StartModeInfo(TStartMode mode);

// The first matching start word wins (whole parameter, any case); none gives the main window.
TStartMode StartModeFromParams();
// The seconds of the last "DELAY=" parameter; 0 when none, and a malformed value counts as 0.
int StartDelayFromParams(const QStringList& params);

// Start-up steps before the message loop: folders, settings, the local Firebird's values and the
// installation's Firebird root (FIREBIRD set for this process and the tools it starts), trace
// switch, start-up log, delay and the start form. Returns the start form (the application's main
// form), or none after printing the reason when the "Logs" folder cannot take the log files.
// Unless "SECURE" is given, the data module is created in between and runs the database start-up;
// when it fails, none is returned and `failure` receives the exit code (TStartFailure).
std::unique_ptr<QWidget> ApplicationStart(int* failure = nullptr);
// The data module of the last start (none in the "SECURE" mode or after a failure), and its end.
class TdmDados;
TdmDados* ApplicationDataModule();
void ApplicationEnd();

// The main block inside an existing application object: the screens' hooks, ApplicationStart, the
// message loop until the start form closes. The process's exit code.
int ApplicationRun();
// The whole main block: QApplication, ApplicationStart, the message loop.
int ApplicationMain(int argc, char** argv);

} // namespace ordavo
