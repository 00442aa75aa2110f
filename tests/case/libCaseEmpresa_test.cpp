// One real entity end to end: the companies case over its installed definition "empresa.xml" and
// a table EMPRESA made from that definition's columns, on an embedded database.
#include "case/case_db.h"
#include "core/libDB.h"
#include "platform/base/Exceptions.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"

using namespace ordavo;

namespace {

// The company case as far as the engine needs it: its definition, its manager and the handler
// that hands every event to the global hook and keeps the standard company.
class TCaseEmpresa : public TCaseForm {
public:
    explicit TCaseEmpresa(TCaseManager* manager) : FManager(manager)
    {
        DefinitionFile = QStringLiteral("empresa.xml");
    }
    void Start() override
    {
        if (Started) return;
        Manager = FManager;
        OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
            CaseGlobalEvent(sender, name, code, phase, obj);
            if (phase == cepBefore && code == TCaseEventCode::cevDelete &&
                !GetValueStr(QStringLiteral("EMP_IDINTERNO")).isEmpty()) {
                DialogError(QStringLiteral("Esta empresa é utilizada como \"padrão\" pelo sistema e, por isso, não "
                                           "pode ser removida!"));
                platform::Abort();
            }
        };
        TCaseForm::Start();
    }

private:
    TCaseManager* FManager;
};

class CaseEmpresaTest : public casetest::CaseDbTest {
protected:
    void SetUp() override
    {
        casetest::CaseDbTest::SetUp();
        Definition(QStringLiteral(ORDAVO_TEST_SOURCE_DIR "/install/Estrutura/empresa.xml"));
        // The table from the definition's columns.
        TCaseForm definition;
        ASSERT_TRUE(definition.LoadFromFile(FileDirEstrutura() + QStringLiteral("empresa.xml")));
        QStringList columns;
        for (const auto& f : definition.Fields) {
            QString type = QStringLiteral("VARCHAR(200)");
            switch (f->FIELDTYPE) {
            case TCaseFieldType::cftBoolean: type = QStringLiteral("SMALLINT"); break;
            case TCaseFieldType::cftDate: type = QStringLiteral("DATE"); break;
            case TCaseFieldType::cftNumeric: type = QStringLiteral("INTEGER"); break;
            case TCaseFieldType::cftImage: type = QStringLiteral("BLOB SUB_TYPE 0"); break;
            case TCaseFieldType::cftMemo: type = QStringLiteral("BLOB SUB_TYPE 1"); break;
            default: break;
            }
            if (f->FIELDNAME == definition.KEYFIELD) type = QStringLiteral("VARCHAR(38) NOT NULL PRIMARY KEY");
            columns << f->FIELDNAME + u' ' + type;
        }
        Exec(QStringLiteral("CREATE TABLE EMPRESA (") + columns.join(QStringLiteral(", ")) + u')');
        Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO, EMP_IDINTERNO) "
                            "VALUES ('IDDEFAULT', 'PADRAO', 'EMPRESA PADRAO LTDA', 1, 'IDDEFAULT')"));
        empresa = std::make_unique<TCaseEmpresa>(&manager);
        empresa->Start();
        ASSERT_NE(empresa->DataObject(), nullptr);
    }
    void TearDown() override
    {
        empresa.reset();
        casetest::CaseDbTest::TearDown();
    }
    QStringList Names()
    {
        QStringList names;
        for (auto* d = empresa->DataObject()->ReadDataset(); !d->Eof(); d->Next())
            names << empresa->GetValueStr(QStringLiteral("EMP_FANTASIA"));
        return names;
    }
    void Insert(const QString& fantasia, const QString& cnpj)
    {
        ASSERT_TRUE(empresa->DataObject()->Append());
        empresa->SetValueStr(QStringLiteral("EMP_FANTASIA"), fantasia);
        empresa->SetValueStr(QStringLiteral("EMP_RAZAO"), fantasia + QStringLiteral(" LTDA"));
        empresa->SetValueStr(QStringLiteral("EMP_DOCCNPJ"), cnpj);
        empresa->SetValueStr(QStringLiteral("EMP_SEGMENTO"), QStringLiteral("gsVarejo"));
        empresa->SetValueStr(QStringLiteral("EMP_COMPARTILHA"), QStringLiteral("ccNenhum"));
        ASSERT_TRUE(empresa->ExecuteSave());
    }

    std::unique_ptr<TCaseEmpresa> empresa;
};

TEST_F(CaseEmpresaTest, ListsInsertsEditsAndDeletes)
{
    const QString order = QStringLiteral("ORDER BY EMP_FANTASIA");
    empresa->OpenDataset(QString(), order, 10);
    EXPECT_EQ(Names(), QStringList{"PADRAO"});

    Insert(QStringLiteral("ANALIA MODAS"), QStringLiteral("11222333000181"));
    const QString analia = empresa->GetKeyValue();
    EXPECT_EQ(analia.size(), 36);
    EXPECT_EQ(empresa->GetValueStr(QStringLiteral("EMP_ATIVO")), QStringLiteral("1")) << "default value";
    EXPECT_EQ(empresa->GetValueDisplay(QStringLiteral("EMP_DOCCNPJ")), QStringLiteral("11.222.333/0001-81"));
    Insert(QStringLiteral("BAZAR SANTANA"), QString());
    Insert(QStringLiteral("CASA DO PAO"), QString());

    // the quick search over the searchable columns, the alert searches of the definition
    ASSERT_TRUE(empresa->ExecuteRapidSearch(QStringLiteral("ana"), order));
    EXPECT_EQ(Names(), (QStringList{"ANALIA MODAS", "BAZAR SANTANA"}));
    ASSERT_TRUE(empresa->ExecuteRapidSearch(QStringLiteral("d'agua"), order));
    EXPECT_TRUE(Names().isEmpty());
    empresa->OpenDataset(QString(), order, 2, 1);
    EXPECT_EQ(Names(), (QStringList{"BAZAR SANTANA", "CASA DO PAO"}));

    // edit
    empresa->OpenDataset(QStringLiteral("WHERE EMP_UUID = ") + DBQuotedStr(analia));
    ASSERT_TRUE(empresa->DataObject()->Edit());
    empresa->SetValueStr(QStringLiteral("EMP_ENDCEP"), QStringLiteral("01310100"));
    ASSERT_TRUE(empresa->ExecuteSave());
    EXPECT_EQ(empresa->GetValueDisplay(QStringLiteral("EMP_ENDCEP")), QStringLiteral("01.310-100"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_ENDCEP = '01310100'")), 1);

    // delete; the standard company stays
    DialogTestAnswer(mrYes);
    ASSERT_TRUE(empresa->ExecuteDelete());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA")), 3);
    empresa->OpenDataset(QStringLiteral("WHERE EMP_IDINTERNO = 'IDDEFAULT'"));
    DialogTestAnswer(mrYes);
    EXPECT_THROW(empresa->ExecuteDelete(), platform::EAbort);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_UUID = 'IDDEFAULT'")), 1);
    EXPECT_TRUE(Dialogs().last().contains(QStringLiteral("\"padrão\"")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

} // namespace
