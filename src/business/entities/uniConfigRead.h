#pragma once
// Reading a global setting ("cfg..." keys of the settings table) from the units of this layer and
// the data module's hook. One settable reader: until the settings unit installs its own, every key
// reads as empty text, which each caller takes as the setting's default.
#include <QString>
#include <functional>

namespace ordavo {

using TConfigReader = std::function<QString(const QString& key)>;
// Replaces the reader; an empty one puts the neutral reader back.
void SetConfigReader(TConfigReader reader);
// The stored text of the setting (empty when unknown or unset).
QString ConfigRead(const QString& key);
// The setting as a whole number; `fallback` when it is empty or not a number.
int ConfigReadInt(const QString& key, int fallback);
// The setting as a switch: "1" is on, anything else off.
bool ConfigReadBool(const QString& key);

} // namespace ordavo
