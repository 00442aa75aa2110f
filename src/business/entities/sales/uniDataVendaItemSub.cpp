#include "business/entities/sales/uniDataVendaItemSub.h"

#include "business/entities/products/uniDataProduto.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"

namespace ordavo {

TCaseVendaItemSub::TCaseVendaItemSub(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("vendaitemsub.xml");
    CaseProdutoLookup = std::make_unique<TCaseProduto>(manager);
}

TCaseVendaItemSub::~TCaseVendaItemSub() = default;

void TCaseVendaItemSub::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        if (phase != cepBefore || (code != TCaseEventCode::cevView && code != TCaseEventCode::cevInput)) return;
        const bool mostra = Ajustes().GetConfigValueBool(QStringLiteral("cfgVendaMostraCusto"));
        for (const char* c : {"VIS_CUSTO", "VIS_CUSTOTOTAL"}) {
            TCaseField* f = FieldByName(QString::fromLatin1(c));
            if (!f) continue;
            TCaseFieldOptions o = f->OPTIONS;
            if (mostra) {
                o.Include(TCaseFieldOption::cfoShowInGrid);
                o.Include(TCaseFieldOption::cfoShowInInput);
            } else {
                o.Exclude(TCaseFieldOption::cfoShowInGrid);
                o.Exclude(TCaseFieldOption::cfoShowInInput);
            }
            f->SetOptions(o);
        }
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("PRO_UUID"))) f->LookupCase = CaseProdutoLookup.get();
}

TCaseVendaItemSub& CaseVendaItemSub()
{
    static TCaseVendaItemSub instance;
    return instance;
}

} // namespace ordavo
