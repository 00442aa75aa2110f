#include "doda/dfe/nfe/print/NFeDAInutRLRetrato.h"

#include "doda/dfe/nfe/DODaNFe.h"

namespace doda {

TfrmNFeDAInutRLRetrato::TfrmNFeDAInutRLRetrato()
{
    throw EDODaNFeException(QStringLiteral("TfrmNFeDAInutRLRetrato: layout ainda não construído"));
}

TfrmNFeDAInutRLRetrato::~TfrmNFeDAInutRLRetrato() = default;

} // namespace doda
