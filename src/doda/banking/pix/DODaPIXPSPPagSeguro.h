#pragma once
// PagSeguro: the OAuth2 client of the family; charges are always created with a txid of our own
// making, and the client certificate goes only to its secure host.
#include "doda/banking/pix/DODaPIXCD.h"

namespace doda {

class TDODaPSPPagSeguro : public TDODaPSPCertificate {
public:
    TDODaPSPPagSeguro();
    QString ClassName() const override { return QStringLiteral("TDODaPSPPagSeguro"); }
    QString TokenPay;

    QString ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente) override;
    void ConfigurarHeaders(const QString& method, const QString& url) override;
    void ConfigurarAutenticacao(const QString& method, const QString& endpoint) override;
    void ExecutarAutenticacao() override;

protected:
    QString SecaoServicos() const override { return QStringLiteral("PagSeguro"); }
    QStringList Segredos() const override { return TDODaPSPCertificate::Segredos() << TokenPay; }
};

} // namespace doda
