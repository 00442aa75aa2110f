#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

void RegistrarProvedoresABRASF()
{
    static const bool feito = [] {
        RegistrarPerfil(QStringLiteral("TDODaNFSeProviderADPM203"), PerfilADPM());
        RegistrarPerfil(QStringLiteral("TDODaNFSeProviderAgape200"), PerfilAgape());
        return true;
    }();
    (void)feito;
}

} // namespace doda
