#pragma once
// Pefisa (bank 174): the nosso-número digit (modulo 11, weights 2 to 7, "P" for remainder 1), the
// free field, the CNAB 400 remittance with its 710-character detail and message record, the
// CNAB 400 return and the bank's code tables (whose return codes Fibra shares).
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoPefisa : public TDODaBancoClass {
public:
    explicit TDODaBancoPefisa(TDODaBanco* AOwner);

    QString TextoLocalPagamento() override;
    QString FormatarDigitoNossoNumero() override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia) override;
    QString CodigoEspecieDocumento(const TDODaTitulo& titulo) override;
    void ValidarDigitoAgencia() override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;

    // The fine as a percentage of the face value (a fixed fine divided by it).
    double CalcularPercentualMulta(const TDODaTitulo& titulo) const;
    // How a payment of another value is taken: "1", "2", "3" or "4".
    static QString CodigoTipoPagamento(int tipoPagamento);
    // The kind of a return occurrence code of the bank (Fibra reads the same codes).
    static TDODaTipoOcorrencia TipoDoCodigoRetorno(int codigo);
};

} // namespace doda
