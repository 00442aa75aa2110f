#include "ui/libRTFMerge.h"

#include "core/libtext.h"
#include "platform/base/traced.h"
#include "platform/report/RtfDocument.h"
#include "ui/libDialogs.h"

namespace ordavo {

namespace {

const QString DetailOpen = QStringLiteral("#INICIO_DETALHE#");
const QString DetailClose = QStringLiteral("#FIM_DETALHE#");
const QString DetailRecord = QStringLiteral("RECORD");
const QString SeNuloStart = QStringLiteral("#=SE-NULO[");
const QString SeNuloEnd = QStringLiteral("#=FIM-SE-NULO[");
// A text between two "#" longer than this is running text, never a tag.
constexpr qsizetype MaxTagSpan = 1024;

QString ImageMark(int index)
{
    return QStringLiteral("@@IMG%1@@").arg(index + 1, 2, 10, QLatin1Char('0'));
}

bool IsTagChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '.' ||
           u == '-' || u == '=' || u == '[' || u == ']';
}

bool IsTagText(QStringView text)
{
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (!IsTagChar(c)) return false;
    return true;
}

// The span between two "#" without the RTF control words, groups and line breaks that formatting
// put into it. False when what remains is not a tag or when removing the codes would unbalance
// the document's groups (the span is then left as it is).
bool CleanTagSpan(QStringView span, QString& cleaned)
{
    cleaned.clear();
    int depth = 0;
    for (qsizetype i = 0; i < span.size(); ++i) {
        const QChar c = span[i];
        if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            if (--depth < 0) return false;
        } else if (c == u'\r' || c == u'\n') {
            // line breaks of the RTF source
        } else if (c == u'\\') {
            if (i + 1 >= span.size()) return false;
            const QChar n = span[i + 1];
            if (n.isLetter() && n.unicode() < 128) {
                qsizetype k = i + 1;
                while (k < span.size() && span[k].unicode() < 128 && span[k].isLetter()) ++k;
                if (k < span.size() && span[k] == u'-') ++k;
                while (k < span.size() && span[k].isDigit()) ++k;
                const QStringView word = span.mid(i + 1, k - i - 1);
                // A character or a picture is content, not formatting.
                if (word.startsWith(u'u') && word.size() > 1 && word[1].isDigit()) return false;
                if (word.startsWith(QLatin1String("bin"))) return false;
                if (k < span.size() && span[k] == u' ') ++k;
                i = k - 1;
            } else if (n == u'\r' || n == u'\n') {
                i += 1; // "\" + line break: a paragraph mark
            } else if (n == u'*') {
                i += 1;
            } else {
                return false; // an escaped character is content
            }
        } else {
            cleaned += c;
        }
    }
    return depth == 0 && IsTagText(cleaned);
}

// The plain value as RTF body text: escaped, line breaks as paragraph marks.
QString ValueAsRtf(const QString& value)
{
    QString text = platform::report::RtfEscape(value);
    text.replace(QLatin1String("\r\n"), QLatin1String(" \\par "));
    text.replace(QLatin1String("\n\r"), QLatin1String(" \\par "));
    text.replace(QLatin1Char('\r'), QLatin1String(" \\par "));
    text.replace(QLatin1Char('\n'), QLatin1String(" \\par "));
    return text;
}

// Every occurrence of `what` (letter case ignored) removed; true when one was.
bool RemoveAll(QString& text, const QString& what)
{
    const qsizetype before = text.size();
    text.replace(what, QString(), Qt::CaseInsensitive);
    return text.size() != before;
}

} // namespace

TOvRTFMerge::TOvRTFMerge() = default;
TOvRTFMerge::~TOvRTFMerge() = default;

void TOvRTFMerge::AddFlag(const QString& caption, const QString& tag, const QString& value)
{
    platform::traced([&] {
        const bool none = value == NoValue;
        const int index = FindFlag(tag);
        if (index < 0) {
            auto flag = std::make_unique<TOvRTFFlag>();
            flag->Tag = tag;
            flag->Caption = caption;
            flag->Value = none ? QString() : value;
            Flags.push_back(std::move(flag));
        } else {
            Flags[std::size_t(index)]->Value = none ? QString() : value;
        }
        if (!none) AddReplaceArg(0, QString(tag).remove(QLatin1Char('#')), value);
    });
}

int TOvRTFMerge::FindFlag(const QString& tag) const
{
    return platform::traced(-1, [&] {
        for (int i = int(Flags.size()) - 1; i >= 0; --i)
            if (Flags[std::size_t(i)]->Tag.compare(tag, Qt::CaseInsensitive) == 0) return i;
        return -1;
    });
}

