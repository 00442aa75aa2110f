#pragma once
// The speed log: how long queries took, one row of table LOGSPEED per measurement, written by
// GeraLog after the stopwatch (StartLogTime, open the query, EndLogTime) and shown through the
// case of screen definition "logspeed.xml".
//
// CaseLogSpeed() is the global case; its stopwatch is one per program (a second StartLogTime
// restarts it). User-interface thread only.
#include "case/libCaseForm.h"

#include <QDateTime>
#include <QString>

namespace platform::data {
class TDataSet;
} // namespace platform::data

namespace ordavo {

class TCaseLogSpeed : public TCaseForm {
public:
    // The case over `manager`; none: the data module's database manager.
    explicit TCaseLogSpeed(TCaseManager* manager = nullptr);

    void Start() override;

    // Starts (or restarts) the stopwatch.
    void StartLogTime();
    // The seconds since StartLogTime (never negative) and the stopwatch stops; 0 when it was not
    // running.
    double EndLogTime();
    bool Running() const { return FRunning; }

    // One LOGSPEED row: the module, the SQL (its single quotes turned into double quotes) and the
    // seconds. Errors are reported, never raised.
    void GeraLog(const QString& modulo, const QString& sql, double segundos);
    // The dataset's SQL (empty for a dataset that is no SQL query); nothing for none.
    void GeraLog(const QString& modulo, platform::data::TDataSet* dataset, double segundos);
    // The case's form name and its read dataset; nothing for none.
    void GeraLog(TCaseForm* aCase, double segundos);

private:
    void OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);
    TCaseManager* FManager;
    bool FRunning = false;
    QDateTime FStart;
};

// The global speed-log case (created on first use, lives for the whole run).
TCaseLogSpeed& CaseLogSpeed();

} // namespace ordavo
