#pragma once
// Register records of block C (goods documents, ICMS/IPI): the opening and closing records of the block's frame.
#include "doda/sped/efd/DODaEFDBlocos.h"

#include <cstdint>

namespace doda {

class TRegistroC001 : public TOpenBlocos {};

class TRegistroC990 {
public:
    std::int32_t QTD_LIN_C = 0;
};

} // namespace doda
