#pragma once
// Banco do Nordeste (bank 004): the nosso-número digit, the carteira codes of the free field, the
// CNAB 400 remittance, the CNAB 400 return reader with its error flags and the code book.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoNordeste : public TDODaBancoClass {
public:
    explicit TDODaBancoNordeste(TDODaBanco* AOwner);

    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    QString CarteiraFormatada(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;

    // "01" and "04" give 21, "02" and "05" 41, "06" 31, "I" 51; any other carteira stays.
    static QString MontarCodigoCarteira(const QString& carteira);
    // The text of the error flagged at a column of a return detail (280 for error 01 to 356 for 77).
    static QString DescricaoErroPosicao(int coluna);
};

} // namespace doda
