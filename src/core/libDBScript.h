#pragma once
// The libDB unit's structure scripts of the program's own database: the structure script
// "database.txt" of the "SQL" folder, the numbered update command files of the "Update" folder,
// and the objects generated for every ordinary table (synchronisation column and trigger, audit
// trigger from the database's SP_LOG, table and column comments). The data module owns one
// TOvDBScript and runs CreateStructure and UpdateDatabase during its start-up.
//
// Statements are collected in two buffers and run as scripts with the terminator "^" (one
// transaction per buffer run; a failing statement is shown and skipped). The second buffer holds
// the data updates of the columns the first one adds, which need the first run committed.
//
// Every public routine reports its errors to the trace facility and ends only itself.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace ordavo {

class TOvAbstractManager;

// The comments of one record screen's table: written on the table (its form name) and on each of
// its columns (the field captions).
struct TDBDescription {
    QString TableName;
    QString FormName;
    QList<QPair<QString, QString>> Fields;  // (column, caption)
};
// Installed by the case layer: the descriptions of the global record screens whose buttons allow
// insertion, each with the fields that belong to its table, are no search fields and are not
// calculated. Without one, ScriptDescriptions adds nothing.
void SetDBDescriptionsProvider(std::function<QList<TDBDescription>()> provider);

// True when this station is the database server: "servidor.ini" or "servidor.txt" exists in the
// "Configura" folder.
bool data_servidor();

// The name of the synchronisation trigger of `table`: "TR_" + table + "_SINCRO" when it fits the
// 31 characters of a Firebird name; a longer one is cut to "TR_" + the table's first 14 characters
// + "_" + 6 hexadecimal digits of a hash of the whole table name + "_SINCRO" (31 characters, always
// the same for the same table), so that the creation and the removal name the same trigger.
QString ScriptSincroTriggerName(const QString& table);
// Whether the synchronisation objects can be written for `table`: a plain upper-case identifier
// (letters, digits, "_" and "$", starting with a letter), as the generated statements leave the
// table's name unquoted.
bool ScriptSincroTableNameOk(const QString& table);

// The text of the synchronisation trigger of `table`: one key column, or two in key order.
QString ScriptSincroTrigger(const QString& table, const QString& key);
QString ScriptSincroTrigger(const QString& table, const QString& key1, const QString& key2);

class TOvDBScript {
public:
    // Works on `manager`, or on the data module's main manager when none is given.
    explicit TOvDBScript(TOvAbstractManager* manager = nullptr);

    // Set when this run created the database file; CreateStructure acts only then.
    bool NewDatabase = false;
    // Set once the structure was created or updated in this run (read by the settings loader).
    bool StructureChanged = false;

    // Adds one statement: trimmed, a final ";" turned into " ^", " ^" appended when missing.
    void ScriptAdicionar(const QString& text, bool second = false);
    // Runs the first buffer, then the second, and empties them; nothing when the first is empty.
    void ScriptExecutar();
    // Applies "database.txt": mode 0 creates a new database's objects, 1 removes objects before an
    // update, 2 recreates them after it (statements collected, not run).
    void ScriptStructure(int mode);
    void ScriptDropLogAndSincroTriggers();
    void ScriptCreateSincroTriggers();
    void ScriptCreateLogTriggers();
    void ScriptDescriptions();
    // Builds a new database's structure when NewDatabase is set.
    void CreateStructure();
    // The update check of every start: runs the update on the server station when "update.sql"
    // lies in the "Update" folder, or anywhere when the start word "update" or "CLOUDUPDATE" was
    // given; then the clean-up of the marker and settings files. A database whose build is above
    // the program's is left as it is (the version check that follows refuses the program).
    void UpdateDatabase();
    // The update run itself (also for the cloud update window). Refused, with a message, while
    // another connection runs it on the same database, and for a database whose build is above the
    // program's (a newer program's database is never altered nor stamped with this version).
    void RunUpdate();
    // Runs the "Update" folder's command files whose number is above the database's build, in
    // numeric order; files whose name is not a number are deleted.
    void RunUpdateFiles();

    static bool IsSystemTable(const QString& name);
    // True when the database's build (SIS_VERSAO3) is above the program's own.
    bool DatabaseIsNewer() const;

    const QStringList& Buffer1() const { return FBuffer1; }
    const QStringList& Buffer2() const { return FBuffer2; }

private:
    TOvAbstractManager* M() const;
    void RunCommands(const QString& text);
    TOvAbstractManager* FManager = nullptr;
    QStringList FBuffer1;
    QStringList FBuffer2;
};

} // namespace ordavo
