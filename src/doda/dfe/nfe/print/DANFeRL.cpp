#include "doda/dfe/nfe/print/DANFeRL.h"

#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

namespace doda {

TfrlDANFeRL::TfrlDANFeRL() : RLNFe(std::make_unique<platform::report::TReport>()) {}

TfrlDANFeRL::~TfrlDANFeRL() = default;

void TfrlDANFeRL::Preparar() { RLNFe->Prepare(); }

void TfrlDANFeRL::Imprimir(const TFabrica&, TDODaNFeDANFeRL&, const QList<TNFe*>&)
{
    throw EDODaNFeException(QStringLiteral("TfrlDANFeRL.Imprimir ainda não construído"));
}

void TfrlDANFeRL::SalvarPDF(const TFabrica&, TDODaNFeDANFeRL&, TNFe&, const QString&)
{
    throw EDODaNFeException(QStringLiteral("TfrlDANFeRL.SalvarPDF ainda não construído"));
}

void TfrlDANFeRL::SalvarPDF(const TFabrica&, TDODaNFeDANFeRL&, TNFe&, QIODevice&)
{
    throw EDODaNFeException(QStringLiteral("TfrlDANFeRL.SalvarPDF ainda não construído"));
}

QString TfrlDANFeRL::NumeroFormatado(const TNFe& nfe, bool) { return QString::number(nfe.ide->nNF); }
QString TfrlDANFeRL::TituloPDF(const TNFe&, bool) { return {}; }
QString TfrlDANFeRL::AssuntoPDF(const TNFe&, bool) { return {}; }

} // namespace doda
