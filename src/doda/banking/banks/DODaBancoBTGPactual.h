#pragma once
// BTG Pactual (208), CNAB 240 only: segments P and Q for every slip, R for a fine or a message, S
// for message lines three to seven; the return is read by the shared CNAB 240 reader with the
// bank's columns and code tables.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoBTGPactual : public TDODaBancoClass {
public:
    explicit TDODaBancoBTGPactual(TDODaBanco* AOwner);

    QString FormatarDigitoNossoNumero() override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    int PosicaoNossoNumeroRetorno() override;
    int PosicaoCarteiraRetorno() override;
    QString ExtrairDataOcorrenciaRetorno(const QString& linha) override;
    void ValidarDigitoAgencia() override;
    void ValidarDigitoConta() override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    // The shared reader, after the trailer check.
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

private:
    // Message lines 1-2 (part 1, 80 columns) or 3-7 (part 2, 200 columns), 40 columns each.
    static QString MontarMensagensSegmento(const TDODaTitulo& titulo, int parte);
};

} // namespace doda
