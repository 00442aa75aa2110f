// The country and municipality codes from the shipped tables: names with accents and apostrophes,
// states in any letter case, abroad, blanks, the sorted country names, and the shipped CEST table.
#include "business/fiscal/integration/libbacen.h"
#include "business/fiscal/integration/libibge.h"
#include "case/case_support.h"
#include "core/libinifile.h"

#include <QFile>
#include "support/test_paths.h"

using namespace ordavo;

namespace {

class CodigosLocais : public casetest::CaseInstall {
protected:
    void SetUp() override
    {
        casetest::CaseInstall::SetUp();
        for (const char* arquivo : {"municipios_ibge.ini", "paises_bacen.ini", "cest.ini"})
            ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Configura/") +
                                        QString::fromLatin1(arquivo),
                                    FileDirConfigura() + QString::fromLatin1(arquivo)));
    }
};

TEST_F(CodigosLocais, MunicipalitiesAndStates)
{
    struct Caso {
        const char* Municipio;
        const char* UF;
        const char* Codigo;
    };
    const Caso casos[] = {
        {"São Paulo", "sp", "3550308"},
        {"SAO PAULO", "SP", "3550308"},
        {"Alta Floresta D'Oeste", "RO", "1100015"},
        {"Mogi Guaçu", "SP", "3530706"},
        {"Qualquer Lugar", "EX", "9999999"},
        {"   ", "EX", ""},
        {"Cidade Que Nao Existe", "SP", ""},
        {"São Paulo", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Municipio);
        QString codigo;
        EXPECT_EQ(IbgeCodigoMunicipio(QString::fromUtf8(c.Municipio), QString::fromLatin1(c.UF), false, codigo),
                  QString::fromLatin1(c.Codigo));
    }
    EXPECT_EQ(IbgeCodigoUFInt(QStringLiteral("rj"), false), 33);
    EXPECT_EQ(IbgeCodigoUFInt(QStringLiteral("XX"), false), 0);
    EXPECT_EQ(IbgeCodigoMunicipioInt(QStringLiteral("Rio de Janeiro"), QStringLiteral("RJ"), false), 3304557);
}

TEST_F(CodigosLocais, AskingCancelledGivesNothing)
{
    QString codigo;
    EXPECT_TRUE(IbgeCodigoMunicipio(QStringLiteral("São Paulo"), QStringLiteral("SP"), true, codigo).isEmpty());
    EXPECT_EQ(DialogTestShown().size(), 1); // the state question is not asked after a cancelled name
}

TEST_F(CodigosLocais, Countries)
{
    EXPECT_EQ(BacenCodigoPaisInt(QStringLiteral("BRASIL"), false), 1058);
    EXPECT_EQ(BacenCodigoPaisInt(QStringLiteral("ESTADOS UNIDOS"), false), 2496);
    EXPECT_EQ(BacenCodigoPaisInt(QStringLiteral("ESPANHA"), false), 2453);
    EXPECT_EQ(BacenCodigoPaisInt(QStringLiteral("ATLANTIDA"), false), 0);
    QString nomes;
    BacenPaisesNomes(nomes);
    const QStringList lista = nomes.split(QStringLiteral("\r\n"));
    EXPECT_GT(lista.size(), 200);
    EXPECT_TRUE(lista.contains(QStringLiteral("BRASIL")));
    QStringList ordenada = lista;
    std::sort(ordenada.begin(), ordenada.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(lista, ordenada);
}

TEST_F(CodigosLocais, CestByNcm)
{
    const QString valores = IniValueList(QStringLiteral("cest.ini"), QStringLiteral("17049010"));
    EXPECT_TRUE(valores.contains(QStringLiteral("1700100=")));
}

} // namespace
