#pragma once
// Credisan (bank 89): the nosso-número digit (modulo 11, weights 9 to 2, remainder as digit), the
// free field, the CNAB 400 remittance (monthly rates only) and return, the remittance file name
// and the occurrence table. CNAB 240 is refused.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoCredisan : public TDODaBancoClass {
public:
    explicit TDODaBancoCredisan(TDODaBanco* AOwner);

    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    QString CarteiraFormatada(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;
    QString NomeArquivoRemessa() override;
};

} // namespace doda
