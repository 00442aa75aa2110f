#pragma once
// The registration and product code validators of the platform, under the library's namespace.
#include "platform/base/DODaValidador.h"

namespace doda {

using platform::ValidarCNPJ;
using platform::ValidarCNPJouCPF;
using platform::ValidarCPF;
using platform::ValidarGTIN;
using platform::ValidarIE;
using platform::ValidarPrefixoGTIN;

} // namespace doda
