#pragma once
// Plumbing shared by the Firebird units (included by their .cpp files only): the client library's
// master interface and a status object that turns a failed call into EFbError.
#include "platform/data/firebird/FbError.h"

#include <firebird/Interface.h>

namespace platform::data::fbclient {

Firebird::IMaster* Master();
Firebird::IUtil* Util();
// True once the client library has been started in this process.
bool Started();

// The client's text for an error status ("lines joined by a line break").
QString StatusText(const Firebird::IStatus* status);

// One status vector for a sequence of calls. Check() raises EFbError when the last call failed and
// clears the status for the next call.
class TFbStatus {
public:
    TFbStatus();
    ~TFbStatus();
    TFbStatus(const TFbStatus&) = delete;
    TFbStatus& operator=(const TFbStatus&) = delete;

    Firebird::CheckStatusWrapper* operator&() { return &FWrapper; }
    Firebird::CheckStatusWrapper* get() { return &FWrapper; }
    bool Failed() const { return (FWrapper.getState() & Firebird::IStatus::STATE_ERRORS) != 0; }
    // The error the status holds, and the status cleared.
    EFbError TakeError();
    void Check()
    {
        if (Failed()) throw TakeError();
    }
    void Clear() { FWrapper.init(); }

private:
    Firebird::IStatus* FStatus;
    Firebird::CheckStatusWrapper FWrapper;
};

} // namespace platform::data::fbclient
