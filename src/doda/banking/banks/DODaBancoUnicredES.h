#pragma once
// Unicred do Brasil (bank 136), built on the Unicred RS layout: the nosso número checked alone,
// its own CNAB 240 headers, CNAB 400 detail and return reader, the complement and settlement
// channel texts of the return files and the pledge indicator of the detail records.
#include "DODaBancoUnicredRS.h"

namespace doda {

class TDODaBancoUnicredES : public TDODaBancoUnicredRS {
public:
    explicit TDODaBancoUnicredES(TDODaBanco* AOwner);

    QString MontarTextoCalculoNossoNumero(TDODaTitulo& titulo) override;
    QString CodigoProtesto(const TDODaTitulo& titulo) override;
    int PosicaoNossoNumeroRetorno() override;
    QString ExtrairSeuNumeroRetorno(const QString& linha) override;
    QString ExtrairCNPJRetorno(const QString& linha) override;
    QString ExtrairNumeroDocumentoRetorno(const QString& linha) override;
    void LerMotivosRejeicaoCNAB400(const QString& linha, TDODaTitulo& titulo) override;
    void LerSegmentoComplementarCNAB240(const QString& linha, TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

    // "S" for a pledged slip, "N" for another one or the kinds "31" and "CC", a blank outside
    // bank 136 with file layout 85.
    QString IndicadorTituloCaucionado(const TDODaTitulo& titulo);
    // The text of a complement code of the return files; `achou` false when it has none.
    QString DescricaoComplementoOcorrencia(const QString& codigo, bool& achou);
    // The text of a settlement channel; `achou` false when it has none.
    QString TextoCanalLiquidacao(int codigo, bool& achou);

protected:
    QString NumeroDocumentoSegmentoP(const TDODaTitulo& titulo) override;
    QString IndicadorSegmentoP(const TDODaTitulo& titulo) override;
    qint64 JurosSegmentoP(const TDODaTitulo& titulo) override;
    void ProtestoSegmentoP(const TDODaTitulo& titulo, QString& codigo, int& dias) override;
};

} // namespace doda
