#pragma once
// TfrlDANFeRLEtiqueta: the label DANFE (302 pixels wide): key barcode and protocol, issuer with
// logo and general data, recipient with the status message, additional information.
#include "doda/dfe/nfe/print/DANFeRL.h"

namespace doda {

class TfrlDANFeRLEtiqueta : public TfrlDANFeRL {
public:
    TfrlDANFeRLEtiqueta();
    ~TfrlDANFeRLEtiqueta() override;

    int ItemAtual = 0;

private:
    struct TControles;
    std::unique_ptr<TControles> c;
};

} // namespace doda
