#include "business/entities/people/DODaConsultaCNPJ.h"

#include "core/libinifile.h"
#include "platform/net/NetClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

namespace ordavo {

namespace {

// Larger answers are refused unread: a registry entry is a few kilobytes.
constexpr qsizetype kMaxResposta = 256 * 1024;
// Deeper answers are refused before parsing.
constexpr int kMaxProfundidade = 32;
// A value longer than any column it may fill is cut.
constexpr qsizetype kMaxValor = 200;

QString& CABundle()
{
    static QString file;
    return file;
}

// The largest nesting of arrays and objects, outside strings; stops counting beyond the limit.
int Profundidade(const QByteArray& json)
{
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : json) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
            if (deepest > kMaxProfundidade) return deepest;
        } else if (c == '}' || c == ']') --depth;
    }
    return deepest;
}

QString Texto(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    QString text = v.isString() ? v.toString() : v.isDouble() ? QString::number(qint64(v.toDouble())) : QString();
    text = text.trimmed();
    if (text.size() > kMaxValor) text.truncate(kMaxValor);
    return text;
}

QString Digitos(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) out += c;
    return out;
}

QString BaseUrl(TDODaConsultaCNPJProvedor provedor)
{
    if (provedor == TDODaConsultaCNPJProvedor::cwsBrasilAPI)
        return IniLoadString(QStringLiteral("internet.ini"), QStringLiteral("CNPJ"), QStringLiteral("brasilapi"),
                             QStringLiteral("https://brasilapi.com.br/api/cnpj/v1/"));
    return IniLoadString(QStringLiteral("internet.ini"), QStringLiteral("CNPJ"), QStringLiteral("receitaws"),
                         QStringLiteral("https://receitaws.com.br/v1/cnpj/"));
}

} // namespace

namespace detail {
void ConsultaCNPJSetCABundle(const QString& file)
{
    CABundle() = file;
}
} // namespace detail

bool ConsultaCNPJHttpsGet(const QString& url, QByteArray& body, QString& erro)
{
    body.clear();
    if (!url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        erro = QStringLiteral("endereço sem HTTPS: ") + url;
        return false;
    }
    platform::TNetRequest req;
    req.URL = url;
    req.Headers << QByteArrayLiteral("Accept: application/json");
    req.CABundle = CABundle();
    req.TimeOutConexao = 15000;
    req.TimeOutTotal = 15000;
    // An answer longer than any registry record is cut while it arrives, not after.
    req.MaxResposta = kMaxResposta;
    platform::TNetClient client;
    const platform::TNetResult r = client.Executar(req);
    if (r.Excedeu) {
        erro = QStringLiteral("resposta grande demais");
        return false;
    }
    if (!r.Ok()) {
        erro = r.Erro;
        return false;
    }
    if (r.Status != 200) {
        erro = QStringLiteral("HTTP ") + QString::number(r.Status);
        return false;
    }
    body = r.Body;
    return true;
}

void TDODaConsultaCNPJ::Limpar()
{
    for (QString* s : {&RazaoSocial, &Fantasia, &Logradouro, &Numero, &Complemento, &Bairro, &Cidade, &UF, &CEP,
                       &Telefone, &EMail})
        s->clear();
}

bool TDODaConsultaCNPJ::Consulta(const QString& cnpj, QString& erro)
{
    Limpar();
    erro.clear();
    const QString digitos = Digitos(cnpj);
    // Only a CNPJ goes to the public services: a person's CPF is not sent to outside parties.
    if (digitos.size() != 14 || digitos != cnpj) {
        erro = QStringLiteral("CNPJ inválido para a consulta: ") + cnpj;
        return false;
    }
    QByteArray body;
    if (!ConsultaCNPJHttpsGet(BaseUrl(Provedor) + digitos, body, erro)) return false;
    if (Profundidade(body) > kMaxProfundidade) {
        erro = QStringLiteral("resposta com aninhamento excessivo");
        return false;
    }
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
        erro = QStringLiteral("resposta inválida: ") + parse.errorString();
        return false;
    }
    const QJsonObject o = doc.object();
    if (Provedor == TDODaConsultaCNPJProvedor::cwsReceitaWS) {
        if (Texto(o, "status").compare(QLatin1String("ERROR"), Qt::CaseInsensitive) == 0) {
            erro = Texto(o, "message");
            return false;
        }
        RazaoSocial = Texto(o, "nome");
        Fantasia = Texto(o, "fantasia");
        Telefone = Texto(o, "telefone");
    } else {
        RazaoSocial = Texto(o, "razao_social");
        Fantasia = Texto(o, "nome_fantasia");
        Telefone = Texto(o, "ddd_telefone_1");
    }
    Logradouro = Texto(o, "logradouro");
    Numero = Texto(o, "numero");
    Complemento = Texto(o, "complemento");
    Bairro = Texto(o, "bairro");
    Cidade = Texto(o, "municipio");
    UF = Texto(o, "uf").toUpper().left(2);
    CEP = Digitos(Texto(o, "cep"));
    EMail = Texto(o, "email");
    if (RazaoSocial.isEmpty()) {
        Limpar();
        erro = QStringLiteral("a consulta não retornou dados");
        return false;
    }
    return true;
}

} // namespace ordavo
