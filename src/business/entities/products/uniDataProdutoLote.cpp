#include "business/entities/products/uniDataProdutoLote.h"

#include "business/entities/products/uniDataProduto.h"
#include "business/entities/uniDataEmpresa.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"

namespace ordavo {

TCaseProdutoLote::TCaseProdutoLote(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("produtolote.xml");
    CaseEmpresaLookup = std::make_unique<TCaseEmpresa>(manager);
    CaseProdutoLookup = std::make_unique<TCaseProduto>(manager);
}

TCaseProdutoLote::~TCaseProdutoLote() = default;

void TCaseProdutoLote::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("EMP_UUID"))) f->LookupCase = CaseEmpresaLookup.get();
    if (TCaseField* f = FieldByName(QStringLiteral("PRO_UUID"))) f->LookupCase = CaseProdutoLookup.get();
}

TCaseProdutoLote& CaseProdutoLote()
{
    static TCaseProdutoLote instance;
    return instance;
}

} // namespace ordavo
