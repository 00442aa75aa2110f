#include "business/entities/sales/uniDataVendaImagem.h"

#include "case/libCaseField.h"
#include "case/libCaseManager.h"

namespace ordavo {

TCaseVendaImagem::TCaseVendaImagem(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("vendaimagem.xml");
}

void TCaseVendaImagem::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
}

TCaseVendaImagem& CaseVendaImagem()
{
    static TCaseVendaImagem instance;
    return instance;
}

} // namespace ordavo
