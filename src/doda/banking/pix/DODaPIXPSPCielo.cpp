#include "doda/banking/pix/DODaPIXPSPCielo.h"

#include <nlohmann/json.hpp>

namespace doda {

QString TDODaPSPCielo::ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente)
{
    if (ambiente == TDODaPixCDAmbiente::ambProducao) return Host(QStringLiteral("ProducaoMTLS")) + QStringLiteral("/cielo-pix/v1");
    return Host(QStringLiteral("Sandbox")) + QStringLiteral("/sandbox/cielo-pix/v1");
}

void TDODaPSPCielo::ExecutarAutenticacao()
{
    LimparHTTP();
    const bool prod = Ambiente() == TDODaPixCDAmbiente::ambProducao;
    const QString url = prod ? Host(QStringLiteral("Producao")) + QStringLiteral("/v2/oauth/access-token") : Host(QStringLiteral("Sandbox")) + QStringLiteral("/sandbox/v2/oauth/access-token");
    nlohmann::ordered_json j;
    j["grant_type"] = "client_credentials";
    j["scope"] = ScopesToString(Scopes).toStdString();
    DefinirCorpo(QByteArray::fromStdString(j.dump()), QStringLiteral("application/json"));
    Http.UserName = ClientID();
    Http.Password = ClientSecret();
    PedirToken(url, 201, false);
}

} // namespace doda
