#pragma once
// Santander: the OAuth2 client of the family with three environments; charges are created only
// with a txid of our own making, revisions go to the newer API path, and the sandbox's list
// answers are reduced to the single document expected.
#include "doda/banking/pix/DODaPIXCD.h"

namespace doda {

class TDODaPSPSantander : public TDODaPSPCertificate {
public:
    TDODaPSPSantander();
    QString ClassName() const override { return QStringLiteral("TDODaPSPSantander"); }
    QString ConsumerKey() const { return ClientID(); }
    void SetConsumerKey(const QString& value) { SetClientID(value); }
    QString ConsumerSecret() const { return ClientSecret(); }
    void SetConsumerSecret(const QString& value) { SetClientSecret(value); }

    QString ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente) override;
    void ConfigurarQueryParameters(const QString& method, const QString& endpoint) override;
    void ExecutarAutenticacao() override;
    bool TemCertificadoPFX(const QString& method, const QString& url) override;

protected:
    QString SecaoServicos() const override { return QStringLiteral("Santander"); }

private:
    void AoAcessar(const QString& endpoint, QString& url, QString& method);
    void AoReceber(const QString& endpoint, const QString& url, const QString& method, int& code, QString& answer);
};

} // namespace doda
