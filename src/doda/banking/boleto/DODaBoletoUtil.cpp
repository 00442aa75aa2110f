#include "DODaBoletoUtil.h"

#include "EDODaBoleto.h"
#include "platform/base/Cp1252.h"
#include "doda/common/DODaValidador.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace doda::DODaBoletoUtil {

QString IntToStrZeroCampo(qint64 value, int width, const QString& campo)
{
    const QString digits = QString::number(value);
    if (value < 0 || digits.size() > width)
        throw EDODaBoleto(QStringLiteral("O valor %1 não cabe no campo \"%2\" (%3 dígitos)")
                              .arg(digits, campo)
                              .arg(width));
    return PadLeft(digits, width, u'0');
}

QByteArray LerAte(QIODevice& device, qint64 limite)
{
    constexpr qint64 kPedaco = 1 << 20;
    QByteArray out;
    qint64 total = 0;
    while (total <= limite) {
        const qint64 pedaco = std::min(kPedaco, limite + 1 - total);
        if (out.size() < total + pedaco)
            out.resize(std::max<qint64>(total + pedaco, std::min<qint64>(2 * out.size(), limite + 1)));
        const qint64 lidos = device.read(out.data() + total, pedaco);
        if (lidos <= 0)
            break;
        total += lidos;
    }
    out.resize(total);
    return out;
}

QString TextoComposto(const QString& text)
{
    // Below U+0300 there is no combining mark and nothing that composition changes.
    for (const QChar c : text)
        if (c.unicode() >= 0x300)
            return text.normalized(QString::NormalizationForm_C);
    return text;
}

QString TextoUmByte(const QString& text, bool semAcentos)
{
    bool ascii = true;
    for (const QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return text;

    const QString composto = TextoComposto(text);
    if (!semAcentos)
        return platform::FromCp1252(platform::ToCp1252(composto));
    QString out;
    out.reserve(composto.size());
    for (const char32_t c : composto.toUcs4()) {
        const QString letra = QString::fromUcs4(&c, 1);
        const QByteArray byte = platform::ToCp1252(letra);
        if (byte != "?" || c == U'?') {
            out += platform::FromCp1252(byte);
            continue;
        }
        const QByteArray simples = platform::ToCp1252(TiraAcentos(letra));
        out += simples.size() == 1 ? platform::FromCp1252(simples) : QStringLiteral("?");
    }
    return out;
}

QString Copy(const QString& text, int column, int count)
{
    if (column < 1)
        column = 1;
    if (count <= 0 || column > text.size())
        return QString();
    return text.mid(column - 1, count);
}

bool StrIsInteger(const QString& text, qint64* value)
{
    bool ok = false;
    const qint64 v = TrimCtrl(text).toLongLong(&ok);
    if (ok && value)
        *value = v;
    return ok;
}

int StrToIntDef(const QString& text, int def)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : def;
}

platform::Currency RoundABNT(platform::Currency value, int decimals)
{
    if (decimals < 0 || decimals >= 4)
        return value;
    std::int64_t unit = 1;
    for (int i = decimals; i < 4; ++i)
        unit *= 10;
    const std::int64_t raw = value.raw();
    const bool negative = raw < 0;
    const std::uint64_t mag = negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::uint64_t kept = mag / unit;
    const std::uint64_t dropped = mag % unit;
    const std::uint64_t half = unit / 2;
    if (dropped > half || (dropped == half && (kept % 2) == 1))
        ++kept;
    const std::int64_t result = static_cast<std::int64_t>(kept * unit);
    return platform::Currency::FromRaw(negative ? -result : result);
}

qint64 RoundToEven(double value)
{
    return static_cast<qint64>(std::nearbyint(value));
}

qint64 CurrencyToCents(platform::Currency value)
{
    return RoundABNT(value, 2).raw() / 100;
}

bool IsBusinessDay(const QDate& date)
{
    return date.dayOfWeek() < 6;
}

int BusinessDaysBetween(const QDate& from, const QDate& to)
{
    int count = 0;
    for (QDate d = from.addDays(1); d <= to; d = d.addDays(1))
        if (IsBusinessDay(d))
            ++count;
    return count;
}

QDate IncBusinessDays(const QDate& from, int days)
{
    QDate d = from;
    for (int i = 0; i < days; ++i) {
        d = d.addDays(1);
        while (!IsBusinessDay(d))
            d = d.addDays(1);
    }
    return d;
}

namespace {

QString CleanDocument(const QString& document)
{
    QString s = document;
    s.remove(u'.').remove(u'/').remove(u'-');
    return s.trimmed().toUpper();
}

} // namespace

void ValidarCPF(const QString& document)
{
    if (const QString erro = doda::ValidarCPF(document); !erro.isEmpty())
        throw EDODaBoleto(erro);
}

void ValidarCNPJ(const QString& document)
{
    if (const QString erro = doda::ValidarCNPJ(document); !erro.isEmpty())
        throw EDODaBoleto(erro);
}

QString FormatarCPF(const QString& document)
{
    const QString s = CleanDocument(document);
    return s.mid(0, 3) + u'.' + s.mid(3, 3) + u'.' + s.mid(6, 3) + u'-' + s.mid(9, 2);
}

QString FormatarCNPJ(const QString& document)
{
    const QString s = CleanDocument(document);
    return s.mid(0, 2) + u'.' + s.mid(2, 3) + u'.' + s.mid(5, 3) + u'/' + s.mid(8, 4) + u'-' + s.mid(12, 2);
}

QString Maiusculas(QString texto)
{
    for (QChar& c : texto) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - 32);
        } else if (c.unicode() >= 0x80 && c.isLower()) {
            const QChar maiuscula = c.toUpper();
            if (maiuscula.unicode() < 0x100 || maiuscula == QChar(0x0178) || maiuscula == QChar(0x0160)
                || maiuscula == QChar(0x017D) || maiuscula == QChar(0x0152))
                c = maiuscula;
        }
    }
    return texto;
}

} // namespace doda::DODaBoletoUtil
