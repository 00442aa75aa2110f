#pragma once
// The components of a sale item: the case of table VENDAITEMSUB (screen definition
// "vendaitemsub.xml"), the sub-case "ITEMSUB" of a sale item; their costs show only where the
// settings show sale costs.
// CaseVendaItemSub() is the global instance; each master owns its own. User-interface thread only.
#include "case/libCaseForm.h"

#include <memory>

namespace ordavo {

class TCaseProduto;

class TCaseVendaItemSub : public TCaseForm {
public:
    explicit TCaseVendaItemSub(TCaseManager* manager = nullptr);
    ~TCaseVendaItemSub() override;
    void Start() override;

    std::unique_ptr<TCaseProduto> CaseProdutoLookup;

private:
    TCaseManager* FManager;
};

TCaseVendaItemSub& CaseVendaItemSub();

} // namespace ordavo
