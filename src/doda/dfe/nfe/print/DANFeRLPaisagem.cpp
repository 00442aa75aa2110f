#include "doda/dfe/nfe/print/DANFeRLPaisagem.h"

#include "doda/dfe/nfe/DODaNFe.h"

namespace doda {

TfrlDANFeRLPaisagem::TfrlDANFeRLPaisagem()
{
    throw EDODaNFeException(QStringLiteral("TfrlDANFeRLPaisagem: layout do DANFE ainda não construído"));
}

TfrlDANFeRLPaisagem::~TfrlDANFeRLPaisagem() = default;

} // namespace doda
