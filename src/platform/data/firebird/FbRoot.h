#pragma once
// The program's own Firebird root folder. The engine's packaged configuration runs the embedded
// engine in "Super" mode, where one process holds a database file alone; the program points the
// client at a root folder of its own whose firebird.conf selects "SuperClassic", so that the
// processes of one station (the main window and the TOOLS mode) share the database file.
#include "platform/base/Exceptions.h"

#include <QString>
#include <QStringList>

namespace platform::data {

// The client library of this process already runs with another root folder: nothing was changed,
// and the process goes on with the root it has. Every other failure to prepare a root (no engine,
// a folder or file that cannot be written) is a plain platform::Exception.
class EFirebirdRootEmUso : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// The folder of the installed engine (plugins, intl, firebird.msg); empty when none is found.
QString FirebirdEngineFolder();

// Makes `folder` a Firebird root: links to the engine's "plugins", "intl", "firebird.msg" and
// "plugins.conf", and a firebird.conf with the shared-embedded settings ("ServerMode = SuperClassic",
// "Providers = Engine12, Remote, Loopback") followed by the `extraConfig` lines ("Key = Value").
// Rewrites what is there. Raises platform::Exception when the engine is missing or the folder
// cannot be written. The environment is left alone (a server started with FIREBIRD set to the
// folder takes it as its root).
void FirebirdMakeRoot(const QString& folder, const QStringList& extraConfig = {});

// FirebirdMakeRoot, then the FIREBIRD environment variable set to the folder, so that this
// process's client and embedded engine use it. Must run before the client library is first used
// in the process: raises EFirebirdRootEmUso when the client already runs with another root, and
// platform::Exception when the root cannot be made.
void FirebirdPrepareRoot(const QString& folder, const QStringList& extraConfig = {});

} // namespace platform::data
