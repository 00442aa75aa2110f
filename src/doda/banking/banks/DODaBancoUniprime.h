#pragma once
// Uniprime (bank 099): nosso número of eleven digits checked with the carteira (remainder 1 gives
// "P"), the free field, the CNAB 400 remittance with its message record, the CNAB 400 and CNAB 240
// return readers and the bank's code and motive tables.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoUniprime : public TDODaBancoClass {
public:
    explicit TDODaBancoUniprime(TDODaBanco* AOwner);

    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

protected:
    // The occurrence code the detail record writes for a remittance kind.
    virtual QString CodigoOcorrenciaRemessa(TDODaTipoOcorrencia tipo);
};

} // namespace doda
