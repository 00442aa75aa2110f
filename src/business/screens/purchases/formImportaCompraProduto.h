#pragma once
// The purchase import item dialog ("Alterar Produto"): edits the current row of the import list
// of TfrProdutoCompraImporta — the registered product it becomes (or none, to create one), its
// description, unit, codes, package quantity, quantity and unit values, and by business segment
// its fiscal values and serial numbers — keeping the row's derived columns in step through the
// screen's list operations. Confirming posts the row; cancelling drops its changes.
#include "ui/libForms.h"

#include <memory>

namespace platform::data {
class TSQLQuery;
}

namespace ordavo {

class TOvMemoryDataset;
class TfrProdutoCompraImporta;

class TFormImportaCompraProduto : public TFormPadrao {
public:
    TFormImportaCompraProduto();
    ~TFormImportaCompraProduto() override;

    TfrProdutoCompraImporta* Owner = nullptr;

    // Edits the list's current row.
    void Execute(TOvMemoryDataset& lista);
    void CreateControls() override;
    void Confirmed() override;
    void Canceled() override;

    void ProdutoSelecionado();
    void ProdutoClick();
    void AtualizaValores();
    void RecalculaTotal();

private:
    TOvMemoryDataset* FLista = nullptr;
    std::unique_ptr<platform::data::TSQLQuery> FProdutos;
};

} // namespace ordavo
