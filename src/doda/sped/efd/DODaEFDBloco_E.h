#pragma once
// Register records of block E (ICMS and IPI assessment): the opening and closing records of the block's frame.
#include "doda/sped/efd/DODaEFDBlocos.h"

#include <cstdint>

namespace doda {

class TRegistroE001 : public TOpenBlocos {};

class TRegistroE990 {
public:
    std::int32_t QTD_LIN_E = 0;
};

} // namespace doda
