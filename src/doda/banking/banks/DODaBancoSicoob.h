#pragma once
// Sicoob (bank 756), kinds cobBancoob and cobBancoSicoob: the nosso número with its 3-1-9-7
// weighted digit and the three numbering variants of LayoutVersaoArquivo (810: the stored number
// without digit; -81: the digit over its first six characters; others: the standard one), the
// free field of carteiras 1, 3 and 9, the CNAB 400 and CNAB 240 remittances, the return readers
// and the bank's code book.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoSicoob : public TDODaBancoClass {
public:
    explicit TDODaBancoSicoob(TDODaBanco* AOwner);

    // Segments and document values of the CNAB 240 batch being written; both restart with the
    // file header.
    qint64 QuantidadeSegmentosLote = 0;
    platform::Currency ValorTotalLote;

    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    // The width of the carteira's nosso número, also kept in TamanhoMaximoNossoNum.
    int AjustarNossoNumero(const QString& carteira, const QString& nossoNumero, const QString& convenio) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;

    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;

    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

    // The movement code a remittance writes for the slip's instruction (CNAB 240 or CNAB 400).
    QString CodigoMovimento(TDODaTipoOcorrencia tipo);

private:
    void AtribuirNossoNumero(TDODaTitulo& titulo, const TDODaLinhaCNAB& linha, int coluna);
};

} // namespace doda
