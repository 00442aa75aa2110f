#pragma once
// Sicredi: the OAuth2 client of the family; refunds answered with 200 count as created.
#include "doda/banking/pix/DODaPIXCD.h"

namespace doda {

class TDODaPSPSicredi : public TDODaPSPCertificate {
public:
    TDODaPSPSicredi();
    QString ClassName() const override { return QStringLiteral("TDODaPSPSicredi"); }
    QString SandboxStatusCode;
    TDODaQuandoNecessitarCredencial QuandoNecessitarCredenciais;

    QString ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente) override;
    void ConfigurarQueryParameters(const QString& method, const QString& endpoint) override;
    void LimparDadosEndPoints() override;
    void ExecutarAutenticacao() override;

protected:
    QString SecaoServicos() const override { return QStringLiteral("Sicredi"); }
};

} // namespace doda
