#pragma once
// Cora (bank 403): slips without CNAB files. The layout prints the nosso número after the
// beneficiary's CNPJ/CPF root and builds the barcode; remittances and returns are refused.
#include "doda/banking/boleto/DODaBancoClass.h"
#include "platform/base/Exceptions.h"

namespace doda {

// A file operation that Cora's layout does not offer.
class EDODaBoletoCoraException : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class TDODaBancoCora : public TDODaBancoClass {
public:
    explicit TDODaBancoCora(TDODaBanco* AOwner);

    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;
};

} // namespace doda
