#pragma once
// Banco ABC Brasil (bank 246): the ten-digit nosso número with its modulo-10 digit over agency and
// carteira, the free field with the operation code, the CNAB 240 remittance (segments P, Q, R, S and
// Y-52 with the batch totals by kind of collection) and the CNAB 400 one (guarantor, message and
// invoice records), both return readers and the bank's code tables.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoABCBrasil : public TDODaBancoClass {
public:
    explicit TDODaBancoABCBrasil(TDODaBanco* AOwner);

    // Segments written so far into the CNAB 240 batch (also the number of the latest one), and the
    // titles and their face values by kind of collection; a CNAB 240 header sets them back to zero.
    int ContadorRegistrosLote = 0;
    int QuantidadeSimples = 0, QuantidadeVinculada = 0, QuantidadeCaucionada = 0, QuantidadeDescontada = 0;
    platform::Currency ValorSimples, ValorVinculada, ValorCaucionada, ValorDescontada;

    QString TextoLocalPagamento() override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;

    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void GerarTrailerRemessaCNAB400(QStringList& linhas) override;

    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;

    // The tables follow the component's LayoutRemessa; a return kind without a code of this bank
    // is refused ("Tipo de Ocorrência de Retorno não suportada!").
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;

private:
    QString MontarMensagemSegmentoS(const TDODaTitulo& titulo) const;
    void GerarRegistroAvalista400(const TDODaTitulo& titulo, QStringList& linhas);
    void GerarRegistroMensagens400(const TDODaTitulo& titulo, QStringList& linhas);
    void GerarRegistrosNFe400(TDODaTitulo& titulo, QStringList& linhas);
};

} // namespace doda
