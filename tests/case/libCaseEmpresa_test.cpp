// One real entity end to end: the companies case over its installed definition "empresa.xml" and
// a table EMPRESA made from that definition's columns, on an embedded database.
#include "case/case_empresa.h"
#include "core/libDB.h"
#include "platform/base/Exceptions.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"

using namespace ordavo;

namespace {

class CaseEmpresaTest : public casetest::CaseEmpresaDb {
protected:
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
