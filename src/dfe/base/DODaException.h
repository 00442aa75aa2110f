#pragma once
// Base error of the DODa fiscal document library. Every routine of the library that raises
// does so with this class (or a class derived from it); the message is UTF-8 text.
#include "platform/Exceptions.h"

#include <QString>

namespace doda {

class EDODaException : public platform::Exception {
public:
    explicit EDODaException(const QString& message) : platform::Exception(message) {}
};

} // namespace doda
