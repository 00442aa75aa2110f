#pragma once
// The till's cancellation log: the case of table PDVCANCELA (screen definition
// "pdvcancela.xml"), one row per comanda or item cancelled at the till, and its receipt.
// CasePDVCancela() is the global instance. User-interface thread only.
#include "case/libCaseForm.h"

#include <memory>

namespace ordavo {

class TCaseFuncionario;
class TCaseUsuario;

class TCasePDVCancela : public TCaseForm {
public:
    explicit TCasePDVCancela(TCaseManager* manager = nullptr);
    ~TCasePDVCancela() override;
    void Start() override;

    std::unique_ptr<TCaseFuncionario> Funcionario;
    std::unique_ptr<TCaseUsuario> Usuario;
    void ImprimeCancelamento(bool automatico);

private:
    void TrataEvento(const QString& name, TCaseEventCode code, int phase);
    TCaseManager* FManager;
};

TCasePDVCancela& CasePDVCancela();

} // namespace ordavo
