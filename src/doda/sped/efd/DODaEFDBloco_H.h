#pragma once
// Register records of block H (inventory): the opening and closing records of the block's frame.
#include "doda/sped/efd/DODaEFDBlocos.h"

#include <cstdint>

namespace doda {

class TRegistroH001 : public TOpenBlocos {};

class TRegistroH990 {
public:
    std::int32_t QTD_LIN_H = 0;
};

} // namespace doda
