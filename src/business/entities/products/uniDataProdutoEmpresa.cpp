#include "business/entities/products/uniDataProdutoEmpresa.h"

#include "case/libCaseManager.h"

namespace ordavo {

TCaseProdutoEmpresa::TCaseProdutoEmpresa(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("produtoempresa.xml");
}

void TCaseProdutoEmpresa::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
}

TCaseProdutoEmpresa& CaseProdutoEmpresa()
{
    static TCaseProdutoEmpresa instance;
    return instance;
}

} // namespace ordavo
