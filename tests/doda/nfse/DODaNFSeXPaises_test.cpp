// Country codes (central bank, ISO 3166-1) and currency codes (central bank, ISO 4217).
#include "doda/nfse/DODaNFSeXConversao.h"

#include <gtest/gtest.h>

using namespace doda;

TEST(DODaNFSeXPaises, CountryCodesConvertThroughTheirOwnTable)
{
    const std::pair<int, const char*> paraSigla[] = {
        {1058, "BR"}, {1511, "ES"}, {2003, "CW"}, {200, ""}, {0, ""}, {7595, "SD"}, {8958, "PA"}, {132, "AF"},
        {3964, "US"},
    };
    for (const auto& [codigo, sigla] : paraSigla) EXPECT_EQ(CodigoPaisToSiglaISO2(codigo), sigla) << codigo;

    const std::pair<const char*, int> deSigla[] = {
        {"BR", 1058}, {"br", 0}, {"US", 2496}, {"ES", 2453}, {"CW", 200}, {"MF", 6980}, {"SX", 6998},
        {"GG", 3212}, {"AQ", 420}, {"", 0}, {"BR ", 0}, {"XX", 0},
    };
    for (const auto& [sigla, codigo] : deSigla) EXPECT_EQ(SiglaISO2ToCodigoPais(sigla), codigo) << sigla;

    const std::pair<int, int> paraISO[] = {
        {1058, 76}, {6980, 663}, {477, 0}, {132, 4}, {200, 531}, {6998, 534}, {2003, 0}, {7595, 729}, {0, 0},
    };
    for (const auto& [codigo, iso] : paraISO) EXPECT_EQ(CodigoPaisToCodigoISO(codigo), iso) << codigo;

    const std::pair<int, int> deISO[] = {{76, 1058}, {0, 0}, {531, 200}, {840, 2496}, {724, 2453}, {999, 0}};
    for (const auto& [iso, codigo] : deISO) EXPECT_EQ(CodigoISOToCodigoPais(iso), codigo) << iso;
}

TEST(DODaNFSeXPaises, CurrencyCodesGiveTheISONumberOfTheCurrencyTheyName)
{
    const std::pair<int, int> casos[] = {
        {790, 986}, {20, 590}, {670, 478}, {671, 478}, {999, 0}, {0, 0}, {5, 971}, {975, 985}, {220, 0},
        // codes with two rows: the currency the code names
        {715, 152}, {721, 970}, {725, 192}, {741, 484}, {745, 858},
    };
    for (const auto& [codigo, iso] : casos) EXPECT_EQ(CodigoMoedaToCodigoISO(codigo), iso) << codigo;
}
