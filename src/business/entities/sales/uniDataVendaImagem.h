#pragma once
// The pictures attached to a sale: the case of table VENDAIMAGEM (screen definition
// "vendaimagem.xml"), the sub-case "IMAGEM" of a sale.
// CaseVendaImagem() is the global instance; each master owns its own. User-interface thread only.
#include "case/libCaseForm.h"

#include <memory>

namespace ordavo {

class TCaseVendaImagem : public TCaseForm {
public:
    explicit TCaseVendaImagem(TCaseManager* manager = nullptr);
    void Start() override;

private:
    TCaseManager* FManager;
};

TCaseVendaImagem& CaseVendaImagem();

} // namespace ordavo
