#pragma once
// The one error class of the slip component, its slips, the bank facade and the bank layouts.
#include "platform/base/DODaException.h"

#include <QString>

namespace doda {

class EDODaBoleto : public platform::EDODaException {
public:
    explicit EDODaBoleto(const QString& message) : platform::EDODaException(message) {}
};

} // namespace doda
