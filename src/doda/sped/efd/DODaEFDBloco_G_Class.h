#pragma once
// Writer of block G (CIAP): G001, the G110 family and G990.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_G.h"

namespace doda {

class TBloco_G : public TBlocoFrame<TRegistroG001, TRegistroG990, &TRegistroG990::QTD_LIN_G, 'G'> {
public:
    void WriteBloco() override { WriteRegistroG001(); }

    TRegistroG001* RegistroG001() const { return RegistroAbertura(); }
    TRegistroG990* RegistroG990() const { return RegistroEncerramento(); }

    void WriteRegistroG001();
    void WriteRegistroG990() { WriteRegistroEncerramento(); }

    DODA_EFD_CONTADOR(G110)
    DODA_EFD_CONTADOR(G125)
    DODA_EFD_CONTADOR(G130)
    DODA_EFD_CONTADOR(G140)
    DODA_EFD_CONTADOR(G126)
};

} // namespace doda
