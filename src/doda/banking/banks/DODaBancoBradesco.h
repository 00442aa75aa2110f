#pragma once
// Bradesco (bank 237): nosso número with the "P" digit, the free field, CNAB 400 and CNAB 240
// remittances and the CNAB 400 return with its Pix record "4". Layouts of banks that collect
// through Bradesco derive from this class and call its transaction record, its motive texts and
// its return reader.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoBradesco : public TDODaBancoClass {
public:
    explicit TDODaBancoBradesco(TDODaBanco* AOwner);

    QString FormatarDigitoNossoNumero() override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    void MontarNossoNumeroComDigito(TDODaTitulo& titulo, QString& nossoNumero, QString& digito) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;

    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    // The transaction record "1" (400 columns, or 444 with an NF-e key), upper case; `linhas` is
    // read only for its count.
    virtual QString GerarRegistroTransacaoCNAB400(TDODaTitulo& titulo, const QStringList& linhas);

    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerDadosPixRetorno(TDODaTitulo& titulo, const QString& linha) override;

    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override;
    // The text of a motive code of a return line, for the line's occurrence kind.
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;
};

} // namespace doda
