#pragma once
// The system's services: whether one runs and which program it starts. Services are systemd
// units here ("firebird3.0"); where the system has no service manager to ask, services answer as
// not running and unknown.
#include <QString>

namespace ordavo {

// True when the service of that name is running; false when it is stopped, unknown, or the
// service manager cannot be reached.
bool ServiceRunning(const QString& serviceName);

// The program file of the service, without quotes and arguments; empty when the service is
// unknown or cannot be queried.
QString ServiceFileName(const QString& serviceName);

} // namespace ordavo
