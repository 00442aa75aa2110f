#pragma once
// The slip report form: builds the report of the engine's layout from the layout tables
// (DODaBoletoLayouts.h), walks the slips of the linked component (all of them, or the one of
// IndiceTituloIndividual) and fills every band from the current slip: text rules, bank and
// company logos, the Interleaved 2 of 5 barcode, the typeable line and the Pix QR code.
#include "doda/banking/boleto/DODaBoletoFC.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace platform::report {
class TReport;
}

namespace doda {

class TDODaBoletoFCForm {
public:
    explicit TDODaBoletoFCForm(TDODaBoletoFCClass& engine);
    ~TDODaBoletoFCForm();
    TDODaBoletoFCForm(const TDODaBoletoFCForm&) = delete;
    TDODaBoletoFCForm& operator=(const TDODaBoletoFCForm&) = delete;

    // The report of the engine's LayOut, ready to prepare. It calls back into this form while it
    // is prepared: keep the form alive until the pages are prepared.
    std::unique_ptr<platform::report::TReport> CriarRelatorio();

    // The default instructions of a slip after its own Mensagem (the instruction buffer).
    static QStringList Instrucoes(const TDODaTitulo& titulo);

    // The text of a text rule ("R1", "R17b"...) for a slip; barcode-free rules only.
    QString Regra(const QString& regra, TDODaTitulo& titulo) const;

    struct TPrivado;

private:
    std::unique_ptr<TPrivado> d;
};

} // namespace doda
