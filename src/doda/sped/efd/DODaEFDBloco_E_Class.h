#pragma once
// Writer of block E (tax assessment): E001, the E100, E200, E300 and E500 families and E990.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_E.h"

namespace doda {

struct TEventsBloco_E {
    TWriteRegistroEvent OnBeforeWriteRegistroE990, OnWriteRegistroE990, OnAfterWriteRegistroE990;
};

class TBloco_E : public TBlocoFrame<TRegistroE001, TRegistroE990, &TRegistroE990::QTD_LIN_E, 'E'> {
public:
    void WriteBloco() override { WriteRegistroE001(); }
    void WriteFechamento() override { WriteRegistroE990(); }

    TRegistroE001* RegistroE001() const { return RegistroAbertura(); }
    TRegistroE990* RegistroE990() const { return RegistroEncerramento(); }

    // The handlers keep their values across resets.
    TEventsBloco_E& Eventos() { return FEventos; }

    void WriteRegistroE001();
    void WriteRegistroE990();

    DODA_EFD_CONTADOR(E100)
    DODA_EFD_CONTADOR(E110)
    DODA_EFD_CONTADOR(E111)
    DODA_EFD_CONTADOR(E112)
    DODA_EFD_CONTADOR(E113)
    DODA_EFD_CONTADOR(E115)
    DODA_EFD_CONTADOR(E116)
    DODA_EFD_CONTADOR(E200)
    DODA_EFD_CONTADOR(E210)
    DODA_EFD_CONTADOR(E220)
    DODA_EFD_CONTADOR(E230)
    DODA_EFD_CONTADOR(E240)
    DODA_EFD_CONTADOR(E250)
    DODA_EFD_CONTADOR(E300)
    DODA_EFD_CONTADOR(E310)
    DODA_EFD_CONTADOR(E311)
    DODA_EFD_CONTADOR(E312)
    DODA_EFD_CONTADOR(E313)
    DODA_EFD_CONTADOR(E316)
    DODA_EFD_CONTADOR(E500)
    DODA_EFD_CONTADOR(E510)
    DODA_EFD_CONTADOR(E520)
    DODA_EFD_CONTADOR(E530)
    DODA_EFD_CONTADOR(E531)

private:
    TEventsBloco_E FEventos;
};

} // namespace doda
