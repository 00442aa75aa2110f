#include "doda/banking/pix/DODaPIXPSPPagSeguro.h"

#include <nlohmann/json.hpp>

namespace doda {

TDODaPSPPagSeguro::TDODaPSPPagSeguro()
{
    QuandoAcessarEndPoint = [](const QString& e, QString& url, QString& m) {
        if (e.toLower() == QLatin1String("/cob") && m.toUpper() == QLatin1String("POST")) {
            m = QStringLiteral("PUT");
            if (!url.endsWith(QLatin1Char('/'))) url += QLatin1Char('/');
            url += NewTxIdFromGUID();
        }
    };
}

QString TDODaPSPPagSeguro::ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente)
{
    return Host(ambiente == TDODaPixCDAmbiente::ambProducao ? QStringLiteral("Producao") : QStringLiteral("Sandbox")) +
           QStringLiteral("/instant-payments");
}

void TDODaPSPPagSeguro::ConfigurarHeaders(const QString& method, const QString& url)
{
    TDODaPSPCertificate::ConfigurarHeaders(method, url);
    if (!url.contains(QLatin1String("secure"))) {
        Http.SSL.CertificateFile.clear();
        Http.SSL.Certificate.clear();
        Http.SSL.PrivateKeyFile.clear();
        Http.SSL.PrivateKey.clear();
    }
}

void TDODaPSPPagSeguro::ConfigurarAutenticacao(const QString& method, const QString& endpoint)
{
    LogNivel(3, QStringLiteral("ConfigurarAutenticacao( %1, %2 )").arg(method, endpoint));
    const QString token = endpoint == QLatin1String("/pay") ? TokenPay : AccessToken;
    if (!token.isEmpty()) Http.Headers.prepend(QStringLiteral("Authorization:Bearer ") + token);
}

void TDODaPSPPagSeguro::ExecutarAutenticacao()
{
    LimparHTTP();
    const QString url = Host(Ambiente() == TDODaPixCDAmbiente::ambProducao ? QStringLiteral("Producao")
                                                                           : QStringLiteral("Sandbox")) +
                        QStringLiteral("/pix/oauth2");
    nlohmann::ordered_json j;
    j["grant_type"] = "client_credentials";
    j["scope"] = ScopesToString(Scopes).toStdString();
    DefinirCorpo(QByteArray::fromStdString(j.dump()), QStringLiteral("application/json"));
    Http.UserName = ClientID();
    Http.Password = ClientSecret();
    Http.Protocol = QStringLiteral("1.1");
    PedirToken(url, 200, true);
}

} // namespace doda
