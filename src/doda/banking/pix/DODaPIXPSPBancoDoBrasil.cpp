#include "doda/banking/pix/DODaPIXPSPBancoDoBrasil.h"

#include <QTimeZone>

#include <nlohmann/json.hpp>

namespace doda {

TDODaPSPBancoDoBrasil::TDODaPSPBancoDoBrasil()
{
    QuandoAcessarEndPoint = [this](const QString& e, QString& u, QString& m) { AoAcessar(e, u, m); };
    QuandoReceberRespostaEndPoint = [this](const QString& e, const QString& u, const QString& m, int& c, QString& a) {
        AoReceber(e, u, m, c, a);
    };
}

QString TDODaPSPBancoDoBrasil::ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente)
{
    const bool v2 = BBAPIVersao == TDODaBBAPIVersao::apiVersao2;
    QString host;
    if (ambiente == TDODaPixCDAmbiente::ambProducao)
        host = Host(v2 ? QStringLiteral("PixAPIProducao") : QStringLiteral("APIProducao"));
    else
        host = Host(QStringLiteral("APIHomologacao"));
    return host + (v2 ? QStringLiteral("/pix/v2") : QStringLiteral("/pix/v1"));
}

QString TDODaPSPBancoDoBrasil::CalcularEndPointPath(const QString& method, const QString& endpoint)
{
    QString path = endpoint.trimmed();
    if (BBAPIVersao == TDODaBBAPIVersao::apiVersao2) return path;
    const QString m = method.toUpper();
    if ((m == QLatin1String("POST") || m == QLatin1String("PUT")) && path == QLatin1String("/cob") &&
        Ambiente() == TDODaPixCDAmbiente::ambTeste)
        path = QStringLiteral("/cobqrcode");
    if (path == QLatin1String("/cob") || path == QLatin1String("/cobqrcode")) path += QLatin1Char('/');
    return path;
}

void TDODaPSPBancoDoBrasil::ConfigurarHeaders(const QString& method, const QString& url)
{
    TDODaPSPCertificate::ConfigurarHeaders(method, url);
    const QString cnpj = DODaPixCD()->DadosAutomacao.CNPJSoftwareHouse;
    if (!cnpj.isEmpty()) Http.Headers << QStringLiteral("x-bb-portal-devx-cnpj-parceiro:") + cnpj;
}

