#pragma once
// Sicoob: the OAuth2 client of the family in production; outside production the sandbox token
// given by the application is used for 24 hours.
#include "doda/banking/pix/DODaPIXCD.h"

namespace doda {

class TDODaPSPSicoob : public TDODaPSPCertificate {
public:
    TDODaPSPSicoob();
    QString ClassName() const override { return QStringLiteral("TDODaPSPSicoob"); }
    QString TokenSandbox;
    QString SandboxStatusCode;
    TDODaQuandoNecessitarCredencial QuandoNecessitarCredenciais;

    QString ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente) override;
    void ConfigurarHeaders(const QString& method, const QString& url) override;
    void ConfigurarQueryParameters(const QString& method, const QString& endpoint) override;
    void LimparDadosEndPoints() override;
    void ExecutarAutenticacao() override;

protected:
    QString SecaoServicos() const override { return QStringLiteral("Sicoob"); }
    QStringList Segredos() const override { return TDODaPSPCertificate::Segredos() << TokenSandbox; }
};

} // namespace doda
