#pragma once
// The totals of a till shift: the case of table PDVTOTAL (screen definition "pdvtotal.xml"), one
// row per line of the shift's closing statement, rewritten as a whole by SP_PDVATUALIZA.
// CasePDVTotal() is the global instance; the shifts' case makes private ones. User-interface
// thread only.
#include "case/libCaseForm.h"

namespace ordavo {

class TCasePDVTotal : public TCaseForm {
public:
    explicit TCasePDVTotal(TCaseManager* manager = nullptr);
    void Start() override;

private:
    TCaseManager* FManager;
};

TCasePDVTotal& CasePDVTotal();

} // namespace ordavo
