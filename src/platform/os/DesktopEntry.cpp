#include "platform/os/DesktopEntry.h"

#include "platform/base/Exceptions.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

QString DesktopEntryEscape(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\') out += QStringLiteral("\\\\");
        else if (c == u'\n') out += QStringLiteral("\\n");
        else if (c == u'\t') out += QStringLiteral("\\t");
        else if (c == u'\r') out += QStringLiteral("\\r");
        else out += c;
    }
    if (out.startsWith(u' ')) out = QStringLiteral("\\s") + out.mid(1);
    return out;
}

QString DesktopEntryUnescape(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar n = text.at(++i);
        if (n == u'n') out += u'\n';
        else if (n == u't') out += u'\t';
        else if (n == u'r') out += u'\r';
        else if (n == u's') out += u' ';
        else out += n;
    }
    return out;
}

void DesktopEntryWrite(const QString& file, const TDesktopEntry& entry, bool executable)
{
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Version=1.0\n");
    text += QStringLiteral("Name=") + DesktopEntryEscape(entry.name) + u'\n';
    text += QStringLiteral("Exec=") + DesktopEntryEscape(DesktopExecLine(entry.argv)) + u'\n';
    if (!entry.workingDir.isEmpty()) text += QStringLiteral("Path=") + DesktopEntryEscape(entry.workingDir) + u'\n';
    if (!entry.icon.isEmpty()) text += QStringLiteral("Icon=") + DesktopEntryEscape(entry.icon) + u'\n';
    text += QStringLiteral("Terminal=false\n");
    for (const QString& line : entry.extraLines) text += line + u'\n';

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit())
        throw Exception(QStringLiteral("Não foi possível gravar \"%1\": %2").arg(file, out.errorString()));
    if (executable)
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                        QFileDevice::ExeOther);
}

QStringList DesktopEntryCommand(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    bool inEntry = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(u'[')) inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec="))) return DesktopExecWords(DesktopEntryUnescape(line.mid(5)));
    }
    return {};
}

QString DesktopExecLine(const QStringList& argv)
{
    // Words with blanks or reserved characters go in double quotes, where '"', '`', '$' and '\'
    // are escaped by a backslash; a '%' is written "%%" (it starts a field code otherwise).
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QStringList words;
    for (QString word : argv) {
        word.replace(u'%', QStringLiteral("%%"));
        bool quote = word.isEmpty();
        for (const QChar c : word)
            if (reserved.contains(c)) quote = true;
        if (quote) {
            QString quoted;
            for (const QChar c : word) {
                if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
                quoted += c;
            }
            word = u'"' + quoted + u'"';
        }
        words << word;
    }
    return words.join(u' ');
}

QStringList DesktopExecWords(const QString& exec)
{
    QStringList words;
    QString word;
    bool inWord = false, inQuotes = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (c == u'%' && i + 1 < exec.size() && exec.at(i + 1) == u'%') {
            word += u'%';
            ++i;
            inWord = true;
        } else if (inQuotes) {
            if (c == u'\\' && i + 1 < exec.size()) word += exec.at(++i);
            else if (c == u'"') inQuotes = false;
            else word += c;
        } else if (c == u'"') {
            inQuotes = inWord = true;
        } else if (c == u' ' || c == u'\t') {
            if (inWord) words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words << word;
    return words;
}

} // namespace platform
