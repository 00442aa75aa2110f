#include "doda/dfe/nfe/print/DANFeEventoRL.h"

#include "doda/dfe/nfe/DODaNFe.h"

namespace doda {

TfrlDANFeEventoRL::TfrlDANFeEventoRL() : RLEvento(std::make_unique<platform::report::TReport>()) {}

TfrlDANFeEventoRL::~TfrlDANFeEventoRL() = default;

void TfrlDANFeEventoRL::Imprimir(const TFabrica&, TDODaNFeDANFeRL&, TInfEventoCollectionItem&, TNFe*)
{
    throw EDODaNFeException(QStringLiteral("TfrlDANFeEventoRL.Imprimir ainda não construído"));
}

void TfrlDANFeEventoRL::SalvarPDF(const TFabrica&, TDODaNFeDANFeRL&, TInfEventoCollectionItem&, TNFe*, const QString&)
{
    throw EDODaNFeException(QStringLiteral("TfrlDANFeEventoRL.SalvarPDF ainda não construído"));
}

void TfrlDANFeEventoRL::SalvarPDF(const TFabrica&, TDODaNFeDANFeRL&, TInfEventoCollectionItem&, TNFe*, QIODevice&)
{
    throw EDODaNFeException(QStringLiteral("TfrlDANFeEventoRL.SalvarPDF ainda não construído"));
}

} // namespace doda