void TDODaPSPBancoDoBrasil::ConfigurarQueryParameters(const QString& method, const QString& endpoint)
{
    if (method.toUpper() == QLatin1String("GET") && endpoint == QLatin1String("/pix") &&
        !URLQueryParams.Values(QStringLiteral("inicio")).isEmpty()) {
        for (const QString& nome : {QStringLiteral("inicio"), QStringLiteral("fim")}) {
            const QString v = URLQueryParams.Values(nome);
            if (v.isEmpty()) continue;
            QDateTime dt = QDateTime::fromString(v, Qt::ISODateWithMs);
            if (!dt.isValid()) continue;
            dt = QDateTime(dt.date(), dt.time(), QTimeZone::systemTimeZone()).toUTC();
            URLQueryParams.SetValue(nome, dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z'));
        }
    }
    if (!DeveloperApplicationKey.isEmpty())
        URLQueryParams.SetValue(QStringLiteral("gw-dev-app-key"), DeveloperApplicationKey);
}

void TDODaPSPBancoDoBrasil::AoAcessar(const QString&, QString&, QString& method)
{
    if (BBAPIVersao == TDODaBBAPIVersao::apiVersao1 && method.toUpper() == QLatin1String("POST"))
        method = QStringLiteral("PUT");
    if (BBAPIVersao == TDODaBBAPIVersao::apiVersao2 && Ambiente() == TDODaPixCDAmbiente::ambProducao &&
        ArquivoPFX().isEmpty() && PFX.isEmpty() &&
        ((ArquivoCertificado().isEmpty() && Certificado.isEmpty()) ||
         (ArquivoChavePrivada().isEmpty() && ChavePrivada.isEmpty())))
        throw EDODaPixHttpException(QStringLiteral("Certificado e/ou Chave Privada não informados"));
}

void TDODaPSPBancoDoBrasil::AoReceber(const QString& endpoint, const QString& url, const QString& method, int& code,
                                      QString& answer)
{
    const QString m = method.toUpper();
    if (m == QLatin1String("GET") && endpoint == QLatin1String("/cob") && code != 200 &&
        url.toLower().contains(QLatin1String("inicio")))
        throw EDODaPixException(QStringLiteral("Endpoint não implementado pelo PSP"));
    if (code != 200 && code != 201) return;
    if (m == QLatin1String("PUT") &&
        (endpoint == QLatin1String("/cob") || endpoint == QLatin1String("/pix") || endpoint == QLatin1String("/cobv")))
        code = 201;
    if (!answer.contains(QLatin1String("pixCopiaECola")) && answer.contains(QLatin1String("textoImagemQRcode")))
        answer.replace(QLatin1String("textoImagemQRcode"), QLatin1String("pixCopiaECola"));
    if (m == QLatin1String("PATCH") && endpoint == QLatin1String("/cob")) code = 200;
}

void TDODaPSPBancoDoBrasil::TratarRetornoComErro(int code, const QString& answer, TDODaPIXProblema& problema)
{
    const bool ocorrencia = answer.contains(QLatin1String("\"ocorrencia\""));
    const bool statusCode = !ocorrencia && answer.contains(QLatin1String("\"statusCode\""));
    if (!ocorrencia && !statusCode) {
        TDODaPSPCertificate::TratarRetornoComErro(code, answer, problema);
        return;
    }
    LogNivel(3, QStringLiteral("TratarRetornoComErro( %1 )").arg(code));
    // A refused token is refused whatever format the bank answers in.
    if (code == 401) Autenticado = false;
    problema.Clear();
    TDODaJSONObject j = TDODaJSONObject::object();
    try {
        j = pixjson::ParseObject(answer);
    } catch (const EDODaPixException&) {
        j = TDODaJSONObject::object();   // unreadable: the HTTP answer fills the problem
    }
    if (ocorrencia) {
        const auto it = j.find("erros");
        if (it != j.end() && it->is_array() && !it->empty() && it->front().is_object()) {
            const TDODaJSONObject& e = it->front();
            problema.title = pixjson::ReadString(e, "ocorrencia");
            bool ok = false;
            const int st = pixjson::ReadString(e, "codigo").toInt(&ok);
            problema.status = ok ? st : -1;
            problema.detail = pixjson::ReadString(e, "mensagem");
        }
    } else {
        problema.title = QStringLiteral("error");
        bool ok = false;
        const int st = pixjson::ReadString(j, "statusCode").toInt(&ok);
        problema.status = ok ? st : 0;
        problema.detail = pixjson::ReadString(j, "message");
    }
    if (problema.title.isEmpty()) AtribuirErroHTTPProblema(problema);
}

void TDODaPSPBancoDoBrasil::ExecutarAutenticacao()
{
    LimparHTTP();
    const QString url = Host(Ambiente() == TDODaPixCDAmbiente::ambProducao ? QStringLiteral("OAuthProducao")
                                                                           : QStringLiteral("OAuthHomologacao")) +
                        QStringLiteral("/oauth/token");
    Http.Headers << QStringLiteral("Authorization: Basic ") +
                        QString::fromLatin1((ClientID() + QLatin1Char(':') + ClientSecret()).toUtf8().toBase64());
    DefinirFormulario({{QStringLiteral("grant_type"), QStringLiteral("client_credentials")},
                       {QStringLiteral("scope"), ScopesToString(Scopes)}});
    PedirToken(url, 200, false);
}

} // namespace doda
