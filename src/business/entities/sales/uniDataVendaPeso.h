#pragma once
// The weight-control rows of a self-checkout sale: the case of table VENDAPESO (screen definition
// "vendapeso.xml"), the sub-case "PESO" of a sale.
// CaseVendaPeso() is the global instance; each master owns its own. User-interface thread only.
#include "case/libCaseForm.h"

#include <memory>

namespace ordavo {

class TCaseVendaPeso : public TCaseForm {
public:
    explicit TCaseVendaPeso(TCaseManager* manager = nullptr);
    void Start() override;

private:
    TCaseManager* FManager;
};

TCaseVendaPeso& CaseVendaPeso();

} // namespace ordavo
