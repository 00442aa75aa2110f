#pragma once
// The fiscal numbering: table FISCALNUMERO (screen definition "fiscalnumero.xml"), one row per
// issuer, model, series and kind of number ("itemNumero" the document number, "itemLote" the
// transmission batch), with the series an issuer uses and the last number drawn. Numbers are drawn
// by the database (SP_FISCALNUMERO_GERA), so that workstations never get the same one.
//
// CaseFiscalNumero() is the global instance. User-interface thread only.
#include "case/libCaseForm.h"

namespace ordavo {

class TCaseFiscalNumero : public TCaseForm {
public:
    explicit TCaseFiscalNumero(TCaseManager* manager = nullptr);
    void Start() override;

    // The next number of the issuer, kind, model and series, recorded as used; 0 when it could not
    // be drawn (reported).
    int GeraNumero(const QString& cnpj, const QString& tipo, int modelo, int serie);
    // The series registered for the issuer, kind and model; `seriePadrao` when none (or 0).
    int GeraSerie(const QString& cnpj, const QString& tipo, int modelo, int seriePadrao);

    // Set by callers that save several rows at once: no duplicate warning meanwhile.
    bool SemAvisoDuplicado = false;

private:
    void OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);
    TCaseManager* ManagerDados();
    TCaseManager* FManager;
};

TCaseFiscalNumero& CaseFiscalNumero();

} // namespace ordavo
