#pragma once
// TfrlDANFeRLEtiqueta: the label DANFE (key, issuer, general data, recipient, additional data).
#include "doda/dfe/nfe/print/DANFeRL.h"

namespace doda {

class TfrlDANFeRLEtiqueta : public TfrlDANFeRL {
public:
    TfrlDANFeRLEtiqueta();
    ~TfrlDANFeRLEtiqueta() override;
};

} // namespace doda
