#pragma once
// The segment map of the record screens: for the current business segment (core/uniSegmentos),
// whether a case exists at all and which of its fields, field groups, actions, reports, searches,
// sub-records and dashboard items are offered, and a few captions and options. seg_applycase
// applies it to one case; its callers read the case's presence flag (TCaseForm::Enabled)
// afterwards and skip the case when it is false. A case whose ID the map does not name keeps all
// its flags. User-interface thread only.
#include "case/libCaseForm.h"
#include "core/uniSegmentos.h"

#include <QString>
#include <functional>

namespace ordavo {

// Applies every rule of the map whose key equals the case's ID exactly.
void seg_applycase(TCaseForm& aCase);

// Item setters; a name the case does not have is ignored. A change that alters what an open edit
// screen or search dialog shows closes them (TSegmentoCaseServices), so that they are rebuilt.
void seg_setfield(TCaseForm& aCase, const QString& name, bool active);
void seg_setgroup(TCaseForm& aCase, const QString& group, bool active);
void seg_setcaption(TCaseForm& aCase, const QString& name, const QString& caption);
void seg_setoptions(TCaseForm& aCase, const QString& name, const TCaseFieldOptions& options);
void seg_setaction(TCaseForm& aCase, const QString& name, bool visible);
void seg_setreport(TCaseForm& aCase, const QString& name, bool visible);
void seg_setsearch(TCaseForm& aCase, const QString& name, bool visible);
void seg_setsubdetail(TCaseForm& aCase, const QString& name, bool visible);
void seg_setdashboard(TCaseForm& aCase, const QString& name, bool visible);

// What the map asks of the screens, set by them; each hook has a neutral default.
struct TSegmentoCaseServices {
    // Closes a case's open edit screen (inputOnly) or its edit screen and search dialog; default:
    // nothing is open.
    std::function<void(TCaseForm& aCase, bool inputOnly)> CloseScreens;
    // Shows or hides the case's dashboard items of an ID; true when one changed. Default: the case
    // has none.
    std::function<bool(TCaseForm& aCase, const QString& name, bool visible)> SetDashboard;
};
// Replaces the hooks; an empty hook keeps its default.
void SetSegmentoCaseServices(const TSegmentoCaseServices& services);
// Closes the case's open edit screen (inputOnly) or its edit screen and search dialog, through the
// hook.
void CaseCloseScreens(TCaseForm& aCase, bool inputOnly);

} // namespace ordavo
