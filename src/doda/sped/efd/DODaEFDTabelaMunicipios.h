#pragma once
// The municipality table of the SPED Fiscal checks.
#include <cstdint>

namespace doda {

// True when the code is one of the table's entries (a municipality or 9999999 for abroad).
bool MunicipioNaTabela(std::int32_t codigo);
// Number of entries of the table.
int MunicipiosNaTabela();

} // namespace doda
