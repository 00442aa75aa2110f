#include "core/libtext.h"

#include "core/liblog.h"
#include "platform/base/Cp1252.h"
#include "doda/common/DODaUtil.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"

#include <QStringConverter>
#include <QStringDecoder>
#include <QUuid>

#include <array>
#include <cmath>

namespace ordavo {

namespace {

// --- Character positions ----------------------------------------------------------------------
// QString holds UTF-16; a character outside the Basic Multilingual Plane takes two units.

// The index of the unit after `count` characters from `from` (clamped to the end).
qsizetype Advance(const QString& s, qsizetype from, qsizetype count)
{
    qsizetype i = from;
    const qsizetype n = s.size();
    while (count > 0 && i < n) {
        if (s.at(i).isHighSurrogate() && i + 1 < n && s.at(i + 1).isLowSurrogate()) i += 2;
        else ++i;
        --count;
    }
    return i;
}

qsizetype CharCount(const QString& s, qsizetype from, qsizetype to)
{
    qsizetype count = 0;
    for (qsizetype i = from; i < to; ++i) {
        if (s.at(i).isLowSurrogate() && i > from && s.at(i - 1).isHighSurrogate()) continue;
        ++count;
    }
    return count;
}

bool IsTrimmed(QChar c) { return c.unicode() <= 0x20; }

QString TrimLeft(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && IsTrimmed(s.at(i))) ++i;
    return s.mid(i);
}

QString TrimRight(const QString& s) { return doda::TrimRightCtrl(s); }

bool Present(const QString& s) { return !TextTrim(s).isEmpty(); }

// --- Number words -----------------------------------------------------------------------------

const std::array<const char*, 20> kUnits = {
    "",      "um",    "dois",     "três",   "quatro",    "cinco",     "seis",
    "sete",  "oito",  "nove",     "dez",    "onze",      "doze",      "treze",
    "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const std::array<const char*, 10> kTens = {"",         "",        "vinte",   "trinta",  "quarenta",
                                           "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const std::array<const char*, 10> kHundreds = {"",          "cento",      "duzentos",   "trezentos",
                                               "quatrocentos", "quinhentos", "seiscentos", "setecentos",
                                               "oitocentos", "novecentos"};
const std::array<const char*, 13> kMonths = {"",      "janeiro", "fevereiro", "março",    "abril",
                                             "maio",  "junho",   "julho",     "agosto",   "setembro",
                                             "outubro", "novembro", "dezembro"};

constexpr qint64 kThousand = 1000;
constexpr qint64 kMillion = 1000000;
constexpr qint64 kBillion = 1000000000;
constexpr qint64 kTrillion = 1000000000000;
constexpr qint64 kQuadrillion = 1000000000000000;

QString NumberWords(qint64 n);

// The words of n / scale followed by the scale word, then " e " and the words of the remainder.
QString ScaledWords(qint64 n, qint64 scale, const char* one, const char* many)
{
    QString words = NumberWords(n / scale) + QString::fromUtf8(n < 2 * scale ? one : many);
    if (n % scale != 0) words += QStringLiteral(" e ") + NumberWords(n % scale);
    return words;
}

QString NumberWords(qint64 n)
{
    if (n <= 0 || n >= kQuadrillion) return {};
    if (n < 20) return QString::fromUtf8(kUnits[size_t(n)]);
    if (n < 100) {
        QString words = QString::fromUtf8(kTens[size_t(n / 10)]);
        if (n % 10 != 0) words += QStringLiteral(" e ") + NumberWords(n % 10);
        return words;
    }
    if (n == 100) return QStringLiteral("cem");
    if (n < kThousand) {
        QString words = QString::fromUtf8(kHundreds[size_t(n / 100)]);
        if (n % 100 != 0) words += QStringLiteral(" e ") + NumberWords(n % 100);
        return words;
    }
    if (n < kMillion) {
        QString words = NumberWords(n / kThousand) + QStringLiteral(" mil");
        if (n % kThousand != 0) words += QStringLiteral(" e ") + NumberWords(n % kThousand);
        return words;
    }
    if (n < kBillion) return ScaledWords(n, kMillion, " milhão", " milhões");
    if (n < kTrillion) return ScaledWords(n, kBillion, " bilhão", " bilhões");
    return ScaledWords(n, kTrillion, " trilhão", " trilhões");
}

// The whole part of a non-negative amount; amounts past the range of the words give the range's end.
qint64 WholePart(double amount)
{
    if (!(amount < double(kQuadrillion))) return kQuadrillion;
    return qint64(std::trunc(amount));
}

// Rounded to two decimals, half away from zero; the scaled value is read back from its
// 15-digit text first, so binary noise (1.005 * 100 = 100.49999999999999) does not decide.
double RoundCents(double value)
{
    const double scaled = QString::number(value * 100.0, 'g', 15).toDouble();
    double whole = std::trunc(scaled);
    const double fraction = scaled - whole;
    if (fraction >= 0.5) whole += 1;
    else if (fraction <= -0.5) whole -= 1;
    return whole / 100.0;
}

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString FromCodePoint(uint c)
{
    const char32_t point = c;
    return QString::fromUcs4(&point, 1);
}

} // namespace

