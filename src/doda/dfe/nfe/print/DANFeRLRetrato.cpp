#include "doda/dfe/nfe/print/DANFeRLRetrato.h"

#include "doda/dfe/nfe/DODaNFe.h"

namespace doda {

TfrlDANFeRLRetrato::TfrlDANFeRLRetrato()
{
    throw EDODaNFeException(QStringLiteral("TfrlDANFeRLRetrato: layout do DANFE ainda não construído"));
}

TfrlDANFeRLRetrato::~TfrlDANFeRLRetrato() = default;

} // namespace doda
