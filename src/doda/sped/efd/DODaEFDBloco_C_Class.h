#pragma once
// Writer of block C (goods documents, ICMS/IPI): the opening line C001 and the closing line C990.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_C.h"

namespace doda {

class TBloco_C : public TBlocoFrame<TRegistroC001, TRegistroC990, &TRegistroC990::QTD_LIN_C, 'C'> {
public:
    void CreateRegistros() override;

    TRegistroC001* RegistroC001() const { return RegistroAbertura(); }
    TRegistroC990* RegistroC990() const { return RegistroEncerramento(); }

    // The opening line is written once per generation, however many portions the block has.
    bool RegistroC001Escrito() const { return FRegistroC001Escrito; }

    void WriteRegistroC001();
    void WriteRegistroC990() { WriteRegistroEncerramento(); }

private:
    bool FRegistroC001Escrito = false;
};

} // namespace doda
