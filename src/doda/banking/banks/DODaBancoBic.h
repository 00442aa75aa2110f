#pragma once
// BIC Banco through Bradesco's collection: slips carry bank 237, the CNAB 400 remittance names bank
// 320. The two nosso-número digits (printed and remitted), the free field, the remittance of two
// records per slip and the code book through which the shared return readers read Bic's files.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoBic : public TDODaBancoClass {
public:
    explicit TDODaBancoBic(TDODaBanco* AOwner);

    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    // The shared readers describe motives through here: Bic's texts of the numeric code.
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    // The shared readers, after the trailer check.
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

    QString CalcularDigitoNossoNumeroRemessa(TDODaTitulo& titulo);
};

} // namespace doda
