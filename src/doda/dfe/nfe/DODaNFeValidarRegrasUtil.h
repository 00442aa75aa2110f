#pragma once
// Small comparisons the business-rule validator shares between its two units: emptiness as the
// rules mean it, ASCII case-insensitive texts, state codes, day differences in the reception
// moment's sense, and amount comparisons with a tolerance that never overflow.
#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaDFeConversao.h"
#include "platform/base/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QtNumeric>

#include <cstdint>
#include <limits>

namespace doda::validarregras {

using platform::Currency;

// Empty after removing blanks and control characters at both ends.
inline bool Vazio(QStringView s)
{
    for (QChar c : s)
        if (c.unicode() > 32)
            return false;
    return true;
}

inline char16_t MaiusculaAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

// Equal ignoring the case of ASCII letters only.
inline bool IgualSemCaixa(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (MaiusculaAscii(a[i].unicode()) != MaiusculaAscii(b[i].unicode()))
            return false;
    return true;
}

inline bool EhEX(QStringView uf) { return IgualSemCaixa(uf, u"EX"); }

// The IBGE code of a state abbreviation (letter case ignored), 0 when unknown.
inline int CodigoDaUF(QStringView uf)
{
    if (uf.size() != 2)
        return 0;
    const QChar letras[2]{QChar(MaiusculaAscii(uf[0].unicode())), QChar(MaiusculaAscii(uf[1].unicode()))};
    const QString sigla(letras, 2);
    const int codigo = UFToCodigoUF(sigla);
    return codigo < 0 ? 0 : codigo;
}

// The first two characters of the municipality code in decimal, as a number (0 when not one).
inline int PrefixoUF(int codigoMunicipio)
{
    bool ok = false;
    const int v = QString::number(codigoMunicipio).left(2).toInt(&ok);
    return ok ? v : 0;
}

// Letters and digits of a CNPJ/CPF.
inline QString Digitos(const QString& documento) { return TrimCtrl(OnlyAlphaNum(documento)); }

inline bool Definida(const QDateTime& d) { return d.isValid(); }

// Milliseconds on one time line; a date-time that was never set counts as the start of the
// day-number calendar (30/12/1899), as a zero date would.
inline qint64 Ms(const QDateTime& d)
{
    static const qint64 zero = QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    return d.isValid() ? d.toMSecsSinceEpoch() : zero;
}

// a − b in days (with the fraction of the day).
inline double Dias(const QDateTime& a, const QDateTime& b) { return double(Ms(a) - Ms(b)) / 86400000.0; }

// Whole-day numbers; an unset date is day 0 of the day-number calendar.
inline qint64 Dia(const QDate& d)
{
    static const qint64 zero = QDate(1899, 12, 30).toJulianDay();
    return d.isValid() ? d.toJulianDay() : zero;
}
inline qint64 Dia(const QDateTime& d) { return d.isValid() ? Dia(d.date()) : Dia(QDate()); }

// Tolerances in ten-thousandths.
inline constexpr std::int64_t kMilesimo = 10;  // 0.001
inline constexpr std::int64_t kTotalNF = 90;   // 0.009
inline constexpr std::int64_t kCentesimo = 100; // 0.01

// |a − b| > tolerance, exact and without overflow.
inline bool Difere(Currency a, Currency b, std::int64_t tolerancia = kMilesimo)
{
    const std::uint64_t ua = static_cast<std::uint64_t>(a.raw());
    const std::uint64_t ub = static_cast<std::uint64_t>(b.raw());
    const std::uint64_t diferenca = a.raw() >= b.raw() ? ua - ub : ub - ua;
    return diferenca > static_cast<std::uint64_t>(tolerancia);
}

// a is below b by more than the tolerance.
inline bool Menor(Currency a, Currency b, std::int64_t tolerancia = kMilesimo)
{
    return a.raw() < b.raw() && Difere(a, b, tolerancia);
}

// Greater than 0 by more than 0.001.
inline bool Positivo(Currency a) { return a.raw() > kMilesimo; }
inline bool DiferenteDeZero(Currency a) { return Difere(a, Currency(), kMilesimo); }

// Sums of outside amounts: a sum past the range stays at its end instead of raising, so a
// document with absurd values is refused by the totals instead of stopping the check.
inline Currency Soma(Currency a, Currency b)
{
    std::int64_t r = 0;
    if (qAddOverflow<std::int64_t>(a.raw(), b.raw(), &r))
        r = b.raw() > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return Currency::FromRaw(r);
}
inline Currency Subtrai(Currency a, Currency b)
{
    std::int64_t r = 0;
    if (qSubOverflow<std::int64_t>(a.raw(), b.raw(), &r))
        r = b.raw() < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return Currency::FromRaw(r);
}

} // namespace doda::validarregras
