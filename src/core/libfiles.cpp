#include "core/libfiles.h"

#include "core/liblog.h"
#include "platform/base/Cp1252.h"
#include "doda/common/DODaUtil.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "platform/os/DesktopEntry.h"
#include "platform/os/FileLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <array>
#include <limits>

namespace ordavo {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The folder table, in the order FileDirInit fills it.
enum Folder { kImagens, kTemp, kLogs, kConfigura, kSons, kDados, kSQL, kUpdate, kEstrutura, kChromium, kTEF, kFolderCount };

const std::array<const char*, kFolderCount> kFolderNames = {"Imagens", "Temp",   "Logs",      "Configura",
                                                            "Sons",    "Dados",  "SQL",       "Update",
                                                            "Estrutura", "Chromium", "TEF"};

// Module state. The trace facility asks for the logs folder from server threads too.
struct FolderState {
    QMutex lock;
    std::array<QString, kFolderCount> paths;
    QString exeDir; // empty: the application's folder
};

FolderState& State()
{
    static FolderState s;
    return s;
}

QString WithDelimiter(const QString& path)
{
    if (path.isEmpty() || path.endsWith(u'/')) return path;
    return path + u'/';
}

QString ExeDir()
{
    QString dir;
    {
        QMutexLocker g(&State().lock);
        dir = State().exeDir;
    }
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath();
    return dir;
}

// A getter's body: the stored folder, or the program's folder before FileDirInit; created when
// missing.
QString FolderOf(Folder folder)
{
    QString path;
    {
        QMutexLocker g(&State().lock);
        path = State().paths[folder];
    }
    if (path.trimmed().isEmpty()) path = FileDirUpExe(0);
    if (!path.isEmpty() && !QFileInfo(path).isDir() && QDir().mkpath(path)) {
        // The database, the settings with their secrets, the logs and the temporary files are the
        // owner's only.
        if (folder == kDados || folder == kConfigura || folder == kLogs || folder == kTemp)
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return path;
}

// Lines of a text: CR LF, LF and a lone CR all end a line; a last line end adds no empty line.
QStringList SplitLines(const QString& text) { return doda::TextoParaLinhas(text); }

QString LineListText(const QStringList& lines)
{
    QString out;
    for (const QString& l : lines) out += l + CRLF;
    return out;
}

// Length in characters (code points).
qsizetype CharCount(const QString& s)
{
    qsizetype n = s.size();
    for (const QChar c : s)
        if (c.isLowSurrogate()) --n;
    return n;
}

QString ReadDecoded(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw platform::Exception(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(file, f.errorString()));
    return platform::DecodeText(f.readAll());
}

// Writes the whole file at once; on failure the old file stays as it was.
void WriteWhole(const QString& file, const QByteArray& bytes)
{
    QSaveFile f(file);
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(file, f.errorString()));
}

// A mask of the system's file search: "*" any run of characters, "?" one character, letters in
// any case; "*.*" names every entry.
QRegularExpression MaskExpression(const QString& mask)
{
    if (mask == QStringLiteral("*.*")) return QRegularExpression(QStringLiteral("^.*$"), QRegularExpression::DotMatchesEverythingOption);
    QString rx = QStringLiteral("^");
    for (const QChar c : mask) {
        if (c == u'*') rx += QStringLiteral(".*");
        else if (c == u'?') rx += u'.';
        else rx += QRegularExpression::escape(QString(c));
    }
    rx += u'$';
    return QRegularExpression(rx, QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

bool HasWildcards(const QString& s) { return s.contains(u'*') || s.contains(u'?'); }

// Splits "folder/mask" into the folder (with its delimiter) and the mask part.
void SplitFolderAndMask(const QString& pathWithMasks, QString& folder, QString& masks)
{
    const QString p = QDir::fromNativeSeparators(pathWithMasks);
    const qsizetype slash = p.lastIndexOf(u'/');
    folder = p.left(slash + 1);
    masks = p.mid(slash + 1);
}

QFileInfoList FolderEntries(const QString& folder, QDir::Filters kinds)
{
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    return dir.entryInfoList(kinds | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// The first entry (file or folder) matching the name; wildcards allowed in its last part.
QFileInfo FirstMatch(const QString& name)
{
    QString folder, mask;
    SplitFolderAndMask(name, folder, mask);
    if (mask.isEmpty()) return QFileInfo();
    if (!HasWildcards(mask)) {
        QFileInfo fi(name);
        return fi.exists() ? fi : QFileInfo();
    }
    const QRegularExpression rx = MaskExpression(mask);
    for (const QFileInfo& fi : FolderEntries(folder, QDir::AllEntries))
        if (rx.match(fi.fileName()).hasMatch()) return fi;
    return QFileInfo();
}

void SearchFolder(const QString& folder, const QString& maskPart, bool recurse, QStringList& list)
{
    const QString masks = maskPart.endsWith(u';') ? maskPart : maskPart + u';';
    for (const QString& mask : masks.split(u';')) {
        if (mask.isEmpty()) continue;
        const QRegularExpression rx = MaskExpression(mask);
        for (const QFileInfo& fi : FolderEntries(folder, QDir::AllEntries)) {
            if (rx.match(fi.fileName()).hasMatch() && fi.isFile()) list << folder + fi.fileName();
            QCoreApplication::processEvents();
        }
    }
    if (!recurse) return;
    for (const QFileInfo& fi : FolderEntries(folder, QDir::Dirs)) {
        if (fi.isSymLink()) continue; // a folder link may lead back up the tree
        SearchFolder(folder + fi.fileName() + u'/', maskPart, recurse, list);
    }
}

bool DeleteTree(const QString& folder)
{
    const QFileInfo self(folder);
    if (!self.isDir()) return false;
    // A folder without write permission keeps its entries: give its owner the right back.
    const QFileDevice::Permissions perms = QFile::permissions(folder);
    const QFileDevice::Permissions needed = QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOwner;
    if ((perms & needed) != needed) QFile::setPermissions(folder, perms | needed);

    for (const QFileInfo& fi : FolderEntries(folder, QDir::AllEntries)) {
        const QString path = folder + fi.fileName();
        if (fi.isDir() && !fi.isSymLink()) DeleteTree(path + u'/');
        else QFile::remove(path); // links are removed, never followed
    }
    return QDir().rmdir(folder);
}

// Copies into the target through a temporary file, so that a failed copy leaves the target as it
// was.
bool CopyReplacing(const QString& source, const QString& target)
{
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly)) return false;
    QSaveFile out(target);
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly)) return false;
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty())
        if (out.write(chunk) != chunk.size()) return false;
    if (in.error() != QFileDevice::NoError) return false;
    if (!out.commit()) return false;
    QFile::setPermissions(target, in.permissions());
    return true;
}

} // namespace

