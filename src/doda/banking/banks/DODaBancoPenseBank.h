#pragma once
// A bank layout: its constructor sets the bank's constants; an operation the bank does its own
// way is replaced in this unit.
#include "DODaBancoBrasil.h"

namespace doda {

class TDODaBancoPenseBank : public TDODaBancoBrasil {
public:
    explicit TDODaBancoPenseBank(TDODaBanco* AOwner);
};

} // namespace doda
