#pragma once
// QI Tech SCD (bank 329) on Bradesco: Bradesco's layout under its own number and name, its own
// place of payment, and Bradesco's motive texts with the bank's name in place of Bradesco's.
#include "DODaBancoBradesco.h"

namespace doda {

class TDODaBancoQITechSCD : public TDODaBancoBradesco {
public:
    explicit TDODaBancoQITechSCD(TDODaBanco* AOwner);

    QString TextoLocalPagamento() override;
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;
};

} // namespace doda
