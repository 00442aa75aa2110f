#include "doda/dfe/nfe/print/DANFeEventoRLRetrato.h"

#include "doda/dfe/nfe/DODaNFe.h"

namespace doda {

TfrlDANFeEventoRLRetrato::TfrlDANFeEventoRLRetrato()
{
    throw EDODaNFeException(QStringLiteral("TfrlDANFeEventoRLRetrato: layout ainda não construído"));
}

TfrlDANFeEventoRLRetrato::~TfrlDANFeEventoRLRetrato() = default;

} // namespace doda
