#include "doda/banking/pix/DODaPIXPSPBradesco.h"

namespace doda {

TDODaPSPBradesco::TDODaPSPBradesco()
{
    QuandoReceberRespostaEndPoint = [](const QString& e, const QString&, const QString& method, int& c, QString&) {
        const QString m = method.toUpper();
        if (c != 200) return;
        if ((m == QLatin1String("PUT") && (e == QLatin1String("/cobv") || e == QLatin1String("/pix"))) ||
            (m == QLatin1String("POST") && e == QLatin1String("/cob")))
            c = 201;
    };
}

QString TDODaPSPBradesco::ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente)
{
    if (ambiente == TDODaPixCDAmbiente::ambProducao) return Host(QStringLiteral("Producao")) + QStringLiteral("/v2");
    return Host(APIVersao == TDODaBradescoAPIVersao::braVersao2 ? QStringLiteral("SandboxParceiro")
                                                               : QStringLiteral("Homologacao")) +
           QStringLiteral("/v2");
}

QString TDODaPSPBradesco::URLBaseEndPoint(const QString& method, const QString& endpoint)
{
    static const QStringList recorrentes = {QStringLiteral("/cobr"), QStringLiteral("/rec"), QStringLiteral("/locrec"),
                                            QStringLiteral("/solicrec"), QStringLiteral("/webhookcobr"),
                                            QStringLiteral("/webhookrec")};
    if (!recorrentes.contains(endpoint.trimmed().toLower())) return TDODaPSPCertificate::URLBaseEndPoint(method, endpoint);
    if (Ambiente() == TDODaPixCDAmbiente::ambProducao) return Host(QStringLiteral("PixAPIProducao")) + QStringLiteral("/v1");
    if (APIVersao == TDODaBradescoAPIVersao::braVersao2) return Host(QStringLiteral("SandboxParceiro")) + QStringLiteral("/v2");
    return Host(QStringLiteral("PixAPIHomologacao")) + QStringLiteral("/v1");
}

void TDODaPSPBradesco::ExecutarAutenticacao()
{
    LimparHTTP();
    const bool prod = Ambiente() == TDODaPixCDAmbiente::ambProducao;
    QString url;
    if (APIVersao == TDODaBradescoAPIVersao::braVersao2)
        url = Host(prod ? QStringLiteral("Producao") : QStringLiteral("SandboxParceiro")) +
              QStringLiteral("/auth/server/oauth/token");
    else
        url = Host(prod ? QStringLiteral("Producao") : QStringLiteral("Homologacao")) + QStringLiteral("/oauth/token");
    DefinirFormulario({{QStringLiteral("grant_type"), QStringLiteral("client_credentials")}});
    Http.UserName = ClientID();
    Http.Password = ClientSecret();
    Http.Protocol = QStringLiteral("1.1");
    PedirToken(url, 200, false);
}

} // namespace doda
