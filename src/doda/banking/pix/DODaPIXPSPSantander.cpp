#include "doda/banking/pix/DODaPIXPSPSantander.h"

#include <nlohmann/json.hpp>

namespace doda {

namespace {

bool EhCob(const QString& endpoint)
{
    const QString e = endpoint.toLower();
    return e == QLatin1String("/cob") || e == QLatin1String("/cobv");
}

} // namespace

TDODaPSPSantander::TDODaPSPSantander()
{
    QuandoAcessarEndPoint = [this](const QString& e, QString& u, QString& m) { AoAcessar(e, u, m); };
    QuandoReceberRespostaEndPoint = [this](const QString& e, const QString& u, const QString& m, int& c, QString& a) {
        AoReceber(e, u, m, c, a);
    };
}

QString TDODaPSPSantander::ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente)
{
    switch (ambiente) {
    case TDODaPixCDAmbiente::ambProducao: return Host(QStringLiteral("Producao")) + QStringLiteral("/api/v1");
    case TDODaPixCDAmbiente::ambPreProducao: return Host(QStringLiteral("Homologacao")) + QStringLiteral("/api/v1");
    case TDODaPixCDAmbiente::ambTeste: break;
    }
    return Host(QStringLiteral("Sandbox")) + QStringLiteral("/api/v1/sandbox");
}

bool TDODaPSPSantander::TemCertificadoPFX(const QString& method, const QString& url)
{
    return Ambiente() != TDODaPixCDAmbiente::ambTeste && TDODaPSPCertificate::TemCertificadoPFX(method, url);
}

void TDODaPSPSantander::ConfigurarQueryParameters(const QString& method, const QString& endpoint)
{
    if (method.toUpper() != QLatin1String("GET") || endpoint != QLatin1String("/pix") || URLQueryParams.isEmpty()) return;
    for (const QString& nome : {QStringLiteral("inicio"), QStringLiteral("fim")}) {
        const QDateTime dt = QDateTime::fromString(URLQueryParams.Values(nome), Qt::ISODateWithMs);
        if (dt.isValid())
            URLQueryParams.SetValue(nome, dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z'));
    }
}

void TDODaPSPSantander::ExecutarAutenticacao()
{
    LimparHTTP();
    QString url;
    switch (Ambiente()) {
    case TDODaPixCDAmbiente::ambProducao: url = Host(QStringLiteral("Producao")) + QStringLiteral("/oauth/token"); break;
    case TDODaPixCDAmbiente::ambPreProducao:
        url = Host(QStringLiteral("Homologacao")) + QStringLiteral("/oauth/token");
        break;
    case TDODaPixCDAmbiente::ambTeste: url = Host(QStringLiteral("Sandbox")) + QStringLiteral("/sandbox/oauth/token"); break;
    }
    url += QStringLiteral("?grant_type=client_credentials");
    DefinirFormulario({{QStringLiteral("client_id"), ClientID()}, {QStringLiteral("client_secret"), ClientSecret()}});
    PedirToken(url, 200, true, [this](const QString& answer) {
        QString cliente;
        try {
            cliente = pixjson::ReadString(pixjson::ParseObject(answer), "client_id").trimmed();
        } catch (const EDODaPixException&) {
            cliente.clear();   // unreadable answer: no client, refused below
        }
        if (cliente != ClientID()) throw EDODaPixHttpException(QStringLiteral("Cliente_Id diferente do Informado"));
    });
}

void TDODaPSPSantander::AoAcessar(const QString& endpoint, QString& url, QString& method)
{
    if (EhCob(endpoint) && method.toUpper() == QLatin1String("POST")) {
        method = QStringLiteral("PUT");
        const qsizetype q = url.indexOf(QLatin1Char('?'));
        QString base = q < 0 ? url : url.left(q);
        const QString query = q < 0 ? QString() : url.mid(q);
        if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
        url = base + NewTxIdFromGUID() + query;
    }
    if (Ambiente() == TDODaPixCDAmbiente::ambTeste && method.toUpper() == QLatin1String("PUT"))
        method = QStringLiteral("POST");
    if (method.toUpper() == QLatin1String("PATCH") && EhCob(endpoint))
        url.replace(QLatin1String("/api/v1"), QLatin1String("/api/v2"));
}

void TDODaPSPSantander::AoReceber(const QString& endpoint, const QString& url, const QString& method, int& code,
                                  QString& answer)
{
    const QString m = method.toUpper();
    const bool teste = Ambiente() == TDODaPixCDAmbiente::ambTeste;
    if (EhCob(endpoint)) {
        if (m == QLatin1String("POST") && code == 200) code = 201;
        if (teste && m == QLatin1String("POST") && !answer.trimmed().isEmpty()) {
            try {
                TDODaPIXCobsConsultadas lista;
                lista.SetAsJSON(answer);
                if (lista.cobs.Count() > 0) answer = lista.cobs.Items(0).AsJSON();
            } catch (const EDODaPixException&) {
                // Not a list: the answer is the charge itself.
            }
        }
    } else if (teste && endpoint == QLatin1String("/pix") && m == QLatin1String("GET") &&
               !url.contains(QLatin1String("inicio"))) {
        try {
            TDODaPIXConsultados lista;
            lista.SetAsJSON(answer);
            if (lista.pix.Count() > 0) answer = lista.pix.Items(0).AsJSON();
        } catch (const EDODaPixException&) {
            // Not a list: the answer is the Pix itself.
        }
    }
}

} // namespace doda
