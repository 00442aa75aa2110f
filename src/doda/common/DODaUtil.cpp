#include "doda/common/DODaUtil.h"

namespace doda {

QString OnlyNumber(const QString& text)
{
    QString r;
    r.reserve(text.size());
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

QString OnlyAlphaNum(const QString& text)
{
    QString r;
    r.reserve(text.size());
    for (QChar c : text)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            r += c;
    return r;
}

QString OnlyCPFCNPJAlphaNum(const QString& text)
{
    return OnlyAlphaNum(text).toUpper();
}

namespace {

QString FromCodePoint(uint c)
{
    const char32_t point = c;
    return QString::fromUcs4(&point, 1);
}

// Latin-1 Supplement letters, Latin Extended-A and -B, Latin Extended Additional.
bool IsLatinLetterBlock(uint c) { return (c >= 0xC0 && c <= 0x24F) || (c >= 0x1E00 && c <= 0x1EFF); }

} // namespace

QString TiraAcentos(const QString& text)
{
    bool plain = true;
    for (const QChar c : text)
        if (c.unicode() >= 0x80) {
            plain = false;
            break;
        }
    if (plain)
        return text;

    // Composed first, so a letter followed by a combining accent counts as the accented letter.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QString result;
    result.reserve(composed.size());
    for (const uint c : composed.toUcs4()) {
        if (!IsLatinLetterBlock(c)) {
            result.append(FromCodePoint(c));
            continue;
        }
        const QString decomposed = FromCodePoint(c).normalized(QString::NormalizationForm_D);
        for (const QChar part : decomposed)
            if (part.category() != QChar::Mark_NonSpacing)
                result.append(part);
    }
    return result;
}

QString TextoLatin1(const QString& text)
{
    bool latin1 = true;
    for (const QChar c : text)
        if (c.unicode() > 0xFF) {
            latin1 = false;
            break;
        }
    if (latin1)
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u <= 0xFF) {
            out += c;
            continue;
        }
        switch (u) {
        case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: case 0x2035:
            out += u'\'';
            continue;
        case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: case 0x2036:
            out += u'"';
            continue;
        case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212:
            out += u'-';
            continue;
        case 0x2026:
            out += QLatin1String("...");
            continue;
        case 0x2002: case 0x2003: case 0x2009: case 0x202F:
            out += u' ';
            continue;
        default:
            break;
        }
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            out += u'?';
            continue;
        }
        const QString simples = TiraAcentos(QString(c));
        out += simples.size() == 1 && simples.at(0).unicode() <= 0xFF ? simples : QStringLiteral("?");
    }
    return out;
}

QString PadLeft(const QString& text, int width, QChar fill)
{
    if (width <= 0)
        return QString();
    if (text.size() >= width)
        return text.left(width);
    return QString(width - text.size(), fill) + text;
}

QString PadRight(const QString& text, int width, QChar fill)
{
    if (width <= 0)
        return QString();
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), fill);
}

QString IntToStrZero(qint64 value, int width)
{
    return PadLeft(QString::number(value), width, u'0');
}

QString TrimCtrl(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b).unicode() < 33)
        ++b;
    while (e > b && text.at(e - 1).unicode() < 33)
        --e;
    return text.mid(b, e - b);
}

QString TrimRightCtrl(const QString& text)
{
    qsizetype e = text.size();
    while (e > 0 && text.at(e - 1).unicode() < 33)
        --e;
    return text.left(e);
}

QStringList TextoParaLinhas(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace doda
