#pragma once
// Vortx (bank 310): the nosso-número digit (modulo 11, weights 9 to 2), the free field, the CNAB
// 400 remittance and return, the remittance file name and the bank's code tables. CNAB 240 is
// refused.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoVortx : public TDODaBancoClass {
public:
    explicit TDODaBancoVortx(TDODaBanco* AOwner);

    QString CalcularDigitoModulo11(const QString& digitos) override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    void MontarNossoNumeroComDigito(TDODaTitulo& titulo, QString& nossoNumero, QString& digito) override;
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
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;
    QString NomeArquivoRemessa() override;
};

} // namespace doda