// --- Basic operations -------------------------------------------------------------------------

QString TextUpper(const QString& text) { return text.toUpper(); }

QString TextLower(const QString& text) { return text.toLower(); }

void TextInsert(const QString& source, QString& text, qsizetype position)
{
    if (position < 1) position = 1;
    text.insert(Advance(text, 0, position - 1), source);
}

void TextDelete(QString& text, qsizetype start, qsizetype count)
{
    if (start < 1 || count <= 0) return;
    const qsizetype from = Advance(text, 0, start - 1);
    if (from >= text.size()) return;
    text.remove(from, Advance(text, from, count) - from);
}

qsizetype TextPos(const QString& searched, const QString& text)
{
    if (searched.isEmpty()) return 0;
    const qsizetype index = text.indexOf(searched);
    return index < 0 ? 0 : CharCount(text, 0, index) + 1;
}

QString TextCopy(const QString& text, qsizetype start, qsizetype count)
{
    if (count <= 0) return {};
    if (start < 1) start = 1;
    const qsizetype from = Advance(text, 0, start - 1);
    if (from >= text.size()) return {};
    return text.mid(from, Advance(text, from, count) - from);
}

QString TextTrim(const QString& text) { return doda::TrimCtrl(text); }

qsizetype TextLength(const QString& text) { return CharCount(text, 0, text.size()); }

QString TextTiraAcentos(const QString& text) { return doda::TiraAcentos(text); }

