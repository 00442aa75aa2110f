#pragma once
// Writer of block K (production and stock control): K001, K010, the K100 family and K990. Its
// checks raise: a failed one ends the generation.
#include "doda/sped/efd/DODaEFDBlocoFrame.h"
#include "doda/sped/efd/DODaEFDBloco_K.h"

namespace doda {

class TBloco_K : public TBlocoFrame<TRegistroK001, TRegistroK990, &TRegistroK990::QTD_LIN_K, 'K'> {
public:
    void WriteBloco() override { WriteRegistroK001(); }

    TRegistroK001* RegistroK001() const { return RegistroAbertura(); }
    TRegistroK990* RegistroK990() const { return RegistroEncerramento(); }

    TRegistroK100* RegistroK100New() { return RegistroK001()->RegistroK100()->New(); }
    // Under the last K100 (K235: under the last K230 of the last K100); raise when there is none.
    TRegistroK200* RegistroK200New();
    TRegistroK230* RegistroK230New();
    TRegistroK235* RegistroK235New();

    // K010 exists from layout 1.16.
    bool RegistroK010Devido() const;
    // From layout 1.17 a taxpayer that keeps a layout other than the complete one leaves out
    // K210, K215, K235, K255, K260, K265, K275, K292 and K302.
    bool LeiauteReduzido() const;

    void WriteRegistroK001();
    void WriteRegistroK990() { WriteRegistroEncerramento(); }

    DODA_EFD_CONTADOR(K100)
    DODA_EFD_CONTADOR(K200)
    DODA_EFD_CONTADOR(K210)
    DODA_EFD_CONTADOR(K215)
    DODA_EFD_CONTADOR(K220)
    DODA_EFD_CONTADOR(K230)
    DODA_EFD_CONTADOR(K235)
    DODA_EFD_CONTADOR(K250)
    DODA_EFD_CONTADOR(K255)
    DODA_EFD_CONTADOR(K260)
    DODA_EFD_CONTADOR(K265)
    DODA_EFD_CONTADOR(K270)
    DODA_EFD_CONTADOR(K275)
    DODA_EFD_CONTADOR(K280)
    DODA_EFD_CONTADOR(K290)
    DODA_EFD_CONTADOR(K291)
    DODA_EFD_CONTADOR(K292)
    DODA_EFD_CONTADOR(K300)
    DODA_EFD_CONTADOR(K301)
    DODA_EFD_CONTADOR(K302)

private:
    void WriteRegistroK100(const TEFDContexto& c);
};

} // namespace doda
