#pragma once
// Banco do Brasil (bank 1): the nosso número built from the convênio, CNAB 240 and CNAB 400
// remittances and returns (six- and seven-digit convênio families). Layouts of banks that collect
// through Banco do Brasil derive from this class and call FormataNossoNumero and
// NossoNumeroFormatado.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoBrasil : public TDODaBancoClass {
public:
    explicit TDODaBancoBrasil(TDODaBanco* AOwner);

    // Slips of the batch that carried a segment S since the last CNAB 240 trailer.
    int QuantidadeSegmentosS = 0;

    // The full nosso número: convênio and number joined as the convênio's width asks.
    virtual QString FormataNossoNumero(const TDODaTitulo& titulo);

    int AjustarNossoNumero(const QString& carteira, const QString& nossoNumero, const QString& convenio) override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    QString CarteiraFormatada(const TDODaTitulo& titulo) override;

    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;

    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    // The nosso número of a segment T, cut by the width of the convênio.
    QString ExtrairNossoNumeroSegmentoT(const QString& convenio, const QString& linha);

    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;

private:
    void LerRetornoCNAB400(const QStringList& linhas, bool convenio7);
    // Records of the batch written since its header.
    int FRegistrosLote = 0;
};

} // namespace doda
