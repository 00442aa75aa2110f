#include "doda/dfe/nfe/print/DODaNFeDANFCeFortes.h"

#include "doda/dfe/nfe/DODaNFe.h"

namespace doda {

TDODaNFeDANFCeFortes::TDODaNFeDANFCeFortes() = default;
TDODaNFeDANFCeFortes::~TDODaNFeDANFCeFortes() = default;

void TDODaNFeDANFCeFortes::ImprimirDANFE(TNFe*)
{
    throw EDODaNFeException(QStringLiteral("TDODaNFeDANFCeFortes: impressão do DANFCe ainda não construída"));
}

void TDODaNFeDANFCeFortes::ImprimirDANFEPDF(TNFe*)
{
    throw EDODaNFeException(QStringLiteral("TDODaNFeDANFCeFortes: impressão do DANFCe ainda não construída"));
}

} // namespace doda
