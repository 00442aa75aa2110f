#include "doda/banking/pix/DODaPIXPSPSicredi.h"

namespace doda {

TDODaPSPSicredi::TDODaPSPSicredi()
{
    QuandoReceberRespostaEndPoint = [](const QString& e, const QString&, const QString& m, int& c, QString&) {
        if (m.toUpper() == QLatin1String("PUT") && e == QLatin1String("/pix") && c == 200) c = 201;
    };
    LimparDadosEndPoints();
}

QString TDODaPSPSicredi::ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente)
{
    return Host(ambiente == TDODaPixCDAmbiente::ambProducao ? QStringLiteral("Producao") : QStringLiteral("Homologacao")) +
           QStringLiteral("/api/v2");
}

void TDODaPSPSicredi::ConfigurarQueryParameters(const QString&, const QString&)
{
    if (!SandboxStatusCode.isEmpty()) URLQueryParams.SetValue(QStringLiteral("status_code"), SandboxStatusCode);
}

void TDODaPSPSicredi::LimparDadosEndPoints()
{
    TDODaPSPCertificate::LimparDadosEndPoints();
    SandboxStatusCode.clear();
    QuandoNecessitarCredenciais = nullptr;
}

void TDODaPSPSicredi::ExecutarAutenticacao()
{
    LimparHTTP();
    const QString url = Host(Ambiente() == TDODaPixCDAmbiente::ambProducao ? QStringLiteral("Producao")
                                                                           : QStringLiteral("Homologacao")) +
                        QStringLiteral("/oauth/token");
    Http.Headers << QStringLiteral("Authorization: Basic ") +
                        QString::fromLatin1((ClientID() + QLatin1Char(':') + ClientSecret()).toUtf8().toBase64());
    DefinirFormulario({{QStringLiteral("grant_type"), QStringLiteral("client_credentials")},
                       {QStringLiteral("scope"), ScopesToString(Scopes)}});
    PedirToken(url, 200, false);
    RefreshToken.clear();
}

} // namespace doda
