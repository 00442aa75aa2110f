#include "business/entities/uniDataAjuste.h"

#include "case/libCaseManager.h"

namespace ordavo {

void SetAjusteCaseServices(const TAjusteCaseServices&) {}

TCaseAjuste::TCaseAjuste(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("ajuste.xml");
}
TCaseAjuste::~TCaseAjuste() = default;
void TCaseAjuste::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    TCaseForm::Start();
    Ajustes().Start();
}
void TCaseAjuste::SetDefaultValues() { Ajustes().SetDefaultValues(); }
void TCaseAjuste::ApplyAllAjustes() {}
void TCaseAjuste::ApplyAjuste(bool) {}
void TCaseAjuste::ApplyAjuste(const QString&, const QString&, bool) {}
void TCaseAjuste::AdjustControl() {}
void TCaseAjuste::RestoreDefault() {}
void TCaseAjuste::AdjustFrameRecibo(bool) {}
QString TCaseAjuste::GetCaseModoCompacto() { return {}; }
QString TCaseAjuste::GetCaseModoIgnoreForms() { return {}; }
void TCaseAjuste::OnCaseEvent(TCaseForm&, const QString&, TCaseEventCode, int, TCaseObject*) {}
void TCaseAjuste::EditModoExibicao() {}
bool TCaseAjuste::SaveValor(const QString&) { return false; }

TCaseAjuste& CaseAjuste()
{
    static TCaseAjuste instance;
    return instance;
}

void InstallAjusteDialogs() {}

} // namespace ordavo
