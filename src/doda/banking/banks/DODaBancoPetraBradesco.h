#pragma once
// Petra on Bradesco (bank 237): Bradesco's layout with the CNAB 400 header and one-record detail
// that Athena writes, under the bank's own name.
#include "DODaBancoAthenaBradesco.h"

namespace doda {

class TDODaBancoPetraBradesco : public TDODaBancoBradescoCessao {
public:
    using TDODaBancoBradescoCessao::TDODaBancoBradescoCessao;

protected:
    QString NomeBancoRemessa() const override { return QStringLiteral("PETRABANCO"); }
};

} // namespace doda
