#pragma once
// A bank layout: its constructor sets the bank's constants; an operation the bank does its own
// way is replaced in this unit.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoDaycoval : public TDODaBancoClass {
public:
    explicit TDODaBancoDaycoval(TDODaBanco* AOwner);
};

} // namespace doda
