#pragma once
// Writer of block H (inventory): the opening line H001 and the closing line H990.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_H.h"

namespace doda {

class TBloco_H : public TBlocoFrame<TRegistroH001, TRegistroH990, &TRegistroH990::QTD_LIN_H, 'H'> {
public:
    TRegistroH001* RegistroH001() const { return RegistroAbertura(); }
    TRegistroH990* RegistroH990() const { return RegistroEncerramento(); }

    void WriteRegistroH001() { WriteRegistroAbertura(); }
    void WriteRegistroH990() { WriteRegistroEncerramento(); }
};

} // namespace doda
