#pragma once
// The database manager as the case engine uses it: its own queries and the transaction of a
// save or a delete, over the database layer's manager.
#include "platform/base/Exceptions.h"

#include <QString>
#include <memory>

namespace platform::data {
class TDataSet;
class TSQLConnection;
} // namespace platform::data

namespace ordavo {

class TOvAbstractManager;

// The database manager as the case uses it for its own queries (lookups, counters, editable
// lists, next codes) and for the transaction of a save or a delete. TCaseDBManager answers it
// over the database layer's manager.
class TCaseManager {
public:
    virtual ~TCaseManager() = default;
    // A read-only dataset over the SELECT, open; raises on errors.
    virtual std::unique_ptr<platform::data::TDataSet> OpenQuery(const QString& sql) = 0;
    // Runs a statement that returns no rows; raises on errors.
    virtual void ExecuteSQL(const QString& sql) = 0;
    // 0 Firebird, 1 MySQL.
    virtual int GetDatabaseType() const { return 0; }
    // The connection works (or could be re-established; the manager reports a failure).
    virtual bool TestConnection() { return true; }
    // The database layer's manager that the case's data object works through; none for a manager
    // without one (the case then gets its data object from elsewhere).
    virtual TOvAbstractManager* DBManager() const { return nullptr; }
    // Begins a transaction that lasts until Commit or Rollback. False when none was begun here
    // (one is already running and takes the work, or the manager has none).
    virtual bool StartTransaction() { return false; }
    virtual void Commit() {}
    virtual void Rollback() {}
    // A command inside the running transaction failed: its owner must not commit.
    bool TransactionFailed = false;

    // The first column of the first row as a number; 0 for no row or NULL. Raises on errors.
    double GetValueNumber(const QString& sql);
};

// TCaseManager over a manager of the database layer (not owned).
class TCaseDBManager : public TCaseManager {
public:
    explicit TCaseDBManager(TOvAbstractManager* manager = nullptr) : Manager(manager) {}
    TOvAbstractManager* Manager;

    std::unique_ptr<platform::data::TDataSet> OpenQuery(const QString& sql) override;
    void ExecuteSQL(const QString& sql) override;
    int GetDatabaseType() const override;
    bool TestConnection() override;
    TOvAbstractManager* DBManager() const override { return Manager; }
    bool StartTransaction() override;
    void Commit() override;
    void Rollback() override;

private:
    platform::data::TSQLConnection* Connection() const;
};

// One transaction for the writes of a command: rolled back unless committed. Inside a transaction
// that is already running (one user action made of several commands) the command's work joins
// it; a command that is rolled back there spoils the whole action, whose owner then undoes it
// all at its commit and raises the silent abort (the failure was reported where it happened).
class TCaseTransaction {
public:
    explicit TCaseTransaction(TCaseManager* manager) : FManager(manager), FOwn(manager && manager->StartTransaction())
    {
        if (FOwn) FManager->TransactionFailed = false;
    }
    ~TCaseTransaction() { Rollback(); }
    TCaseTransaction(const TCaseTransaction&) = delete;
    TCaseTransaction& operator=(const TCaseTransaction&) = delete;
    void Commit()
    {
        if (FEnded) return;
        FEnded = true;
        if (!FOwn) return;
        if (FManager->TransactionFailed) {
            FManager->TransactionFailed = false;
            Undo();
            platform::Abort();
        }
        FManager->Commit();
    }
    void Rollback()
    {
        if (FEnded) return;
        FEnded = true;
        if (!FOwn) {
            if (FManager) FManager->TransactionFailed = true;
            return;
        }
        FManager->TransactionFailed = false;
        Undo();
    }
    // True when this command began the transaction (false: it joined a running one).
    bool Own() const { return FOwn; }

private:
    void Undo()
    {
        try {
            FManager->Rollback();
        } catch (...) {
            // the error that ended the work is the one reported
        }
    }
    TCaseManager* FManager;
    bool FOwn;
    bool FEnded = false;
};

// "expression LIKE '%text%'" with the text as a literal (database type 0 Firebird, 1 MySQL). MySQL
// gets an explicit ESCAPE character, doubled inside the text, so that a backslash in the text
// finds itself there too.
QString CaseLikeContains(const QString& expression, const QString& text, int databaseType);

// The case manager over the data module's main manager (DBMainManager): what entities give
// their cases in Start.
TCaseManager* CaseMainManager();

} // namespace ordavo
