#pragma once
// TDODaMDFeDAMDFeRL: the print component of the MDF-e on the report engine. It prints, previews
// or writes as PDF the DAMDFE (A4 portrait: issuer, identification strip, QR code, key barcode,
// protocol or contingency notice, vehicles and drivers, the documents by unloading municipality,
// observations and status marks) and the report of each event of the component's event list.
//
//   TDODaMDFeDAMDFeRL damdfe;
//   mdfe.SetDAMDFE(&damdfe);
//   damdfe.SetPathPDF(pasta);
//   damdfe.ImprimirDAMDFePDF();          // one "<key>-mdfe.pdf" per loaded manifest
#include "doda/dfe/mdfe/DODaMDFeDAMDFeClass.h"

#include <cstdint>

namespace platform::report {
class TReport;
}

namespace doda::mdfe {

class TInfEventoCollectionItem;

enum class TDadosExtrasMDFe : std::uint8_t { deValorTotal, deRelacaoDFe };

class TDODaMDFeDAMDFeRL : public TDODaMDFeDAMDFeClass {
public:
    TDODaMDFeDAMDFeRL() = default;
    QString ClassName() const override { return QStringLiteral("TDODaMDFeDAMDFeRL"); }

    bool PrintDialog = true;
    bool ImprimeRelacaoDFe = true;             // the documents of the manifest by municipality
    bool ExibirMunicipioDescarregamento = false; // the municipality's name above its documents

    // Without a manifest, every loaded one, as one print job.
    void ImprimirDAMDFe(TMDFe* mdfe = nullptr) override;
    // One file per manifest: NomeDocumento, else "<key>-mdfe.pdf", in PathPDF; ArquivoPDF holds the
    // last name.
    void ImprimirDAMDFePDF(TMDFe* mdfe = nullptr) override;
    void ImprimirDAMDFePDF(QIODevice* stream, TMDFe* mdfe = nullptr) override;
    // Each event of the component's list with the loaded manifest of its key (or none).
    void ImprimirEVENTO(TMDFe* mdfe = nullptr) override;
    // One file per event: "<event id>-procEventoMDFe.pdf"; ArquivoPDF lists the names, one a line.
    void ImprimirEVENTOPDF(TMDFe* mdfe = nullptr) override;
    void ImprimirEVENTOPDF(QIODevice* stream, TMDFe* mdfe = nullptr) override;

    // The prepared reports (exposed for the layout's own tests).
    std::unique_ptr<platform::report::TReport> MontarDAMDFe(const TMDFe& mdfe);
    std::unique_ptr<platform::report::TReport> MontarEvento(const TInfEventoCollectionItem& evento, const TMDFe* mdfe);
    // The notice of the protocol box: the protocol, the contingency notice, or empty.
    QString TextoProtocolo(const TMDFe& mdfe) const;
    // The big mark of the observation box: environment, not sent, cancelled or closed; empty for
    // an authorised manifest in production.
    QString MarcaStatus(const TMDFe& mdfe) const;

private:
    TMDFe* ManifestoDaChave(const QString& chave) const;
};

} // namespace doda::mdfe

namespace doda {
using mdfe::TDODaMDFeDAMDFeRL;
} // namespace doda