QString TextToUTF8(const QByteArray& text)
{
    if (text.isEmpty()) return {};
    if (const auto encoding = QStringConverter::encodingForData(text)) {
        QStringDecoder decoder(*encoding); // skips the byte-order mark
        return decoder.decode(text);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString decoded = utf8.decode(text);
    if (!utf8.hasError()) return decoded;
    return platform::FromCp1252(text);
}

bool TextInArray(const QString& text, const QStringList& list) { return list.contains(text, Qt::CaseSensitive); }

QStringList TextSplit(const QString& text, QChar delimiter)
{
    QStringList parts;
    if (text.isEmpty()) return parts;
    const QChar quote = u'"';
    QString part;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (true) {
        part.clear();
        while (i < n && text.at(i) != delimiter) {
            if (text.at(i) == quote) {
                ++i;
                while (i < n) {
                    if (text.at(i) == quote) {
                        if (i + 1 < n && text.at(i + 1) == quote) {
                            part += quote;
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    part += text.at(i++);
                }
            } else {
                part += text.at(i++);
            }
        }
        parts << part;
        if (i >= n) break;
        ++i; // the delimiter; one after the last gives a last empty part
    }
    return parts;
}

QString TextNewUUID(bool withoutBraces)
{
    return QUuid::createUuid().toString(withoutBraces ? QUuid::WithoutBraces : QUuid::WithBraces).toUpper();
}

// --- Formatters and parsers -------------------------------------------------------------------

QString TextBetween(const QString& text, const QString& startMarker, const QString& endMarker)
{
    if (startMarker.isEmpty() || endMarker.isEmpty()) return {};
    const qsizetype start = text.indexOf(startMarker);
    if (start < 0) return {};
    const qsizetype from = start + startMarker.size();
    const qsizetype end = text.indexOf(endMarker, from);
    if (end < 0) return {};
    return text.mid(from, end - from);
}

QString TextEndereco(const QString& street, const QString& number, const QString& complement,
                     const QString& district, const QString& city, const QString& state,
                     const QString& postalCode)
{
    if (!Present(street)) return Present(state) ? city + u'/' + state : city;

    QString result = street;
    for (const QString* part : {&number, &complement, &district})
        if (Present(*part)) result += QStringLiteral(", ") + *part;
    if (Present(city)) {
        result += QStringLiteral(" - ") + city;
        if (Present(state)) result += u'/' + state;
    }
    if (Present(postalCode)) result += QStringLiteral(" - CEP: ") + postalCode;
    return result;
}

QString TextProperCase(const QString& text)
{
    QList<uint> chars = text.toLower().toUcs4();
    const qsizetype n = chars.size();
    if (n == 0) return {};
    chars[0] = QChar::toUpper(chars[0]);
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (chars[i] != U' ') continue;
        bool wordFollows = true; // the three characters after the blank; past the end counts as non-blank
        for (qsizetype j = i + 1; j <= i + 3 && j < n; ++j)
            if (chars[j] == U' ') wordFollows = false;
        if (wordFollows) chars[i + 1] = QChar::toUpper(chars[i + 1]);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), n);
}

QString TextPad(const QString& text, qsizetype length, int kind, const QString& fill)
{
    if (length <= 0) return {};
    QString result = TextCopy(text, 1, length);
    if (fill.isEmpty() || kind < TextPadRight || kind > TextPadBoth) return result;
    while (TextLength(result) < length) {
        switch (kind) {
        case TextPadRight: result = result + fill; break;
        case TextPadLeft: result = fill + result; break;
        default: result = fill + result + fill; break;
        }
    }
    return TextCopy(result, 1, length);
}

QString TextKeepChars(const QString& text, const QString& chars)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() < 0x80 && chars.contains(c)) result += c;
    return result;
}

qsizetype TextCount(const QString& text, const QString& searched)
{
    if (searched.isEmpty()) return 0;
    qsizetype count = 0;
    for (qsizetype i = text.indexOf(searched); i >= 0; i = text.indexOf(searched, i + searched.size())) ++count;
    return count;
}

QString TextTruncate(const QString& text, qsizetype length)
{
    QString result = TextCopy(text, 1, length);
    if (TextTrim(result) != TextTrim(text)) result += QStringLiteral("...");
    return result;
}

QString TextDataExtenso(int kind, const QDate& date)
{
    if (!date.isValid()) return {};
    const QString month = QString::fromUtf8(kMonths[size_t(date.month())]);
    switch (kind) {
    case 0:
        return QStringLiteral("dia ") + NumberWords(date.day()) + QStringLiteral(" (") + TwoDigits(date.day()) +
               QStringLiteral("), do mês de ") + month + QStringLiteral(" (") + TwoDigits(date.month()) +
               QStringLiteral("), de ") + NumberWords(date.year()) + QStringLiteral(" (") +
               QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')) + u')';
    case 1:
        return platform::FormatDateTime(QStringLiteral("dddddd"), QDateTime(date, QTime(0, 0)));
    case 2:
        return QStringLiteral("ao(s) ") + NumberWords(date.day()) + QStringLiteral(" dia(s) do mês de ") + month +
               QStringLiteral(" do ano de ") + NumberWords(date.year());
    default:
        return {};
    }
}

