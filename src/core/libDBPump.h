#pragma once
// The libDB unit's database-structure routines for the start-up sequence and the update scripts:
// copying the data of one Firebird database into another that already has the structure,
// switching triggers on and off, and deciding whether an ALTER TABLE of an update script can run.
#include "core/libDBManager.h"

#include <QString>

namespace ordavo {

// Copies every row of every table of `source` (or of `table` alone) that also exists in
// `destination`, column by column where the destination has the column, with the destination's
// triggers off; rows that fail go to "datapump.txt" in the logs folder and the copy goes on. With
// no table given, every generator found in both ends at least at the source's value (the larger
// of the two). Shows its progress and a closing message.
void DBDataPump(TOvAbstractManager* source, TOvAbstractManager* destination, const QString& table = QString());

// Re-creates every trigger with stored source (of `table` only, when given) as ACTIVE or INACTIVE.
void DBEnableTriggers(TOvAbstractManager* manager, bool enable, const QString& table = QString());

// True when the command should run: anything but an ALTER TABLE runs; an ALTER TABLE runs when
// its table exists, the columns it ADDs are missing and the columns it DROPs exist.
bool DBCheckAlterTable(TOvAbstractManager* manager, const QString& command);

} // namespace ordavo
