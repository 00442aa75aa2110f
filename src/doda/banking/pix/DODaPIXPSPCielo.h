#pragma once
// Cielo: the OAuth2 client of the family; its token is created (201).
#include "doda/banking/pix/DODaPIXCD.h"

namespace doda {

class TDODaPSPCielo : public TDODaPSPCertificate {
public:
    QString ClassName() const override { return QStringLiteral("TDODaPSPCielo"); }
    QString ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente) override;
    void ExecutarAutenticacao() override;

protected:
    QString SecaoServicos() const override { return QStringLiteral("Cielo"); }
};

} // namespace doda
