#pragma once
// Register records of block B (service tax, ISS): the opening and closing records of the block's frame.
#include "doda/sped/efd/DODaEFDBlocos.h"

#include <cstdint>

namespace doda {

class TRegistroB001 : public TOpenBlocos {};

class TRegistroB990 {
public:
    std::int32_t QTD_LIN_B = 0;
};

} // namespace doda
