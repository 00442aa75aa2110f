#pragma once
// The error raised by the Firebird units: the client's own status text (as the client library
// formats it), with the error code and SQL code for callers that react to a kind of failure.
#include "platform/base/Exceptions.h"

namespace platform::data {

class EFbError : public platform::Exception {
public:
    explicit EFbError(const QString& message, long gdsCode = 0, int sqlCode = 0)
        : platform::Exception(message), FGdsCode(gdsCode), FSqlCode(sqlCode)
    {
    }
    // The first Firebird error code of the status (isc_...), 0 when the error did not come from it.
    long GdsCode() const { return FGdsCode; }
    int SqlCode() const { return FSqlCode; }
    // The attachment is gone (network failure, server shut down, attachment killed).
    bool ConnectionLost() const;

private:
    long FGdsCode;
    int FSqlCode;
};

// True for the error codes that mean the attachment no longer works.
bool FbIsConnectionLostCode(long gdsCode);

} // namespace platform::data
