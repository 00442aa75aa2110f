#pragma once
// Banco Sofisa (bank 637) registered and paid through the Itaú layout: Itaú's numbering and
// barcode, its own CNAB 400 remittance (carteira 109 only) and occurrence table, and Itaú's return
// reader run under bank 637. CNAB 240 is refused.
#include "DODaBancoItau.h"

namespace doda {

class TDODaBancoSofisaItau : public TDODaBancoItau {
public:
    explicit TDODaBancoSofisaItau(TDODaBanco* AOwner);

    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
};

} // namespace doda
