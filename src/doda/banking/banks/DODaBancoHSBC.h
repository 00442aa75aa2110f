#pragma once
// HSBC (bank 399): carteiras CSB ("1") and CNR ("2"), their nosso-número checks and free fields,
// the CNAB 400 remittance, the CNAB 400 and CNAB 240 return readers and the bank's code book.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoHSBC : public TDODaBancoClass {
public:
    explicit TDODaBancoHSBC(TDODaBanco* AOwner);

    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    // 5 for a CSB slip, the layout's maximum for any other; asked for each slip anew.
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
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

    // Day of the year in three digits and the last digit of the year; "0000" without a date.
    static QString FormatarDataJuliana(const QDate& data);

private:
    static bool EhCSB(const QString& carteira);
    static bool EhCNR(const QString& carteira);
    QString RemessaOcorrencia(TDODaTipoOcorrencia tipo) const;
};

} // namespace doda
