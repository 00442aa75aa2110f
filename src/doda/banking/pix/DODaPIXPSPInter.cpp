#include "doda/banking/pix/DODaPIXPSPInter.h"

#include <nlohmann/json.hpp>

namespace doda {

QString TDODaPSPInter::ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente)
{
    if (ambiente == TDODaPixCDAmbiente::ambProducao) return Host(QStringLiteral("Producao")) + QStringLiteral("/pix/v2");
    return Host(QStringLiteral("Sandbox")) + QStringLiteral("/pix/v2");
}

void TDODaPSPInter::ExecutarAutenticacao()
{
    LimparHTTP();
    const bool prod = Ambiente() == TDODaPixCDAmbiente::ambProducao;
    const QString url = Host(prod ? QStringLiteral("Producao") : QStringLiteral("Sandbox")) + QStringLiteral("/oauth/v2/token");
    DefinirFormulario({{QStringLiteral("grant_type"), QStringLiteral("client_credentials")},
                       {QStringLiteral("client_id"), ClientID()},
                       {QStringLiteral("client_secret"), ClientSecret()},
                       {QStringLiteral("scope"), ScopesToString(Scopes)}});
    PedirToken(url, 200, false);
}

} // namespace doda
