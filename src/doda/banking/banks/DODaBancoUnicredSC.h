#pragma once
// Unicred SC: Unicred slips issued under Bradesco's number 237. Unicred RS's nosso número, code
// tables and CNAB 240 writer, with Bradesco's free field, the document-kind codes and a CNAB 400
// detail of its own.
#include "DODaBancoUnicredRS.h"

namespace doda {

class TDODaBancoUnicredSC : public TDODaBancoUnicredRS {
public:
    explicit TDODaBancoUnicredSC(TDODaBanco* AOwner);

    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString CodigoEspecieDocumento(const TDODaTitulo& titulo) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
};

} // namespace doda
