#pragma once
// The batches of a product: the case of table PRODUTOLOTE (screen definition "produtolote.xml").
// CaseProdutoLote() is the global instance. User-interface thread only.
#include "case/libCaseForm.h"

#include <memory>

namespace ordavo {

class TCaseEmpresa;
class TCaseProduto;

class TCaseProdutoLote : public TCaseForm {
public:
    explicit TCaseProdutoLote(TCaseManager* manager = nullptr);
    ~TCaseProdutoLote() override;
    void Start() override;

    std::unique_ptr<TCaseEmpresa> CaseEmpresaLookup;
    std::unique_ptr<TCaseProduto> CaseProdutoLookup;

private:
    TCaseManager* FManager;
};

TCaseProdutoLote& CaseProdutoLote();

} // namespace ordavo
