#pragma once
// Banco do Brasil slips registered through SICOOB (correspondent 756): the nosso número of
// convênio and number with its modulo-11 digit, the barcode, the CNAB 240 remittance of two
// segments per slip, the CNAB 240 return and the bank's code tables.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoBrasilSICOOB : public TDODaBancoClass {
public:
    explicit TDODaBancoBrasilSICOOB(TDODaBanco* AOwner);

    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

protected:
    // The convênio in ten digits followed by the slip's nosso número.
    QString MontarNossoNumeroConvenio(const TDODaTitulo& titulo);
};

} // namespace doda
