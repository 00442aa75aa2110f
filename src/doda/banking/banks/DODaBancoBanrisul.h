#pragma once
// Banrisul (bank 41): the nosso número's two control digits, the barcode's free field, the
// printed forms, the CNAB 400 and CNAB 240 remittances, both return readers and the code tables.
#include "doda/banking/boleto/DODaBancoClass.h"

#include "platform/base/Currency.h"

namespace doda {

class TDODaBanrisul : public TDODaBancoClass {
public:
    explicit TDODaBanrisul(TDODaBanco* AOwner);

    // The CNAB 240 batch being written: segments R and Y, slips, the last segment's number and the
    // slips' values. The header and the trailer reset them.
    int QuantidadeSegmentosR = 0;
    int QuantidadeSegmentosY = 0;
    int QuantidadeTitulosLote = 0;
    int SequenciaLote = 0;
    platform::Currency ValorTotalLote;
    // The document values of the CNAB 400 remittance being written: reset by its header, one per
    // layout object, so two remittances written side by side keep their own totals.
    platform::Currency ValorTotalRemessa;

    void ValidarDigitoAgencia() override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void GerarTrailerRemessaCNAB400(QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    // The text of a motive code of either layout's return.
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

    // The two control digits of a digit string (modulo 10, then modulo 11 with the adjustment of
    // the first digit when the remainder is 1).
    static QString CalcularDigitoDuplo(const QString& digitos);

private:
    // The first four characters of the agency and the beneficiary code's digits, 13 wide.
    QString CodigoEmpresa() const;
};

} // namespace doda
