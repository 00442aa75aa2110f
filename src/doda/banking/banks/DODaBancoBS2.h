#pragma once
// Banco BS2 (218), CNAB 400 only. The records follow the layout version: version 1 writes the
// fine percentage and the payment-limit date where later ones write blanks and the rebate; from
// version 6 the remainders 0 and 1 give the digit "0". Code tables shared with Inter.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoBS2 : public TDODaBancoClass {
public:
    explicit TDODaBancoBS2(TDODaBanco* AOwner);

    QString TextoLocalPagamento() override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void GerarTrailerRemessaCNAB400(QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;
    QString NomeArquivoRemessa() override;

private:
    static QString EspecieDocParaCodigo(const QString& especie);
    static QString CodigoParaEspecieDoc(const QString& codigo);
};

} // namespace doda
