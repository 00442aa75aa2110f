#include "doda/sped/sintegra/SintegraCampos.h"

#include "doda/sped/sintegra/DODaSintegra.h"

#include "platform/base/Cp1252.h"
#include "platform/base/FormatSettings.h"

#include <cmath>

namespace doda::sintegra {

namespace {

const platform::TFormatSettings& Formatos()
{
    // Fixed separators: the file format must not follow the process-wide settings.
    static const platform::TFormatSettings fs = platform::TFormatSettings::Brazilian();
    return fs;
}

} // namespace

QByteArray Ansi(const QString& text)
{
    return platform::ToCp1252(text);
}

QString TiraPontos(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'(' || u == u')' || (u >= u',' && u <= u'/'))
            continue;
        out.append(c);
    }
    return out;
}

QByteArray PadRight(const QByteArray& text, int n, char fill)
{
    if (text.size() >= n)
        return text.left(n);
    return text + QByteArray(n - text.size(), fill);
}

QByteArray PadLeft(const QByteArray& text, int n, char fill)
{
    if (text.size() >= n)
        return text.left(n);
    return QByteArray(n - text.size(), fill) + text;
}

QByteArray TBStrZero(const QByteArray& text, int n)
{
    if (text.size() >= n)
        return text;
    return QByteArray(n - text.size(), '0') + text;
}

QByteArray IntToStrZero(std::int64_t v, int n)
{
    return PadLeft(QByteArray::number(static_cast<qlonglong>(v)), n, '0');
}

QByteArray Texto(const QString& s, int n) { return PadRight(Ansi(s), n, ' '); }
QByteArray TextoAparado(const QString& s, int n) { return Texto(TrimCtrl(s), n); }
QByteArray TextoDigitos(const QString& s, int n) { return Texto(TiraPontos(s), n); }
QByteArray Zeros(const QString& s, int n) { return TBStrZero(Ansi(s), n); }
QByteArray Digitos(const QString& s, int n) { return Zeros(TiraPontos(s), n); }
QByteArray UltimosSeis(const QString& s) { return TBStrZero(Ansi(s).right(6), 6); }
QByteArray ZerosCorte(const QString& s, int n) { return PadLeft(Ansi(s), n, '0'); }
QByteArray Inteiro(std::int64_t v, int n) { return IntToStrZero(v, n); }

QByteArray InteiroZeros(std::int64_t v, int n)
{
    return TBStrZero(QByteArray::number(static_cast<qlonglong>(v)), n);
}

QByteArray InteiroUltimosSeis(std::int64_t v)
{
    return InteiroZeros(v, 6).right(6);
}

QByteArray Brancos(int n) { return QByteArray(n, ' '); }

QByteArray Data(const QDateTime& d)
{
    const QDate dia = d.date();
    int y = 0;
    int m = 0;
    int n = 0;
    dia.getDate(&y, &m, &n);
    if (dia.isValid() && y >= 1000 && y <= 9999) {
        const char digitos[8] = {char('0' + y / 1000),     char('0' + y / 100 % 10), char('0' + y / 10 % 10),
                                 char('0' + y % 10),       char('0' + m / 10),       char('0' + m % 10),
                                 char('0' + n / 10),       char('0' + n % 10)};
        return QByteArray(digitos, 8);
    }
    // An invalid date-time stands for day 0 in the platform's formatting.
    return Ansi(platform::FormatDateTime(QStringLiteral("yyyymmdd"), d, Formatos()));
}

QByteArray Valor(double v, int n, int decimais, const char* registro, const char* campo)
{
    if (!std::isfinite(v)) {
        throw EDODaSintegraException(QStringLiteral("Registro %1: o campo %2 não possui um valor numérico (%3).")
                                         .arg(QString::fromLatin1(registro), QString::fromLatin1(campo),
                                              QString::number(v)));
    }
    const QString mascara = decimais > 0 ? QStringLiteral("0.") + QString(decimais, u'0') : QStringLiteral("0");
    QString texto = platform::FormatFloat(mascara, std::fabs(v), Formatos());
    texto.remove(Formatos().DecimalSeparator);
    texto.remove(Formatos().ThousandSeparator);
    const bool zero = texto.count(u'0') == texto.size();
    if (v < 0 && !zero) {
        throw EDODaSintegraException(
            QStringLiteral("Registro %1: o campo %2 não pode ser negativo (%3).")
                .arg(QString::fromLatin1(registro), QString::fromLatin1(campo),
                     platform::FloatToStr(v, Formatos())));
    }
    return TBStrZero(Ansi(texto), n);
}

double Dia(const QDateTime& d)
{
    return platform::DateTimeToPascal(d);
}

} // namespace doda::sintegra
