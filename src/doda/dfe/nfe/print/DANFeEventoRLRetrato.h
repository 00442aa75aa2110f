#pragma once
// TfrlDANFeEventoRLRetrato: the A4 print of an NF-e event: heading, the NF-e (model, series,
// number, key and its barcode), the event and its result, the justification or the conditions of
// use (correction letter) or the event's own description lines (EPEC, delivery proof, interested
// party...), issuer and recipient when the NF-e is given, and the correction text on a page of its
// own.
#include "doda/dfe/nfe/print/DANFeEventoRL.h"

namespace doda {

class TfrlDANFeEventoRLRetrato : public TfrlDANFeEventoRL {
public:
    TfrlDANFeEventoRLRetrato();
    ~TfrlDANFeEventoRLRetrato() override;

    // The conditions of use with each numbered item ("I -", "II -", ...) on a line of its own.
    static QString QuebrarItensNumerados(const QString& texto);

private:
    struct TControles;
    std::unique_ptr<TControles> c;

    void ConfigurarFontes();
    void ConfigurarLayoutEvento();
    void PreencherEvento();
};

} // namespace doda
