#pragma once
// The barcodes of a product: the case of table PRODUTOGTIN (screen definition "produtogtin.xml"),
// a sub-record of the product, with the two look-ups of the barcode row recorded on a sale line.
// CaseProdutoGTIN() is the global instance; other modules create their own. Both look-ups leave
// the instance's dataset open on the filter they used. User-interface thread only.
#include "case/libCaseForm.h"

namespace ordavo {

class TCaseProdutoGTIN : public TCaseForm {
public:
    explicit TCaseProdutoGTIN(TCaseManager* manager = nullptr);
    void Start() override;

    // PRG_UUID of the product's newest barcode row; empty when it has none.
    QString GetGTINForVenda(const QString& produto);
    // PRG_UUID of the product's oldest barcode row whose PRG_GTINCOM or PRG_CODIGO is `codigo`;
    // empty when none (another product's code never matches).
    QString GetGTINForVenda(const QString& produto, const QString& codigo);

private:
    TCaseManager* FManager;
};

TCaseProdutoGTIN& CaseProdutoGTIN();

} // namespace ordavo
