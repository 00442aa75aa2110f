#pragma once
// The items of a record definition besides its fields: actions, delete rules, reports, grid
// colours, searches and sub-details, each owned by its case.
#include "case/libCaseTypes.h"

#include <QDateTime>
#include <QString>

namespace ordavo {

class TCaseForm;

class TCaseItem : public TCaseObject {
public:
    bool Active = true;
    TCaseForm* Owner = nullptr;
    QString ID;
};

class TCaseAction : public TCaseItem {
public:
    TCaseActionType ACTIONTYPE = TCaseActionType::catTop;
    QString DISPLAYTEXT;
    QString HINT;
};

class TCaseDelete : public TCaseItem {
public:
    QString MODULENAME;
    QString SEARCHFIELD;
    QString SQL;

    // True when the rule lets the owner's current record go; raises "Existem registros
    // vinculados a este..." when SQL finds rows pointing at it.
    bool CheckDelete();
};

class TCaseReport : public TCaseItem {
public:
    QString FIELDLIST;
    QString REPORTNAME;
    TCaseReportType REPORTTYPE = TCaseReportType::crtAuto;
};

class TCaseGridColor : public TCaseItem {
public:
    TCaseGridColorType COLORTYPE = TCaseGridColorType::cgcBlue;
    QString CONDITION;
    QString LEGEND;
    // The parsed condition, clauses 1 to 10: field name, value, operator, connective ("OR", "AND").
    // Cleared when CONDITION is read; rebuilt on first evaluation.
    QString ConditionField[10], ConditionValue[10], ConditionOperator[10], ConditionConnective[10];
    bool ConditionParsed = false;
    void ClearCondition();
    // Stores the condition; it is parsed again on the next evaluation.
    void SetCondition(const QString& value);
    // The condition holds for the owner's current record (false without owner or condition).
    bool CondicaoVerdadeira();
    // Colour values with the blue byte first (0x00BBGGRR); black for an unknown type.
    int GetColorFont() const;
    int GetColorBack() const;

private:
    void ParseCondition();
    bool ClauseTrue(int index);
};

class TCaseSearch : public TCaseItem {
public:
    QString DISPLAYTEXT;
    QDateTime CountStart, CountEnd, CountTime;
    QString HINT;
    TCaseSearchType SEARCHTYPE = TCaseSearchType::cstRapid;
    QString SQLCOUNT, BaseSQLCOUNT;
    QString SQLFILTER, BaseSQLFILTER;

    // Opens the owner's list with SQLFILTER added to its WHERE and makes it the active search.
    void OpenDataSet();
    // Runs SQLCOUNT through the owner's manager, timing it; 0 without owner.
    int GetCount();
};

class TCaseSubdetail : public TCaseItem {
public:
    QString DETAILFIELD;
    QString DETAILIMAGEFIELD;
    QString DETAILLINKFIELD;
    TCaseForm* SubCase = nullptr; // linked by the entity's Start; not owned
    bool Enabled = true;

    // Opens the sub-case on the rows of the master's current record.
    void OpenDataSet();
    // Deletes the sub-case's rows of the master's current record; raises on errors.
    void DeleteAllRecords();
    // The master's current key as an SQL literal; empty when there is none.
    QString MasterKeyLiteral() const;
};

} // namespace ordavo