QString TextValorExtenso(double amount, bool currency)
{
    if (!(amount >= 0)) return {}; // negative (or not a number)
    if (!currency) return NumberWords(WholePart(amount));

    // The words follow the rounded amount, so 1.999 reads "dois reais" like the figure it prints as.
    const double rounded = RoundCents(amount);
    const qint64 whole = WholePart(rounded);
    QString words = NumberWords(whole);
    // A whole number of millions (billions, ...) takes "de" before the currency: "um milhão de reais".
    const bool wholeMillions = whole >= kMillion && whole % kMillion == 0;
    if (!words.isEmpty())
        words += whole <= 1 ? QStringLiteral(" real e ")
                            : (wholeMillions ? QStringLiteral(" de reais e ") : QStringLiteral(" reais e "));
    const qint64 cents = std::llround(RoundCents(rounded - std::trunc(rounded)) * 100.0);
    words += NumberWords(cents);
    if (cents == 0) words.chop(3);
    else if (cents == 1) words += QStringLiteral(" centavo");
    else words += QStringLiteral(" centavos");
    return words;
}

void TextCodigoBalanca(const QString& barcode, const QString& mask, QString& code, double& quantity, double& price)
{
    const bool isPrice = mask.contains(u'$');
    const bool threeDecimals = mask.contains(u'#');
    const bool keepRight = mask.contains(u'D');
    const bool keepLeft = mask.contains(u'E');

    QString positions;
    for (const QChar c : mask)
        if (c == u'A' || c == u'P' || c == u'Q') positions += c;

    const QList<uint> chars = barcode.toUcs4();
    if (chars.size() != positions.size()) {
        code.clear();
        quantity = 0;
        price = 0;
        return;
    }

    QString codeDigits, valueDigits;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const QString c = FromCodePoint(chars[i]);
        if (positions.at(i) == u'P') codeDigits += c;
        else if (positions.at(i) == u'Q') valueDigits += c;
    }

    codeDigits.replace(u'0', u' ');
    if (!keepRight) codeDigits = TrimRight(codeDigits);
    if (!keepLeft) codeDigits = TrimLeft(codeDigits);
    codeDigits.replace(u' ', u'0');
    code = codeDigits;

    bool digitsOnly = !valueDigits.isEmpty();
    for (const QChar c : valueDigits)
        if (c < u'0' || c > u'9') digitsOnly = false;
    if (!digitsOnly)
        throw platform::Exception(QStringLiteral("\"%1\" não é um valor numérico válido").arg(valueDigits));
    const double value = valueDigits.toDouble() / (threeDecimals ? 1000.0 : 100.0);
    if (isPrice) {
        price = value;
        quantity = 0;
    } else {
        quantity = value;
    }
}

void TextScaleLabel(const QString& label, const QString& layout, QString& code, double& quantity, double& value)
{
    code.clear();
    quantity = 0;
    value = 0;
    QString mask;
    for (const QChar c : layout)
        if (c == u'A' || c == u'P' || c == u'Q') mask += c;
    const QString text = label.trimmed();
    if (text.size() != 13 || text.size() != mask.size()) return;

    QString codeDigits, valueDigits;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (mask.at(i) == u'P') codeDigits += text.at(i);
        else if (mask.at(i) == u'Q') valueDigits += text.at(i);
    }
    qsizetype first = 0, last = codeDigits.size();
    if (!layout.contains(u'E'))
        while (first < last && codeDigits.at(first) == u'0') ++first;
    if (!layout.contains(u'D'))
        while (last > first && codeDigits.at(last - 1) == u'0') --last;
    bool digitsOnly = !valueDigits.isEmpty();
    for (const QChar c : valueDigits)
        if (c < u'0' || c > u'9') digitsOnly = false;
    if (!digitsOnly)
        throw platform::Exception(QStringLiteral("\"%1\" não é um valor numérico válido").arg(valueDigits));
    code = codeDigits.mid(first, last - first);
    const double number = valueDigits.toDouble() / (layout.contains(u'#') ? 1000.0 : 100.0);
    if (layout.contains(u'$')) value = number;
    else quantity = number;
}

} // namespace ordavo
