#pragma once
// Banrisul: the OAuth2 client of the family.
#include "doda/banking/pix/DODaPIXCD.h"

namespace doda {

class TDODaPSPBanrisul : public TDODaPSPCertificate {
public:
    QString ClassName() const override { return QStringLiteral("TDODaPSPBanrisul"); }
    QString ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente) override;
    void ExecutarAutenticacao() override;

protected:
    QString SecaoServicos() const override { return QStringLiteral("Banrisul"); }
};

} // namespace doda
