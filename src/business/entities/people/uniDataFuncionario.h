#pragma once
// The employees as a look-up: the case of table FUNCIONARIO (screen definition "funcionario.xml") with the
// generic behaviour only; the employee rules, schedules and documents come with the employee module.
// CaseFuncionario() is the global instance; other modules may create their own. User-interface thread only.
#include "case/libCaseForm.h"

namespace ordavo {

class TCaseFuncionario : public TCaseForm {
public:
    // The case over `manager`; none: the data module's database manager.
    explicit TCaseFuncionario(TCaseManager* manager = nullptr);
    void Start() override;

private:
    TCaseManager* FManager;
};

// The global instance (created on first use, lives for the whole run).
TCaseFuncionario& CaseFuncionario();

} // namespace ordavo
