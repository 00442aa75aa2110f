#include "core/libDBManager.h"

#include "core/libApplication.h"
#include "core/libDB.h"
#include "core/libInternet.h"
#include "core/libcrypt.h"
#include "core/libinifile.h"
#include "core/liblog.h"
#include "core/libtext.h"
#include "platform/base/traced.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <openssl/evp.h>

namespace ordavo {

using platform::data::ESQLError;
using platform::data::TFieldType;
using platform::data::TSQLCommand;
using platform::data::TSQLConnection;
using platform::data::TSQLQuery;

namespace {

const QString kConexaoIni = QStringLiteral("conexao.ini");
const QString kSection = QStringLiteral("conexao");

TDBScreens& Screens()
{
    static TDBScreens screens;
    return screens;
}

TOvAbstractManager*& MainManager()
{
    static TOvAbstractManager* manager = nullptr;
    return manager;
}

TFirebirdDefaults& Defaults()
{
    static TFirebirdDefaults defaults;
    return defaults;
}

void Status(const QString& text)
{
    if (Screens().StatusShow) Screens().StatusShow(text);
}

bool IsTextType(TFieldType type)
{
    return type == TFieldType::ftString || type == TFieldType::ftMemo || type == TFieldType::ftFixedChar ||
           type == TFieldType::ftWideString || type == TFieldType::ftFixedWideChar;
}

// The value a parameter of `type` takes: an empty text is NULL for the text types, any other value
// of them is passed as text; the other types keep the value.
QVariant ParamValue(TFieldType type, const QVariant& value)
{
    if (!IsTextType(type)) return value;
    if (!value.isValid() || value.isNull()) return QVariant();
    const QString text = value.toString();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void BindParams(platform::data::TParams& params, const QStringList& names, const QVariantList& values,
                const TFieldTypeList& types)
{
    for (int i = 0; i < names.size(); ++i) {
        QString name = names[i];
        if (name.startsWith(u':')) name.remove(0, 1);
        platform::data::TParam* p = params.FindParam(name);
        if (!p) continue; // not a marker of this statement
        const TFieldType type = i < types.size() ? types[i] : TFieldType::ftUnknown;
        p->DataType = type;
        p->Value = ParamValue(type, i < values.size() ? values[i] : QVariant());
    }
}

bool IsLocalHost(const QString& host)
{
    const QString h = host.trimmed();
    return h.isEmpty() || h == QLatin1String("127.0.0.1") || h.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

bool ConnectionUsable(TSQLConnection* connection)
{
    return connection && connection->Connected() && !connection->ConnectionLost() && connection->Ping();
}

[[noreturn]] void NoConnection()
{
    throw platform::Exception(QStringLiteral("Nenhuma conexão foi definida para o gerenciador de banco de dados!"));
}

} // namespace

void SetDBScreens(TDBScreens screens) { Screens() = std::move(screens); }
const TDBScreens& DBScreens() { return Screens(); }
TOvAbstractManager* DBMainManager() { return MainManager(); }
void SetDBMainManager(TOvAbstractManager* manager) { MainManager() = manager; }
const TFirebirdDefaults& FirebirdDefaults() { return Defaults(); }
void SetFirebirdDefaults(const TFirebirdDefaults& defaults) { Defaults() = defaults; }

// ---------------------------------------------------------------- connection settings

QString TOvAbstractManager::GenerateEncrypted(bool withPrefix)
{
    return platform::traced(QString(), [&]() -> QString {
        const QString crlf = QStringLiteral("\r\n");
        const QString ini = QStringLiteral("[conexao]") + crlf + QStringLiteral("Database=") + Database + crlf +
                            QStringLiteral("Host=") + Host + crlf + QStringLiteral("Password=") + Encrypt(Password) +
                            crlf + QStringLiteral("Port=") + QString::number(Port) + crlf +
                            QStringLiteral("Username=") + UserName + crlf;
        const QString text = EncryptDouble(ini);
        return withPrefix ? QStringLiteral("crypt=") + text : text;
    });
}

void TOvAbstractManager::LoadConnectionEncripted(const QString& text)
{
    platform::traced([&] {
        const QString ini = DecryptDouble(text);
        Encrypted = text;
        Database = IniMemoryLoadString(ini, kSection, QStringLiteral("Database"), Database);
        Host = IniMemoryLoadString(ini, kSection, QStringLiteral("Host"), Host);
        UserName = IniMemoryLoadString(ini, kSection, QStringLiteral("Username"), UserName);
        const QString pw = IniMemoryLoadString(ini, kSection, QStringLiteral("Password"), QString());
        Password = pw.isEmpty() ? QString() : Decrypt(pw);
        Port = IniMemoryLoad(ini, kSection, QStringLiteral("Port"), QVariant(Port)).toInt();
    });
}

void TOvAbstractManager::LoadConnectionFromFile(const QString& file)
{
    platform::traced([&] {
        const QString f = file.isEmpty() ? kConexaoIni : file;
        if (!QFileInfo::exists(IniFilePath(f))) return;
        const QString enc = IniLoadString(f, kSection, QStringLiteral("Encrypted"), Encrypted);
        if (!enc.trimmed().isEmpty()) {
            LoadConnectionEncripted(enc);
            return;
        }
        Database = IniLoadString(f, kSection, QStringLiteral("Database"), Database);
        Host = IniLoadString(f, kSection, QStringLiteral("Host"), Host);
        UserName = IniLoadString(f, kSection, QStringLiteral("Username"), UserName);
        Port = IniLoadInteger(f, kSection, QStringLiteral("Port"), Port);
        if (IniValueExists(f, kSection, QStringLiteral("Password"))) {
            // An older version's value (under the built-in key) is stored again under the installation's.
            const QString stored = IniLoadString(f, kSection, QStringLiteral("Password"), QString());
            bool old = false;
            Password = SecretDecrypt(stored, &old);
            if (old) {
                Password = Decrypt(stored);
                if (!Password.isEmpty()) IniSaveSecretText(f, kSection, QStringLiteral("Password"), Password);
            }
        }
    });
}

void TOvAbstractManager::SaveConnectionToFile(const QString& file)
{
    platform::traced([&] {
        const QString f = file.isEmpty() ? kConexaoIni : file;
        if (IsEncrypted()) {
            IniSaveSecret(f, kSection, QStringLiteral("Encrypted"), Encrypted);
            return;
        }
        IniSaveSecret(f, kSection, QStringLiteral("Database"), Database);
        IniSaveSecret(f, kSection, QStringLiteral("Host"), Host);
        IniSaveSecretText(f, kSection, QStringLiteral("Password"), Password);
        IniSaveSecret(f, kSection, QStringLiteral("Username"), UserName);
        IniSaveSecret(f, kSection, QStringLiteral("Port"), QString::number(Port));
    });
}

bool TOvAbstractManager::PingServer()
{
    return platform::traced(false, [&] { return InternetPing(Host, 1000) >= 0; });
}

// ---------------------------------------------------------------- Zeos manager

void TOvZeosManager::SetConnection(TSQLConnection* connection) { FConnection = connection; }

void TOvZeosManager::SetLibraryPath(const QString& path)
{
    platform::traced([&] {
        // The client library does not load from a path with accented letters: use the bare name.
        FLibraryPath = TextTiraAcentos(path) != path ? QStringLiteral("fbclient.dll") : path;
    });
}

void TOvZeosManager::ConnectionOpen(bool reportErrors)
{
    auto open = [&] {
        if (!FConnection) NoConnection();
        FConnection->Connect();
    };
    if (reportErrors)
        platform::traced(open);
    else
        open();
}

void TOvZeosManager::ConnectionClose()
{
    platform::traced([&] {
        if (!FConnection) NoConnection();
        FConnection->Disconnect();
    });
}

void TOvZeosManager::ApplyCommonConfig()
{
    if (!FConnection) NoConnection();
    if (FConnection->Connected()) FConnection->Disconnect();
    auto& s = FConnection->Settings;
    s.AutoCommit = true;
    s.ClientCodepage = QStringLiteral("UTF8");
    s.Database = Database;
    s.HostName = Host;
    s.LibraryLocation = FLibraryPath;
    s.Password = Password;
    s.Port = Port;
    s.TransactIsolationLevel = platform::data::TSQLTransactIsolation::tiReadCommitted;
    s.User = UserName;
}

void TOvZeosManager::Connect(int dialogMode, bool encrypted)
{
    platform::traced([&] {
        const int shownMode = dialogMode == 0 ? 1 : dialogMode;
        auto dialog = [&] { return Screens().ConnectionDialog && Screens().ConnectionDialog(*this, shownMode); };
        auto terminate = [] {
            if (Screens().Terminate)
                Screens().Terminate();
            else
                QCoreApplication::quit();
        };
        if (Host.trimmed().isEmpty()) Host = QStringLiteral("127.0.0.1");
        if (encrypted) {
            ApplyConfig();
            ConnectionOpen(true);
            return;
        }
        LoadConnectionFromFile();
        const bool needed = (!IsServer && !QFileInfo::exists(IniFilePath(kConexaoIni))) || dialogMode != 0;
        if (needed) {
            const bool confirmed = dialog();
            if (confirmed) SaveConnectionToFile();
            if (IsEncrypted()) LoadConnectionEncripted(Encrypted);
            if (!confirmed) {
                terminate();
                return;
            }
        }
        for (;;) {
            ApplyConfig();
            try {
                ConnectionOpen(false);
                return;
            } catch (const std::exception&) {
                ShowErrorDialog(QStringLiteral("Erro ao conectar: ") + u'\n' + platform::CurrentExceptionMessage());
            }
            if (!dialog()) {
                terminate();
                return;
            }
            SaveConnectionToFile();
            if (IsEncrypted()) LoadConnectionEncripted(Encrypted);
        }
    });
}

std::unique_ptr<TSQLQuery> TOvZeosManager::CreateQuery(const QString& sql, bool createFields, bool readOnly)
{
    std::unique_ptr<TSQLQuery> query;
    platform::traced([&] {
        if (!TestConnection(nullptr)) return;
        query = std::make_unique<TSQLQuery>(FConnection, sql);
        query->ReadOnly = readOnly;
        if (!sql.trimmed().isEmpty() && createFields) DBUpdateFieldDefs(query.get());
    });
    return query;
}

void TOvZeosManager::Reconnect()
{
    if (ReconnectSuppressed || !FConnection) return;
    try {
        Status(QStringLiteral("Desconectando..."));
        FConnection->Disconnect();
        const QString host = FConnection->Settings.HostName;
        // The embedded engine has no host to ping: it answers at once, as a local server would.
        bool answered = host.trimmed().isEmpty();
        for (int attempt = 1; attempt <= 10 && !answered; ++attempt) {
            Status(QStringLiteral("Testando ping no host, tentativa ") + QString::number(attempt) +
                   QStringLiteral(" de 10"));
            answered = InternetPing(host, 1000) >= 0;
        }
        if (!answered) {
            Status(QStringLiteral("A conexão falhou!!!"));
            AppWait(2000);
        }
        Status(QStringLiteral("Reconectando..."));
        FConnection->Reconnect();
    } catch (...) {
        // the caller learns the outcome from the connection's state
    }
    if (Screens().StatusHide) Screens().StatusHide();
}

bool TOvZeosManager::ExecuteSQL(const QString& sql)
{
    return platform::traced(false, [&] {
        if (!FConnection) NoConnection();
        FConnection->ExecuteDirect(sql);
        return true;
    });
}

bool TOvZeosManager::ExecuteSQL(const QString& sql, qint64& rowsAffected)
{
    rowsAffected = -1;
    return platform::traced(false, [&] {
        if (!FConnection) NoConnection();
        rowsAffected = FConnection->ExecuteDirect(sql);
        return true;
    });
}

namespace {

// Runs `body` in an explicit transaction (or the one already running): committed when it ends,
// rolled back when it raises.
template <class F> void InTransaction(TSQLConnection& connection, F&& body)
{
    if (connection.InTransaction()) {
        body();
        return;
    }
    connection.StartTransaction();
    try {
        body();
    } catch (...) {
        connection.Rollback();
        throw;
    }
    connection.Commit();
}

} // namespace

bool TOvZeosManager::ExecuteScript(const QString& script, const QString& terminator)
{
    return platform::traced(false, [&] {
        if (!FConnection) NoConnection();
        InTransaction(*FConnection, [&] {
            FConnection->ExecuteScript(script, terminator, [](const QString&, const ESQLError& error) {
                ShowErrorDialog(error.message());
                return true; // skip it, go on with the next statement
            });
        });
        return true;
    });
}

bool TOvZeosManager::ExecuteSQLParams(const QString& sql, const QStringList& names, const QVariantList& values,
                                      const TFieldTypeList& types)
{
    return platform::traced(false, [&] {
        RunSQLParams(sql, names, values, types);
        return true;
    });
}

void TOvZeosManager::RunSQLParams(const QString& sql, const QStringList& names, const QVariantList& values,
                                  const TFieldTypeList& types)
{
    if (!TestConnection(nullptr)) platform::Abort(); // the failure was already shown
    TSQLCommand command(FConnection, sql);
    BindParams(command.Params, names, values, types);
    command.Execute();
}

bool TOvZeosManager::ExecuteScriptParams(const QString& script, const QStringList& names, const QVariantList& values,
                                         const TFieldTypeList& types)
{
    return platform::traced(false, [&] {
        if (!FConnection) NoConnection();
        const QStringList statements = DBSplitScript(script);
        InTransaction(*FConnection, [&] {
            for (const QString& statement : statements) {
                TSQLCommand command(FConnection, statement);
                BindParams(command.Params, names, values, types);
                command.Execute();
            }
        });
        return true;
    });
}

bool TOvZeosManager::TestConnection(platform::data::TDataSet* dataset)
{
    return platform::traced(false, [&] {
        TSQLConnection* connection = FConnection;
        bool other = false;
        if (auto* query = dynamic_cast<TSQLQuery*>(dataset); query && query->Connection() &&
                                                              query->Connection() != FConnection) {
            connection = query->Connection();
            other = true;
        }
        if (!connection) NoConnection();
        if (ConnectionUsable(connection)) return true;
        if (dataset) dataset->Close();
        if (!other) {
            Reconnect();
        } else {
            std::unique_ptr<TOvAbstractManager> copy = DBCloneDatamanager(this);
            if (copy) {
                copy->SetConnection(connection);
                copy->Reconnect();
            }
        }
        const bool ok = connection->Connected() && !connection->ConnectionLost();
        if (!ok) ShowErrorDialog(QStringLiteral("Não foi possível estabelecer a conexão com o banco de dados!"));
        return ok;
    });
}

// ---------------------------------------------------------------- Firebird and MySQL

TOvZeosFirebirdManager::TOvZeosFirebirdManager()
{
    Port = Defaults().Port;
    UserName = Defaults().User;
    Password = Defaults().Password;
    Host = QStringLiteral("127.0.0.1");
}

void TOvZeosFirebirdManager::ApplyConfig()
{
    platform::traced([&] {
        ApplyCommonConfig();
        auto& s = Connection()->Settings;
        // A station's own address opens the file through the embedded engine (shared by the
        // station's processes); any other host is a Firebird server.
        if (IsLocalHost(Host)) {
            s.HostName.clear();
            s.Port = 0;
        }
        if (!s.Properties.join(u'\n').contains(QLatin1String("isc_tpb_wait"))) s.Properties << QStringLiteral("isc_tpb_wait");
    });
}

void TOvZeosFirebirdManager::CryptSHA512(const QString& text, QString& digest)
{
    digest.clear();
    platform::traced([&] {
        const QByteArray bytes = text.toUtf8();
        unsigned char md[EVP_MAX_MD_SIZE];
        unsigned int len = 0;
        if (EVP_Digest(bytes.constData(), std::size_t(bytes.size()), md, &len, EVP_sha512(), nullptr) != 1)
            throw platform::Exception(QStringLiteral("Falha ao calcular o SHA-512"));
        digest = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(md), int(len)).toHex().toUpper());
    });
}

void TOvZeosMySQLManager::ApplyConfig()
{
    platform::traced([&] { ApplyCommonConfig(); });
}

// ---------------------------------------------------------------- copies

namespace {

std::unique_ptr<TOvAbstractManager> CopyManager(TOvAbstractManager* source, std::unique_ptr<TOvZeosManager> copy)
{
    auto* zeos = dynamic_cast<TOvZeosManager*>(source);
    if (!zeos) throw platform::Exception(QStringLiteral("O gerenciador de banco de dados não pode ser copiado!"));
    copy->SetConnection(zeos->Connection());
    copy->SetLibraryPath(zeos->LibraryPath());
    copy->Database = source->Database;
    copy->Host = source->Host;
    copy->IsServer = source->IsServer;
    copy->Password = source->Password;
    copy->Port = source->Port;
    copy->UserName = source->UserName;
    return copy;
}

} // namespace

std::unique_ptr<TOvAbstractManager> DBCloneDatamanager(TOvAbstractManager* source)
{
    return platform::traced(std::unique_ptr<TOvAbstractManager>(), [&] {
        if (dynamic_cast<TOvZeosFirebirdManager*>(source))
            return CopyManager(source, std::make_unique<TOvZeosFirebirdManager>());
        if (dynamic_cast<TOvZeosMySQLManager*>(source))
            return CopyManager(source, std::make_unique<TOvZeosMySQLManager>());
        return CopyManager(source, std::make_unique<TOvZeosManager>());
    });
}

std::unique_ptr<TOvAbstractManager> DBCloneDatamanagerZeosFB(TOvAbstractManager* source)
{
    return platform::traced(std::unique_ptr<TOvAbstractManager>(), [&] {
        return CopyManager(source, std::make_unique<TOvZeosFirebirdManager>());
    });
}

std::unique_ptr<TSQLConnection> DBCloneConnection(TSQLConnection* source)
{
    return platform::traced(std::unique_ptr<TSQLConnection>(), [&] {
        if (!source) NoConnection();
        return source->Clone();
    });
}

// ---------------------------------------------------------------- script splitter

QStringList DBSplitScript(const QString& script, const QString& terminator)
{
    QStringList out;
    QString term = terminator.isEmpty() ? QStringLiteral(";") : terminator;
    QString current;
    const int n = int(script.size());
    auto finish = [&] {
        const QString statement = current.trimmed();
        current.clear();
        if (statement.isEmpty()) return;
        const QStringList words = statement.simplified().split(u' ');
        if (words.size() == 3 && words[0].compare(QLatin1String("SET"), Qt::CaseInsensitive) == 0 &&
            words[1].compare(QLatin1String("TERM"), Qt::CaseInsensitive) == 0) {
            term = words[2];
            return;
        }
        out << statement;
    };
    for (int i = 0; i < n;) {
        const QChar c = script[i];
        if (c == u'\'' || c == u'"') { // quoted text or name, doubled quote inside
            int j = i + 1;
            while (j < n) {
                if (script[j] == c) {
                    if (j + 1 < n && script[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            current += script.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            int j = int(script.indexOf(u'\n', i));
            if (j < 0) j = n;
            current += script.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
            int j = int(script.indexOf(QLatin1String("*/"), i + 2));
            j = j < 0 ? n : j + 2;
            current += script.mid(i, j - i);
            i = j;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(term)) {
            finish();
            i += int(term.size());
            continue;
        }
        current += c;
        ++i;
    }
    finish();
    return out;
}

} // namespace ordavo
