#pragma once
// The local Firebird server: finding it, controlling its service, and the database file's
// upkeep with the Firebird command-line tools (backup, restore, repair, compaction and the space
// analysis).
//
// The tools open the database file through the embedded engine, as the station's own connections
// do, so they need no running server: they inherit this process's environment (the FIREBIRD root
// prepared at start-up). The administrator's user and password (FirebirdDefaults, a setting) reach
// them in ISC_USER and ISC_PASSWORD of the child's environment, never on its command line, and the
// arguments are passed as a list (no shell).
//
// The operations that replace the database file never put a half-made file in its place: a backup
// is written under a temporary name and replaces the previous backup file only when gbak succeeded;
// a restore is made into a temporary file that takes the database's place only when gbak succeeded.
//
// Errors are shown in the error dialog (ShowErrorDialog) and the operation ends without raising;
// unexpected failures go to the trace facility. Main thread only; every call blocks until its tools
// have ended (window events are processed meanwhile).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace ordavo {

// What this unit shows, installed by the screen kit. Without them: no busy cursor and no progress,
// questions are answered "no", information goes nowhere and files open with the desktop's program.
struct TFirebirdScreens {
    std::function<void(bool busy)> Busy;                    // the hourglass cursor on / off
    std::function<void(const QString& text)> Progress;      // the current step or the tool's last log line
    std::function<bool(const QString& message)> Question;     // true: yes
    std::function<bool(const QString& message)> QuestionWarn; // true: yes
    std::function<void(const QString& message)> Information;
    std::function<void(const QString& file)> OpenFile;
};
void SetFirebirdScreens(TFirebirdScreens screens);

// ---- unit-wide values (set at start-up)

// Folders where a Firebird installation may lie, separated by ";".
QString FirebirdCandidateFolders();
void SetFirebirdCandidateFolders(const QString& folders);
// The service instance: initially "DefaultInstance"; the start-up sets "KORVAN".
QString FirebirdInstanceName();
void SetFirebirdInstanceName(const QString& name);
// "FirebirdServer" + the instance name.
QString FirebirdServiceName();
// The database file's full path; the start-up sets FileDirDados() + "DBGESTAO.FDB".
QString FirebirdDatabasePath();
void SetFirebirdDatabasePath(const QString& path);
// Port, administrator user and password: FirebirdDefaults() of the database managers.
// The administrator password is a setting: "firebird.ini", section "firebird", key "senha",
// enciphered and readable by its owner only; without it the built-in default stands.
void FirebirdLoadSettings();
void FirebirdSaveAdminPassword(const QString& password);

// ---- the installation's Firebird root

// The folder "FirebirdRoot" of the installation (beside "Bin", "Dados", ...), with a trailing
// separator; `installationRoot` defaults to the installation root (FileDirUpExe(1)).
QString FirebirdRootFolder(const QString& installationRoot = QString());
// Makes the installation's Firebird root (links to the engine's plugins, intl and messages, and a
// firebird.conf with "ServerMode = SuperClassic", so that the processes of this station share the
// embedded database files) and points this process's FIREBIRD variable at it. The start-up runs
// it before the client library is first used; the tools started later (gbak, gfix, gstat, isql)
// inherit the variable. Every failure is an error entry. A client already running in this process
// with another root keeps it (empty answer); a root that cannot be made (no engine installed, a
// folder or file that cannot be written) answers its reason, and the start-up stops on it.
QString FirebirdPrepareInstallationRoot(const QString& installationRoot = QString());

// ---- tool argument templates ("[LOGFILE]", "[DATABASE]", "[BACKUPNAME]", "[USERNAME]", "[PASSWORD]")
extern const QString FirebirdGbakBackup;          // backup
extern const QString FirebirdGbakBackupNoGarbage; // backup without garbage collection (repair)
extern const QString FirebirdGbakRestore;         // restore, replacing
extern const QString FirebirdGbakRestoreCompact;  // restore, replacing, all space used (compaction)
extern const QString FirebirdGbakRestoreCreate;   // restore, creating, all space used (repair)
extern const QString FirebirdGfixCommit;          // commit limbo transactions
extern const QString FirebirdGfixMend;            // mend
extern const QString FirebirdGstatAnalise;        // data page analysis

// The template cut into arguments (double quotes group words) with the placeholders replaced,
// ignoring case. "[USERNAME]" and "[PASSWORD]" standing as the value of a switch ("-user", "-pas")
// are left out together with their switch: they travel in the child's environment. Raises
// platform::Exception when "[PASSWORD]" stands anywhere else.
QStringList FirebirdTemplateArguments(const QString& argsTemplate, const QString& logFile, const QString& database,
                                      const QString& backupName);

// ---- finding the server

// The server folder or empty: the folder of the service's program (with a trailing separator), or
// the last candidate folder that holds the server program directly or in "Bin", as written.
QString FirebirdDirectory();
// The server program in that folder; the folder itself when it holds none; empty without a folder.
QString FirebirdExecutable();
bool FirebirdInstalled();
bool FirebirdRunning();
QString FirebirdVersion();
// The program of a tool ("gbak", "gfix", "gstat", "isql"): the server folder's when it is there,
// else the system's found on the search path; empty when neither exists.
QString FirebirdToolPath(const QString& tool);

// ---- service control (systemd here; "não disponível" where the system has none)
void FirebirdInstallService();
void FirebirdUninstallService();
void FirebirdStartService();
void FirebirdStopService();

// ---- network
void FirebirdFirewall();
// Adds or removes the "gds_db" line of the port in the system's services list, asking first.
void FirebirdAddWindowsServiceList();
// Index of the first line holding both "gds_db" and the port in decimal; -1 when none.
int FirebirdServiceListIndex(const QStringList& lines, int port);

// ---- database
void FirebirdCreateDatabase();
void FirebirdExecuteScript(const QString& scriptFile);
// True when the backup file was written (a failure shows "O backup falhou, interrompendo processo!"
// and leaves a previous backup file as it was).
bool FirebirdBackup(const QString& backupFile);
// True when the database was replaced by the backup's content; false (database untouched) when it is
// in use or gbak failed.
bool FirebirdRestore(const QString& backupFile);
// Repair and compaction: true when the restored database took the file's place. The sizes are the
// database file's size before and after (after: 0 unless it succeeded). The ".fbk" backup and the
// ".old" copy of the previous file stay beside the database.
bool FirebirdCorrect(std::int32_t& sizeBefore, std::int32_t& sizeAfter);
bool FirebirdCompact(std::int32_t& sizeBefore, std::int32_t& sizeAfter);
// The space analysis: writes "gstat_analise.txt" in the Temp folder, opens it, tells and deletes it.
void FirebirdAnalise();
// The analysis text of gstat's data page output. Raises platform::Exception with the error texts
// of the analysis.
QString FirebirdAnaliseText(const QString& gstatOutput);

// ---- tool runners: what the tool printed (standard output and error)
QString FirebirdGBAK(const QString& backupFile, const QString& argsTemplate);
QString FirebirdGFIX(const QString& argsTemplate);
QString FirebirdGSTAT(const QString& argsTemplate);

} // namespace ordavo
