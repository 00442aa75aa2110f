#include "doda/dfe/nfe/print/NFeDAInutRL.h"

#include "doda/dfe/nfe/DODaNFe.h"

namespace doda {

TfrmNFeDAInutRL::TfrmNFeDAInutRL() : RLNFeInut(std::make_unique<platform::report::TReport>()) {}

TfrmNFeDAInutRL::~TfrmNFeDAInutRL() = default;

void TfrmNFeDAInutRL::Imprimir(const TFabrica&, TDODaNFeDANFeRL&, TinutNFe&, TNFe*)
{
    throw EDODaNFeException(QStringLiteral("TfrmNFeDAInutRL.Imprimir ainda não construído"));
}

void TfrmNFeDAInutRL::SalvarPDF(const TFabrica&, TDODaNFeDANFeRL&, TinutNFe&, TNFe*, const QString&)
{
    throw EDODaNFeException(QStringLiteral("TfrmNFeDAInutRL.SalvarPDF ainda não construído"));
}

void TfrmNFeDAInutRL::SalvarPDF(const TFabrica&, TDODaNFeDANFeRL&, TinutNFe&, TNFe*, QIODevice&)
{
    throw EDODaNFeException(QStringLiteral("TfrmNFeDAInutRL.SalvarPDF ainda não construído"));
}

} // namespace doda
