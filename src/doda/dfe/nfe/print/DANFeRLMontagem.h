#pragma once
// The drawing of the A4 DANFE shared by the portrait and the landscape forms: it builds the bands
// of the form's report from its document and its DANFE component when the report is first
// prepared (canhoto, issuer and key header, recipient, pickup and delivery, invoice,
// duplicates, payments, taxes, transport, item list, ISSQN and additional data, the continuation
// of the complementary information) and keeps the hooks that change per page and per item.
// The landscape form turns the canhoto and the section titles and lays the boxes wider.
#include "platform/report/Report.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace doda {

class TfrlDANFeRL;

namespace danfe_rl {

// The complementary text split between its box (the first `linhasNoQuadro` lines the memo of that
// font and width prints) and the continuation, which starts where the box stops: nothing is lost
// or repeated.
struct TTextoDividido {
    QString Quadro;
    QString Continuacao;
};
TTextoDividido DividirTexto(const QString& texto, const platform::report::TReportFont& fonte, int largura, int altura);

class TMontagem {
public:
    TMontagem(TfrlDANFeRL& form, bool paisagem);
    ~TMontagem();
    // Builds the report on its first preparation; later preparations reuse it.
    void Preparar();

private:
    struct TDados;
    std::unique_ptr<TDados> D;
};

} // namespace danfe_rl
} // namespace doda
