#pragma once
// Banco Daycoval (bank 707), CNAB 400 only: the nosso número checked with modulo 10 over the
// carteira (and, for most carteiras, the agency), the barcode with the operation code, the
// remittance with its message and invoice records, the return reader and the bank's code tables.
// LayoutVersaoLote picks the carteira code written (3, 4 or 6); LayoutVersaoArquivo says where a
// return line holds the nosso número (3, 4 or 6).
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoDaycoval : public TDODaBancoClass {
public:
    explicit TDODaBancoDaycoval(TDODaBanco* AOwner);

    QString TextoLocalPagamento() override;
    QString MontarTextoCalculoNossoNumero(TDODaTitulo& titulo) override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NomeArquivoRemessa() override;

    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia) override;
    void GerarTrailerRemessaCNAB400(QStringList& linhas) override;

    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerMotivosRejeicaoCNAB400(const QString& linha, TDODaTitulo& titulo) override;
    int PosicaoNossoNumeroRetorno() override;
    int TamanhoNossoNumeroRetorno() override;

    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
};

} // namespace doda
