#pragma once
// Banese (bank 47): the nosso número of agency and number with its modulo-11 digit, the free field
// closed by its own two check digits, the CNAB 400 and CNAB 240 remittances, the return readers
// and the bank's code book.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoBanese : public TDODaBancoClass {
public:
    explicit TDODaBancoBanese(TDODaBanco* AOwner);

    // The CNAB 240 lot being written: document values, detail segments and the slip's ordinal.
    // The trailer writes them and sets them back to zero for the next file.
    platform::Currency ValorTotalLote;
    int QtdRegistrosLote = 0;
    int SequencialTitulo = 0;
    // The free field the last barcode was built with.
    QString ChaveCampoLivre;

    void ValidarDigitoAgencia() override;
    void ValidarDigitoConta() override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;

    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;

    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;

    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

    // The 25-digit free field: agency, account and digit, printed nosso número, "047", D1, D2.
    QString MontarChaveCampoLivre(const TDODaTitulo& titulo);
    // The digits of the slip's nosso número.
    QString NossoNumeroSemFormatacao(const TDODaTitulo& titulo) const;
    // Name of the channel a slip was paid through ("Casa Lotérica" for 2); empty outside 2 to 8.
    static QString TextoCanalLiquidacao(int codigo);

private:
    QString DigitoNossoNumero(const TDODaTitulo& titulo);
    QString NossoNumeroImpresso(const TDODaTitulo& titulo);
};

} // namespace doda
