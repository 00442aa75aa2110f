#pragma once
// Banco Fibra (bank 224): a modulo-10 digit over agency, carteira and nosso número, the free
// field, the CNAB 400 remittance (detail, message, invoice and guarantor records) and return. Its
// return codes are Pefisa's.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoFibra : public TDODaBancoClass {
public:
    explicit TDODaBancoFibra(TDODaBanco* AOwner);

    QString TextoLocalPagamento() override;
    QString FormatarDigitoNossoNumero() override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia) override;
    QString CodigoEspecieDocumento(const TDODaTitulo& titulo) override;
    int PosicaoNossoNumeroRetorno() override;
    void ValidarDigitoAgencia() override;
    void ValidarDigitoConta() override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;

    // Carteira "D" is the bank's 110 and "6" its 121.
    QString CodigoCarteiraNumerico(const TDODaTitulo& titulo) const;
    QString CodigoCarteiraLetra(const TDODaTitulo& titulo) const;
    QString CalcularDigitoNossoNumeroCampoLivre(const TDODaTitulo& titulo);
    QString CodigoMultaRemessa(const TDODaTitulo& titulo) const;
    void GerarRegistroNotasFiscais(TDODaTitulo& titulo, QStringList& linhas);
};

} // namespace doda
