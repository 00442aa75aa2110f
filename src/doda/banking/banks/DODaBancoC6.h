#pragma once
// C6 Bank (336), CNAB 400 only: a 710-character detail (the usual 400 columns, then the
// beneficiary again, the second and third discount and the rules for a paid amount that differs
// from the face value), a message record for the text beyond 30 characters, and the return reader
// with the bank's four-digit motive codes.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoC6 : public TDODaBancoClass {
public:
    explicit TDODaBancoC6(TDODaBanco* AOwner);

    QString FormatarDigitoNossoNumero() override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;

    // How the bank treats a paid amount other than the face value: "1" to "4".
    QString CodigoTipoPagamento(const TDODaTitulo& titulo) const;
    // The text of a motive of a refused entry or instruction.
    QString DescricaoMotivoRetorno(TDODaTipoOcorrencia tipo, const QString& codigo) const;
};

} // namespace doda
