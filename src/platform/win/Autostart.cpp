#include "platform/win/Autostart.h"

#include "platform/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {

QMutex g_lock;
QString g_dir;

// Escapes of the desktop entry's string values ("\\", "\n", "\t", "\r", "\s").
QString EscapeValue(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\') out += QStringLiteral("\\\\");
        else if (c == u'\n') out += QStringLiteral("\\n");
        else if (c == u'\t') out += QStringLiteral("\\t");
        else if (c == u'\r') out += QStringLiteral("\\r");
        else out += c;
    }
    return out;
}

QString UnescapeValue(const QString& text)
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

QString ReadExec(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    bool inEntry = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(u'[')) inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec="))) return UnescapeValue(line.mid(5));
    }
    return {};
}

} // namespace

QString AutostartDir()
{
    QMutexLocker lock(&g_lock);
    if (!g_dir.isEmpty()) return g_dir;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

void SetAutostartDir(const QString& dir)
{
    QMutexLocker lock(&g_lock);
    g_dir = dir;
}

QString AutostartFile(const QString& entry)
{
    QString name = entry.trimmed();
    if (name.isEmpty() || name.startsWith(u'.'))
        throw Exception(QStringLiteral("Nome de entrada de inicialização inválido: \"%1\"").arg(entry));
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) c = u'_';
    return AutostartDir() + u'/' + name + QStringLiteral(".desktop");
}

void AutostartWrite(const QString& entry, const QStringList& argv)
{
    const QString path = AutostartFile(entry);
    if (!QDir().mkpath(AutostartDir()))
        throw Exception(QStringLiteral("Não foi possível criar a pasta \"%1\"").arg(AutostartDir()));
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n");
    text += QStringLiteral("Name=") + EscapeValue(entry.trimmed()) + u'\n';
    text += QStringLiteral("Exec=") + EscapeValue(DesktopExecLine(argv)) + u'\n';
    text += QStringLiteral("Terminal=false\n"
                           "X-GNOME-Autostart-enabled=true\n");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw Exception(QStringLiteral("Não foi possível gravar \"%1\": %2").arg(path, file.errorString()));
}

void AutostartRemove(const QString& entry)
{
    const QString path = AutostartFile(entry);
    QFile file(path);
    if (file.exists() && !file.remove())
        throw Exception(QStringLiteral("Não foi possível apagar \"%1\": %2").arg(path, file.errorString()));
}

bool AutostartExists(const QString& entry)
{
    return QFile::exists(AutostartFile(entry));
}

QStringList AutostartCommand(const QString& entry)
{
    const QString path = AutostartFile(entry);
    return QFile::exists(path) ? DesktopExecWords(ReadExec(path)) : QStringList();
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
