#pragma once
// A bank layout: its constructor sets the bank's constants; an operation the bank does its own
// way is replaced in this unit.
#include "DODaBancoBradesco.h"

namespace doda {

class TDODaBancoBocomBBM : public TDODaBancoBradesco {
public:
    explicit TDODaBancoBocomBBM(TDODaBanco* AOwner);
};

} // namespace doda
