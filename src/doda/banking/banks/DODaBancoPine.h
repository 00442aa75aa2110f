#pragma once
// Banco Pine (bank 643), CNAB 400 only: the ten-digit nosso número with its modulo-10 digit over
// agency and carteira, the free field with the operation code, the remittance with its message,
// guarantor and invoice records, the return reader and the bank's code tables. The slips Pine issues
// through Bradesco (TDODaBancoPineBradesco) reuse all of it and replace the three operations below.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoPine : public TDODaBancoClass {
public:
    explicit TDODaBancoPine(TDODaBanco* AOwner);

    // True when the slips are issued through Bradesco: the place of payment names Bradesco and the
    // remittance writes no guarantor record.
    bool CorrespondenteBradesco = false;

    QString TextoLocalPagamento() override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void GerarTrailerRemessaCNAB400(QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;

    // The nosso-número field of the CNAB 400 detail (columns 63-89, 27 characters).
    virtual QString MontarNossoNumeroRemessa(TDODaTitulo& titulo);
    // The issue code of the CNAB 400 detail (column 108).
    virtual QString CodigoEmissaoRemessa(const TDODaTitulo& titulo);
    // Reads the nosso número of a return detail line into the slip.
    virtual void LerNossoNumeroRetorno(const QString& linha, TDODaTitulo& titulo);

private:
    QString SacadorAvalistaOuMensagem(const TDODaTitulo& titulo) const;
};

} // namespace doda
