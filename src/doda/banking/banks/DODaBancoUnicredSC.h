#pragma once
// A bank layout: its constructor sets the bank's constants; an operation the bank does its own
// way is replaced in this unit.
#include "DODaBancoUnicredRS.h"

namespace doda {

class TDODaBancoUnicredSC : public TDODaBancoUnicredRS {
public:
    explicit TDODaBancoUnicredSC(TDODaBanco* AOwner);
};

} // namespace doda