void TOvRTFMerge::AddReplaceArg(int kind, const QString& name, const QString& value)
{
    platform::traced([&] {
        switch (kind) {
        case 0: {
            QString v = value;
            v.replace(QLatin1String("\r\n"), QLatin1String("@1310@"));
            v.replace(QLatin1Char('\r'), QLatin1String("@13@"));
            ReplaceList << name + QLatin1Char('=') + v;
            break;
        }
        case 1: ReplaceList << DetailRecord; break;
        case 2:
            ReplaceList << (DetailFlag ? DetailClose : DetailOpen);
            DetailFlag = !DetailFlag;
            break;
        case 3: ReplaceList << name; break;
        default: break;
        }
    });
}

QStringList TOvRTFMerge::UpdateTagList(const QString& filter)
{
    return platform::traced(QStringList(), [&] {
        QStringList entries{HintEntry};
        const QString wanted = filter.trimmed().toUpper();
        for (const auto& flag : Flags) {
            const QString entry = flag->Tag + QLatin1Char('|') + flag->Caption;
            if (wanted.isEmpty() || entry.toUpper().contains(wanted)) entries << entry;
        }
        TagListChanged(entries);
        return entries;
    });
}

void TOvRTFMerge::ReplaceFlags()
{
    platform::traced([&] {
        QString text = GenerateClearFlags(DocumentText);
        StoreImages(text);
        text = GenerateSeNulo(text);

        bool inside = false, expectId = false;
        QString id, rowTemplate, row, rows;
        for (const QString& entry : std::as_const(ReplaceList)) {
            if (expectId) {
                expectId = false;
                id = entry;
                rowTemplate = TextBetween(text, QStringLiteral("#INICIO_") + id + u'#', QStringLiteral("#FIM_") + id + u'#');
            } else if (entry == DetailOpen) {
                inside = true;
                expectId = true;
                row.clear();
                rows.clear();
            } else if (entry == DetailRecord) {
                rows += row;
                row = rowTemplate;
            } else if (entry == DetailClose) {
                rows += row;
                const QString block =
                    QStringLiteral("#INICIO_") + id + u'#' + rowTemplate + QStringLiteral("#FIM_") + id + u'#';
                // The rows are RTF already: they go in as they are.
                text.replace(block, rows);
                inside = false;
            } else {
                const qsizetype eq = entry.indexOf(QLatin1Char('='));
                if (eq < 0) continue;
                const QString tag = u'#' + entry.left(eq) + u'#';
                QString value = entry.mid(eq + 1);
                value.replace(QLatin1String("@1310@"), QLatin1String("\r\n"));
                value.replace(QLatin1String("@13@"), QLatin1String("\r"));
                value.replace(QLatin1String("@10@"), QLatin1String("\n"));
                GenerateReplaceWord(inside ? row : text, tag, value);
            }
        }
        RestoreImages(text);
        DocumentText = text;
    });
}

QString TOvRTFMerge::GenerateClearFlags(const QString& source)
{
    QString text = source;
    StoreImages(text);
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    qsizetype open = text.indexOf(QLatin1Char('#'));
    QString cleaned;
    while (open >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char('#'), open + 1);
        if (close < 0) break;
        const QStringView span = QStringView(text).mid(open + 1, close - open - 1);
        // The span as a tag (cleaned of formatting); empty when it is running text.
        QString tag;
        if (span.size() <= MaxTagSpan) {
            if (IsTagText(span)) {
                tag = span.toString();
            } else if (CleanTagSpan(span, cleaned)) {
                out += QStringView(text).mid(pos, open + 1 - pos);
                out += cleaned;
                pos = close; // the closing "#" is copied with what follows
                tag = cleaned;
            }
        }
        // A tag consumes its closing "#", unless it is a conditional mark whose tag starts right
        // there ("#=SE-NULO[" + "#TAG#" + "]#"); running text leaves its "#" free to open the next.
        if (tag.isEmpty() || tag.endsWith(u'[')) open = close;
        else open = text.indexOf(QLatin1Char('#'), close + 1);
    }
    out += QStringView(text).mid(pos);
    RestoreImages(out);
    return out;
}

