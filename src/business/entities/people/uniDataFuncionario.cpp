#include "business/entities/people/uniDataFuncionario.h"

#include "case/libCaseManager.h"

namespace ordavo {

TCaseFuncionario::TCaseFuncionario(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("funcionario.xml");
}

void TCaseFuncionario::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    // Only the generic behaviour: the global hook may refuse the operation.
    OnEvent = [](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
}

TCaseFuncionario& CaseFuncionario()
{
    static TCaseFuncionario instance;
    return instance;
}

} // namespace ordavo
