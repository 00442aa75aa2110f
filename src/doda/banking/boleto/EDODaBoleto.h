#pragma once
// The one error class of the slip component, its slips, the bank facade and the bank layouts.
#include "doda/common/DODaException.h"

#include <QString>

namespace doda {

class EDODaBoleto : public doda::EDODaException {
public:
    explicit EDODaBoleto(const QString& message) : doda::EDODaException(message) {}
};

} // namespace doda
