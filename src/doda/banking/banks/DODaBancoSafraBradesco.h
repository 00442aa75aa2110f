#pragma once
// Banco Safra slips with Bradesco's barcode (bank 237), exchanged with Banco Safra (bank 422) in
// CNAB 400 files: the nosso-número digit with the document's year, the barcode, the remittance
// with its count and total, the return reader and the code book.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoSafraBradesco : public TDODaBancoClass {
public:
    explicit TDODaBancoSafraBradesco(TDODaBanco* AOwner);

    // The remittance being written: the header resets them. They belong to this layout object,
    // so two components write two files apart.
    int NumeroRemessa = 0;
    platform::Currency TotalValorRemessa;
    int QtdeTitulosRemessa = 0;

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
