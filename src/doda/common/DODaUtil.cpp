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
