#include "doda/dfe/nfe/print/DANFeRLSimplificado.h"

#include "doda/dfe/nfe/DODaNFe.h"

namespace doda {

TfrlDANFeRLSimplificado::TfrlDANFeRLSimplificado()
{
    throw EDODaNFeException(QStringLiteral("TfrlDANFeRLSimplificado: layout ainda não construído"));
}

TfrlDANFeRLSimplificado::~TfrlDANFeRLSimplificado() = default;

} // namespace doda
