#include "business/entities/people/uniDataPessoaPonto.h"

#include "case/libCaseManager.h"

namespace ordavo {

TCasePessoaPonto::TCasePessoaPonto(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("pessoaponto.xml");
}

void TCasePessoaPonto::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    // Only the generic behaviour: the global hook may refuse the operation.
    OnEvent = [](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
}

TCasePessoaPonto& CasePessoaPonto()
{
    static TCasePessoaPonto instance;
    return instance;
}

} // namespace ordavo
