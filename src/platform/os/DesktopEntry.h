#pragma once
// Desktop entry files (freedesktop ".desktop"): the stand-in for Windows shell links, used for
// desktop shortcuts and for the session's autostart entries.
#include <QString>
#include <QStringList>

namespace platform {

struct TDesktopEntry {
    QString name;
    QStringList argv;        // program and arguments
    QString workingDir;      // "Path=", when not empty
    QString icon;            // "Icon=", when not empty
    QStringList extraLines;  // further "Key=value" lines, written as given
};

// Writes the entry as the whole file (through a temporary file, so a failed write leaves the old
// one); `executable` marks it runnable, as desktops require of launchers. Throws platform::Exception.
void DesktopEntryWrite(const QString& file, const TDesktopEntry& entry, bool executable);
// The program and arguments of the entry's "Exec" line; empty when the file has none.
QStringList DesktopEntryCommand(const QString& file);

// Escapes of a string value ("\\", "\n", "\t", "\r", a leading blank as "\s") and their reverse.
QString DesktopEntryEscape(const QString& text);
QString DesktopEntryUnescape(const QString& text);

// The "Exec" value that starts argv: each word quoted where it needs it, '%' doubled.
QString DesktopExecLine(const QStringList& argv);
// The reverse: the words of an "Exec" value.
QStringList DesktopExecWords(const QString& exec);

} // namespace platform
