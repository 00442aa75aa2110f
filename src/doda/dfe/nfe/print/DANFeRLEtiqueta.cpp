#include "doda/dfe/nfe/print/DANFeRLEtiqueta.h"

#include "doda/dfe/nfe/DODaNFe.h"

namespace doda {

TfrlDANFeRLEtiqueta::TfrlDANFeRLEtiqueta()
{
    throw EDODaNFeException(QStringLiteral("TfrlDANFeRLEtiqueta: layout ainda não construído"));
}

TfrlDANFeRLEtiqueta::~TfrlDANFeRLEtiqueta() = default;

} // namespace doda
