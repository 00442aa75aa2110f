#pragma once
// Writer of block H (inventory): H001, the inventories (H005) with their items and H990.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_H.h"

namespace doda {

class TBloco_H : public TBlocoFrame<TRegistroH001, TRegistroH990, &TRegistroH990::QTD_LIN_H, 'H'> {
public:
    void WriteBloco() override { WriteRegistroH001(); }

    TRegistroH001* RegistroH001() const { return RegistroAbertura(); }
    TRegistroH990* RegistroH990() const { return RegistroEncerramento(); }

    TRegistroH005* RegistroH005New() { return RegistroH001()->RegistroH005()->New(); }
    // Under the last H005; raises when there is none.
    TRegistroH010* RegistroH010New();

    void WriteRegistroH001();
    void WriteRegistroH990() { WriteRegistroEncerramento(); }

    DODA_EFD_CONTADOR(H005)
    DODA_EFD_CONTADOR(H010)
    DODA_EFD_CONTADOR(H020)
    DODA_EFD_CONTADOR(H011)
    DODA_EFD_CONTADOR(H030)
};

} // namespace doda
