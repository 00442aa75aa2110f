#pragma once
// Banco Santander (bank 33): the 12-digit nosso número with its modulo-11 digit, the free field,
// the CNAB 240 and CNAB 400 remittances, the return readers and the bank's code book.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoSantander : public TDODaBancoClass {
public:
    explicit TDODaBancoSantander(TDODaBanco* AOwner);

    // Document values of the CNAB 400 remittance being written: reset by its header, written by
    // its trailer.
    platform::Currency ValorTotalTitulos;
    // Detail records of the CNAB 240 batch being written: reset by its header and its trailer.
    int RegistrosLote = 0;

    QString MontarTextoCalculoNossoNumero(TDODaTitulo& titulo) override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString CodigoEspecieDocumento(const TDODaTitulo& titulo) override;
    QString CodigoTipoPessoaSacado(const TDODaTitulo& titulo) override;
    // Rewrites the slip's instructions, as the remittance writers do.
    QString CodigoInstrucoesProtestoBaixa(const TDODaTitulo& titulo) override;
    QString CodigoCaracteristicaTitulo(const TDODaTitulo& titulo) override;
    QString CodigoTipoDiasProtesto(const TDODaTitulo& titulo) override;
    // Sets the bank's nosso-número width to 12, or 13 (with the digit) for LerNossoNumeroCompleto.
    QString ExtrairNossoNumeroRetorno(const QString& linha) override;
    int PosicaoNossoNumeroRetorno() override;

    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override;

    // Carteiras 4, 5 and 6 become "102", "101" and "201" on the slip.
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;

    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    void GerarTrailerRemessaCNAB400(QStringList& linhas) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;

    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

    // Species of a CNAB 400 return detail ("DM" for 1); empty for a code the bank does not list.
    static QString CodigoParaEspecieDoc(const QString& codigo);

private:
    QString InstrucoesProtestoBaixa(TDODaTitulo& titulo);
    QString CodigoCarteiraRemessa(const TDODaTitulo& titulo);
};

} // namespace doda
