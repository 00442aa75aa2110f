#pragma once
// Bradesco: the OAuth2 client of the family in two API versions; the recurring-payment endpoints
// have a base URL of their own.
#include "doda/banking/pix/DODaPIXCD.h"

namespace doda {

enum class TDODaBradescoAPIVersao { braVersao1, braVersao2 };

class TDODaPSPBradesco : public TDODaPSPCertificate {
public:
    TDODaPSPBradesco();
    QString ClassName() const override { return QStringLiteral("TDODaPSPBradesco"); }
    TDODaBradescoAPIVersao APIVersao = TDODaBradescoAPIVersao::braVersao1;

    QString ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente) override;
    QString URLBaseEndPoint(const QString& method, const QString& endpoint) override;
    void ExecutarAutenticacao() override;

protected:
    QString SecaoServicos() const override { return QStringLiteral("Bradesco"); }
};

} // namespace doda
