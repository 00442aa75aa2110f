#include "platform/data/firebird/FbTransaction.h"

#include "platform/data/firebird/FbClient.h"
#include "platform/data/firebird/FbConnection.h"

#include <algorithm>

namespace platform::data {

TFbTransaction::TFbTransaction(TFbConnection& connection, const TFbTransactionOptions& options)
    : FConnection(&connection), FOptions(options)
{
    FConnection->FTransactions.push_back(this);
}

TFbTransaction::~TFbTransaction()
{
    if (!FConnection) return;
    if (FHandle) {
        FHandle->rollback(Connection().Status().get());
        if (Connection().Status().Failed()) {
            Connection().Status().Clear();
            FHandle->release();
        }
        FHandle = nullptr;
    }
    auto& list = FConnection->FTransactions;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TFbTransaction::Drop()
{
    FHandle = nullptr;
    FConnection = nullptr;
}

TFbConnection& TFbTransaction::Connection() const
{
    if (!FConnection) throw EFbError(QStringLiteral("A conexão desta transação foi destruída."));
    return *FConnection;
}

void TFbTransaction::Require() const
{
    if (!FHandle) throw EFbError(QStringLiteral("A transação não está ativa."));
}

void TFbTransaction::Start()
{
    if (FHandle) throw EFbError(QStringLiteral("A transação já está ativa."));
    Connection().RequireConnected();
    auto& st = Connection().Status();
    Firebird::IXpbBuilder* tpb = fbclient::Util()->getXpbBuilder(st.get(), Firebird::IXpbBuilder::TPB, nullptr, 0);
    Connection().Check();
    switch (FOptions.Isolation) {
    case TFbIsolation::ReadCommitted:
        tpb->insertTag(st.get(), isc_tpb_read_committed);
        tpb->insertTag(st.get(), isc_tpb_rec_version);
        break;
    case TFbIsolation::Snapshot: tpb->insertTag(st.get(), isc_tpb_concurrency); break;
    case TFbIsolation::SnapshotTableStability: tpb->insertTag(st.get(), isc_tpb_consistency); break;
    }
    tpb->insertTag(st.get(), FOptions.ReadOnly ? isc_tpb_read : isc_tpb_write);
    tpb->insertTag(st.get(), FOptions.Wait ? isc_tpb_wait : isc_tpb_nowait);
    if (FOptions.Wait && FOptions.LockTimeout > 0) tpb->insertInt(st.get(), isc_tpb_lock_timeout, FOptions.LockTimeout);
    Firebird::ITransaction* handle = nullptr;
    if (!st.Failed())
        handle = Connection().Attachment()->startTransaction(st.get(), tpb->getBufferLength(st.get()), tpb->getBuffer(st.get()));
    tpb->dispose();
    Connection().Check();
    FHandle = handle;
}

void TFbTransaction::StartIfInactive()
{
    if (!FHandle) Start();
}

void TFbTransaction::Commit()
{
    Require();
    FHandle->commit(Connection().Status().get());
    Connection().Check();
    FHandle = nullptr;
}

void TFbTransaction::Rollback()
{
    Require();
    FHandle->rollback(Connection().Status().get());
    if (Connection().Status().Failed()) {
        // A transaction that cannot be rolled back (attachment lost) is gone all the same.
        FHandle->release();
        FHandle = nullptr;
        Connection().RaiseStatus();
    }
    FHandle = nullptr;
}

void TFbTransaction::CommitRetaining()
{
    Require();
    FHandle->commitRetaining(Connection().Status().get());
    Connection().Check();
}

void TFbTransaction::RollbackRetaining()
{
    Require();
    FHandle->rollbackRetaining(Connection().Status().get());
    Connection().Check();
}

} // namespace platform::data
