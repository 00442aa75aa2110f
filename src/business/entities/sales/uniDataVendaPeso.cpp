#include "business/entities/sales/uniDataVendaPeso.h"

#include "case/libCaseField.h"
#include "case/libCaseManager.h"

namespace ordavo {

TCaseVendaPeso::TCaseVendaPeso(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("vendapeso.xml");
}

void TCaseVendaPeso::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
}

TCaseVendaPeso& CaseVendaPeso()
{
    static TCaseVendaPeso instance;
    return instance;
}

} // namespace ordavo
