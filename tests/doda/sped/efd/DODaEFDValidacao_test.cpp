#include "doda/sped/efd/DODaEFDValidacao.h"

#include <gtest/gtest.h>

using namespace doda;

TEST(SpedValidationTest, StateRegistrationFollowsThePlatformValidator)
{
    const struct { const char* ie; const char* uf; bool valida; } casos[] = {
        {"110.042.490.114", "SP", true}, {"110042490115", "SP", false},
        {"123456-63", "BA", true},       {"12345664", "BA", false},
        {"ISENTO", "MG", true},
        {"", "SP", false},               // empty: what the validator answers ("not given")
        {"110042490114", "", false},     // no unit to check against
        {"110042490114", "sp", true},    // the validator takes the unit in either case
        {"110042490114", "RJ", false},   // valid in SP only
    };
    for (const auto& c : casos)
        EXPECT_EQ(IEValida(QString::fromLatin1(c.ie), QString::fromLatin1(c.uf)), c.valida)
            << c.ie << " " << c.uf;
}

TEST(SpedValidationTest, DocumentsFollowThePlatformValidator)
{
    EXPECT_TRUE(CNPJValido("12.ABC.345/01DE-35")); // the alphanumeric form
    EXPECT_FALSE(CNPJValido("12ABC34501DE36"));
    EXPECT_FALSE(CNPJValido("1122233300018"));
    EXPECT_FALSE(CPFValido("11111111111"));
    EXPECT_FALSE(CPFValido("5299822472"));
}
