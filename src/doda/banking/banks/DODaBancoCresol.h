#pragma once
// Cresol under its own number 133: the Cresol SC/RS layout (digit, barcode, code tables and the
// whole CNAB 400 side) with a CNAB 240 remittance of segments P, Q and R and a CNAB 240 return
// reader of its own.
#include "DODaBancoCresolSCRS.h"

namespace doda {

class TDODaBancoCresol : public TDODaBancoCresolSCRS {
public:
    explicit TDODaBancoCresol(TDODaBanco* AOwner);

    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString CodigoMulta(const TDODaTitulo& titulo) override;
    int PosicaoNossoNumeroRetorno() override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;
};

} // namespace doda
