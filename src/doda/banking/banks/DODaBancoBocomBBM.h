#pragma once
// BOCOM BBM (correspondent 107) on Bradesco (bank 237): Bradesco's numbering and free field, its
// own CNAB 400 header, transaction and message records and code tables, and Bradesco's return
// reader run under bank 107. CNAB 240 is refused.
#include "DODaBancoBradesco.h"

namespace doda {

class TDODaBancoBocomBBM : public TDODaBancoBradesco {
public:
    explicit TDODaBancoBocomBBM(TDODaBanco* AOwner);

    QString GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    // Record "1" (444 columns with an invoice key); Bradesco's detail writes it, then the message
    // record and the guarantor's record "7".
    QString GerarRegistroTransacaoCNAB400(TDODaTitulo& titulo, const QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

    // The fine in hundredths of a per cent (a fixed fine as a share of the face value).
    qint64 PercentualMultaCNAB400(const TDODaTitulo& titulo) const;
};

} // namespace doda
