#pragma once
// Starts with the settings of its parent layout; bank operations of its own come later.
#include "DODaBancoBradesco.h"

namespace doda {

class TDODaBancoPetraBradesco : public TDODaBancoBradesco {
public:
    using TDODaBancoBradesco::TDODaBancoBradesco;
};

} // namespace doda
