#pragma once
// Sisprime (bank 84; also the layout of Uniprime Norte do Paraná), CNAB 400 only: the eleven-digit
// nosso número checked with the carteira (remainder 1 gives "P"), the barcode's free field of agency,
// carteira, nosso número and account, the remittance with its message record, the return reader and
// the occurrence and motive tables it shares with the Bradesco correspondents.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoSisprime : public TDODaBancoClass {
public:
    explicit TDODaBancoSisprime(TDODaBanco* AOwner);

    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void GerarTrailerRemessaCNAB400(QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
};

} // namespace doda
