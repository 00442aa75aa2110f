#pragma once
// The database managers of the libDB unit: every piece of database work of the program goes
// through one. A manager holds one connection's settings (database, host, port, user, password, or
// one enciphered connection text), drives one SQL connection (not owned) and offers opening,
// queries, single commands, scripts, parameterised commands, the connection test and the
// reconnection.
//
//   TOvAbstractManager       the operations and the settings
//   TOvZeosManager           what does not depend on the server
//   TOvZeosFirebirdManager   the program's own Firebird databases
//   TOvZeosMySQLManager      the MySQL databases of outside services
//
// Settings file "conexao.ini" (section "conexao"): "Encrypted" (the enciphered connection text;
// when present it replaces every other key) or "Database", "Host", "Password" (enciphered with
// Encrypt), "Username", "Port". The file is written owner-only (it holds a secret).
//
// Errors are reported to the trace facility and the operation returns its default (false, none),
// except ConnectionOpen(false), which raises to its caller.
#include "platform/data/Field.h"
#include "platform/data/SQLConnection.h"
#include "platform/data/SQLQuery.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

namespace ordavo {

class TOvAbstractManager;

// What the database layer shows, installed by the screen kit and the data module. Without them:
// no connection dialog (answered as cancelled), no status panel or progress window, messages go to
// the trace facility's error dialog (errors) or nowhere (information), and files open with the
// desktop's associated program.
struct TDBScreens {
    // The connection dialog (mode 2: the full form, else the server field alone); true when
    // confirmed, after it changed the manager's settings.
    std::function<bool(TOvAbstractManager& manager, int mode)> ConnectionDialog;
    // A status panel: shown with a text, its text changed, and removed.
    std::function<void(const QString& text)> StatusShow;
    std::function<void()> StatusHide;
    // A progress window with a bar.
    std::function<void(const QString& text, int maximum)> ProgressStart;
    std::function<void(const QString& text, int position)> ProgressStatus;
    std::function<void()> ProgressFinish;
    std::function<void(const QString& text)> Information;
    std::function<void(const QString& text)> Warning;
    // Opens a file with the system's associated program.
    std::function<void(const QString& file)> OpenFile;
    // The application's terminate request (default: QCoreApplication::quit).
    std::function<void()> Terminate;
};
void SetDBScreens(TDBScreens screens);
const TDBScreens& DBScreens();

// The data module's main manager (for the units that work on the program's own database).
TOvAbstractManager* DBMainManager();
void SetDBMainManager(TOvAbstractManager* manager);

// The built-in defaults of a Firebird manager: the program's Firebird port, administrator user
// and administrator password. The password is a setting; the local server management sets it.
struct TFirebirdDefaults {
    int Port = 3067;
    QString User = QStringLiteral("SYSDBA");
    QString Password = QStringLiteral("Wq7tLm2Zr9Pk4Ny8");
};
const TFirebirdDefaults& FirebirdDefaults();
void SetFirebirdDefaults(const TFirebirdDefaults& defaults);

using TFieldTypeList = QList<platform::data::TFieldType>;

class TOvAbstractManager {
public:
    virtual ~TOvAbstractManager() = default;

    // ---- settings
    bool ReconnectSuppressed = false;  // while true Reconnect does nothing
    QString Encrypted;                 // the enciphered connection text without "crypt="
    QString Database;
    QString Host;
    bool IsServer = false;             // this station runs the database server
    QString Password;
    int Port = 0;
    QString UserName;

    // ---- operations
    virtual void SetConnection(platform::data::TSQLConnection* connection) = 0;
    virtual void SetLibraryPath(const QString& path) = 0;
    virtual void ConnectionOpen(bool reportErrors) = 0;
    virtual void ConnectionClose() = 0;
    virtual void ApplyConfig() = 0;
    virtual void Connect(int dialogMode, bool encrypted) = 0;
    virtual std::unique_ptr<platform::data::TSQLQuery> CreateQuery(const QString& sql, bool createFields,
                                                                   bool readOnly) = 0;
    virtual void Reconnect() = 0;
    virtual bool ExecuteSQL(const QString& sql) = 0;
    virtual bool ExecuteSQL(const QString& sql, qint64& rowsAffected) = 0;
    virtual bool ExecuteScript(const QString& script, const QString& terminator = QStringLiteral(";")) = 0;
    virtual bool ExecuteSQLParams(const QString& sql, const QStringList& names, const QVariantList& values,
                                  const TFieldTypeList& types) = 0;
    virtual bool ExecuteScriptParams(const QString& script, const QStringList& names, const QVariantList& values,
                                     const TFieldTypeList& types) = 0;
    virtual bool TestConnection(platform::data::TDataSet* dataset = nullptr) = 0;
    // 0 Firebird, 1 MySQL.
    virtual int GetDatabaseType() = 0;
    // The SHA-512 digest of the text's UTF-8 bytes in upper-case hexadecimal (128 digits); empty
    // when the manager's server has none.
    virtual void CryptSHA512(const QString& text, QString& digest) = 0;

