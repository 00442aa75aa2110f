#include "doda/dfe/mdfe/DODaMDFeDAMDFeClass.h"

#include "doda/dfe/mdfe/DODaMDFe.h"

namespace doda::mdfe {

TDODaMDFeDAMDFeClass::~TDODaMDFeDAMDFeClass()
{
    if (FDODaMDFe) FDODaMDFe->SetDAMDFE(nullptr);
}

TDODaMDFe& TDODaMDFeDAMDFeClass::Componente() const
{
    if (!FDODaMDFe) throw EDODaMDFeException(QStringLiteral("DAMDFe deve ser do tipo TDODaMDFe"));
    return *FDODaMDFe;
}

void TDODaMDFeDAMDFeClass::NaoImplementado(const QString& operacao) const
{
    throw EDODaMDFeException(operacao + QStringLiteral(" não implementado em: ") + ClassName());
}

void TDODaMDFeDAMDFeClass::ImprimirDAMDFe(mdfe::TMDFe*) { NaoImplementado(QStringLiteral("ImprimirDAMDFe")); }
void TDODaMDFeDAMDFeClass::ImprimirDAMDFePDF(mdfe::TMDFe*) { NaoImplementado(QStringLiteral("ImprimirDAMDFePDF")); }
void TDODaMDFeDAMDFeClass::ImprimirDAMDFePDF(QIODevice*, mdfe::TMDFe*)
{
    NaoImplementado(QStringLiteral("ImprimirDAMDFePDF"));
}
void TDODaMDFeDAMDFeClass::ImprimirEVENTO(mdfe::TMDFe*) { NaoImplementado(QStringLiteral("ImprimirEVENTO")); }
void TDODaMDFeDAMDFeClass::ImprimirEVENTOPDF(mdfe::TMDFe*) { NaoImplementado(QStringLiteral("ImprimirEVENTOPDF")); }
void TDODaMDFeDAMDFeClass::ImprimirEVENTOPDF(QIODevice*, mdfe::TMDFe*)
{
    NaoImplementado(QStringLiteral("ImprimirEVENTOPDF"));
}

} // namespace doda::mdfe
