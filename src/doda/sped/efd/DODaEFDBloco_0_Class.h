#pragma once
// Block 0 writer: 0000, the 0001 opening line (and 0002 when due), the registers under 0001 when
// the block has data, and 0990.
#include "doda/sped/DODaTXTClass.h"
#include "doda/sped/efd/DODaEFDBloco_0.h"

#include <memory>

namespace doda {

// The write events of block 0 (before, on each line, after).
struct TEventsBloco_0 {
    TWriteRegistroEvent OnBeforeWriteRegistro0000, OnBeforeWriteRegistro0200, OnBeforeWriteRegistro0206,
        OnBeforeWriteRegistro0500, OnBeforeWriteRegistro0600, OnBeforeWriteRegistro0990;
    TWriteRegistroEvent OnWriteRegistro0000, OnWriteRegistro0200, OnWriteRegistro0206, OnWriteRegistro0500,
        OnWriteRegistro0600, OnWriteRegistro0990;
    TWriteRegistroEvent OnAfterWriteRegistro0000, OnAfterWriteRegistro0200, OnAfterWriteRegistro0206,
        OnAfterWriteRegistro0500, OnAfterWriteRegistro0600, OnAfterWriteRegistro0990;
};

class TBloco_0 : public TDODaSPED {
public:
    TBloco_0();
    ~TBloco_0() override;

    void CreateRegistros() override;
    void FreeRegistros() override;
    void ResetRegistros() override;

    TRegistro0000* Registro0000() const { return FRegistro0000.get(); }
    TRegistro0001* Registro0001() const { return FRegistro0001.get(); }
    TRegistro0002* Registro0002() const { return FRegistro0002.get(); }
    TRegistro0990* Registro0990() const { return FRegistro0990.get(); }

    // The handlers keep their values across resets.
    TEventsBloco_0& Eventos() { return FEventos; }

    TRegistro0190* Registro0190New() { return FRegistro0001->Registro0190()->New(); }
    TRegistro0200* Registro0200New() { return FRegistro0001->Registro0200()->New(); }

    // 0002 is due from 2020 on for an industrial taxpayer.
    bool Registro0002Devido() const;
    // Layout version and period, as the gates of every block read them.
    TEFDContexto Contexto() const;

    void WriteRegistro0000();
    void WriteRegistro0001();
    void WriteRegistro0990();

    DODA_EFD_CONTADOR(0005)
    DODA_EFD_CONTADOR(0015)
    DODA_EFD_CONTADOR(0150)
    DODA_EFD_CONTADOR(0175)
    DODA_EFD_CONTADOR(0190)
    DODA_EFD_CONTADOR(0200)
    DODA_EFD_CONTADOR(0205)
    DODA_EFD_CONTADOR(0206)
    DODA_EFD_CONTADOR(0210)
    DODA_EFD_CONTADOR(0220)
    DODA_EFD_CONTADOR(0221)
    DODA_EFD_CONTADOR(0400)
    DODA_EFD_CONTADOR(0300)
    DODA_EFD_CONTADOR(0305)
    DODA_EFD_CONTADOR(0450)
    DODA_EFD_CONTADOR(0460)
    DODA_EFD_CONTADOR(0500)
    DODA_EFD_CONTADOR(0600)

private:
    void WriteRegistro0005(const TEFDContexto& c);
    void WriteRegistro0100(const TEFDContexto& c);
    void WriteRegistro0150(const TEFDContexto& c);
    void WriteRegistro0200(const TEFDContexto& c);
    void WriteRegistro0300(const TEFDContexto& c);
    void WriteRegistro0500(const TEFDContexto& c);

    std::unique_ptr<TRegistro0000> FRegistro0000;
    std::unique_ptr<TRegistro0001> FRegistro0001;
    std::unique_ptr<TRegistro0002> FRegistro0002;
    std::unique_ptr<TRegistro0990> FRegistro0990;
    TEventsBloco_0 FEventos;
};

} // namespace doda
