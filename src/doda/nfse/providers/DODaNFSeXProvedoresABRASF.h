#pragma once
// The ABRASF 2.x providers that are profiles of the table-driven client: their registration with
// the provider factory (done once, on the factory's first use).
#include "doda/nfse/DODaNFSeXSoapPerfil.h"

namespace doda {

const TSoapPerfil& PerfilADPM();
const TSoapPerfil& PerfilAgape();

// Registers every profile under its factory class name (safe to call more than once).
void RegistrarProvedoresABRASF();

} // namespace doda
