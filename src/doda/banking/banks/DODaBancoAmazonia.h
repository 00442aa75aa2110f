#pragma once
// Banco da Amazônia (bank 3): the nosso número by carteira and convênio with its weighted check
// digit, the barcode, the remittance file name, the return readers and the bank's code book. CNAB 400
// remittances are not offered by the bank.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoAmazonia : public TDODaBancoClass {
public:
    explicit TDODaBancoAmazonia(TDODaBanco* AOwner);

    int AjustarNossoNumero(const QString& carteira, const QString& nossoNumero, const QString& convenio) override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    QString NomeArquivoRemessa() override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void GerarTrailerRemessaCNAB400(QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;

    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;
    // Hands the file to the reader of the beneficiary's convênio: up to 6 characters or 7 and more.
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerRetornoCNAB400Convenio6(const QStringList& linhas);
    void LerRetornoCNAB400Convenio7(const QStringList& linhas);

    // The tables follow the component's LayoutRemessa at each call: CNAB 240 or CNAB 400.
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;

    // The slip's nosso número at its width: blanks on the right for carteira "001", zeros on the
    // left for the others.
    QString PreencherNossoNumero(const TDODaTitulo& titulo);

private:
    void LerRetornoCNAB400(const QStringList& linhas, bool convenio7);

    // Segments of the batch written since its header.
    int FRegistrosLote = 0;
};

} // namespace doda