QString TOvRTFMerge::GenerateSeNulo(const QString& source)
{
    return platform::traced(source, [&] {
        QString text = source;
        for (int pass = 0; pass <= 100 && text.contains(SeNuloEnd); ++pass) {
            const qsizetype start = text.indexOf(SeNuloStart);
            if (start < 0) {
                const qsizetype end = text.indexOf(SeNuloEnd);
                const qsizetype close = text.indexOf(QLatin1String("]#"), end);
                const QString mark = close < 0 ? text.mid(end) : text.mid(end, close + 2 - end);
                DialogError(QStringLiteral("Erro no início da estrutura \"#=SE-NULO[]#\" !\rTexto encontrado: ") +
                            mark + QStringLiteral("\rMarcador encontrado: ") +
                            mark.mid(SeNuloEnd.size(), mark.size() - SeNuloEnd.size() - 2));
                break;
            }
            const qsizetype close = text.indexOf(QLatin1String("]#"), start + SeNuloStart.size());
            if (close < 0) break;
            const QString tag = text.mid(start + SeNuloStart.size(), close - start - SeNuloStart.size());
            const QString startMark = SeNuloStart + tag + QStringLiteral("]#");
            const QString endMark = SeNuloEnd + tag + QStringLiteral("]#");
            const QString block = startMark + TextBetween(text.mid(start), startMark, endMark) + endMark;
            const QString details =
                QStringLiteral("\rTexto encontrado: ") + block + QStringLiteral("\rMarcador encontrado: ") + tag;

            const int index = FindFlag(tag);
            if (index < 0) break; // an unknown tag: nothing here can change
            if (!Flags[std::size_t(index)]->Value.trimmed().isEmpty()) {
                if (!RemoveAll(text, startMark)) {
                    DialogError(QStringLiteral("Erro no início da estrutura \"#=SE-NULO[]#\" !") + details);
                    break;
                }
                if (!RemoveAll(text, endMark)) {
                    DialogError(QStringLiteral("Erro no fim da estrutura \"#=FIM-SE-NULO[]#\" !") + details);
                    break;
                }
            } else if (!text.contains(block) || !RemoveAll(text, block)) {
                DialogError(QStringLiteral("Provável erro na estrutura \"#=SE-NULO[]#\" !") + details);
                break;
            }
        }
        return text;
    });
}

bool TOvRTFMerge::GenerateReplaceWord(QString& text, const QString& tag, const QString& value)
{
    return platform::traced(false, [&] { return ReplaceTag(text, tag, value); });
}

bool TOvRTFMerge::ReplaceTag(QString& text, const QString& tag, const QString& value)
{
    if (tag.isEmpty()) return false;
    qsizetype found = text.indexOf(tag, 0, Qt::CaseInsensitive);
    if (found < 0) return false;
    const QString plain = ValueAsRtf(value);
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    while (found >= 0) {
        out += QStringView(text).mid(pos, found - pos);
        qsizetype after = found + tag.size();
        // A width form: the tag, D (right), E (left) or C (centred) and a width "001" to "100".
        bool width = false;
        if (after + 4 <= text.size()) {
            const QChar letter = text[after];
            const QStringView digits = QStringView(text).mid(after + 1, 3);
            const int kind = letter == u'D' ? TextPadLeft : letter == u'E' ? TextPadRight : letter == u'C' ? TextPadBoth : -1;
            if (kind >= 0 && digits[0].isDigit() && digits[1].isDigit() && digits[2].isDigit()) {
                const int n = digits.toInt();
                if (n >= 1 && n <= 100) {
                    out += ValueAsRtf(TextPad(value, n, kind, QStringLiteral(" ")));
                    after += 4;
                    width = true;
                }
            }
        }
        if (!width) out += plain;
        pos = after;
        found = text.indexOf(tag, pos, Qt::CaseInsensitive);
    }
    out += QStringView(text).mid(pos);
    if (out == text) return false;
    text = std::move(out);
    return true;
}

void TOvRTFMerge::StoreImages(QString& text)
{
    platform::traced([&] {
        FImages.clear();
        for (qsizetype start = text.indexOf(QLatin1String("{\\pict")); start >= 0;
             start = text.indexOf(QLatin1String("{\\pict"), start)) {
            const qsizetype end = text.indexOf(QLatin1Char('}'), start);
            if (end < 0) break;
            const QString picture = text.mid(start, end + 1 - start);
            const QString mark = ImageMark(int(FImages.size()));
            FImages << picture;
            text.replace(picture, mark);
        }
    });
}

void TOvRTFMerge::RestoreImages(QString& text)
{
    platform::traced([&] {
        // From the last, so that no mark is taken for the start of a longer one.
        for (int i = int(FImages.size()) - 1; i >= 0; --i) text.replace(ImageMark(i), FImages[i]);
    });
}

} // namespace ordavo
