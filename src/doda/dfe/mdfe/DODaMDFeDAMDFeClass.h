#pragma once
// TDODaMDFeDAMDFeClass: the print component of the MDF-e (the DAMDFE and the event report). The
// operations of this base raise "<operation> não implementado em: <class>"; the report
// implementation of the print library fills them. Linking it to a TDODaMDFe links both sides.
#include "doda/dfe/base/DODaDFeReport.h"

class QIODevice;

namespace doda::mdfe {

class TDODaMDFe;
class TMDFe;

class TDODaMDFeDAMDFeClass : public TDODaDFeReport {
public:
    TDODaMDFeDAMDFeClass() = default;
    ~TDODaMDFeDAMDFeClass() override;

    QString ClassName() const override { return QStringLiteral("TDODaMDFeDAMDFeClass"); }

    TDODaMDFe* DODaMDFe() const { return FDODaMDFe; }
    // Called by TDODaMDFe::SetDAMDFE; nullptr unlinks.
    void SetDODaMDFeVinculo(TDODaMDFe* valor) { FDODaMDFe = valor; }

    // Cancelled and closed marks of the printed manifest.
    bool Cancelada = false;
    bool Encerrado = false;
    QString Protocolo;

    virtual void ImprimirDAMDFe(mdfe::TMDFe* mdfe = nullptr);
    virtual void ImprimirDAMDFePDF(mdfe::TMDFe* mdfe = nullptr);
    virtual void ImprimirDAMDFePDF(QIODevice* stream, mdfe::TMDFe* mdfe = nullptr);
    virtual void ImprimirEVENTO(mdfe::TMDFe* mdfe = nullptr);
    virtual void ImprimirEVENTOPDF(mdfe::TMDFe* mdfe = nullptr);
    virtual void ImprimirEVENTOPDF(QIODevice* stream, mdfe::TMDFe* mdfe = nullptr);

protected:
    // Raises EDODaMDFeException "DAMDFe deve ser do tipo TDODaMDFe" without a linked component.
    TDODaMDFe& Componente() const;
    [[noreturn]] void NaoImplementado(const QString& operacao) const;

private:
    TDODaMDFe* FDODaMDFe = nullptr;
};

} // namespace doda::mdfe

namespace doda {
using mdfe::TDODaMDFeDAMDFeClass;
} // namespace doda
