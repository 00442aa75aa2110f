#pragma once
// Citibank (bank 745): the eleven-digit nosso número with its modulo-11 digit, the free field of
// carteira, account and nosso número, the CNAB 240 and CNAB 400 remittances (message and guarantor
// records), the CNAB 400 return with its Pix lines, and the bank's occurrence codes.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoCitiBank : public TDODaBancoClass {
public:
    explicit TDODaBancoCitiBank(TDODaBanco* AOwner);

    // Document values of the CNAB 240 file being written; the trailer writes it and sets it back.
    platform::Currency ValorTotalLote;

    QString GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia) override;
    void ValidarDigitoAgencia() override;
    void ValidarDigitoConta() override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;

    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;

    // The base reader, taking one digit more of the nosso número when the component asks for the
    // whole number.
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerDadosPixRetorno(TDODaTitulo& titulo, const QString& linha) override;

    // The detail record of a slip, before it is upper-cased.
    QString MontarRegistroDetalheCNAB400(TDODaTitulo& titulo, const QStringList& linhas);
    // Interest per day in reais, by the slip's interest kind.
    double CalcularMoraDiaria(const TDODaTitulo& titulo) const;

private:
    QString DigitoNossoNumero(const TDODaTitulo& titulo);
    int PosicaoNaLista(const TDODaTitulo& titulo);
    int FUltimaPosicao = -1;
};

} // namespace doda
