#pragma once
// Writer of block E (ICMS and IPI assessment): the opening line E001 and the closing line E990.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_E.h"

namespace doda {

class TBloco_E : public TBlocoFrame<TRegistroE001, TRegistroE990, &TRegistroE990::QTD_LIN_E, 'E'> {
public:
    TRegistroE001* RegistroE001() const { return RegistroAbertura(); }
    TRegistroE990* RegistroE990() const { return RegistroEncerramento(); }

    void WriteRegistroE001() { WriteRegistroAbertura(); }
    void WriteRegistroE990() { WriteRegistroEncerramento(); }
};

} // namespace doda
