#pragma once
// The extra costs of a sale: the case of table VENDACUSTO (screen definition "vendacusto.xml"),
// the sub-case "CUSTO" of a sale, with the payment form and the supplier of each cost.
// CaseVendaCusto() is the global instance; each master owns its own. User-interface thread only.
#include "case/libCaseForm.h"

#include <memory>

namespace ordavo {

class TCaseFormaPaga;
class TCasePessoa;

class TCaseVendaCusto : public TCaseForm {
public:
    explicit TCaseVendaCusto(TCaseManager* manager = nullptr);
    ~TCaseVendaCusto() override;
    void Start() override;

    std::unique_ptr<TCaseFormaPaga> CaseFormaPagaLookup;
    std::unique_ptr<TCasePessoa> CasePessoaLookup;

private:
    TCaseManager* FManager;
};

TCaseVendaCusto& CaseVendaCusto();

} // namespace ordavo
