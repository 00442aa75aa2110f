#include "doda/banking/pix/DODaPIXPSPGerenciaNet.h"

#include <nlohmann/json.hpp>

namespace doda {

QString TDODaPSPGerenciaNet::ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente)
{
    return Host(ambiente == TDODaPixCDAmbiente::ambProducao ? QStringLiteral("Producao") : QStringLiteral("Homologacao")) +
           QStringLiteral("/v2");
}

void TDODaPSPGerenciaNet::ConfigurarHeaders(const QString& method, const QString& url)
{
    TDODaPSPCertificate::ConfigurarHeaders(method, url);
    Http.Headers << QStringLiteral("x-partner-token: ") + PartinerToken;
}

void TDODaPSPGerenciaNet::ExecutarAutenticacao()
{
    LimparHTTP();
    const QString url = Host(Ambiente() == TDODaPixCDAmbiente::ambProducao ? QStringLiteral("Producao")
                                                                           : QStringLiteral("Homologacao")) +
                        QStringLiteral("/oauth/token");
    nlohmann::ordered_json j;
    j["grant_type"] = "client_credentials";
    DefinirCorpo(QByteArray::fromStdString(j.dump()), QStringLiteral("application/json"));
    Http.UserName = ClientID();
    Http.Password = ClientSecret();
    Http.Protocol = QStringLiteral("1.1");
    PedirToken(url, 200, false);
}

} // namespace doda
