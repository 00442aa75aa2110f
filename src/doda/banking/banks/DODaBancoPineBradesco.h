#pragma once
// A bank layout: its constructor sets the bank's constants; an operation the bank does its own
// way is replaced in this unit.
#include "DODaBancoPine.h"

namespace doda {

class TDODaBancoPineBradesco : public TDODaBancoPine {
public:
    explicit TDODaBancoPineBradesco(TDODaBanco* AOwner);
};

} // namespace doda
