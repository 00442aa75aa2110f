// The sales update of an existing database: its commands create the sale, payment-form and
// slip-account tables, the sale number generator, the built-in payment forms and the measure rule
// of the products once, and
// running them again (as every later update does until the program's number passes them) changes
// nothing and fails nothing.
#include "business/entities/structure_db.h"

#include "core/libDBScript.h"
#include "core/libfiles.h"

#include <QDir>
#include <QFile>
#include "support/test_paths.h"

namespace {

class VendaEstruturaTest : public casetest::StructureDbTest {};

TEST_F(VendaEstruturaTest, TheUpdateCreatesTheSalesTablesOnceAndRunsAgainHarmlessly)
{
    ASSERT_NO_FATAL_FAILURE(Structure({"tb_sistema.sql", "tb_produto.sql"}));
    Exec(QStringLiteral("INSERT INTO SISTEMA (SIS_UUID, SIS_VERSAO1, SIS_VERSAO2, SIS_VERSAO3) VALUES ('S', 2026, 186, 1262)"));
    Exec(QStringLiteral("ALTER TABLE PRODUTO DROP PRO_REG_CALCULO"));
    QDir().mkpath(ordavo::FileDirUpdate());
    const QString update = ordavo::FileDirUpdate() + QStringLiteral("1263.txt");
    ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Update/1263.txt"), update));
    QDir().mkpath(ordavo::FileDirSQL());
    ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/SQL/dt_formapaga.sql"),
                            ordavo::FileDirSQL() + QStringLiteral("dt_formapaga.sql")));
    const char* tabelas[] = {"BOLETOCONTA", "FORMAPAGA", "VENDA", "VENDAITEM", "VENDAFORMA", "VENDACUSTO",
                             "VENDAITEMSUB", "VENDAPESO", "VENDAIMAGEM"};
    ordavo::TOvDBScript script(db.Manager.get());
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        script.RunUpdateFiles();
        EXPECT_EQ(errors, QStringList()) << errors.join(QStringLiteral("\n")).toStdString();
        EXPECT_EQ(Dialogs(), QStringList());
        for (const char* t : tabelas)
            EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '") +
                            QString::fromLatin1(t) + u'\''),
                      QStringLiteral("1"))
                << t;
        EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PRODUTO' AND "
                                       "RDB$FIELD_NAME = 'PRO_REG_CALCULO'")),
                  QStringLiteral("1"));
        EXPECT_EQ(Value(QStringLiteral("SELECT NEXT VALUE FOR GEN_VENDA_NUMERO FROM RDB$DATABASE")), QString::number(vez));
        EXPECT_EQ(Value(QStringLiteral("SELECT LIST(FOR_IDINTERNO) FROM (SELECT FOR_IDINTERNO FROM FORMAPAGA ORDER BY 1)")),
                  QStringLiteral("IDCREDITO,IDDINHEIRO,IDVALE"));
    }
    // the default of a new column reaches the rows' readers
    Exec(QStringLiteral("INSERT INTO PRODUTO (PRO_UUID, PRO_DESCRICAO) VALUES ('P', 'X')"));
    EXPECT_EQ(Value(QStringLiteral("SELECT PRO_REG_CALCULO FROM PRODUTO")), QStringLiteral("itemNenhum"));
}

} // namespace
