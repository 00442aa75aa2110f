#pragma once
// Exception types shared by every layer: the program's base error (a message in UTF-8) and the
// silent abort, which cancels a step and is never reported.
#include <QString>
#include <stdexcept>

namespace platform {

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// The silent abort. Its message is the run time's "Operation aborted", which the trace
// facility recognises and never reports.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

[[noreturn]] inline void Abort() { throw EAbort(); }

} // namespace platform
