#pragma once
// The employees as a look-up: the case of table FUNCIONARIO (screen definition "funcionario.xml") with the
// generic behaviour only; the employee rules, schedules and documents come with the employee module.
// CaseFuncionario() is the global instance; other modules may create their own. User-interface thread only.
#include "case/libCaseForm.h"

#include <memory>

namespace ordavo {

class TMemoryLookup;

class TCaseFuncionario : public TCaseForm {
public:
    // The case over `manager`; none: the data module's database manager.
    explicit TCaseFuncionario(TCaseManager* manager = nullptr);
    ~TCaseFuncionario() override;
    void Start() override;

    // The active employees (key FUN_UUID, shown FUN_NOME) as a stand-alone chooser; freed by
    // DestroyMemoryLookup or with the case. None when the list cannot be read.
    TMemoryLookup* CreateMemoryLookup();
    void DestroyMemoryLookup();

private:
    TCaseManager* FManager;
    std::unique_ptr<TMemoryLookup> FMemoryLookup;
};

// The global instance (created on first use, lives for the whole run).
TCaseFuncionario& CaseFuncionario();

} // namespace ordavo
