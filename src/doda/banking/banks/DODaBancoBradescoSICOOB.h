#pragma once
// SICOOB slips issued through Bradesco's collection: slips carry bank 237, the CNAB 400 remittance
// and return name the correspondent bank 756. The composite nosso número of year, convênio and
// number, the barcode, the remittance, the return reader and the code book.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoBradescoSICOOB : public TDODaBancoClass {
public:
    explicit TDODaBancoBradescoSICOOB(TDODaBanco* AOwner);

    QString CalcularFatorVencimento(const QDate& dataVencimento) override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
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

    // Year of the document date (two digits), convênio (three) and the six-digit nosso número.
    QString MontarNossoNumeroAnoConvenio(const TDODaTitulo& titulo);
};

} // namespace doda
