#include "doda/dfe/base/DODaCampoXml.h"

#include "doda/common/DODaException.h"
#include "doda/dfe/base/DODaUtil.h"
#include "platform/base/FormatSettings.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

namespace doda {

namespace {

const QDate kDataZero(1899, 12, 30);

bool EhNumero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// The value as text: for the tree writer a null value gives an empty text.
QString CampoXmlTexto(const QVariant& v, bool arvore)
{
    if (arvore && (!v.isValid() || v.isNull()))
        return QString();
    return v.toString();
}

bool VarToFloat(const QVariant& v, double& numero)
{
    if (EhNumero(v) || v.typeId() == QMetaType::Bool) {
        numero = v.toDouble();
        return std::isfinite(numero);
    }
    const QString t = CampoXmlTexto(v, true).trimmed();
    bool ok = false;
    numero = t.toDouble(&ok);
    if (!ok)
        ok = platform::TryStrToFloat(t, numero);
    return ok && std::isfinite(numero);
}

// Dates travel as QDateTime, QDate, QTime, the Pascal day number or a text.
// Generator: ISO text first; a value that is no date raises.
QDateTime DataHoraGerador(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::QDateTime: return valor.toDateTime();
    case QMetaType::QDate: return QDateTime(valor.toDate(), QTime(0, 0));
    case QMetaType::QTime: return QDateTime(kDataZero, valor.toTime());
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return platform::PascalToDateTime(valor.toDouble());
    default: break;
    }
    const QString texto = valor.toString().trimmed();
    QDateTime dt = QDateTime::fromString(texto, Qt::ISODate);
    if (dt.isValid())
        return dt;
    if (const QDate d = QDate::fromString(texto, Qt::ISODate); d.isValid())
        return QDateTime(d, QTime(0, 0));
    if (platform::TryStrToDateTime(texto, dt))
        return dt;
    throw EDODaException(QStringLiteral("Não foi possível converter o valor \"%1\" em data e hora").arg(texto));
}

// Tree writer: local text form first; anything else is the zero date.
QDateTime DataHoraArvore(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDateTime: return v.toDateTime();
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QTime: return QDateTime(kDataZero, v.toTime());
    default: break;
    }
    if (EhNumero(v))
        return platform::PascalToDateTime(v.toDouble());
    const QString t = CampoXmlTexto(v, true).trimmed();
    QDateTime r;
    if (!t.isEmpty() && platform::TryStrToDateTime(t, r))
        return r;
    r = QDateTime::fromString(t, Qt::ISODate);
    return r.isValid() ? r : QDateTime(kDataZero, QTime(0, 0));
}

QString PadZeros(const QString& texto, int minimo)
{
    return texto.size() < minimo ? texto.rightJustified(minimo, u'0') : texto;
}

