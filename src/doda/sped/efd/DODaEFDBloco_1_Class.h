#pragma once
// Writer of block 1 (other information): the opening line 1001 and the closing line 1990.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_1.h"

namespace doda {

class TBloco_1 : public TBlocoFrame<TRegistro1001, TRegistro1990, &TRegistro1990::QTD_LIN_1, '1'> {
public:
    TRegistro1001* Registro1001() const { return RegistroAbertura(); }
    TRegistro1990* Registro1990() const { return RegistroEncerramento(); }

    void WriteRegistro1001() { WriteRegistroAbertura(); }
    void WriteRegistro1990() { WriteRegistroEncerramento(); }
};

} // namespace doda
