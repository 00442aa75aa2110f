#pragma once
// The payment rows of a sale: the case of table VENDAFORMA (screen definition "vendaforma.xml").
// As the sub-case "FORMA" of a sale case it reads the sale from its master; the global instance
// reads CaseVenda(). It keeps the sale's change total, suggests the amount due on a new row, locks
// the rows of a card or Pix transaction and checks each row with the database's payment check.
// User-interface thread only.
#include "case/libCaseForm.h"

#include <QString>
#include <memory>

namespace ordavo {

class TCaseFormaPaga;
class TCaseVenda;

class TCaseVendaForma : public TCaseForm {
public:
    explicit TCaseVendaForma(TCaseManager* manager = nullptr);
    ~TCaseVendaForma() override;
    void Start() override;

    std::unique_ptr<TCaseFormaPaga> CaseFormaPagaLookup;

    // VEN_TROCO of the master sale (in edit; not posted) from its rows.
    void AjustaTrocoTotal();
    // Card-transaction operations on the sale's payments: 0 cancel, 1 and 2 reprint.
    void OperacaoTEF(int operacao);
    // The form needs a card or Pix transaction (FOR_TEF_TIPOPAGAMENTO other than "itemSemTef" or
    // FOR_PIX_PSP other than "ppSemPix").
    static bool FormaPrecisaTransacao(TCaseManager& manager, const QString& forma);

private:
    TCaseVenda& Venda();
    void TrataEvento(const QString& name, TCaseEventCode code, int phase);
    TCaseManager* FManager;
};

TCaseVendaForma& CaseVendaForma();

} // namespace ordavo
