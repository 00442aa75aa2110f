#include "business/entities/products/uniDataProdutoToqueCateg.h"

#include "case/libCaseManager.h"

namespace ordavo {

TCaseProdutoToqueCateg::TCaseProdutoToqueCateg(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("produtotoquecateg.xml");
}

void TCaseProdutoToqueCateg::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
}

TCaseProdutoToqueCateg& CaseProdutoToqueCateg()
{
    static TCaseProdutoToqueCateg instance;
    return instance;
}

} // namespace ordavo
