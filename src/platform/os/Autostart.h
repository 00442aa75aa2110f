#pragma once
// Programs started when the user's session starts: the stand-in for the "Run" key of the Windows
// registry is the XDG autostart folder ($XDG_CONFIG_HOME/autostart), one "<entry>.desktop" file
// per entry.
#include <QString>
#include <QStringList>

namespace platform {

// The folder of the entries, without trailing '/'. Tests point it elsewhere; an empty text goes
// back to the user's autostart folder.
QString AutostartDir();
void SetAutostartDir(const QString& dir);

// The file of an entry. Characters that cannot stand in a file name ('/', '\', control
// characters) become '_'; throws platform::Exception for an empty name or one that starts with '.'.
QString AutostartFile(const QString& entry);

// Writes the entry: started with argv (program and arguments) at session start. Throws
// platform::Exception when the file cannot be written.
void AutostartWrite(const QString& entry, const QStringList& argv);
// Removes the entry; nothing when it does not exist. Throws when it cannot be removed.
void AutostartRemove(const QString& entry);
bool AutostartExists(const QString& entry);
// The command of an existing entry, as its program and arguments; empty when there is none.
QStringList AutostartCommand(const QString& entry);

} // namespace platform
