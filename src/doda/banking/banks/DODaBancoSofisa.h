#pragma once
// Banco Sofisa (637) issuing its own slips, CNAB 400: the modulo-10 DAC over agency, carteira and
// nosso número, the barcode with the operation code, the remittance (detail, message record, the
// invoice key after column 400) and the return reader with the bank's motive texts.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoSofisa : public TDODaBancoClass {
public:
    explicit TDODaBancoSofisa(TDODaBanco* AOwner);

    QString ExtrairNossoNumeroRetorno(const QString& linha) override;
    int PosicaoNossoNumeroRetorno() override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    // Carteiras 1, 4, 5 and 6 become 121, 101, 102 and 201 on the slip.
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void GerarTrailerRemessaCNAB400(QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;
};

} // namespace doda
