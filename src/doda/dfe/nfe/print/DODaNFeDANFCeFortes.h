#pragma once
// TDODaNFeDANFCeFortes: the DANFCe print component (NFC-e receipt on 80 mm paper) and its
// cancellation receipt, to the printer, the preview, a PDF file or a stream.
#include "doda/dfe/nfe/DODaNFeDANFEClass.h"

namespace doda {

class TDODaNFeDANFCeFortes : public TDODaNFeDANFCEClass {
public:
    TDODaNFeDANFCeFortes();
    ~TDODaNFeDANFCeFortes() override;

    QString ClassName() const override { return QStringLiteral("TDODaNFeDANFCeFortes"); }

    using TDODaDFeDANFeReport::ImprimirDANFEPDF;
    void ImprimirDANFE(TNFe* nfe = nullptr) override;
    void ImprimirDANFEPDF(TNFe* nfe = nullptr) override;
};

} // namespace doda
