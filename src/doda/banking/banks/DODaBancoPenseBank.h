#pragma once
// Pense Bank: slips and files of bank 001 on the Banco do Brasil layout. The printed nosso número
// carries "000" in front, which the barcode drops; the agency/code and carteira are printed plainly.
#include "DODaBancoBrasil.h"

namespace doda {

class TDODaBancoPenseBank : public TDODaBancoBrasil {
public:
    explicit TDODaBancoPenseBank(TDODaBanco* AOwner);

    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    QString CarteiraFormatada(const TDODaTitulo& titulo) override;

private:
    QString NossoNumeroSemDigito(const TDODaTitulo& titulo);
};

} // namespace doda
