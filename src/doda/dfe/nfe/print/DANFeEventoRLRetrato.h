#pragma once
// TfrlDANFeEventoRLRetrato: the A4 print of an NF-e event (correction letter, cancellation, EPEC...).
#include "doda/dfe/nfe/print/DANFeEventoRL.h"

namespace doda {

class TfrlDANFeEventoRLRetrato : public TfrlDANFeEventoRL {
public:
    TfrlDANFeEventoRLRetrato();
    ~TfrlDANFeEventoRLRetrato() override;
};

} // namespace doda