// Folder table --------------------------------------------------------------------------------

void FileDirInit()
{
    platform::traced([&] {
        const QString root = FileDirUpExe(1);
        QMutexLocker g(&State().lock);
        for (int i = 0; i < kFolderCount; ++i)
            State().paths[i] = root + QLatin1String(kFolderNames[i]) + u'/';
    });
}

void FileDirDone()
{
    QMutexLocker g(&State().lock);
    for (QString& p : State().paths) p.clear();
}

void FileSetExeDir(const QString& dir)
{
    QMutexLocker g(&State().lock);
    State().exeDir = QDir::fromNativeSeparators(dir);
}

QString FileDirImagens() { return platform::traced(QString(), [&] { return FolderOf(kImagens); }); }
QString FileDirTemp() { return platform::traced(QString(), [&] { return FolderOf(kTemp); }); }
QString FileDirLogs() { return platform::traced(QString(), [&] { return FolderOf(kLogs); }); }
QString FileDirConfigura() { return platform::traced(QString(), [&] { return FolderOf(kConfigura); }); }
QString FileDirSons() { return platform::traced(QString(), [&] { return FolderOf(kSons); }); }
QString FileDirDados() { return platform::traced(QString(), [&] { return FolderOf(kDados); }); }
QString FileDirSQL() { return platform::traced(QString(), [&] { return FolderOf(kSQL); }); }
QString FileDirUpdate() { return platform::traced(QString(), [&] { return FolderOf(kUpdate); }); }
QString FileDirEstrutura() { return platform::traced(QString(), [&] { return FolderOf(kEstrutura); }); }
QString FileDirTEF() { return platform::traced(QString(), [&] { return FolderOf(kTEF); }); }

QString FileDirUp(const QString& path, int levels)
{
    return platform::traced(QString(), [&]() -> QString {
        const QString p = QDir::fromNativeSeparators(path);
        if (p.isEmpty()) return QString();
        // The drive part: "C:" or a network share "//server/share".
        qsizetype pos = 0;
        if (p.startsWith(QStringLiteral("//"))) {
            const qsizetype server = p.indexOf(u'/', 2);
            const qsizetype share = server < 0 ? -1 : p.indexOf(u'/', server + 1);
            pos = server < 0 ? p.size() : (share < 0 ? p.size() : share);
        } else if (p.size() >= 2 && p.at(1) == u':' && p.at(0).isLetter()) {
            pos = 2;
        }
        const QString drive = p.left(pos);
        const bool rooted = !drive.isEmpty() || p.startsWith(u'/');
        const QStringList names = p.mid(pos).split(u'/', Qt::SkipEmptyParts);
        const qsizetype up = std::max(levels, 0);
        if (names.size() <= up) return WithDelimiter(p);
        QString out = drive;
        for (qsizetype i = 0; i < names.size() - up; ++i) {
            if (i > 0 || rooted) out += u'/';
            out += names.at(i);
        }
        return out + u'/';
    });
}

QString FileDirUpExe(int levels)
{
    return platform::traced(QString(), [&] { return FileDirUp(ExeDir(), levels); });
}

