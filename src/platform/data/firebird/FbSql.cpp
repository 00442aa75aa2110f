#include "platform/data/firebird/FbSql.h"

#include <QRegularExpression>

namespace platform::data {

namespace {

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

QChar ClosingQuoteDelimiter(QChar open)
{
    switch (open.unicode()) {
    case '(': return QLatin1Char(')');
    case '[': return QLatin1Char(']');
    case '{': return QLatin1Char('}');
    case '<': return QLatin1Char('>');
    default: return open;
    }
}

// When text[i] starts a literal, quoted name or comment, the index just past its end (the text's
// length when it is not closed); otherwise i.
qsizetype SkipQuoted(const QString& text, qsizetype i)
{
    const qsizetype n = text.size();
    const QChar c = text[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        // A doubled quote inside is read as a close followed by a new open: the same end.
        const qsizetype end = text.indexOf(c, i + 1);
        return end < 0 ? n : end + 1;
    }
    if (c == QLatin1Char('-') && i + 1 < n && text[i + 1] == QLatin1Char('-')) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), i + 2);
        return end < 0 ? n : end + 1;
    }
    if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('*')) {
        const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
        return end < 0 ? n : end + 2;
    }
    if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && i + 2 < n && text[i + 1] == QLatin1Char('\'')
        && (i == 0 || !IsNameChar(text[i - 1]))) {
        const QChar close = ClosingQuoteDelimiter(text[i + 2]);
        for (qsizetype j = i + 3; j + 1 < n; ++j)
            if (text[j] == close && text[j + 1] == QLatin1Char('\'')) return j + 2;
        return n;
    }
    return i;
}

bool IsBlankOrComment(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        const bool comment = text[i] == QLatin1Char('/') || text[i] == QLatin1Char('-');
        const qsizetype next = comment ? SkipQuoted(text, i) : i;
        if (next == i) return false;
        i = next;
    }
    return true;
}

// The statement without the comments before its first word.
QString WithoutLeadingComments(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        if (text[i] != QLatin1Char('/') && text[i] != QLatin1Char('-')) break;
        const qsizetype next = SkipQuoted(text, i);
        if (next == i) break;
        i = next;
    }
    return text.mid(i);
}

} // namespace

TFbParsedSql FbParseParams(const QString& sql)
{
    TFbParsedSql result;
    result.Sql.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype skipped = SkipQuoted(sql, i);
        if (skipped != i) {
            result.Sql += QStringView(sql).mid(i, skipped - i);
            i = skipped;
            continue;
        }
        const QChar c = sql[i];
        if (c == QLatin1Char('?')) {
            result.Sql += c;
            result.ParamNames << QString();
            ++i;
        } else if (c == QLatin1Char(':') && i + 1 < n && IsNameChar(sql[i + 1])
                   && (i == 0 || sql[i - 1] != QLatin1Char(':'))) {
            qsizetype end = i + 1;
            while (end < n && IsNameChar(sql[end])) ++end;
            result.ParamNames << sql.mid(i + 1, end - i - 1).toUpper();
            result.Sql += QLatin1Char('?');
            i = end;
        } else {
            result.Sql += c;
            ++i;
        }
    }
    return result;
}

QStringList FbSplitScript(const QString& script, const QString& terminator)
{
    static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QString term = terminator.isEmpty() ? QStringLiteral(";") : terminator;
    const qsizetype n = script.size();
    qsizetype start = 0;
    qsizetype i = 0;
    auto finish = [&](qsizetype end) {
        const QString statement = script.mid(start, end - start);
        if (IsBlankOrComment(statement)) return;
        const QString bare = WithoutLeadingComments(statement).trimmed();
        const QRegularExpressionMatch m = setTerm.match(bare);
        if (m.hasMatch())
            term = m.captured(1);
        else
            statements << bare;
    };
    while (i < n) {
        const qsizetype skipped = SkipQuoted(script, i);
        if (skipped != i) {
            i = skipped;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(term)) {
            finish(i);
            i += term.size();
            start = i;
            continue;
        }
        ++i;
    }
    finish(n);
    return statements;
}

} // namespace platform::data
