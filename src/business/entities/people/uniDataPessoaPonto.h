#pragma once
// The loyalty-point movements of the customers: the case of table PESSOAPONTO (screen definition
// "pessoaponto.xml").
// CasePessoaPonto() is the global instance; other modules may create their own. User-interface thread only.
#include "case/libCaseForm.h"

namespace ordavo {

class TCasePessoaPonto : public TCaseForm {
public:
    // The case over `manager`; none: the data module's database manager.
    explicit TCasePessoaPonto(TCaseManager* manager = nullptr);
    void Start() override;

private:
    TCaseManager* FManager;
};

// The global instance (created on first use, lives for the whole run).
TCasePessoaPonto& CasePessoaPonto();

} // namespace ordavo
