#pragma once
// Writer of block G (CIAP credit of fixed assets): the opening line G001 and the closing line G990.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_G.h"

namespace doda {

class TBloco_G : public TBlocoFrame<TRegistroG001, TRegistroG990, &TRegistroG990::QTD_LIN_G, 'G'> {
public:
    TRegistroG001* RegistroG001() const { return RegistroAbertura(); }
    TRegistroG990* RegistroG990() const { return RegistroEncerramento(); }

    void WriteRegistroG001() { WriteRegistroAbertura(); }
    void WriteRegistroG990() { WriteRegistroEncerramento(); }
};

} // namespace doda
