#pragma once
// The comanda blocks: the case of table COMANDABLOQUEIO (screen definition
// "comandabloqueio.xml"); a number is blocked while at least one row holds it.
// CaseComandaBloqueio() is the global instance. User-interface thread only.
#include "case/libCaseForm.h"

namespace ordavo {

class TCaseComandaBloqueio : public TCaseForm {
public:
    explicit TCaseComandaBloqueio(TCaseManager* manager = nullptr);
    void Start() override;

    // True when the number is blocked; the message then describes the first block loaded.
    // Otherwise the message is left as it was.
    bool ComandaBloqueada(int numero, QString& mensagem);

private:
    TCaseManager* FManager;
};

TCaseComandaBloqueio& CaseComandaBloqueio();

} // namespace ordavo
