#pragma once
// Itaú (bank 341): nosso número with its modulo-10 DAC, the barcode's free field, the CNAB 400
// and CNAB 240 remittance records, the CNAB 400 return reader and the bank's code tables. Other
// layouts derive from this one and reuse its constructor and its CNAB 400 return reader.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoItau : public TDODaBancoClass {
public:
    explicit TDODaBancoItau(TDODaBanco* AOwner);

    // Working values of the slip being written.
    QString CodigoMovimento = QStringLiteral("01");
    QDate DataProtestoNegativacao;
    QString DiasProtestoNegativacao = QStringLiteral("0");

    QString MontarTextoCalculoNossoNumero(TDODaTitulo& titulo) override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia) override;
    QString CodigoEspecieDocumento(const TDODaTitulo& titulo) override;
    QString CodigoTipoPessoaSacado(const TDODaTitulo& titulo) override;
    QString ExtrairNossoNumeroRetorno(const QString& linha) override;
    int PosicaoNossoNumeroRetorno() override;
    int PosicaoCarteiraRetorno() override;
    QString FormatarConvenio(int tamanho) override;
    QString FormatarDigitoAgencia() override;
    QString FormatarDigitoConta() override;
    QString FormatarDigitoAgenciaConta() override;
    QString ComplementoHeaderCNAB240() override;
    void ValidarDigitoAgencia() override;
    void ValidarIndicadorSituacao() override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;

    QString CodigoInstrucoesProtestoBaixa(const TDODaTitulo& titulo) override;
    // As above, and fills an empty or zero Instrucao1 with the code.
    QString AplicarInstrucaoProtesto(TDODaTitulo& titulo);

    // The liquidation channel of a return code ("B1" ...); empty for an unknown code.
    static QString DescricaoCodigoLiquidacao(const QString& codigo);
    // The document kind of a return line's number.
    static QString EspecieDocRetorno(int numero);

protected:
    // The inscription kind of the CNAB 400 detail ("1" to "4", "9").
    QString CodigoTipoInscricao(const TDODaTitulo& titulo);
    // Fills DataProtestoNegativacao and DiasProtestoNegativacao for the slip about to be written.
    void DefinirProtestoNegativacao(const TDODaTitulo& titulo);
    // The protest day count when DataProtestoNegativacao falls after the due date, else "00".
    QString PrazoProtestoNegativacao(const TDODaTitulo& titulo) const;
};

} // namespace doda
