#pragma once
// Ailos (bank 085, formerly Cecred): the 17-digit nosso número of account and slip number with
// its modulo-11 digit, the barcode, the CNAB 240 lot (segments P, Q, R and S) and CNAB 400
// records 7 and 5, the return readers and the bank's code tables.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoAilos : public TDODaBancoClass {
public:
    explicit TDODaBancoAilos(TDODaBanco* AOwner);

    // The CNAB 240 lot being written: document values, segments R and S, the running record number.
    platform::Currency ValorTotalTitulos;
    QDate DataProtestoNegativacao;
    QString DiasProtestoNegativacao;
    int QtdeSegmentoR = 0;
    int QtdeSegmentoS = 0;
    int SequencialLote = 0;

    QString TextoLocalPagamento() override;
    QString CodigoProtesto(const TDODaTitulo& titulo) override;
    void ValidarDigitoConta() override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    int AjustarNossoNumero(const QString& carteira, const QString& nossoNumero, const QString& convenio) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

    // Account and digit in 8 digits, then the slip number in 9.
    QString MontarNossoNumeroAilos(const TDODaTitulo& titulo);
    // The protest or negative-listing date and days of the slip for the CNAB 240 detail.
    void DefinirProtestoNegativacao(const TDODaTitulo& titulo);
};

} // namespace doda
