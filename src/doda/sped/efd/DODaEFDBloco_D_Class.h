#pragma once
// Writer of block D (transport and communication services): D001, the D100, D600, D700 and D750
// families and D990.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_D.h"

namespace doda {

struct TEventsBloco_D {
    TWriteRegistroEvent OnBeforeWriteRegistroD100, OnBeforeWriteRegistroD110, OnBeforeWriteRegistroD510;
    TWriteRegistroEvent OnWriteRegistroD100, OnWriteRegistroD110, OnWriteRegistroD510;
    TWriteRegistroEvent OnAfterWriteRegistroD100, OnAfterWriteRegistroD110, OnAfterWriteRegistroD510;
};

class TBloco_D : public TBlocoFrame<TRegistroD001, TRegistroD990, &TRegistroD990::QTD_LIN_D, 'D'> {
public:
    void WriteBloco() override { WriteRegistroD001(); }

    TRegistroD001* RegistroD001() const { return RegistroAbertura(); }
    TRegistroD990* RegistroD990() const { return RegistroEncerramento(); }

    // The handlers keep their values across resets.
    TEventsBloco_D& Eventos() { return FEventos; }

    // D600 records under profile A raise and end the generation.
    void WriteRegistroD001();
    void WriteRegistroD990() { WriteRegistroEncerramento(); }

    DODA_EFD_CONTADOR(D100)
    DODA_EFD_CONTADOR(D101)
    DODA_EFD_CONTADOR(D110)
    DODA_EFD_CONTADOR(D120)
    DODA_EFD_CONTADOR(D130)
    DODA_EFD_CONTADOR(D140)
    DODA_EFD_CONTADOR(D150)
    DODA_EFD_CONTADOR(D160)
    DODA_EFD_CONTADOR(D161)
    DODA_EFD_CONTADOR(D162)
    DODA_EFD_CONTADOR(D170)
    DODA_EFD_CONTADOR(D180)
    DODA_EFD_CONTADOR(D190)
    DODA_EFD_CONTADOR(D195)
    DODA_EFD_CONTADOR(D197)
    DODA_EFD_CONTADOR(D300)
    DODA_EFD_CONTADOR(D301)
    DODA_EFD_CONTADOR(D310)
    DODA_EFD_CONTADOR(D350)
    DODA_EFD_CONTADOR(D355)
    DODA_EFD_CONTADOR(D360)
    DODA_EFD_CONTADOR(D365)
    DODA_EFD_CONTADOR(D370)
    DODA_EFD_CONTADOR(D390)
    DODA_EFD_CONTADOR(D400)
    DODA_EFD_CONTADOR(D410)
    DODA_EFD_CONTADOR(D411)
    DODA_EFD_CONTADOR(D420)
    DODA_EFD_CONTADOR(D500)
    DODA_EFD_CONTADOR(D510)
    DODA_EFD_CONTADOR(D530)
    DODA_EFD_CONTADOR(D590)
    DODA_EFD_CONTADOR(D600)
    DODA_EFD_CONTADOR(D610)
    DODA_EFD_CONTADOR(D690)
    DODA_EFD_CONTADOR(D695)
    DODA_EFD_CONTADOR(D696)
    DODA_EFD_CONTADOR(D697)
    DODA_EFD_CONTADOR(D700)
    DODA_EFD_CONTADOR(D730)
    DODA_EFD_CONTADOR(D731)
    DODA_EFD_CONTADOR(D735)
    DODA_EFD_CONTADOR(D737)
    DODA_EFD_CONTADOR(D750)
    DODA_EFD_CONTADOR(D760)
    DODA_EFD_CONTADOR(D761)

protected:
    virtual void WriteRegistroD100(const TEFDContexto& c);
    virtual void WriteRegistroD190(TRegistroD100& pai, const TEFDContexto& c);

private:
    void WriteRegistroD600(const TEFDContexto& c);
    void WriteRegistroD700(const TEFDContexto& c);

    TEventsBloco_D FEventos;
};

} // namespace doda
