#pragma once
// Banco Original (212), CNAB 400: the modulo-10 nosso-número digit, its own barcode with the
// operation code, the remittance (detail and the informative record "2") and the return reader. The
// occurrence and motive tables are Banco Industrial do Brasil's.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoOriginal : public TDODaBancoClass {
public:
    explicit TDODaBancoOriginal(TDODaBanco* AOwner);

    QString TextoLocalPagamento() override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void GerarTrailerRemessaCNAB400(QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;

    // "090", agency (4), agency digit (1) and operation (7).
    QString MontarCodigoEmpresa() const;
    void GerarRegistroInformativo(const TDODaTitulo& titulo, QStringList& linhas);
};

} // namespace doda
