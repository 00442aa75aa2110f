#pragma once
// The scan of a case for the text editor's merge: the tags of the case's current record, of the
// records it looks up and of its sub-records, with their current values, added to an editor's
// merge state (ui/libRTFMerge.h).
#include <QString>

namespace ordavo {

class TCaseField;
class TCaseForm;
class TOvRTFMerge;

// 0 appends the case's ID (the field's FIELDNAME) to the merge's path and its FORMNAME (the field's
// DISPLAYNAME) to the name path; 1 cuts them off again.
void FlagOperation(TOvRTFMerge& merge, const TCaseForm& aCase, int operation);
void FlagOperation(TOvRTFMerge& merge, const TCaseField& field, int operation);

// Adds the tags of the case's current record (level 1: the caller's case). `exclusions` holds
// case, field and sub-detail IDs each followed by ";". Scans go at most five levels deep and open
// no detail inside a detail. The paths are as they were afterwards, also after an error.
void ScanForm(TOvRTFMerge& merge, TCaseForm& aCase, const QString& exclusions, int level);

} // namespace ordavo
