#include "doda/banking/pix/DODaPIXBase.h"

#include "doda/banking/pix/DODaPIXUtil.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace doda {

namespace {

template <class E, std::size_t N>
QString EnumText(E value, const char* const (&texts)[N])
{
    const auto i = std::size_t(value);
    return i < N ? QString::fromLatin1(texts[i]) : QString();
}

template <class E, std::size_t N>
E TextEnum(const QString& text, const char* const (&texts)[N])
{
    const QString t = text.trimmed().toUpper();
    if (t.isEmpty())
        return E(0);
    for (std::size_t i = 1; i < N; ++i)
        if (t == QString::fromLatin1(texts[i]).toUpper())
            return E(i);
    return E(0);
}

const char* const ChargeStatusTexts[] = {"", "ATIVA", "CONCLUIDA", "REMOVIDA_PELO_USUARIO_RECEBEDOR", "REMOVIDA_PELO_PSP"};
const char* const AgentModeTexts[] = {"", "AGTEC", "AGTOT", "AGPSS"};
const char* const RefundStatusTexts[] = {"", "EM_PROCESSAMENTO", "DEVOLVIDO", "NAO_REALIZADO"};
const char* const RefundNatureTexts[] = {"", "ORIGINAL", "RETIRADA"};
const char* const ChargeKindTexts[] = {"", "cob", "cobv", "cobr"};

std::string Utf8(const QString& s) { return s.toStdString(); }
QString FromUtf8(const std::string& s) { return QString::fromStdString(s); }

const TDODaJSONObject* Member(const TDODaJSONObject& j, const char* name)
{
    if (!j.is_object())
        return nullptr;
    auto it = j.find(name);
    if (it == j.end() || it->is_null())
        return nullptr;
    return &*it;
}

// Two-digit number at a 0-based position, or -1.
int Digits(const QString& text, qsizetype pos, qsizetype count)
{
    if (pos + count > text.size())
        return -1;
    int v = 0;
    for (qsizetype i = pos; i < pos + count; ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

} // namespace

QString ChargeStatusToText(TDODaPIXChargeStatus value) { return EnumText(value, ChargeStatusTexts); }
TDODaPIXChargeStatus TextToChargeStatus(const QString& text) { return TextEnum<TDODaPIXChargeStatus>(text, ChargeStatusTexts); }
QString AgentModeToText(TDODaPIXAgentMode value) { return EnumText(value, AgentModeTexts); }
TDODaPIXAgentMode TextToAgentMode(const QString& text) { return TextEnum<TDODaPIXAgentMode>(text, AgentModeTexts); }
QString RefundStatusToText(TDODaPIXRefundStatus value) { return EnumText(value, RefundStatusTexts); }
TDODaPIXRefundStatus TextToRefundStatus(const QString& text) { return TextEnum<TDODaPIXRefundStatus>(text, RefundStatusTexts); }
QString RefundNatureToText(TDODaPIXRefundNature value) { return EnumText(value, RefundNatureTexts); }
TDODaPIXRefundNature TextToRefundNature(const QString& text) { return TextEnum<TDODaPIXRefundNature>(text, RefundNatureTexts); }
QString ChargeKindToText(TDODaPIXChargeKind value) { return EnumText(value, ChargeKindTexts); }
TDODaPIXChargeKind TextToChargeKind(const QString& text) { return TextEnum<TDODaPIXChargeKind>(text, ChargeKindTexts); }

QString BiasToTimeZone(int bias)
{
    if (bias == 0)
        return QStringLiteral("Z");
    const int a = std::abs(bias);
    return QString(QChar(bias > 0 ? u'-' : u'+'))
           + QStringLiteral("%1:%2").arg(a / 60, 2, 10, QLatin1Char('0')).arg(a % 60, 2, 10, QLatin1Char('0'));
}

QString DateTimeToPixText(const QDateTime& value, int bias)
{
    return value.date().toString(QStringLiteral("yyyy-MM-dd")) + u'T'
           + value.time().toString(QStringLiteral("HH:mm:ss.zzz")) + BiasToTimeZone(bias);
}

QDateTime PixTextToDateTime(const QString& text, int* bias)
{
    const QString t = text.trimmed();
    const QDate date(Digits(t, 0, 4), Digits(t, 5, 2), Digits(t, 8, 2));
    if (!date.isValid())
        throw EDODaPixException(QStringLiteral("\"%1\" não é uma data/hora válida").arg(text));
    auto part = [&](qsizetype pos) {
        const int v = Digits(t, pos, 2);
        return v < 0 ? 0 : v;
    };
    int ms = 0;
    for (qsizetype i = 20; i < 23 && i < t.size() && t.at(i).isDigit(); ++i)
        ms = ms * 10 + (t.at(i).unicode() - u'0');
    {
        // "1" means 100 ms, "12" 120 ms: scale by the number of digits read.
        qsizetype n = 0;
        while (20 + n < 23 && 20 + n < t.size() && t.at(20 + n).isDigit())
            ++n;
        if (n == 1)
            ms *= 100;
        else if (n == 2)
            ms *= 10;
    }
    const QTime time(part(11), part(14), part(17), ms);
    if (!time.isValid())
        throw EDODaPixException(QStringLiteral("\"%1\" não é uma data/hora válida").arg(text));
    if (bias) {
        *bias = -1;
        if (t.endsWith(u'Z') || t.endsWith(u'z'))
            *bias = 0;
        else {
            const qsizetype sign = std::max(t.lastIndexOf(u'+'), t.lastIndexOf(u'-'));
            if (sign >= 19) {
                const QString zone = t.mid(sign + 1).remove(u':');
                const int hh = Digits(zone, 0, 2);
                const int mm = zone.size() >= 4 ? Digits(zone, 2, 2) : 0;
                if (hh >= 0 && mm >= 0) {
                    const int minutes = hh * 60 + mm;
                    *bias = t.at(sign) == u'+' ? -minutes : minutes;
                }
            }
        }
    }
    return QDateTime(date, time, Qt::UTC);
}

QString DateTimeToIso8601(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    return value.date().toString(QStringLiteral("yyyy-MM-dd")) + u'T'
           + value.time().toString(QStringLiteral("HH:mm:ss.zzz")) + u'Z';
}

platform::Currency PixTextToAmount(const QString& text)
{
    QString t = text.trimmed();
    const qsizetype last = std::max(t.lastIndexOf(u'.'), t.lastIndexOf(u','));
    if (last >= 0) {
        QString intPart = t.left(last);
        intPart.remove(u'.').remove(u',');
        t = intPart + u'.' + t.mid(last + 1);
    }
    platform::Currency value;
    if (platform::Currency::TryFromString(t, value, u'.'))
        return value;
    return {};
}

namespace pixjson {

void AddString(TDODaJSONObject& j, const char* name, const QString& value, bool skipEmpty)
{
    if (skipEmpty && value.isEmpty())
        return;
    j[name] = Utf8(value);
}

void AddInt(TDODaJSONObject& j, const char* name, qint64 value, bool skipZero)
{
    if (skipZero && value == 0)
        return;
    j[name] = value;
}

void AddBool(TDODaJSONObject& j, const char* name, bool value) { j[name] = value; }

void AddAmount(TDODaJSONObject& j, const char* name, platform::Currency value)
{
    j[name] = Utf8(PixAmountToText(value));
}

void AddDateTime(TDODaJSONObject& j, const char* name, const QDateTime& value, int bias)
{
    j[name] = Utf8(DateTimeToPixText(value, bias));
}

void AddDate(TDODaJSONObject& j, const char* name, const QDate& value)
{
    j[name] = Utf8(value.toString(QStringLiteral("yyyy-MM-dd")));
}

void ForaDaFaixa(const char* name, const QString& value)
{
    throw EDODaPixException(QStringLiteral("Valor %1 fora da faixa do campo \"%2\"")
                                .arg(value, QString::fromLatin1(name)));
}

QString ReadString(const TDODaJSONObject& j, const char* name)
{
    const auto* m = Member(j, name);
    if (!m)
        return {};
    if (m->is_string())
        return FromUtf8(m->get<std::string>());
    // Scalars as their own text; a structure is never rendered into a text member.
    if (m->is_boolean())
        return m->get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    if (m->is_number_unsigned())
        return QString::number(m->get<quint64>());
    if (m->is_number_integer())
        return QString::number(m->get<qint64>());
    if (m->is_number_float())
        return QString::number(m->get<double>(), 'g', QLocale::FloatingPointShortest);
    return {};
}

qint64 ReadInt(const TDODaJSONObject& j, const char* name)
{
    const auto* m = Member(j, name);
    if (!m)
        return 0;
    if (m->is_number_unsigned()) {
        const quint64 v = m->get<quint64>();
        if (v > quint64(std::numeric_limits<qint64>::max()))
            ForaDaFaixa(name, QString::number(v));
        return qint64(v);
    }
    if (m->is_number_integer())
        return m->get<qint64>();
    if (m->is_number()) {
        // -2^63 is exact as a double; 2^63 is the first value past the range.
        const double v = std::trunc(m->get<double>());
        if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0))
            ForaDaFaixa(name, QString::number(m->get<double>(), 'g', QLocale::FloatingPointShortest));
        return qint64(v);
    }
    if (m->is_boolean())
        return m->get<bool>() ? 1 : 0;
    if (m->is_string())
        return FromUtf8(m->get<std::string>()).trimmed().toLongLong();
    return 0;
}

bool ReadBool(const TDODaJSONObject& j, const char* name)
{
    const auto* m = Member(j, name);
    if (!m)
        return false;
    if (m->is_boolean())
        return m->get<bool>();
    if (m->is_number())
        return m->get<double>() != 0;
    if (m->is_string())
        return FromUtf8(m->get<std::string>()).trimmed().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    return false;
}

platform::Currency ReadAmount(const TDODaJSONObject& j, const char* name)
{
    const auto* m = Member(j, name);
    if (!m)
        return {};
    if (m->is_number_integer())
        return platform::Currency(m->get<qint64>());
    if (m->is_number())
        return platform::Currency(m->get<double>());
    if (m->is_string())
        return PixTextToAmount(FromUtf8(m->get<std::string>()));
    return {};
}

QDateTime ReadDateTime(const TDODaJSONObject& j, const char* name, int& bias)
{
    bias = 0;
    const QString text = ReadString(j, name).trimmed();
    if (text.isEmpty())
        return {};
    return PixTextToDateTime(text, &bias);
}

QDate ReadDate(const TDODaJSONObject& j, const char* name)
{
    const QString text = ReadString(j, name).trimmed();
    if (text.isEmpty())
        return {};
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

QDateTime ReadIsoDateTime(const TDODaJSONObject& j, const char* name)
{
    const QString text = ReadString(j, name).trimmed();
    if (text.isEmpty())
        return {};
    return PixTextToDateTime(text);
}

void AddNumber(TDODaJSONObject& j, const char* name, double value)
{
    if (std::isfinite(value) && std::abs(value) < 9.0e15 && value == std::trunc(value))
        j[name] = qint64(value);
    else
        j[name] = value;
}

void AddNumber(TDODaJSONObject& j, const char* name, platform::Currency value)
{
    if (value.raw() % platform::Currency::Scale == 0)
        j[name] = value.raw() / platform::Currency::Scale;
    else
        j[name] = value.toDouble();
}

double ReadFloat(const TDODaJSONObject& j, const char* name)
{
    const auto* m = Member(j, name);
    if (!m)
        return 0;
    if (m->is_number())
        return m->get<double>();
    if (m->is_string())
        return PixTextToAmount(FromUtf8(m->get<std::string>())).toDouble();
    return 0;
}

namespace {

// The deepest nesting of arrays and objects of a JSON text, counted without parsing it (text
// inside strings does not count); stops as soon as the limit is passed.
int Profundidade(const std::string& text, int limite)
{
    int nivel = 0, maior = 0;
    bool emTexto = false, escape = false;
    for (const char c : text) {
        if (emTexto) {
            if (escape)
                escape = false;
            else if (c == '\\')
                escape = true;
            else if (c == '"')
                emTexto = false;
            continue;
        }
        if (c == '"')
            emTexto = true;
        else if (c == '[' || c == '{') {
            maior = std::max(maior, ++nivel);
            if (maior > limite)
                break;
        } else if (c == ']' || c == '}')
            --nivel;
    }
    return maior;
}

} // namespace

TDODaJSONObject ParseObject(const QString& text)
{
    if (text.trimmed().isEmpty())
        return TDODaJSONObject::object();
    const std::string utf8 = text.toStdString();
    // Checked before the parser builds anything: a hostile nesting never reaches the recursive
    // parts of the JSON library (copying, rendering, freeing).
    if (Profundidade(utf8, ProfundidadeMaxima) > ProfundidadeMaxima)
        throw EDODaPixException(QStringLiteral("JSON inválido: mais de %1 níveis de objetos e listas")
                                    .arg(ProfundidadeMaxima));
    TDODaJSONObject j;
    try {
        j = TDODaJSONObject::parse(utf8);
    } catch (const nlohmann::json::exception& e) {
        throw EDODaPixException(QStringLiteral("JSON inválido: %1").arg(QString::fromUtf8(e.what())));
    }
    if (!j.is_object())
        throw EDODaPixException(QStringLiteral("JSON inválido: objeto esperado"));
    return j;
}

QString ToJSON(const TDODaJSONObject& j)
{
    return FromUtf8(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace pixjson

// ---- TDODaPIXSchema ----

void TDODaPIXSchema::NotImplemented(const char* method) const
{
    throw EDODaPixException(QStringLiteral("Método %1 não implementado para Classe %2")
                                .arg(QString::fromLatin1(method), ClassName()));
}

void TDODaPIXSchema::AssignSchema(const TDODaPIXSchema&) { NotImplemented("AssignSchema"); }
void TDODaPIXSchema::Clear() { NotImplemented("Clear"); }
void TDODaPIXSchema::DoWriteToJSon(TDODaJSONObject&) const { NotImplemented("DoWriteToJSon"); }
void TDODaPIXSchema::DoReadFromJSon(TDODaJSONObject&) { NotImplemented("DoReadFromJSon"); }

QString TDODaPIXSchema::GetAsJSON() const
{
    TDODaJSONObject j = TDODaJSONObject::object();
    WriteToJSon(j);
    return pixjson::ToJSON(j);
}

void TDODaPIXSchema::DoSetAsJSON(const QString& text)
{
    Clear();
    TDODaJSONObject j = pixjson::ParseObject(text);
    ReadFromJSon(j);
}

void TDODaPIXSchema::WriteToJSon(TDODaJSONObject& j) const
{
    if (IsEmpty())
        return;
    if (FObjectName.isEmpty()) {
        DoWriteToJSon(j);
        return;
    }
    auto it = j.find(FObjectNameUtf8);
    if (it == j.end() || !it->is_object())
        j[FObjectNameUtf8] = TDODaJSONObject::object();
    DoWriteToJSon(j[FObjectNameUtf8]);
}

void TDODaPIXSchema::ReadFromJSon(TDODaJSONObject& j)
{
    Clear();
    if (FObjectName.isEmpty()) {
        DoReadFromJSon(j);
        return;
    }
    auto it = j.find(FObjectNameUtf8);
    if (it == j.end())
        it = j.emplace(FObjectNameUtf8, TDODaJSONObject::object()).first;
    if (!it->is_object()) {
        TDODaJSONObject none = TDODaJSONObject::object();
        DoReadFromJSon(none);
        return;
    }
    DoReadFromJSon(*it);
}

// ---- TDODaPIXSchemaArray ----

TDODaPIXSchema& TDODaPIXSchemaArray::NewSchema()
{
    throw EDODaPixException(QStringLiteral("Método %1 não implementado para Classe %2")
                                .arg(QStringLiteral("NewSchema"), ClassName()));
}

TDODaPIXSchema& TDODaPIXSchemaArray::Append(std::unique_ptr<TDODaPIXSchema> item)
{
    FItems.push_back(std::move(item));
    return *FItems.back();
}

void TDODaPIXSchemaArray::AssignSchema(const TDODaPIXSchemaArray& source)
{
    Clear();
    for (const auto& item : source.FItems)
        NewSchema().AssignSchema(*item);
}

void TDODaPIXSchemaArray::WriteToJSon(TDODaJSONObject& j) const
{
    if (IsEmpty())
        return;
    TDODaJSONObject array = TDODaJSONObject::array();
    for (const auto& item : FItems) {
        TDODaJSONObject o = TDODaJSONObject::object();
        item->WriteToJSon(o);
        array.push_back(std::move(o));
    }
    j[FArrayName.toStdString()] = std::move(array);
}

void TDODaPIXSchemaArray::ReadFromJSon(TDODaJSONObject& j)
{
    Clear();
    if (!j.is_object())
        return;
    auto it = j.find(FArrayName.toStdString());
    if (it == j.end() || !it->is_array())
        return;
    for (auto& element : *it) {
        TDODaPIXSchema& item = NewSchema();
        if (element.is_object())
            item.ReadFromJSon(element);
    }
}

void TDODaPIXSchemaArray::SetAsJSON(const QString& text)
{
    Clear();
    TDODaJSONObject j = pixjson::ParseObject(text);
    ReadFromJSon(j);
}

} // namespace doda
