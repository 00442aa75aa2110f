#pragma once
// The card (TEF) and Pix transactions behind payment rows (table PAGAMENTODIGITAL): one row per
// completed transaction. Modules that store payment rows call the global case after a row is
// posted (to charge it when its form is a card or Pix form, linking the row by PAD_UUID) and before
// a row is deleted (to cancel the linked transaction).
#include "case/libCaseForm.h"

#include <QString>

#include <memory>

namespace ordavo {

class TCaseFormaPaga;
class TTefIntegra;

class TCasePagamentoDigital : public TCaseForm {
public:
    explicit TCasePagamentoDigital(TCaseManager* manager = nullptr);
    ~TCasePagamentoDigital() override;
    void Start() override;

    std::unique_ptr<TCaseFormaPaga> CaseFormaPagaLookup;

    // 1 card (TEF), 2 Pix, 0 neither; positions the global payment-form case on the form.
    int GetTipoPagamento(const QString& forma);
    bool Pagamento(const QString& registro, const QString& forma, const QString& pessoa, const QString& historico,
                   double valor, QString& chave);
    // Flags: 1 deletes the module's row when the payment fails; 2 makes the payment's NFC-e.
    bool PagamentoAfterPost(TCaseForm& modulo, const QString& campoForma, const QString& campoChave,
                            const QString& campoValor, const QString& pessoa, const QString& historico, int flags);
    bool CancelamentoBeforeDelete(TCaseForm& modulo, const QString& campoForma, const QString& campoChave);
    bool Cancelamento(const QString& chave);
    void Reimpressao(const QString& chave, bool viaCliente);

    bool PagamentoTEF(const QString& pessoa, const QString& historico, double valor);
    bool CancelamentoTEF();
    void ReimpressaoTEF(bool viaCliente);

private:
    void TrataEvento(const QString& name, TCaseEventCode code, int phase);
    std::unique_ptr<TTefIntegra> NovaIntegracao();
    TCaseManager* FManager = nullptr;
};

TCasePagamentoDigital& CasePagamentoDigital();

// What a module asks when the cancellation of a row's transaction did not go through.
extern const QString kPagamentoDigitalExcluirMesmoAssim;

} // namespace ordavo
