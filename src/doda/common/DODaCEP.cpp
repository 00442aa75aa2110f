#include "doda/common/DODaCEP.h"

#include "platform/base/Exceptions.h"
#include "platform/net/NetClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

namespace doda {

namespace {

// Largest answer read from a postal-code service; a real one is well under a kilobyte.
constexpr qint64 kMaxResposta = 1024 * 1024;

// The body and the HTTP status of a GET (or a POST when a body is given). The system's trusted
// authorities and the environment's proxy apply.
QByteArray Fetch(const QString& url, int timeout, long& status, const QByteArray& post = QByteArray(),
                 const char* contentType = nullptr)
{
    platform::TNetRequest request;
    request.URL = url;
    request.SeguirRedirecionamentos = true;
    request.MaxRedirecionamentos = 10;
    request.TimeOutTotal = timeout > 0 ? timeout : 15000;
    request.MaxResposta = kMaxResposta;
    if (!post.isNull()) {
        request.Method = "POST";
        request.Body = post;
        request.Headers << QByteArray(contentType);
    }
    platform::TNetClient client;
    platform::TNetResult result = client.Executar(request);
    if (result.Excedeu)
        throw platform::Exception(QStringLiteral("Resposta do serviço de CEP maior que o limite de %1 bytes").arg(kMaxResposta));
    if (!result.Ok()) throw platform::Exception(result.Erro);
    status = result.Status;
    return std::move(result.Body);
}

QJsonObject JsonObject(const QByteArray& body)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw platform::Exception(QStringLiteral("Resposta inválida do serviço de CEP"));
    return doc.object();
}

QString Text(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString().trimmed() : v.isDouble() ? QString::number(v.toInteger()) : QString();
}

QString Digits(const QString& text)
{
    QString d;
    for (QChar c : text)
        if (c.isDigit()) d += c;
    return d;
}

QString Slash(QString base)
{
    if (!base.endsWith(u'/')) base += u'/';
    return base;
}

} // namespace

QString TDODaCEP::DefaultUrl(TDODaCEPWebService service)
{
    switch (service) {
    case TDODaCEPWebService::wsRepublicaVirtual: return QStringLiteral("http://cep.republicavirtual.com.br/");
    case TDODaCEPWebService::wsViaCep: return QStringLiteral("https://viacep.com.br/");
    case TDODaCEPWebService::wsCorreiosSIGEP:
        return QStringLiteral("https://apps.correios.com.br/SigepMasterJPA/AtendeClienteService/AtendeCliente");
    case TDODaCEPWebService::wsCepAwesomeAPI: return QStringLiteral("https://cep.awesomeapi.com.br/");
    case TDODaCEPWebService::wsNenhum: break;
    }
    return QString();
}

