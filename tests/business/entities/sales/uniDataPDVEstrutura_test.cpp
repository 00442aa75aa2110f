// The till update of an existing database creates the shift, totals, drawer, cancellation, log
// and block tables once; running it again changes nothing and fails nothing.
#include "business/entities/structure_db.h"

#include "core/libDBScript.h"
#include "core/libfiles.h"

#include <QDir>
#include <QFile>
#include "support/test_paths.h"

namespace {

class PDVEstruturaTest : public casetest::StructureDbTest {};

TEST_F(PDVEstruturaTest, TheUpdateCreatesTheTillTablesOnceAndRunsAgainHarmlessly)
{
    ASSERT_NO_FATAL_FAILURE(Structure({"tb_sistema.sql"}));
    Exec(QStringLiteral("INSERT INTO SISTEMA (SIS_UUID, SIS_VERSAO1, SIS_VERSAO2, SIS_VERSAO3) VALUES ('S', 2026, 186, 1263)"));
    QDir().mkpath(ordavo::FileDirUpdate());
    ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Update/1264.txt"),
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

TEST_F(PDVEstruturaTest, TheCounterUpdateAddsTheProductTouchColumnsOnceAndKeepsTheRows)
{
    ASSERT_NO_FATAL_FAILURE(Structure({"tb_sistema.sql"}));
    Exec(QStringLiteral("INSERT INTO SISTEMA (SIS_UUID, SIS_VERSAO1, SIS_VERSAO2, SIS_VERSAO3) VALUES ('S', 2026, 186, 1264)"));
    // the two tables as a database at the previous build has them, with a row each
    Exec(QStringLiteral("CREATE TABLE PRODUTO (PRO_UUID VARCHAR(36) NOT NULL PRIMARY KEY, PRO_DESCRICAO VARCHAR(100))"));
    Exec(QStringLiteral("CREATE TABLE PRODUTOTOQUECATEG (PTC_UUID VARCHAR(36) NOT NULL PRIMARY KEY, PTC_CATEGORIA VARCHAR(100))"));
    Exec(QStringLiteral("INSERT INTO PRODUTO (PRO_UUID, PRO_DESCRICAO) VALUES ('P1', 'AGUA')"));
    Exec(QStringLiteral("INSERT INTO PRODUTOTOQUECATEG (PTC_UUID, PTC_CATEGORIA) VALUES ('C1', 'BEBIDAS')"));
    QDir().mkpath(ordavo::FileDirUpdate());
    ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Update/1265.txt"),
                            ordavo::FileDirUpdate() + QStringLiteral("1265.txt")));
    ordavo::TOvDBScript script(db.Manager.get());
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        script.RunUpdateFiles();
        EXPECT_EQ(errors, QStringList()) << errors.join(QStringLiteral("\n")).toStdString();
        EXPECT_EQ(Dialogs(), QStringList());
    }
    Exec(QStringLiteral("UPDATE PRODUTO SET PRO_REG_OPCAO = 'A|2|X|1', PRO_TOQUECATEG = 'BEBIDAS', PRO_TOQUENOME = 'AGUA 500'"));
    Exec(QStringLiteral("UPDATE PRODUTOTOQUECATEG SET PTC_FOTO = NULL"));
    EXPECT_EQ(Value(QStringLiteral("SELECT PRO_DESCRICAO || '/' || PRO_TOQUECATEG || '/' || PRO_TOQUENOME FROM PRODUTO")),
              QStringLiteral("AGUA/BEBIDAS/AGUA 500"));
    EXPECT_EQ(Value(QStringLiteral("SELECT PTC_CATEGORIA FROM PRODUTOTOQUECATEG")), QStringLiteral("BEBIDAS"));
}

TEST_F(PDVEstruturaTest, TheSalesUpdateGuardsOpenComandasAndKeepsTheRoundingSetting)
{
    ASSERT_NO_FATAL_FAILURE(Structure({"tb_sistema.sql", "tb_ajuste.sql", "tb_venda.sql"}));
    Exec(QStringLiteral("INSERT INTO SISTEMA (SIS_UUID, SIS_VERSAO1, SIS_VERSAO2, SIS_VERSAO3) VALUES ('S', 2026, 186, 1265)"));
    // an older station opened comanda 9 twice: the update cannot guard the number yet and keeps both
    for (const char* v : {"A", "B"})
        Exec(QStringLiteral("INSERT INTO VENDA (VEN_UUID, EMP_UUID, VEN_STATUS, VEN_NUMEROCOMANDA) VALUES ('") +
             QLatin1String(v) + QStringLiteral("', 'E', 'itemComanda', 9)"));
    QDir().mkpath(ordavo::FileDirUpdate());
    ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Update/1266.txt"),
                            ordavo::FileDirUpdate() + QStringLiteral("1266.txt")));
    ordavo::TOvDBScript script(db.Manager.get());
    const QString indice =
        QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_VEN_COMANDAABERTA'");
    script.RunUpdateFiles();
    EXPECT_EQ(errors, QStringList()) << errors.join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(Value(indice), QStringLiteral("0"));
    // the rounding stays as the installation had it (the old default)
    EXPECT_EQ(Value(QStringLiteral("SELECT AJU_VALOR FROM AJUSTE WHERE AJU_UUID = 'cfgArredondarDescontoAcrescimo'")),
              QStringLiteral("0"));

    // once one of them is finished, the next run guards the number
    Exec(QStringLiteral("UPDATE VENDA SET VEN_STATUS = 'itemVenda' WHERE VEN_UUID = 'B'"));
    Exec(QStringLiteral("UPDATE AJUSTE SET AJU_VALOR = '1'"));
    script.RunUpdateFiles();
    EXPECT_EQ(errors, QStringList()) << errors.join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(Value(indice), QStringLiteral("1"));
    EXPECT_ANY_THROW(Exec(QStringLiteral("UPDATE VENDA SET VEN_STATUS = 'itemComanda' WHERE VEN_UUID = 'B'")));
    EXPECT_EQ(Value(QStringLiteral("SELECT AJU_VALOR FROM AJUSTE WHERE AJU_UUID = 'cfgArredondarDescontoAcrescimo'")),
              QStringLiteral("1"));
    EXPECT_EQ(Dialogs(), QStringList());
}

} // namespace
