#pragma once
// Asaas (bank 461): slips registered through the bank's web interface. The layout builds the free
// field and the printed numbers; CNAB remittances and returns are refused.
#include "doda/banking/boleto/DODaBancoClass.h"
#include "platform/base/Exceptions.h"

namespace doda {

// A file operation that Asaas's layout does not offer.
class EDODaBoletoAsaasException : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class TDODaBancoAsaas : public TDODaBancoClass {
public:
    explicit TDODaBancoAsaas(TDODaBanco* AOwner);

    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    void ValidarDigitoAgencia() override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;
};

} // namespace doda
