#pragma once
// The system's services: the stand-in for the service control manager is systemd, asked through
// `systemctl`. A service name is a unit name ("firebird3.0" or "firebird3.0.service").
//
// Where systemctl is missing or systemd does not run (a container, another init system) the
// routines throw platform::Exception with a text that ends in "não disponível neste sistema".
#include <QString>

namespace platform {

// The systemctl program that is run. By default "systemctl" found on the search path; tests put a
// stand-in script here. An empty text goes back to the default.
QString SystemctlCommand();
void SetSystemctlCommand(const QString& program);

// True when the unit is active (running); false when it is inactive, failed or unknown.
// Throws for a name that is not a unit name, or when the service manager cannot be asked.
bool ServiceActive(const QString& unit);

// The program file that the unit's service starts (its first start command, without arguments);
// empty when the unit is unknown or starts no program. Throws as ServiceActive.
QString ServiceProgram(const QString& unit);

} // namespace platform
