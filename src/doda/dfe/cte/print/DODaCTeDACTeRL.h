#pragma once
// TDODaCTeDACTeRL: the print component of the CT-e on the report engine. It prints, previews or
// writes as PDF the DACTE (A4 portrait: issuer, identification, key bar code and key, QR code,
// protocol or contingency data, parties, cargo, service values and ICMS, carried documents,
// observations and status marks), the report of each event of the component's event batch and
// the report of the component's voided number range.
//
//   TDODaCTeDACTeRL dacte;
//   cte.SetDACTE(&dacte);
//   dacte.SetPathPDF(pasta);
//   dacte.ImprimirDACTEPDF();          // one "<key>-cte.pdf" per loaded document
#include "doda/dfe/cte/DODaCTeDACTEClass.h"

#include <memory>

class QIODevice;

namespace platform::report {
class TReport;
}

namespace doda::cte {

class TInfEventoCollectionItem;
class TinutCTe;

class TDODaCTeDACTeRL : public TDODaCTeDACTEClass {
public:
    TDODaCTeDACTeRL() = default;
    QString ClassName() const override { return QStringLiteral("TDODaCTeDACTeRL"); }

    bool PrintDialog = true;
    // Marks of the printed document.
    bool Cancelada = false;
    QString Protocolo;

    // Without a document, every loaded one, as one print job.
    void ImprimirDACTE(TCTe* cte = nullptr) override;
    // One file per document: NomeDocumento, else "<key>-cte.pdf", in PathPDF; ArquivoPDF holds the
    // last name.
    void ImprimirDACTEPDF(TCTe* cte = nullptr) override;
    void ImprimirDACTEPDF(QIODevice* stream, TCTe* cte = nullptr);
    // Each event of the component's batch with the loaded document of its key (or none).
    void ImprimirEVENTO(TCTe* cte = nullptr);
    // One file per event: "<event id>-procEventoCTe.pdf"; ArquivoPDF lists the names, CR LF between.
    void ImprimirEVENTOPDF(TCTe* cte = nullptr);
    void ImprimirEVENTOPDF(QIODevice* stream, TCTe* cte = nullptr);
    // The component's voided number range: "<id>-procInutCTe.pdf".
    void ImprimirINUTILIZACAO(TCTe* cte = nullptr);
    void ImprimirINUTILIZACAOPDF(TCTe* cte = nullptr);

    // The prepared reports (exposed for the layout's own tests).
    std::unique_ptr<platform::report::TReport> MontarDACTE(const TCTe& cte);
    std::unique_ptr<platform::report::TReport> MontarEvento(const TInfEventoCollectionItem& evento, const TCTe* cte);
    std::unique_ptr<platform::report::TReport> MontarInutilizacao(const TinutCTe& inut, const TCTe* cte);
    // The big mark of the observation box; empty for an authorised document in production.
    QString MarcaStatus(const TCTe& cte) const;
    // "|" and "&lt;BR&gt;" become line breaks.
    QString QuebrarLinhas(QString texto) const;

private:
    TCTe* DocumentoDaChave(const QString& chave) const;
    std::vector<TCTe*> Documentos(TCTe* cte) const;
};

} // namespace doda::cte
