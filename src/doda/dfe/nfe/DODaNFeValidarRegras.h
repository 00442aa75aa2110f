#pragma once
// TNFeValidarRegras: checks one NF-e or NFC-e model against the authority's business rules before
// the document is sent, so that a document the authority would refuse with one of these codes is
// stopped here with the same code and text. It never changes the model and needs nothing but the
// model and the caller's settings (no file, no clock for the rules: the reference moment is given).
//
// Validar runs every rule in a fixed order and never stops early: the document-level rules, then one
// walk over the items (item rules and the running sums), the totals and the payments. Each check
// writes one line to Log ("hh:nn:ss:zzz - " and its text); each rejection adds its line to Erros.
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaNFeConversao.h"
#include "doda/dfe/nfe/DODaNFeClasses.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QStringView>

namespace doda {

class TNFeValidarRegras {
public:
    explicit TNFeValidarRegras(const TNFe& nfe);
    TNFeValidarRegras(const TNFeValidarRegras&) = delete;
    TNFeValidarRegras& operator=(const TNFeValidarRegras&) = delete;

    // True when no rule refused the document. DataHora is the reception moment the dates are
    // compared with (the caller passes the authorising state's current time).
    bool Validar(const QDateTime& DataHora);

    const TNFe& NFe;
    // Trace of the checks; not emptied by Validar, so it keeps growing on a reused validator.
    QString Log;
    QDateTime DataHoraRecebimento;
    // Settings of the web-service configuration.
    TDODaTipoAmbiente AmbienteWebService = TDODaTipoAmbiente::taProducao;
    int CodigoEmissao = 1;        // configured emission type, layout number 1 to 9
    int CodigoUFAutorizadora = 0; // IBGE code of the authorising state
    QString SiglaUF;              // kept for the caller; no rule reads it
    TdfeVersaoDF VersaoDF = TdfeVersaoDF::ve400; // kept for the caller; no rule reads it
    // Empty, or the heading line and one line per rejection (each ending with a line break).
    QString Erros;

private:
    void GravaLog(QStringView texto);
    void GravaLog(QStringView texto, QStringView sufixo);
    void AdicionaErro(QStringView texto);
    void AdicionaErro(QStringView texto, QStringView sufixo);

    void ValidarComuns();
    void ValidarNFe();
    void ValidarNFCe();
    void ValidarDocumentoEParticipantes();
    void ValidarItensTotaisEPagamentos();

    QElapsedTimer FRelogio;
    int FInicioMs = 0; // time of day (ms) when the current Validar began
};

} // namespace doda
