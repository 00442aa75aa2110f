#pragma once
// Banco Inter: the OAuth2 client of the family.
#include "doda/banking/pix/DODaPIXCD.h"

namespace doda {

class TDODaPSPInter : public TDODaPSPCertificate {
public:
    QString ClassName() const override { return QStringLiteral("TDODaPSPInter"); }
    QString ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente) override;
    void ExecutarAutenticacao() override;

protected:
    QString SecaoServicos() const override { return QStringLiteral("Inter"); }
};

} // namespace doda