bool SoDigitos(const QString& t, bool arvore)
{
    if (t.isEmpty())
        return false;
    if (!arvore)
        return OnlyNumber(t) == t;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The Brazilian settings with `decimal` as the decimal mark and no thousands separator, made once
// per thread for the marks in use (not for every number written).
const platform::TFormatSettings& CampoXmlFormato(QChar decimal)
{
    struct TFormato {
        QChar Decimal;
        platform::TFormatSettings Settings;
    };
    thread_local std::deque<TFormato> feitos; // a deque: the settings handed out stay where they are
    for (const TFormato& f : feitos)
        if (f.Decimal == decimal)
            return f.Settings;
    platform::TFormatSettings fs = platform::TFormatSettings::Brazilian();
    fs.DecimalSeparator = decimal;
    fs.ThousandSeparator = QChar();
    feitos.push_back({decimal, std::move(fs)});
    return feitos.back().Settings;
}

// "0." followed by `casas` zeros.
const QString& CampoXmlMascara(int casas)
{
    static const std::array<QString, 11> mascaras = [] {
        std::array<QString, 11> m;
        for (int i = 0; i < int(m.size()); ++i)
            m[std::size_t(i)] = QStringLiteral("0.") + QString(i, u'0');
        return m;
    }();
    return mascaras.at(std::size_t(std::clamp(casas, 0, 10)));
}

void CampoXmlDecimal(TTipoCampoXml tipo, const QVariant& valor, int& min, int& max, const TOpcoesCampoXml& op, TCampoXml& r)
{
    const bool arvore = op.Escritor == TEscritorXml::exArvore;
    const int casas = CasasDecimais(tipo);
    if (!op.SuprimirDecimais) {
        ++min;
        ++max;
    }
    const platform::TFormatSettings& fs = CampoXmlFormato(op.DecimalChar);
    const QString& mascara = CampoXmlMascara(casas);
    const auto excessoMsg = [casas]() -> QString { return QStringLiteral("Numero máximo de casas decimais permitidas ") + QString::number(casas); };

    // A number that is no number (NaN) or infinite has no decimal form: the field is refused with
    // an alert and written as it came, so the document fails its schema instead of carrying 0.
    bool numerico = EhNumero(valor);
    const double v = numerico ? valor.toDouble() : CampoXmlTexto(valor, true).trimmed().toDouble(&numerico);
    if (numerico && !std::isfinite(v)) {
        r.Alertas << QStringLiteral("Conteúdo inválido");
        r.Conteudo = std::isnan(v) ? QStringLiteral("NaN") : (v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"));
        r.Vazio = false;
        return;
    }

    if (!arvore) {
        bool ok = false;
        double numero = valor.isNull() ? 0.0 : valor.toDouble(&ok);
        if (!ok) {
            numero = 0;
            r.Conteudo = QStringLiteral("0.00");
        } else {
            r.Conteudo = platform::FormatFloat(mascara, numero, fs);
        }
        r.Vazio = numero == 0 && op.Ocorrencias == 0;
        const qsizetype marca = r.Conteudo.indexOf(op.DecimalChar);
        bool okExcesso = false;
        const qint64 excesso = r.Conteudo.mid((marca < 0 ? 0 : marca + 1) + casas, 10).toLongLong(&okExcesso);
        if (okExcesso && excesso > 0)
            r.Alertas << excessoMsg();
        if (op.SuprimirDecimais && ok && numero == qint64(numero))
            r.Conteudo = QString::number(qint64(numero));
        r.Conteudo = PadZeros(r.Conteudo, min);
        return;
    }

    double numero = 0;
    if (!VarToFloat(valor, numero))
        numero = 0;
    r.Conteudo = platform::FormatFloat(mascara, numero, fs);
    // More decimals in the value than the field allows.
    const platform::TFormatSettings& ponto = CampoXmlFormato(u'.');
    const QString textoValor = EhNumero(valor) ? platform::FloatToStr(numero, ponto) : CampoXmlTexto(valor, true).trimmed();
    qsizetype marca = textoValor.indexOf(u'.');
    if (marca < 0)
        marca = textoValor.indexOf(u',');
    if (marca >= 0) {
        bool ok = false;
        const qint64 excesso = textoValor.mid(marca + 1 + casas, 10).toLongLong(&ok);
        if (ok && excesso > 0)
            r.Alertas << excessoMsg();
    }
    if (op.SuprimirDecimais && numero == std::trunc(numero))
        r.Conteudo = QString::number(static_cast<qint64>(std::llround(numero)));
    r.Vazio = numero == 0 && op.Ocorrencias == 0;
    r.Conteudo = PadZeros(r.Conteudo, min);
}

} // namespace

TCampoXml FormatarCampo(TTipoCampoXml tipo, const QVariant& valor, int min, int max, const TOpcoesCampoXml& op)
{
    const bool arvore = op.Escritor == TEscritorXml::exArvore;
    TCampoXml r;
    QString& conteudo = r.Conteudo;
    bool& vazio = r.Vazio;

    switch (tipo) {
    case tcxTexto:
        conteudo = CampoXmlTexto(valor, arvore).trimmed();
        vazio = conteudo.isEmpty();
        break;
    case tcxTextoLivre:
        conteudo = CampoXmlTexto(valor, arvore);
        vazio = conteudo.isEmpty();
        break;
    case tcxTextoZeros:
        conteudo = CampoXmlTexto(valor, arvore).trimmed();
        vazio = conteudo.isEmpty();
        conteudo = PadZeros(conteudo, min);
        break;
    case tcxInteiro:
    case tcxInteiro64: {
        const QString t = arvore ? CampoXmlTexto(valor, true).trimmed() : valor.toString();
        bool ok = false;
        if (tipo == tcxInteiro) {
            const qint32 v = t.toInt(&ok);
            conteudo = ok ? QString::number(v) : QStringLiteral("0");
        } else {
            const qint64 v = t.toLongLong(&ok);
            conteudo = ok ? QString::number(v) : QStringLiteral("0");
        }
        if (arvore && !ok && !t.isEmpty()) {
            // A value that is no integer of the type (letters, decimals, too big) is not turned
            // into 0: it is written as it came and the document is marked invalid.
            r.Alertas << QStringLiteral("Conteúdo inválido");
            conteudo = t;
            break;
        }
        vazio = conteudo == u"0" && op.Ocorrencias == 0;
        conteudo = PadZeros(conteudo, min);
        break;
    }
    case tcxNumerico:
        conteudo = (arvore ? CampoXmlTexto(valor, true) : (valor.isNull() ? QString() : valor.toString())).trimmed();
        vazio = conteudo.isEmpty();
        if (!SoDigitos(conteudo, arvore))
            r.Alertas << QStringLiteral("Conteúdo inválido");
        break;
    case tcxDecimal7:
        if (!arvore)
            break;
        [[fallthrough]];
    case tcxDecimal1:
    case tcxDecimal2:
    case tcxDecimal3:
    case tcxDecimal4:
    case tcxDecimal5:
    case tcxDecimal6:
    case tcxDecimal8:
    case tcxDecimal10:
        CampoXmlDecimal(tipo, valor, min, max, op, r);
        break;
    case tcxData:
    case tcxDataCompacta:
    case tcxDataBR: {
        const QDateTime dt = arvore ? DataHoraArvore(valor) : DataHoraGerador(valor);
        const QDate d = dt.date();
        vazio = !d.isValid() || d == kDataZero;
        if (tipo == tcxData)
            conteudo = d.toString(QStringLiteral("yyyy-MM-dd"));
        else if (tipo == tcxDataCompacta)
            conteudo = d.toString(QStringLiteral("yyyyMMdd"));
        else
            conteudo = d.toString(QStringLiteral("dd/MM/yyyy"));
        break;
    }
    case tcxDataHora:
    case tcxDataHoraCompacta: {
        if (tipo == tcxDataHoraCompacta && arvore)
            break;
        const QDateTime dt = arvore ? DataHoraArvore(valor) : DataHoraGerador(valor);
        vazio = !dt.date().isValid() || dt.date() == kDataZero;
        if (arvore) {
            const QTime t = dt.time().isValid() ? dt.time() : QTime(0, 0);
            conteudo = dt.date().toString(QStringLiteral("yyyy-MM-dd")) + u'T' + t.toString(QStringLiteral("HH:mm:ss"));
        } else {
            conteudo = dt.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
            if (tipo == tcxDataHoraCompacta)
                conteudo = OnlyNumber(conteudo);
        }
        break;
    }
    case tcxHora:
    case tcxHoraCompacta: {
        const QTime t = (arvore ? DataHoraArvore(valor) : DataHoraGerador(valor)).time();
        vazio = !t.isValid() || (t.hour() == 0 && t.minute() == 0 && t.second() == 0);
        conteudo = (t.isValid() ? t : QTime(0, 0)).toString(QStringLiteral("HH:mm:ss"));
        if (tipo == tcxHoraCompacta)
            conteudo = OnlyNumber(conteudo);
        break;
    }
    case tcxLogico:
        conteudo = valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    default: // tcxDataCompactaBR, tcxDataMDA, tcxLogicoAlternativo: rendered by neither writer
        break;
    }

    // At most one size message, after the content's own.
    QString msg;
    const QString nenhum = QStringLiteral("Nenhum valor informado");
    if (op.Ocorrencias == 1 && vazio && min > 0)
        msg = nenhum;
    else if (!conteudo.isEmpty() && conteudo.size() < min)
        msg = QStringLiteral("Tamanho menor que o mínimo permitido");
    if (conteudo.size() > max)
        msg = QStringLiteral("Tamanho maior que o máximo permitido");
    if (!msg.isEmpty() && msg != nenhum && !vazio)
        msg += QStringLiteral(" [") + CampoXmlTexto(valor, arvore) + u']';
    if (!msg.isEmpty())
        r.Alertas << msg;
    return r;
}

} // namespace doda
