#pragma once
// Writer of block B (service tax, ISS): the opening line B001 and the closing line B990.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_B.h"

namespace doda {

class TBloco_B : public TBlocoFrame<TRegistroB001, TRegistroB990, &TRegistroB990::QTD_LIN_B, 'B'> {
public:
    TRegistroB001* RegistroB001() const { return RegistroAbertura(); }
    TRegistroB990* RegistroB990() const { return RegistroEncerramento(); }

    void WriteRegistroB001() { WriteRegistroAbertura(); }
    void WriteRegistroB990() { WriteRegistroEncerramento(); }
};

} // namespace doda
