#pragma once
// Process-wide state a test changes, put back when the guard goes out of scope (also when an
// assertion ends the test early), so one test never leaks it into the next.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <optional>

namespace testsupport {

// An environment variable (FIREBIRD, ORDAVO_UPDATE_GOLDEN...): set to `value`, or unset when
// `value` is empty; restored to what it was (or unset again) afterwards.
class EnvGuard {
public:
    explicit EnvGuard(const char* name, std::optional<QByteArray> value = std::nullopt) : FName(name)
    {
        if (qEnvironmentVariableIsSet(name)) FSaved = qgetenv(name);
        if (value) qputenv(name, *value);
        else qunsetenv(name);
    }
    ~EnvGuard()
    {
        if (FSaved) qputenv(FName, *FSaved);
        else qunsetenv(FName);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* FName;
    std::optional<QByteArray> FSaved;
};

// The working folder: changed to `path`, the previous one restored afterwards.
class WorkingDirGuard {
public:
    explicit WorkingDirGuard(const QString& path) : FSaved(QDir::currentPath()) { QDir::setCurrent(path); }
    ~WorkingDirGuard() { QDir::setCurrent(FSaved); }
    WorkingDirGuard(const WorkingDirGuard&) = delete;
    WorkingDirGuard& operator=(const WorkingDirGuard&) = delete;

private:
    QString FSaved;
};

} // namespace testsupport
