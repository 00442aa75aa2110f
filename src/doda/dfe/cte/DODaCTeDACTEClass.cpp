#include "doda/dfe/cte/DODaCTeDACTEClass.h"

#include "doda/dfe/cte/DODaCTeComponente.h"

namespace doda::cte {

TDODaCTeDACTEClass::~TDODaCTeDACTEClass()
{
    if (FDODaCTe) FDODaCTe->SetDACTE(nullptr);
}

TDODaCTe& TDODaCTeDACTEClass::Componente() const
{
    if (!FDODaCTe) throw EDODaCTeException(QStringLiteral("DACTE deve ser do tipo TDODaCTe"));
    return *FDODaCTe;
}

void TDODaCTeDACTEClass::NaoImplementado(const QString& operacao) const
{
    throw EDODaCTeException(operacao + QStringLiteral(" não implementado em: ") + ClassName());
}

void TDODaCTeDACTEClass::ImprimirDACTE(TCTe*) { NaoImplementado(QStringLiteral("ImprimirDACTE")); }
void TDODaCTeDACTEClass::ImprimirDACTEPDF(TCTe*) { NaoImplementado(QStringLiteral("ImprimirDACTEPDF")); }

} // namespace doda::cte
