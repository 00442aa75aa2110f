#pragma once
// Register records of block 1 (other information): the opening and closing records of the block's frame.
#include "doda/sped/efd/DODaEFDBlocos.h"

#include <cstdint>

namespace doda {

class TRegistro1001 : public TOpenBlocos {};

class TRegistro1990 {
public:
    std::int32_t QTD_LIN_1 = 0;
};

} // namespace doda
