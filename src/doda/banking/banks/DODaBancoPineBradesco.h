#pragma once
// Banco Pine slips issued through Bradesco (bank 237, correspondent of 643): Pine's remittance and
// return with Bradesco's nosso-número digit (remainder 1 gives "P"), free field and printed forms.
#include "DODaBancoPine.h"

namespace doda {

class TDODaBancoPineBradesco : public TDODaBancoPine {
public:
    explicit TDODaBancoPineBradesco(TDODaBanco* AOwner);

    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    QString MontarNossoNumeroRemessa(TDODaTitulo& titulo) override;
    QString CodigoEmissaoRemessa(const TDODaTitulo& titulo) override;
    void LerNossoNumeroRetorno(const QString& linha, TDODaTitulo& titulo) override;
};

} // namespace doda
