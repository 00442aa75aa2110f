#pragma once
// PixPDV: requests authenticated by the merchant's CNPJ and account token, bodies signed with
// HMAC-SHA-256 of the client secret; no OAuth2 token. Holds the documents of PixPDV's own answers.
#include "doda/banking/pix/DODaPIXCD.h"
#include "doda/banking/pix/DODaPIXSchemasPixPDV.h"

namespace doda {

enum class TDODaPIXPDVAPIVersao { apiVersao1, apiVersaoMediator };

// Lower-case hexadecimal HMAC-SHA-256 of the text under the key.
QString PixHmacSha256Hex(const QByteArray& key, const QByteArray& text);

class TDODaPSPPixPDV : public TDODaPSP {
public:
    QString ClassName() const override { return QStringLiteral("TDODaPSPPixPDV"); }
    TDODaPIXPDVAPIVersao APIVersao = TDODaPIXPDVAPIVersao::apiVersao1;
    QString CNPJ;
    QString Token;

    TPixPDVError PixPDVError{QStringLiteral("error")};
    TPixPDVStatusTokenDados StatusTokenDados{QStringLiteral("data")};
    TPixPDVQrDinamico QrDinamico;
    TPixPDVQrCobranca QrCobranca;
    TPixPDVQrGerado QrGerado{QStringLiteral("data")};
    TPixPDVQrStatus QrStatus{QStringLiteral("data")};
    TPixPDVQrRefund QrRefund{QStringLiteral("data")};
    TPixPDVQrResumo QrResumo{QStringLiteral("data")};
    TPixPDVQrSimulaPagar QrSimulaPagar{QStringLiteral("data")};
    TPixPDVSaldo Saldo{QStringLiteral("data")};
    TPixPDVRetirada Retirada{QStringLiteral("data")};
    TPixPDVExtrato Extrato{QStringLiteral("data")};

    QString ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente) override;
    void ConfigurarHeaders(const QString& method, const QString& url) override;
    void ConfigurarAutenticacao(const QString& method, const QString& endpoint) override;
    void LimparDadosEndPoints() override;

protected:
    QString SecaoServicos() const override { return QStringLiteral("PixPDV"); }
    QStringList Segredos() const override;
};

} // namespace doda
