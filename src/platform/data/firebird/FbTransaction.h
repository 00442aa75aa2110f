#pragma once
// A transaction on a TFbConnection: read committed (record versions), read-write and waiting for
// locks unless other options are given. The destructor rolls back a transaction still active.
#include <QString>

namespace Firebird {
class ITransaction;
}

namespace platform::data {

class TFbConnection;

enum class TFbIsolation { ReadCommitted, Snapshot, SnapshotTableStability };

struct TFbTransactionOptions {
    TFbIsolation Isolation = TFbIsolation::ReadCommitted;
    bool ReadOnly = false;
    bool Wait = true;     // wait for a conflicting lock instead of failing at once
    int LockTimeout = 0;  // seconds; 0 = wait without limit (when Wait)
};

class TFbTransaction {
public:
    explicit TFbTransaction(TFbConnection& connection, const TFbTransactionOptions& options = {});
    ~TFbTransaction();
    TFbTransaction(const TFbTransaction&) = delete;
    TFbTransaction& operator=(const TFbTransaction&) = delete;

    void Start();          // raises when already active
    void StartIfInactive();
    void Commit();
    void Rollback();
    // The retaining forms keep the transaction (and its open cursors) going on.
    void CommitRetaining();
    void RollbackRetaining();
    bool Active() const { return FHandle != nullptr; }

    // Raises when the connection was destroyed first.
    TFbConnection& Connection() const;
    const TFbTransactionOptions& Options() const { return FOptions; }
    Firebird::ITransaction* Handle() const { return FHandle; }

private:
    friend class TFbConnection;
    void Drop(); // the attachment went away: forget the handle
    void Require() const;

    TFbConnection* FConnection; // null once the connection is destroyed
    TFbTransactionOptions FOptions;
    Firebird::ITransaction* FHandle = nullptr;
};

} // namespace platform::data
