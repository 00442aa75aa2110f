#include "doda/dfe/nfe/print/DODaNFeDANFCeFortesFr.h"

#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/print/DODaNFeDANFCeFortes.h"

namespace doda {

TDODaNFeDANFCeFortesFr::TDODaNFeDANFCeFortesFr(TDODaNFeDANFCeFortes& componente) : FComponente(componente)
{
    throw EDODaNFeException(QStringLiteral("TDODaNFeDANFCeFortesFr: layout do DANFCe ainda não construído"));
}

TDODaNFeDANFCeFortesFr::~TDODaNFeDANFCeFortesFr() = default;

} // namespace doda
