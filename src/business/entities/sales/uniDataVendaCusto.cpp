#include "business/entities/sales/uniDataVendaCusto.h"

#include "business/entities/finance/uniDataFormaPaga.h"
#include "business/entities/people/uniDataPessoa.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"

namespace ordavo {

TCaseVendaCusto::TCaseVendaCusto(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("vendacusto.xml");
    CaseFormaPagaLookup = std::make_unique<TCaseFormaPaga>(manager);
    CasePessoaLookup = std::make_unique<TCasePessoa>(manager);
}

TCaseVendaCusto::~TCaseVendaCusto() = default;

void TCaseVendaCusto::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("FOR_UUID"))) f->LookupCase = CaseFormaPagaLookup.get();
    if (TCaseField* f = FieldByName(QStringLiteral("PES_UUID"))) f->LookupCase = CasePessoaLookup.get();
}

TCaseVendaCusto& CaseVendaCusto()
{
    static TCaseVendaCusto instance;
    return instance;
}

} // namespace ordavo
