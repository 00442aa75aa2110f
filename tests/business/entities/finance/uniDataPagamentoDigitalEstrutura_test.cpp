// The update that adds the digital-payment table: created once on an existing database, harmless
// when run again, and the same table a new installation gets.
#include "business/entities/structure_db.h"

#include "core/libDBScript.h"
#include "core/libfiles.h"

#include <QDir>
#include <QFile>
#include "support/test_paths.h"

namespace {

class PagamentoDigitalEstruturaTest : public casetest::StructureDbTest {};

TEST_F(PagamentoDigitalEstruturaTest, TheUpdateCreatesTheTableOnceAsANewInstallationHasIt)
{
    ASSERT_NO_FATAL_FAILURE(Structure({"tb_sistema.sql"}));
    Exec(QStringLiteral("INSERT INTO SISTEMA (SIS_UUID, SIS_VERSAO1, SIS_VERSAO2, SIS_VERSAO3) VALUES ('S', 2026, 186, 1270)"));
    QDir().mkpath(ordavo::FileDirUpdate());
    ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Update/1271.txt"),
                            ordavo::FileDirUpdate() + QStringLiteral("1271.txt")));
    ordavo::TOvDBScript script(db.Manager.get());
    auto colunas = [this](const char* tabela) {
        return Value(QStringLiteral("SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM (SELECT RDB$FIELD_NAME FROM "
                                    "RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '") +
                     QString::fromLatin1(tabela) + QStringLiteral("' ORDER BY RDB$FIELD_POSITION)"));
    };
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        script.RunUpdateFiles();
        EXPECT_EQ(errors, QStringList()) << errors.join(QStringLiteral("\n")).toStdString();
        if (vez == 1) Exec(QStringLiteral("INSERT INTO PAGAMENTODIGITAL (PAD_UUID, PAD_TEF_NSU) VALUES ('P', '000123')"));
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT PAD_TEF_NSU FROM PAGAMENTODIGITAL WHERE PAD_UUID = 'P'")), QStringLiteral("000123"));
    // a new installation's table, made beside it under another name
    Exec(casetest::InstalledSql(QStringLiteral("tb_pagamentodigital.sql"))
             .replace(QStringLiteral("PAGAMENTODIGITAL"), QStringLiteral("PAGAMENTODIGITAL_NOVO")));
    const QString atualizado = colunas("PAGAMENTODIGITAL");
    EXPECT_EQ(colunas("PAGAMENTODIGITAL_NOVO"), atualizado);
    EXPECT_TRUE(atualizado.startsWith(QStringLiteral("PAD_UUID,FOR_UUID,PES_UUID,")));
}

} // namespace
