#pragma once
// The categories of the touch screen: the case of table PRODUTOTOQUECATEG (screen definition
// "produtotoquecateg.xml"). CaseProdutoToqueCateg() is the global instance; other modules create their
// own. User-interface thread only.
#include "case/libCaseForm.h"

namespace ordavo {

class TCaseProdutoToqueCateg : public TCaseForm {
public:
    // The case over `manager`; none: the data module's database manager.
    explicit TCaseProdutoToqueCateg(TCaseManager* manager = nullptr);
    void Start() override;

private:
    TCaseManager* FManager;
};

TCaseProdutoToqueCateg& CaseProdutoToqueCateg();

} // namespace ordavo
