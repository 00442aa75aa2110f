#pragma once
// Register records of block K (production and stock control): the opening and closing records of the block's frame.
#include "doda/sped/efd/DODaEFDBlocos.h"

#include <cstdint>

namespace doda {

class TRegistroK001 : public TOpenBlocos {};

class TRegistroK990 {
public:
    std::int32_t QTD_LIN_K = 0;
};

} // namespace doda
