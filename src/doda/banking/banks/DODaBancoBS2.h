#pragma once
// A bank layout: its constructor sets the bank's constants; an operation the bank does its own
// way is replaced in this unit.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoBS2 : public TDODaBancoClass {
public:
    explicit TDODaBancoBS2(TDODaBanco* AOwner);
};

} // namespace doda
