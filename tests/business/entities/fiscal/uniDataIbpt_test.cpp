// The approximate-tax table file: a code with its exception and kind, the file's own validity and
// version, and a hostile file whose overlong line is skipped whole.
#include "business/entities/fiscal/uniDataIbpt.h"
#include "support/TestPki.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace ordavo;

namespace {

const QByteArray kCabecalho = "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;"
                              "vigenciainicio;vigenciafim;chave;versao;fonte\n";

TEST(IbptFile, FindsTheCodeWithTheFilesValidity)
{
    QTemporaryDir dir;
    const QString file = testpki::WriteFile(
        dir.filePath(QStringLiteral("ibpt.csv")),
        kCabecalho + "01012100;;0;Cavalos;4,20;6,00;18,00;0,00;01/01/2026;30/06/2026;K1;26.1.A;IBPT\n"
                     "22030000;01;0;Cerveja ex 01;13,45;15,45;25,00;0,00;;;;;\n"
                     "22030000;;0;Cerveja;13,45;15,45;18,00;0,00;;;;;\n"
                     "0107;;1;Servico;1;2;0;5;;;;;\n");
    TIbptLinha l;
    ASSERT_TRUE(IbptFileLookup(file, QStringLiteral("22030000"), QString(), QStringLiteral("0"), l));
    EXPECT_EQ(l.Descricao, QStringLiteral("Cerveja"));
    EXPECT_DOUBLE_EQ(l.Estadual, 18);
    EXPECT_DOUBLE_EQ(l.ImportadosFederal, 15.45);
    EXPECT_EQ(l.Versao, QStringLiteral("26.1.A"));
    EXPECT_EQ(l.Fim, QStringLiteral("30/06/2026"));
    ASSERT_TRUE(IbptFileLookup(file, QStringLiteral("22030000"), QStringLiteral("01"), QStringLiteral("0"), l));
    EXPECT_DOUBLE_EQ(l.Estadual, 25);
    EXPECT_FALSE(IbptFileLookup(file, QStringLiteral("0107"), QString(), QStringLiteral("0"), l));
    EXPECT_TRUE(IbptFileLookup(file, QStringLiteral("0107"), QString(), QStringLiteral("1"), l));
    EXPECT_FALSE(IbptFileLookup(dir.filePath(QStringLiteral("nao.csv")), QStringLiteral("0107"), QString(),
                                QStringLiteral("1"), l));
}

TEST(IbptFile, OverlongLineIsSkippedWhole)
{
    QTemporaryDir dir;
    // an overlong line whose piece after 4 x 4,095 bytes alone would read as a row of code 99999999
    const QByteArray longa = "11111111;;0;" + QByteArray(4 * 4095 - 12, 'x') + "99999999;;0;falso;1;1;1;1;;;;;z\n";
    const QString file = testpki::WriteFile(dir.filePath(QStringLiteral("ibpt.csv")),
                                            kCabecalho + longa + "22030000;;0;Cerveja;1;2;3;4;;;;;\n");
    TIbptLinha l;
    EXPECT_FALSE(IbptFileLookup(file, QStringLiteral("99999999"), QString(), QStringLiteral("0"), l));
    EXPECT_TRUE(IbptFileLookup(file, QStringLiteral("22030000"), QString(), QStringLiteral("0"), l));
}

} // namespace
