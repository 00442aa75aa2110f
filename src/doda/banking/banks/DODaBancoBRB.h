#pragma once
// BRB (bank 070): the free field with its two check digits, the barcode, the printed fields, the
// remittance of a "DCB" header and CNAB 400 details, and the return reader.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoBRB : public TDODaBancoClass {
public:
    explicit TDODaBancoBRB(TDODaBanco* AOwner);

    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;

    // The 23-digit key and its two check digits.
    QString MontarCampoLivreBRB(const TDODaTitulo& titulo);
    static QString CalcularDigitosCampoLivreBRB(const QString& chave);
    // Weights 2 up to `pesoMaximo` from the right: the remainder itself, or the check digit
    // (1 for the remainders 0, 1 and 10, else 11 - remainder).
    static QString Modulo11BRB(const QString& digitos, int pesoMaximo, bool resto);
};

} // namespace doda
