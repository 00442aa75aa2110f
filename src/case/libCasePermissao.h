#pragma once
// The logged user's test of a permission key as the record engine asks it, asking nobody: true
// when the key is blocked. Installed by the users module; without it nothing is blocked. The
// imports refuse a file that names a field whose key ("{" + case ID + "-" + field ID + "}") is
// blocked, as the edit screen and the mass change leave such a field alone.
#include <QString>

#include <functional>

namespace ordavo {

void SetCasePermissionCheck(std::function<bool(const QString& key)> check);
bool CasePermissionBlocked(const QString& key);

} // namespace ordavo
