#pragma once
// A bank layout: its constructor sets the bank's constants; an operation the bank does its own
// way is replaced in this unit.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoSisprime : public TDODaBancoClass {
public:
    explicit TDODaBancoSisprime(TDODaBanco* AOwner);
};

} // namespace doda
