#pragma once
// Shipay: a payment aggregator built on orders and wallets. The standard charge and Pix calls are
// turned into Shipay's paths, methods and bodies, and its answers back into the standard
// documents, so that the endpoints see a standard exchange. Order reference, wallet and items
// travel in the charge's additional information ("order_ref", "wallet", "item_1", ...).
#include "doda/banking/pix/DODaPIXCD.h"
#include "doda/banking/pix/DODaShipaySchemas.h"

namespace doda {

using TShipayQuandoEnviarOrder = std::function<void(TShipayOrder& ShipayOrder)>;

class TDODaPSPShipay : public TDODaPSP {
public:
    TDODaPSPShipay();
    QString ClassName() const override { return QStringLiteral("TDODaPSPShipay"); }
    QString SecretKey() const { return ClientSecret(); }
    void SetSecretKey(const QString& value) { SetClientSecret(value); }
    QString AccessKey;
    TShipayQuandoEnviarOrder QuandoEnviarOrder;

    TShipayOrder ShipayOrder;
    TShipayOrderCreated ShipayOrderCreated;
    TShipayOrderDueDate ShipayOrderDueDate;
    TShipayOrderError ShipayOrderError;
    TShipayOrderInfo ShipayOrderInfo;
    TShipayOrdersList ShipayOrdersList;
    TShipayWalletArray Wallets{QStringLiteral("wallets")};

    void ObterCarteiras();

    QString ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente) override;
    QString CalcularEndPointPath(const QString& method, const QString& endpoint) override;
    void ConfigurarPathParameters(const QString& method, const QString& endpoint) override;
    void ConfigurarQueryParameters(const QString& method, const QString& endpoint) override;
    void ConfigurarBody(const QString& method, const QString& endpoint, QString& body) override;
    void TratarRetornoComErro(int code, const QString& answer, TDODaPIXProblema& problema) override;
    void LimparDadosEndPoints() override;
    void ExecutarAutenticacao() override;
    void RenovarToken() override;
    void ExecutarRenovacaoToken() override;

protected:
    QString SecaoServicos() const override { return QStringLiteral("Shipay"); }
    QStringList Segredos() const override { return TDODaPSP::Segredos() << AccessKey; }

private:
    void TratarToken(const QString& url);
    QString CobParaOrder(const QString& body);
    void AoAcessar(const QString& endpoint, QString& url, QString& method);
    void AoReceber(const QString& endpoint, const QString& url, const QString& method, int& code, QString& answer);
    QString CobGeradaDaOrder(const QString& answer);
    QString CobCompletaDaOrder(const QString& answer);
    QString CobsDaLista(const QString& answer);
    QString PixDaOrder(const QString& answer);
    QString PixsDaLista(const QString& answer);
    QString DevolucaoDaOrder(const QString& answer);
};

} // namespace doda
