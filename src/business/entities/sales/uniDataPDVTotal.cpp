#include "business/entities/sales/uniDataPDVTotal.h"

#include "case/libCaseManager.h"

namespace ordavo {

TCasePDVTotal::TCasePDVTotal(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("pdvtotal.xml");
}

void TCasePDVTotal::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
}

TCasePDVTotal& CasePDVTotal()
{
    static TCasePDVTotal instance;
    return instance;
}

} // namespace ordavo
