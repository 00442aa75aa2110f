#include "doda/banking/pix/DODaPIXPSPBanrisul.h"

#include <nlohmann/json.hpp>

namespace doda {

QString TDODaPSPBanrisul::ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente)
{
    if (ambiente == TDODaPixCDAmbiente::ambProducao) return Host(QStringLiteral("ProducaoMTLS")) + QStringLiteral("/pix/api-mtls");
    return Host(QStringLiteral("Homologacao")) + QStringLiteral("/pix/api-mtls");
}

void TDODaPSPBanrisul::ExecutarAutenticacao()
{
    LimparHTTP();
    const bool prod = Ambiente() == TDODaPixCDAmbiente::ambProducao;
    const QString url = Host(prod ? QStringLiteral("ProducaoMTLS") : QStringLiteral("Homologacao")) + QStringLiteral("/auth/oauth/v2/token");
    DefinirFormulario({{QStringLiteral("grant_type"), QStringLiteral("client_credentials")},
                       {QStringLiteral("client_id"), ClientID()},
                       {QStringLiteral("client_secret"), ClientSecret()},
                       {QStringLiteral("scope"), ScopesToString(Scopes)}});
    PedirToken(url, 200, false);
}

} // namespace doda
