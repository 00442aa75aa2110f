#pragma once
// Caixa Econômica Federal (bank 104), registered collection with the carteiras "RG" and "SR":
// the 17-digit nosso número of modality and number, the beneficiary code with its digit, the free
// field, the CNAB 240 and CNAB 400 remittances, the return readers and the bank's code book.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaCaixaEconomica : public TDODaBancoClass {
public:
    explicit TDODaCaixaEconomica(TDODaBanco* AOwner);

    // Document values and detail segments of the CNAB 240 batch being written.
    platform::Currency ValorTotalLote;
    int QuantidadeSegmentosLote = 0;

    QString TextoLocalPagamento() override;
    QString CodigoAceiteSN(const TDODaTitulo& titulo) override;
    void ValidarDigitoAgencia() override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;

    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;

    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

    // The tables follow the component's LayoutRemessa: CNAB 240 or CNAB 400.
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override;

    // "11", "14", "21" or "24": the carteira's digit ("RG" 1, "SR" 2) and who issues (bank 1, payee 4).
    QString CodigoModalidade(const TDODaTitulo& titulo);
    int NumeroModalidade(const QString& carteira, const TDODaTitulo& titulo);
    QString NossoNumeroCompleto(const TDODaTitulo& titulo);
    QString CodigoBeneficiario(const TDODaCedente& cedente);
    QString DigitoCodigoBeneficiario(const TDODaTitulo& titulo);
    QString CarteiraDeModalidade(int modalidade);
    // Name of a settlement channel ("Casa Lotérica" for 02); empty outside 02 to 14.
    static QString DescricaoCodigoLiquidacao(int codigo);

private:
    // Modulo 11 with weights 9 down to 2 from the right; the remainder is the digit, 10 gives 0.
    QString Modulo11(const QString& digitos);
};

} // namespace doda
