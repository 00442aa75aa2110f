#pragma once
// The drawer movements of a till shift: the case of table PDVGAVETA (screen definition
// "pdvgaveta.xml"), money put into the drawer (a supply, "SUPRIMENTO") or taken out (a
// withdrawal, "SANGRIA"), each with its receipt and the drawer opened.
// CasePDVGaveta() is the global instance. User-interface thread only.
#include "case/libCaseForm.h"

#include <memory>

namespace ordavo {

class TCaseFormaPaga;

// The refusal of a movement saved while no shift is open.
extern const QString kPDVGavetaSemPDV;

class TCasePDVGaveta : public TCaseForm {
public:
    explicit TCasePDVGaveta(TCaseManager* manager = nullptr);
    ~TCasePDVGaveta() override;
    void Start() override;

    std::unique_ptr<TCaseFormaPaga> FormaPaga;
    // The receipt of the current movement (`automatico`: after a save, under the print decision).
    void Imprimir(bool automatico);

private:
    void TrataEvento(const QString& name, TCaseEventCode code, int phase);
    TCaseManager* FManager;
};

TCasePDVGaveta& CasePDVGaveta();

} // namespace ordavo
