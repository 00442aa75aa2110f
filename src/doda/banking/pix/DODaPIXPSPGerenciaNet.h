#pragma once
// GerenciaNet: the OAuth2 client of the family with its partner token header.
#include "doda/banking/pix/DODaPIXCD.h"

namespace doda {

class TDODaPSPGerenciaNet : public TDODaPSPCertificate {
public:
    QString ClassName() const override { return QStringLiteral("TDODaPSPGerenciaNet"); }
    QString PartinerToken;

    QString ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente) override;
    void ConfigurarHeaders(const QString& method, const QString& url) override;
    void ExecutarAutenticacao() override;

protected:
    QString SecaoServicos() const override { return QStringLiteral("GerenciaNet"); }
    QStringList Segredos() const override { return TDODaPSPCertificate::Segredos() << PartinerToken; }
};

} // namespace doda
