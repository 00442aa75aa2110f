#pragma once
// The file names of the Firebird server and of its command-line tools on this system, and the
// system's list of network services. On Windows the server folder holds "firebird.exe" or
// "fbserver.exe" and the tools "gbak.exe", "gfix.exe", "gstat.exe", "isql.exe" and "instsvc.exe";
// Debian ships the server as "firebird" and the tools as "gbak", "gfix", "fbstat" and "isql-fb".
#include <QString>
#include <QStringList>

namespace platform {

// The server program's file names, in the order they are looked for.
QStringList FirebirdServerPrograms();

// The file name of a Firebird tool: "gbak", "gfix", "gstat", "isql" or "instsvc" (the names used on
// Windows without ".exe"). An unknown name is answered as given.
QString FirebirdToolProgram(const QString& tool);

// The system's list of network services (name, port/protocol per line): on Windows the system
// folder's "drivers\etc\services", here "/etc/services". SetServicesListFile replaces the path (tests);
// an empty path goes back to the system's.
QString ServicesListFile();
void SetServicesListFile(const QString& path);

} // namespace platform
