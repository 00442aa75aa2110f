#include "platform/base/IniFile.h"

#include "platform/base/Cp1252.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"

#include <QFile>
#include <QSaveFile>
#include <iterator>
#include <limits>
#include <utility>

namespace platform {

namespace {

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsComment(const QString& trimmed)
{
    return trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

// Decimal or hexadecimal ("0x1F", "$1F"), with an optional sign; false on anything else.
bool ParseInteger(const QString& text, int& out)
{
    QStringView t = QStringView(text).trimmed();
    bool negative = false;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        negative = t.front() == u'-';
        t = t.sliced(1);
    }
    int base = 10;
    if (t.startsWith(u'$')) {
        base = 16;
        t = t.sliced(1);
    } else if (t.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        t = t.sliced(2);
    }
    if (t.isEmpty() || t.front() == u'-' || t.front() == u'+') return false;
    bool ok = false;
    const qulonglong magnitude = t.toULongLong(&ok, base);
    if (!ok) return false;
    const long long limit = negative ? -(long long)std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    if (magnitude > qulonglong(limit)) return false;
    out = int(negative ? -(long long)magnitude : (long long)magnitude);
    return true;
}

} // namespace

// ---- content model ---------------------------------------------------------------------------

void TCustomIniFile::ParseLines(const QStringList& lines)
{
    FSections.clear();
    FSections.push_back(Section{}); // lines before the first section
    for (const QString& text : lines) {
        const QString t = text.trimmed();
        if (t.size() >= 2 && t.startsWith(u'[') && t.endsWith(u']')) {
            Section s;
            s.name = t.mid(1, t.size() - 2).trimmed();
            s.hasHeader = true;
            s.header = text;
            FSections.push_back(std::move(s));
            continue;
        }
        Line line{text, {}, {}};
        if (!t.isEmpty() && !IsComment(t) && FSections.back().hasHeader) {
            const qsizetype eq = text.indexOf(u'=');
            if (eq > 0) {
                line.key = text.left(eq).trimmed();
                line.value = text.mid(eq + 1).trimmed();
            }
        }
        FSections.back().lines.push_back(std::move(line));
    }
}

void TCustomIniFile::LoadText(const QString& text)
{
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = normal.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast(); // the final line end
    ParseLines(lines);
}

QStringList TCustomIniFile::GetStrings() const
{
    QStringList out;
    for (const Section& s : FSections) {
        if (s.hasHeader) out << s.header;
        for (const Line& l : s.lines) out << l.text;
    }
    return out;
}

void TCustomIniFile::SetStrings(const QStringList& lines)
{
    ParseLines(lines);
    Changed();
}

void TCustomIniFile::Clear()
{
    ParseLines({});
    Changed();
}

const TCustomIniFile::Section* TCustomIniFile::FindSection(const QString& name) const
{
    const QString n = name.trimmed();
    for (const Section& s : FSections)
        if (s.hasHeader && SameName(s.name, n)) return &s;
    return nullptr;
}

TCustomIniFile::Section* TCustomIniFile::FindSection(const QString& name)
{
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

const TCustomIniFile::Line* TCustomIniFile::FindKey(const Section& s, const QString& key)
{
    const QString k = key.trimmed();
    for (const Line& l : s.lines)
        if (!l.key.isEmpty() && SameName(l.key, k)) return &l;
    return nullptr;
}

bool TCustomIniFile::ReadValue(const QString& section, const QString& key, QString& value) const
{
    const Section* s = FindSection(section);
    const Line* l = s ? FindKey(*s, key) : nullptr;
    if (!l) return false;
    value = l->value;
    return true;
}

// ---- reading -----------------------------------------------------------------------------------

QString TCustomIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    QString v;
    return ReadValue(section, key, v) ? v : def;
}

int TCustomIniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    QString v;
    int n = 0;
    return ReadValue(section, key, v) && ParseInteger(v, n) ? n : def;
}

bool TCustomIniFile::ReadBool(const QString& section, const QString& key, bool def) const
{
    QString v;
    int n = 0;
    return ReadValue(section, key, v) && ParseInteger(v, n) ? n != 0 : def;
}

double TCustomIniFile::ReadFloat(const QString& section, const QString& key, double def) const
{
    QString v;
    double d = 0;
    return ReadValue(section, key, v) && TryStrToFloat(v, d, DefaultFormatSettings()) ? d : def;
}

QDate TCustomIniFile::ReadDate(const QString& section, const QString& key, const QDate& def) const
{
    QString v;
    QDate d;
    return ReadValue(section, key, v) && TryStrToDate(v, d, DefaultFormatSettings()) ? d : def;
}

QTime TCustomIniFile::ReadTime(const QString& section, const QString& key, const QTime& def) const
{
    QString v;
    QTime t;
    return ReadValue(section, key, v) && TryStrToTime(v, t, DefaultFormatSettings()) ? t : def;
}

QDateTime TCustomIniFile::ReadDateTime(const QString& section, const QString& key, const QDateTime& def) const
{
    QString v;
    QDateTime dt;
    return ReadValue(section, key, v) && TryStrToDateTime(v, dt, DefaultFormatSettings()) ? dt : def;
}

