#pragma once
// Writer of block D (service documents, ICMS): the opening line D001 and the closing line D990.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_D.h"

namespace doda {

class TBloco_D : public TBlocoFrame<TRegistroD001, TRegistroD990, &TRegistroD990::QTD_LIN_D, 'D'> {
public:
    TRegistroD001* RegistroD001() const { return RegistroAbertura(); }
    TRegistroD990* RegistroD990() const { return RegistroEncerramento(); }

    void WriteRegistroD001() { WriteRegistroAbertura(); }
    void WriteRegistroD990() { WriteRegistroEncerramento(); }
};

} // namespace doda
