#pragma once
// Errors of the fiscal document framework: the component base, its settings and the SOAP
// web-service base raise these (all derive from EDODaException).
#include "doda/common/DODaException.h"

#include <QString>

namespace doda {

class EDODaDFeException : public EDODaException {
public:
    explicit EDODaDFeException(const QString& message) : EDODaException(message) {}
};

// A connection that timed out (socket error 10060).
class EDODaDFeExceptionTimeOut : public EDODaDFeException {
public:
    explicit EDODaDFeExceptionTimeOut(const QString& message) : EDODaDFeException(message) {}
};

// A certificate without its private key.
class EDODaDFeExceptionNoPrivateKey : public EDODaDFeException {
public:
    explicit EDODaDFeExceptionNoPrivateKey(const QString& message) : EDODaDFeException(message) {}
};

// An enumeration read from a stored number that is out of its range.
class EDODaConversaoEnumeradoException : public EDODaException {
public:
    explicit EDODaConversaoEnumeradoException(const QString& message) : EDODaException(message) {}
};

} // namespace doda
