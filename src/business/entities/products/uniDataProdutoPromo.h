#pragma once
// The promotions: the case of table PRODUTOPROMO (screen definition "produtopromo.xml") with its
// computed list columns, the label printout of the listed promotions and the promotional price
// of the price checker. CaseProdutoPromo() is the global instance. User-interface thread only.
#include "case/libCaseForm.h"
#include "platform/base/Currency.h"

#include <functional>
#include <memory>

namespace ordavo {

class TCaseEmpresa;
class TCaseProduto;

class TCaseProdutoPromo : public TCaseForm {
public:
    explicit TCaseProdutoPromo(TCaseManager* manager = nullptr);
    ~TCaseProdutoPromo() override;
    void Start() override;

    std::unique_ptr<TCaseEmpresa> CaseEmpresaLookup;
    std::unique_ptr<TCaseProduto> CaseProdutoVenda;
    std::unique_ptr<TCaseProduto> CaseProdutoDesco;

    // The price to show for `preco` of the product: a valid promotion that sells and discounts
    // this same product changes it ("itemPercentual", "itemValor", "itemValorVenda"). Of several
    // valid ones the one ending soonest counts (then the lowest key), so every station agrees.
    platform::Currency GetPrecoPromo(const QString& produto, platform::Currency preco);

    // The label printout of the listed promotions ("RELETIQ"); default: nothing until the label
    // printer is built.
    static std::function<void(TCaseForm& caso)> Etiquetas;

private:
    void CalcFields();
    TCaseManager* FManager;
};

TCaseProdutoPromo& CaseProdutoPromo();

} // namespace ordavo
