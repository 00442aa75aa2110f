#pragma once
// The companies case over its installed definition "empresa.xml" and a table EMPRESA made from
// that definition's columns, on the test database, holding the standard company.
#include "case/case_db.h"
#include "platform/base/Exceptions.h"
#include "ui/libDialogs.h"
#include "support/test_paths.h"

namespace casetest {

// The company case as far as the engine needs it: its definition, its manager and the handler
// that hands every event to the global hook and keeps the standard company.
class TCaseEmpresa : public ordavo::TCaseForm {
public:
    explicit TCaseEmpresa(ordavo::TCaseManager* manager) : FManager(manager)
    {
        DefinitionFile = QStringLiteral("empresa.xml");
    }
    void Start() override
    {
        using namespace ordavo;
        if (Started) return;
        Manager = FManager;
        OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
            CaseGlobalEvent(sender, name, code, phase, obj);
            Events.push_back({QStringLiteral("case"), code, phase});
            if (phase == cepBefore && code == TCaseEventCode::cevDelete &&
                !GetValueStr(QStringLiteral("EMP_IDINTERNO")).isEmpty()) {
                DialogError(QStringLiteral("Esta empresa é utilizada como \"padrão\" pelo sistema e, por isso, não "
                                           "pode ser removida!"));
                platform::Abort();
            }
            if (phase == cepBefore && code == TCaseEventCode::cevClone &&
                !GetValueStr(QStringLiteral("EMP_IDINTERNO")).isEmpty()) {
                DialogError(QStringLiteral("Esta empresa é utilizada como \"padrão\" pelo sistema e, por isso, não "
                                           "pode ser clonada (para evitar erros)!"));
                platform::Abort();
            }
        };
        TCaseForm::Start();
    }
    std::vector<Raised> Events;

private:
    ordavo::TCaseManager* FManager;
};

class CaseEmpresaDb : public CaseDbTest {
protected:
    void SetUp() override
    {
        using namespace ordavo;
        CaseDbTest::SetUp();
        Definition(testsupport::SourceDir() + QStringLiteral("/install/Estrutura/empresa.xml"));
        CreateTableOf(QStringLiteral("empresa.xml"));
        Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO, EMP_SEGMENTO, "
                            "EMP_COMPARTILHA, EMP_IDINTERNO) VALUES ('IDDEFAULT', 'PADRAO', 'EMPRESA PADRAO LTDA', 1, "
                            "'gsComercio', 'itemIsolado', 'IDDEFAULT')"));
        empresa = std::make_unique<TCaseEmpresa>(&manager);
        empresa->Start();
        ASSERT_NE(empresa->DataObject(), nullptr);
    }
    void TearDown() override
    {
        empresa.reset();
        CaseDbTest::TearDown();
    }

    std::unique_ptr<TCaseEmpresa> empresa;
};

} // namespace casetest
