#pragma once
// Writer of block B (ISS of Federal District taxpayers): B001, its families and B990.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_B.h"

namespace doda {

// Block B publishes no write event.
struct TEventsBloco_B {};

class TBloco_B : public TBlocoFrame<TRegistroB001, TRegistroB990, &TRegistroB990::QTD_LIN_B, 'B'> {
public:
    void WriteBloco() override { WriteRegistroB001(); }

    void CreateRegistros() override;

    TRegistroB001* RegistroB001() const { return RegistroAbertura(); }
    TRegistroB990* RegistroB990() const { return RegistroEncerramento(); }

    // The opening line once; the families only for a taxpayer of the Federal District ("DF"):
    // any other has IND_MOV set to 1.
    void WriteRegistroB001();
    void WriteRegistroB990() { WriteRegistroEncerramento(); }

    DODA_EFD_CONTADOR(B020)
    DODA_EFD_CONTADOR(B025)
    DODA_EFD_CONTADOR(B030)
    DODA_EFD_CONTADOR(B035)
    DODA_EFD_CONTADOR(B350)
    DODA_EFD_CONTADOR(B420)
    DODA_EFD_CONTADOR(B440)
    DODA_EFD_CONTADOR(B460)
    DODA_EFD_CONTADOR(B470)
    DODA_EFD_CONTADOR(B500)
    DODA_EFD_CONTADOR(B510)

private:
    bool FRegistroB001Escrito = false;
};

} // namespace doda
