// The till update of an existing database creates the shift, totals, drawer, cancellation, log
// and block tables once; running it again changes nothing and fails nothing.
#include "business/entities/structure_db.h"

#include "core/libDBScript.h"
#include "core/libfiles.h"

#include <QDir>
#include <QFile>

namespace {

class PDVEstruturaTest : public casetest::StructureDbTest {};

TEST_F(PDVEstruturaTest, TheUpdateCreatesTheTillTablesOnceAndRunsAgainHarmlessly)
{
    ASSERT_NO_FATAL_FAILURE(Structure({"tb_sistema.sql"}));
    Exec(QStringLiteral("INSERT INTO SISTEMA (SIS_UUID, SIS_VERSAO1, SIS_VERSAO2, SIS_VERSAO3) VALUES ('S', 2026, 186, 1263)"));
    QDir().mkpath(ordavo::FileDirUpdate());
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORDAVO_TEST_SOURCE_DIR "/install/Update/1264.txt"),
                            ordavo::FileDirUpdate() + QStringLiteral("1264.txt")));
    ordavo::TOvDBScript script(db.Manager.get());
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        script.RunUpdateFiles();
        EXPECT_EQ(errors, QStringList()) << errors.join(QStringLiteral("\n")).toStdString();
        EXPECT_EQ(Dialogs(), QStringList());
        for (const char* t : {"PDV", "PDVTOTAL", "PDVGAVETA", "PDVCANCELA", "PDVLOG", "COMANDABLOQUEIO"})
            EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '") +
                            QString::fromLatin1(t) + u'\''),
                      QStringLiteral("1"))
                << t;
    }
    // the columns as the structure script makes them
    Exec(QStringLiteral("INSERT INTO PDV (PDV_UUID, FUN_UUID) VALUES ('P', 'F')"));
    EXPECT_EQ(Value(QStringLiteral("SELECT PDV_NUMEROCAIXA || '/' || PDV_TABELA || '/' || PDV_BLOQUEADO FROM PDV")),
              QStringLiteral("1/1/0"));
}

} // namespace
