#pragma once
// The stock adjustments: the case of table PRODUTOACERTO (screen definition "produtoacerto.xml").
// The database turns each row into a stock movement. A row saved with cost 0, or whose product
// changed in this edit, takes the product's cost; a typed cost otherwise stays.
// CaseProdutoAcerto() is the global instance. User-interface thread only.
#include "case/libCaseForm.h"

#include <memory>

namespace ordavo {

class TCaseEmpresa;
class TCaseProduto;

class TCaseProdutoAcerto : public TCaseForm {
public:
    explicit TCaseProdutoAcerto(TCaseManager* manager = nullptr);
    ~TCaseProdutoAcerto() override;
    void Start() override;

    std::unique_ptr<TCaseEmpresa> CaseEmpresaLookup;
    std::unique_ptr<TCaseProduto> CaseProdutoLookup;

private:
    TCaseManager* FManager;
};

TCaseProdutoAcerto& CaseProdutoAcerto();

} // namespace ordavo
