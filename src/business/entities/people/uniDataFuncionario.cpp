#include "business/entities/people/uniDataFuncionario.h"

#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "platform/base/traced.h"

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

TCaseFuncionario::~TCaseFuncionario()
{
    DestroyMemoryLookup();
}

TMemoryLookup* TCaseFuncionario::CreateMemoryLookup()
{
    return platform::traced(static_cast<TMemoryLookup*>(nullptr), [&]() -> TMemoryLookup* {
        Start();
        DestroyMemoryLookup();
        auto lookup = std::make_unique<TMemoryLookup>();
        if (!lookup->CreateLookup(Manager->OpenQuery(QStringLiteral("SELECT FUN_UUID, FUN_NOME FROM FUNCIONARIO "
                                                                    "WHERE FUN_ATIVO = 1 ORDER BY FUN_NOME")),
                                  QStringLiteral("FUN_UUID"), QStringLiteral("FUN_NOME")))
            return nullptr;
        FMemoryLookup = std::move(lookup);
        return FMemoryLookup.get();
    });
}

void TCaseFuncionario::DestroyMemoryLookup()
{
    if (!FMemoryLookup) return;
    FMemoryLookup->DestroyLookup();
    FMemoryLookup.reset();
}

TCaseFuncionario& CaseFuncionario()
{
    static TCaseFuncionario instance;
    return instance;
}

} // namespace ordavo
