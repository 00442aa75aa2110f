#pragma once
// Itaú: the OAuth2 client of the family, with the correlation id and API key headers, the sandbox
// answer-code switch, the recurring-payment hosts and the request of a client certificate
// (a certificate signing request exchanged for the certificate and the client secret).
#include "doda/banking/pix/DODaPIXCD.h"

namespace doda {

class TDODaPSPItau : public TDODaPSPCertificate {
public:
    QString ClassName() const override { return QStringLiteral("TDODaPSPItau"); }
    TDODaQuandoNecessitarCredencial QuandoNecessitarCredenciais;
    QString xCorrelationID;
    QString SandboxStatusCode;

    // Sends the certificate request and returns the provider's answer text.
    QString SolicitarCertificado(const QString& TokenTemporario);
    // The certificate signing request (PEM, SHA-512) of the client id and the receiver.
    QString GerarCertificadoCSR();

    QString ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente) override;
    void ConfigurarHeaders(const QString& method, const QString& url) override;
    void ConfigurarQueryParameters(const QString& method, const QString& endpoint) override;
    QString URLBaseEndPoint(const QString& method, const QString& endpoint) override;
    void ExecutarAutenticacao() override;
    bool TemCertificado(const QString& method, const QString& url) override;
    bool TemChavePrivada(const QString& method, const QString& url) override;

protected:
    QString SecaoServicos() const override { return QStringLiteral("Itau"); }
};

} // namespace doda
