#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

#include "doda/dfe/nfe/DODaNFe.h"

namespace doda {

QString TFonte::Familia(TNomeFonte nome)
{
    switch (nome) {
    case TNomeFonte::nfCourierNew: return QStringLiteral("Liberation Mono");
    case TNomeFonte::nfArial: return QStringLiteral("Liberation Sans");
    case TNomeFonte::nfTimesNewRoman: break;
    }
    return QStringLiteral("Liberation Serif");
}

TDODaNFeDANFeRL::TDODaNFeDANFeRL() : FFonte(std::make_unique<TFonte>()) {}

TDODaNFeDANFeRL::~TDODaNFeDANFeRL() = default;

void TDODaNFeDANFeRL::SetExibeEAN(bool valor) { FExibeEAN = TipoDANFE() == TDODaTipoImpressao::tiRetrato ? false : valor; }

void TDODaNFeDANFeRL::SetTipoDANFE(TDODaTipoImpressao valor)
{
    TDODaNFeDANFEClass::SetTipoDANFE(valor);
    if (valor == TDODaTipoImpressao::tiRetrato)
        FExibeEAN = false;
}

void TDODaNFeDANFeRL::ImprimirDANFE(TNFe* nfe) { TDODaNFeDANFEClass::ImprimirDANFE(nfe); }
void TDODaNFeDANFeRL::ImprimirDANFECancelado(TNFe* nfe) { TDODaNFeDANFEClass::ImprimirDANFECancelado(nfe); }
void TDODaNFeDANFeRL::ImprimirDANFEPDF(TNFe* nfe) { TDODaNFeDANFEClass::ImprimirDANFEPDF(nfe); }
void TDODaNFeDANFeRL::ImprimirDANFEPDF(QIODevice* stream, TNFe* nfe) { TDODaNFeDANFEClass::ImprimirDANFEPDF(stream, nfe); }
void TDODaNFeDANFeRL::ImprimirEVENTO(TNFe* nfe) { TDODaNFeDANFEClass::ImprimirEVENTO(nfe); }
void TDODaNFeDANFeRL::ImprimirEVENTOPDF(TNFe* nfe) { TDODaNFeDANFEClass::ImprimirEVENTOPDF(nfe); }
void TDODaNFeDANFeRL::ImprimirEVENTOPDF(QIODevice* stream, TNFe* nfe) { TDODaNFeDANFEClass::ImprimirEVENTOPDF(stream, nfe); }
void TDODaNFeDANFeRL::ImprimirINUTILIZACAO(TNFe* nfe) { TDODaNFeDANFEClass::ImprimirINUTILIZACAO(nfe); }
void TDODaNFeDANFeRL::ImprimirINUTILIZACAOPDF(TNFe* nfe) { TDODaNFeDANFEClass::ImprimirINUTILIZACAOPDF(nfe); }
void TDODaNFeDANFeRL::ImprimirINUTILIZACAOPDF(QIODevice* stream, TNFe* nfe)
{
    TDODaNFeDANFEClass::ImprimirINUTILIZACAOPDF(stream, nfe);
}

} // namespace doda
