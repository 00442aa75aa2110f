#pragma once
// Caixa Econômica Federal (bank 104) in its SICOB layout: the nosso número composed with its
// carteira prefix ("9", "82", "8" or none for "CS"), the beneficiary code with its digits, the
// free field, the CNAB 240 and CNAB 400 remittances, the return readers and the code book.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaCaixaEconomicaSICOB : public TDODaBancoClass {
public:
    explicit TDODaCaixaEconomicaSICOB(TDODaBanco* AOwner);

    QString TextoLocalPagamento() override;
    void ValidarDigitoAgencia() override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    // 15 for carteira "SR" with a convênio starting with 870, else 10.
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
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;

    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

    // The nosso número with its carteira prefix: 10 characters, or 15 for the "8" form.
    QString NossoNumeroCompleto(const TDODaTitulo& titulo);
    // Digit of the beneficiary code, with the agency's last four digits in front or not.
    QString DigitoCodigoCedente(bool comAgencia);
    // Digit of the whole agency and the code filled to 8 digits (12 with `codigoLongo`).
    QString DigitoAgenciaConta(bool codigoLongo);
    // "CS" 11, "CR" 12, "SR" 14, "DE" 41, anything else 11.
    static int NumeroCarteira(const QString& carteira);

private:
    QString AgenciaCodigo();
    // Weights 9 down to 2 from the right; the remainder is the digit, 10 giving 0.
    QString Resto11(const QString& digitos);
    // Weights 2 to 9 from the right; 11 minus the remainder, 0 for remainders 0 and 1.
    QString Complemento11(const QString& digitos);
    int PrefixoConvenio() const;
    int FSequenciaLote = 0;
};

} // namespace doda
