#pragma once
// The messages sent to customers: the case of table PESSOAMENSAGEM (screen definition "pessoamensagem.xml").
// CasePessoaMensagem() is the global instance; other modules may create their own. User-interface thread
// only.
#include "case/libCaseForm.h"

namespace ordavo {

class TCasePessoaMensagem : public TCaseForm {
public:
    // The case over `manager`; none: the data module's database manager.
    explicit TCasePessoaMensagem(TCaseManager* manager = nullptr);
    void Start() override;

private:
    TCaseManager* FManager;
};

// The global instance (created on first use, lives for the whole run).
TCasePessoaMensagem& CasePessoaMensagem();

} // namespace ordavo
