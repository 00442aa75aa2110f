#pragma once
// The one error class of the slip component, its slips, the bank facade and the bank layouts.
#include "platform/Exceptions.h"

#include <QString>

namespace doda {

class EDODaBoleto : public platform::Exception {
public:
    explicit EDODaBoleto(const QString& message) : platform::Exception(message) {}
};

} // namespace doda
