#pragma once
// Banco Safra (bank 422): the nosso-número digit, the free field, the CNAB 400 and CNAB 240
// remittances with their counts and totals, the two return readers and the code book.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoSafra : public TDODaBancoClass {
public:
    explicit TDODaBancoSafra(TDODaBanco* AOwner);

    // The remittance being written; each header resets what its records use. The CNAB 400 count
    // and total belong to this layout object, so two components write two files apart.
    int NumeroRemessa = 0;
    int QtdeRegistrosLote = 0;
    int QtdeTitulosSimples = 0, QtdeTitulosVinculada = 0, QtdeTitulosCaucionada = 0, QtdeTitulosDescontada = 0;
    platform::Currency ValorTitulosSimples, ValorTitulosVinculada, ValorTitulosCaucionada, ValorTitulosDescontada;
    platform::Currency TotalValorRemessa;
    int QtdeTitulosRemessa = 0;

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
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    void GerarTrailerRemessaCNAB400(QStringList& linhas) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;
};

} // namespace doda