QString FileSystemDir()
{
    return platform::traced(QString(), [&] {
#ifdef Q_OS_WIN
        const QString dir = qEnvironmentVariable("SystemRoot").trimmed();
        return dir.isEmpty() ? QString() : WithDelimiter(QDir::fromNativeSeparators(dir) + QStringLiteral("/System32"));
#else
        return QStringLiteral("/usr/bin/");
#endif
    });
}

// Whole-file text ------------------------------------------------------------------------------

QString FileRead(const QString& file)
{
    return platform::traced(QString(), [&] {
        if (!QFileInfo(file).isFile()) return QString();
        return LineListText(SplitLines(ReadDecoded(file)));
    });
}

void FileWrite(const QString& file, const QString& text)
{
    platform::traced([&] { WriteWhole(file, LineListText(SplitLines(text)).toUtf8()); });
}

void FileWriteAdd(const QString& file, const QString& text, int maxChars)
{
    platform::traced([&] {
        QStringList lines;
        if (QFileInfo(file).isFile()) lines = SplitLines(ReadDecoded(file));
        lines << (text.isEmpty() ? QStringList{QString()} : SplitLines(text));
        if (maxChars > 0) {
            qsizetype total = 0;
            for (const QString& l : lines) total += CharCount(l) + 2;
            qsizetype drop = 0;
            while (total > maxChars && drop < lines.size()) total -= CharCount(lines.at(drop++)) + 2;
            lines.remove(0, drop);
        }
        WriteWhole(file, LineListText(lines).toUtf8());
    });
}

void FileConvertToUTF8(const QString& file)
{
    platform::traced([&] {
        QFile f(file);
        if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
            throw platform::Exception(QStringLiteral("Não foi possível abrir o arquivo \"%1\"").arg(file));
    });
}

// Search and properties ------------------------------------------------------------------------

void FileSearch(const QString& pathWithMasks, bool recurse, QStringList& list)
{
    platform::traced([&] {
        QString folder, masks;
        SplitFolderAndMask(pathWithMasks, folder, masks);
        SearchFolder(folder, masks, recurse, list);
    });
}

std::int32_t FileSearchSize(const QString& file)
{
    return platform::traced(std::int32_t(0), [&] {
        const QFileInfo fi = FirstMatch(file);
        if (!fi.exists() || fi.isDir()) return std::int32_t(0);
        const qint64 size = fi.size();
        return size > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                               : std::int32_t(size);
    });
}

QDateTime FileCreationDate(const QString& file)
{
    return platform::traced(QDateTime(), [&] {
        const QFileInfo fi = FirstMatch(file);
        if (!fi.exists()) return QDateTime();
        QDateTime when = fi.birthTime();
        if (!when.isValid()) when = fi.metadataChangeTime();
        return when.isValid() ? when.toLocalTime() : QDateTime();
    });
}

bool FileInUse(const QString& file)
{
    return platform::traced(false, [&] { return platform::FileLockedByOther(file); });
}

QString FileSizeText(double bytes)
{
    return platform::traced(QString(), [&] {
        static const char* const units[] = {"KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
        QString out = platform::FormatFloat(QStringLiteral("0"), bytes) + QStringLiteral(" bytes");
        double divisor = 1.0;
        for (const char* unit : units) {
            divisor *= 1024.0;
            const double quotient = bytes / divisor;
            if (quotient >= 1.0) out = platform::FormatFloat(QStringLiteral("0.00"), quotient) + QLatin1String(unit);
        }
        return out;
    });
}

// Changes --------------------------------------------------------------------------------------

bool FileDeleteDir(const QString& folder)
{
    return platform::traced(false, [&] { return DeleteTree(WithDelimiter(QDir::fromNativeSeparators(folder))); });
}

void FileCopy(const QString& source, const QString& target)
{
    platform::traced([&] {
        if (CopyReplacing(source, target)) return;
        ShowErrorDialog(QStringLiteral("Não foi possível copiar \"") + source + QStringLiteral("\" para \"") + target +
                        QStringLiteral("\"!"));
    });
}

void FileCreateDesktopShortcut(const QString& target, const QString& parameters, const QString& name,
                               const QString& icon)
{
    platform::traced([&] {
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        if (desktop.isEmpty()) throw platform::Exception(QStringLiteral("Pasta da área de trabalho não encontrada"));
        if (!QDir().mkpath(desktop))
            throw platform::Exception(QStringLiteral("Não foi possível criar a pasta \"%1\"").arg(desktop));

        platform::TDesktopEntry entry;
        entry.name = name;
        entry.argv = QStringList{target} + QProcess::splitCommand(parameters);
        entry.workingDir = QFileInfo(target).absolutePath();
        entry.icon = icon;
        // Desktops start only launchers that may be executed.
        platform::DesktopEntryWrite(WithDelimiter(QDir::fromNativeSeparators(desktop)) + name + QStringLiteral(".desktop"),
                                    entry, true);
    });
}

} // namespace ordavo