    // The enciphered connection text of the current fields ("crypt=" in front with prefix).
    QString GenerateEncrypted(bool withPrefix);
    // Takes an enciphered connection text (without "crypt=") and fills the fields from it.
    void LoadConnectionEncripted(const QString& text);
    // "conexao.ini" when the file name is empty; a missing file changes nothing.
    void LoadConnectionFromFile(const QString& file = QString());
    void SaveConnectionToFile(const QString& file = QString());
    bool IsEncrypted() const { return !Encrypted.trimmed().isEmpty(); }
    // True when the host answers a ping within 1000 ms.
    bool PingServer();
};

class TOvZeosManager : public TOvAbstractManager {
public:
    void SetConnection(platform::data::TSQLConnection* connection) override;
    void SetLibraryPath(const QString& path) override;
    void ConnectionOpen(bool reportErrors) override;
    void ConnectionClose() override;
    void ApplyConfig() override {}
    void Connect(int dialogMode, bool encrypted) override;
    std::unique_ptr<platform::data::TSQLQuery> CreateQuery(const QString& sql, bool createFields,
                                                           bool readOnly) override;
    void Reconnect() override;
    bool ExecuteSQL(const QString& sql) override;
    bool ExecuteSQL(const QString& sql, qint64& rowsAffected) override;
    bool ExecuteScript(const QString& script, const QString& terminator = QStringLiteral(";")) override;
    bool ExecuteSQLParams(const QString& sql, const QStringList& names, const QVariantList& values,
                          const TFieldTypeList& types) override;
    bool ExecuteScriptParams(const QString& script, const QStringList& names, const QVariantList& values,
                             const TFieldTypeList& types) override;
    bool TestConnection(platform::data::TDataSet* dataset = nullptr) override;
    int GetDatabaseType() override { return 0; }
    void CryptSHA512(const QString&, QString& digest) override { digest.clear(); }

    // ExecuteSQLParams that raises its error to the caller instead of reporting it (a silent abort
    // when the connection could not be re-established: TestConnection has shown that).
    virtual void RunSQLParams(const QString& sql, const QStringList& names, const QVariantList& values,
                              const TFieldTypeList& types);

    platform::data::TSQLConnection* Connection() const { return FConnection; }
    const QString& LibraryPath() const { return FLibraryPath; }

protected:
    // The settings common to both servers, applied to the connection (disconnected first).
    void ApplyCommonConfig();

private:
    platform::data::TSQLConnection* FConnection = nullptr;
    QString FLibraryPath;
};

class TOvZeosFirebirdManager : public TOvZeosManager {
public:
    // Port, user and password from FirebirdDefaults(); host "127.0.0.1".
    TOvZeosFirebirdManager();
    // Also makes transactions wait for locks ("isc_tpb_wait", added once).
    void ApplyConfig() override;
    int GetDatabaseType() override { return 0; }
    // Computed here with OpenSSL: the same 128 upper-case hexadecimal digits the server's
    // HEX_ENCODE(CRYPT_HASH(... USING SHA512)) gives on the text's UTF-8 bytes.
    void CryptSHA512(const QString& text, QString& digest) override;
};

class TOvZeosMySQLManager : public TOvZeosManager {
public:
    void ApplyConfig() override;
    int GetDatabaseType() override { return 1; }
};

// A new manager of the source's own class sharing its connection and library path, with its
// database, host, server flag, password, port and user (not the enciphered text). Caller owns it.
std::unique_ptr<TOvAbstractManager> DBCloneDatamanager(TOvAbstractManager* source);
// The same, always as a Firebird manager.
std::unique_ptr<TOvAbstractManager> DBCloneDatamanagerZeosFB(TOvAbstractManager* source);
// A new, unconnected connection of the same kind with the same settings. Caller owns it.
std::unique_ptr<platform::data::TSQLConnection> DBCloneConnection(platform::data::TSQLConnection* source);

// Cuts a script into its statements at `terminator`, honouring "SET TERM x" lines, quoted texts
// and comments. The statements are trimmed; empty ones are left out.
QStringList DBSplitScript(const QString& script, const QString& terminator = QStringLiteral(";"));

} // namespace ordavo
