// The update that links sale items to their fiscal note: the column is added to an existing
// database once, and running the update again changes nothing and fails nothing.
#include "business/entities/structure_db.h"

#include "core/libDBScript.h"
#include "core/libfiles.h"

#include <QDir>
#include <QFile>
#include "support/test_paths.h"

namespace {

class VendaNFeEstruturaTest : public casetest::StructureDbTest {};

TEST_F(VendaNFeEstruturaTest, TheUpdateAddsTheItemsNoteLinkOnceAndRunsAgainHarmlessly)
{
    ASSERT_NO_FATAL_FAILURE(Structure({"tb_sistema.sql", "tb_vendaitem.sql"}));
    Exec(QStringLiteral("INSERT INTO SISTEMA (SIS_UUID, SIS_VERSAO1, SIS_VERSAO2, SIS_VERSAO3) VALUES ('S', 2026, 186, 1269)"));
    Exec(QStringLiteral("ALTER TABLE VENDAITEM DROP NFE_UUID"));
    Exec(QStringLiteral("INSERT INTO VENDAITEM (VEI_UUID, VEN_UUID, PRO_UUID) VALUES ('I', 'V', 'P')"));
    QDir().mkpath(ordavo::FileDirUpdate());
    ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Update/1270.txt"),
                            ordavo::FileDirUpdate() + QStringLiteral("1270.txt")));
    ordavo::TOvDBScript script(db.Manager.get());
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        script.RunUpdateFiles();
        EXPECT_EQ(errors, QStringList()) << errors.join(QStringLiteral("\n")).toStdString();
        EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'VENDAITEM' AND "
                                       "RDB$FIELD_NAME = 'NFE_UUID'")),
                  QStringLiteral("1"));
    }
    // the row is kept, without a note
    EXPECT_EQ(Value(QStringLiteral("SELECT COALESCE(NFE_UUID, '-') FROM VENDAITEM WHERE VEI_UUID = 'I'")), QStringLiteral("-"));
}

} // namespace
