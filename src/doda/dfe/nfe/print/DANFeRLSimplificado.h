#pragma once
// TfrlDANFeRLSimplificado: the narrow one-column simplified DANFE, and its label variant without items.
#include "doda/dfe/nfe/print/DANFeRL.h"

namespace doda {

class TfrlDANFeRLSimplificado : public TfrlDANFeRL {
public:
    TfrlDANFeRLSimplificado();
    ~TfrlDANFeRLSimplificado() override;
};

} // namespace doda
