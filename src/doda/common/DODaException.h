#pragma once
// Base error of the DODa library (fiscal documents, bank slips, Pix, SPED files). Every routine of
// the library that raises does so with this class or one derived from it; the message is UTF-8 text.
#include "platform/base/Exceptions.h"

#include <QString>

namespace doda {

class EDODaException : public platform::Exception {
public:
    explicit EDODaException(const QString& message) : platform::Exception(message) {}
};

} // namespace doda
