#pragma once
// Base error of the DODa library (the platform's), under the library's namespace. Every routine
// of the fiscal document library that raises does so with this class (or a class derived from it).
#include "platform/base/DODaException.h"

namespace doda {

using platform::EDODaException;

} // namespace doda
