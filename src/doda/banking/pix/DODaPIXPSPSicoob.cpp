#include "doda/banking/pix/DODaPIXPSPSicoob.h"

namespace doda {

TDODaPSPSicoob::TDODaPSPSicoob()
{
    QuandoReceberRespostaEndPoint = [](const QString& e, const QString&, const QString& method, int& c, QString& a) {
        const QString m = method.toUpper();
        if (m == QLatin1String("PUT") && e == QLatin1String("/pix") && c == 200) c = 201;
        if (c == 201 && ((m == QLatin1String("PUT") && e == QLatin1String("/cobv")) ||
                         ((m == QLatin1String("PUT") || m == QLatin1String("POST")) && e == QLatin1String("/cob"))))
            a.replace(QLatin1String("brcode"), QLatin1String("pixCopiaECola"));
    };
    LimparDadosEndPoints();
}

QString TDODaPSPSicoob::ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente)
{
    if (ambiente == TDODaPixCDAmbiente::ambProducao) return Host(QStringLiteral("APIProducao")) + QStringLiteral("/pix/api/v2");
    return Host(QStringLiteral("Sandbox")) + QStringLiteral("/sicoob/sandbox/pix/api/v2");
}

void TDODaPSPSicoob::ConfigurarHeaders(const QString& method, const QString& url)
{
    TDODaPSPCertificate::ConfigurarHeaders(method, url);
    if (!ClientID().isEmpty()) Http.Headers << QStringLiteral("client_id: ") + ClientID();
}

void TDODaPSPSicoob::ConfigurarQueryParameters(const QString&, const QString&)
{
    if (!SandboxStatusCode.isEmpty()) URLQueryParams.SetValue(QStringLiteral("status_code"), SandboxStatusCode);
}

void TDODaPSPSicoob::LimparDadosEndPoints()
{
    TDODaPSPCertificate::LimparDadosEndPoints();
    SandboxStatusCode.clear();
    QuandoNecessitarCredenciais = nullptr;
}

void TDODaPSPSicoob::ExecutarAutenticacao()
{
    if (Ambiente() != TDODaPixCDAmbiente::ambProducao) {
        if (TokenSandbox.trimmed().isEmpty())
            DispararExcecao(EDODaPixHttpException(QStringLiteral("Access Token para o ambiente Sandbox não foi informado!")),
                            "EDODaPixHttpException");
        AccessToken = TokenSandbox;
        ValidadeToken = Agora().addSecs(86400);
        Autenticado = true;
        return;
    }
    LimparHTTP();
    const QString url = Host(QStringLiteral("OAuthProducao")) +
                        QStringLiteral("/auth/realms/cooperado/protocol/openid-connect/token");
    DefinirFormulario({{QStringLiteral("grant_type"), QStringLiteral("client_credentials")},
                       {QStringLiteral("client_id"), ClientID()},
                       {QStringLiteral("scope"), ScopesToString(Scopes)}});
    PedirToken(url, 200, false);
}

} // namespace doda
