#pragma once
// Multiplica on Bradesco (bank 237): Bradesco's layout with the CNAB 400 header and one-record detail
// that Athena writes, under the bank's own name.
#include "DODaBancoAthenaBradesco.h"

namespace doda {

class TDODaBancoMultiplicaBradesco : public TDODaBancoBradescoCessao {
public:
    using TDODaBancoBradescoCessao::TDODaBancoBradescoCessao;

protected:
    QString NomeBancoRemessa() const override { return QStringLiteral("MULTIPLICABANCO"); }
};

} // namespace doda
