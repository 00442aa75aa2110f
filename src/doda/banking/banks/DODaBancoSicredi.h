#pragma once
// Sicredi (bank 748): nosso número built from agency, posto, beneficiary code, year and generation
// byte; the barcode's own free field; the remittance file name; CNAB 400 and CNAB 240 remittance
// and return files; the occurrence and motive tables of both layouts.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoSicredi : public TDODaBancoClass {
public:
    explicit TDODaBancoSicredi(TDODaBanco* AOwner);

    QString TextoLocalPagamento() override;
    QString FormatarDataValorDesconto(const TDODaTitulo& titulo, const QString& formatoData) override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    QString NomeArquivoRemessa() override;
    QString ExtrairNossoNumeroRetorno(const QString& linha) override;
    int PosicaoNossoNumeroRetorno() override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    // The text and the letter of a change of other data (TDODaOcorrencia::OutrosDados).
    QString DescricaoTipoAlteracaoOutrosDados(int tipo) override;
    QString CodigoTipoAlteracaoOutrosDados(int tipo) override;
    // The text of a motive code of either layout, chosen by the component's LayoutRemessa.
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void GerarTrailerRemessaCNAB400(QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

    // The beneficiary's posto (AgenciaDigito), "00" when it holds a letter.
    QString CodigoPosto() const;
    // The discount code of a discount kind: the kind's digit in CNAB 240, "A" or "B" in CNAB 400.
    QString CodigoTipoDesconto(TDODaTipoDesconto tipo) const;
    QString CodigoMoraCNAB400(const TDODaTitulo& titulo) const;
    QString CodigoMoraCNAB240(const TDODaTitulo& titulo) const;
    double CalcularValorMoraDia(const TDODaTitulo& titulo) const;
    double CalcularValorMulta(const TDODaTitulo& titulo) const;
    double CalcularPercentualMulta(const TDODaTitulo& titulo) const;
    QString CodigoMultaCNAB400(const TDODaTitulo& titulo) const;

private:
    // Year and generation byte of the nosso número ("252" for 2025 and byte 2).
    QString AnoByte(const TDODaTitulo& titulo) const;
};

} // namespace doda
