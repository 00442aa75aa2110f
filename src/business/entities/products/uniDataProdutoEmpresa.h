#pragma once
// The stock and data of a product per company: the case of table PRODUTOEMPRESA (screen definition
// "produtoempresa.xml"), a sub-record of the product. CaseProdutoEmpresa() is the global instance;
// other modules create their own. User-interface thread only.
#include "case/libCaseForm.h"

namespace ordavo {

class TCaseProdutoEmpresa : public TCaseForm {
public:
    // The case over `manager`; none: the data module's database manager.
    explicit TCaseProdutoEmpresa(TCaseManager* manager = nullptr);
    void Start() override;

private:
    TCaseManager* FManager;
};

TCaseProdutoEmpresa& CaseProdutoEmpresa();

} // namespace ordavo
