#pragma once
// Unicred RS (bank 091): nosso número of ten digits checked with the carteira pair, the free field
// of agency, account and nosso número, CNAB 240 segments P, Q and R and the CNAB 400 detail, and
// the bank's code tables. Unicred ES and later Unicred layouts build on this one: what they reuse
// stays virtual and reachable.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoUnicredRS : public TDODaBancoClass {
public:
    explicit TDODaBancoUnicredRS(TDODaBanco* AOwner);

    QString MontarTextoCalculoNossoNumero(TDODaTitulo& titulo) override;
    QString FormatarDigitoNossoNumero() override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString CodigoMora(const TDODaTitulo& titulo) override;
    QString CodigoDesconto(const TDODaTitulo& titulo) override;
    QString CodigoMulta(const TDODaTitulo& titulo) override;
    int TamanhoContaRetorno() override;
    QString CodigoCedenteHeaderCNAB240() override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    bool ValidarCedenteRetorno(const QString& agencia, const QString& conta, const QString& cnpjcpf,
                               bool contaEhCodigo) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

protected:
    // The second and third characters of the carteira zero-filled to three ("1" gives "01").
    QString ParCarteira(const TDODaTitulo& titulo) const;
    // The fine of segment R in cents, by the fine code.
    qint64 ValorMultaSegmentoR(const TDODaTitulo& titulo);
    // Pieces of segment P that the Unicred layouts fill each their own way.
    virtual QString NumeroDocumentoSegmentoP(const TDODaTitulo& titulo);
    virtual QString IndicadorSegmentoP(const TDODaTitulo& titulo);
    virtual qint64 JurosSegmentoP(const TDODaTitulo& titulo);
    // The protest code of column 221 and the days of columns 222-223.
    virtual void ProtestoSegmentoP(const TDODaTitulo& titulo, QString& codigo, int& dias);
    // A new CNAB 240 file starts its lot counters from zero.
    void ZerarContadoresLote();
    // Refuses a return file whose last line is not the trailer its layout ends with.
    void ConferirTrailerRetorno(const QStringList& linhas);
};

} // namespace doda
