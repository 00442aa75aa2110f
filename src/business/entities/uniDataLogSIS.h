#pragma once
// The operation log: what users do in the record screens (open a module, search, add, edit, save,
// delete, export, import ...), one row of table LOGSIS each, written by AddLog and shown through
// the case of screen definition "logsis.xml".
//
// CaseLogSIS() is the global case. User-interface thread only.
#include "case/libCaseForm.h"

#include <QString>

namespace ordavo {

class TCaseLogSIS : public TCaseForm {
public:
    // The case over `manager`; none: the data module's database manager.
    explicit TCaseLogSIS(TCaseManager* manager = nullptr);

    void Start() override;

    // One LOGSIS row: the operation, the module (a case's form name) and the detail, which is
    // stored after "IP: ", this computer's addresses and a line break, cut to 15000 characters.
    // Nothing is written while "cfgLogApagarDias" is 0 or less, unless `sempre` (refused access
    // codes and the like are always written). Errors are reported, never raised.
    void AddLog(const QString& operacao, const QString& modulo, const QString& detalhes, bool sempre = false);

private:
    void OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);
    TCaseManager* FManager;
};

// The global operation-log case (created on first use, lives for the whole run).
TCaseLogSIS& CaseLogSIS();

// The longest detail text of a LOGSIS row, in characters.
constexpr int LogSisMaxDetalhes = 15000;

} // namespace ordavo
