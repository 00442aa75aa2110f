#pragma once
// Second processes of a test: a test starts its own program with ChildArguments(role) and the
// role's function runs instead of the tests; its result is the exit code. What a role has to say
// goes to stderr, which the starting test prints when the role fails.
#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

namespace testsupport {

using TChildRole = int (*)();

inline std::map<std::string, TChildRole>& ChildRoles()
{
    static std::map<std::string, TChildRole> roles;
    return roles;
}

struct TChildRoleRegistration {
    TChildRoleRegistration(const char* name, TChildRole role) { ChildRoles()[name] = role; }
};

inline const char* ChildSwitch() { return "--ordavo-child="; }

inline QStringList ChildArguments(const char* role)
{
    return {QString::fromLatin1(ChildSwitch()) + QString::fromLatin1(role)};
}

// Starts the role in a copy of this test program (environment as set on `process`).
inline void StartChild(QProcess& process, const char* role)
{
    process.start(QCoreApplication::applicationFilePath(), ChildArguments(role));
}

// Called by the test program's main: the exit code of the asked role, -1 when none was asked (or
// 127 for an unknown role).
inline int RunChildRole(int argc, char** argv)
{
    const std::string prefix = ChildSwitch();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind(prefix, 0) != 0) continue;
        const auto it = ChildRoles().find(arg.substr(prefix.size()));
        return it == ChildRoles().end() ? 127 : it->second();
    }
    return -1;
}

} // namespace testsupport

// Defines a child role: ORDAVO_CHILD_ROLE(Name) { ...; return 0; }
#define ORDAVO_CHILD_ROLE(name)                                                                  \
    static int name();                                                                           \
    static const testsupport::TChildRoleRegistration name##Registration(#name, &name);           \
    static int name()
