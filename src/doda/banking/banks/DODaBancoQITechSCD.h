#pragma once
// A bank layout: its constructor sets the bank's constants; an operation the bank does its own
// way is replaced in this unit.
#include "DODaBancoBradesco.h"

namespace doda {

class TDODaBancoQITechSCD : public TDODaBancoBradesco {
public:
    explicit TDODaBancoQITechSCD(TDODaBanco* AOwner);
};

} // namespace doda
