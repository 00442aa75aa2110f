#pragma once
// Banestes (bank 21): the nosso número with its two modulo-11 digits, the barcode's free field
// with its own two check digits, the CNAB 400 and CNAB 240 remittances, both return readers and the
// code tables.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoBanestes : public TDODaBancoClass {
public:
    explicit TDODaBancoBanestes(TDODaBanco* AOwner);

    // The free field of the last barcode built.
    QString CampoLivre;
    // The CNAB 240 batch: detail records, and slips and values by kind of collection (carteira 01
    // discounted, 13 or 3 secured, any other simple). The header zeroes them.
    int QtdRegistrosLoteRemessa = 0;
    int QtdTitulosCobrancaDescontada = 0;
    int QtdTitulosCobrancaSimples = 0;
    int QtdTitulosCobrancaCaucionada = 0;
    platform::Currency ValorTitulosCobrancaDescontada;
    platform::Currency ValorTitulosCobrancaSimples;
    platform::Currency ValorTitulosCobrancaCaucionada;

    void ValidarDigitoAgencia() override;
    void ValidarDigitoConta() override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

    // The 25 digits after the barcode's value: nosso número, account, modality, bank and two
    // check digits.
    QString CalcularCampoLivre(const TDODaTitulo& titulo);

private:
    // Characters 2 to 12 of the account and its digit, digits only, 11 wide.
    QString CampoConta() const;
};

} // namespace doda
