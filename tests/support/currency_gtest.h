#pragma once
// Readable GoogleTest output for amounts: "8,5" instead of the object's bytes.
#include "platform/base/Currency.h"

#include <ostream>

namespace platform {
inline void PrintTo(const Currency& c, std::ostream* os) { *os << c.toString(QLatin1Char(',')).toStdString(); }
} // namespace platform
