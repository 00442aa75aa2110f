#pragma once
// The data module's global entity-event hook: every event of every case passes TrataEvento first
// (through the case engine's SetTrataEvento), which applies the rules that hold for every entity
// alike: the user's permission, the protection of records with financial entries, the sharing
// between companies, the open point-of-sale session, the operation log, the speed log, the
// synchronisation field, time formats, the segment, the default values of "cfgValorPadrao" and
// the company and employee of new records.
//
// The services of other modules that the hook asks are settable, each with a default (the users
// module's session and permission test; neutral for the others). User-interface thread only.
#include "case/libCaseForm.h"

namespace platform::data {
class TSQLConnection;
}

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

namespace ordavo {

struct TTrataEventoServices {
    // The users module: true when the logged user may not do this (it shows its own message).
    // Default: the logged user's blocked keys (CaseUsuario).
    std::function<bool(TCaseForm& sender, TCaseEventCode code, int phase, TCaseObject* obj)> EventBlocked;
    // The payments module: false when the current record has financial entries the user may not
    // touch. Default: true.
    std::function<bool(TCaseForm& sender)> PagamentoPodeAlterarExcluir;
    // The sales module: the case's records carry a point-of-sale session / require an open one
    // (raises the silent abort when there is none). Defaults: false / nothing.
    std::function<bool(TCaseForm& sender)> TemPDV;
    std::function<void(TCaseForm& sender)> TestaPDVAberto;
    // The point-of-sale sessions' list filtered by the condition ("WHERE PDV_UUID = ..."). Default:
    // nothing shown.
    std::function<void(const QString& where)> AbrirPDV;
    // The payment forms: the look-up SQL without / the condition that bars the special forms for
    // the logged user. Defaults: the payment-form case's.
    std::function<QString(const QString& sql)> RemoveFormasEspeciais;
    std::function<QString()> BloqFormasEspeciais;
    // The login: registers this connection's session again. Default: nothing.
    std::function<void()> LoginDatabase;
    // The session's employee key. Default: the logged user's employee.
    std::function<QString()> FuncionarioLogado;
};
// Replaces the services; an empty member keeps the one set before.
void SetTrataEventoServices(const TTrataEventoServices& services);
// Puts every service back to its neutral default.
void ResetTrataEventoServices();

// True when "blexp.ini" or "blexp.txt" exists in the "Configura" folder.
bool BloqueiaExportar();

namespace datamodule {
// The hook: true cancels the step (the entity's handler raises the silent abort).
bool TrataEvento(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);
} // namespace datamodule

// Installs datamodule::TrataEvento as the case engine's global hook.
void InstallTrataEvento();

class TOvDBScript;
class TOvZeosFirebirdManager;

// Why a start-up ended before its start form: the process's exit code. The reason is written to
// "inicializa.txt" and to stderr.
enum TStartFailure : int {
    sfNenhuma = 0,
    sfConexao = 2,          // the database could not be opened
    sfBaseNaoIniciada = 3,  // a new database could not be initialised
    sfPontoRecusado = 4,    // the time-clock mode is not authorised
    sfVersaoRecusada = 5,   // the version check refused the program
    sfLogin = 6,            // nobody logged in
    sfErro = 7,             // an error stopped the sequence
};

// The initial access codes of a new database: the administrator's and the second built-in
// user's, read from "acessoinicial.ini" of the "Configura" folder, section "acesso", keys
// "administrador" and "usuario". Only their SHA-512 digests reach the database.
struct TAcessoInicial {
    QString Administrador;
    QString Usuario;
};
TAcessoInicial AcessoInicial();

// Retention days of a log setting: a whole number of days of at least `minimum`; blank gives
// `blank`, and "." / "," are dropped / read as the decimal point (the part after it is cut). -1
// when the text is no number at all.
int DiasRetencao(const QString& setting, int blank, int minimum = 0);

// The data module: the program's database connection and main manager, the start-up sequence,
// the session registration, the reconnection and the application-wide error handler.
class TdmDados : public QObject {
public:
    explicit TdmDados(QObject* parent = nullptr);
    ~TdmDados() override;

    std::unique_ptr<platform::data::TSQLConnection> zConnection;
    std::unique_ptr<TOvZeosFirebirdManager> Manager;
    std::unique_ptr<TOvDBScript> Script;
    QTimer tmReconecta;

    // The start-up sequence. sfNenhuma when the start form may be created; otherwise the reason is
    // in FailureReason and the start must end with that code.
    TStartFailure DataModuleCreate();
    QString FailureReason;

    // A new database file on the server station when it does not exist yet.
    void CreateDatabase();
    bool NewDatabase() const;
    bool DatabaseIsEmpty();
    // Fills a new, empty database for its segment ("segmento.ini", else the user's choice).
    bool StartDatabase();
    // Registers this connection's session in USUARIOLOGADO.
    void LoginDatabase();
    // The clean-up of old log rows by the retention settings.
    void LimpaLogs();
    // Brings a lost connection back and puts the registered cases on their records again.
    void Reconecta();

private:
    TStartFailure Fail(TStartFailure code, const QString& reason);
    TStartFailure Sequence();
    void CopyOldDatabase(const QString& oldFile);
    bool FLoggedIn = false;
    bool FPositionsPending = false; // a failed reconnection left the saved record positions
};

// The data module of this run (none before the start-up created it, and in the "SECURE" mode).
TdmDados* dmDados();
void SetDmDados(TdmDados* dm);

// The application-wide handler of errors nobody caught: an access violation goes to
// "Logs/accessviolation.txt" (date line, trace text, empty line, "ERRO: " line) and is never shown;
// "InvalidatePreferredSize" is dropped; any other message goes to the error dialog.
void apErrorsException(const QString& message);

// A process that dies of a fault (invalid memory access, bus error, arithmetic fault, illegal
// instruction, abort) appends its access-violation record to "Logs/accessviolation.txt" (date
// line, the signal, empty line, "ERRO: Access violation at address ..." line) and ends of that
// signal, never carrying on. Installed at start-up, after the folders and the regional formats.
bool InstallCrashRecord();

} // namespace ordavo
