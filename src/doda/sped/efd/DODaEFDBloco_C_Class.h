#pragma once
// Writer of block C (goods documents, ICMS/IPI): C001, the C100 family, the consumer-sale notes,
// the fiscal printers, the utility bills, the electronic consumer receipts and C990.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_C.h"

namespace doda {

// The check of C100 documents.
struct TChecksBloco_C {
    TCheckRegistroEvent OnCheckRegistroC100;
};

// The write events of block C (before the list, on each line, after the list).
struct TEventsBloco_C {
    TWriteRegistroEvent OnBeforeWriteRegistroC111, OnBeforeWriteRegistroC120, OnBeforeWriteRegistroC170,
        OnBeforeWriteRegistroC470, OnBeforeWriteRegistroC465, OnBeforeWriteRegistroC510;
    TWriteRegistroEvent OnWriteRegistroC111, OnWriteRegistroC120, OnWriteRegistroC170, OnWriteRegistroC460,
        OnWriteRegistroC465, OnWriteRegistroC470, OnWriteRegistroC510;
    TWriteRegistroEvent OnAfterWriteRegistroC111, OnAfterWriteRegistroC120, OnAfterWriteRegistroC170,
        OnAfterWriteRegistroC465, OnAfterWriteRegistroC470, OnAfterWriteRegistroC510;
};

class TBloco_C : public TBlocoFrame<TRegistroC001, TRegistroC990, &TRegistroC990::QTD_LIN_C, 'C'> {
public:
    void CreateRegistros() override;

    TRegistroC001* RegistroC001() const { return RegistroAbertura(); }
    TRegistroC990* RegistroC990() const { return RegistroEncerramento(); }

    // The handlers keep their values across resets.
    TEventsBloco_C& Eventos() { return FEventos; }
    TChecksBloco_C& Checks() { return FChecks; }

    // The opening line is written once per generation, however many portions the block has.
    bool RegistroC001Escrito() const { return FRegistroC001Escrito; }

    // The opening line (once) and, when the block has data, the families in the lists now; the
    // top-level lists are emptied once written, so the caller may fill the next portion.
    void WriteRegistroC001();
    void WriteRegistroC990() { WriteRegistroEncerramento(); }

    DODA_EFD_CONTADOR(C100)
    DODA_EFD_CONTADOR(C101)
    DODA_EFD_CONTADOR(C105)
    DODA_EFD_CONTADOR(C110)
    DODA_EFD_CONTADOR(C111)
    DODA_EFD_CONTADOR(C112)
    DODA_EFD_CONTADOR(C113)
    DODA_EFD_CONTADOR(C114)
    DODA_EFD_CONTADOR(C115)
    DODA_EFD_CONTADOR(C116)
    DODA_EFD_CONTADOR(C120)
    DODA_EFD_CONTADOR(C130)
    DODA_EFD_CONTADOR(C140)
    DODA_EFD_CONTADOR(C141)
    DODA_EFD_CONTADOR(C160)
    DODA_EFD_CONTADOR(C165)
    DODA_EFD_CONTADOR(C170)
    DODA_EFD_CONTADOR(C171)
    DODA_EFD_CONTADOR(C172)
    DODA_EFD_CONTADOR(C173)
    DODA_EFD_CONTADOR(C174)
    DODA_EFD_CONTADOR(C175)
    DODA_EFD_CONTADOR(C176)
    DODA_EFD_CONTADOR(C177)
    DODA_EFD_CONTADOR(C178)
    DODA_EFD_CONTADOR(C179)
    DODA_EFD_CONTADOR(C180)
    DODA_EFD_CONTADOR(C181)
    DODA_EFD_CONTADOR(C185)
    DODA_EFD_CONTADOR(C186)
    DODA_EFD_CONTADOR(C190)
    DODA_EFD_CONTADOR(C191)
    DODA_EFD_CONTADOR(C195)
    DODA_EFD_CONTADOR(C197)
    DODA_EFD_CONTADOR(C300)
    DODA_EFD_CONTADOR(C310)
    DODA_EFD_CONTADOR(C320)
    DODA_EFD_CONTADOR(C321)
    DODA_EFD_CONTADOR(C330)
    DODA_EFD_CONTADOR(C350)
    DODA_EFD_CONTADOR(C370)
    DODA_EFD_CONTADOR(C380)
    DODA_EFD_CONTADOR(C390)
    DODA_EFD_CONTADOR(C400)
    DODA_EFD_CONTADOR(C405)
    DODA_EFD_CONTADOR(C410)
    DODA_EFD_CONTADOR(C420)
    DODA_EFD_CONTADOR(C425)
    DODA_EFD_CONTADOR(C430)
    DODA_EFD_CONTADOR(C460)
    DODA_EFD_CONTADOR(C465)
    DODA_EFD_CONTADOR(C470)
    DODA_EFD_CONTADOR(C480)
    DODA_EFD_CONTADOR(C490)
    DODA_EFD_CONTADOR(C495)
    DODA_EFD_CONTADOR(C500)
    DODA_EFD_CONTADOR(C510)
    DODA_EFD_CONTADOR(C590)
    DODA_EFD_CONTADOR(C591)
    DODA_EFD_CONTADOR(C595)
    DODA_EFD_CONTADOR(C597)
    DODA_EFD_CONTADOR(C600)
    DODA_EFD_CONTADOR(C601)
    DODA_EFD_CONTADOR(C610)
    DODA_EFD_CONTADOR(C690)
    DODA_EFD_CONTADOR(C700)
    DODA_EFD_CONTADOR(C790)
    DODA_EFD_CONTADOR(C791)
    DODA_EFD_CONTADOR(C800)
    DODA_EFD_CONTADOR(C810)
    DODA_EFD_CONTADOR(C850)
    DODA_EFD_CONTADOR(C855)
    DODA_EFD_CONTADOR(C857)
    DODA_EFD_CONTADOR(C860)
    DODA_EFD_CONTADOR(C870)
    DODA_EFD_CONTADOR(C890)
    DODA_EFD_CONTADOR(C895)
    DODA_EFD_CONTADOR(C897)

protected:
    virtual void WriteRegistroC170(TRegistroC100& pai, const TEFDContexto& c);

private:
    void WriteRegistroC100(const TEFDContexto& c);
    void WriteRegistroC300(const TEFDContexto& c);
    void WriteRegistroC400(const TEFDContexto& c);
    void WriteRegistroC495(const TEFDContexto& c);
    void WriteRegistroC500(const TEFDContexto& c);
    void WriteRegistroC600(const TEFDContexto& c);
    void WriteRegistroC700(const TEFDContexto& c);
    void WriteRegistroC800(const TEFDContexto& c);
    void WriteRegistroC860(const TEFDContexto& c);

    bool FRegistroC001Escrito = false;
    TEventsBloco_C FEventos;
    TChecksBloco_C FChecks;
};

} // namespace doda
