#pragma once
// TDODaNFeDANFCeFortes: the DANFCe print component (NFC-e receipt on 80 mm paper) and its
// cancellation receipt, to the printer, the preview, a PDF file or a stream. Each entry point
// chooses the document (the given one, or the first of the linked NF-e component), creates the
// receipt form, runs the report and frees the form.
//
//   TDODaNFeDANFCeFortes danfce;
//   danfce.SetDODaNFe(&nfe);
//   danfce.SetPathPDF(pasta);
//   danfce.ImprimirDANFEPDF();      // one file per loaded document; every name in ArquivoPDF()
#include "doda/dfe/nfe/DODaNFeDANFEClass.h"
#include "platform/report/Report.h"

namespace doda {

class TDODaNFeDANFCeFortes : public TDODaNFeDANFCEClass {
public:
    TDODaNFeDANFCeFortes();
    ~TDODaNFeDANFCeFortes() override;

    QString ClassName() const override { return QStringLiteral("TDODaNFeDANFCeFortes"); }

    int TamanhoLogoHeight = 50;
    int TamanhoLogoWidth = 77;
    // Font of the item lines: a fixed-pitch face, size 7.
    platform::report::TReportFont FonteLinhaItem;

    using TDODaDFeDANFeReport::ImprimirDANFEPDF;
    using TDODaDFeDANFeReport::ImprimirDANFEResumidoPDF;
    using TDODaDFeDANFeReport::ImprimirEVENTOPDF;
    void ImprimirDANFE(TNFe* nfe = nullptr) override;
    void ImprimirDANFECancelado(TNFe* nfe = nullptr) override;
    void ImprimirDANFEResumido(TNFe* nfe = nullptr) override;
    void ImprimirDANFEPDF(TNFe* nfe = nullptr) override;
    void ImprimirDANFEPDF(QIODevice* stream, TNFe* nfe = nullptr) override;
    void ImprimirDANFEResumidoPDF(TNFe* nfe = nullptr) override;
    void ImprimirDANFEResumidoPDF(QIODevice* stream, TNFe* nfe = nullptr) override;
    void ImprimirEVENTO(TNFe* nfe = nullptr) override;
    void ImprimirEVENTOPDF(TNFe* nfe = nullptr) override;
    void ImprimirEVENTOPDF(QIODevice* stream, TNFe* nfe = nullptr) override;

    // The document the receipt prints (chosen by each entry point).
    TNFe* NFeAtual() const { return FNFe; }

    // Paper width in millimetres for the roll width in report pixels (96 per inch).
    static int LarguraPapelMM(int larguraBobina);

private:
    enum class TSaida { Impressora, PDF };
    void SelecionarNFe(TNFe* nfe);
    void ExecutarImpressao(bool cancelamento, bool resumido, QIODevice* stream, TSaida saida);
    // One PDF per document: the given one, or every document of the linked component in turn.
    void ExportarPDF(TNFe* nfe, bool cancelamento, bool resumido);
    void ExportarPDF(QIODevice* stream, TNFe* nfe, bool cancelamento, bool resumido);

    TNFe* FNFe = nullptr;
};

} // namespace doda
