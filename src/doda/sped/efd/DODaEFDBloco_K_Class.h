#pragma once
// Writer of block K (production and stock control): the opening line K001 and the closing line K990.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_K.h"

namespace doda {

class TBloco_K : public TBlocoFrame<TRegistroK001, TRegistroK990, &TRegistroK990::QTD_LIN_K, 'K'> {
public:
    TRegistroK001* RegistroK001() const { return RegistroAbertura(); }
    TRegistroK990* RegistroK990() const { return RegistroEncerramento(); }

    void WriteRegistroK001() { WriteRegistroAbertura(); }
    void WriteRegistroK990() { WriteRegistroEncerramento(); }
};

} // namespace doda