int TDODaCEP::BuscarPorCEP(const QString& cep)
{
    Enderecos.clear();
    const QString code = Digits(cep);
    if (code.size() != 8) throw platform::Exception(QStringLiteral("CEP inválido: \"%1\"").arg(cep));
    if (WebService == TDODaCEPWebService::wsNenhum) throw platform::Exception(QStringLiteral("Nenhum serviço de CEP escolhido"));
    const QString base = URL.isEmpty() ? DefaultUrl(WebService) : URL;
    long status = 0;
    TDODaEndereco e;

    switch (WebService) {
    case TDODaCEPWebService::wsViaCep: {
        const QByteArray body = Fetch(Slash(base) + QStringLiteral("ws/") + code + QStringLiteral("/json/"), TimeOut, status);
        if (status == 400 || status == 404) return 0;
        if (status != 200) throw platform::Exception(QStringLiteral("Serviço de CEP respondeu %1").arg(status));
        const QJsonObject o = JsonObject(body);
        if (o.contains(QLatin1String("erro"))) return 0;
        e.CEP = Digits(Text(o, "cep"));
        e.Logradouro = Text(o, "logradouro");
        e.Complemento = Text(o, "complemento");
        e.Bairro = Text(o, "bairro");
        e.Municipio = Text(o, "localidade");
        e.UF = Text(o, "uf");
        break;
    }
    case TDODaCEPWebService::wsRepublicaVirtual: {
        const QByteArray body =
            Fetch(Slash(base) + QStringLiteral("web_cep.php?cep=") + code + QStringLiteral("&formato=json"), TimeOut, status);
        if (status != 200) throw platform::Exception(QStringLiteral("Serviço de CEP respondeu %1").arg(status));
        const QJsonObject o = JsonObject(body);
        if (Text(o, "resultado") != QLatin1String("1") && Text(o, "resultado") != QLatin1String("2")) return 0;
        e.CEP = code;
        e.Tipo_Logradouro = Text(o, "tipo_logradouro");
        e.Logradouro = Text(o, "logradouro");
        e.Bairro = Text(o, "bairro");
        e.Municipio = Text(o, "cidade");
        e.UF = Text(o, "uf");
        break;
    }
    case TDODaCEPWebService::wsCepAwesomeAPI: {
        const QByteArray body = Fetch(Slash(base) + QStringLiteral("json/") + code, TimeOut, status);
        if (status == 400 || status == 404) return 0;
        if (status != 200) throw platform::Exception(QStringLiteral("Serviço de CEP respondeu %1").arg(status));
        const QJsonObject o = JsonObject(body);
        e.CEP = Digits(Text(o, "cep"));
        e.Tipo_Logradouro = Text(o, "address_type");
        e.Logradouro = Text(o, "address_name");
        if (e.Logradouro.isEmpty()) e.Logradouro = Text(o, "address");
        e.Bairro = Text(o, "district");
        e.Municipio = Text(o, "city");
        e.UF = Text(o, "state");
        break;
    }
    case TDODaCEPWebService::wsCorreiosSIGEP: {
        const QByteArray envelope =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:cli=\"http://cliente.bean.master.sigep.bsb.correios.com.br/\">"
            "<soapenv:Header/><soapenv:Body><cli:consultaCEP><cep>" +
            code.toLatin1() + "</cep></cli:consultaCEP></soapenv:Body></soapenv:Envelope>";
        const QByteArray body = Fetch(base, TimeOut, status, envelope, "Content-Type: text/xml; charset=utf-8");
        QXmlStreamReader xml(body);
        bool found = false;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            // A document type declaration could declare entities: no answer of the service has one.
            if (token == QXmlStreamReader::DTD)
                throw platform::Exception(QStringLiteral("Resposta inválida do serviço de CEP"));
            if (token != QXmlStreamReader::StartElement) continue;
            const QStringView name = xml.name();
            if (name == QLatin1String("return")) {
                found = true;
                continue;
            }
            if (!found) {
                if (name == QLatin1String("faultstring")) {
                    const QString fault = xml.readElementText();
                    if (fault.contains(QLatin1String("CEP"), Qt::CaseInsensitive)) return 0;  // not found
                    throw platform::Exception(fault);
                }
                continue;
            }
            const QString value = xml.readElementText().trimmed();
            if (name == QLatin1String("bairro")) e.Bairro = value;
            else if (name == QLatin1String("cep")) e.CEP = value;
            else if (name == QLatin1String("cidade")) e.Municipio = value;
            else if (name == QLatin1String("complemento2")) e.Complemento = value;
            else if (name == QLatin1String("end")) e.Logradouro = value;
            else if (name == QLatin1String("uf")) e.UF = value;
        }
        if (xml.hasError()) throw platform::Exception(QStringLiteral("Resposta inválida do serviço de CEP"));
        if (!found) {
            if (status != 200) throw platform::Exception(QStringLiteral("Serviço de CEP respondeu %1").arg(status));
            return 0;
        }
        break;
    }
    case TDODaCEPWebService::wsNenhum: break;
    }
    if (e.Municipio.isEmpty() && e.Logradouro.isEmpty()) return 0;
    Enderecos.append(e);
    return int(Enderecos.size());
}

} // namespace doda
