#pragma once
// A bank layout: its constructor sets the bank's constants; an operation the bank does its own
// way is replaced in this unit.
#include "DODaBancoUnicredRS.h"

namespace doda {

class TDODaBancoUnicredES : public TDODaBancoUnicredRS {
public:
    explicit TDODaBancoUnicredES(TDODaBanco* AOwner);
};

} // namespace doda
