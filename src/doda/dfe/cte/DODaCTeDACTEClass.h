#pragma once
// TDODaCTeDACTEClass: the print component of the CT-e (the DACTE, the event and the voiding-range
// prints). The operations of this base raise "<operation> não implementado em: <class>"; a report
// implementation fills them. Linking it to a TDODaCTe links both sides.
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaDFeReport.h"

namespace doda::cte {

class TDODaCTe;
class TCTe;

class TDODaCTeDACTEClass : public TDODaDFeReport {
public:
    TDODaCTeDACTEClass() = default;
    ~TDODaCTeDACTEClass() override;

    QString ClassName() const override { return QStringLiteral("TDODaCTeDACTEClass"); }

    TDODaCTe* DODaCTe() const { return FDODaCTe; }
    // Called by TDODaCTe::SetDACTE; nullptr unlinks.
    void SetDODaCTeVinculo(TDODaCTe* valor) { FDODaCTe = valor; }

    // The orientation new documents are preset with.
    TDODaTipoImpressao TipoDACTE = TDODaTipoImpressao::tiRetrato;

    virtual void ImprimirDACTE(TCTe* cte = nullptr);
    virtual void ImprimirDACTEPDF(TCTe* cte = nullptr);

protected:
    // Raises EDODaCTeException "DACTE deve ser do tipo TDODaCTe" without a linked component.
    TDODaCTe& Componente() const;
    [[noreturn]] void NaoImplementado(const QString& operacao) const;

private:
    TDODaCTe* FDODaCTe = nullptr;
};

} // namespace doda::cte
