#pragma once
// Banco Inter (77), CNAB 400 only. Carteira "112" has its nosso número given by the bank: eleven
// digits with the bank's digit inside, and the remittance sends zeros in its place. Code tables
// shared with BS2.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoInter : public TDODaBancoClass {
public:
    explicit TDODaBancoInter(TDODaBanco* AOwner);

    QString TextoLocalPagamento() override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    // 11 digits for carteira "112", 10 for any other; kept as the layout's maximum.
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
    void GerarTrailerRemessaCNAB400(QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;
    QString NomeArquivoRemessa() override;
};

} // namespace doda
