#include "business/entities/people/uniDataPessoaMensagem.h"

#include "case/libCaseManager.h"

namespace ordavo {

TCasePessoaMensagem::TCasePessoaMensagem(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("pessoamensagem.xml");
}

void TCasePessoaMensagem::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    // Only the generic behaviour: the global hook may refuse the operation.
    OnEvent = [](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
}

TCasePessoaMensagem& CasePessoaMensagem()
{
    static TCasePessoaMensagem instance;
    return instance;
}

} // namespace ordavo
