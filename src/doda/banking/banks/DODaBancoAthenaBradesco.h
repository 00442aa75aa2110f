#pragma once
// Athena on Bradesco (bank 237): Bradesco's layout with a CNAB 400 header under the bank's own
// name and a detail of one record, Bradesco's record "1" without the beneficiary's carteira,
// agency and account. Multiplica and Petra write their remittances the same way.
#include "DODaBancoBradesco.h"

namespace doda {

// A bank collecting through Bradesco under its own name in the remittance header.
class TDODaBancoBradescoCessao : public TDODaBancoBradesco {
public:
    using TDODaBancoBradesco::TDODaBancoBradesco;

    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    // Bradesco's record "1" with zeros in columns 21-37, as the only record of the slip.
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;

protected:
    // The name in columns 80-94 of the header.
    virtual QString NomeBancoRemessa() const = 0;
};

class TDODaBancoAthenaBradesco : public TDODaBancoBradescoCessao {
public:
    using TDODaBancoBradescoCessao::TDODaBancoBradescoCessao;

protected:
    QString NomeBancoRemessa() const override { return QStringLiteral("ATHENABANCO"); }
};

} // namespace doda
