#pragma once
// The change log: the changes of records that the database itself writes into table LOGDB, shown
// through the case of screen definition "logdb.xml"; the program only shows and purges them.
//
// CaseLogDB() is the global case. User-interface thread only.
#include "case/libCaseForm.h"

namespace ordavo {

class TCaseLogDB : public TCaseForm {
public:
    // The case over `manager`; none: the data module's database manager.
    explicit TCaseLogDB(TCaseManager* manager = nullptr);

    void Start() override;

private:
    void OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);
    TCaseManager* FManager;
};

// The global change-log case (created on first use, lives for the whole run).
TCaseLogDB& CaseLogDB();

} // namespace ordavo
