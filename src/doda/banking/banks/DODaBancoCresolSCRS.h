#pragma once
// Cresol SC/RS: slips of the cooperative bank 133 issued under Bradesco (237). Nosso número of
// eleven digits checked with the carteira (remainder 1 gives "P"), the Bradesco free field, the
// CNAB 400 remittance and return and the bank's code tables; no CNAB 240 remittance. Later Cresol
// layouts build on this one: what they reuse stays virtual and reachable.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoCresolSCRS : public TDODaBancoClass {
public:
    explicit TDODaBancoCresolSCRS(TDODaBanco* AOwner);

    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;

protected:
    // The document-kind code of the CNAB 400 detail.
    virtual QString CodigoEspecieCNAB400(const TDODaTitulo& titulo);
    // The nosso número and its digit as the remittance writes them.
    virtual void NossoNumeroRemessa(TDODaTitulo& titulo, QString& nossoNumero, QString& digito);
};

} // namespace doda
