#pragma once
// Register records of block G (CIAP credit of fixed assets): the opening and closing records of the block's frame.
#include "doda/sped/efd/DODaEFDBlocos.h"

#include <cstdint>

namespace doda {

class TRegistroG001 : public TOpenBlocos {};

class TRegistroG990 {
public:
    std::int32_t QTD_LIN_G = 0;
};

} // namespace doda
