#pragma once
// TfrlDANFeRLSimplificado: the narrow one-column simplified DANFE (302 pixels wide), and its label
// variant without the item list when the component's Etiqueta is set: key barcode and protocol,
// issuer, general data, recipient with the status message, items, totals, invoice and up to 15
// instalments, tax approximation and additional information.
#include "doda/dfe/nfe/print/DANFeRL.h"

namespace doda {

class TfrlDANFeRLSimplificado : public TfrlDANFeRL {
public:
    TfrlDANFeRLSimplificado();
    ~TfrlDANFeRLSimplificado() override;

    // Rows filled in the instalment band (at most 15).
    int PreencherDuplicatas();

private:
    struct TControles;
    std::unique_ptr<TControles> c;
    std::unique_ptr<platform::report::TReportCountDataSource> FItens;
    int FItem = 0;

    void ConfigurarLayout();
    void ConfigurarFatura();
    void ConfigurarDuplicatas();
    QString MontarDescricaoItem() const;
};

} // namespace doda
