#pragma once
// A bank layout: its constructor sets the bank's constants; an operation the bank does its own
// way is replaced in this unit.
#include "DODaBancoItau.h"

namespace doda {

class TDODaBancoSofisaItau : public TDODaBancoItau {
public:
    explicit TDODaBancoSofisaItau(TDODaBanco* AOwner);
};

} // namespace doda
