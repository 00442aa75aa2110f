#pragma once
// Register records of block D (service documents, ICMS): the opening and closing records of the block's frame.
#include "doda/sped/efd/DODaEFDBlocos.h"

#include <cstdint>

namespace doda {

class TRegistroD001 : public TOpenBlocos {};

class TRegistroD990 {
public:
    std::int32_t QTD_LIN_D = 0;
};

} // namespace doda
