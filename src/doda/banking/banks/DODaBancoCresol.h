#pragma once
// A bank layout: its constructor sets the bank's constants; an operation the bank does its own
// way is replaced in this unit.
#include "DODaBancoCresolSCRS.h"

namespace doda {

class TDODaBancoCresol : public TDODaBancoCresolSCRS {
public:
    explicit TDODaBancoCresol(TDODaBanco* AOwner);
};

} // namespace doda
