#pragma once
// Sulcredi (bank 322): the nosso-número digit (modulo 10 over convênio, "9" and number), the
// barcode, the CNAB 240 remittance (segments P, Q and R) and return (T and U), the code tables.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoSulcredi : public TDODaBancoClass {
public:
    explicit TDODaBancoSulcredi(TDODaBanco* AOwner);

    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

    // "2" for a simple carteira, "1" otherwise.
    QString CodigoFormaCadastramento(const TDODaTitulo& titulo) const;

private:
    // Convênio, "9" and the nosso número: the 19 digits the check digit is taken over.
    QString TextoNossoNumero(const TDODaTitulo& titulo) const;
};

} // namespace doda
