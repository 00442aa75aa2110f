#pragma once
// Banco Alfa (bank 25), CNAB 400 only: the eleven-digit nosso número checked with the carteira
// (carteiras 11, 21, 31 and 41 count as 00), the free field with the account and its digit, the
// remittance detail and message record, the general return reader with a four-digit agency, and
// the bank's code tables.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoAlfa : public TDODaBancoClass {
public:
    explicit TDODaBancoAlfa(TDODaBanco* AOwner);

    QString TextoLocalPagamento() override;
    QString MontarTextoCalculoNossoNumero(TDODaTitulo& titulo) override;
    QString FormatarDigitoNossoNumero() override;
    void MontarNossoNumeroComDigito(TDODaTitulo& titulo, QString& nossoNumero, QString& digito) override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    QString CodigoEspecieDocumento(const TDODaTitulo& titulo) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia) override;
    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;

    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    int TamanhoAgenciaRetorno() override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    // The general reader asks for every motive by its text: a numeric one takes the table above.
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;
};

} // namespace doda
