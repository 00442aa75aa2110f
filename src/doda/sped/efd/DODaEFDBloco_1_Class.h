#pragma once
// Writer of block 1 (other information): 1001, its families and 1990.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_1.h"

namespace doda {

class TBloco_1 : public TBlocoFrame<TRegistro1001, TRegistro1990, &TRegistro1990::QTD_LIN_1, '1'> {
public:
    void WriteBloco() override { WriteRegistro1001(); }

    TRegistro1001* Registro1001() const { return RegistroAbertura(); }
    TRegistro1990* Registro1990() const { return RegistroEncerramento(); }

    void WriteRegistro1001();
    void WriteRegistro1990() { WriteRegistroEncerramento(); }

    DODA_EFD_CONTADOR(1010)
    DODA_EFD_CONTADOR(1100)
    DODA_EFD_CONTADOR(1105)
    DODA_EFD_CONTADOR(1110)
    DODA_EFD_CONTADOR(1200)
    DODA_EFD_CONTADOR(1210)
    DODA_EFD_CONTADOR(1250)
    DODA_EFD_CONTADOR(1255)
    DODA_EFD_CONTADOR(1300)
    DODA_EFD_CONTADOR(1310)
    DODA_EFD_CONTADOR(1320)
    DODA_EFD_CONTADOR(1350)
    DODA_EFD_CONTADOR(1360)
    DODA_EFD_CONTADOR(1370)
    DODA_EFD_CONTADOR(1390)
    DODA_EFD_CONTADOR(1391)
    DODA_EFD_CONTADOR(1400)
    DODA_EFD_CONTADOR(1500)
    DODA_EFD_CONTADOR(1510)
    DODA_EFD_CONTADOR(1600)
    DODA_EFD_CONTADOR(1601)
    DODA_EFD_CONTADOR(1700)
    DODA_EFD_CONTADOR(1710)
    DODA_EFD_CONTADOR(1800)
    DODA_EFD_CONTADOR(1900)
    DODA_EFD_CONTADOR(1910)
    DODA_EFD_CONTADOR(1920)
    DODA_EFD_CONTADOR(1921)
    DODA_EFD_CONTADOR(1922)
    DODA_EFD_CONTADOR(1923)
    DODA_EFD_CONTADOR(1925)
    DODA_EFD_CONTADOR(1926)
    DODA_EFD_CONTADOR(1960)
    DODA_EFD_CONTADOR(1970)
    DODA_EFD_CONTADOR(1975)
    DODA_EFD_CONTADOR(1980)
};

} // namespace doda