QStringList TCustomIniFile::ReadSection(const QString& section) const
{
    QStringList out;
    if (const Section* s = FindSection(section))
        for (const Line& l : s->lines)
            if (!l.key.isEmpty()) out << l.key;
    return out;
}

QStringList TCustomIniFile::ReadSections() const
{
    QStringList out;
    for (const Section& s : FSections)
        if (s.hasHeader && !out.contains(s.name, Qt::CaseInsensitive)) out << s.name;
    return out;
}

QStringList TCustomIniFile::ReadSectionValues(const QString& section) const
{
    QStringList out;
    if (const Section* s = FindSection(section))
        for (const Line& l : s->lines)
            if (!l.key.isEmpty()) out << l.key + u'=' + l.value;
    return out;
}

bool TCustomIniFile::SectionExists(const QString& section) const
{
    return FindSection(section) != nullptr;
}

bool TCustomIniFile::ValueExists(const QString& section, const QString& key) const
{
    QString v;
    return ReadValue(section, key, v);
}

// ---- writing -----------------------------------------------------------------------------------

void TCustomIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString k = key.trimmed();
    const QString v = value.trimmed();
    Section* s = FindSection(section);
    if (!s) {
        const auto lastNonEmpty = [this] {
            for (auto it = FSections.rbegin(); it != FSections.rend(); ++it) {
                if (!it->lines.empty()) return it->lines.back().text;
                if (it->hasHeader) return it->header;
            }
            return QString();
        };
        const bool empty = GetStrings().isEmpty();
        if (!empty && !lastNonEmpty().trimmed().isEmpty()) FSections.back().lines.push_back(Line{});
        Section ns;
        ns.name = section.trimmed();
        ns.hasHeader = true;
        ns.header = u'[' + ns.name + u']';
        FSections.push_back(std::move(ns));
        s = &FSections.back();
    }
    for (Line& l : s->lines) {
        if (!l.key.isEmpty() && SameName(l.key, k)) {
            l.value = v;
            l.text = l.key + u'=' + v; // the name keeps the file's spelling
            Changed();
            return;
        }
    }
    // After the section's last non-blank line, so a blank line that closes the section stays last.
    auto pos = s->lines.end();
    while (pos != s->lines.begin() && std::prev(pos)->text.trimmed().isEmpty()) --pos;
    s->lines.insert(pos, Line{k + u'=' + v, k, v});
    Changed();
}

void TCustomIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TCustomIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TCustomIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    WriteString(section, key, FloatToStr(value, DefaultFormatSettings()));
}

void TCustomIniFile::WriteDate(const QString& section, const QString& key, const QDate& value)
{
    WriteString(section, key, DateToStr(value, DefaultFormatSettings()));
}

void TCustomIniFile::WriteTime(const QString& section, const QString& key, const QTime& value)
{
    WriteString(section, key, TimeToStr(value, DefaultFormatSettings()));
}

void TCustomIniFile::WriteDateTime(const QString& section, const QString& key, const QDateTime& value)
{
    WriteString(section, key, DateTimeToStr(value, DefaultFormatSettings()));
}

void TCustomIniFile::EraseSection(const QString& section)
{
    bool erased = false;
    const QString n = section.trimmed();
    for (auto it = FSections.begin(); it != FSections.end();) {
        if (it->hasHeader && SameName(it->name, n)) {
            it = FSections.erase(it);
            erased = true;
        } else {
            ++it;
        }
    }
    if (erased) Changed();
}

void TCustomIniFile::DeleteKey(const QString& section, const QString& key)
{
    Section* s = FindSection(section);
    if (!s) return;
    const QString k = key.trimmed();
    const auto before = s->lines.size();
    std::erase_if(s->lines, [&](const Line& l) { return !l.key.isEmpty() && SameName(l.key, k); });
    if (s->lines.size() != before) Changed();
}

// ---- memory and file ---------------------------------------------------------------------------

TMemIniFile::TMemIniFile(const QString& text)
{
    LoadText(text);
}

TIniFile::TIniFile(const QString& fileName, bool ownerOnly) : FFileName(fileName), FOwnerOnly(ownerOnly)
{
    QFile f(fileName);
    if (!f.exists()) {
        LoadText({});
        return;
    }
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(fileName, f.errorString()));
    LoadText(DecodeText(f.readAll()));
}

void TIniFile::Changed()
{
    UpdateFile();
}

void TIniFile::UpdateFile()
{
    QByteArray bytes;
    for (const QString& line : GetStrings()) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    QSaveFile f(FFileName);
    const auto fail = [&](const QString& why) {
        f.cancelWriting();
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(FFileName, why));
    };
    if (!f.open(QIODevice::WriteOnly)) fail(f.errorString());
    if (FOwnerOnly && !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        fail(QStringLiteral("as permissões do arquivo não puderam ser restritas ao dono"));
    if (f.write(bytes) != bytes.size()) fail(f.errorString());
    if (!f.commit()) fail(f.errorString());
}

} // namespace platform
