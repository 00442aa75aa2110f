#include "doda/dfe/base/DODaIBGE.h"
#include "doda/common/DODaException.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace doda;

TEST(DODaIBGE, LooksMunicipalitiesUpInTheCacheFile)
{
    QTemporaryDir dir;
    {
        QFile f(dir.filePath(QStringLiteral("DODaIBGE.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# code;UF;name\n3550308;SP;S\xC3\xA3o Paulo\n3304557;RJ;Rio de Janeiro\n\nbad line\n");
    }
    QString uf, nome;
    BuscarMunicipioPorCodigo(3550308, uf, dir.path(), nome);
    EXPECT_EQ(uf, QStringLiteral("SP"));
    EXPECT_EQ(nome, QStringLiteral("São Paulo"));
    BuscarMunicipioPorCodigo(9950308, uf, dir.path(), nome); // no such state: nothing asked
    EXPECT_EQ(uf, QString());
    EXPECT_EQ(nome, QString());

    EXPECT_EQ(BuscarCodigoMunicipio(QStringLiteral("sao paulo"), QStringLiteral("SP"), dir.path()), 3550308);
    EXPECT_EQ(BuscarCodigoMunicipio(QStringLiteral("Rio de Janeiro"), QStringLiteral("SP"), dir.path()), 0);
    EXPECT_THROW(BuscarCodigoMunicipio(QString(), QStringLiteral("SP"), dir.path()), EDODaException);
    EXPECT_THROW(BuscarCodigoMunicipio(QStringLiteral("X"), QStringLiteral("ZZ"), dir.path()), EDODaException);
    EXPECT_EQ(ObterIBGE(dir.path()).CacheArquivo, dir.filePath(QStringLiteral("DODaIBGE.txt")));
}
