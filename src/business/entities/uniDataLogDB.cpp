#include "business/entities/uniDataLogDB.h"

#include "business/screens/dialogs/formLogDetalhes.h"
#include "case/libCaseManager.h"

namespace ordavo {

TCaseLogDB::TCaseLogDB(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("logdb.xml");
}

void TCaseLogDB::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        OnCaseEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
}

void TCaseLogDB::OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase,
                             TCaseObject* obj)
{
    CaseGlobalEvent(sender, name, code, phase, obj);
    if (code == TCaseEventCode::cevAction && phase == cepBefore && name == QLatin1String("ADETALHES"))
        DetalhesLog(*this);
}

TCaseLogDB& CaseLogDB()
{
    static TCaseLogDB& instance = []() -> TCaseLogDB& {
        static TCaseLogDB global;
        global.ModuleInstance = 1;
        return global;
    }();
    return instance;
}

} // namespace ordavo
